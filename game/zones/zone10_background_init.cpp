// Zone 10 act 1 background init: the swing driver and the background platforms, then
// plane B set up as the lower background (following plane A, flat scroll) or, with the
// camera's y in $800-$EFF, as the upper background (drawn from layout x $1C00, band
// scroll, background state 8).
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE10_BG_PLATFORM_LIST = 0x05853E;  // ROM: count - 1, then 12-byte entries
static constexpr uint32_t ZONE10_UPPER_BG_BANDS = 0x058502;    // ROM: band heights of the upper background

// Background init. 0x057812 creates one platform from its entry, 0x057840 chooses the
// set-up, 0x057854 is the lower one and 0x05786A the upper one.
static uint32_t background_init(uint32_t entry) {
    switch (entry) {
    case 0x057812: goto loc_057812;
    case 0x057840: goto loc_057840;
    case 0x057854: goto loc_057854;
    case 0x05786A: goto loc_05786A;
    }
loc_0577FA:
    clr_w_m(EVENT_SCRATCH_N);                       charge(16);  // CLR.W ($EEE2).w
    JSR(0x057804, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_057840;                        // BNE.S loc_057840
    move_l_m(0x057B6A, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$057B6A,(A1)
    movea_l(ZONE10_BG_PLATFORM_LIST, A5);           charge(8);   // LEA $05853E(PC),A5
    move_w(read16(pi_w(A5)), D1);                   charge(8);   // MOVE.W (A5)+,D1
loc_057812:
    JSR(0x057818, func_01BAE2, 20);                              // JSR ($01BAE2).l
    charge(10); if (!Z()) goto loc_057840;                        // BNE.S loc_057840
    move_l_m(0x057B8E, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$057B8E,(A1)
    adda_w(1, A5);                                  charge(8);   // ADDQ.W #1,A5
    move_b_m(read8(pi_b(A5)), A1 + OBJ_RENDER_FLAGS); charge(16);  // MOVE.B (A5)+,4(A1)
    move_b_m(0x80, A1 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$80,6(A1)
    move_w_m(read16(pi_w(A5)), A1 + OBJ_X);         charge(16);  // MOVE.W (A5)+,$10(A1)
    move_w_m(read16(pi_w(A5)), A1 + 0x1A);          charge(16);  // MOVE.W (A5)+,$1A(A1)
    move_w_m(read16(pi_w(A5)), A1 + 0x2E);          charge(16);  // MOVE.W (A5)+,$2E(A1)
    move_l_m(read32(pi_l(A5)), A1 + 0x30);          charge(24);  // MOVE.L (A5)+,$30(A1)
    charge(10); if (dbra(D1)) goto loc_057812;                   // DBF D1,loc_057812
loc_057840:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    and_w(read16(PLANE_A_Y_MASK), D0);              charge(12);  // AND.W ($EEAA).w,D0
    cmp_w(0x800, D0);                               charge(8);   // CMPI.W #$800,D0
    charge(8); if (C()) goto loc_057854;                         // BCS.S loc_057854
    cmp_w(0xF00, D0);                               charge(8);   // CMPI.W #$F00,D0
    charge(8); if (C()) goto loc_05786A;                         // BCS.S loc_05786A
loc_057854:
    BSR(0x057858, func_0579F0, 18);                              // BSR.W $0579F0
    JSR(0x05785E, func_04F2F6, 20);                              // JSR ($04F2F6).l
    JSR(0x057864, func_04ECCE, 20);                              // JSR ($04ECCE).l
    charge(12); JMP(0x04F072);                                   // JMP ($04F072).l
loc_05786A:
    move_w_m(8, BG_EVENT_ROUTINE);                  charge(16);  // MOVE.W #8,($EEC2).w
    BSR(0x057874, func_057A60, 18);                              // BSR.W $057A60
    JSR(0x05787A, func_04F2F6, 20);                              // JSR ($04F2F6).l
    move_w(0x1C00, D1);                             charge(8);   // MOVE.W #$1C00,D1
    JSR(0x057884, func_04ECCE, 20);                              // JSR ($04ECCE).l
    movea_l(ZONE10_UPPER_BG_BANDS, A4);             charge(8);   // LEA $058502(PC),A4
    movea_l(abs_w(0xA804), A5);                     charge(8);   // LEA ($A804).w,A5
    charge(12); JMP(0x04F0CE);                                   // JMP ($04F0CE).l
}
uint32_t func_0577FA(uint32_t) { return background_init(0x0577FA); }
uint32_t func_057812(uint32_t) { return background_init(0x057812); }
uint32_t func_057840(uint32_t) { return background_init(0x057840); }
uint32_t func_057854(uint32_t) { return background_init(0x057854); }
uint32_t func_05786A(uint32_t) { return background_init(0x05786A); }
