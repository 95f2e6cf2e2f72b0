// Collision reactions for enemies and bosses that handle their own touches instead of
// leaving them to the general touch response: which character touched (the touch
// response adds 1 to `collision_property` for the player and 2 for the second character),
// whether that character was attacking, defeat with the chain bonus and the character's
// bounce, hurting the character, and the escape counter of a held character who has to
// switch directions to break free. Callers branch on Z right after these calls.
#include "game/objects/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_TOUCHER = 0x44;                 // word: slot address word of the character that touched
constexpr uint32_t OBJ_POINTS_INDEX = 0x3E;            // word: the points index the explosion passes on
constexpr uint32_t OBJ_CHAR_MOVE_STATE = 0x2F;         // byte, the characters: their move state
constexpr uint32_t OBJ_ESCAPE_LAST_INPUT = 0x3A;       // word: the last masked input (bits 2-3)
constexpr uint32_t OBJ_ESCAPE_CHANGES = 0x3C;          // byte: changes still needed, from 5
constexpr uint32_t OBJ_ESCAPE_WINDOW = 0x3D;           // byte: frames left in the window, from 60
constexpr uint32_t OBJ_ESCAPE_INPUT = 0x3E;            // word: address word of the input word watched
constexpr uint32_t CHAIN_POINTS = 0x0857AC;            // ROM: points for chain index 0, 2, 4, 6
constexpr uint32_t ATTACK_TESTS = 0x0857EA;            // ROM: per char_id, offset of its attack test
constexpr uint32_t TOUCHER_SLOTS = 0x085890;           // ROM: per touch result & 3, the character's slot word
constexpr uint32_t EXPLOSION_CODE = 0x01E5E0;          // the explosion object, which takes the slot over
}  // namespace

// Defeat the object and bounce the character in +$44 off it: a character moving up is
// slowed by 1 pixel per frame, one above the object rebounds with the speed it fell at,
// one level with or below it is pushed up by 1.
static uint32_t defeat_and_bounce(uint32_t entry) {
    switch (entry) {
    case 0x085732: goto loc_085732;
    case 0x085750: goto loc_085750;
    case 0x085758: goto loc_085758;
    }
loc_085732:
    JSR(0x085736, func_085760, 18);                              // BSR.W $085760
    movea_w(read16(A0 + OBJ_TOUCHER), A1);          charge(12);  // MOVEA.W $44(A0),A1
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(8); if (N()) goto loc_085750;                         // BMI.S loc_085750
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (!C()) goto loc_085758;                       // BCC.S loc_085758
    neg_w_m(A1 + OBJ_YVEL);                         charge(16);  // NEG.W $1A(A1)
    RTS();                                                       // RTS
loc_085750:
    add_w_m(0x0100, A1 + OBJ_YVEL);                 charge(20);  // ADDI.W #$100,$1A(A1)
    RTS();                                                       // RTS
loc_085758:
    sub_w_m(0x0100, A1 + OBJ_YVEL);                 charge(20);  // SUBI.W #$100,$1A(A1)
    RTS();                                                       // RTS
}
uint32_t func_085732(uint32_t) { return defeat_and_bounce(0x085732); }
uint32_t func_085750(uint32_t) { return defeat_and_bounce(0x085750); }
uint32_t func_085758(uint32_t) { return defeat_and_bounce(0x085758); }

// Defeat: mark the object destroyed, stop its touches, give the chain's points (100 more
// per enemy in a row up to the fourth, 1000 from the sixteenth on) and turn the slot into
// the explosion, which starts at its routine 0 next frame with the points index in +$3E.
static uint32_t defeat(uint32_t entry) {
    switch (entry) {
    case 0x085760: goto loc_085760;
    case 0x08577C: goto loc_08577C;
    case 0x085796: goto loc_085796;
    }
loc_085760:
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ENEMY_CHAIN), D0);                charge(12);  // MOVE.W ($F7D0).w,D0
    add_w_m(2, ENEMY_CHAIN);                        charge(16);  // ADDQ.W #2,($F7D0).w
    cmp_w(0x0006, D0);                              charge(8);   // CMPI.W #6,D0
    charge(8); if (C()) goto loc_08577C;                         // BCS.S loc_08577C
    moveq(6, D0);                                   charge(4);   // MOVEQ #6,D0
loc_08577C:
    move_w_m(D0, A0 + OBJ_POINTS_INDEX);            charge(12);  // MOVE.W D0,$3E(A0)
    move_w(read16(CHAIN_POINTS + sext_w(D0)), D0);  charge(14);  // MOVE.W $0857AC(PC,D0.W),D0
    cmp_w(0x0020, read16(ENEMY_CHAIN));             charge(16);  // CMPI.W #$20,($F7D0).w
    charge(8); if (C()) goto loc_085796;                         // BCS.S loc_085796
    move_w(0x03E8, D0);                             charge(8);   // MOVE.W #$3E8,D0
    move_w_m(10, A0 + OBJ_POINTS_INDEX);            charge(16);  // MOVE.W #10,$3E(A0)
loc_085796:
    JSR(0x08579C, func_00DCCA, 20);                              // JSR ($00DCCA).l
    move_l_m(EXPLOSION_CODE, A0 + OBJ_CODE);        charge(20);  // MOVE.L #$01E5E0,(A0)
    clr_b_m(A0 + OBJ_ROUTINE);                      charge(16);  // CLR.B 5(A0)
    RTS();                                                       // RTS
}
uint32_t func_085760(uint32_t) { return defeat(0x085760); }
uint32_t func_08577C(uint32_t) { return defeat(0x08577C); }
uint32_t func_085796(uint32_t) { return defeat(0x085796); }

// Hurt the character A1 by the object A0 (the hurt routine takes the character in A0
// and the object in A2); A0 is the object again on return.
uint32_t func_0857B4(uint32_t) {
    movea_l(A0, A2);                                charge(4);   // MOVEA.L A0,A2
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    JSR(0x0857BE, func_010294, 20);                              // JSR ($010294).l
    movea_l(A2, A0);                                charge(4);   // MOVEA.L A2,A0
    RTS();                                                       // RTS
}

// Can the character A1 hurt this object? D0 = 1 (Z clear) when it is protected, rolling
// or jumping (anim 9 or 2), or passes its character's own attack test; else D0 = 0.
// The tests: never; from below (a character in motion, not pushing, whose direction from
// the object lies in $20..$5F, below it); or a move state of 1 or 3.
static uint32_t can_hurt(uint32_t entry) {
    switch (entry) {
    case 0x0857C2: goto loc_0857C2;
    case 0x0857F0: goto loc_0857F0;
    case 0x0857F4: goto loc_0857F4;
    case 0x085822: goto loc_085822;
    case 0x085826: goto loc_085826;
    }
loc_0857C2:
    btst_m(1, A1 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #1,$2B(A1)
    charge(10); if (!Z()) goto loc_085822;                       // BNE.S loc_085822
    cmp_b(0x09, read8(A1 + OBJ_ANIM));              charge(16);  // CMPI.B #9,$20(A1)
    charge(8); if (Z()) goto loc_085822;                         // BEQ.S loc_085822
    cmp_b(0x02, read8(A1 + OBJ_ANIM));              charge(16);  // CMPI.B #2,$20(A1)
    charge(8); if (Z()) goto loc_085822;                         // BEQ.S loc_085822
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A1),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(ATTACK_TESTS + sext_w(D0)), D0);  charge(14);  // MOVE.W $0857EA(PC,D0.W),D0
    charge(14); JMP(ATTACK_TESTS + sext_w(D0));                  // JMP $0857EA(PC,D0.W)
loc_0857F0:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
loc_0857F4:
    tst_b(read8(A1 + OBJ_CHAR_MOVE_STATE));         charge(12);  // TST.B $2F(A1)
    charge(8); if (Z()) goto loc_0857F0;                         // BEQ.S loc_0857F0
    btst_m(6, A1 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A1)
    charge(10); if (!Z()) goto loc_0857F0;                       // BNE.S loc_0857F0
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    sub_w(read16(A0 + OBJ_X), D1);                  charge(12);  // SUB.W $10(A0),D1
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    sub_w(read16(A0 + OBJ_Y), D2);                  charge(12);  // SUB.W $14(A0),D2
    JSR(0x085818, func_001FE4, 20);                              // JSR ($001FE4).l
    sub_b(0x20, D0);                                charge(8);   // SUBI.B #$20,D0
    cmp_b(0x40, D0);                                charge(8);   // CMPI.B #$40,D0
    charge(10); if (!C()) goto loc_0857F0;                       // BCC.S loc_0857F0
loc_085822:
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
loc_085826:
    cmp_b(0x01, read8(A1 + OBJ_CHAR_MOVE_STATE));   charge(16);  // CMPI.B #1,$2F(A1)
    charge(8); if (Z()) goto loc_085822;                         // BEQ.S loc_085822
    cmp_b(0x03, read8(A1 + OBJ_CHAR_MOVE_STATE));   charge(16);  // CMPI.B #3,$2F(A1)
    charge(8); if (Z()) goto loc_085822;                         // BEQ.S loc_085822
    charge(10); goto loc_0857F0;                                 // BRA.S loc_0857F0
}
uint32_t func_0857C2(uint32_t) { return can_hurt(0x0857C2); }
uint32_t func_0857F0(uint32_t) { return can_hurt(0x0857F0); }
uint32_t func_0857F4(uint32_t) { return can_hurt(0x0857F4); }
uint32_t func_085822(uint32_t) { return can_hurt(0x085822); }
uint32_t func_085826(uint32_t) { return can_hurt(0x085826); }

// Escape counter of a held character: every 61 calls a new window starts that needs six
// switches between the watched input's left, right and both bits (bits 2-3); D0 is then
// the changed bits (Z clear) on every further switch until the window restarts. A frame
// with neither bit held returns before the last input is updated, so letting go and
// pressing the same way again is no switch.
static uint32_t escape_counter(uint32_t entry) {
    switch (entry) {
    case 0x085838: goto loc_085838;
    case 0x08584A: goto loc_08584A;
    case 0x08586E: goto loc_08586E;
    }
loc_085838:
    sub_b_m(1, A0 + OBJ_ESCAPE_WINDOW);             charge(16);  // SUBQ.B #1,$3D(A0)
    charge(10); if (!N()) goto loc_08584A;                       // BPL.S loc_08584A
    move_b_m(5, A0 + OBJ_ESCAPE_CHANGES);           charge(16);  // MOVE.B #5,$3C(A0)
    move_b_m(0x3C, A0 + OBJ_ESCAPE_WINDOW);         charge(16);  // MOVE.B #$3C,$3D(A0)
loc_08584A:
    movea_w(read16(A0 + OBJ_ESCAPE_INPUT), A2);     charge(12);  // MOVEA.W $3E(A0),A2
    move_w(read16(A2), D0);                         charge(8);   // MOVE.W (A2),D0
    and_w(0x000C, D0);                              charge(8);   // ANDI.W #$C,D0
    charge(8); if (Z()) goto loc_08586E;                         // BEQ.S loc_08586E
    move_w(read16(A0 + OBJ_ESCAPE_LAST_INPUT), D1); charge(12);  // MOVE.W $3A(A0),D1
    move_w_m(D0, A0 + OBJ_ESCAPE_LAST_INPUT);       charge(12);  // MOVE.W D0,$3A(A0)
    and_w(0x000C, D1);                              charge(8);   // ANDI.W #$C,D1
    eor_w(D1, D0);                                  charge(4);   // EOR.W D1,D0
    charge(8); if (Z()) goto loc_08586E;                         // BEQ.S loc_08586E
    sub_b_m(1, A0 + OBJ_ESCAPE_CHANGES);            charge(16);  // SUBQ.B #1,$3C(A0)
    charge(8); if (N()) goto loc_08586E;                         // BMI.S loc_08586E
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_08586E:
    RTS();                                                       // RTS
}
uint32_t func_085838(uint32_t) { return escape_counter(0x085838); }
uint32_t func_08584A(uint32_t) { return escape_counter(0x08584A); }
uint32_t func_08586E(uint32_t) { return escape_counter(0x08586E); }

// Who touched: with a touch result, clear it, put the (first) touching character in A1
// and +$44 and return D1 = 1 with Z clear; without one return with Z set, D0.b = 0 and
// nothing changed.
static uint32_t who_touched(uint32_t entry) {
    switch (entry) {
    case 0x085870: goto loc_085870;
    case 0x08588E: goto loc_08588E;
    }
loc_085870:
    move_b(read8(A0 + OBJ_COLLISION_PROPERTY), D0); charge(12);  // MOVE.B $29(A0),D0
    charge(8); if (Z()) goto loc_08588E;                         // BEQ.S loc_08588E
    clr_b_m(A0 + OBJ_COLLISION_PROPERTY);           charge(16);  // CLR.B $29(A0)
    and_w(0x0003, D0);                              charge(8);   // ANDI.W #3,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(TOUCHER_SLOTS, A1);                     charge(8);   // LEA $085890(PC),A1
    movea_w(read16(A1 + sext_w(D0)), A1);           charge(14);  // MOVEA.W 0(A1,D0.W),A1
    move_w_m(A1, A0 + OBJ_TOUCHER);                 charge(12);  // MOVE.W A1,$44(A0)
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
loc_08588E:
    RTS();                                                       // RTS
}
uint32_t func_085870(uint32_t) { return who_touched(0x085870); }
uint32_t func_08588E(uint32_t) { return who_touched(0x08588E); }
