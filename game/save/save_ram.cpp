// Battery save RAM at boot: the two save blocks are read into their RAM images from the
// first stored copy that verifies (check word and signature), else from the second; when
// neither verifies the block takes its ROM defaults. Save RAM sits on the odd byte
// addresses from 0x200001 and is mapped only between writes of 1 and 0 to 0xA130F1; a
// block word lies in two of those bytes, high byte first (the MOVEP.W layout).
//
// This is the boot's load only: writing blocks back, the carry-over of an earlier slot
// block and the save-slot screen's variables belong to the save data's own routines.
#include "game/save/save_ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Boot load of the save blocks (nothing when boot_config says no save data is kept).
uint32_t func_00C154(uint32_t v) {
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(10); if (!Z()) goto done;                             // BNE.W
    clr_w_m(SAVE_KEEP_SR);                          charge(16);  // CLR.W ($EF56).w
    movea_l(0x200011, A0);                          charge(12);  // LEA ($200011).l,A0
    movea_l(0x2000BD, A1);                          charge(12);  // LEA ($2000BD).l,A1
    movea_l(abs_w(SAVE_BLOCK_MAIN), A2);            charge(8);   // LEA ($E600).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    move_w(0x4C44, D1);                             charge(8);   // MOVE.W #$4C44,D1
    JSR(0x00C184, func_00C30E, 18);                              // BSR.W read block
    charge(8); if (Z()) goto slot_block;                         // BEQ.S
    movea_l(0x00C262, A0);                          charge(12);  // LEA ($C262).l,A0
    movea_l(abs_w(SAVE_BLOCK_MAIN), A2);            charge(8);   // LEA ($E600).w,A2
    moveq(40, D0);                                  charge(4);   // MOVEQ #40,D0
main_defaults:
    {
        uint32_t w = read16(A0); A0 += 2;
        write16(A2, w); A2 += 2; flags_move_w(w);   charge(12);  // MOVE.W (A0)+,(A2)+
    }
    charge(10); if (dbra(D0)) goto main_defaults;                // DBF D0
slot_block:
    movea_l(0x200281, A0);                          charge(12);  // LEA ($200281).l,A0
    movea_l(0x20032D, A1);                          charge(12);  // LEA ($20032D).l,A1
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(41, D0);                                  charge(4);   // MOVEQ #41,D0
    move_w(0x4244, D1);                             charge(8);   // MOVE.W #$4244,D1
    JSR(0x00C1B0, func_00C30E, 18);                              // BSR.W read block
    charge(8); if (Z()) goto done;                               // BEQ.S
    movea_l(0x00C2B4, A0);                          charge(12);  // LEA ($C2B4).l,A0
    movea_l(abs_w(SAVE_BLOCK_B), A2);               charge(8);   // LEA ($E6AC).w,A2
    moveq(40, D0);                                  charge(4);   // MOVEQ #40,D0
slot_defaults:
    {
        uint32_t w = read16(A0); A0 += 2;
        write16(A2, w); A2 += 2; flags_move_w(w);   charge(12);  // MOVE.W (A0)+,(A2)+
    }
    charge(10); if (dbra(D0)) goto slot_defaults;                // DBF D0
done:
    RTS();
}

// Read a block: copy 1 at A0, else copy 2 at A1, into the image at A2 (D0.w = words - 1,
// D1.w = signature). Z set when the copy read last verified.
uint32_t func_00C30E(uint32_t v) {
    movea_l(A2, A3);                                charge(4);   // MOVEA.L A2,A3
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    JSR(0x00C314, func_00C320, 18);                              // BSR.S read one copy
    charge(8); if (Z()) goto done;                               // BEQ.S
    movea_l(A3, A2);                                charge(4);   // MOVEA.L A3,A2
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    JSR(0x00C31E, func_00C320, 18);                              // BSR.S read one copy
done:
    RTS();
}

// Read one copy at A0 into the image at A2 with save RAM mapped (interrupts masked unless
// save_keep_sr is set), then verify: check word over all words but the last equals the
// last, and the word before it is the signature D1.w. Z set when it verified.
uint32_t func_00C320(uint32_t v) {
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto mapped;                           // BNE.S
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
mapped:
    move_b_m(1, SRAM_ENABLE);                       charge(20);  // MOVE.B #1,($A130F1).l
    movea_l(A2, A6);                                charge(4);   // MOVEA.L A2,A6
    move_w(D0, D6);                                 charge(4);   // MOVE.W D0,D6
copy:
    set_w(D3, read8(A0) << 8 | read8(A0 + 2));      charge(16);  // MOVEP.W 0(A0),D3
    write16(A2, D3); A2 += 2; flags_move_w(D3);     charge(8);   // MOVE.W D3,(A2)+
    adda_l(4, A0);                                  charge(8);   // ADDQ.L #4,A0
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    move_b_m(0, SRAM_ENABLE);                       charge(20);  // MOVE.B #0,($A130F1).l
    tst_w(read16(SAVE_KEEP_SR));                    charge(12);  // TST.W ($EF56).w
    charge(10); if (!Z()) goto verify;                           // BNE.S
    move_to_sr(0x2300);                             charge(16);  // MOVE #$2300,SR
verify:
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    JSR(0x00C358, func_00C362, 18);                              // BSR.S check word
    cmp_w(read16(A6), D7);                          charge(8);   // CMP.W (A6),D7
    charge(10); if (!Z()) goto done;                             // BNE.S
    cmp_w(read16(A6 - 2), D1);                      charge(12);  // CMP.W -2(A6),D1
done:
    RTS();
}

// Check word of the D6.w + 1 words at A6 into D7.w: per word, XOR it in, shift right by
// one and XOR 0x8810 when the bit shifted out was set.
uint32_t func_00C362(uint32_t v) {
    moveq(0, D7);                                   charge(4);   // MOVEQ #0,D7
word:
    move_w(read16(A6), D5); A6 += 2;                charge(8);   // MOVE.W (A6)+,D5
    eor_w(D5, D7);                                  charge(4);   // EOR.W D5,D7
    lsr_w(1, D7);                                   charge(8);   // LSR.W #1,D7
    charge(10); if (!C()) goto next;                             // BCC.S
    eor_w(0x8810, D7);                              charge(8);   // EORI.W #$8810,D7
next:
    charge(10); if (dbra(D6)) goto word;                         // DBF D6
    RTS();
}
