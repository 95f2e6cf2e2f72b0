// Helpers of the competition screens that the save-slot screen uses too: compressed art
// through a RAM buffer into VRAM, and the counters of a new game.
#include "game/common_objects/ram.h"
#include "runtime/translated.h"

// Decompress A0 into RAM at A1 and queue its DMA to VRAM A2.w (whole words); A1 ends past
// the data.
uint32_t func_00C006(uint32_t) {
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    JSR(0x00C00E, func_001A32, 20);                              // JSR ($001A32).l
    move_l(A3, D1);                                 charge(4);   // MOVE.L A3,D1
    and_l(0x00FFFFFF, D1);                          charge(14);  // ANDI.L #$FFFFFF,D1
    move_l(A1, D3);                                 charge(4);   // MOVE.L A1,D3
    sub_l(A3, D3);                                  charge(8);   // SUB.L A3,D3
    lsr_l(1, D3);                                   charge(10);  // LSR.L #1,D3
    move_w(A2, D2);                                 charge(4);   // MOVE.W A2,D2
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    JSR(0x00C026, func_001526, 20);                              // JSR ($001526).l
    movea_l(A3, A1);                                charge(4);   // MOVEA.L A3,A1
    RTS();                                                       // RTS
}

// New game without split screen: split screen off, then the counters (lives 3 each, the
// extra-life thresholds 5000, the rest 0); D0 = 0 on return.
static uint32_t new_game_counters(uint32_t entry) {
    switch (entry) {
    case 0x00C110: goto loc_00C110;
    }
loc_00C10C:
    clr_w_m(SPLIT_SCREEN);                          charge(16);  // CLR.W ($FFE8).w
loc_00C110:
    move_b_m(3, LIVES);                             charge(16);  // MOVE.B #3,($FE12).w
    move_b_m(3, P2_LIVES);                          charge(16);  // MOVE.B #3,($FEC6).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b_m(D0, CHECKPOINT_STATE);                 charge(12);  // MOVE.B D0,($FE2A).w
    move_b_m(D0, SPECIAL_RETURN_FLAG);              charge(12);  // MOVE.B D0,($FE48).w
    move_w_m(D0, RINGS);                            charge(12);  // MOVE.W D0,($FE20).w
    move_l_m(D0, LEVEL_TIME);                       charge(16);  // MOVE.L D0,($FE22).w
    move_l_m(D0, SCORE);                            charge(16);  // MOVE.L D0,($FE26).w
    move_w_m(D0, P2_RINGS);                         charge(12);  // MOVE.W D0,($FED0).w
    move_l_m(D0, P2_LEVEL_TIME);                    charge(16);  // MOVE.L D0,($FED2).w
    move_l_m(D0, P2_SCORE);                         charge(16);  // MOVE.L D0,($FED6).w
    move_b_m(D0, CONTINUES);                        charge(12);  // MOVE.B D0,($FE18).w
    move_l_m(5000, NEXT_EXTRA_LIFE_SCORE);          charge(24);  // MOVE.L #5000,($FFC0).w
    move_l_m(5000, P2_NEXT_EXTRA_LIFE_SCORE);       charge(24);  // MOVE.L #5000,($FFC4).w
    RTS();                                                       // RTS
}
uint32_t func_00C10C(uint32_t) { return new_game_counters(0x00C10C); }
uint32_t func_00C110(uint32_t) { return new_game_counters(0x00C110); }
