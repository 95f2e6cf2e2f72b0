// Zone 6 act 1's column event: plane A is drawn as twelve vertical bands, each with its
// own plane A y. When an object asks for it (event_trigger_a negative), bands 1 to 10 sink
// with a growing speed and a small wobble while an invisible wall holds the players back;
// once all ten are 0x300 below plane_a_y, the bands return to rest, block 3 of the layout
// is replaced for good and a closing sound plays.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t COLUMN_BAND_POS = ZONE10_COLUMN_SPEED;  // 12 pairs: plane A y, redraw copy
static constexpr uint32_t COLUMN_WOBBLE = 0x23E5E0;                // ROM: 8 signed words

// The event step, called by the act's foreground routines; always ends with the bands'
// plane A y written from their offsets.
static uint32_t column_event(uint32_t entry) {
    switch (entry) {
    case 0x05401C: goto loc_05401C;
    case 0x054040: goto loc_054040;
    case 0x054062: goto loc_054062;
    case 0x054082: goto loc_054082;
    case 0x054086: goto loc_054086;
    case 0x05409E: goto loc_05409E;
    case 0x0540AC: goto loc_0540AC;
    case 0x0540B8: goto loc_0540B8;
    case 0x0540BC: goto loc_0540BC;
    case 0x0540BE: goto loc_0540BE;
    }
loc_053FF8:
    move_w(read16(EVENT_TRIGGER_A), D0);            charge(12);  // MOVE.W ($EEC4).w,D0
    charge(12); if (cc_eq()) goto loc_0540AC;                    // BEQ.W loc_0540AC
    charge(10); if (cc_pl()) goto loc_05401C;                    // BPL.S loc_05401C
    move_w_m(0x0001, EVENT_TRIGGER_A);              charge(16);  // MOVE.W #1,($EEC4).w
    move_w_m(0x0004, VDP_EFFECT_STATE);             charge(16);  // MOVE.W #4,($EEA6).w
    JSR(0x054014, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (cc_ne()) goto loc_05401C;                    // BNE.S loc_05401C
    move_l_m(0x00054164, A1 + OBJ_CODE);            charge(20);  // MOVE.L #$00054164,(A1)
    // Running: bands 1 to 10 move by this frame's speed (the value before its increase)
    // and a wobble; D2 counts the bands not yet at -0x300.
loc_05401C:
    movea_w(0xA94C, A1);                            charge(8);   // LEA ($A94C).w,A1
    movea_l(COLUMN_WOBBLE, A5);                     charge(12);  // LEA ($23E5E0).l,A5
    move_l(read32(0xFFA978), D0);                   charge(16);  // MOVE.L ($A978).w,D0
    add_l_m(0x00000100, 0xFFA978);                  charge(32);  // ADDI.L #$100,($A978).w
    move_w(read16(0xFFA97C), D1);                   charge(12);  // MOVE.W ($A97C).w,D1
    add_w_m(1, 0xFFA97C);                           charge(16);  // ADDQ.W #1,($A97C).w
    asr_w(6, D1);                                   charge(18);  // ASR.W #6,D1
    moveq(10, D2);                                  charge(4);   // MOVEQ #10,D2
    moveq(9, D3);                                   charge(4);   // MOVEQ #9,D3
loc_054040:
    add_w(2, D1);                                   charge(4);   // ADDQ.W #2,D1
    and_w(0x000E, D1);                              charge(8);   // ANDI.W #$E,D1
    move_w(read16(A5 + sext_w(D1)), D4);            charge(14);  // MOVE.W 0(A5,D1.W),D4
    ext_l(D4);                                      charge(4);   // EXT.L D4
    asl_l(4, D4);                                   charge(16);  // ASL.L #4,D4
    move_l(read32(A1), D5);                         charge(12);  // MOVE.L (A1),D5
    sub_l(D4, D5);                                  charge(8);   // SUB.L D4,D5
    sub_l(D0, D5);                                  charge(8);   // SUB.L D0,D5
    swap_words(D5);                                 charge(4);   // SWAP D5
    cmp_w(0xFD00, D5);                              charge(8);   // CMPI.W #-$300,D5
    charge(10); if (cc_gt()) goto loc_054062;                    // BGT.S loc_054062
    move_w(0xFD00, D5);                             charge(8);   // MOVE.W #-$300,D5
    sub_w(1, D2);                                   charge(4);   // SUBQ.W #1,D2
loc_054062:
    swap_words(D5);                                 charge(4);   // SWAP D5
    move_l_m(D5, pi_l(A1));                         charge(12);  // MOVE.L D5,(A1)+
    charge(10); if (dbra(D3)) goto loc_054040;                   // DBF D3,loc_054040
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    charge(10); if (cc_ne()) goto loc_054082;                    // BNE.S loc_054082
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (cc_eq()) goto loc_054082;                     // BEQ.S loc_054082
    moveq(0xCC, D0);                                charge(4);   // MOVEQ #-$34,D0
    JSR(0x054082, func_001380, 20);                              // JSR ($001380).l
loc_054082:
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (cc_ne()) goto loc_0540AC;                    // BNE.S loc_0540AC
    // All ten bands arrived: back to rest, block 3 replaced for good.
loc_054086:
    clr_w_m(SCREEN_SHAKE);                          charge(16);  // CLR.W ($EECC).w
    clr_w_m(EVENT_TRIGGER_A);                       charge(16);  // CLR.W ($EEC4).w
    move_w_m(0x000C, VDP_EFFECT_STATE);             charge(16);  // MOVE.W #12,($EEA6).w
    BSR(0x054098, func_0540D0, 18);                              // BSR.W $0540D0
    movea_w(0xA948, A1);                            charge(8);   // LEA ($A948).w,A1
    moveq(13, D1);                                  charge(4);   // MOVEQ #13,D1
loc_05409E:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D1)) goto loc_05409E;                   // DBF D1,loc_05409E
    moveq(0x5F, D0);                                charge(4);   // MOVEQ #$5F,D0
    JSR(0x0540AC, func_001380, 20);                              // JSR ($001380).l
    // Each band's plane A y: its offset's whole pixels + plane_a_y.
loc_0540AC:
    movea_w(0xA900, A1);                            charge(8);   // LEA ($A900).w,A1
    movea_w(0xA930, A4);                            charge(8);   // LEA ($A930).w,A4
    movea_w(0xA948, A5);                            charge(8);   // LEA ($A948).w,A5
loc_0540B8:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
loc_0540BC:
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_0540BE:
    move_w(read16(A5), D2);                         charge(8);   // MOVE.W (A5),D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_w_m(D2, A1);                               charge(8);   // MOVE.W D2,(A1)
    move_w_m(D2, pi_w(A4));                         charge(8);   // MOVE.W D2,(A4)+
    adda_l(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_l(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    charge(10); if (dbra(D1)) goto loc_0540BE;                   // DBF D1,loc_0540BE
    RTS();                                                       // RTS
}
uint32_t func_053FF8(uint32_t) { return column_event(0x053FF8); }
uint32_t func_05401C(uint32_t) { return column_event(0x05401C); }
uint32_t func_054040(uint32_t) { return column_event(0x054040); }
uint32_t func_054062(uint32_t) { return column_event(0x054062); }
uint32_t func_054082(uint32_t) { return column_event(0x054082); }
uint32_t func_054086(uint32_t) { return column_event(0x054086); }
uint32_t func_05409E(uint32_t) { return column_event(0x05409E); }
uint32_t func_0540AC(uint32_t) { return column_event(0x0540AC); }
uint32_t func_0540B8(uint32_t) { return column_event(0x0540B8); }
uint32_t func_0540BC(uint32_t) { return column_event(0x0540BC); }
uint32_t func_0540BE(uint32_t) { return column_event(0x0540BE); }

// The column event's wall: an invisible solid body at (0x3BC0, 0x100) until the camera
// reaches x 0x3D80.
static uint32_t column_wall(uint32_t entry) {
    switch (entry) {
    case 0x054172: goto loc_054172;
    }
loc_054164:
    cmp_w(0x3D80, read16(CAMERA_X));                charge(16);  // CMPI.W #$3D80,($EE78).w
    charge(8); if (cc_cs()) goto loc_054172;                     // BCS.S loc_054172
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_054172:
    move_w(0x3BC0, D4);                             charge(8);   // MOVE.W #$3BC0,D4
    move_w_m(D4, A0 + OBJ_X);                       charge(12);  // MOVE.W D4,$10(A0)
    move_w_m(0x0100, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$100,$14(A0)
    move_b_m(0x40, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$40,7(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    moveq(0x4B, D1);                                charge(4);   // MOVEQ #$4B,D1
    move_w(0x0100, D2);                             charge(8);   // MOVE.W #$100,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    charge(12); JMP(0x01DCB6);                                   // JMP ($01DCB6).l
}
uint32_t func_054164(uint32_t) { return column_wall(0x054164); }
uint32_t func_054172(uint32_t) { return column_wall(0x054172); }
