// The level camera's frame step: the movement words cleared, each camera moved toward the
// player it follows (horizontally here, vertically by the vertical follow), then the act's
// camera-boundary events. Outside split screen camera 1 follows player 1, or for one frame
// the focus point an object asks for; in split screen two cameras follow the two players.
//
// A follow routine works only through its camera's register set: A0 the followed record,
// A1 the camera x word, A2 the bounds block, A4 the movement word, A5 the lag word (the
// history index word at A5 + 2) and A6 the position history.
#include "game/level/ram.h"
#include "runtime/translated.h"

// The focus point is read as a record whose x and y lie where an object's do.
static constexpr uint32_t CAMERA_FOCUS_RECORD = CAMERA_FOCUS_X - OBJ_X;   // $FFF668

// Pieces: 0x01BFB0 frozen test; 0x01BFB8 movement words, split-screen and lock tests,
// the focus point; 0x01BFF0 camera 1's horizontal registers; 0x01C004 the horizontal
// follow, then the vertical registers; 0x01C024 the vertical follow; 0x01C028 on to the
// boundary events. Split screen: 0x01C02C camera 1's horizontal follow and vertical
// registers, 0x01C06A its vertical follow, 0x01C06E camera 2, 0x01C0A4 on to the events.
static uint32_t camera_step(uint32_t entry) {
    switch (entry) {
    case 0x01BFB8: goto loc_01BFB8;
    case 0x01BFF0: goto loc_01BFF0;
    case 0x01C004: goto loc_01C004;
    case 0x01C024: goto loc_01C024;
    case 0x01C028: goto loc_01C028;
    case 0x01C02C: goto loc_01C02C;
    case 0x01C06A: goto loc_01C06A;
    case 0x01C06E: goto loc_01C06E;
    case 0x01C0A4: goto loc_01C0A4;
    }
loc_01BFB0:
    tst_b(read8(CAMERA_FROZEN));                    charge(12);  // TST.B ($EE30).w
    charge(8); if (Z()) goto loc_01BFB8;                         // BEQ.S loc_01BFB8
    RTS();                                                       // RTS
loc_01BFB8:
    clr_w_m(CAMERA_X_DIFF);                         charge(16);  // CLR.W ($EE00).w
    clr_w_m(CAMERA_Y_DIFF);                         charge(16);  // CLR.W ($EE02).w
    clr_w_m(CAMERA_X_DIFF_P2);                      charge(16);  // CLR.W ($EE04).w
    clr_w_m(CAMERA_Y_DIFF_P2);                      charge(16);  // CLR.W ($EE06).w
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_01C02C;                       // BNE.W loc_01C02C
    tst_b(read8(CAMERA_X_LOCKED));                  charge(12);  // TST.B ($EE0A).w
    charge(10); if (!Z()) goto loc_01C028;                       // BNE.W loc_01C028
    movea_w(PLAYER_1, A0);                          charge(8);   // LEA ($B000).w,A0
    tst_b(read8(CAMERA_EFFECT_BYTE));               charge(12);  // TST.B ($F676).w
    charge(12); if (Z()) goto loc_01BFF0;                        // BEQ.W loc_01BFF0
    // The focus point for this frame: any lag is dropped.
    clr_b_m(CAMERA_EFFECT_BYTE);                    charge(16);  // CLR.B ($F676).w
    clr_w_m(CAMERA_TRACK_WORD);                     charge(16);  // CLR.W ($EE24).w
    movea_w(CAMERA_FOCUS_RECORD, A0);               charge(8);   // LEA ($F668).w,A0
loc_01BFF0:
    movea_w(CAMERA_X, A1);                          charge(8);   // LEA ($EE78).w,A1
    movea_w(CAMERA_MIN_X, A2);                      charge(8);   // LEA ($EE14).w,A2
    movea_w(CAMERA_X_DIFF, A4);                     charge(8);   // LEA ($EE00).w,A4
    movea_w(CAMERA_TRACK_WORD, A5);                 charge(8);   // LEA ($EE24).w,A5
    movea_w(HISTORY_POSITIONS, A6);                  charge(8);   // LEA ($E500).w,A6
loc_01C004:
    JSR(0x01C008, func_01C0A8, 18);                              // BSR.W $01C0A8
    movea_w(CAMERA_Y, A1);                          charge(8);   // LEA ($EE7C).w,A1
    movea_w(CAMERA_MIN_X, A2);                      charge(8);   // LEA ($EE14).w,A2
    movea_w(CAMERA_Y_DIFF, A4);                     charge(8);   // LEA ($EE02).w,A4
    move_w(read16(CAMERA_Y_OFFSET), D3);            charge(12);  // MOVE.W ($EE2C).w,D3
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_01C024;                       // BNE.S loc_01C024
    move_w(read16(CAMERA_Y_OFFSET_DEFAULT), D3);    charge(12);  // MOVE.W ($EE2E).w,D3
loc_01C024:
    JSR(0x01C028, func_01C11E, 18);                              // BSR.W $01C11E
loc_01C028:
    charge(10); JMP(0x01C38A);                                   // BRA.W $01C38A
loc_01C02C:
    tst_b(read8(CAMERA_X_LOCKED));                  charge(12);  // TST.B ($EE0A).w
    charge(10); if (!Z()) goto loc_01C06E;                       // BNE.S loc_01C06E
    movea_w(PLAYER_1, A0);                          charge(8);   // LEA ($B000).w,A0
    movea_w(CAMERA_X, A1);                          charge(8);   // LEA ($EE78).w,A1
    movea_w(CAMERA_MIN_X, A2);                      charge(8);   // LEA ($EE14).w,A2
    movea_w(CAMERA_X_DIFF, A4);                     charge(8);   // LEA ($EE00).w,A4
    movea_w(CAMERA_TRACK_WORD, A5);                 charge(8);   // LEA ($EE24).w,A5
    movea_w(HISTORY_POSITIONS, A6);                  charge(8);   // LEA ($E500).w,A6
    JSR(0x01C04E, func_01C238, 18);                              // BSR.W $01C238
    movea_w(CAMERA_Y, A1);                          charge(8);   // LEA ($EE7C).w,A1
    movea_w(CAMERA_MIN_X, A2);                      charge(8);   // LEA ($EE14).w,A2
    movea_w(CAMERA_Y_DIFF, A4);                     charge(8);   // LEA ($EE02).w,A4
    move_w(read16(CAMERA_Y_OFFSET), D3);            charge(12);  // MOVE.W ($EE2C).w,D3
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(10); if (!Z()) goto loc_01C06A;                       // BNE.S loc_01C06A
    move_w(read16(CAMERA_Y_OFFSET_DEFAULT), D3);    charge(12);  // MOVE.W ($EE2E).w,D3
loc_01C06A:
    JSR(0x01C06E, func_01C11E, 18);                              // BSR.W $01C11E
loc_01C06E:
    tst_b(read8(CAMERA_Y_LOCKED));                  charge(12);  // TST.B ($EE0B).w
    charge(10); if (!Z()) goto loc_01C0A4;                       // BNE.S loc_01C0A4
    movea_w(PLAYER_2, A0);                          charge(8);   // LEA ($B04A).w,A0
    movea_w(CAMERA_X_P2, A1);                       charge(8);   // LEA ($EE60).w,A1
    movea_w(CAMERA_BOUNDS_COPY, A2);                charge(8);   // LEA ($EE1C).w,A2
    movea_w(CAMERA_X_DIFF_P2, A4);                  charge(8);   // LEA ($EE04).w,A4
    movea_w(CAMERA_TRACK_WORD_P2, A5);              charge(8);   // LEA ($EE28).w,A5
    movea_w(HISTORY_PAD_STATUS, A6);               charge(8);   // LEA ($E400).w,A6
    JSR(0x01C090, func_01C238, 18);                              // BSR.W $01C238
    movea_w(CAMERA_Y_P2, A1);                       charge(8);   // LEA ($EE64).w,A1
    movea_w(CAMERA_BOUNDS_COPY, A2);                charge(8);   // LEA ($EE1C).w,A2
    movea_w(CAMERA_Y_DIFF_P2, A4);                  charge(8);   // LEA ($EE06).w,A4
    move_w(read16(CAMERA_Y_OFFSET_DEFAULT), D3);    charge(12);  // MOVE.W ($EE2E).w,D3
    JSR(0x01C0A4, func_01C11E, 18);                              // BSR.W $01C11E
loc_01C0A4:
    charge(10); JMP(0x01C38A);                                   // BRA.W $01C38A
}
uint32_t func_01BFB0(uint32_t) { return camera_step(0x01BFB0); }
uint32_t func_01BFB8(uint32_t) { return camera_step(0x01BFB8); }
uint32_t func_01BFF0(uint32_t) { return camera_step(0x01BFF0); }
uint32_t func_01C004(uint32_t) { return camera_step(0x01C004); }
uint32_t func_01C024(uint32_t) { return camera_step(0x01C024); }
uint32_t func_01C028(uint32_t) { return camera_step(0x01C028); }
uint32_t func_01C02C(uint32_t) { return camera_step(0x01C02C); }
uint32_t func_01C06A(uint32_t) { return camera_step(0x01C06A); }
uint32_t func_01C06E(uint32_t) { return camera_step(0x01C06E); }
uint32_t func_01C0A4(uint32_t) { return camera_step(0x01C0A4); }

// Horizontal follow of one camera, one screen: the target is the followed x, or while the
// lag word runs the player's x recorded (lag frames + 1) entries before the history index.
// A 16-pixel dead zone at 0x90-0x9F; beyond it the camera moves at most 24 pixels a frame
// and stops at the bound on the side it moves to. D4 = the camera x before the step.
//
// Pieces: 0x01C0A8 lag count-down; 0x01C0BE the lagged target; 0x01C0D2 the live target;
// 0x01C0D6 the dead zone; 0x01C0E6 return; 0x01C0E8, 0x01C0F2 leftward with the left
// bound; 0x01C0FC, 0x01C100, 0x01C106 rightward with the right bound; 0x01C112 store.
static uint32_t horizontal_follow(uint32_t entry) {
    switch (entry) {
    case 0x01C0BE: goto loc_01C0BE;
    case 0x01C0D2: goto loc_01C0D2;
    case 0x01C0D6: goto loc_01C0D6;
    case 0x01C0E6: goto loc_01C0E6;
    case 0x01C0E8: goto loc_01C0E8;
    case 0x01C0F2: goto loc_01C0F2;
    case 0x01C0FC: goto loc_01C0FC;
    case 0x01C100: goto loc_01C100;
    case 0x01C106: goto loc_01C106;
    case 0x01C112: goto loc_01C112;
    }
loc_01C0A8:
    move_w(read16(A1), D4);                         charge(8);   // MOVE.W (A1),D4
    tst_b(read8(OBJECTS_FROZEN));                   charge(12);  // TST.B ($F623).w
    charge(10); if (!Z()) goto loc_01C0E6;                       // BNE.S loc_01C0E6
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    charge(8); if (Z()) goto loc_01C0D2;                         // BEQ.S loc_01C0D2
    sub_w(0x0100, D1);                              charge(8);   // SUBI.W #$100,D1
    move_w_m(D1, A5);                               charge(8);   // MOVE.W D1,(A5)
    lsr_w(8, D1);                                   charge(22);  // LSR.W #8,D1
loc_01C0BE:
    lsl_b(2, D1);                                   charge(10);  // LSL.B #2,D1
    add_b(4, D1);                                   charge(4);   // ADDQ.B #4,D1
    move_w(read16(A5 + 2), D0);                     charge(12);  // MOVE.W 2(A5),D0
    sub_b(D1, D0);                                  charge(4);   // SUB.B D1,D0
    move_w(read16(A6 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A6,D0.W),D0
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
    charge(10); goto loc_01C0D6;                                 // BRA.S loc_01C0D6
loc_01C0D2:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
loc_01C0D6:
    sub_w(read16(A1), D0);                          charge(8);   // SUB.W (A1),D0
    sub_w(0x0090, D0);                              charge(8);   // SUBI.W #$90,D0
    charge(8); if (cc_lt()) goto loc_01C0E8;                     // BLT.S loc_01C0E8
    sub_w(0x0010, D0);                              charge(8);   // SUBI.W #$10,D0
    charge(10); if (cc_ge()) goto loc_01C0FC;                    // BGE.S loc_01C0FC
    clr_w_m(A4);                                    charge(12);  // CLR.W (A4)
loc_01C0E6:
    RTS();                                                       // RTS
loc_01C0E8:
    cmp_w(0xFFE8, D0);                              charge(8);   // CMPI.W #-24,D0
    charge(10); if (cc_gt()) goto loc_01C0F2;                    // BGT.S loc_01C0F2
    move_w(0xFFE8, D0);                             charge(8);   // MOVE.W #-24,D0
loc_01C0F2:
    add_w(read16(A1), D0);                          charge(8);   // ADD.W (A1),D0
    cmp_w(read16(A2), D0);                          charge(8);   // CMP.W (A2),D0
    charge(10); if (cc_gt()) goto loc_01C112;                    // BGT.S loc_01C112
    move_w(read16(A2), D0);                         charge(8);   // MOVE.W (A2),D0
    charge(10); goto loc_01C112;                                 // BRA.S loc_01C112
loc_01C0FC:
    cmp_w(24, D0);                                  charge(8);   // CMPI.W #24,D0
loc_01C100:
    charge(8); if (C()) goto loc_01C106;                         // BCS.S loc_01C106
    move_w(24, D0);                                 charge(8);   // MOVE.W #24,D0
loc_01C106:
    add_w(read16(A1), D0);                          charge(8);   // ADD.W (A1),D0
    cmp_w(read16(A2 + 2), D0);                      charge(12);  // CMP.W 2(A2),D0
    charge(8); if (cc_lt()) goto loc_01C112;                     // BLT.S loc_01C112
    move_w(read16(A2 + 2), D0);                     charge(12);  // MOVE.W 2(A2),D0
loc_01C112:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    sub_w(read16(A1), D1);                          charge(8);   // SUB.W (A1),D1
    asl_w(8, D1);                                   charge(22);  // ASL.W #8,D1
    move_w_m(D1, A4);                               charge(8);   // MOVE.W D1,(A4)
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    RTS();                                                       // RTS
}
uint32_t func_01C0A8(uint32_t) { return horizontal_follow(0x01C0A8); }
uint32_t func_01C0BE(uint32_t) { return horizontal_follow(0x01C0BE); }
uint32_t func_01C0D2(uint32_t) { return horizontal_follow(0x01C0D2); }
uint32_t func_01C0D6(uint32_t) { return horizontal_follow(0x01C0D6); }
uint32_t func_01C0E6(uint32_t) { return horizontal_follow(0x01C0E6); }
uint32_t func_01C0E8(uint32_t) { return horizontal_follow(0x01C0E8); }
uint32_t func_01C0F2(uint32_t) { return horizontal_follow(0x01C0F2); }
uint32_t func_01C0FC(uint32_t) { return horizontal_follow(0x01C0FC); }
uint32_t func_01C100(uint32_t) { return horizontal_follow(0x01C100); }
uint32_t func_01C106(uint32_t) { return horizontal_follow(0x01C106); }
uint32_t func_01C112(uint32_t) { return horizontal_follow(0x01C112); }

// Horizontal follow of one camera in split screen: the same target, the distance taken
// through the wrap mask camera_setup_word, a 16-pixel cap, no bounds; the new x is masked
// and moved on by 0x400 as the game stores it.
//
// Pieces: 0x01C238 lag count-down and the lagged target; 0x01C262 the live target;
// 0x01C266 the dead zone; 0x01C27C return; 0x01C27E, 0x01C288 leftward; 0x01C28C,
// 0x01C296 rightward; 0x01C298 store.
static uint32_t split_horizontal_follow(uint32_t entry) {
    switch (entry) {
    case 0x01C262: goto loc_01C262;
    case 0x01C266: goto loc_01C266;
    case 0x01C27C: goto loc_01C27C;
    case 0x01C27E: goto loc_01C27E;
    case 0x01C288: goto loc_01C288;
    case 0x01C28C: goto loc_01C28C;
    case 0x01C296: goto loc_01C296;
    case 0x01C298: goto loc_01C298;
    }
loc_01C238:
    move_w(read16(A1), D4);                         charge(8);   // MOVE.W (A1),D4
    tst_b(read8(OBJECTS_FROZEN));                   charge(12);  // TST.B ($F623).w
    charge(10); if (!Z()) goto loc_01C27C;                       // BNE.S loc_01C27C
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    charge(8); if (Z()) goto loc_01C262;                         // BEQ.S loc_01C262
    sub_w(0x0100, D1);                              charge(8);   // SUBI.W #$100,D1
    move_w_m(D1, A5);                               charge(8);   // MOVE.W D1,(A5)
    lsr_w(8, D1);                                   charge(22);  // LSR.W #8,D1
    lsl_b(2, D1);                                   charge(10);  // LSL.B #2,D1
    add_b(4, D1);                                   charge(4);   // ADDQ.B #4,D1
    move_w(read16(A5 + 2), D0);                     charge(12);  // MOVE.W 2(A5),D0
    sub_b(D1, D0);                                  charge(4);   // SUB.B D1,D0
    move_w(read16(A6 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A6,D0.W),D0
    and_w(0x7FFF, D0);                              charge(8);   // ANDI.W #$7FFF,D0
    charge(10); goto loc_01C266;                                 // BRA.S loc_01C266
loc_01C262:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
loc_01C266:
    move_w(read16(CAMERA_SETUP_WORD), D1);          charge(12);  // MOVE.W ($EEA8).w,D1
    sub_w(read16(A1), D0);                          charge(8);   // SUB.W (A1),D0
    and_w(D1, D0);                                  charge(4);   // AND.W D1,D0
    sub_w(0x0090, D0);                              charge(8);   // SUBI.W #$90,D0
    charge(8); if (cc_lt()) goto loc_01C27E;                     // BLT.S loc_01C27E
    sub_w(0x0010, D0);                              charge(8);   // SUBI.W #$10,D0
    charge(10); if (cc_ge()) goto loc_01C28C;                    // BGE.S loc_01C28C
    clr_w_m(A4);                                    charge(12);  // CLR.W (A4)
loc_01C27C:
    RTS();                                                       // RTS
loc_01C27E:
    cmp_w(0xFFF0, D0);                              charge(8);   // CMPI.W #-16,D0
    charge(10); if (cc_gt()) goto loc_01C288;                    // BGT.S loc_01C288
    move_w(0xFFF0, D0);                             charge(8);   // MOVE.W #-16,D0
loc_01C288:
    add_w(read16(A1), D0);                          charge(8);   // ADD.W (A1),D0
    charge(10); goto loc_01C298;                                 // BRA.S loc_01C298
loc_01C28C:
    cmp_w(16, D0);                                  charge(8);   // CMPI.W #16,D0
    charge(8); if (C()) goto loc_01C296;                         // BCS.S loc_01C296
    move_w(16, D0);                                 charge(8);   // MOVE.W #16,D0
loc_01C296:
    add_w(read16(A1), D0);                          charge(8);   // ADD.W (A1),D0
loc_01C298:
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    sub_w(read16(A1), D2);                          charge(8);   // SUB.W (A1),D2
    asl_w(8, D2);                                   charge(22);  // ASL.W #8,D2
    move_w_m(D2, A4);                               charge(8);   // MOVE.W D2,(A4)
    and_w(D1, D0);                                  charge(4);   // AND.W D1,D0
    add_w(0x0400, D0);                              charge(8);   // ADDI.W #$400,D0
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    RTS();                                                       // RTS
}
uint32_t func_01C238(uint32_t) { return split_horizontal_follow(0x01C238); }
uint32_t func_01C262(uint32_t) { return split_horizontal_follow(0x01C262); }
uint32_t func_01C266(uint32_t) { return split_horizontal_follow(0x01C266); }
uint32_t func_01C27C(uint32_t) { return split_horizontal_follow(0x01C27C); }
uint32_t func_01C27E(uint32_t) { return split_horizontal_follow(0x01C27E); }
uint32_t func_01C288(uint32_t) { return split_horizontal_follow(0x01C288); }
uint32_t func_01C28C(uint32_t) { return split_horizontal_follow(0x01C28C); }
uint32_t func_01C296(uint32_t) { return split_horizontal_follow(0x01C296); }
uint32_t func_01C298(uint32_t) { return split_horizontal_follow(0x01C298); }
