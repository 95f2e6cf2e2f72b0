// Checkpoint posts: a numbered post that saves a restart point the first time player 1
// passes it with a number higher than the last restart point, sends a small ball twice
// around a point above itself and shows its passed animation; carrying 20 rings or more
// it also opens the zone gates. Posts with a number not above the last restart point
// show as passed. One code pointer serves the post (routines 0, 2, 4), the ball
// (routine 6) and the zone gates (routine 8).
#include "game/level/ram.h"
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t POST_ROUTINES = 0x02CFB6;           // five word offsets by routine
constexpr uint32_t POST_MAPPINGS = 0x02D348;
constexpr uint32_t POST_ANIMATIONS = 0x02D338;         // scripts: waiting, passed now, passed
constexpr uint32_t POST_CODE = 0x02CFA8;
constexpr uint32_t OBJ_BALL_CENTRE_X = 0x30;           // word: the ball's centre, the post's x
constexpr uint32_t OBJ_BALL_CENTRE_Y = 0x32;           // word: the post's y - 0x14
constexpr uint32_t OBJ_BALL_FRAMES = 0x36;             // word: moves left
constexpr uint32_t OBJ_BALL_POST = 0x3E;               // word: the post's slot address word

static uint32_t checkpoint_post(uint32_t entry) {
    switch (entry) {
    case 0x02CFA8: goto loc_02CFA8;
    case 0x02CFC0: goto loc_02CFC0;
    case 0x02D008: goto loc_02D008;
    case 0x02D012: goto loc_02D012;
    case 0x02D028: goto loc_02D028;
    case 0x02D0D0: goto loc_02D0D0;
    case 0x02D0E8: goto loc_02D0E8;
    case 0x02D0EA: goto loc_02D0EA;
    case 0x02D0F6: goto loc_02D0F6;
    case 0x02D0F8: goto loc_02D0F8;
    case 0x02D104: goto loc_02D104;
    case 0x02D10A: goto loc_02D10A;
    case 0x02D128: goto loc_02D128;
    case 0x02D12E: goto loc_02D12E;
    }
loc_02CFA8:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(POST_ROUTINES + sext_w(D0)), D1); charge(14);  // MOVE.W $02CFB6(PC,D0.W),D1
    charge(14); JMP(POST_ROUTINES + sext_w(D1));                 // JMP $02CFB6(PC,D1.W)
loc_02CFC0:
    // Set-up: a post already passed (its respawn bit, or a number not above the last
    // restart point) starts with the passed animation.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(POST_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$02D348,$C(A0)
    move_w_m(0x05EC, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$5EC,$A(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(0x28, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$28,6(A0)
    move_w_m(0x0280, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$280,8(A0)
    movea_w(read16(A0 + OBJ_RESPAWN_ENTRY), A2);    charge(12);  // MOVEA.W $48(A0),A2
    btst_m(0, A2);                                  charge(12);  // BTST #0,(A2)
    charge(10); if (!Z()) goto loc_02D008;                       // BNE.S loc_02D008
    move_b(read8(CHECKPOINT_STATE), D1);            charge(12);  // MOVE.B ($FE2A).w,D1
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    move_b(read8(A0 + OBJ_SUBTYPE), D2);            charge(12);  // MOVE.B $2C(A0),D2
    and_b(0x7F, D2);                                charge(8);   // ANDI.B #$7F,D2
    cmp_b(D2, D1);                                  charge(4);   // CMP.B D2,D1
    charge(8); if (C()) goto loc_02D012;                         // BCS.S loc_02D012
loc_02D008:
    bset_m(0, A2);                                  charge(16);  // BSET #0,(A2)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
loc_02D012:
    // Waiting: only player 1 passes posts, and never in edit mode.
    tst_w(read16(EDIT_MODE));                       charge(12);  // TST.W ($FE08).w
    charge(10); if (!Z()) goto animate;                          // BNE.S animate
    movea_w(PLAYER_1, A3);                          charge(8);   // LEA ($B000).w,A3
    move_b(read8(CHECKPOINT_STATE), D1);            charge(12);  // MOVE.B ($FE2A).w,D1
    BSR(0x02D024, func_02D028, 18);                              // BSR.W $02D028
animate:
    charge(10); JMP(0x02D0F8);                                   // BRA.W $02D0F8
loc_02D028:
    // Passing test: A3 = player 1, D1 = the last restart point's number.
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    move_b(read8(A0 + OBJ_SUBTYPE), D2);            charge(12);  // MOVE.B $2C(A0),D2
    and_b(0x7F, D2);                                charge(8);   // ANDI.B #$7F,D2
    cmp_b(D2, D1);                                  charge(4);   // CMP.B D2,D1
    charge(10); if (!C()) goto loc_02D0EA;                       // BCC.W loc_02D0EA
    move_w(read16(A3 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A3),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    cmp_w(0x10, D0);                                charge(8);   // CMPI.W #$10,D0
    charge(10); if (!C()) goto loc_02D0E8;                       // BCC.W loc_02D0E8
    move_w(read16(A3 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A3),D0
    sub_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // SUB.W $14(A0),D0
    add_w(0x40, D0);                                charge(8);   // ADDI.W #$40,D0
    cmp_w(0x68, D0);                                charge(8);   // CMPI.W #$68,D0
    charge(10); if (!C()) goto loc_02D0E8;                       // BCC.W loc_02D0E8
    moveq(0x63, D0);                                charge(4);   // MOVEQ #$63,D0
    JSR(0x02D068, func_001380, 20);                              // JSR ($001380).l
    JSR(0x02D06E, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_02D0D0;                       // BNE.S loc_02D0D0
    // The ball, sent round a point 0x14 above the post.
    move_l_m(POST_CODE, A1);                        charge(20);  // MOVE.L #$02CFA8,(A1)
    move_b_m(6, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_BALL_CENTRE_X);  charge(20);  // MOVE.W $10(A0),$30(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_BALL_CENTRE_Y);  charge(20);  // MOVE.W $14(A0),$32(A1)
    sub_w_m(0x14, A1 + OBJ_BALL_CENTRE_Y);          charge(20);  // SUBI.W #$14,$32(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS);  charge(28);  // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE);  charge(20);  // MOVE.W $A(A0),$A(A1)
    move_b_m(4, A1 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A1)
    move_b_m(8, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A1)
    move_b_m(8, A1 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A1)
    move_w_m(0x0200, A1 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$200,8(A1)
    move_b_m(2, A1 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #2,$22(A1)
    move_w_m(0x20, A1 + OBJ_BALL_FRAMES);           charge(16);  // MOVE.W #$20,$36(A1)
    move_w_m(A0, A1 + OBJ_BALL_POST);               charge(12);  // MOVE.W A0,$3E(A1)
    cmp_w(20, read16(RINGS));                       charge(16);  // CMPI.W #20,($FE20).w
    charge(8); if (C()) goto loc_02D0D0;                         // BCS.S loc_02D0D0
    JSR(0x02D0D0, func_02D3C8, 20);                              // JSR ($02D3C8).l
loc_02D0D0:
    move_b_m(1, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #1,$20(A0)
    BSR(0x02D0DA, func_02D164, 18);                              // BSR.W $02D164
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
    movea_w(read16(A0 + OBJ_RESPAWN_ENTRY), A2);    charge(12);  // MOVEA.W $48(A0),A2
    bset_m(0, A2);                                  charge(16);  // BSET #0,(A2)
loc_02D0E8:
    RTS();                                                       // RTS
loc_02D0EA:
    // Number not above the last restart point: shows as passed.
    tst_b(read8(A0 + OBJ_ANIM));                    charge(12);  // TST.B $20(A0)
    charge(10); if (!Z()) goto loc_02D0F6;                       // BNE.S loc_02D0F6
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
loc_02D0F6:
    RTS();                                                       // RTS
loc_02D0F8:
    movea_l(POST_ANIMATIONS, A1);                   charge(12);  // LEA ($02D338).l,A1
    JSR(0x02D104, func_01ABE8, 20);                              // JSR ($01ABE8).l
loc_02D104:
    charge(12); JMP(0x01B588);                                   // JMP ($01B588).l
loc_02D10A:
    // The ball: 32 moves, then the post (when its slot still holds a post) shows as
    // passed and the ball goes.
    sub_w_m(1, A0 + OBJ_BALL_FRAMES);               charge(16);  // SUBQ.W #1,$36(A0)
    charge(10); if (!N()) goto loc_02D12E;                       // BPL.S loc_02D12E
    movea_w(read16(A0 + OBJ_BALL_POST), A1);        charge(12);  // MOVEA.W $3E(A0),A1
    cmp_l(POST_CODE, read32(A1));                   charge(20);  // CMPI.L #$02CFA8,(A1)
    charge(10); if (!Z()) goto loc_02D128;                       // BNE.S loc_02D128
    move_b_m(2, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A1)
    move_b_m(0, A1 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #0,$22(A1)
loc_02D128:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02D12E:
    // A circle of radius 12 from the top, 16 frames a turn.
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    sub_b_m(0x10, A0 + OBJ_ANGLE);                  charge(20);  // SUBI.B #$10,$26(A0)
    sub_b(0x40, D0);                                charge(8);   // SUBI.B #$40,D0
    JSR(0x02D142, func_001D4C, 20);                              // JSR ($001D4C).l
    muls(0x0C00, D1);                               charge(46);  // MULS.W #$C00,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_w(read16(A0 + OBJ_BALL_CENTRE_X), D1);      charge(12);  // ADD.W $30(A0),D1
    move_w_m(D1, A0 + OBJ_X);                       charge(12);  // MOVE.W D1,$10(A0)
    muls(0x0C00, D0);                               charge(46);  // MULS.W #$C00,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    add_w(read16(A0 + OBJ_BALL_CENTRE_Y), D0);      charge(12);  // ADD.W $32(A0),D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    charge(10); goto loc_02D104;                                 // BRA.S loc_02D104
}

// Post, ball and zone gate: the code pointer, by routine.
uint32_t func_02CFA8(uint32_t) { return checkpoint_post(0x02CFA8); }
uint32_t func_02CFC0(uint32_t) { return checkpoint_post(0x02CFC0); }
uint32_t func_02D008(uint32_t) { return checkpoint_post(0x02D008); }
uint32_t func_02D012(uint32_t) { return checkpoint_post(0x02D012); }
uint32_t func_02D028(uint32_t) { return checkpoint_post(0x02D028); }
uint32_t func_02D0D0(uint32_t) { return checkpoint_post(0x02D0D0); }
uint32_t func_02D0E8(uint32_t) { return checkpoint_post(0x02D0E8); }
uint32_t func_02D0EA(uint32_t) { return checkpoint_post(0x02D0EA); }
uint32_t func_02D0F6(uint32_t) { return checkpoint_post(0x02D0F6); }
uint32_t func_02D0F8(uint32_t) { return checkpoint_post(0x02D0F8); }
uint32_t func_02D104(uint32_t) { return checkpoint_post(0x02D104); }
uint32_t func_02D10A(uint32_t) { return checkpoint_post(0x02D10A); }
uint32_t func_02D128(uint32_t) { return checkpoint_post(0x02D128); }
uint32_t func_02D12E(uint32_t) { return checkpoint_post(0x02D12E); }
