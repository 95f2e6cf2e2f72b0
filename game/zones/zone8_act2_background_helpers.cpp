// Zone 8 act 2 background subroutines: plane B at half of plane A (two ways) or at the
// rising background's offset, the clearing of ten background cells, the test for the
// area that switches back to the far background, and the eight objects that ride on the
// moving background bands.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_BAND_OBJECT_CODE = 0x056A34;
static constexpr uint32_t BAND_OBJECT_INDEX = 0x2C;   // word: the object's band index 7 to 0

// Plane B at half of plane A.
uint32_t func_0566D2(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
}

// The rising background: plane B at plane A + (-0x1930, 0x2E0 + the rise).
uint32_t func_0566E8(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    add_w(0x02E0, D0);                              charge(8);   // ADDI.W #$2E0,D0
    add_w(read16(PLANE_POS_D), D0);                 charge(12);  // ADD.W ($EE9C).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(0x1930, D0);                              charge(8);   // SUBI.W #$1930,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
}

// Plane B at half of plane A, 0x200 further right.
uint32_t func_056964(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    asr_w(1, D0);                                   charge(8);   // ASR.W #1,D0
    add_w(0x0200, D0);                              charge(8);   // ADDI.W #$200,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
}

// Columns 0x17 to 0x20 of background rows 14 and 15 cleared.
static uint32_t clear_cells(uint32_t entry) {
    switch (entry) {
    case 0x056990: goto loc_056990;
    }
loc_05697E:
    movea_w(read16(A3 + 0x38), A5);                 charge(12);  // MOVEA.W $38(A3),A5
    adda_w(0x17, A5);                               charge(12);  // ADDA.W #$17,A5
    movea_w(read16(A3 + 0x3C), A6);                 charge(12);  // MOVEA.W $3C(A3),A6
    adda_w(0x17, A6);                               charge(12);  // ADDA.W #$17,A6
    moveq(9, D0);                                   charge(4);   // MOVEQ #9,D0
loc_056990:
    clr_b_m(pi_b(A5));                              charge(12);  // CLR.B (A5)+
    clr_b_m(pi_b(A6));                              charge(12);  // CLR.B (A6)+
    charge(10); if (dbra(D0)) goto loc_056990;                   // DBF D0,loc_056990
    RTS();                                                       // RTS
}
uint32_t func_05697E(uint32_t) { return clear_cells(0x05697E); }
uint32_t func_056990(uint32_t) { return clear_cells(0x056990); }

// Switch-area test: D0 = -1 with player 1 at x 0x2A00 or beyond and y 0x140 to 0x180
// (unsigned), else 0.
static uint32_t switch_area(uint32_t entry) {
    switch (entry) {
    case 0x0569B6: goto loc_0569B6;
    }
loc_05699A:
    cmp_w(0x2A00, read16(PLAYER_1 + OBJ_X));        charge(16);  // CMPI.W #$2A00,($B010).w
    charge(8); if (C()) goto loc_0569B6;                         // BCS.S loc_0569B6
    cmp_w(0x0140, read16(PLAYER_1 + OBJ_Y));        charge(16);  // CMPI.W #$140,($B014).w
    charge(8); if (C()) goto loc_0569B6;                         // BCS.S loc_0569B6
    cmp_w(0x0180, read16(PLAYER_1 + OBJ_Y));        charge(16);  // CMPI.W #$180,($B014).w
    charge(10); if (cc_hi()) goto loc_0569B6;                    // BHI.S loc_0569B6
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    RTS();                                                       // RTS
loc_0569B6:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}
uint32_t func_05699A(uint32_t) { return switch_area(0x05699A); }
uint32_t func_0569B6(uint32_t) { return switch_area(0x0569B6); }

// The eight band objects, indexes 7 down to 0 in the free slots in ascending order.
static uint32_t band_objects(uint32_t entry) {
    switch (entry) {
    case 0x056A22: goto loc_056A22;
    case 0x056A32: goto loc_056A32;
    }
loc_056A12:
    JSR(0x056A18, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_056A32;                       // BNE.S loc_056A32
    moveq(7, D2);                                   charge(4);   // MOVEQ #7,D2
store:
    move_l_m(ZONE8_BAND_OBJECT_CODE, A1 + OBJ_CODE); charge(20); // MOVE.L #$056A34,(A1)
loc_056A22:
    move_w_m(D2, A1 + BAND_OBJECT_INDEX);           charge(12);  // MOVE.W D2,$2C(A1)
    JSR(0x056A2C, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_056A32;                       // BNE.S loc_056A32
    charge(10); if (dbra(D2)) goto store;                        // DBF D2,store
loc_056A32:
    RTS();                                                       // RTS
}
uint32_t func_056A12(uint32_t) { return band_objects(0x056A12); }
uint32_t func_056A22(uint32_t) { return band_objects(0x056A22); }
uint32_t func_056A32(uint32_t) { return band_objects(0x056A32); }
