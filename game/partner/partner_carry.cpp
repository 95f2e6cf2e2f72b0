// The flying partner carries the lead character hanging below it. The carry step runs as
// the last thing of the partner states that carry or look for the lead and of character 1's
// flying mode when both characters play (so twice a frame in the flight states): while the
// lead hangs it is glued below the partner, animated, handed the partner's velocity and run
// through its own airborne terrain collision; a jump on controller 1, a hit, a landing or any
// other change of its velocity lets it go. While nothing hangs, a lead that comes into the
// small window below the partner is grabbed after the regrab wait.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t HANGING_FRAMES = 0x014522;  // the lead's hanging mapping frames, ended by 0xFF
}

// Carry step (A0 = partner, A1 = lead, A2 = the carry pair, D0 = controller 1's held and
// pressed word). Pieces: 0x014410-0x014428 jump-off, 0x01445A-0x01446A releases,
// 0x014474-0x0144F8 carrying, 0x014534-0x01459C looking for the lead.
static uint32_t carry_step(uint32_t entry) {
    switch (entry) {
    case 0x014410: goto loc_014410;
    case 0x01441C: goto loc_01441C;
    case 0x014428: goto loc_014428;
    case 0x01445A: goto loc_01445A;
    case 0x014460: goto loc_014460;
    case 0x014466: goto loc_014466;
    case 0x01446A: goto loc_01446A;
    case 0x014474: goto loc_014474;
    case 0x014492: goto loc_014492;
    case 0x0144BA: goto loc_0144BA;
    case 0x0144E4: goto loc_0144E4;
    case 0x0144F8: goto loc_0144F8;
    case 0x014534: goto loc_014534;
    case 0x014542: goto loc_014542;
    case 0x01456C: goto loc_01456C;
    case 0x01459C: goto loc_01459C;
    }
loc_0143BA:
    tst_b(read8(A2));                               charge(8);   // TST.B (A2)
    charge(12); if (Z()) goto loc_014534;                        // BEQ.W loc_014534
    cmp_b(4, read8(A1 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A1)
    charge(10); if (!C()) goto loc_014466;                        // BCC.W loc_014466
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(12); if (Z()) goto loc_01445A;                        // BEQ.W loc_01445A
    move_w(read16(CARRY_XVEL), D1);                 charge(12);  // MOVE.W ($F744).w,D1
    cmp_w(read16(A1 + OBJ_XVEL), D1);               charge(12);  // CMP.W $18(A1),D1
    charge(10); if (!Z()) goto loc_01445A;                       // BNE.S loc_01445A
    move_w(read16(CARRY_YVEL), D1);                 charge(12);  // MOVE.W ($F74C).w,D1
    cmp_w(read16(A1 + OBJ_YVEL), D1);               charge(12);  // CMP.W $1A(A1),D1
    charge(10); if (!Z()) goto loc_014460;                       // BNE.S loc_014460
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(8); if (N()) goto loc_01446A;                         // BMI.S loc_01446A
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_014474;                        // BEQ.W loc_014474
    // A jump lets go: a shorter wait with no direction held, the direction's push.
    move_b_m(0, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A1)
    clr_b_m(A2);                                    charge(12);  // CLR.B (A2)
    move_b_m(0x12, A2 + 1);                         charge(16);  // MOVE.B #$12,1(A2)
    and_w(0x0F00, D0);                              charge(8);   // ANDI.W #$F00,D0
    charge(8); if (Z()) goto loc_014410;                         // BEQ.S loc_014410
    move_b_m(0x3C, A2 + 1);                         charge(16);  // MOVE.B #$3C,1(A2)
loc_014410:
    btst_l(10, D0);                                 charge(10);  // BTST #10,D0
    charge(8); if (Z()) goto loc_01441C;                         // BEQ.S loc_01441C
    move_w_m(0xFE00, A1 + OBJ_XVEL);                charge(16);  // MOVE.W #-$200,$18(A1)
loc_01441C:
    btst_l(11, D0);                                 charge(10);  // BTST #11,D0
    charge(8); if (Z()) goto loc_014428;                         // BEQ.S loc_014428
    move_w_m(0x0200, A1 + OBJ_XVEL);                charge(16);  // MOVE.W #$200,$18(A1)
loc_014428:
    move_w_m(0xFC80, A1 + OBJ_YVEL);                charge(16);  // MOVE.W #-$380,$1A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    move_b_m(1, A1 + OBJ_JUMPING);                  charge(16);  // MOVE.B #1,$40(A1)
    move_b_m(0x0E, A1 + OBJ_Y_RADIUS);              charge(16);  // MOVE.B #$E,$1E(A1)
    move_b_m(7, A1 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A1)
    move_b_m(2, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A1)
    bset_m(STATUS_ROLLING, A1 + OBJ_STATUS);        charge(20);  // BSET #2,$2A(A1)
    bclr_m(STATUS_ROLL_JUMP, A1 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A1)
    RTS();                                                       // RTS
    // Releases: the lead changed under the carry (landed, stopped, hit) or was taken.
loc_01445A:
    move_w_m(0xFF00, A1 + OBJ_YVEL);                charge(16);  // MOVE.W #-$100,$1A(A1)
loc_014460:
    move_b_m(0, A1 + OBJ_JUMPING);                  charge(16);  // MOVE.B #0,$40(A1)
loc_014466:
    clr_b_m(A1 + OBJ_OBJECT_CONTROL);               charge(16);  // CLR.B $2E(A1)
loc_01446A:
    clr_b_m(A2);                                    charge(12);  // CLR.B (A2)
    move_b_m(0x3C, A2 + 1);                         charge(16);  // MOVE.B #$3C,1(A2)
    RTS();                                                       // RTS
    // Carrying: below the partner (above it under reversed gravity), its facing.
loc_014474:
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w_m(0x1C, A1 + OBJ_Y);                      charge(20);  // ADDI.W #$1C,$14(A1)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_014492;                         // BEQ.S loc_014492
    sub_w_m(0x38, A1 + OBJ_Y);                      charge(20);  // SUBI.W #$38,$14(A1)
loc_014492:
    and_b_m(0xFC, A1 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A1)
    and_b_m(0xFE, A1 + OBJ_STATUS);                 charge(20);  // ANDI.B #$FE,$2A(A1)
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_b(1, D0);                                   charge(8);   // ANDI.B #1,D0
    or_b_m(D0, A1 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D0,4(A1)
    or_b_m(D0, A1 + OBJ_STATUS);                    charge(16);  // OR.B D0,$2A(A1)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0144BA;                         // BEQ.S loc_0144BA
    eor_b_m(2, A1 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A1)
    // The hanging animation: a new frame every 12 steps; the art follows the frame.
loc_0144BA:
    sub_b_m(1, A1 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A1)
    charge(10); if (!N()) goto loc_0144F8;                       // BPL.S loc_0144F8
    move_b_m(0x0B, A1 + OBJ_ANIM_TIMER);            charge(16);  // MOVE.B #$B,$24(A1)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_ANIM_FRAME), D1);         charge(12);  // MOVE.B $23(A1),D1
    add_b_m(1, A1 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A1)
    move_b(read8(HANGING_FRAMES + sext_w(D1)), D0);  charge(14); // MOVE.B $014522(PC,D1.W),D0
    cmp_b(0xFF, D0);                                charge(8);   // CMPI.B #$FF,D0
    charge(10); if (!Z()) goto loc_0144E4;                       // BNE.S loc_0144E4
    move_b_m(0, A1 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A1)
    move_b(read8(HANGING_FRAMES), D0);              charge(12);  // MOVE.B $014522(PC),D0
loc_0144E4:
    move_b_m(D0, A1 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A1)
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    movem_l_store_predec(0x0400, A7);               charge(16);  // MOVEM.L A2,-(A7)
    BSR(0x0144F4, func_012D22, 18);                              // BSR.W $012D22
    movem_l_load_postinc(0x0400, A7);               charge(20);  // MOVEM.L (A7)+,A2
    // The lead moves with the partner's velocity, remembered to spot outside changes,
    // and meets the terrain on its own.
loc_0144F8:
    move_w_m(read16(A0 + OBJ_XVEL), PLAYER_1 + OBJ_XVEL);  charge(20);  // MOVE.W $18(A0),($B018).w
    move_w_m(read16(A0 + OBJ_XVEL), CARRY_XVEL);    charge(20);  // MOVE.W $18(A0),($F744).w
    move_w_m(read16(A0 + OBJ_YVEL), PLAYER_1 + OBJ_YVEL);  charge(20);  // MOVE.W $1A(A0),($B01A).w
    move_w_m(read16(A0 + OBJ_YVEL), CARRY_YVEL);    charge(20);  // MOVE.W $1A(A0),($F74C).w
    movem_l_store_predec(0x7FFF, A7);               charge(128); // MOVEM.L D0-A6,-(A7)
    movea_w(PLAYER_1, A0);                          charge(8);   // LEA ($B000).w,A0
    BSR(0x01451C, func_011EEC, 18);                              // BSR.W $011EEC
    movem_l_load_postinc(0x7FFF, A7);               charge(132); // MOVEM.L (A7)+,D0-A6
    RTS();                                                       // RTS
    // Looking for the lead: the regrab wait, then the window 0x20-0x2F below (0x21-0x30
    // above under reversed gravity) and 0x10 left to 0x0F right of the partner.
loc_014534:
    tst_b(read8(A2 + 1));                           charge(12);  // TST.B 1(A2)
    charge(8); if (Z()) goto loc_014542;                         // BEQ.S loc_014542
    sub_b_m(1, A2 + 1);                             charge(16);  // SUBQ.B #1,1(A2)
    charge(10); if (!Z()) goto loc_01459C;                       // BNE.W loc_01459C
loc_014542:
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(0x20, D0);                                charge(8);   // CMPI.W #$20,D0
    charge(10); if (!C()) goto loc_01459C;                       // BCC.W loc_01459C
    move_w(read16(A1 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A1),D1
    sub_w(read16(A0 + OBJ_Y), D1);                  charge(12);  // SUB.W $14(A0),D1
    sub_w(0x20, D1);                                charge(8);   // SUBI.W #$20,D1
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_01456C;                         // BEQ.S loc_01456C
    add_w(0x50, D1);                                charge(8);   // ADDI.W #$50,D1
loc_01456C:
    cmp_w(0x10, D1);                                charge(8);   // CMPI.W #$10,D1
    charge(10); if (!C()) goto loc_01459C;                       // BCC.S loc_01459C
    tst_b(read8(A1 + OBJ_OBJECT_CONTROL));          charge(12);  // TST.B $2E(A1)
    charge(10); if (!Z()) goto loc_01459C;                       // BNE.S loc_01459C
    cmp_b(4, read8(A1 + OBJ_ROUTINE));              charge(16);  // CMPI.B #4,5(A1)
    charge(10); if (!C()) goto loc_01459C;                       // BCC.S loc_01459C
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto loc_01459C;                       // BNE.S loc_01459C
    tst_b(read8(A1 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A1)
    charge(10); if (!Z()) goto loc_01459C;                       // BNE.S loc_01459C
    BSR(0x014590, func_01459E, 18);                              // BSR.W $01459E
    moveq(0x4A, D0);                                charge(4);   // MOVEQ #$4A,D0
    JSR(0x014598, func_001380, 20);                              // JSR ($001380).l
    move_b_m(1, A2);                                charge(12);  // MOVE.B #1,(A2)
loc_01459C:
    RTS();                                                       // RTS
}
uint32_t func_0143BA(uint32_t) { return carry_step(0x0143BA); }
uint32_t func_014410(uint32_t) { return carry_step(0x014410); }
uint32_t func_01441C(uint32_t) { return carry_step(0x01441C); }
uint32_t func_014428(uint32_t) { return carry_step(0x014428); }
uint32_t func_01445A(uint32_t) { return carry_step(0x01445A); }
uint32_t func_014460(uint32_t) { return carry_step(0x014460); }
uint32_t func_014466(uint32_t) { return carry_step(0x014466); }
uint32_t func_01446A(uint32_t) { return carry_step(0x01446A); }
uint32_t func_014474(uint32_t) { return carry_step(0x014474); }
uint32_t func_014492(uint32_t) { return carry_step(0x014492); }
uint32_t func_0144BA(uint32_t) { return carry_step(0x0144BA); }
uint32_t func_0144E4(uint32_t) { return carry_step(0x0144E4); }
uint32_t func_0144F8(uint32_t) { return carry_step(0x0144F8); }
uint32_t func_014534(uint32_t) { return carry_step(0x014534); }
uint32_t func_014542(uint32_t) { return carry_step(0x014542); }
uint32_t func_01456C(uint32_t) { return carry_step(0x01456C); }
uint32_t func_01459C(uint32_t) { return carry_step(0x01459C); }

// Grab set-up (A0 = partner, A1 = lead): the lead stopped, hung below the partner with the
// hanging animation from its start, under the carry's control, facing as the partner, with
// the partner's velocity remembered. Shared by the proximity grab and the scripted carries.
static uint32_t grab_setup(uint32_t entry) {
    switch (entry) {
    case 0x014630: goto loc_014630;
    }
loc_01459E:
    clr_w_m(A1 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A1)
    clr_w_m(A1 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A1)
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
    clr_w_m(A1 + OBJ_ANGLE);                        charge(16);  // CLR.W $26(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w_m(0x1C, A1 + OBJ_Y);                      charge(20);  // ADDI.W #$1C,$14(A1)
    move_w_m(0x2200, A1 + OBJ_ANIM);                charge(16);  // MOVE.W #$2200,$20(A1)
    move_b_m(0, A1 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #0,$24(A1)
    move_b_m(0, A1 + OBJ_ANIM_FRAME);               charge(16);  // MOVE.B #0,$23(A1)
    move_b_m(3, A1 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #3,$2E(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(STATUS_ROLL_JUMP, A1 + OBJ_STATUS);      charge(20);  // BCLR #4,$2A(A1)
    move_b_m(0, A1 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A1)
    and_b_m(0xFC, A1 + OBJ_RENDER_FLAGS);           charge(20);  // ANDI.B #$FC,4(A1)
    and_b_m(0xFE, A1 + OBJ_STATUS);                 charge(20);  // ANDI.B #$FE,$2A(A1)
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_b(1, D0);                                   charge(8);   // ANDI.B #1,D0
    or_b_m(D0, A1 + OBJ_RENDER_FLAGS);              charge(16);  // OR.B D0,4(A1)
    or_b_m(D0, A1 + OBJ_STATUS);                    charge(16);  // OR.B D0,$2A(A1)
    move_w_m(read16(A0 + OBJ_XVEL), CARRY_XVEL);    charge(20);  // MOVE.W $18(A0),($F744).w
    move_w_m(read16(A0 + OBJ_XVEL), A1 + OBJ_XVEL);  charge(20); // MOVE.W $18(A0),$18(A1)
    move_w_m(read16(A0 + OBJ_YVEL), CARRY_YVEL);    charge(20);  // MOVE.W $1A(A0),($F74C).w
    move_w_m(read16(A0 + OBJ_YVEL), A1 + OBJ_YVEL);  charge(20); // MOVE.W $1A(A0),$1A(A1)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_014630;                         // BEQ.S loc_014630
    sub_w_m(0x38, A1 + OBJ_Y);                      charge(20);  // SUBI.W #$38,$14(A1)
    eor_b_m(2, A1 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A1)
loc_014630:
    RTS();                                                       // RTS
}
uint32_t func_01459E(uint32_t) { return grab_setup(0x01459E); }
uint32_t func_014630(uint32_t) { return grab_setup(0x014630); }
