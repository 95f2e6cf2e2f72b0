// The acts' water events, run by the per-frame water step before it moves the surface:
// most set the target height from the camera's x through a list of {height, camera-x
// bound}; one drains its water when the camera passes a point (clearing four chunks of
// the layout, with the screen shaking until a timer object stops it) and raises it again
// when the camera goes back; one, for the third character alone, drops the water once an
// object has drained it. Which act runs which routine is in the offset table the water
// step reads.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t DRAIN_ROWS = LAYOUT_FG_ROWS + 7 * 4;   // $FF8024: level rows 7 to 10
static constexpr uint32_t DRAIN_COLUMN = 0x4E;                   // the chunk cleared in each row
static constexpr uint32_t DRAIN_TIMER = 0x006E6E;                // code pointer of the timer object
static constexpr uint32_t OBJ_DRAIN_FRAMES = 0x24;               // the timer object's frame count
// ROM lists of {height, camera-x bound}.
static constexpr uint32_t HEIGHT_LIST_A = 0x006E8C;
static constexpr uint32_t HEIGHT_LIST_B = 0x006EBA;
static constexpr uint32_t HEIGHT_LIST_B_MODE3 = 0x006EC2;
static constexpr uint32_t HEIGHT_LIST_C = 0x006ED4;
static constexpr uint32_t HEIGHT_LIST_D = 0x006F12;

// An act without a water event.
uint32_t func_006DDC(uint32_t) {
    RTS();                                                       // RTS
}

// The draining act. For the third character alone nothing happens at the bottom limit
// 0x820 or from x 0x3B60. Left of x 0x2440 a drained act fills again (target 0x528, 2
// pixels a frame). From x 0x2850 (once: the trigger byte the level objects read stays
// set) the water drains: the four chunks go, the target becomes 0x618, and while the
// camera is left of x 0x2900 the screen shakes until the timer object ends it (no free
// slot: no timer, the shake goes on).
//
// Pieces: 0x006DF6 the refill; 0x006E14 the trigger; 0x006E28 the shake and its timer;
// 0x006E52, 0x006E58 the chunks and the target; 0x006E6C return.
static uint32_t drain_event(uint32_t entry) {
    switch (entry) {
    case 0x006DF6: goto loc_006DF6;
    case 0x006E14: goto loc_006E14;
    case 0x006E28: goto loc_006E28;
    case 0x006E52: goto loc_006E52;
    case 0x006E58: goto loc_006E58;
    case 0x006E6C: goto loc_006E6C;
    }
loc_006DDE:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_006DF6;                       // BNE.S loc_006DF6
    cmp_w(0x0820, read16(CAMERA_MAX_Y_TARGET));     charge(16);  // CMPI.W #$820,($EE12).w
    charge(8); if (Z()) goto loc_006E6C;                         // BEQ.S loc_006E6C
    cmp_w(0x3B60, read16(CAMERA_X));                charge(16);  // CMPI.W #$3B60,($EE78).w
    charge(10); if (!C()) goto loc_006E6C;                       // BCC.S loc_006E6C
loc_006DF6:
    cmp_w(0x2440, read16(CAMERA_X));                charge(16);  // CMPI.W #$2440,($EE78).w
    charge(10); if (!C()) goto loc_006E14;                       // BCC.S loc_006E14
    cmp_w(0x0618, read16(WATER_LEVEL_TARGET));      charge(16);  // CMPI.W #$618,($F64A).w
    charge(10); if (!Z()) goto refill_done;                      // BNE.S refill_done
    move_w_m(0x0528, WATER_LEVEL_TARGET);           charge(16);  // MOVE.W #$528,($F64A).w
    move_b_m(2, WATER_SPEED);                       charge(16);  // MOVE.B #2,($F64C).w
refill_done:
    RTS();                                                       // RTS
loc_006E14:
    tst_b(read8(LEVEL_TRIGGER_BITS));               charge(12);  // TST.B ($F7E0).w
    charge(10); if (!Z()) goto loc_006E28;                       // BNE.S loc_006E28
    cmp_w(0x2850, read16(CAMERA_X));                charge(16);  // CMPI.W #$2850,($EE78).w
    charge(8); if (C()) goto loc_006E6C;                         // BCS.S loc_006E6C
    move_b_m(1, LEVEL_TRIGGER_BITS);                charge(16);  // MOVE.B #1,($F7E0).w
loc_006E28:
    cmp_w(0x0618, read16(WATER_LEVEL_TARGET));      charge(16);  // CMPI.W #$618,($F64A).w
    charge(8); if (Z()) goto loc_006E6C;                         // BEQ.S loc_006E6C
    cmp_w(0x2900, read16(CAMERA_X));                charge(16);  // CMPI.W #$2900,($EE78).w
    charge(10); if (!C()) goto loc_006E52;                       // BCC.S loc_006E52
    move_w_m(0xFFFF, SCREEN_SHAKE);                 charge(16);  // MOVE.W #$FFFF,($EECC).w
    JSR(0x006E44, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_006E52;                       // BNE.S loc_006E52
    move_l_m(DRAIN_TIMER, A1);                      charge(20);  // MOVE.L #$6E6E,(A1)
    move_b_m(180, A1 + OBJ_DRAIN_FRAMES);           charge(16);  // MOVE.B #180,$24(A1)
loc_006E52:
    movea_w(DRAIN_ROWS, A3);                        charge(8);   // LEA ($8024).w,A3
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
loc_006E58:
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    clr_b_m(A1 + DRAIN_COLUMN);                     charge(16);  // CLR.B $4E(A1)
    movea_l(A3 + 4, A3);                            charge(8);   // LEA 4(A3),A3
    charge(10); if (dbra(D1)) goto loc_006E58;                   // DBF D1,loc_006E58
    move_w_m(0x0618, WATER_LEVEL_TARGET);           charge(16);  // MOVE.W #$618,($F64A).w
loc_006E6C:
    RTS();                                                       // RTS
}
uint32_t func_006DDE(uint32_t) { return drain_event(0x006DDE); }
uint32_t func_006DF6(uint32_t) { return drain_event(0x006DF6); }
uint32_t func_006E14(uint32_t) { return drain_event(0x006E14); }
uint32_t func_006E28(uint32_t) { return drain_event(0x006E28); }
uint32_t func_006E52(uint32_t) { return drain_event(0x006E52); }
uint32_t func_006E58(uint32_t) { return drain_event(0x006E58); }
uint32_t func_006E6C(uint32_t) { return drain_event(0x006E6C); }

// The drain's timer object (A0 = its slot): counts its frames down and, at 0, stops the
// shake and deletes itself. It draws nothing.
//
// Piece: 0x006E76 the end.
static uint32_t drain_timer(uint32_t entry) {
    switch (entry) {
    case 0x006E76: goto loc_006E76;
    }
loc_006E6E:
    sub_b_m(1, A0 + OBJ_DRAIN_FRAMES);              charge(16);  // SUBQ.B #1,$24(A0)
    charge(8); if (Z()) goto loc_006E76;                         // BEQ.S loc_006E76
    RTS();                                                       // RTS
loc_006E76:
    move_w_m(0, SCREEN_SHAKE);                      charge(16);  // MOVE.W #0,($EECC).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_006E6E(uint32_t) { return drain_timer(0x006E6E); }
uint32_t func_006E76(uint32_t) { return drain_timer(0x006E76); }

// Target by camera x from the first list.
uint32_t func_006E82(uint32_t) {
    movea_l(HEIGHT_LIST_A, A1);                     charge(12);  // LEA ($006E8C).l,A1
    charge(10); JMP(0x006F2C);                                   // BRA.W $006F2C
}

// Target by camera x, nothing while a boss holds the act; the third character alone has
// a list of its own.
//
// Piece: 0x006EA4 the list.
static uint32_t boss_held_list(uint32_t entry) {
    switch (entry) {
    case 0x006EA4: goto loc_006EA4;
    }
loc_006E9C:
    tst_b(read8(BOSS_FLAG_A));                      charge(12);  // TST.B ($FAA2).w
    charge(8); if (Z()) goto loc_006EA4;                         // BEQ.S loc_006EA4
    RTS();                                                       // RTS
loc_006EA4:
    movea_l(HEIGHT_LIST_B, A1);                     charge(12);  // LEA ($006EBA).l,A1
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) JMP(0x006F2C);                         // BNE.S $006F2C
    movea_l(HEIGHT_LIST_B_MODE3, A1);               charge(12);  // LEA ($006EC2).l,A1
    charge(10); JMP(0x006F2C);                                   // BRA.S $006F2C
}
uint32_t func_006E9C(uint32_t) { return boss_held_list(0x006E9C); }
uint32_t func_006EA4(uint32_t) { return boss_held_list(0x006EA4); }

// An act without a water event.
uint32_t func_006ECA(uint32_t) {
    RTS();                                                       // RTS
}

// Target by camera x from the third list.
uint32_t func_006ECC(uint32_t) {
    movea_l(HEIGHT_LIST_C, A1);                     charge(12);  // LEA ($006ED4).l,A1
    charge(10); JMP(0x006F2C);                                   // BRA.S $006F2C
}

// The third character alone: the list until an object has drained the water; then, in
// every frame the screen top is at or below the mean, the mean drops to 0x660 at once
// (the target stays as the object set it).
//
// Pieces: 0x006EF2 drained or not; 0x006F00 the drop; 0x006F10 return.
static uint32_t drained_hold(uint32_t entry) {
    switch (entry) {
    case 0x006EF2: goto loc_006EF2;
    case 0x006F00: goto loc_006F00;
    case 0x006F10: goto loc_006F10;
    }
loc_006EE8:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_006EF2;                         // BEQ.S loc_006EF2
    RTS();                                                       // RTS
loc_006EF2:
    tst_b(read8(WATER_DRAINED));                    charge(12);  // TST.B ($F7C2).w
    charge(10); if (!Z()) goto loc_006F00;                       // BNE.S loc_006F00
    movea_l(HEIGHT_LIST_D, A1);                     charge(12);  // LEA ($006F12).l,A1
    charge(10); JMP(0x006F2C);                                   // BRA.S $006F2C
loc_006F00:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(read16(WATER_LEVEL_MEAN), D0);            charge(12);  // CMP.W ($F648).w,D0
    charge(8); if (C()) goto loc_006F10;                         // BCS.S loc_006F10
    move_w_m(0x0660, WATER_LEVEL_MEAN);             charge(16);  // MOVE.W #$660,($F648).w
loc_006F10:
    RTS();                                                       // RTS
}
uint32_t func_006EE8(uint32_t) { return drained_hold(0x006EE8); }
uint32_t func_006EF2(uint32_t) { return drained_hold(0x006EF2); }
uint32_t func_006F00(uint32_t) { return drained_hold(0x006F00); }
uint32_t func_006F10(uint32_t) { return drained_hold(0x006F10); }

// An act without a water event.
uint32_t func_006F1A(uint32_t) {
    RTS();                                                       // RTS
}

// From camera x 0x1DE0 on, the target is 0x510.
//
// Piece: 0x006F2A return.
static uint32_t far_target(uint32_t entry) {
    switch (entry) {
    case 0x006F2A: goto loc_006F2A;
    }
loc_006F1C:
    cmp_w(0x1DE0, read16(CAMERA_X));                charge(16);  // CMPI.W #$1DE0,($EE78).w
    charge(8); if (C()) goto loc_006F2A;                         // BCS.S loc_006F2A
    move_w_m(0x0510, WATER_LEVEL_TARGET);           charge(16);  // MOVE.W #$510,($F64A).w
loc_006F2A:
    RTS();                                                       // RTS
}
uint32_t func_006F1C(uint32_t) { return far_target(0x006F1C); }
uint32_t func_006F2A(uint32_t) { return far_target(0x006F2A); }

// The list walk (A1 = the list): the first entry whose bound is at or above camera x
// gives the target; a height with bit 15 set moves the mean there at once too. The lists
// have no length: the last bound must cover every camera position of the act.
//
// Pieces: 0x006F30 the walk; 0x006F44 the target stored.
static uint32_t height_list_walk(uint32_t entry) {
    switch (entry) {
    case 0x006F30: goto loc_006F30;
    case 0x006F44: goto loc_006F44;
    }
loc_006F2C:
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
loc_006F30:
    move_l(read32(pi_l(A1)), D1);                   charge(12);  // MOVE.L (A1)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_hi()) goto loc_006F30;                    // BHI.S loc_006F30
    swap_words(D1);                                 charge(4);   // SWAP D1
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!N()) goto loc_006F44;                       // BPL.S loc_006F44
    and_w(0x7FFF, D1);                              charge(8);   // ANDI.W #$7FFF,D1
    move_w_m(D1, WATER_LEVEL_MEAN);                 charge(12);  // MOVE.W D1,($F648).w
loc_006F44:
    move_w_m(D1, WATER_LEVEL_TARGET);               charge(12);  // MOVE.W D1,($F64A).w
    RTS();                                                       // RTS
}
uint32_t func_006F2C(uint32_t) { return height_list_walk(0x006F2C); }
uint32_t func_006F30(uint32_t) { return height_list_walk(0x006F30); }
uint32_t func_006F44(uint32_t) { return height_list_walk(0x006F44); }
