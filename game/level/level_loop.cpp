// The one-screen level loop (game modes 0x08 and 0x0C): one pass per frame in a fixed
// order, from the pause and the wait for the vertical blank through the demo input, the
// palette, the objects, the camera, the planes, water, rings and the act item list to
// the art queues, the oscillators and the sprite table. A restart request after the
// objects goes back to the start-up; a game mode other than 0x08 and 0x0C ends the
// loop; a demo ends when its time runs out, with a fade-out in the mode that is not the
// demo's. Every pass ends with a jump to the next one, so neither stack grows.
#include "game/level/ram.h"
#include "runtime/translated.h"

static uint32_t level_loop(uint32_t entry) {
    switch (entry) {
    case 0x00656C: goto loc_00656C;
    case 0x00659E: goto loc_00659E;
    case 0x0065B2: goto loc_0065B2;
    case 0x0065D0: goto loc_0065D0;
    case 0x0065E0: goto loc_0065E0;
    case 0x0065F0: goto loc_0065F0;
    case 0x006632: goto loc_006632;
    }
loc_00650C:
    JSR(0x006510, func_0013E4, 18);                              // JSR ($13E4).w
    move_b_m(0x08, VINT_ROUTINE);                   charge(16);  // MOVE.B #8,($F62A).w
    JSR(0x00651A, func_001C1A, 18);                              // JSR ($1C1A).w
    JSR(0x00651E, func_001D18, 18);                              // JSR ($1D18).w
    add_w_m(1, LEVEL_FRAME_WORD);                   charge(16);  // ADDQ.W #1,($FE04).w
    JSR(0x006528, func_007616, 20);                              // JSR ($007616).l
    JSR(0x00652C, func_003BB8, 18);                              // JSR ($3BB8).w
    JSR(0x006532, func_04F33C, 20);                              // JSR ($04F33C).l
    JSR(0x006538, func_01B690, 20);                              // JSR ($01B690).l
    JSR(0x00653E, func_01AADA, 20);                              // JSR ($01AADA).l
    // An object asked for a restart: start the level again, this frame draws nothing.
    tst_w(read16(LEVEL_RESTART));                   charge(12);  // TST.W ($FE02).w
    charge(10); if (!Z()) JMP(0x005FB2);                         // BNE.W $005FB2
    JSR(0x00654C, func_01BFB0, 20);                              // JSR ($01BFB0).l
    JSR(0x006552, func_04E408, 20);                              // JSR ($04E408).l
    JSR(0x006558, func_006C34, 20);                              // JSR ($006C34).l
    JSR(0x00655E, func_00E8AA, 20);                              // JSR ($00E8AA).l
    cmp_b(9, read8(ZONE_ACT));                      charge(16);  // CMPI.B #9,($FE10).w
    charge(10); if (!Z()) goto loc_00656C;                       // BNE.S loc_00656C
    JSR(0x00656C, func_01CACC, 20);                              // JSR ($01CACC).l
loc_00656C:
    JSR(0x006572, func_027758, 20);                              // JSR ($027758).l
    JSR(0x006576, func_001780, 18);                              // JSR ($1780).w
    JSR(0x00657A, func_001B28, 18);                              // JSR ($1B28).w
    JSR(0x006580, func_00773C, 20);                              // JSR ($00773C).l
    JSR(0x006584, func_0077D2, 18);                              // JSR ($77D2).w
    JSR(0x00658A, func_01AD20, 20);                              // JSR ($01AD20).l
    // The bonus area draws and steps itself after the sprite table.
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(10); if (!Z()) goto loc_00659E;                       // BNE.S loc_00659E
    JSR_ADDR(0x006598, 0x04B356, 20);                            // JSR ($04B356).l
    JSR_ADDR(0x00659E, 0x04C3F0, 20);                            // JSR ($04C3F0).l
loc_00659E:
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(8); if (Z()) goto loc_0065B2;                         // BEQ.S loc_0065B2
    cmp_b(0x0C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$C,($F600).w
    charge(12); if (Z()) goto loc_00650C;                        // BEQ.W loc_00650C
    RTS();                                                       // RTS
loc_0065B2:
    // The demo goes on while its time lasts and nothing asked for a restart.
    tst_w(read16(LEVEL_RESTART));                   charge(12);  // TST.W ($FE02).w
    charge(10); if (!Z()) goto loc_0065D0;                       // BNE.S loc_0065D0
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(8); if (Z()) goto loc_0065D0;                         // BEQ.S loc_0065D0
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(12); if (Z()) goto loc_00650C;                        // BEQ.W loc_00650C
    move_b_m(0x00, GAME_MODE);                      charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
loc_0065D0:
    // The demo's end goes back to the title.
    cmp_b(0x08, read8(GAME_MODE));                  charge(16);  // CMPI.B #8,($F600).w
    charge(10); if (!Z()) goto loc_0065E0;                       // BNE.S loc_0065E0
    move_b_m(0x00, GAME_MODE);                      charge(16);  // MOVE.B #0,($F600).w
    RTS();                                                       // RTS
loc_0065E0:
    // Fade the whole palette out over 60 frames, a step every third frame.
    move_w_m(60, SCREEN_TIMER);                     charge(16);  // MOVE.W #60,($F614).w
    move_w_m(0x003F, FADE_FIRST);                   charge(16);  // MOVE.W #$3F,($F626).w
    clr_w_m(LEVEL_FRAME_FLAGS);                     charge(16);  // CLR.W ($F794).w
loc_0065F0:
    move_b_m(0x08, VINT_ROUTINE);                   charge(16);  // MOVE.B #8,($F62A).w
    JSR(0x0065FA, func_001D18, 18);                              // JSR ($1D18).w
    JSR(0x006600, func_007616, 20);                              // JSR ($007616).l
    JSR(0x006606, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x00660C, func_01BFB0, 20);                              // JSR ($01BFB0).l
    JSR(0x006612, func_04E408, 20);                              // JSR ($04E408).l
    JSR(0x006618, func_01AD20, 20);                              // JSR ($01AD20).l
    JSR(0x00661E, func_01B690, 20);                              // JSR ($01B690).l
    JSR(0x006622, func_001B28, 18);                              // JSR ($1B28).w
    sub_w_m(1, LEVEL_FRAME_FLAGS);                  charge(16);  // SUBQ.W #1,($F794).w
    charge(10); if (!N()) goto loc_006632;                       // BPL.S loc_006632
    move_w_m(2, LEVEL_FRAME_FLAGS);                 charge(16);  // MOVE.W #2,($F794).w
    JSR(0x006632, func_003C04, 18);                              // JSR ($3C04).w
loc_006632:
    tst_w(read16(SCREEN_TIMER));                    charge(12);  // TST.W ($F614).w
    charge(10); if (!Z()) goto loc_0065F0;                       // BNE.S loc_0065F0
    RTS();                                                       // RTS
}
uint32_t func_00650C(uint32_t) { return level_loop(0x00650C); }
uint32_t func_00656C(uint32_t) { return level_loop(0x00656C); }
uint32_t func_00659E(uint32_t) { return level_loop(0x00659E); }
uint32_t func_0065B2(uint32_t) { return level_loop(0x0065B2); }
uint32_t func_0065D0(uint32_t) { return level_loop(0x0065D0); }
uint32_t func_0065E0(uint32_t) { return level_loop(0x0065E0); }
uint32_t func_0065F0(uint32_t) { return level_loop(0x0065F0); }
uint32_t func_006632(uint32_t) { return level_loop(0x006632); }
