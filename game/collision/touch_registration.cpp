// Registering a touchable object: every object that a player can touch adds itself to the
// touch list once per frame (a byte count word, then the low words of the slots, at most 63
// entries). The players' touch response scans the list; slot 2 empties it each frame.
#include "game/collision/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Add the object in A0 to the touch list unless it is full (count 0x7E): A1 = the new
// entry, or the list's count word when full. D0 and the other registers are kept.
uint32_t func_01040C(uint32_t) {
    movea_w(TOUCH_LIST, A1);                        charge(8);   // LEA ($E380).w,A1
    cmp_w(0x007E, read16(A1));                      charge(12);  // CMPI.W #$7E,(A1)
    charge(10); if (!C()) goto full;                             // BCC.S full
    add_w_m(2, A1);                                 charge(12);  // ADDQ.W #2,(A1)
    adda_w(read16(A1), A1);                         charge(12);  // ADDA.W (A1),A1
    move_w_m(A0, A1);                               charge(8);   // MOVE.W A0,(A1)
full:
    RTS();                                                       // RTS
}

// The touch scan: the tester A0 hands its box in D2 (left), D3 (top), D4 (width) and D5
// (height); the scan walks the touch list in registration order and hands the first object
// whose box (centre x, y, half sizes from the size table by the low six bits of its flags)
// overlaps the tester's to the reaction of its class. The interval tests are done on 16-bit
// words and wrap like them. An empty list returns at once with D0 as the caller left it;
// a list without an overlap ends with D0 = 0.
static uint32_t touch_scan(uint32_t entry) {
    switch (entry) {
    case 0x00FF0E: goto loc_00FF0E;
    case 0x00FF16: goto loc_00FF16;
    case 0x00FF1C: goto loc_00FF1C;
    case 0x00FF1E: goto loc_00FF1E;
    case 0x00FF42: goto loc_00FF42;
    }
loc_00FF06:
    movea_w(TOUCH_LIST, A4);                        charge(8);   // LEA ($E380).w,A4
    move_w(read16(pi_w(A4)), D6);                   charge(8);   // MOVE.W (A4)+,D6
    charge(8); if (Z()) goto loc_00FF1C;                         // BEQ.S loc_00FF1C
loc_00FF0E:
    movea_w(read16(pi_w(A4)), A1);                  charge(8);   // MOVEA.W (A4)+,A1
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    charge(10); if (!Z()) goto loc_00FF1E;                       // BNE.S loc_00FF1E
loc_00FF16:
    sub_w(2, D6);                                   charge(4);   // SUBQ.W #2,D6
    charge(10); if (!Z()) goto loc_00FF0E;                       // BNE.S loc_00FF0E
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_00FF1C:
    RTS();                                                       // RTS
loc_00FF1E:
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(TOUCH_SIZES + sext_w(D0), A2);          charge(12);  // LEA $FF62(PC,D0.W),A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(10); if (!C()) goto x_right;                          // BCC.S x_right
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (C()) goto loc_00FF42;                         // BCS.S loc_00FF42
    charge(10); goto loc_00FF16;                                 // BRA.S loc_00FF16
x_right:
    cmp_w(D4, D0);                                  charge(4);   // CMP.W D4,D0
    charge(10); if (cc_hi()) goto loc_00FF16;                    // BHI.S loc_00FF16
loc_00FF42:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); if (!C()) goto y_below;                          // BCC.S y_below
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (C()) JMP(0x00FFD4);                          // BCS.W $00FFD4
    charge(10); goto loc_00FF16;                                 // BRA.S loc_00FF16
y_below:
    cmp_w(D5, D0);                                  charge(4);   // CMP.W D5,D0
    charge(10); if (cc_hi()) goto loc_00FF16;                    // BHI.S loc_00FF16
    charge(10); JMP(0x00FFD4);                                   // BRA.W $00FFD4
}
uint32_t func_00FF06(uint32_t) { return touch_scan(0x00FF06); }
uint32_t func_00FF0E(uint32_t) { return touch_scan(0x00FF0E); }
uint32_t func_00FF16(uint32_t) { return touch_scan(0x00FF16); }
uint32_t func_00FF1C(uint32_t) { return touch_scan(0x00FF1C); }
uint32_t func_00FF1E(uint32_t) { return touch_scan(0x00FF1E); }
uint32_t func_00FF42(uint32_t) { return touch_scan(0x00FF42); }

// The touched object A1 reacts by its class: enemies, specials and hurting objects have
// reactions of their own, the item box (item class, size 6) too; any other item is
// collected (routine 4) unless player 1's flash time (the tester's own in split screen) is
// 90 frames or more, so rings thrown out by a hit cannot be caught at once.
uint32_t func_00FFD4(uint32_t) {
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D1);    charge(12);  // MOVE.B $28(A1),D1
    and_b(0xC0, D1);                                charge(8);   // ANDI.B #$C0,D1
    charge(12); if (Z()) JMP(0x0100BC);                          // BEQ.W $0100BC
    cmp_b(0xC0, D1);                                charge(8);   // CMPI.B #$C0,D1
    charge(12); if (Z()) JMP(0x0103BA);                          // BEQ.W $0103BA
    tst_b(D1);                                      charge(4);   // TST.B D1
    charge(12); if (N()) JMP(0x01021E);                          // BMI.W $01021E
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    and_b(0x3F, D0);                                charge(8);   // ANDI.B #$3F,D0
    cmp_b(0x06, D0);                                charge(8);   // CMPI.B #6,D0
    charge(12); if (Z()) JMP(0x01001A);                          // BEQ.W $01001A
    move_b(read8(PLAYER_1 + OBJ_FLASH_TIMER), D0);  charge(12);  // MOVE.B ($B034).w,D0
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto single;                             // BEQ.S single
    move_b(read8(A0 + OBJ_FLASH_TIMER), D0);        charge(12);  // MOVE.B $34(A0),D0
single:
    cmp_b(0x5A, D0);                                charge(8);   // CMPI.B #$5A,D0
    charge(10); if (!C()) goto done;                             // BCC.S done
    move_b_m(4, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A1)
done:
    RTS();                                                       // RTS
}
