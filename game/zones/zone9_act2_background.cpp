// Zone 9 act 2 background: plane B at 3/32 of plane A's height (with the whole shake)
// and in 13 bands of 4/32 to 13/32 of its x, drawn whole at a level start or redrawn two
// rows a frame after the switch from act 1; a background sprite object placed on screen
// from the band x values.
//
// States (bg_event_routine): 0 just after the switch; 4 redraw; 8 play.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT2_SPRITE_CODE = 0x05711E;
static constexpr uint32_t ZONE9_ACT2_BANDS = SCROLL_TABLE;         // 13 words, top band first
static constexpr uint32_t ZONE9_ACT2_BAND_MIDDLE = SCROLL_TABLE + 0x10;
static constexpr uint32_t ZONE9_ACT2_SPRITE_BAND = SCROLL_TABLE + 4;
static constexpr uint32_t ZONE9_ACT2_BG_BANDS = 0x057184;          // ROM: heights of the 13 bands
static constexpr uint32_t ART_POSITIONS = EVENT_SCRATCH_N;         // 2 words: 3/32 and 1/16 of plane A's x

// Background initialisation: the sprite object, state 8, plane B drawn whole from x 0.
static uint32_t bg_init(uint32_t entry) {
    switch (entry) {
    case 0x056FD2: goto loc_056FD2;
    }
loc_056FC0:
    JSR(0x056FC6, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_056FD2;                       // BNE.S loc_056FD2
    move_l_m(ZONE9_ACT2_SPRITE_CODE, A1 + OBJ_CODE); charge(20); // MOVE.L #$05711E,(A1)
    move_w_m(A1, ZONE9_ACT2_SPRITE_SLOT);           charge(12);  // MOVE.W A1,($EED8).w
loc_056FD2:
    move_w_m(8, BG_EVENT_ROUTINE);                  charge(16);  // MOVE.W #8,($EEC2).w
    BSR(0x056FDC, func_057082, 18);                              // BSR.W $057082
    BSR(0x056FE0, func_04F2F6, 18);                              // BSR.W $04F2F6
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    JSR(0x056FE8, func_04ECCE, 20);                              // JSR ($04ECCE).l
    movea_l(ZONE9_ACT2_BG_BANDS, A4);               charge(12);  // LEA ($057184).l,A4
    movea_w(ZONE9_ACT2_BANDS, A5);                  charge(8);   // LEA ($A800).w,A5
    charge(12); JMP(0x04F0CE);                                   // JMP ($04F0CE).l
}
uint32_t func_056FC0(uint32_t) { return bg_init(0x056FC0); }
uint32_t func_056FD2(uint32_t) { return bg_init(0x056FD2); }

// Background frame routine: the branch list after the jump, one branch per state.
uint32_t func_056FF8(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x057000 + sext_w(D0));                      // JMP $057000(PC,D0.W)
}
uint32_t func_057000(uint32_t) {
    charge(10); JMP(0x05700C);                                   // BRA.W $05700C
}
uint32_t func_057004(uint32_t) {
    charge(10); JMP(0x057040);                                   // BRA.W $057040
}
uint32_t func_057008(uint32_t) {
    charge(10); JMP(0x057058);                                   // BRA.W $057058
}

// States 0, 4 and 8: the sprite object and the redraw set-up after the switch, two rows
// a frame, then the row update and the banded h-scroll.
static uint32_t bg_states(uint32_t entry) {
    switch (entry) {
    case 0x05701E: goto loc_05701E;
    case 0x057040: goto loc_057040;
    case 0x057044: goto loc_057044;
    case 0x057058: goto loc_057058;
    case 0x05705C: goto loc_05705C;
    }
loc_05700C:
    JSR(0x057012, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_05701E;                       // BNE.S loc_05701E
    move_l_m(ZONE9_ACT2_SPRITE_CODE, A1 + OBJ_CODE); charge(20); // MOVE.L #$05711E,(A1)
    move_w_m(A1, ZONE9_ACT2_SPRITE_SLOT);           charge(12);  // MOVE.W A1,($EED8).w
loc_05701E:
    BSR(0x057022, func_057082, 18);                              // BSR.W $057082
    JSR(0x057028, func_04F2F6, 20);                              // JSR ($04F2F6).l
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #$F,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_057044;                                 // BRA.S loc_057044
loc_057040:
    BSR(0x057044, func_057082, 18);                              // BSR.W $057082
loc_057044:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(PLANE_B_Y), D2);                  charge(12);  // MOVE.W ($EE90).w,D2
    JSR(0x057050, func_04EF56, 20);                              // JSR ($04EF56).l
    charge(10); if (!N()) goto loc_05705C;                       // BPL.S loc_05705C
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); goto loc_05705C;                                 // BRA.S loc_05705C
loc_057058:
    BSR(0x05705C, func_057082, 18);                              // BSR.W $057082
loc_05705C:
    movea_w(PLANE_B_Y, A6);                         charge(8);   // LEA ($EE90).w,A6
    movea_w(PLANE_B_Y_REDRAW, A5);                  charge(8);   // LEA ($EE96).w,A5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x05706E, func_04EAD8, 20);                              // JSR ($04EAD8).l
    movea_l(ZONE9_ACT2_BG_BANDS, A4);               charge(12);  // LEA ($057184).l,A4
    movea_w(ZONE9_ACT2_BANDS, A5);                  charge(8);   // LEA ($A800).w,A5
    BSR(0x05707C, func_04F0CE, 18);                              // BSR.W $04F0CE
    charge(12); JMP(0x04F3D4);                                   // JMP ($04F3D4).l
}
uint32_t func_05700C(uint32_t) { return bg_states(0x05700C); }
uint32_t func_05701E(uint32_t) { return bg_states(0x05701E); }
uint32_t func_057040(uint32_t) { return bg_states(0x057040); }
uint32_t func_057044(uint32_t) { return bg_states(0x057044); }
uint32_t func_057058(uint32_t) { return bg_states(0x057058); }
uint32_t func_05705C(uint32_t) { return bg_states(0x05705C); }

// Parallax and the sprite's screen position: plane B's y at 3/32 of plane A's (floored,
// plus the shake), its x and the band values in thirty-seconds as in act 1, and the
// sprite at x 0x678 - the third band's x (0, hidden, unless that is -0x7E0 or less) and
// y 0xC0 - plane B's y.
static uint32_t parallax(uint32_t entry) {
    switch (entry) {
    case 0x0570D2: goto loc_0570D2;
    case 0x0570E8: goto loc_0570E8;
    case 0x05710C: goto loc_05710C;
    case 0x05711C: goto loc_05711C;
    }
loc_057082:
    move_w(read16(SCREEN_SHAKE_OFFSET), D1);        charge(12);  // MOVE.W ($EECE).w,D1
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(3, D0);                                   charge(14);  // ASR.L #3,D0
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    asr_l(2, D2);                                   charge(12);  // ASR.L #2,D2
    sub_l(D2, D0);                                  charge(8);   // SUB.L D2,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(3, D0);                                   charge(14);  // ASR.L #3,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(2, D1);                                   charge(12);  // ASR.L #2,D1
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l(D1, D2);                                 charge(4);   // MOVE.L D1,D2
    add_l(D2, D2);                                  charge(8);   // ADD.L D2,D2
    move_l(D2, D4);                                 charge(4);   // MOVE.L D2,D4
    add_l(D1, D4);                                  charge(8);   // ADD.L D1,D4
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    move_l_m(D4, ART_POSITIONS);                    charge(16);  // MOVE.L D4,($EEE2).w
    movea_l(ZONE9_ACT2_BAND_MIDDLE, A1);            charge(12);  // LEA ($FFA810).l,A1
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    moveq(7, D3);                                   charge(4);   // MOVEQ #7,D3
    moveq(4, D4);                                   charge(4);   // MOVEQ #4,D4
loc_0570D2:
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w_m(D2, pd_w(A1));                         charge(8);   // MOVE.W D2,-(A1)
    swap_words(D2);                                 charge(4);   // SWAP D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    charge(10); if (dbra(D3)) goto loc_0570D2;                   // DBF D3,loc_0570D2
    movea_w(ZONE9_ACT2_BAND_MIDDLE, A1);            charge(8);   // LEA ($A810).w,A1
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    add_l(D1, D1);                                  charge(8);   // ADD.L D1,D1
loc_0570E8:
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    swap_words(D2);                                 charge(4);   // SWAP D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    charge(10); if (dbra(D4)) goto loc_0570E8;                   // DBF D4,loc_0570E8
    move_w(read16(ZONE9_ACT2_SPRITE_SLOT), D0);     charge(12);  // MOVE.W ($EED8).w,D0
    charge(8); if (Z()) goto loc_05711C;                         // BEQ.S loc_05711C
    movea_w(D0, A1);                                charge(4);   // MOVEA.W D0,A1
    move_w(0x0678, D0);                             charge(8);   // MOVE.W #$678,D0
    sub_w(read16(ZONE9_ACT2_SPRITE_BAND), D0);      charge(12);  // SUB.W ($A804).w,D0
    cmp_w(0xF820, D0);                              charge(8);   // CMPI.W #-$7E0,D0
    charge(8); if (cc_le()) goto loc_05710C;                     // BLE.S loc_05710C
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_05710C:
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(0x00C0, D0);                             charge(8);   // MOVE.W #$C0,D0
    sub_w(read16(PLANE_B_Y), D0);                   charge(12);  // SUB.W ($EE90).w,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
loc_05711C:
    RTS();                                                       // RTS
}
uint32_t func_057082(uint32_t) { return parallax(0x057082); }
uint32_t func_0570D2(uint32_t) { return parallax(0x0570D2); }
uint32_t func_0570E8(uint32_t) { return parallax(0x0570E8); }
uint32_t func_05710C(uint32_t) { return parallax(0x05710C); }
uint32_t func_05711C(uint32_t) { return parallax(0x05711C); }
