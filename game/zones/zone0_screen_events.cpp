// Zone 0 act 1 foreground events: plane A drawn whole at the start (with the chunk patch
// of the character-2-alone mode), then every frame the plane A update and, while
// event_trigger_a counts, the fill that rewrites the region at x 0x2C80-0x2D7F, y
// 0x280-0x47F from the bottom up: the new chunks stand in layout rows 0-3, columns 0-1,
// and are copied down row by row while up to three 16-pixel rows a frame are drawn with
// the block halves the flag table at 0x23AC4A selects.
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FILL_BLOCK_FLAGS = 0x23AC4A;  // ROM: two interleaved sets of per-block flags
static constexpr uint32_t FILL_ROW_COUNT = EVENT_SCRATCH_F;
static constexpr uint32_t MODE3_LINE3_COLOURS = PALETTE_TARGET + 0x70;  // line 3, colours 8 to 11

// Foreground initialisation: the player-mode patch, then the whole of plane A.
uint32_t func_04F906(uint32_t) {
    BSR(0x04F90A, func_04FA42, 18);                              // BSR.W $04FA42
    BSR(0x04F90E, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}

// Foreground frame routine and the fill redraw: range tests of the counter and the layout
// rows the fill has passed (0x04F93C, 0x04F948), the flag set by the counter's parity
// (0x04F952), the row count (0x04F962), the first row's y (0x04F976), the loop head that
// skips rows above the drawn area (0x04F97E), one row (0x04F994) and the return (0x04F9BE).
static uint32_t fill_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04F93C: goto loc_04F93C;
    case 0x04F948: goto loc_04F948;
    case 0x04F952: goto loc_04F952;
    case 0x04F962: goto loc_04F962;
    case 0x04F976: goto loc_04F976;
    case 0x04F97E: goto loc_04F97E;
    case 0x04F994: goto loc_04F994;
    case 0x04F9BE: goto loc_04F9BE;
    }
loc_04F912:
    BSR(0x04F916, func_04ED90, 18);                              // BSR.W $04ED90
    move_w(read16(EVENT_TRIGGER_A), D0);            charge(12);  // MOVE.W ($EEC4).w,D0
    charge(12); if (Z()) goto loc_04F9BE;                        // BEQ.W loc_04F9BE
    cmp_w(0x2D30, read16(CAMERA_X));                charge(16);  // CMPI.W #$2D30,($EE78).w
    charge(10); if (!C()) JMP(0x04F9C0);                         // BCC.W $04F9C0
    cmp_w(0x39, D0);                                charge(8);   // CMPI.W #$39,D0
    charge(10); if (!C()) JMP(0x04F9C0);                         // BCC.W $04F9C0
    cmp_w(0x34, D0);                                charge(8);   // CMPI.W #$34,D0
    charge(8); if (C()) goto loc_04F93C;                         // BCS.S loc_04F93C
    BSR(0x04F93A, func_04F9D4, 18);                              // BSR.W $04F9D4
    charge(10); goto loc_04F952;                                 // BRA.S loc_04F952
loc_04F93C:
    cmp_w(0x24, D0);                                charge(8);   // CMPI.W #$24,D0
    charge(8); if (C()) goto loc_04F948;                         // BCS.S loc_04F948
    BSR(0x04F946, func_04F9E6, 18);                              // BSR.W $04F9E6
    charge(10); goto loc_04F952;                                 // BRA.S loc_04F952
loc_04F948:
    cmp_w(0x14, D0);                                charge(8);   // CMPI.W #$14,D0
    charge(8); if (C()) goto loc_04F952;                         // BCS.S loc_04F952
    BSR(0x04F952, func_04F9F8, 18);                              // BSR.W $04F9F8
loc_04F952:
    movea_l(FILL_BLOCK_FLAGS, A6);                  charge(12);  // LEA ($23AC4A).l,A6
    btst_l(0, D0);                                  charge(10);  // BTST #0,D0
    charge(10); if (!Z()) goto loc_04F962;                       // BNE.S loc_04F962
    movea_l(A6 + 0x10, A6);                         charge(8);   // LEA $10(A6),A6
loc_04F962:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    move_w_m(D0, FILL_ROW_COUNT);                   charge(12);  // MOVE.W D0,($EED2).w
    cmp_w(3, D0);                                   charge(8);   // CMPI.W #3,D0
    charge(8); if (C()) goto loc_04F976;                         // BCS.S loc_04F976
    move_w_m(2, FILL_ROW_COUNT);                    charge(16);  // MOVE.W #2,($EED2).w
loc_04F976:
    lsl_w(4, D0);                                   charge(14);  // LSL.W #4,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x470, D0);                               charge(8);   // ADDI.W #$470,D0
loc_04F97E:
    cmp_w(read16(PLANE_A_Y_REDRAW), D0);            charge(12);  // CMP.W ($EE8A).w,D0
    charge(10); if (!C()) goto loc_04F994;                       // BCC.S loc_04F994
    movea_l(A6 + 0x20, A6);                         charge(8);   // LEA $20(A6),A6
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    sub_w_m(1, FILL_ROW_COUNT);                     charge(16);  // SUBQ.W #1,($EED2).w
    charge(10); if (!N()) goto loc_04F97E;                       // BPL.S loc_04F97E
    charge(10); JMP(0x04F9C0);                                   // BRA.S $04F9C0
loc_04F994:
    move_w(0x2C80, D1);                             charge(8);   // MOVE.W #$2C80,D1
    moveq(0x10, D6);                                charge(4);   // MOVEQ #16,D6
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    BSR(0x04F9A0, func_04EB6C, 18);                              // BSR.W $04EB6C
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    sub_w(0x280, D0);                               charge(8);   // SUBI.W #$280,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    JSR(0x04F9B0, func_23AB96, 20);                              // JSR ($23AB96).l
    movea_l(A6 + 0x10, A6);                         charge(8);   // LEA $10(A6),A6
    add_w(0x290, D0);                               charge(8);   // ADDI.W #$290,D0
    sub_w_m(1, FILL_ROW_COUNT);                     charge(16);  // SUBQ.W #1,($EED2).w
    charge(10); if (!N()) goto loc_04F97E;                       // BPL.S loc_04F97E
loc_04F9BE:
    RTS();                                                       // RTS
}
uint32_t func_04F912(uint32_t) { return fill_redraw(0x04F912); }
uint32_t func_04F93C(uint32_t) { return fill_redraw(0x04F93C); }
uint32_t func_04F948(uint32_t) { return fill_redraw(0x04F948); }
uint32_t func_04F952(uint32_t) { return fill_redraw(0x04F952); }
uint32_t func_04F962(uint32_t) { return fill_redraw(0x04F962); }
uint32_t func_04F976(uint32_t) { return fill_redraw(0x04F976); }
uint32_t func_04F97E(uint32_t) { return fill_redraw(0x04F97E); }
uint32_t func_04F994(uint32_t) { return fill_redraw(0x04F994); }
uint32_t func_04F9BE(uint32_t) { return fill_redraw(0x04F9BE); }

// The layout copies of the fill: source rows 0-3 (columns 0 and 1) into target rows 5-8
// (columns 0x59 and 0x5A) through the foreground row pointers at A3. The end of the fill
// (0x04F9C0) clears the counter and copies all four; the counter's range tests enter at
// the second (0x04F9D4), third (0x04F9E6) or last copy (0x04F9F8).
static uint32_t fill_row_copy(uint32_t entry) {
    switch (entry) {
    case 0x04F9D4: goto loc_04F9D4;
    case 0x04F9E6: goto loc_04F9E6;
    case 0x04F9F8: goto loc_04F9F8;
    }
loc_04F9C0:
    clr_w_m(EVENT_TRIGGER_A);                       charge(16);  // CLR.W ($EEC4).w
    movea_w(read16(A3 + 0x14), A1);                 charge(12);  // MOVEA.W $14(A3),A1
    movea_w(read16(A3), A5);                        charge(8);   // MOVEA.W (A3),A5
    move_b_m(read8(A5), A1 + 0x59);                 charge(16);  // MOVE.B (A5),$59(A1)
    move_b_m(read8(A5 + 1), A1 + 0x5A);             charge(20);  // MOVE.B 1(A5),$5A(A1)
loc_04F9D4:
    movea_w(read16(A3 + 0x18), A1);                 charge(12);  // MOVEA.W $18(A3),A1
    movea_w(read16(A3 + 4), A5);                    charge(12);  // MOVEA.W 4(A3),A5
    move_b_m(read8(A5), A1 + 0x59);                 charge(16);  // MOVE.B (A5),$59(A1)
    move_b_m(read8(A5 + 1), A1 + 0x5A);             charge(20);  // MOVE.B 1(A5),$5A(A1)
loc_04F9E6:
    movea_w(read16(A3 + 0x1C), A1);                 charge(12);  // MOVEA.W $1C(A3),A1
    movea_w(read16(A3 + 8), A5);                    charge(12);  // MOVEA.W 8(A3),A5
    move_b_m(read8(A5), A1 + 0x59);                 charge(16);  // MOVE.B (A5),$59(A1)
    move_b_m(read8(A5 + 1), A1 + 0x5A);             charge(20);  // MOVE.B 1(A5),$5A(A1)
loc_04F9F8:
    movea_w(read16(A3 + 0x20), A1);                 charge(12);  // MOVEA.W $20(A3),A1
    movea_w(read16(A3 + 0xC), A5);                  charge(12);  // MOVEA.W 12(A3),A5
    move_b_m(read8(A5), A1 + 0x59);                 charge(16);  // MOVE.B (A5),$59(A1)
    move_b_m(read8(A5 + 1), A1 + 0x5A);             charge(20);  // MOVE.B 1(A5),$5A(A1)
    RTS();                                                       // RTS
}
uint32_t func_04F9C0(uint32_t) { return fill_row_copy(0x04F9C0); }
uint32_t func_04F9D4(uint32_t) { return fill_row_copy(0x04F9D4); }
uint32_t func_04F9E6(uint32_t) { return fill_row_copy(0x04F9E6); }
uint32_t func_04F9F8(uint32_t) { return fill_row_copy(0x04F9F8); }

// With character 2 alone (player mode 3) the act starts with four other colours in the
// fade target and with floor blocks patched into chunks 0x68, 0x7F, 0x93, 0x98-0x9B, 0xA5
// and 0xB0 (0x04FA4C); otherwise nothing changes.
static uint32_t mode3_patch(uint32_t entry) {
    switch (entry) {
    case 0x04FA4C: goto loc_04FA4C;
    }
loc_04FA42:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_04FA4C;                         // BEQ.S loc_04FA4C
    RTS();                                                       // RTS
loc_04FA4C:
    move_l_m(read32(0x04FAE4), MODE3_LINE3_COLOURS); charge(28); // MOVE.L $04FAE4(PC),($FCF0).w
    move_l_m(read32(0x04FAE8), MODE3_LINE3_COLOURS + 4); charge(28); // MOVE.L $04FAE8(PC),($FCF4).w
    movea_l(0xFF4C70, A1);                          charge(12);  // LEA ($FF4C70).l,A1
    BSR(0x04FA60, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(A1 + 0x70, A1);                         charge(8);   // LEA $70(A1),A1
    BSR(0x04FA66, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(0xFF4D70, A1);                          charge(12);  // LEA ($FF4D70).l,A1
    BSR(0x04FA6E, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(0xFF52F0, A1);                          charge(12);  // LEA ($FF52F0).l,A1
    BSR(0x04FA76, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(0xFF4980, A1);                          charge(12);  // LEA ($FF4980).l,A1
    BSR(0x04FA7E, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(0xFF4D80, A1);                          charge(12);  // LEA ($FF4D80).l,A1
    BSR(0x04FA86, func_04FAD8, 18);                              // BSR.S $04FAD8
    movea_l(0xFF3420, A1);                          charge(12);  // LEA ($FF3420).l,A1
    BSR(0x04FA8E, func_04FAD8, 18);                              // BSR.S $04FAD8
    move_w_m(0x0402, pi_w(A1));                     charge(12);  // MOVE.W #$0402,(A1)+
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
    BSR(0x04FA96, func_04FADA, 18);                              // BSR.S $04FADA
    move_w_m(0x0002, pi_w(A1));                     charge(12);  // MOVE.W #$0002,(A1)+
    movea_l(0xFF3FA0, A1);                          charge(12);  // LEA ($FF3FA0).l,A1
    BSR(0x04FAA2, func_04FAD8, 18);                              // BSR.S $04FAD8
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    move_w_m(0x000C, pi_w(A1));                     charge(12);  // MOVE.W #$000C,(A1)+
    move_w_m(0x0406, pi_w(A1));                     charge(12);  // MOVE.W #$0406,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(0x040A, A1 + 2);                       charge(16);  // MOVE.W #$040A,2(A1)
    movea_l(0xFF5820, A1);                          charge(12);  // LEA ($FF5820).l,A1
    move_w_m(0x040B, pi_w(A1));                     charge(12);  // MOVE.W #$040B,(A1)+
    moveq(5, D1);                                   charge(4);   // MOVEQ #5,D1
    BSR(0x04FAC4, func_04FADA, 18);                              // BSR.S $04FADA
    movea_l(0xFF5834, A1);                          charge(12);  // LEA ($FF5834).l,A1
    move_w_m(0x000C, pi_w(A1));                     charge(12);  // MOVE.W #$000C,(A1)+
    move_w_m(0x0406, pi_w(A1));                     charge(12);  // MOVE.W #$0406,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_04FA42(uint32_t) { return mode3_patch(0x04FA42); }
uint32_t func_04FA4C(uint32_t) { return mode3_patch(0x04FA4C); }

// Block-word fill of the patch: D1 + 1 words of D0 at A1 onward; 0x04FAD8 writes a whole
// chunk row of 8, 0x04FADA takes the count from D1; both write block 0x004B. The four
// colours of the patch follow at 0x04FAE4.
static uint32_t patch_fill(uint32_t entry) {
    switch (entry) {
    case 0x04FADA: goto loc_04FADA;
    case 0x04FADC: goto loc_04FADC;
    }
loc_04FAD8:
    moveq(7, D1);                                   charge(4);   // MOVEQ #7,D1
loc_04FADA:
    moveq(0x4B, D0);                                charge(4);   // MOVEQ #$4B,D0
loc_04FADC:
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_04FADC;                   // DBF D1,loc_04FADC
    RTS();                                                       // RTS
}
uint32_t func_04FAD8(uint32_t) { return patch_fill(0x04FAD8); }
uint32_t func_04FADA(uint32_t) { return patch_fill(0x04FADA); }
uint32_t func_04FADC(uint32_t) { return patch_fill(0x04FADC); }
