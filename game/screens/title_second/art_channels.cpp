// The second title screen's animated art: one object (slot 4) runs four channels, each a
// short frame script; when a channel moves on to a new frame, that frame's tiles are queued
// for a DMA from the screen's art in work RAM to the channel's fixed tiles in VRAM.
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

// One channel a routine: script, state bytes in the object, RAM art area, VRAM tiles, words.
static constexpr uint32_t CHANNEL_1_SCRIPT = 0x005A94;
static constexpr uint32_t CHANNEL_2_SCRIPT = 0x005A9A;
static constexpr uint32_t CHANNEL_3_SCRIPT = 0x005AC9;
static constexpr uint32_t CHANNEL_4_SCRIPT = 0x005ADA;
static constexpr uint32_t CHANNEL_2_ART = 0xFF4920;
static constexpr uint32_t CHANNEL_3_ART = 0xFF5880;
static constexpr uint32_t CHANNEL_4_ART = 0xFF6A20;

static uint32_t art_channels(uint32_t entry) {
    switch (entry) {
    case 0x0059D0: goto loc_0059D0;
    case 0x0059FA: goto loc_0059FA;
    case 0x005A24: goto loc_005A24;
    case 0x005A4E: goto loc_005A4E;
    }
loc_0059A6:
    movea_l(CHANNEL_1_SCRIPT, A1);                  charge(12);  // LEA ($005A94).l,A1
    movea_l(A0 + OBJ_ART_CHANNELS + 0, A2);         charge(8);   // LEA $30(A0),A2
    BSR(0x0059B4, func_005A50, 18);                              // BSR.W $005A50
    charge(12); if (N()) goto loc_0059D0;                        // BMI.W loc_0059D0
    movea_l(TITLE_IMAGE_ART, A1);                     charge(12);  // LEA ($FF4800).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l(A1, D1);                                 charge(4);   // MOVE.L A1,D1
    move_w(0x1C60, D2);                             charge(8);   // MOVE.W #$1C60,D2
    move_w(0x0030, D3);                             charge(8);   // MOVE.W #$30,D3
    JSR(0x0059D0, func_001526, 20);                              // JSR ($001526).l
loc_0059D0:
    movea_l(CHANNEL_2_SCRIPT, A1);                  charge(12);  // LEA ($005A9A).l,A1
    movea_l(A0 + OBJ_ART_CHANNELS + 2, A2);         charge(8);   // LEA $32(A0),A2
    BSR(0x0059DE, func_005A50, 18);                              // BSR.W $005A50
    charge(12); if (N()) goto loc_0059FA;                        // BMI.W loc_0059FA
    movea_l(CHANNEL_2_ART, A1);                     charge(12);  // LEA ($FF4920).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l(A1, D1);                                 charge(4);   // MOVE.L A1,D1
    move_w(0x1CC0, D2);                             charge(8);   // MOVE.W #$1CC0,D2
    move_w(0x0290, D3);                             charge(8);   // MOVE.W #$290,D3
    JSR(0x0059FA, func_001526, 20);                              // JSR ($001526).l
loc_0059FA:
    movea_l(CHANNEL_3_SCRIPT, A1);                  charge(12);  // LEA ($005AC9).l,A1
    movea_l(A0 + OBJ_ART_CHANNELS + 4, A2);         charge(8);   // LEA $34(A0),A2
    BSR(0x005A08, func_005A50, 18);                              // BSR.W $005A50
    charge(12); if (N()) goto loc_005A24;                        // BMI.W loc_005A24
    movea_l(CHANNEL_3_ART, A1);                     charge(12);  // LEA ($FF5880).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l(A1, D1);                                 charge(4);   // MOVE.L A1,D1
    move_w(0x21E0, D2);                             charge(8);   // MOVE.W #$21E0,D2
    move_w(0x02F0, D3);                             charge(8);   // MOVE.W #$2F0,D3
    JSR(0x005A24, func_001526, 20);                              // JSR ($001526).l
loc_005A24:
    movea_l(CHANNEL_4_SCRIPT, A1);                  charge(12);  // LEA ($005ADA).l,A1
    movea_l(A0 + OBJ_ART_CHANNELS + 6, A2);         charge(8);   // LEA $36(A0),A2
    BSR(0x005A32, func_005A50, 18);                              // BSR.W $005A50
    charge(12); if (N()) goto loc_005A4E;                        // BMI.W loc_005A4E
    movea_l(CHANNEL_4_ART, A1);                     charge(12);  // LEA ($FF6A20).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    move_l(A1, D1);                                 charge(4);   // MOVE.L A1,D1
    move_w(0x27C0, D2);                             charge(8);   // MOVE.W #$27C0,D2
    move_w(0x0140, D3);                             charge(8);   // MOVE.W #$140,D3
    JSR(0x005A4E, func_001526, 20);                              // JSR ($001526).l
loc_005A4E:
    RTS();                                                       // RTS
}
uint32_t func_0059A6(uint32_t) { return art_channels(0x0059A6); }
uint32_t func_0059D0(uint32_t) { return art_channels(0x0059D0); }
uint32_t func_0059FA(uint32_t) { return art_channels(0x0059FA); }
uint32_t func_005A24(uint32_t) { return art_channels(0x005A24); }
uint32_t func_005A4E(uint32_t) { return art_channels(0x005A4E); }

// Frame script step: A1 = script (byte 0 the delay, then entries), A2 = the channel's timer
// and index bytes. D0.w = the new frame's tile offset x 32 (N clear) when the timer runs
// out on a frame entry, else -1. 0xFF restarts, 0xFE n steps back n entries, any other
// command stops the channel.
static uint32_t frame_script_step(uint32_t entry) {
    switch (entry) {
    case 0x005A62: goto loc_005A62;
    case 0x005A6C: goto loc_005A6C;
    case 0x005A70: goto loc_005A70;
    case 0x005A80: goto loc_005A80;
    }
loc_005A50:
    sub_b_m(1, A2);                                 charge(12);  // SUBQ.B #1,(A2)
    charge(10); if (!C()) goto loc_005A6C;                       // BCC.S loc_005A6C
    move_b_m(read8(A1), A2);                        charge(12);  // MOVE.B (A1),(A2)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A2 + 1), D1);                      charge(12);  // MOVE.B 1(A2),D1
    move_b(read8(A1 + 1 + sext_w(D1)), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(8); if (N()) goto loc_005A70;                         // BMI.S loc_005A70
loc_005A62:
    add_b_m(1, A2 + 1);                             charge(16);  // ADDQ.B #1,1(A2)
    ext_w(D0);                                      charge(4);   // EXT.W D0
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    RTS();                                                       // RTS
loc_005A6C:
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    RTS();                                                       // RTS
loc_005A70:
    cmp_b(0xFF, D0);                                charge(8);   // CMPI.B #$FF,D0
    charge(10); if (!Z()) goto loc_005A80;                       // BNE.S loc_005A80
    clr_b_m(A2 + 1);                                charge(16);  // CLR.B 1(A2)
    move_b(read8(A1 + 1), D0);                      charge(12);  // MOVE.B 1(A1),D0
    charge(10); goto loc_005A62;                                 // BRA.S loc_005A62
loc_005A80:
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    charge(10); if (!Z()) goto loc_005A6C;                       // BNE.S loc_005A6C
    move_b(read8(A1 + 2 + sext_w(D1)), D0);         charge(14);  // MOVE.B 2(A1,D1.W),D0
    sub_b(D0, D1);                                  charge(4);   // SUB.B D0,D1
    move_b_m(D1, A2 + 1);                           charge(12);  // MOVE.B D1,1(A2)
    move_b(read8(A1 + 1 + sext_w(D1)), D0);         charge(14);  // MOVE.B 1(A1,D1.W),D0
    charge(10); goto loc_005A62;                                 // BRA.S loc_005A62
}
uint32_t func_005A50(uint32_t) { return frame_script_step(0x005A50); }
uint32_t func_005A62(uint32_t) { return frame_script_step(0x005A62); }
uint32_t func_005A6C(uint32_t) { return frame_script_step(0x005A6C); }
uint32_t func_005A70(uint32_t) { return frame_script_step(0x005A70); }
uint32_t func_005A80(uint32_t) { return frame_script_step(0x005A80); }
