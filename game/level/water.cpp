// Water: the set-up of an act's water (the horizontal-interrupt routine that switches the
// palette at the water line, the starting height, the water palettes) and the per-frame
// water step, which moves the surface toward its target and turns its height into the
// interrupt line and the choice of palette that the vertical blank sends.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PLAYER_1_ROUTINE = PLAYER_1 + OBJ_ROUTINE;   // $FFB005
static constexpr uint32_t WATER_HEIGHT_TABLE = 0x006D2C;     // ROM: starting height, a word per zone and act
static constexpr uint32_t WATER_EVENT_OFFSETS = 0x006D9C;    // ROM: signed offsets of the acts' water events
static constexpr uint32_t WATER_COLOUR_TABLE = 0x007A4A;     // ROM: three colour words per zone
// The swap lists the water-line interrupt reads through hint_palette_ptr.
static constexpr uint32_t SWAP_LIST_DEFAULT = 0x0074E0;
static constexpr uint32_t SWAP_LIST_0001 = 0x007502;
static constexpr uint32_t SWAP_LIST_B = 0x00752A;
static constexpr uint32_t SWAP_LIST_C = 0x007554;
static constexpr uint32_t SWAP_LIST_OTHER = 0x00757E;
// Horizontal-interrupt routines the water installs.
static constexpr uint32_t HINT_WATER_ZONE1 = 0x001024;
static constexpr uint32_t HINT_WATER_SHORT = 0x000DD8;
static constexpr uint32_t HINT_WATER_LONG = 0x000F00;
static constexpr uint32_t HINT_WATER_TALL_SHORT = 0x000E6C;
static constexpr uint32_t HINT_WATER_TALL_LONG = 0x000F92;

// The per-frame water step. With water: unless the camera is frozen or the lead character
// is dying, the currents, the act's water event and one step of the mean toward the
// target; then the surface's screen line: the whole screen under water (the vertical
// blank sends the water palette, no interrupt), the line of the switch, or 0xFF (below the
// picture). Zone/act 0x0100 shows no water left of x 0x900. The slides run last, but not
// after the two early returns.
//
// Pieces: 0x006C52 the surface and the zone 1 stretch; 0x006C70 the line; 0x006C80 all
// under water; 0x006C86 no switch; 0x006C8E, 0x006C98 the line stored; 0x006C9C slides.
static uint32_t water_frame(uint32_t entry) {
    switch (entry) {
    case 0x006C52: goto loc_006C52;
    case 0x006C70: goto loc_006C70;
    case 0x006C80: goto loc_006C80;
    case 0x006C86: goto loc_006C86;
    case 0x006C8E: goto loc_006C8E;
    case 0x006C98: goto loc_006C98;
    case 0x006C9C: goto loc_006C9C;
    }
loc_006C34:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto loc_006C9C;                        // BEQ.W loc_006C9C
    tst_b(read8(CAMERA_FROZEN));                    charge(12);  // TST.B ($EE30).w
    charge(10); if (!Z()) goto loc_006C52;                       // BNE.S loc_006C52
    cmp_b(6, read8(PLAYER_1_ROUTINE));              charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_006C52;                       // BCC.S loc_006C52
    JSR(0x006C4E, func_006F4A, 18);                              // JSR ($6F4A).w
    JSR(0x006C52, func_006D6C, 18);                              // JSR ($6D6C).w
loc_006C52:
    clr_b_m(WATER_PALETTE_FIRST);                   charge(16);  // CLR.B ($F64E).w
    move_w(read16(WATER_LEVEL_MEAN), D0);           charge(12);  // MOVE.W ($F648).w,D0
    move_w_m(D0, WATER_LEVEL);                      charge(12);  // MOVE.W D0,($F646).w
    cmp_w(0x0100, read16(ZONE_ACT));                charge(16);  // CMPI.W #$100,($FE10).w
    charge(10); if (!Z()) goto loc_006C70;                       // BNE.S loc_006C70
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    cmp_w(0x0900, D0);                              charge(8);   // CMPI.W #$900,D0
    charge(8); if (C()) goto loc_006C86;                         // BCS.S loc_006C86
loc_006C70:
    // The surface's distance below the screen top; at the top or above it (within
    // 0x8000 lines) the whole screen is under water.
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    charge(8); if (Z()) goto loc_006C80;                         // BEQ.S loc_006C80
    charge(10); if (!C()) goto loc_006C8E;                       // BCC.S loc_006C8E
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_006C8E;                       // BPL.S loc_006C8E
loc_006C80:
    move_b_m(1, WATER_PALETTE_FIRST);               charge(16);  // MOVE.B #1,($F64E).w
loc_006C86:
    move_b_m(0xFF, HINT_LINE);                      charge(16);  // MOVE.B #$FF,($F625).w
    RTS();                                                       // RTS
loc_006C8E:
    cmp_w(0x00DF, D0);                              charge(8);   // CMPI.W #$DF,D0
    charge(8); if (C()) goto loc_006C98;                         // BCS.S loc_006C98
    move_w(0x00FF, D0);                             charge(8);   // MOVE.W #$FF,D0
loc_006C98:
    move_b_m(D0, HINT_LINE);                        charge(12);  // MOVE.B D0,($F625).w
loc_006C9C:
    JSR(0x006CA0, func_00714E, 18);                              // JSR ($714E).w
    RTS();                                                       // RTS
}
uint32_t func_006C34(uint32_t) { return water_frame(0x006C34); }
uint32_t func_006C52(uint32_t) { return water_frame(0x006C52); }
uint32_t func_006C70(uint32_t) { return water_frame(0x006C70); }
uint32_t func_006C80(uint32_t) { return water_frame(0x006C80); }
uint32_t func_006C86(uint32_t) { return water_frame(0x006C86); }
uint32_t func_006C8E(uint32_t) { return water_frame(0x006C8E); }
uint32_t func_006C98(uint32_t) { return water_frame(0x006C98); }
uint32_t func_006C9C(uint32_t) { return water_frame(0x006C9C); }

// The water line of a 480-line picture (nothing in the program enters it): a surface less
// than 480 lines above the screen top puts the top under water and the interrupt 480
// lines below the surface, served by the tall picture's interrupt routines.
//
// Pieces: 0x006CDC all under water; 0x006CEA, 0x006CF4 the wrapped line and its
// interrupt routine; 0x006D16 on to the slides; 0x006D18, 0x006D22 the plain line;
// 0x006D26 slides.
static uint32_t water_frame_tall(uint32_t entry) {
    switch (entry) {
    case 0x006CDC: goto loc_006CDC;
    case 0x006CEA: goto loc_006CEA;
    case 0x006CF4: goto loc_006CF4;
    case 0x006D16: goto loc_006D16;
    case 0x006D18: goto loc_006D18;
    case 0x006D22: goto loc_006D22;
    case 0x006D26: goto loc_006D26;
    }
loc_006CC4:
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    charge(8); if (Z()) goto loc_006CDC;                         // BEQ.S loc_006CDC
    charge(10); if (!C()) goto loc_006D18;                       // BCC.S loc_006D18
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_006D18;                       // BPL.S loc_006D18
    add_w(0x01E0, D0);                              charge(8);   // ADDI.W #$1E0,D0
    charge(8); if (Z()) goto loc_006CDC;                         // BEQ.S loc_006CDC
    charge(8); if (C()) goto loc_006CEA;                         // BCS.S loc_006CEA
loc_006CDC:
    move_b_m(1, WATER_PALETTE_FIRST);               charge(16);  // MOVE.B #1,($F64E).w
    move_b_m(0xFF, HINT_LINE);                      charge(16);  // MOVE.B #$FF,($F625).w
    RTS();                                                       // RTS
loc_006CEA:
    cmp_w(0x00DF, D0);                              charge(8);   // CMPI.W #$DF,D0
    charge(8); if (C()) goto loc_006CF4;                         // BCS.S loc_006CF4
    move_w(0x00FF, D0);                             charge(8);   // MOVE.W #$FF,D0
loc_006CF4:
    move_b_m(D0, HINT_LINE);                        charge(12);  // MOVE.B D0,($F625).w
    move_b_m(1, WATER_PALETTE_FIRST);               charge(16);  // MOVE.B #1,($F64E).w
    move_l_m(HINT_WATER_TALL_SHORT, HINT_VECTOR_TARGET);  charge(24);  // MOVE.L #$E6C,($FFF8).w
    cmp_w(0x1000, read16(VBLANK_PROBE_COUNT));      charge(16);  // CMPI.W #$1000,($FFD6).w
    charge(8); if (C()) goto loc_006D16;                         // BCS.S loc_006D16
    move_l_m(HINT_WATER_TALL_LONG, HINT_VECTOR_TARGET);   charge(24);  // MOVE.L #$F92,($FFF8).w
loc_006D16:
    charge(10); goto loc_006D26;                                 // BRA.S loc_006D26
loc_006D18:
    cmp_w(0x00DF, D0);                              charge(8);   // CMPI.W #$DF,D0
    charge(8); if (C()) goto loc_006D22;                         // BCS.S loc_006D22
    move_w(0x00FF, D0);                             charge(8);   // MOVE.W #$FF,D0
loc_006D22:
    move_b_m(D0, HINT_LINE);                        charge(12);  // MOVE.B D0,($F625).w
loc_006D26:
    JSR(0x006D2A, func_00714E, 18);                              // JSR ($714E).w
    RTS();                                                       // RTS
}
uint32_t func_006CC4(uint32_t) { return water_frame_tall(0x006CC4); }
uint32_t func_006CDC(uint32_t) { return water_frame_tall(0x006CDC); }
uint32_t func_006CEA(uint32_t) { return water_frame_tall(0x006CEA); }
uint32_t func_006CF4(uint32_t) { return water_frame_tall(0x006CF4); }
uint32_t func_006D16(uint32_t) { return water_frame_tall(0x006D16); }
uint32_t func_006D18(uint32_t) { return water_frame_tall(0x006D18); }
uint32_t func_006D22(uint32_t) { return water_frame_tall(0x006D22); }
uint32_t func_006D26(uint32_t) { return water_frame_tall(0x006D26); }

// The act's water event (its routine found through the offset table by zone and act bit
// 0), then one step of water_level_mean toward water_level_target at water_speed. The
// step is not cut at the target: a distance that is not a multiple of the speed makes the
// mean swing around it.
//
// Pieces: 0x006D96 the step added; 0x006D9A return.
static uint32_t water_move(uint32_t entry) {
    switch (entry) {
    case 0x006D96: goto loc_006D96;
    case 0x006D9A: goto loc_006D9A;
    }
loc_006D6C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    and_w(0xFFFE, D0);                              charge(8);   // ANDI.W #$FFFE,D0
    move_w(read16(WATER_EVENT_OFFSETS + sext_w(D0)), D0);  charge(14);  // MOVE.W $6D9C(PC,D0.W),D0
    JSR_ADDR(0x006D82, WATER_EVENT_OFFSETS + sext_w(D0), 22);    // JSR $6D9C(PC,D0.W)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(WATER_SPEED), D1);                 charge(12);  // MOVE.B ($F64C).w,D1
    move_w(read16(WATER_LEVEL_MEAN), D0);           charge(12);  // MOVE.W ($F648).w,D0
    cmp_w(read16(WATER_LEVEL_TARGET), D0);          charge(12);  // CMP.W ($F64A).w,D0
    charge(8); if (Z()) goto loc_006D9A;                         // BEQ.S loc_006D9A
    charge(8); if (C()) goto loc_006D96;                         // BCS.S loc_006D96
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_006D96:
    add_w_m(D1, WATER_LEVEL_MEAN);                  charge(16);  // ADD.W D1,($F648).w
loc_006D9A:
    RTS();                                                       // RTS
}
uint32_t func_006D6C(uint32_t) { return water_move(0x006D6C); }
uint32_t func_006D96(uint32_t) { return water_move(0x006D96); }
uint32_t func_006D9A(uint32_t) { return water_move(0x006D9A); }

// Water set-up for the act in zone_act (at level start and at the act switches of the
// zone events). Water acts: 0x0000, 0x0001 (not for the third character alone in the
// act's own scenery), zone 1, 0x0301 (not for the third character alone), 0x0501 and
// 0x0601. Water: the water line's interrupt routine (zone 1's own, or the swap with the
// short or long delay by the machine's speed), the act's starting height for the surface,
// its mean and its target, speed 1, then the water palettes. No water: the heights at
// 0x1000 and water off; the interrupt vector is left as it was. Split screen is cleared
// whenever an act has water.
//
// Water palettes (0x00796C, also called by the level start on its own; nothing without
// water): the act's palette into palette_water and its fade target, with the swap list of
// the act; a restart keeps the saved choice of the first palette; the third character
// alone gets the zone's own colours 2 to 4 of line 0.
//
// Pieces: 0x0078B2, 0x0078CA the rest of the choice and no water; 0x0078F2, 0x007932
// water; 0x007A00 the palettes loaded; 0x007A18 the third character's colours;
// 0x007A20 return; 0x007A22 those colours copied.
static uint32_t water_setup(uint32_t entry) {
    switch (entry) {
    case 0x0078B2: goto loc_0078B2;
    case 0x0078CA: goto loc_0078CA;
    case 0x0078F2: goto loc_0078F2;
    case 0x007932: goto loc_007932;
    case 0x00796C: goto loc_00796C;
    case 0x007A00: goto loc_007A00;
    case 0x007A18: goto loc_007A18;
    case 0x007A20: goto loc_007A20;
    case 0x007A22: goto loc_007A22;
    }
loc_007892:
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(8); if (Z()) goto loc_0078F2;                         // BEQ.S loc_0078F2
    cmp_w(0x0001, read16(ZONE_ACT));                charge(16);  // CMPI.W #1,($FE10).w
    charge(10); if (!Z()) goto loc_0078B2;                       // BNE.S loc_0078B2
    cmp_w(0x0001, read16(APPARENT_ZONE_ACT));       charge(16);  // CMPI.W #1,($EE4E).w
    charge(10); if (!Z()) goto loc_0078F2;                       // BNE.S loc_0078F2
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_0078F2;                       // BNE.S loc_0078F2
    charge(10); goto loc_0078CA;                                 // BRA.S loc_0078CA
loc_0078B2:
    cmp_b(1, read8(ZONE_ACT));                      charge(16);  // CMPI.B #1,($FE10).w
    charge(8); if (Z()) goto loc_0078F2;                         // BEQ.S loc_0078F2
    cmp_w(0x0301, read16(ZONE_ACT));                charge(16);  // CMPI.W #$301,($FE10).w
    charge(10); if (!Z()) goto loc_0078CA;                       // BNE.S loc_0078CA
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_0078F2;                       // BNE.S loc_0078F2
loc_0078CA:
    cmp_w(0x0501, read16(ZONE_ACT));                charge(16);  // CMPI.W #$501,($FE10).w
    charge(8); if (Z()) goto loc_0078F2;                         // BEQ.S loc_0078F2
    cmp_w(0x0601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$601,($FE10).w
    charge(8); if (Z()) goto loc_0078F2;                         // BEQ.S loc_0078F2
    move_w_m(0x1000, WATER_LEVEL);                  charge(16);  // MOVE.W #$1000,($F646).w
    move_w_m(0x1000, WATER_LEVEL_MEAN);             charge(16);  // MOVE.W #$1000,($F648).w
    move_w_m(0x1000, WATER_LEVEL_TARGET);           charge(16);  // MOVE.W #$1000,($F64A).w
    clr_b_m(WATER_ON);                              charge(16);  // CLR.B ($F730).w
    RTS();                                                       // RTS
loc_0078F2:
    move_b_m(1, WATER_ON);                          charge(16);  // MOVE.B #1,($F730).w
    clr_w_m(SPLIT_SCREEN);                          charge(16);  // CLR.W ($FFE8).w
    move_w_m(0x4EF9, HINT_VECTOR);                  charge(20);  // MOVE.W #$4EF9,($FFFFF6).l
    move_l_m(HINT_WATER_ZONE1, HINT_VECTOR_TARGET);  charge(28);  // MOVE.L #$1024,($FFFFF8).l
    cmp_b(1, read8(ZONE_ACT));                      charge(16);  // CMPI.B #1,($FE10).w
    charge(8); if (Z()) goto loc_007932;                         // BEQ.S loc_007932
    move_l_m(HINT_WATER_SHORT, HINT_VECTOR_TARGET);  charge(28);  // MOVE.L #$DD8,($FFFFF8).l
    cmp_w(0x1000, read16(VBLANK_PROBE_COUNT));      charge(16);  // CMPI.W #$1000,($FFD6).w
    charge(8); if (C()) goto loc_007932;                         // BCS.S loc_007932
    move_l_m(HINT_WATER_LONG, HINT_VECTOR_TARGET);  charge(28);  // MOVE.L #$F00,($FFFFF8).l
loc_007932:
    move_l_m(SWAP_LIST_DEFAULT, HINT_PALETTE_PTR);  charge(24);  // MOVE.L #$74E0,($F62E).w
    // The starting height: 4 x zone + 2 x act bit 0.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    and_w(0xFFFE, D0);                              charge(8);   // ANDI.W #$FFFE,D0
    movea_l(WATER_HEIGHT_TABLE, A1);                charge(12);  // LEA ($006D2C).l,A1
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    move_w_m(D0, WATER_LEVEL);                      charge(12);  // MOVE.W D0,($F646).w
    move_w_m(D0, WATER_LEVEL_MEAN);                 charge(12);  // MOVE.W D0,($F648).w
    move_w_m(D0, WATER_LEVEL_TARGET);               charge(12);  // MOVE.W D0,($F64A).w
    clr_b_m(WATER_ROUTINE);                         charge(16);  // CLR.B ($F64D).w
    clr_b_m(WATER_PALETTE_FIRST);                   charge(16);  // CLR.B ($F64E).w
    move_b_m(1, WATER_SPEED);                       charge(16);  // MOVE.B #1,($F64C).w
loc_00796C:
    tst_b(read8(WATER_ON));                         charge(12);  // TST.B ($F730).w
    charge(12); if (Z()) goto loc_007A20;                        // BEQ.W loc_007A20
    // Palette id by act; each row sets its swap list before its comparison.
    moveq(0x2B, D0);                                charge(4);   // MOVEQ #$2B,D0
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_0001, HINT_PALETTE_PTR);     charge(24);  // MOVE.L #$7502,($F62E).w
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
    cmp_w(0x0001, read16(ZONE_ACT));                charge(16);  // CMPI.W #1,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_C, HINT_PALETTE_PTR);        charge(24);  // MOVE.L #$7554,($F62E).w
    moveq(0x31, D0);                                charge(4);   // MOVEQ #$31,D0
    cmp_w(0x0100, read16(ZONE_ACT));                charge(16);  // CMPI.W #$100,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_C, HINT_PALETTE_PTR);        charge(24);  // MOVE.L #$7554,($F62E).w
    moveq(0x32, D0);                                charge(4);   // MOVEQ #$32,D0
    cmp_w(0x0101, read16(ZONE_ACT));                charge(16);  // CMPI.W #$101,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_B, HINT_PALETTE_PTR);        charge(24);  // MOVE.L #$752A,($F62E).w
    moveq(0x3A, D0);                                charge(4);   // MOVEQ #$3A,D0
    cmp_w(0x0301, read16(ZONE_ACT));                charge(16);  // CMPI.W #$301,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_B, HINT_PALETTE_PTR);        charge(24);  // MOVE.L #$752A,($F62E).w
    moveq(0x39, D0);                                charge(4);   // MOVEQ #$39,D0
    cmp_w(0x0501, read16(ZONE_ACT));                charge(16);  // CMPI.W #$501,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_C, HINT_PALETTE_PTR);        charge(24);  // MOVE.L #$7554,($F62E).w
    moveq(0x2D, D0);                                charge(4);   // MOVEQ #$2D,D0
    cmp_w(0x0600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$600,($FE10).w
    charge(12); if (Z()) goto loc_007A00;                        // BEQ.W loc_007A00
    move_l_m(SWAP_LIST_OTHER, HINT_PALETTE_PTR);    charge(24);  // MOVE.L #$757E,($F62E).w
    moveq(0x2E, D0);                                charge(4);   // MOVEQ #$2E,D0
loc_007A00:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    JSR(0x007A06, func_003DF2, 18);                              // JSR ($3DF2).w
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    JSR(0x007A0C, func_003E0E, 18);                              // JSR ($3E0E).w
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_007A18;                         // BEQ.S loc_007A18
    move_b_m(read8(SAVED_STATE_A), WATER_PALETTE_FIRST);  charge(20);  // MOVE.B ($FE42).w,($F64E).w
loc_007A18:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_007A22;                         // BEQ.S loc_007A22
loc_007A20:
    RTS();                                                       // RTS
loc_007A22:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(ZONE_ACT), D0);                    charge(12);  // MOVE.B ($FE10).w,D0
    mulu(6, D0);                                    charge(46);  // MULU.W #6,D0
    movea_l(WATER_COLOUR_TABLE, A1);                charge(12);  // LEA ($007A4A).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l_m(read32(A1), PALETTE_WATER + 4);        charge(24);  // MOVE.L (A1),($F084).w
    move_l_m(read32(A1), PALETTE_WATER_TARGET + 4); charge(24);  // MOVE.L (A1),($F004).w
    move_w_m(read16(A1 + 4), PALETTE_WATER + 8);    charge(20);  // MOVE.W 4(A1),($F088).w
    move_w_m(read16(A1 + 4), PALETTE_WATER_TARGET + 8);  charge(20);  // MOVE.W 4(A1),($F008).w
    RTS();                                                       // RTS
}
uint32_t func_007892(uint32_t) { return water_setup(0x007892); }
uint32_t func_0078B2(uint32_t) { return water_setup(0x0078B2); }
uint32_t func_0078CA(uint32_t) { return water_setup(0x0078CA); }
uint32_t func_0078F2(uint32_t) { return water_setup(0x0078F2); }
uint32_t func_007932(uint32_t) { return water_setup(0x007932); }
uint32_t func_00796C(uint32_t) { return water_setup(0x00796C); }
uint32_t func_007A00(uint32_t) { return water_setup(0x007A00); }
uint32_t func_007A18(uint32_t) { return water_setup(0x007A18); }
uint32_t func_007A20(uint32_t) { return water_setup(0x007A20); }
uint32_t func_007A22(uint32_t) { return water_setup(0x007A22); }
