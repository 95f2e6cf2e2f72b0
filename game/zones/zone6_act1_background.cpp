// Zone 6 act 1's background (plane B) routines, entered through the scroll engine's
// zone/act tables: the init (character 2 alone gets six background chunks of its own),
// and the frame routine whose state 0 draws the banded background, hands the column bands
// to the per-column vertical scroll and runs the shake, and queues act 2's art once
// event_trigger_b asks for it; state 4 is the act switch.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE6_BG_REDRAW_BANDS = 0x05433A;  // ROM: plane B redraw bands
static constexpr uint32_t ZONE6_BG_HSCROLL_BANDS = 0x05433E; // ROM: h-scroll fill bands
static constexpr uint32_t COLUMN_BAND_TABLE = 0x23E598;      // ROM: plane A's vertical bands
static constexpr uint32_t ACT2_CHUNKS = 0x3EAF04;
static constexpr uint32_t ACT2_BLOCKS = 0x3E5F70;
static constexpr uint32_t ACT2_ART = 0x3E77D0;

// The init; 0x0541A2 writes the six chunk bytes only when entered with Z set.
static uint32_t zone6_background_init(uint32_t entry) {
    switch (entry) {
    case 0x0541A2: goto loc_0541A2;
    case 0x0541C6: goto loc_0541C6;
    }
loc_05419C:
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
loc_0541A2:
    charge(10); if (cc_ne()) goto loc_0541C6;                    // BNE.S loc_0541C6
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    adda_l(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    move_b_m(0xE4, pi_b(A1));                       charge(12);  // MOVE.B #$E4,(A1)+
    move_b_m(0xE6, pi_b(A1));                       charge(12);  // MOVE.B #$E6,(A1)+
    move_b_m(0xE0, pi_b(A1));                       charge(12);  // MOVE.B #$E0,(A1)+
    movea_w(read16(A3 + 4), A1);                    charge(12);  // MOVEA.W 4(A3),A1
    adda_l(2, A1);                                  charge(8);   // ADDQ.W #2,A1
    move_b_m(0xEC, pi_b(A1));                       charge(12);  // MOVE.B #$EC,(A1)+
    move_b_m(0xEE, pi_b(A1));                       charge(12);  // MOVE.B #$EE,(A1)+
    move_b_m(0xE8, pi_b(A1));                       charge(12);  // MOVE.B #$E8,(A1)+
loc_0541C6:
    JSR(0x0541CC, func_23E756, 20);                              // JSR ($23E756).l
    BSR(0x0541D0, func_04F2F6, 18);                              // BSR.W $04F2F6
    move_w_m(D2, SCROLL_TABLE + 2);                 charge(12);  // MOVE.W D2,($A802).w
    clr_l_m(SCROLL_TABLE + 4);                      charge(24);  // CLR.L ($A804).w
    movea_l(ZONE6_BG_REDRAW_BANDS, A4);             charge(8);   // LEA $05433A(PC),A4
    movea_w(0xA800, A5);                            charge(8);   // LEA ($A800).w,A5
    BSR(0x0541E4, func_04ECEC, 18);                              // BSR.W $04ECEC
    movea_l(ZONE6_BG_HSCROLL_BANDS, A4);            charge(8);   // LEA $05433E(PC),A4
    movea_w(0xA808, A5);                            charge(8);   // LEA ($A808).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}
uint32_t func_05419C(uint32_t) { return zone6_background_init(0x05419C); }
uint32_t func_0541A2(uint32_t) { return zone6_background_init(0x0541A2); }
uint32_t func_0541C6(uint32_t) { return zone6_background_init(0x0541C6); }

static uint32_t zone6_background_frame(uint32_t entry) {
    switch (entry) {
    case 0x0541F8: goto loc_0541F8;
    case 0x0541FC: goto loc_0541FC;
    case 0x054200: goto loc_054200;
    case 0x054248: goto loc_054248;
    }
loc_0541F0:
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x0541F8 + sext_w(D0));                      // JMP $0541F8(PC,D0.W)
loc_0541F8:
    charge(10); goto loc_054200;                                 // BRA.W loc_054200
loc_0541FC:
    charge(10); JMP(0x05427C);                                   // BRA.W $05427C
    // State 0: act 2's chunks, blocks and art queued once event_trigger_b asks.
loc_054200:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(8); if (cc_eq()) goto loc_054248;                     // BEQ.S loc_054248
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    movea_l(ACT2_CHUNKS, A1);                       charge(12);  // LEA ($3EAF04).l,A1
    movea_l(0xFF0000, A2);                          charge(12);  // LEA ($FF0000).l,A2
    JSR(0x054220, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_BLOCKS, A1);                       charge(12);  // LEA ($3E5F70).l,A1
    movea_w(0x96B8, A2);                            charge(8);   // LEA ($96B8).w,A2
    JSR(0x054230, func_001BD8, 20);                              // JSR ($001BD8).l
    movea_l(ACT2_ART, A1);                          charge(12);  // LEA ($3E77D0).l,A1
    move_w(0x33A0, D2);                             charge(8);   // MOVE.W #$33A0,D2
    JSR(0x054240, func_001AD2, 20);                              // JSR ($001AD2).l
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    // The frame's background: bands redrawn, h-scroll filled, column scroll, shake.
loc_054248:
    JSR(0x05424E, func_23E756, 20);                              // JSR ($23E756).l
    movea_l(ZONE6_BG_REDRAW_BANDS, A4);             charge(8);   // LEA $05433A(PC),A4
    movea_w(0xA800, A5);                            charge(8);   // LEA ($A800).w,A5
    moveq(0x20, D6);                                charge(4);   // MOVEQ #$20,D6
    moveq(2, D5);                                   charge(4);   // MOVEQ #2,D5
    BSR(0x05425E, func_04EDF6, 18);                              // BSR.W $04EDF6
    movea_l(ZONE6_BG_HSCROLL_BANDS, A4);            charge(8);   // LEA $05433E(PC),A4
    movea_w(0xA808, A5);                            charge(8);   // LEA ($A808).w,A5
    BSR(0x05426A, func_04F0CE, 18);                              // BSR.W $04F0CE
    movea_l(COLUMN_BAND_TABLE, A4);                 charge(12);  // LEA ($23E598).l,A4
    movea_w(0xA92E, A5);                            charge(8);   // LEA ($A92E).w,A5
    BSR(0x054278, func_04F28C, 18);                              // BSR.W $04F28C
    charge(10); JMP(0x04F3D4);                                   // BRA.W $04F3D4
}
uint32_t func_0541F0(uint32_t) { return zone6_background_frame(0x0541F0); }
uint32_t func_0541F8(uint32_t) { return zone6_background_frame(0x0541F8); }
uint32_t func_0541FC(uint32_t) { return zone6_background_frame(0x0541FC); }
uint32_t func_054200(uint32_t) { return zone6_background_frame(0x054200); }
uint32_t func_054248(uint32_t) { return zone6_background_frame(0x054248); }
