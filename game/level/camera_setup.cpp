// Camera set-up at every level start: the act's bounds from the ROM table into the bounds,
// their targets and camera 2's copy, the vertical offsets and wrap masks, player 1 at the
// act's start position (or the checkpoint's), and both cameras placed so that player 1
// stands 0xA0 right of the left edge and 0x60 below the top edge, within the bounds.
//
// Registers through the chain: D1 = the x the camera is placed by, D0 = the y.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PLAYER_1_X = PLAYER_1 + OBJ_X;
static constexpr uint32_t PLAYER_1_Y = PLAYER_1 + OBJ_Y;
static constexpr uint32_t CAMERA_BOUNDS_COPY_MIN_Y = CAMERA_BOUNDS_COPY_2;   // $FFEE20: camera 2's min y

// Pieces: 0x01BC60 bounds, offsets and masks (the bounds table follows its code);
// 0x01BE46 checkpoint restore; 0x01BE5E start-position table by player mode; 0x01BE7A the
// start position and the fixed start of zone/act 0x0000; 0x01BEC6 the fixed start of
// 0x0500 in player mode 2, which ends the set-up; 0x01BF1E the left bound of 0x0700;
// 0x01BF48, 0x01BF68, 0x01BF70 the camera shift of four acts; 0x01BF74 to 0x01BFA6 the
// camera x and y, clamped, into both cameras.
static uint32_t camera_setup(uint32_t entry) {
    switch (entry) {
    case 0x01BE46: goto loc_01BE46;
    case 0x01BE5E: goto loc_01BE5E;
    case 0x01BE7A: goto loc_01BE7A;
    case 0x01BEC6: goto loc_01BEC6;
    case 0x01BF1E: goto loc_01BF1E;
    case 0x01BF48: goto loc_01BF48;
    case 0x01BF68: goto loc_01BF68;
    case 0x01BF70: goto loc_01BF70;
    case 0x01BF74: goto loc_01BF74;
    case 0x01BF7C: goto loc_01BF7C;
    case 0x01BF8C: goto loc_01BF8C;
    case 0x01BF9C: goto loc_01BF9C;
    case 0x01BFA6: goto loc_01BFA6;
    }
loc_01BC60:
    clr_b_m(CAMERA_FROZEN);                         charge(16);  // CLR.B ($EE30).w
    clr_b_m(CAMERA_FLAGS);                          charge(16);  // CLR.B ($EE08).w
    clr_b_m(CAMERA_X_LOCKED);                       charge(16);  // CLR.B ($EE0A).w
    clr_b_m(CAMERA_Y_LOCKED);                       charge(16);  // CLR.B ($EE0B).w
    clr_b_m(CAMERA_AUX_FLAG);                       charge(16);  // CLR.B ($EE39).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
    clr_w_m(CAMERA_SETUP_WORD_2);                   charge(16);  // CLR.W ($F660).w
    clr_w_m(CAMERA_SETUP_WORD_3);                   charge(16);  // CLR.W ($F662).w
    // The act's entry: act bit 0 to bit 7, then the word over 4 = zone x 16 + act x 8.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(4, D0);                                   charge(14);  // LSR.W #4,D0
    movea_l(CAMERA_BOUNDS_TABLE + sext_w(D0), A0);  charge(12);  // LEA $1BCC6(PC,D0.W),A0
    move_l(read32(pi_l(A0)), D0);                   charge(12);  // MOVE.L (A0)+,D0
    move_l_m(D0, CAMERA_MIN_X);                     charge(16);  // MOVE.L D0,($EE14).w
    move_l_m(D0, CAMERA_MIN_X_TARGET);              charge(16);  // MOVE.L D0,($EE0C).w
    move_l_m(D0, CAMERA_BOUNDS_COPY);               charge(16);  // MOVE.L D0,($EE1C).w
    move_l(read32(pi_l(A0)), D0);                   charge(12);  // MOVE.L (A0)+,D0
    move_l_m(D0, CAMERA_MIN_Y);                     charge(16);  // MOVE.L D0,($EE18).w
    move_l_m(D0, CAMERA_MIN_Y_TARGET);              charge(16);  // MOVE.L D0,($EE10).w
    move_l_m(D0, CAMERA_BOUNDS_COPY_2);             charge(16);  // MOVE.L D0,($EE20).w
    move_w_m(0x60, CAMERA_Y_OFFSET);                charge(16);  // MOVE.W #$60,($EE2C).w
    move_w_m(0x60, CAMERA_Y_OFFSET_DEFAULT);        charge(16);  // MOVE.W #$60,($EE2E).w
    move_w_m(0xFFFF, CAMERA_SETUP_WORD);            charge(16);  // MOVE.W #$FFFF,($EEA8).w
    move_w_m(0xFFFF, PLANE_A_Y_MASK);               charge(16);  // MOVE.W #$FFFF,($EEAA).w
    charge(10); goto loc_01BE46;                                 // BRA.W loc_01BE46
loc_01BE46:
    // A restart from a checkpoint puts player 1 back where the restart point was saved.
    tst_b(read8(CHECKPOINT_STATE));                 charge(12);  // TST.B ($FE2A).w
    charge(8); if (Z()) goto loc_01BE5E;                         // BEQ.S loc_01BE5E
    JSR(0x01BE52, func_02D234, 20);                              // JSR ($02D234).l
    move_w(read16(PLAYER_1_X), D1);                 charge(12);  // MOVE.W ($B010).w,D1
    move_w(read16(PLAYER_1_Y), D0);                 charge(12);  // MOVE.W ($B014).w,D0
    charge(10); goto loc_01BF74;                                 // BRA.W loc_01BF74
loc_01BE5E:
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    movea_l(START_POSITION_TABLE, A1);              charge(12);  // LEA ($1E3C18).l,A1
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_01BE7A;                       // BNE.S loc_01BE7A
    movea_l(START_POSITION_TABLE_MODE3, A1);        charge(12);  // LEA ($1E3CD8).l,A1
loc_01BE7A:
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(pi_w(A1)), D1);                   charge(8);   // MOVE.W (A1)+,D1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    move_w_m(D1, PLAYER_1_X);                       charge(12);  // MOVE.W D1,($B010).w
    move_w_m(D0, PLAYER_1_Y);                       charge(12);  // MOVE.W D0,($B014).w
    // Zone 0 act 0 for one character or the pair: a fixed start and no left bound.
    tst_w(read16(ZONE_ACT));                        charge(12);  // TST.W ($FE10).w
    charge(10); if (!Z()) goto loc_01BEC6;                       // BNE.S loc_01BEC6
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!C()) goto loc_01BEC6;                       // BCC.S loc_01BEC6
    move_l(0x40, D1);                               charge(12);  // MOVE.L #$40,D1
    move_l(0x420, D0);                              charge(12);  // MOVE.L #$420,D0
    move_w_m(D1, PLAYER_1_X);                       charge(16);  // MOVE.W D1,($FFB010).l
    move_w_m(D0, PLAYER_1_Y);                       charge(16);  // MOVE.W D0,($FFB014).l
    move_w_m(0, CAMERA_MIN_X);                      charge(16);  // MOVE.W #0,($EE14).w
    move_w_m(0, CAMERA_MIN_X_TARGET);               charge(16);  // MOVE.W #0,($EE0C).w
    move_w_m(0, CAMERA_BOUNDS_COPY);                charge(16);  // MOVE.W #0,($EE1C).w
loc_01BEC6:
    // Zone 5 act 0 in player mode 2: everything fixed, no clamping.
    cmp_w(0x0500, read16(ZONE_ACT));                charge(16);  // CMPI.W #$500,($FE10).w
    charge(10); if (!Z()) goto loc_01BF1E;                       // BNE.S loc_01BF1E
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_01BF1E;                       // BNE.S loc_01BF1E
    move_w(0x35A0, D0);                             charge(8);   // MOVE.W #$35A0,D0
    move_w_m(D0, CAMERA_MIN_X);                     charge(12);  // MOVE.W D0,($EE14).w
    move_w_m(D0, CAMERA_MIN_X_TARGET);              charge(12);  // MOVE.W D0,($EE0C).w
    move_w_m(D0, CAMERA_BOUNDS_COPY);               charge(12);  // MOVE.W D0,($EE1C).w
    move_w_m(0x3780, PLAYER_1_X);                   charge(16);  // MOVE.W #$3780,($B010).w
    move_w_m(0x01E0, PLAYER_1_Y);                   charge(16);  // MOVE.W #$1E0,($B014).w
    move_w_m(0x36F0, CAMERA_X);                     charge(16);  // MOVE.W #$36F0,($EE78).w
    move_w_m(0x36F0, CAMERA_X_P2);                  charge(16);  // MOVE.W #$36F0,($EE60).w
    move_w_m(0x0200, CAMERA_MIN_Y);                 charge(16);  // MOVE.W #$200,($EE18).w
    move_w_m(0x0200, CAMERA_MIN_Y_TARGET);          charge(16);  // MOVE.W #$200,($EE10).w
    move_w_m(0x0200, CAMERA_BOUNDS_COPY_MIN_Y);     charge(16);  // MOVE.W #$200,($EE20).w
    move_w_m(0x0200, CAMERA_Y);                     charge(16);  // MOVE.W #$200,($EE7C).w
    move_w_m(0x0200, CAMERA_Y_P2);                  charge(16);  // MOVE.W #$200,($EE64).w
    RTS();                                                       // RTS
loc_01BF1E:
    // Zone 7 act 0 without an attached cartridge: a left bound, and the camera placed by
    // x 0x160 (player 1 keeps the table's x).
    cmp_w(0x0700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$700,($FE10).w
    charge(10); if (!Z()) goto loc_01BF48;                       // BNE.S loc_01BF48
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!C()) goto loc_01BF48;                       // BCC.S loc_01BF48
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_01BF48;                       // BNE.S loc_01BF48
    move_w(0x00C0, D2);                             charge(8);   // MOVE.W #$C0,D2
    move_w_m(D2, CAMERA_MIN_X);                     charge(12);  // MOVE.W D2,($EE14).w
    move_w_m(D2, CAMERA_MIN_X_TARGET);              charge(12);  // MOVE.W D2,($EE0C).w
    move_w_m(D2, CAMERA_BOUNDS_COPY);               charge(12);  // MOVE.W D2,($EE1C).w
    move_w(0x0160, D1);                             charge(8);   // MOVE.W #$160,D1
loc_01BF48:
    // Acts whose camera starts 0xB0 further right than the player alone would place it.
    cmp_w(0x1601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1601,($FE10).w
    charge(8); if (Z()) goto loc_01BF70;                         // BEQ.S loc_01BF70
    cmp_w(0x0B00, read16(ZONE_ACT));                charge(16);  // CMPI.W #$B00,($FE10).w
    charge(8); if (Z()) goto loc_01BF70;                         // BEQ.S loc_01BF70
    cmp_w(0x0900, read16(ZONE_ACT));                charge(16);  // CMPI.W #$900,($FE10).w
    charge(8); if (Z()) goto loc_01BF68;                         // BEQ.S loc_01BF68
    cmp_w(0x0300, read16(ZONE_ACT));                charge(16);  // CMPI.W #$300,($FE10).w
    charge(10); if (!Z()) goto loc_01BF74;                       // BNE.S loc_01BF74
loc_01BF68:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_01BF74;                       // BNE.S loc_01BF74
loc_01BF70:
    add_w(0x00B0, D1);                              charge(8);   // ADDI.W #$B0,D1
loc_01BF74:
    sub_w(0x00A0, D1);                              charge(8);   // SUBI.W #$A0,D1
    charge(10); if (!C()) goto loc_01BF7C;                       // BCC.S loc_01BF7C
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_01BF7C:
    // The right bound, unsigned; split screen takes the x as it is.
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_01BF8C;                       // BNE.S loc_01BF8C
    cmp_w(read16(CAMERA_MAX_X), D1);                charge(12);  // CMP.W ($EE16).w,D1
    charge(8); if (C()) goto loc_01BF8C;                         // BCS.S loc_01BF8C
    move_w(read16(CAMERA_MAX_X), D1);               charge(12);  // MOVE.W ($EE16).w,D1
loc_01BF8C:
    move_w_m(D1, CAMERA_X);                         charge(12);  // MOVE.W D1,($EE78).w
    move_w_m(D1, CAMERA_X_P2);                      charge(12);  // MOVE.W D1,($EE60).w
    sub_w(0x0060, D0);                              charge(8);   // SUBI.W #$60,D0
    charge(10); if (!C()) goto loc_01BF9C;                       // BCC.S loc_01BF9C
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_01BF9C:
    // The bottom bound, signed.
    cmp_w(read16(CAMERA_MAX_Y), D0);                charge(12);  // CMP.W ($EE1A).w,D0
    charge(8); if (cc_lt()) goto loc_01BFA6;                     // BLT.S loc_01BFA6
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
loc_01BFA6:
    move_w_m(D0, CAMERA_Y);                         charge(12);  // MOVE.W D0,($EE7C).w
    move_w_m(D0, CAMERA_Y_P2);                      charge(12);  // MOVE.W D0,($EE64).w
    RTS();                                                       // RTS
}
uint32_t func_01BC60(uint32_t) { return camera_setup(0x01BC60); }
uint32_t func_01BE46(uint32_t) { return camera_setup(0x01BE46); }
uint32_t func_01BE5E(uint32_t) { return camera_setup(0x01BE5E); }
uint32_t func_01BE7A(uint32_t) { return camera_setup(0x01BE7A); }
uint32_t func_01BEC6(uint32_t) { return camera_setup(0x01BEC6); }
uint32_t func_01BF1E(uint32_t) { return camera_setup(0x01BF1E); }
uint32_t func_01BF48(uint32_t) { return camera_setup(0x01BF48); }
uint32_t func_01BF68(uint32_t) { return camera_setup(0x01BF68); }
uint32_t func_01BF70(uint32_t) { return camera_setup(0x01BF70); }
uint32_t func_01BF74(uint32_t) { return camera_setup(0x01BF74); }
uint32_t func_01BF7C(uint32_t) { return camera_setup(0x01BF7C); }
uint32_t func_01BF8C(uint32_t) { return camera_setup(0x01BF8C); }
uint32_t func_01BF9C(uint32_t) { return camera_setup(0x01BF9C); }
uint32_t func_01BFA6(uint32_t) { return camera_setup(0x01BFA6); }
