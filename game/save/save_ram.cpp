// Battery save RAM: the two save blocks (the race records, and the eight save slots) are
// kept twice each in save RAM and once in work RAM. A block read takes the first stored
// copy that verifies (check word and signature); a block write stores the check word and
// both copies. At boot the blocks are read into their RAM images; a block that does not
// verify takes its ROM defaults and is written back, and a slot block without any slot in
// use takes the slots of the earlier slot block when that one verifies.
//
// Save RAM sits on the odd byte addresses from 0x200001 and is mapped only between writes
// of 1 and 0 to 0xA130F1; a block word lies in two of those bytes, high byte first (the
// MOVEP.W layout). Unless save_keep_sr is set, every mapped window runs with the interrupt
// mask at 7 and ends with it at 3.
#include <cstdio>

#include "game/save/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MAIN_DEFAULTS = 0x00C262;       // ROM: 41 words, the last the signature
static constexpr uint32_t SLOT_DEFAULTS = 0x00C2B4;       // ROM: 41 words, the last the signature
static constexpr uint32_t EARLIER_PROGRESS = 0x00C306;    // ROM: slot_progress by earlier progress
static constexpr uint32_t EARLIER_SLOT_BLOCK = WORK_RAM_START;   // scratch image, boot load only

uint32_t g_earlier_progress_clamps;

// The earlier block's progress index in D0.w reaches into an 8-entry table: an index of 8
// or more (a damaged or foreign block) takes entry 0 rather than the code behind the table.
static void clamp_earlier_progress(void) {
    uint32_t index = g_cpu.D[0] & 0xFFFF;
    if (index < 8) return;
    if (g_earlier_progress_clamps++ == 0)
        fprintf(stderr, "[SRAM] earlier save slot with progress index %u carried over as 0\n", index);
    set_w(g_cpu.D[0], 0);
}

// Boot load (nothing when boot_config says no save data is kept): the main block, else its
// defaults written back; the slot block when it verifies with a slot in use, else its
// defaults, the earlier slot block's six records carried over into slots 0 to 5 when that
// block verifies, and the result written back. Then the save-slot screen's selector.
static uint32_t boot_load(uint32_t entry) {
    switch (entry) {
    case 0x00C154: goto loc_00C154;
    case 0x00C186: goto loc_00C186;
    case 0x00C190: goto loc_00C190;
    case 0x00C1B2: goto loc_00C1B2;
    case 0x00C1C0: goto loc_00C1C0;
    case 0x00C1CA: goto loc_00C1CA;
    case 0x00C1FE: goto loc_00C1FE;
    case 0x00C236: goto loc_00C236;
    case 0x00C23E: goto loc_00C23E;
    case 0x00C248: goto loc_00C248;
    case 0x00C252: goto loc_00C252;
    case 0x00C256: goto loc_00C256;
    case 0x00C260: goto loc_00C260;
    }
loc_00C154:
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto loc_00C260;                       // BNE.W loc_00C260
    clr_w_m(SAVE_KEEP_SR);                          charge(16);  // CLR.W ($EF56).w
    movea_l(0x200011, A0);                          charge(12);  // LEA ($200011).l,A0
    movea_l(0x2000BD, A1);                          charge(12);  // LEA ($2000BD).l,A1
    movea_l(abs_w(SAVE_BLOCK_MAIN), A2);            charge(8);   // LEA ($E600).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    move_w(0x4C44, D1);                             charge(8);   // MOVE.W #$4C44,D1
    JSR(0x00C17A, func_00C30E, 18);                              // BSR.W $00C30E
    charge(8); if (Z()) goto loc_00C190;                         // BEQ.S loc_00C190
    movea_l(MAIN_DEFAULTS, A0);                     charge(8);   // LEA $C262(PC),A0
    movea_l(abs_w(SAVE_BLOCK_MAIN), A2);            charge(8);   // LEA ($E600).w,A2
    moveq(40, D0);                                  charge(4);   // MOVEQ #40,D0
loc_00C186:
    move_w_m(read16(pi_w(A0)), pi_w(A2));           charge(12);  // MOVE.W (A0)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_00C186;                   // DBF D0,loc_00C186
    JSR(0x00C190, func_00C3C6, 18);                              // BSR.W $00C3C6
    // The slot block, and whether any of its eight slots is in use.
loc_00C190:
    movea_l(0x200281, A0);                          charge(12);  // LEA ($200281).l,A0
    movea_l(0x20032D, A1);                          charge(12);  // LEA ($20032D).l,A1
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    move_w(0x4244, D1);                             charge(8);   // MOVE.W #$4244,D1
    JSR(0x00C1AA, func_00C30E, 18);                              // BSR.W $00C30E
    charge(10); if (!Z()) goto loc_00C1C0;                       // BNE.S loc_00C1C0
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_00C1B2:
    tst_b(read8(A2));                               charge(8);   // TST.B (A2)
    charge(10); if (!N()) goto loc_00C256;                       // BPL.W loc_00C256
    movea_l(A2 + 10, A2);                           charge(8);   // LEA 10(A2),A2
    charge(10); if (dbra(D0)) goto loc_00C1B2;                   // DBF D0,loc_00C1B2
    // Slot defaults, then the earlier slot block.
loc_00C1C0:
    movea_l(SLOT_DEFAULTS, A0);                     charge(8);   // LEA $C2B4(PC),A0
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(40, D0);                                  charge(4);   // MOVEQ #40,D0
loc_00C1CA:
    move_w_m(read16(pi_w(A0)), pi_w(A2));           charge(12);  // MOVE.W (A0)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_00C1CA;                   // DBF D0,loc_00C1CA
    movea_l(0x200169, A0);                          charge(12);  // LEA ($200169).l,A0
    movea_l(0x2001F5, A1);                          charge(12);  // LEA ($2001F5).l,A1
    movea_l(EARLIER_SLOT_BLOCK, A2);                charge(12);  // LEA ($FF0000).l,A2
    moveq(25, D0);                                  charge(4);   // MOVEQ #25,D0
    move_w(0x4244, D1);                             charge(8);   // MOVE.W #$4244,D1
    JSR(0x00C1EC, func_00C30E, 18);                              // BSR.W $00C30E
    charge(10); if (!Z()) goto loc_00C252;                       // BNE.S loc_00C252
    movea_l(EARLIER_SLOT_BLOCK, A0);                charge(12);  // LEA ($FF0000).l,A0
    movea_l(abs_w(SAVE_BLOCK_B), A1);               charge(8);   // LEA ($E6AC).w,A1
    movea_l(EARLIER_PROGRESS, A2);                  charge(8);   // LEA $C306(PC),A2
    moveq(5, D4);                                   charge(4);   // MOVEQ #5,D4
    // Carry-over of one earlier record (A0, 8 bytes) into a slot record (A1, 10 bytes),
    // unless the earlier record is empty.
loc_00C1FE:
    tst_b(read8(A0));                               charge(8);   // TST.B (A0)
    charge(8); if (N()) goto loc_00C248;                         // BMI.S loc_00C248
    clr_b_m(A1);                                    charge(12);  // CLR.B (A1)
    move_b_m(read8(A0 + 1), A1 + 4);                charge(20);  // MOVE.B 1(A0),4(A1)
    move_b_m(read8(A0 + 7), A1 + 5);                charge(20);  // MOVE.B 7(A0),5(A1)
    move_b(read8(A0 + 2), D0);                      charge(12);  // MOVE.B 2(A0),D0
    lsl_b(4, D0);                                   charge(14);  // LSL.B #4,D0
    move_b_m(D0, A1 + 2);                           charge(12);  // MOVE.B D0,2(A1)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + 3), D0);                      charge(12);  // MOVE.B 3(A0),D0
    clamp_earlier_progress();
    move_b_m(read8(A2 + sext_w(D0)), A1 + 3);       charge(22);  // MOVE.B 0(A2,D0.W),3(A1)
    move_b(read8(A0 + 4), D0);                      charge(12);  // MOVE.B 4(A0),D0
    or_b_m(D0, A1 + 2);                             charge(16);  // OR.B D0,2(A1)
    // slot_items: bits 7 to 1 of the earlier byte, two bits apart, from bit 14 down.
    move_b(read8(A0 + 6), D1);                      charge(12);  // MOVE.B 6(A0),D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(6, D3);                                   charge(4);   // MOVEQ #6,D3
loc_00C236:
    lsl_b(1, D1);                                   charge(8);   // LSL.B #1,D1
    charge(10); if (!C()) goto loc_00C23E;                       // BCC.S loc_00C23E
    or_w(1, D2);                                    charge(8);   // ORI.W #1,D2
loc_00C23E:
    lsl_w(2, D2);                                   charge(10);  // LSL.W #2,D2
    charge(10); if (dbra(D3)) goto loc_00C236;                   // DBF D3,loc_00C236
    move_w_m(D2, A1 + 6);                           charge(12);  // MOVE.W D2,6(A1)
loc_00C248:
    adda_l(8, A0);                                  charge(8);   // ADDQ.L #8,A0
    movea_l(A1 + 10, A1);                           charge(8);   // LEA 10(A1),A1
    charge(10); if (dbra(D4)) goto loc_00C1FE;                   // DBF D4,loc_00C1FE
loc_00C252:
    JSR(0x00C256, func_00C3E4, 18);                              // BSR.W $00C3E4
loc_00C256:
    clr_w_m(NO_SAVE_PLAYER_MODE);                   charge(16);  // CLR.W ($EF4C).w
    move_b_m(1, SLOT_SELECTOR_POS);                 charge(16);  // MOVE.B #1,($EF4B).w
loc_00C260:
    RTS();                                                       // RTS
}
uint32_t func_00C154(uint32_t) { return boot_load(0x00C154); }
uint32_t func_00C186(uint32_t) { return boot_load(0x00C186); }
uint32_t func_00C190(uint32_t) { return boot_load(0x00C190); }
uint32_t func_00C1B2(uint32_t) { return boot_load(0x00C1B2); }
uint32_t func_00C1C0(uint32_t) { return boot_load(0x00C1C0); }
uint32_t func_00C1CA(uint32_t) { return boot_load(0x00C1CA); }
uint32_t func_00C1FE(uint32_t) { return boot_load(0x00C1FE); }
uint32_t func_00C236(uint32_t) { return boot_load(0x00C236); }
uint32_t func_00C23E(uint32_t) { return boot_load(0x00C23E); }
uint32_t func_00C248(uint32_t) { return boot_load(0x00C248); }
uint32_t func_00C252(uint32_t) { return boot_load(0x00C252); }
uint32_t func_00C256(uint32_t) { return boot_load(0x00C256); }
uint32_t func_00C260(uint32_t) { return boot_load(0x00C260); }

// Read a block: copy 1 at A0, else copy 2 at A1, into the image at A2 (D0.w = words - 1,
// D1.w = signature). Z set when the copy read last verified.
uint32_t func_00C30E(uint32_t) {
    movea_l(A2, A3);                                charge(4);   // MOVEA.L A2,A3
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    JSR(0x00C314, func_00C320, 18);                              // BSR.S $00C320
    charge(8); if (Z()) goto done;                               // BEQ.S done
    movea_l(A3, A2);                                charge(4);   // MOVEA.L A3,A2
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    JSR(0x00C31E, func_00C320, 18);                              // BSR.S $00C320
done:
    RTS();                                                       // RTS
}

// Read one copy at A0 into the image at A2 with save RAM mapped, then verify: the check
// word over all words but the last equals the last, and the word before it is the
// signature D1.w. Z set when it verified.
static uint32_t read_copy(uint32_t entry) {
    switch (entry) {
    case 0x00C320: goto loc_00C320;
    case 0x00C32A: goto loc_00C32A;
    case 0x00C336: goto loc_00C336;
    case 0x00C354: goto loc_00C354;
    case 0x00C360: goto loc_00C360;
    }
loc_00C320:
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto loc_00C32A;                       // BNE.S loc_00C32A
    move_to_sr(0x2700);                             charge(16);  // MOVE.W #$2700,SR
loc_00C32A:
    move_b_m(1, SRAM_ENABLE);                       charge(20);  // MOVE.B #1,($A130F1).l
    movea_l(A2, A6);                                charge(4);   // MOVEA.L A2,A6
    move_w(D0, D6);                                 charge(4);   // MOVE.W D0,D6
loc_00C336:
    set_w(D3, read8(A0) << 8 | read8(A0 + 2));      charge(16);  // MOVEP.W 0(A0),D3
    move_w_m(D3, pi_w(A2));                         charge(8);   // MOVE.W D3,(A2)+
    adda_l(4, A0);                                  charge(8);   // ADDQ.L #4,A0
    charge(10); if (dbra(D0)) goto loc_00C336;                   // DBF D0,loc_00C336
    move_b_m(0, SRAM_ENABLE);                       charge(20);  // MOVE.B #0,($A130F1).l
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto loc_00C354;                       // BNE.S loc_00C354
    move_to_sr(0x2300);                             charge(16);  // MOVE.W #$2300,SR
loc_00C354:
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    JSR(0x00C358, func_00C362, 18);                              // BSR.S $00C362
    cmp_w(read16(A6), D7);                          charge(8);   // CMP.W (A6),D7
    charge(10); if (!Z()) goto loc_00C360;                       // BNE.S loc_00C360
    cmp_w(read16(A6 - 2), D1);                      charge(12);  // CMP.W -2(A6),D1
loc_00C360:
    RTS();                                                       // RTS
}
uint32_t func_00C320(uint32_t) { return read_copy(0x00C320); }
uint32_t func_00C32A(uint32_t) { return read_copy(0x00C32A); }
uint32_t func_00C336(uint32_t) { return read_copy(0x00C336); }
uint32_t func_00C354(uint32_t) { return read_copy(0x00C354); }
uint32_t func_00C360(uint32_t) { return read_copy(0x00C360); }

// Check word of the D6.w + 1 words at A6 into D7.w: per word, XOR it in, shift right by
// one and XOR 0x8810 when the bit shifted out was set.
uint32_t func_00C362(uint32_t) {
    moveq(0, D7);                                   charge(4);   // MOVEQ #0,D7
word:
    move_w(read16(pi_w(A6)), D5);                   charge(8);   // MOVE.W (A6)+,D5
    eor_w(D5, D7);                                  charge(4);   // EOR.W D5,D7
    lsr_w(1, D7);                                   charge(8);   // LSR.W #1,D7
    charge(10); if (!C()) goto next;                             // BCC.S next
    eor_w(0x8810, D7);                              charge(8);   // EORI.W #$8810,D7
next:
    charge(10); if (dbra(D6)) goto word;                         // DBF D6,word
    RTS();                                                       // RTS
}

// Write a block: the check word of words 0 to D0.w - 1 of the image at A2 into word D0.w,
// then the D0.w + 1 words to copy 1 at A0 and to copy 2 at A1, with save RAM mapped. No
// read-back.
static uint32_t write_block(uint32_t entry) {
    switch (entry) {
    case 0x00C376: goto loc_00C376;
    case 0x00C38A: goto loc_00C38A;
    case 0x00C396: goto loc_00C396;
    case 0x00C3A2: goto loc_00C3A2;
    case 0x00C3C0: goto loc_00C3C0;
    }
loc_00C376:
    movea_l(A2, A6);                                charge(4);   // MOVEA.L A2,A6
    move_w(D0, D6);                                 charge(4);   // MOVE.W D0,D6
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    JSR(0x00C37E, func_00C362, 18);                              // BSR.S $00C362
    move_w_m(D7, A6);                               charge(8);   // MOVE.W D7,(A6)
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto loc_00C38A;                       // BNE.S loc_00C38A
    move_to_sr(0x2700);                             charge(16);  // MOVE.W #$2700,SR
loc_00C38A:
    move_b_m(1, SRAM_ENABLE);                       charge(20);  // MOVE.B #1,($A130F1).l
    movea_l(A2, A3);                                charge(4);   // MOVEA.L A2,A3
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
loc_00C396:
    move_w(read16(pi_w(A2)), D2);                   charge(8);   // MOVE.W (A2)+,D2
    write8(A0, D2 >> 8); write8(A0 + 2, D2);        charge(16);  // MOVEP.W D2,0(A0)
    adda_l(4, A0);                                  charge(8);   // ADDQ.L #4,A0
    charge(10); if (dbra(D0)) goto loc_00C396;                   // DBF D0,loc_00C396
loc_00C3A2:
    move_w(read16(pi_w(A3)), D2);                   charge(8);   // MOVE.W (A3)+,D2
    write8(A1, D2 >> 8); write8(A1 + 2, D2);        charge(16);  // MOVEP.W D2,0(A1)
    adda_l(4, A1);                                  charge(8);   // ADDQ.L #4,A1
    charge(10); if (dbra(D1)) goto loc_00C3A2;                   // DBF D1,loc_00C3A2
    move_b_m(0, SRAM_ENABLE);                       charge(20);  // MOVE.B #0,($A130F1).l
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto loc_00C3C0;                       // BNE.S loc_00C3C0
    move_to_sr(0x2300);                             charge(16);  // MOVE.W #$2300,SR
loc_00C3C0:
    RTS();                                                       // RTS
}
uint32_t func_00C376(uint32_t) { return write_block(0x00C376); }
uint32_t func_00C38A(uint32_t) { return write_block(0x00C38A); }
uint32_t func_00C396(uint32_t) { return write_block(0x00C396); }
uint32_t func_00C3A2(uint32_t) { return write_block(0x00C3A2); }
uint32_t func_00C3C0(uint32_t) { return write_block(0x00C3C0); }

// Write the main block while the status register is left alone (the high byte of
// save_keep_sr set), for a save made during play.
uint32_t func_00C3C2(uint32_t) {
    scc_m(true, SAVE_KEEP_SR);                      charge(16);  // ST ($EF56).w
    FALL_THROUGH(0x00C3C6);
}

// Write the main block (the race records); A0 and D7 are kept.
uint32_t func_00C3C6(uint32_t) {
    movem_l_store_predec(0x0180, A7);               charge(24);  // MOVEM.L D7/A0,-(A7)
    movea_l(0x200011, A0);                          charge(12);  // LEA ($200011).l,A0
    movea_l(0x2000BD, A1);                          charge(12);  // LEA ($2000BD).l,A1
    movea_l(abs_w(SAVE_BLOCK_MAIN), A2);            charge(8);   // LEA ($E600).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    JSR(0x00C3DE, func_00C376, 18);                              // BSR.S $00C376
    movem_l_load_postinc(0x0180, A7);               charge(28);  // MOVEM.L (A7)+,D7/A0
    RTS();                                                       // RTS
}

// Write the slot block (the eight save slots); A0 and D7 are kept.
uint32_t func_00C3E4(uint32_t) {
    movem_l_store_predec(0x0180, A7);               charge(24);  // MOVEM.L D7/A0,-(A7)
    movea_l(0x200281, A0);                          charge(12);  // LEA ($200281).l,A0
    movea_l(0x20032D, A1);                          charge(12);  // LEA ($20032D).l,A1
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    JSR(0x00C3FE, func_00C376, 18);                              // BSR.W $00C376
    movem_l_load_postinc(0x0180, A7);               charge(28);  // MOVEM.L (A7)+,D7/A0
    RTS();                                                       // RTS
}
