// Pattern-load cue queue: lists of (compressed tiles, VRAM address) cues queued by game
// code. The main flow prepares the head cue (header and code table); each vertical blank
// then decodes a budget of its tiles straight to the VDP data port and keeps the
// decoder's registers in RAM until the next one, so a cue decodes exactly as one stream.
// The queueing routines do not check for room: a caller queues no more than 16 cues.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Queue pattern-load list number D0 behind the cues already queued; A1 and A2 are kept.
uint32_t func_0016FA(uint32_t) {
    movem_l_store_predec(0x0600, A7);               charge(24);  // MOVEM.L A1-A2,-(A7)
    movea_l(PLC_LIST_TABLE, A1);                    charge(12);  // LEA ($09238C).l,A1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
find:
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto found;                              // BEQ.S found
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
    charge(10); goto find;                                       // BRA.S find
found:
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    charge(8); if (N()) goto done;                               // BMI.S done
copy:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0,copy
done:
    movem_l_load_postinc(0x0600, A7);               charge(28);  // MOVEM.L (A7)+,A1-A2
    RTS();                                                       // RTS
}

// Queue the list at A1: find the first empty place, then copy the cues.
uint32_t func_00172C(uint32_t) {
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
find:
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto found;                              // BEQ.S found
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
    charge(10); goto find;                                       // BRA.S find
found:
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    charge(8); if (N()) goto done;                               // BMI.S done
copy:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0,copy
done:
    RTS();                                                       // RTS
}

// Replace the queue by list number D0: clear queue and decoder, copy from the first place;
// A1 and A2 are kept. It returns through the bare return after it.
uint32_t func_001746(uint32_t) {
    movem_l_store_predec(0x0600, A7);               charge(24);  // MOVEM.L A1-A2,-(A7)
    movea_l(PLC_LIST_TABLE, A1);                    charge(12);  // LEA ($09238C).l,A1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A1,D0.W),D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA 0(A1,D0.W),A1
    BSR(0x00175C, func_001772, 18);                              // BSR.S $001772
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    charge(8); if (N()) goto done;                               // BMI.S done
copy:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0,copy
done:
    movem_l_load_postinc(0x0600, A7);               charge(28);  // MOVEM.L (A7)+,A1-A2
    FALL_THROUGH(0x001770);
}

// Bare return of the replace.
uint32_t func_001770(uint32_t) {
    RTS();                                                       // RTS
}

// Clear the queue, the decoder state and the tile counters: 32 longs from $FFF680.
uint32_t func_001772(uint32_t) {
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
    moveq(0x1F, D0);                                charge(4);   // MOVEQ #$1F,D0
clear:
    clr_l_m(pi_l(A2));                              charge(20);  // CLR.L (A2)+
    charge(10); if (dbra(D0)) goto clear;                        // DBF D0,clear
    RTS();                                                       // RTS
}

// Main-flow step: prepare the head cue when none is in progress. Its pieces: read the
// header (0x001790), build the table and save the decoder (0x0017B0), the return
// (0x0017D6). The tile count is stored last, so that a vertical blank in the middle of
// the stores finds no cue in progress.
static uint32_t plc_prepare(uint32_t entry) {
    switch (entry) {
    case 0x001790: goto loc_001790;
    case 0x0017B0: goto loc_0017B0;
    case 0x0017D6: goto loc_0017D6;
    }
loc_001780:
    tst_l(read32(PLC_QUEUE));                       charge(16);  // TST.L ($F680).w
    charge(8); if (Z()) goto loc_0017D6;                         // BEQ.S loc_0017D6
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(10); if (!Z()) goto loc_0017D6;                       // BNE.S loc_0017D6
    movea_l(read32(PLC_QUEUE), A0);                 charge(16);  // MOVEA.L ($F680).w,A0
loc_001790:
    movea_l(0x00167C, A3);                          charge(12);  // LEA ($00167C).l,A3
    movea_l(TILE_CODE_TABLE, A1);                   charge(12);  // LEA ($FFAA00).l,A1
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    lsl_w(8, D2);                                   charge(22);  // LSL.W #8,D2
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (!N()) goto loc_0017B0;                       // BPL.S loc_0017B0
    movea_l(0x001686, A3);                          charge(12);  // LEA ($001686).l,A3
    and_w(0x7FFF, D2);                              charge(8);   // ANDI.W #$7FFF,D2
loc_0017B0:
    BSR(0x0017B4, func_0016A8, 18);                              // BSR.W $0016A8
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    move_b(read8(pi_b(A0)), D5);                    charge(8);   // MOVE.B (A0)+,D5
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l_m(A0, PLC_QUEUE);                        charge(16);  // MOVE.L A0,($F680).w
    movea_w(PLC_DECODER_STATE, A1);                 charge(8);   // LEA ($F6E0).w,A1
    move_l_m(A3, pi_l(A1));                         charge(12);  // MOVE.L A3,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    move_l_m(D5, pi_l(A1));                         charge(12);  // MOVE.L D5,(A1)+
    move_l_m(D6, pi_l(A1));                         charge(12);  // MOVE.L D6,(A1)+
    move_w_m(D2, PLC_TILES_LEFT);                   charge(12);  // MOVE.W D2,($F6F8).w
loc_0017D6:
    RTS();                                                       // RTS
}

uint32_t func_001780(uint32_t) { return plc_prepare(0x001780); }
uint32_t func_001790(uint32_t) { return plc_prepare(0x001790); }
uint32_t func_0017B0(uint32_t) { return plc_prepare(0x0017B0); }
uint32_t func_0017D6(uint32_t) { return plc_prepare(0x0017D6); }

// Vertical-blank steps: 6 tiles (192 bytes) a frame (0x0017D8) or 3 tiles (96 bytes)
// (0x0017F4). Both set the VRAM write address and reload the saved decoder (0x00180C),
// then decode tile after tile (0x001840, 0x001844); the cue's last tile removes the cue,
// a spent budget saves the decoder for the next vertical blank; the bare return is
// 0x001870.
static uint32_t plc_vblank_step(uint32_t entry) {
    switch (entry) {
    case 0x0017F4: goto loc_0017F4;
    case 0x00180C: goto loc_00180C;
    case 0x001840: goto loc_001840;
    case 0x001844: goto loc_001844;
    case 0x001870: goto loc_001870;
    }
loc_0017D8:
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(12); if (Z()) goto loc_001870;                        // BEQ.W loc_001870
    move_w_m(6, PLC_FRAME_BUDGET);                  charge(16);  // MOVE.W #6,($F6FA).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLC_QUEUE + 4), D0);              charge(12);  // MOVE.W ($F684).w,D0
    add_w_m(0xC0, PLC_QUEUE + 4);                   charge(20);  // ADDI.W #$C0,($F684).w
    charge(10); goto loc_00180C;                                 // BRA.S loc_00180C
loc_0017F4:
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(8); if (Z()) goto loc_001870;                         // BEQ.S loc_001870
    move_w_m(3, PLC_FRAME_BUDGET);                  charge(16);  // MOVE.W #3,($F6FA).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLC_QUEUE + 4), D0);              charge(12);  // MOVE.W ($F684).w,D0
    add_w_m(0x60, PLC_QUEUE + 4);                   charge(20);  // ADDI.W #$60,($F684).w
loc_00180C:
    // VRAM write command ((0x4000 | (a & 0x3FFF)) << 16) | (a >> 14).
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    movea_l(VDP_DATA, A4);                          charge(12);  // LEA ($C00000).l,A4
    move_l_m(D0, A4 + 4);                           charge(16);  // MOVE.L D0,4(A4)
    movea_l(read32(PLC_QUEUE), A0);                 charge(16);  // MOVEA.L ($F680).w,A0
    movea_l(read32(PLC_DECODER_STATE), A3);         charge(16);  // MOVEA.L ($F6E0).w,A3
    move_l(read32(PLC_DECODER_STATE + 4), D0);      charge(16);  // MOVE.L ($F6E4).w,D0
    move_l(read32(PLC_DECODER_STATE + 8), D1);      charge(16);  // MOVE.L ($F6E8).w,D1
    move_l(read32(PLC_DECODER_STATE + 12), D2);     charge(16);  // MOVE.L ($F6EC).w,D2
    move_l(read32(PLC_DECODER_STATE + 16), D5);     charge(16);  // MOVE.L ($F6F0).w,D5
    move_l(read32(PLC_DECODER_STATE + 20), D6);     charge(16);  // MOVE.L ($F6F4).w,D6
    movea_w(TILE_CODE_TABLE, A1);                   charge(8);   // LEA ($AA00).w,A1
loc_001840:
    movea_w(8, A5);                                 charge(8);   // MOVEA.W #8,A5
loc_001844:
    BSR(0x001848, func_001646, 18);                              // BSR.W $001646
    sub_w_m(1, PLC_TILES_LEFT);                     charge(16);  // SUBQ.W #1,($F6F8).w
    charge(8); if (Z()) JMP(0x001872);                           // BEQ.S $001872
    sub_w_m(1, PLC_FRAME_BUDGET);                   charge(16);  // SUBQ.W #1,($F6FA).w
    charge(10); if (!Z()) goto loc_001840;                       // BNE.S loc_001840
    move_l_m(A0, PLC_QUEUE);                        charge(16);  // MOVE.L A0,($F680).w
    move_l_m(A3, PLC_DECODER_STATE);                charge(16);  // MOVE.L A3,($F6E0).w
    move_l_m(D0, PLC_DECODER_STATE + 4);            charge(16);  // MOVE.L D0,($F6E4).w
    move_l_m(D1, PLC_DECODER_STATE + 8);            charge(16);  // MOVE.L D1,($F6E8).w
    move_l_m(D2, PLC_DECODER_STATE + 12);           charge(16);  // MOVE.L D2,($F6EC).w
    move_l_m(D5, PLC_DECODER_STATE + 16);           charge(16);  // MOVE.L D5,($F6F0).w
    move_l_m(D6, PLC_DECODER_STATE + 20);           charge(16);  // MOVE.L D6,($F6F4).w
loc_001870:
    RTS();                                                       // RTS
}

uint32_t func_0017D8(uint32_t) { return plc_vblank_step(0x0017D8); }
uint32_t func_0017F4(uint32_t) { return plc_vblank_step(0x0017F4); }
uint32_t func_00180C(uint32_t) { return plc_vblank_step(0x00180C); }
uint32_t func_001840(uint32_t) { return plc_vblank_step(0x001840); }
uint32_t func_001844(uint32_t) { return plc_vblank_step(0x001844); }
uint32_t func_001870(uint32_t) { return plc_vblank_step(0x001870); }

// Remove the head cue: the cues in places 1-15 move down one place, the last place is
// cleared.
uint32_t func_001872(uint32_t) {
    movea_w(PLC_QUEUE, A0);                         charge(8);   // LEA ($F680).w,A0
    moveq(14, D0);                                  charge(4);   // MOVEQ #14,D0
shift:
    // The source is read before A0 steps (one register on both sides).
    { uint32_t cue = read32(A0 + 6); move_l_m(cue, pi_l(A0)); } charge(24);  // MOVE.L 6(A0),(A0)+
    { uint32_t cue = read16(A0 + 6); move_w_m(cue, pi_w(A0)); } charge(16);  // MOVE.W 6(A0),(A0)+
    charge(10); if (dbra(D0)) goto shift;                        // DBF D0,shift
    clr_l_m(PLC_QUEUE + 15 * 6);                    charge(28);  // CLR.L ($FFF6DA).l
    clr_w_m(PLC_QUEUE + 15 * 6 + 4);                charge(20);  // CLR.W ($FFF6DE).l
    RTS();                                                       // RTS
}

// Decode a whole pattern-load list at A1 at once (at least one cue).
uint32_t func_001892(uint32_t) {
    move_w(read16(pi_w(A1)), D1);                   charge(8);   // MOVE.W (A1)+,D1
cue:
    movea_l(read32(pi_l(A1)), A0);                  charge(12);  // MOVEA.L (A1)+,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l_m(D0, VDP_CTRL);                         charge(20);  // MOVE.L D0,($C00004).l
    BSR(0x0018AE, func_0015BA, 18);                              // BSR.W $0015BA
    charge(10); if (dbra(D1)) goto cue;                          // DBF D1,cue
    RTS();                                                       // RTS
}
