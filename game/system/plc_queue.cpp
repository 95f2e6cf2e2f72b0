// Pattern-load cue queue: lists of (compressed tiles, VRAM address) cues queued by game
// code. The main flow prepares the head cue (header and code table); each vertical blank
// then decodes a budget of its tiles straight to the VDP data port and keeps the
// decoder's registers in RAM until the next one, so a cue decodes exactly as one stream.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t PLC_QUEUE_END = PLC_QUEUE + 16 * 6;   // $FFF6E0

// Queue pattern-load list number D0 behind the cues already queued.
uint32_t func_0016FA(uint32_t v) {
    movem_l_store_predec(0x0600, A7);               charge(24);  // MOVEM.L A1-A2,-(A7)
    movea_l(PLC_LIST_TABLE, A1);                    charge(12);  // LEA (plc_list_table).l,A1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W (A1,D0.W),D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA (A1,D0.W),A1
    BSR(0x00170E, func_00172C, 18);                              // BSR.S queue the list at A1
    movem_l_load_postinc(0x0600, A7);               charge(28);  // MOVEM.L (A7)+,A1-A2
    RTS();
}

// Queue the list at A1: find the first empty place, then copy the cues. Copying stops
// at the end of the 16 places, so a list that does not fit loses its surplus cues
// instead of overwriting the decoder state behind the queue.
uint32_t func_00172C(uint32_t v) {
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
find:
    cmpa_w(PLC_QUEUE_END, A2);                      charge(10);  // CMPA.W #$F6E0,A2
    charge(10); if (!cc_cs()) goto done;                         // BCC.S queue full
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto found;                              // BEQ.S
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
    charge(10); goto find;                                       // BRA.S
found:
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D0); } charge(8); // MOVE.W (A1)+,D0
    charge(8); if (N()) goto done;                               // BMI.S no cue
copy:
    cmpa_w(PLC_QUEUE_END, A2);                      charge(10);  // CMPA.W #$F6E0,A2
    charge(10); if (!cc_cs()) goto done;                         // BCC.S queue full
    { uint32_t l = read32(A1); A1 += 4; write32(A2, l); A2 += 4; flags_move_l(l); } charge(20); // MOVE.L (A1)+,(A2)+
    { uint32_t w = read16(A1); A1 += 2; write16(A2, w); A2 += 2; flags_move_w(w); } charge(12); // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
done:
    RTS();
}

// Replace the queue by list number D0: clear queue and decoder, copy from the first place.
uint32_t func_001746(uint32_t v) {
    movem_l_store_predec(0x0600, A7);               charge(24);  // MOVEM.L A1-A2,-(A7)
    movea_l(PLC_LIST_TABLE, A1);                    charge(12);  // LEA (plc_list_table).l,A1
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w(read16(A1 + sext_w(D0)), D0);            charge(14);  // MOVE.W (A1,D0.W),D0
    movea_l(A1 + sext_w(D0), A1);                   charge(12);  // LEA (A1,D0.W),A1
    BSR(0x00175E, func_001772, 18);                              // BSR.S clear
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D0); } charge(8); // MOVE.W (A1)+,D0
    charge(8); if (N()) goto done;                               // BMI.S
copy:
    cmpa_w(PLC_QUEUE_END, A2);                      charge(10);  // CMPA.W #$F6E0,A2
    charge(10); if (!cc_cs()) goto done;                         // BCC.S queue full
    { uint32_t l = read32(A1); A1 += 4; write32(A2, l); A2 += 4; flags_move_l(l); } charge(20); // MOVE.L (A1)+,(A2)+
    { uint32_t w = read16(A1); A1 += 2; write16(A2, w); A2 += 2; flags_move_w(w); } charge(12); // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
done:
    movem_l_load_postinc(0x0600, A7);               charge(28);  // MOVEM.L (A7)+,A1-A2
    JMP(0x001770);
}

// Shared bare return.
uint32_t func_001770(uint32_t v) {
    RTS();
}

// Clear the queue, the decoder state and the tile counters: 32 longs from $FFF680.
uint32_t func_001772(uint32_t v) {
    movea_w(PLC_QUEUE, A2);                         charge(8);   // LEA ($F680).w,A2
    moveq(0x1F, D0);                                charge(4);   // MOVEQ #$1F,D0
clear:
    write32(A2, 0); A2 += 4; tst_l(0);              charge(20);  // CLR.L (A2)+
    charge(10); if (dbra(D0)) goto clear;                        // DBF D0
    RTS();
}

// Main-flow step: prepare the head cue when none is in progress.
uint32_t func_001780(uint32_t v) {
    tst_l(read32(PLC_QUEUE));                       charge(16);  // TST.L ($F680).w
    charge(8); if (Z()) JMP(0x0017D6);                           // BEQ.S
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(10); if (!Z()) JMP(0x0017D6);                         // BNE.S
    JMP(0x001790);
}

// Read the head cue's header: the writer (XOR mode by bit 15) and the table base.
uint32_t func_001790(uint32_t v) {
    movea_l(read32(PLC_QUEUE), A0);                 charge(16);  // MOVEA.L ($F680).w,A0
    movea_w(0x167C, A3);                            charge(8);   // LEA ($167C).w,A3
    movea_w(TILE_CODE_TABLE, A1);                   charge(8);   // LEA ($AA00).w,A1
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    lsl_w(8, D2);                                   charge(22);  // LSL.W #8,D2
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(10); if (!N()) JMP(0x0017B0);                         // BPL.S
    movea_w(0x1686, A3);                            charge(8);   // LEA ($1686).w,A3
    JMP(0x0017B0);
}

// Build the table, load the bit window, save the state; the tile count is stored last
// so that a vertical blank in the middle of the stores finds no cue in progress.
uint32_t func_0017B0(uint32_t v) {
    and_w(0x7FFF, D2);                              charge(8);   // ANDI.W #$7FFF,D2
    BSR(0x0017B8, func_0016A8, 18);                              // BSR.W build the code table
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
    asl_w(8, D5);                                   charge(22);  // ASL.W #8,D5
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D5); } charge(8); // MOVE.B (A0)+,D5
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l_m(A0, PLC_QUEUE);                        charge(16);  // MOVE.L A0,($F680).w
    movea_w(PLC_DECODER_STATE, A1);                 charge(8);   // LEA ($F6E0).w,A1
    write32(A1, A3); A1 += 4;                       charge(12);  // MOVE.L A3,(A1)+
    write32(A1, D0); A1 += 4; flags_move_l(D0);     charge(12);  // MOVE.L D0,(A1)+
    write32(A1, D0); A1 += 4; flags_move_l(D0);     charge(12);  // MOVE.L D0,(A1)+
    write32(A1, D0); A1 += 4; flags_move_l(D0);     charge(12);  // MOVE.L D0,(A1)+
    write32(A1, D5); A1 += 4; flags_move_l(D5);     charge(12);  // MOVE.L D5,(A1)+
    write32(A1, D6); A1 += 4; flags_move_l(D6);     charge(12);  // MOVE.L D6,(A1)+
    move_w_m(D2, PLC_TILES_LEFT);                   charge(12);  // MOVE.W D2,($F6F8).w
    JMP(0x0017D6);
}

// Bare return of the main-flow step.
uint32_t func_0017D6(uint32_t v) {
    RTS();
}

// Vertical-blank step, 6 tiles (192 bytes) per frame.
uint32_t func_0017D8(uint32_t v) {
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(8); if (Z()) JMP(0x001870);                           // BEQ.S
    move_w_m(6, PLC_FRAME_BUDGET);                  charge(16);  // MOVE.W #6,($F6FA).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLC_QUEUE + 4), D0);              charge(12);  // MOVE.W ($F684).w,D0
    add_w_m(0xC0, PLC_QUEUE + 4);                   charge(20);  // ADDI.W #$C0,($F684).w
    charge(10);                                                  // BRA.S
    JMP(0x00180C);
}

// Vertical-blank step, 3 tiles (96 bytes) per frame.
uint32_t func_0017F4(uint32_t v) {
    tst_w(read16(PLC_TILES_LEFT));                  charge(12);  // TST.W ($F6F8).w
    charge(8); if (Z()) JMP(0x001870);                           // BEQ.S
    move_w_m(3, PLC_FRAME_BUDGET);                  charge(16);  // MOVE.W #3,($F6FA).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLC_QUEUE + 4), D0);              charge(12);  // MOVE.W ($F684).w,D0
    add_w_m(0x60, PLC_QUEUE + 4);                   charge(20);  // ADDI.W #$60,($F684).w
    JMP(0x00180C);
}

// Set the VRAM write address and reload the saved decoder.
uint32_t func_00180C(uint32_t v) {
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l_m(D0, VDP_CTRL);                         charge(20);  // MOVE.L D0,($C00004).l
    movea_l(VDP_DATA, A4);                          charge(12);  // LEA ($C00000).l,A4
    movea_l(read32(PLC_QUEUE), A0);                 charge(16);  // MOVEA.L ($F680).w,A0
    movea_l(read32(PLC_DECODER_STATE), A3);         charge(16);  // MOVEA.L ($F6E0).w,A3
    movem_l_load(0x0067, PLC_DECODER_STATE + 4);    charge(56);  // MOVEM.L ($F6E4).w,D0-D2/D5-D6
    movea_w(TILE_CODE_TABLE, A1);                   charge(8);   // LEA ($AA00).w,A1
    JMP(0x001840);
}

// One tile: eight rows.
uint32_t func_001840(uint32_t v) {
    movea_w(8, A5);                                 charge(8);   // MOVEA.W #8,A5
    JMP(0x001844);
}

// Decode the tile, count it; the cue's last tile removes the cue, a spent budget saves
// the decoder for the next vertical blank.
uint32_t func_001844(uint32_t v) {
    BSR(0x001848, func_001646, 18);                              // BSR.W decode from a new row
    sub_w_m(1, PLC_TILES_LEFT);                     charge(16);  // SUBQ.W #1,($F6F8).w
    charge(8); if (Z()) JMP(0x001872);                           // BEQ.S remove the cue
    sub_w_m(1, PLC_FRAME_BUDGET);                   charge(16);  // SUBQ.W #1,($F6FA).w
    charge(10); if (!Z()) JMP(0x001840);                         // BNE.S
    move_l_m(A0, PLC_QUEUE);                        charge(16);  // MOVE.L A0,($F680).w
    move_l_m(A3, PLC_DECODER_STATE);                charge(16);  // MOVE.L A3,($F6E0).w
    movem_l_store(0x0067, PLC_DECODER_STATE + 4);   charge(52);  // MOVEM.L D0-D2/D5-D6,($F6E4).w
    JMP(0x001870);
}

// Bare return of the vertical-blank step.
uint32_t func_001870(uint32_t v) {
    RTS();
}

// Remove the head cue: places 1-15 move down one place, the last place is cleared.
uint32_t func_001872(uint32_t v) {
    movea_w(PLC_QUEUE, A0);                         charge(8);   // LEA ($F680).w,A0
    moveq(44, D0);                                  charge(4);   // MOVEQ #44,D0
shift:
    { uint32_t w = read16(A0 + 6); write16(A0, w); A0 += 2; flags_move_w(w); } charge(16); // MOVE.W 6(A0),(A0)+
    charge(10); if (dbra(D0)) goto shift;                        // DBF D0
    write32(A0, 0); A0 += 4; tst_l(0);              charge(20);  // CLR.L (A0)+
    write16(A0, 0); tst_w(0);                       charge(12);  // CLR.W (A0)
    RTS();
}

// Decode a whole pattern-load list at A1 at once (at least one cue).
uint32_t func_001892(uint32_t v) {
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D1); } charge(8); // MOVE.W (A1)+,D1
cue:
    { uint32_t l = read32(A1); A1 += 4; movea_l(l, A0); } charge(12); // MOVEA.L (A1)+,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D0); } charge(8); // MOVE.W (A1)+,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l_m(D0, VDP_CTRL);                         charge(20);  // MOVE.L D0,($C00004).l
    BSR(0x0018AE, func_0015BA, 18);                              // BSR.W decompress to VRAM
    charge(10); if (dbra(D1)) goto cue;                          // DBF D1
    RTS();
}
