// Zone 8 act 1 background scroll. Plane B either scrolls in seven parallax bands (a
// sixteenth of plane A's speed vertically, 4/64 to 10/64 horizontally), or is attached to
// plane A at a fixed offset so that a part of the background layout moves with the level
// as a layer that rises while the screen shakes without end. In both modes every screen
// line of the h-scroll table gets a ripple offset from the ROM's line offset table. A chunk
// request posted by an event object is written into one background layout cell and the
// part of plane B that shows it is redrawn.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_ACT1_BAND_X = SCROLL_TABLE;   // 7 words: x of the parallax bands, top first
static constexpr uint32_t ZONE8_ACT1_CHUNK_REQUEST = EVENT_SCRATCH_F; // word: chunk to place, 0 none
static constexpr uint32_t LINE_OFFSET_TABLE = 0x05077E;       // ROM: 512 signed words of per-line ripple
static constexpr uint32_t ZONE8_ACT1_BG_BANDS = 0x0560DC;     // ROM: band table of the seven bands
static constexpr uint32_t SFX_RUMBLE = 0x6F;

// Parallax position: plane B y at 1/16 of plane A's, its x at 1/16 and the animated art's
// x at 1/32, and the seven band x values from 4/64 to 10/64 in 16.16 steps of 1/64.
static uint32_t parallax_position(uint32_t entry) {
    switch (entry) {
    case 0x055D86: goto loc_055D86;
    }
loc_055D56:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    asr_w(4, D0);                                   charge(14);  // ASR.W #4,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(1, D1);                                   charge(10);  // ASR.L #1,D1
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    swap_words(D0);                                 charge(4);   // SWAP D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w_m(D1, EVENT_SCRATCH_N);                  charge(12);  // MOVE.W D1,($EEE2).w
    swap_words(D1);                                 charge(4);   // SWAP D1
    asr_l(1, D1);                                   charge(10);  // ASR.L #1,D1
    movea_w(ZONE8_ACT1_BAND_X, A1);                 charge(8);   // LEA ($A800).w,A1
    moveq(6, D2);                                   charge(4);   // MOVEQ #6,D2
loc_055D86:
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    swap_words(D0);                                 charge(4);   // SWAP D0
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    charge(10); if (dbra(D2)) goto loc_055D86;                   // DBF D2,loc_055D86
    RTS();                                                       // RTS
}
uint32_t func_055D56(uint32_t) { return parallax_position(0x055D56); }
uint32_t func_055D86(uint32_t) { return parallax_position(0x055D86); }

// Attached mode: the rise step (one pixel on three frames of four while the shake is
// endless; at 0x280 the shake becomes an 8-frame one), the rumble every 16 frames, and
// plane B's position at (-0x3CD0, -0x900 + rise) from plane A.
static uint32_t attached_position(uint32_t entry) {
    switch (entry) {
    case 0x055DB6: goto loc_055DB6;
    case 0x055DD0: goto loc_055DD0;
    }
loc_055D94:
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(10); if (!N()) goto loc_055DB6;                       // BPL.S loc_055DB6
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    and_w(3, D0);                                   charge(8);   // ANDI.W #3,D0
    charge(8); if (Z()) goto loc_055DB6;                         // BEQ.S loc_055DB6
    add_w_m(1, PLANE_POS_D);                        charge(16);  // ADDQ.W #1,($EE9C).w
    cmp_w(0x0280, read16(PLANE_POS_D));             charge(16);  // CMPI.W #$280,($EE9C).w
    charge(8); if (cc_lt()) goto loc_055DB6;                     // BLT.S loc_055DB6
    move_w_m(8, SCREEN_SHAKE);                      charge(16);  // MOVE.W #8,($EECC).w
loc_055DB6:
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(10); if (!N()) goto loc_055DD0;                       // BPL.S loc_055DD0
    move_w(read16(LEVEL_FRAME_WORD), D0);           charge(12);  // MOVE.W ($FE04).w,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    and_w(0x0F, D0);                                charge(8);   // ANDI.W #$F,D0
    charge(10); if (!Z()) goto loc_055DD0;                       // BNE.S loc_055DD0
    moveq(SFX_RUMBLE, D0);                          charge(4);   // MOVEQ #$6F,D0
    JSR(0x055DD0, func_001380, 20);                              // JSR ($1380).l
loc_055DD0:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(0x0900, D0);                              charge(8);   // SUBI.W #$900,D0
    add_w(read16(PLANE_POS_D), D0);                 charge(12);  // ADD.W ($EE9C).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(0x3CD0, D0);                              charge(8);   // SUBI.W #$3CD0,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    move_w_m(D0, EVENT_SCRATCH_N);                  charge(12);  // MOVE.W D0,($EEE2).w
    RTS();                                                       // RTS
}
uint32_t func_055D94(uint32_t) { return attached_position(0x055D94); }
uint32_t func_055DB6(uint32_t) { return attached_position(0x055DB6); }
uint32_t func_055DD0(uint32_t) { return attached_position(0x055DD0); }

// Parallax h-scroll fill: plane A's words with the ripple into the line buffer, then the
// band fill of the whole table, whose return ends the background routine. The ripple
// starts at word (level_frame / 4 + plane y) mod 32 of the offset table.
uint32_t func_055DF2(uint32_t) {
    move_w(read16(LEVEL_FRAME_WORD), D2);           charge(12);  // MOVE.W ($FE04).w,D2
    asr_w(1, D2);                                   charge(8);   // ASR.W #1,D2
    add_w(read16(PLANE_A_Y), D2);                   charge(12);  // ADD.W ($EE84).w,D2
    add_w(read16(PLANE_A_Y), D2);                   charge(12);  // ADD.W ($EE84).w,D2
    and_w(0x3E, D2);                                charge(8);   // ANDI.W #$3E,D2
    movea_l(LINE_OFFSET_TABLE, A6);                 charge(8);   // LEA $05077E(PC),A6
    adda_w(D2, A6);                                 charge(8);   // ADDA.W D2,A6
    movea_w(ZONE8_ACT1_FG_LINE_SCROLL, A1);         charge(8);   // LEA ($A810).w,A1
    move_w(223, D1);                                charge(8);   // MOVE.W #$DF,D1
    move_w(read16(PLANE_A_X), D6);                  charge(12);  // MOVE.W ($EE80).w,D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    BSR(0x055E1C, func_04F0B6, 18);                              // BSR.W $04F0B6
    move_w(read16(LEVEL_FRAME_WORD), D2);           charge(12);  // MOVE.W ($FE04).w,D2
    asr_w(1, D2);                                   charge(8);   // ASR.W #1,D2
    move_w(read16(PLANE_B_Y), D0);                  charge(12);  // MOVE.W ($EE90).w,D0
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x3E, D2);                                charge(8);   // ANDI.W #$3E,D2
    movea_l(LINE_OFFSET_TABLE, A6);                 charge(8);   // LEA $05077E(PC),A6
    adda_w(D2, A6);                                 charge(8);   // ADDA.W D2,A6
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    movea_w(ZONE8_ACT1_FG_LINE_SCROLL, A2);         charge(8);   // LEA ($A810).w,A2
    movea_l(ZONE8_ACT1_BG_BANDS, A4);               charge(8);   // LEA $0560DC(PC),A4
    movea_w(ZONE8_ACT1_BAND_X, A5);                 charge(8);   // LEA ($A800).w,A5
    move_w(223, D1);                                charge(8);   // MOVE.W #$DF,D1
    charge(10); JMP(0x04F1F0);                                   // BRA.W $04F1F0
}

// Attached h-scroll fill: both planes take the same ripple offset on a line, two lines a
// pass.
static uint32_t attached_hscroll(uint32_t entry) {
    switch (entry) {
    case 0x055E78: goto loc_055E78;
    }
loc_055E4C:
    movea_w(HSCROLL_BUFFER, A1);                    charge(8);   // LEA ($E000).w,A1
    move_w(read16(LEVEL_FRAME_WORD), D2);           charge(12);  // MOVE.W ($FE04).w,D2
    asr_w(1, D2);                                   charge(8);   // ASR.W #1,D2
    add_w(read16(PLANE_A_Y), D2);                   charge(12);  // ADD.W ($EE84).w,D2
    add_w(read16(PLANE_A_Y), D2);                   charge(12);  // ADD.W ($EE84).w,D2
    and_w(0x3E, D2);                                charge(8);   // ANDI.W #$3E,D2
    movea_l(LINE_OFFSET_TABLE, A6);                 charge(12);  // LEA ($05077E).l,A6
    adda_w(D2, A6);                                 charge(8);   // ADDA.W D2,A6
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w(read16(PLANE_B_X), D1);                  charge(12);  // MOVE.W ($EE8C).w,D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    moveq(111, D2);                                 charge(4);   // MOVEQ #111,D2
loc_055E78:
    move_w(read16(pi_w(A6)), D3);                   charge(8);   // MOVE.W (A6)+,D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    add_w(D1, D4);                                  charge(4);   // ADD.W D1,D4
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_w_m(D4, pi_w(A1));                         charge(8);   // MOVE.W D4,(A1)+
    move_w(read16(pi_w(A6)), D3);                   charge(8);   // MOVE.W (A6)+,D3
    move_w(D3, D4);                                 charge(4);   // MOVE.W D3,D4
    add_w(D0, D3);                                  charge(4);   // ADD.W D0,D3
    add_w(D1, D4);                                  charge(4);   // ADD.W D1,D4
    move_w_m(D3, pi_w(A1));                         charge(8);   // MOVE.W D3,(A1)+
    move_w_m(D4, pi_w(A1));                         charge(8);   // MOVE.W D4,(A1)+
    charge(10); if (dbra(D2)) goto loc_055E78;                   // DBF D2,loc_055E78
    RTS();                                                       // RTS
}
uint32_t func_055E4C(uint32_t) { return attached_hscroll(0x055E4C); }
uint32_t func_055E78(uint32_t) { return attached_hscroll(0x055E78); }

// Background chunk request: the chunk goes into background row 6, column 13; when plane B
// shows that cell (x 0x540 or more) six strips of five blocks redraw x 0x6A0-0x6EF,
// y 0x320-0x37F.
static uint32_t chunk_request(uint32_t entry) {
    switch (entry) {
    case 0x055EE4: goto loc_055EE4;
    case 0x055EFA: goto loc_055EFA;
    }
loc_055EBE:
    move_w(read16(ZONE8_ACT1_CHUNK_REQUEST), D0);   charge(12);  // MOVE.W ($EED2).w,D0
    charge(8); if (Z()) goto loc_055EFA;                         // BEQ.S loc_055EFA
    clr_w_m(ZONE8_ACT1_CHUNK_REQUEST);              charge(16);  // CLR.W ($EED2).w
    movea_w(read16(A3 + 0x18), A1);                 charge(12);  // MOVEA.W $18(A3),A1
    move_b_m(D0, A1 + 13);                          charge(12);  // MOVE.B D0,13(A1)
    cmp_w(0x0540, read16(PLANE_B_X));               charge(16);  // CMPI.W #$540,($EE8C).w
    charge(8); if (C()) goto loc_055EFA;                         // BCS.S loc_055EFA
    move_w(0x06A0, D1);                             charge(8);   // MOVE.W #$6A0,D1
    move_w(0x0320, D0);                             charge(8);   // MOVE.W #$320,D0
    moveq(5, D6);                                   charge(4);   // MOVEQ #5,D6
    moveq(5, D2);                                   charge(4);   // MOVEQ #5,D2
loc_055EE4:
    movem_l_store_predec(0x0047, A7);               charge(40);  // MOVEM.L D0-D2/D6,-(A7)
    JSR(0x055EEE, func_04EB6C, 20);                              // JSR ($04EB6C).l
    movem_l_load_postinc(0x0047, A7);               charge(44);  // MOVEM.L (A7)+,D0-D2/D6
    add_w(16, D0);                                  charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D2)) goto loc_055EE4;                   // DBF D2,loc_055EE4
loc_055EFA:
    RTS();                                                       // RTS
}
uint32_t func_055EBE(uint32_t) { return chunk_request(0x055EBE); }
uint32_t func_055EE4(uint32_t) { return chunk_request(0x055EE4); }
uint32_t func_055EFA(uint32_t) { return chunk_request(0x055EFA); }
