// The computer-controlled partner following player 1 (partner state 0x06): each frame it
// makes character 1's pad out of what player 1 did 16 frames earlier, steering toward where
// player 1 was when it has fallen 0x30 pixels or more behind or ahead, nudging it a pixel a
// frame toward that point while it runs, and jumping on its own when player 1 was higher.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// State 0x06 (A0 = the partner, A1 = player 1).
// - Player 1 dying or dead: the partner flies in again (state 0x04) in a flight animation.
// - The off-screen watchdog runs; then no pad is made while a person on controller 2 has
//   priority (counted down here), while the partner is held, or while player 1's byte +$37
//   is negative.
// - Stuck (a move lock with no ground speed): the recovery state 0x08 follows, the pad of
//   this frame is still made.
// - The entry 16 frames back gives the target (x less 0x20 behind a slow player 1 that is not
//   on an object), the pad and player 1's status then. Pushing where player 1 was not tries a
//   jump at once; otherwise left or right replace the recorded ones from 0x30 pixels away,
//   the partner is nudged a pixel while it runs the way it faces (not while held in place),
//   and at the target it takes player 1's facing.
// - A jump of its own holds A, B and C until it lands; a new one comes only on the 64-frame
//   mark, not while crouching, when player 1 was 0x20 pixels higher and (except on the
//   256-frame mark) within 0x40 pixels.
static uint32_t partner_follow(uint32_t entry) {
    switch (entry) {
    case 0x013D78: goto loc_013D78;
    case 0x013DA6: goto loc_013DA6;
    case 0x013DD0: goto loc_013DD0;
    case 0x013DF2: goto loc_013DF2;
    case 0x013E0A: goto loc_013E0A;
    case 0x013E26: goto loc_013E26;
    case 0x013E34: goto loc_013E34;
    case 0x013E50: goto loc_013E50;
    case 0x013E64: goto loc_013E64;
    case 0x013E7C: goto loc_013E7C;
    case 0x013E8C: goto loc_013E8C;
    case 0x013E9C: goto loc_013E9C;
    case 0x013EB8: goto loc_013EB8;
    case 0x013EBE: goto loc_013EBE;
    case 0x013EC8: goto loc_013EC8;
    }
loc_013D4A:
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(8); if (C()) goto loc_013D78;                         // BCS.S loc_013D78
    move_w_m(4, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #4,($F708).w
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    move_b_m(0x81, A0 + OBJ_OBJECT_CONTROL);        charge(16);  // MOVE.B #$81,$2E(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_b_m(0x20, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$20,$20(A0)
    RTS();                                                       // RTS
loc_013D78:
    BSR(0x013D7C, func_013EFC, 18);                              // BSR.W $013EFC
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(10); if (!Z()) goto loc_013EBE;                       // BNE.W loc_013EBE
    tst_b(read8(A0 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A0)
    charge(12); if (N()) goto loc_013EBE;                        // BMI.W loc_013EBE
    tst_b(read8(A1 + OBJ_SOLID_REPORT));            charge(12);  // TST.B $37(A1)
    charge(12); if (N()) goto loc_013EBE;                        // BMI.W loc_013EBE
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(8); if (Z()) goto loc_013DA6;                         // BEQ.S loc_013DA6
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_013DA6;                       // BNE.S loc_013DA6
    move_w_m(8, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #8,($F708).w
loc_013DA6:
    // The entry 16 frames back: 16 entries of 4 bytes and the one being written.
    movea_w(HISTORY_POSITIONS, A2);                 charge(8);   // LEA ($E500).w,A2
    move_w(0x10, D1);                               charge(8);   // MOVE.W #$10,D1
    lsl_b(2, D1);                                   charge(10);  // LSL.B #2,D1
    add_b(4, D1);                                   charge(4);   // ADDQ.B #4,D1
    move_w(read16(HISTORY_INDEX), D0);              charge(12);  // MOVE.W ($EE26).w,D0
    sub_b(D1, D0);                                  charge(4);   // SUB.B D1,D0
    move_w(read16(A2 + sext_w(D0)), D2);            charge(14);  // MOVE.W 0(A2,D0.W),D2
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(10); if (!Z()) goto loc_013DD0;                       // BNE.S loc_013DD0
    cmp_w(0x0400, read16(A1 + OBJ_GROUND_VEL));     charge(16);  // CMPI.W #$400,$1C(A1)
    charge(10); if (cc_ge()) goto loc_013DD0;                    // BGE.S loc_013DD0
    sub_w(0x20, D2);                                charge(8);   // SUBI.W #$20,D2
loc_013DD0:
    move_w(read16(A2 + 2 + sext_w(D0)), D3);        charge(14);  // MOVE.W 2(A2,D0.W),D3
    movea_w(HISTORY_PAD_STATUS, A2);                charge(8);   // LEA ($E400).w,A2
    move_w(read16(A2 + sext_w(D0)), D1);            charge(14);  // MOVE.W 0(A2,D0.W),D1
    move_b(read8(A2 + 2 + sext_w(D0)), D4);         charge(14);  // MOVE.B 2(A2,D0.W),D4
    btst_m(STATUS_PUSHING, A0 + OBJ_STATUS);        charge(16);  // BTST #5,$2A(A0)
    charge(8); if (Z()) goto loc_013DF2;                         // BEQ.S loc_013DF2
    btst_l(STATUS_PUSHING, D4);                     charge(10);  // BTST #5,D4
    charge(10); if (!Z()) goto loc_013DF2;                       // BNE.S loc_013DF2
    charge(10); goto loc_013E9C;                                 // BRA.W loc_013E9C
loc_013DF2:
    sub_w(read16(A0 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A0),D2
    charge(8); if (Z()) goto loc_013E50;                         // BEQ.S loc_013E50
    charge(10); if (!N()) goto loc_013E26;                       // BPL.S loc_013E26
    neg_w(D2);                                      charge(4);   // NEG.W D2
    cmp_w(0x30, D2);                                charge(8);   // CMPI.W #$30,D2
    charge(8); if (C()) goto loc_013E0A;                         // BCS.S loc_013E0A
    and_w(0xF3F3, D1);                              charge(8);   // ANDI.W #$F3F3,D1
    or_w(0x0404, D1);                               charge(8);   // ORI.W #$404,D1
loc_013E0A:
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_013E64;                         // BEQ.S loc_013E64
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_013E64;                         // BEQ.S loc_013E64
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(10); if (!Z()) goto loc_013E64;                       // BNE.S loc_013E64
    sub_w_m(1, A0 + OBJ_X);                         charge(16);  // SUBQ.W #1,$10(A0)
    charge(10); goto loc_013E64;                                 // BRA.S loc_013E64
loc_013E26:
    cmp_w(0x30, D2);                                charge(8);   // CMPI.W #$30,D2
    charge(8); if (C()) goto loc_013E34;                         // BCS.S loc_013E34
    and_w(0xF3F3, D1);                              charge(8);   // ANDI.W #$F3F3,D1
    or_w(0x0808, D1);                               charge(8);   // ORI.W #$808,D1
loc_013E34:
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(8); if (Z()) goto loc_013E64;                         // BEQ.S loc_013E64
    btst_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(16);  // BTST #0,$2A(A0)
    charge(10); if (!Z()) goto loc_013E64;                       // BNE.S loc_013E64
    btst_m(0, A0 + OBJ_OBJECT_CONTROL);             charge(16);  // BTST #0,$2E(A0)
    charge(10); if (!Z()) goto loc_013E64;                       // BNE.S loc_013E64
    add_w_m(1, A0 + OBJ_X);                         charge(16);  // ADDQ.W #1,$10(A0)
    charge(10); goto loc_013E64;                                 // BRA.S loc_013E64
loc_013E50:
    // At the target: player 1's facing of 16 frames ago.
    btst_l(STATUS_FACING_LEFT, D4);                 charge(10);  // BTST #0,D4
    charge(8); if (Z()) goto face_right;                         // BEQ.S face_right
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
    charge(10); goto loc_013E64;                                 // BRA.S loc_013E64
face_right:
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
loc_013E64:
    tst_b(read8(PARTNER_JUMP_HELD));                charge(12);  // TST.B ($F70F).w
    charge(8); if (Z()) goto loc_013E7C;                         // BEQ.S loc_013E7C
    or_w(0x7000, D1);                               charge(8);   // ORI.W #$7000,D1
    btst_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A0)
    charge(10); if (!Z()) goto loc_013EB8;                       // BNE.S loc_013EB8
    move_b_m(0, PARTNER_JUMP_HELD);                 charge(16);  // MOVE.B #0,($F70F).w
loc_013E7C:
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    charge(8); if (Z()) goto loc_013E8C;                         // BEQ.S loc_013E8C
    cmp_w(0x40, D2);                                charge(8);   // CMPI.W #$40,D2
    charge(10); if (!C()) goto loc_013EB8;                       // BCC.S loc_013EB8
loc_013E8C:
    sub_w(read16(A0 + OBJ_Y), D3);                  charge(12);  // SUB.W $14(A0),D3
    charge(8); if (Z()) goto loc_013EB8;                         // BEQ.S loc_013EB8
    charge(10); if (!N()) goto loc_013EB8;                       // BPL.S loc_013EB8
    neg_w(D3);                                      charge(4);   // NEG.W D3
    cmp_w(0x20, D3);                                charge(8);   // CMPI.W #$20,D3
    charge(8); if (C()) goto loc_013EB8;                         // BCS.S loc_013EB8
loc_013E9C:
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x3F, D0);                                charge(8);   // ANDI.B #$3F,D0
    charge(10); if (!Z()) goto loc_013EB8;                       // BNE.S loc_013EB8
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(8); if (Z()) goto loc_013EB8;                         // BEQ.S loc_013EB8
    or_w(0x7070, D1);                               charge(8);   // ORI.W #$7070,D1
    move_b_m(1, PARTNER_JUMP_HELD);                 charge(16);  // MOVE.B #1,($F70F).w
loc_013EB8:
    move_w_m(D1, CTRL_P2_HELD);                     charge(12);  // MOVE.W D1,($F66A).w
    RTS();                                                       // RTS
loc_013EBE:
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(8); if (Z()) goto loc_013EC8;                         // BEQ.S loc_013EC8
    sub_w_m(1, PARTNER_AI_STATE);                   charge(16);  // SUBQ.W #1,($F702).w
loc_013EC8:
    RTS();                                                       // RTS
}
uint32_t func_013D4A(uint32_t) { return partner_follow(0x013D4A); }
uint32_t func_013D78(uint32_t) { return partner_follow(0x013D78); }
uint32_t func_013DA6(uint32_t) { return partner_follow(0x013DA6); }
uint32_t func_013DD0(uint32_t) { return partner_follow(0x013DD0); }
uint32_t func_013DF2(uint32_t) { return partner_follow(0x013DF2); }
uint32_t func_013E0A(uint32_t) { return partner_follow(0x013E0A); }
uint32_t func_013E26(uint32_t) { return partner_follow(0x013E26); }
uint32_t func_013E34(uint32_t) { return partner_follow(0x013E34); }
uint32_t func_013E50(uint32_t) { return partner_follow(0x013E50); }
uint32_t func_013E64(uint32_t) { return partner_follow(0x013E64); }
uint32_t func_013E7C(uint32_t) { return partner_follow(0x013E7C); }
uint32_t func_013E8C(uint32_t) { return partner_follow(0x013E8C); }
uint32_t func_013E9C(uint32_t) { return partner_follow(0x013E9C); }
uint32_t func_013EB8(uint32_t) { return partner_follow(0x013EB8); }
uint32_t func_013EBE(uint32_t) { return partner_follow(0x013EBE); }
uint32_t func_013EC8(uint32_t) { return partner_follow(0x013EC8); }
