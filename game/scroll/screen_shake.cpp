// Zone-event services for special occasions and the frame's scrolling: the vertical
// screen shake, the shift of every object in level coordinates when an act switch moves
// the level's origin, the clear of the object and event flag area, and three short ends
// that other scroll routines jump to (the strip-redraw advance and two plain returns).
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// ROM: 64 offset bytes of the continuous shake, read by the level frame's low six bits. A
// timed shake reads the jolt table (JOLT_OFFSETS: one signed byte per frame, by the frames
// left), whose 20 bytes lie directly in front of it.
constexpr uint32_t ENDLESS_SHAKE_OFFSETS = 0x04F438;

// End of the banded strip-redraw step: the next row lies 16 pixels higher and one row
// less is left. Returns with the flags of the count's decrement (N: the redraw is over).
uint32_t func_04F066(uint32_t) {
    sub_w_m(0x0010, DRAW_REQUEST_A);                charge(20);  // SUBI.W #$10,($EEC8).w
    sub_w_m(1, DRAW_REQUEST_B);                     charge(16);  // SUBQ.W #1,($EECA).w
    RTS();                                                       // RTS
}

// The camera handler step's return when the player is not dying.
uint32_t func_04F366(uint32_t) {
    RTS();                                                       // RTS
}

// Object shifts of an act switch: every occupied slot whose render flags have bit 2 (level
// coordinates) set moves by (-D0, -D1) in its pixel words. 0x04F3B0 shifts slots 4 to 93;
// 0x04F3A0 shifts player 1's invulnerability and orbit sprites (slots 102 to 105) when
// player_state_flags is set. D0 and D1 are kept for the players, camera and planes that the
// caller moves next.
static uint32_t shift_objects(uint32_t entry) {
    switch (entry) {
    case 0x04F3A8: goto loc_04F3A8;
    case 0x04F3B0: goto loc_04F3B0;
    case 0x04F3B6: goto loc_04F3B6;
    case 0x04F3CA: goto loc_04F3CA;
    }
loc_04F3A0:
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(10); if (!Z()) goto loc_04F3A8;                       // BNE.S loc_04F3A8
    RTS();                                                       // RTS
loc_04F3A8:
    movea_w(OBJECT_SLOTS + 102 * OBJECT_SLOT_SIZE, A1);  charge(8);   // LEA ($CD7C).w,A1
    moveq(3, D2);                                   charge(4);   // MOVEQ #3,D2
    charge(10); goto loc_04F3B6;                                 // BRA.S loc_04F3B6
loc_04F3B0:
    movea_w(OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE, A1);  charge(8);   // LEA ($B128).w,A1
    moveq(89, D2);                                  charge(4);   // MOVEQ #89,D2
loc_04F3B6:
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(8); if (Z()) goto loc_04F3CA;                         // BEQ.S loc_04F3CA
    btst_m(2, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #2,4(A1)
    charge(8); if (Z()) goto loc_04F3CA;                         // BEQ.S loc_04F3CA
    sub_w_m(D0, A1 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A1)
    sub_w_m(D1, A1 + OBJ_Y);                        charge(16);  // SUB.W D1,$14(A1)
loc_04F3CA:
    movea_l(A1 + OBJECT_SLOT_SIZE, A1);             charge(8);   // LEA $4A(A1),A1
    charge(10); if (dbra(D2)) goto loc_04F3B6;                   // DBF D2,loc_04F3B6
    RTS();                                                       // RTS
}
uint32_t func_04F3A0(uint32_t) { return shift_objects(0x04F3A0); }
uint32_t func_04F3A8(uint32_t) { return shift_objects(0x04F3A8); }
uint32_t func_04F3B0(uint32_t) { return shift_objects(0x04F3B0); }
uint32_t func_04F3B6(uint32_t) { return shift_objects(0x04F3B6); }
uint32_t func_04F3CA(uint32_t) { return shift_objects(0x04F3CA); }

// Vertical screen shake, once per frame: the old offset becomes the previous one; the new
// one is 0 while player 1's routine is 6 or more (dying: the timer holds) or no shake is
// on, the next signed byte of the timed table while a timed shake counts down (T frames
// read bytes T-1 down to 0), or the continuous table's byte for the level frame, taken
// unsigned, while screen_shake is negative. Leaves D1 = the stored offset.
static uint32_t shake_step(uint32_t entry) {
    switch (entry) {
    case 0x04F3FA: goto loc_04F3FA;
    case 0x04F406: goto loc_04F406;
    }
loc_04F3D4:
    move_w_m(read16(SCREEN_SHAKE_OFFSET), SCREEN_SHAKE_OFFSET_PREV);  charge(20);  // MOVE.W ($EECE).w,($EED0).w
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_04F406;                       // BCC.S loc_04F406
    move_w(read16(SCREEN_SHAKE), D0);               charge(12);  // MOVE.W ($EECC).w,D0
    charge(8); if (Z()) goto loc_04F406;                         // BEQ.S loc_04F406
    charge(8); if (N()) goto loc_04F3FA;                         // BMI.S loc_04F3FA
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    move_w_m(D0, SCREEN_SHAKE);                     charge(12);  // MOVE.W D0,($EECC).w
    move_b(read8(JOLT_OFFSETS + sext_w(D0)), D1);  charge(14);  // MOVE.B $04F424(PC,D0.W),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    charge(10); goto loc_04F406;                                 // BRA.S loc_04F406
loc_04F3FA:
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    move_b(read8(ENDLESS_SHAKE_OFFSETS + sext_w(D0)), D1);  charge(14);  // MOVE.B $04F438(PC,D0.W),D1
loc_04F406:
    move_w_m(D1, SCREEN_SHAKE_OFFSET);              charge(12);  // MOVE.W D1,($EECE).w
    RTS();                                                       // RTS
}
uint32_t func_04F3D4(uint32_t) { return shake_step(0x04F3D4); }
uint32_t func_04F3FA(uint32_t) { return shake_step(0x04F3FA); }
uint32_t func_04F406(uint32_t) { return shake_step(0x04F406); }

// The horizontal shake step's return.
uint32_t func_04F422(uint32_t) {
    RTS();                                                       // RTS
}

// Clear level_trigger_bits, the 32 bytes of object and event flags (with the animated
// art's state area in their upper half). Leaves A1 = $FFF800, D0.w = $FFFF.
uint32_t func_04F8F8(uint32_t) {
    movea_w(LEVEL_TRIGGER_BITS, A1);                charge(8);   // LEA ($F7E0).w,A1
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
clear:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D0)) goto clear;                        // DBF D0,clear
    RTS();                                                       // RTS
}
