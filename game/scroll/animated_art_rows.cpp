// Animated level art built pixel row by pixel row: two blocks of tiles in VRAM (side A
// and side B) follow the signed word event_scratch_n. A negative value reshapes side A, a
// positive one side B: each pixel row of the frame is picked from the side's art by a ROM
// table of row choices (one row of choices per |value|), assembled in a work-RAM buffer
// and queued for DMA; the side not in use is put back to its still art once. Two members
// use the method with their own tables and sizes: the computed row art (24 tiles per
// side, buffer $FF7C00) and zone 6's row art (16 tiles per side, buffer $FF7E00).
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// ---- Computed row art: side A $5B80-$5E7F, side B $5E80-$617F -----------------------------

// Member: nothing at all while the high byte of event_scratch_q is set; else the step.
uint32_t func_027880(uint32_t) {
    tst_b(read8(EVENT_SCRATCH_Q));                  charge(12);  // TST.B ($EEE8).w
    charge(8); if (Z()) goto run;                                // BEQ.S run
    RTS();                                                       // RTS
run:
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 4), A3);    charge(8);   // LEA ($F7F4).w,A3
    FALL_THROUGH(0x02788C);
}

// Per-frame step (A3 = $FFF7F4: the last value, then the side word at $FFF7F6): a new
// value within -0x60..0x60 builds its frame from row 0x60 - |v| of the choice table into
// the buffer (12 tiles from each half of the side's art) and queues it; 0 queues both
// still sets and ends without the script (and stores 1, so it repeats while v stays 0).
// Every other run ends in the act's script.
uint32_t func_02788C(uint32_t) {
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    cmp_w(read16(A3), D0);                          charge(8);   // CMP.W (A3),D0
    charge(12); if (Z()) goto script;                            // BEQ.W script
    move_w_m(D0, A3);                               charge(8);   // MOVE.W D0,(A3)
    charge(12); if (Z()) JMP(0x02797E);                          // BEQ.W $02797E
    charge(10); if (!N()) goto positive;                         // BPL.W positive
    // Side A: row v + 0x60.
    cmp_w(0xFFA0, D0);                              charge(8);   // CMPI.W #-$60,D0
    charge(12); if (cc_lt()) goto script;                        // BLT.W script
    add_w(0x0060, D0);                              charge(8);   // ADDI.W #$60,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    lsl_w(6, D1);                                   charge(18);  // LSL.W #6,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(0x26D000, A0);                          charge(12);  // LEA ($26D000).l,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    movea_l(0x2A6A60, A4);                          charge(12);  // LEA ($2A6A60).l,A4
    movea_l(0x2A7060, A5);                          charge(12);  // LEA ($2A7060).l,A5
    movea_l(ANIM_ART_BUFFER, A1);                   charge(12);  // LEA ($FF7C00).l,A1
    moveq(0x5F, D1);                                charge(4);   // MOVEQ #$5F,D1
a_row:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l_m(read32(A5 + sext_w(D0)), A1 + 0x180);  charge(30);  // MOVE.L 0(A5,D0.W),$180(A1)
    move_l_m(read32(A4 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L 0(A4,D0.W),(A1)+
    charge(10); if (dbra(D1)) goto a_row;                        // DBF D1,a_row
    move_l(0xFFFF0000 | ANIM_ART_BUFFER, D1);       charge(12);  // MOVE.L #$FFFF7C00,D1
    move_w(0x5B80, D2);                             charge(8);   // MOVE.W #$5B80,D2
    move_w(0x0180, D3);                             charge(8);   // MOVE.W #$180,D3
    JSR(0x0278F8, func_001526, 20);                              // JSR ($001526).l
    tst_w(read16(A3 + 2));                          charge(12);  // TST.W 2(A3)
    charge(8); if (N()) goto script;                             // BMI.S script
    move_w_m(0xFFFF, A3 + 2);                       charge(16);  // MOVE.W #-1,2(A3)
    JSR(0x02790A, func_0279AC, 20);                              // JSR ($0279AC).l
    charge(10); goto script;                                     // BRA.W script
positive:
    // Side B: row 0x60 - v.
    cmp_w(0x0060, D0);                              charge(8);   // CMPI.W #$60,D0
    charge(10); if (cc_gt()) goto script;                        // BGT.W script
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0060, D0);                              charge(8);   // ADDI.W #$60,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    lsl_w(6, D1);                                   charge(18);  // LSL.W #6,D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(0x26D000, A0);                          charge(12);  // LEA ($26D000).l,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    movea_l(0x2A6D60, A4);                          charge(12);  // LEA ($2A6D60).l,A4
    movea_l(0x2A7360, A5);                          charge(12);  // LEA ($2A7360).l,A5
    movea_l(ANIM_ART_BUFFER, A1);                   charge(12);  // LEA ($FF7C00).l,A1
    moveq(0x5F, D1);                                charge(4);   // MOVEQ #$5F,D1
b_row:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l_m(read32(A5 + sext_w(D0)), A1 + 0x180);  charge(30);  // MOVE.L 0(A5,D0.W),$180(A1)
    move_l_m(read32(A4 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L 0(A4,D0.W),(A1)+
    charge(10); if (dbra(D1)) goto b_row;                        // DBF D1,b_row
    move_l(0xFFFF0000 | ANIM_ART_BUFFER, D1);       charge(12);  // MOVE.L #$FFFF7C00,D1
    move_w(0x5E80, D2);                             charge(8);   // MOVE.W #$5E80,D2
    move_w(0x0180, D3);                             charge(8);   // MOVE.W #$180,D3
    JSR(0x027968, func_001526, 20);                              // JSR ($001526).l
    tst_w(read16(A3 + 2));                          charge(12);  // TST.W 2(A3)
    charge(8); if (Z()) goto script;                             // BEQ.S script
    clr_w_m(A3 + 2);                                charge(16);  // CLR.W 2(A3)
    JSR(0x027978, func_027984, 20);                              // JSR ($027984).l
script:
    charge(12); JMP(0x0286E4);                                   // JMP ($0286E4).l
}

// Value-0 case: store 1 as the last value, then both still sets (side B, then side A).
uint32_t func_02797E(uint32_t) {
    move_w_m(1, A3);                                charge(12);  // MOVE.W #1,(A3)
    BSR(0x027984, func_0279AC, 18);                              // BSR.S $0279AC
    FALL_THROUGH(0x027984);
}

// Still art of side A, both halves.
uint32_t func_027984(uint32_t) {
    move_l(0x2A6BE0, D1);                           charge(12);  // MOVE.L #$2A6BE0,D1
    move_w(0x5B80, D2);                             charge(8);   // MOVE.W #$5B80,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    JSR(0x027998, func_001526, 20);                              // JSR ($001526).l
    move_l(0x2A71E0, D1);                           charge(12);  // MOVE.L #$2A71E0,D1
    move_w(0x5D00, D2);                             charge(8);   // MOVE.W #$5D00,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// Still art of side B, both halves.
uint32_t func_0279AC(uint32_t) {
    move_l(0x2A6EE0, D1);                           charge(12);  // MOVE.L #$2A6EE0,D1
    move_w(0x5E80, D2);                             charge(8);   // MOVE.W #$5E80,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    JSR(0x0279C0, func_001526, 20);                              // JSR ($001526).l
    move_l(0x2A74E0, D1);                           charge(12);  // MOVE.L #$2A74E0,D1
    move_w(0x6000, D2);                             charge(8);   // MOVE.W #$6000,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// Level-start entry (zone/act $0100): the side not in use gets its still art; a value in
// range then runs the per-frame step (which ends in the act's script 0x0287F4), a value
// beyond it puts the side in use to its end art.
uint32_t func_0279D4(uint32_t) {
    movea_l(0x0287F4, A2);                          charge(12);  // LEA ($0287F4).l,A2
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 4), A3);    charge(8);   // LEA ($F7F4).w,A3
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    charge(12); if (Z()) JMP(0x02797E);                          // BEQ.W $02797E
    charge(10); if (!N()) goto positive;                         // BPL.S positive
    BSR(0x0279EC, func_0279AC, 18);                              // BSR.W $0279AC
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    cmp_w(0xFFA0, D0);                              charge(8);   // CMPI.W #-$60,D0
    charge(10); if (cc_ge()) JMP(0x02788C);                      // BGE.W $02788C
    move_l(0x2A6A60, D1);                           charge(12);  // MOVE.L #$2A6A60,D1
    move_w(0x5B80, D2);                             charge(8);   // MOVE.W #$5B80,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    JSR(0x027A0C, func_001526, 20);                              // JSR ($001526).l
    move_l(0x2A7060, D1);                           charge(12);  // MOVE.L #$2A7060,D1
    move_w(0x5D00, D2);                             charge(8);   // MOVE.W #$5D00,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
positive:
    BSR(0x027A24, func_027984, 18);                              // BSR.W $027984
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    cmp_w(0x0060, D0);                              charge(8);   // CMPI.W #$60,D0
    charge(12); if (cc_le()) JMP(0x02788C);                      // BLE.W $02788C
    move_l(0x2A6D60, D1);                           charge(12);  // MOVE.L #$2A6D60,D1
    move_w(0x5E80, D2);                             charge(8);   // MOVE.W #$5E80,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    JSR(0x027A44, func_001526, 20);                              // JSR ($001526).l
    move_l(0x2A7360, D1);                           charge(12);  // MOVE.L #$2A7360,D1
    move_w(0x6000, D2);                             charge(8);   // MOVE.W #$6000,D2
    move_w(0x00C0, D3);                             charge(8);   // MOVE.W #$C0,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// ---- Zone 6 row art: side A $5860-$5A5F, side B $5A60-$5C5F -------------------------------

// Per-frame step (A3 = $FFF7F4: the last value, then the side word at $FFF7F6): a new
// value within -0x40..0x40 builds its frame from row 0x40 - |v| of the choice table
// (8 tiles from each half of the side's rows) and queues it; 0 queues both still sets.
// Unlike the computed row art, the step returns itself and stores the value as seen.
uint32_t func_027F66(uint32_t) {
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    cmp_w(read16(A3), D0);                          charge(8);   // CMP.W (A3),D0
    charge(10); if (!Z()) goto changed;                          // BNE.W changed
done:
    RTS();                                                       // RTS
changed:
    move_w_m(D0, A3);                               charge(8);   // MOVE.W D0,(A3)
    charge(12); if (Z()) JMP(0x02804A);                          // BEQ.W $02804A
    charge(10); if (!N()) goto positive;                         // BPL.W positive
    // Side A: row v + 0x40, when the addition carries (v >= -0x40).
    add_w(0x0040, D0);                              charge(8);   // ADDI.W #$40,D0
    charge(10); if (!C()) goto done;                             // BCC.W done
    mulu(0x0040, D0);                               charge(44);  // MULU.W #$40,D0
    movea_l(0x26F460, A0);                          charge(12);  // LEA ($26F460).l,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    movea_l(0x2BBB40, A4);                          charge(12);  // LEA ($2BBB40).l,A4
    movea_l(0x2BBC40, A5);                          charge(12);  // LEA ($2BBC40).l,A5
    movea_l(ROW_ART_BUFFER, A1);                    charge(12);  // LEA ($FF7E00).l,A1
    move_w(0x003F, D1);                             charge(8);   // MOVE.W #$3F,D1
a_row:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l_m(read32(A5 + sext_w(D0)), A1 + 0x100);  charge(30);  // MOVE.L 0(A5,D0.W),$100(A1)
    move_l_m(read32(A4 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L 0(A4,D0.W),(A1)+
    charge(10); if (dbra(D1)) goto a_row;                        // DBF D1,a_row
    move_l(0xFFFF0000 | ROW_ART_BUFFER, D1);        charge(12);  // MOVE.L #$FFFF7E00,D1
    move_w(0x5860, D2);                             charge(8);   // MOVE.W #$5860,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    JSR(0x027FCE, func_001526, 20);                              // JSR ($001526).l
    tst_w(read16(A3 + 2));                          charge(12);  // TST.W 2(A3)
    charge(12); if (Z()) goto done;                              // BEQ.W done
    clr_w_m(A3 + 2);                                charge(16);  // CLR.W 2(A3)
    charge(12); JMP(0x028066);                                   // JMP ($028066).l
positive:
    // Side B: row 0x40 - v, when the addition carries (v <= 0x40).
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0040, D0);                              charge(8);   // ADDI.W #$40,D0
    charge(10); if (!C()) goto b_done;                           // BCC.W b_done
    mulu(0x0040, D0);                               charge(44);  // MULU.W #$40,D0
    movea_l(0x26F460, A0);                          charge(12);  // LEA ($26F460).l,A0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    movea_l(0x2BBF40, A4);                          charge(12);  // LEA ($2BBF40).l,A4
    movea_l(0x2BC040, A5);                          charge(12);  // LEA ($2BC040).l,A5
    movea_l(ROW_ART_BUFFER, A1);                    charge(12);  // LEA ($FF7E00).l,A1
    move_w(0x003F, D1);                             charge(8);   // MOVE.W #$3F,D1
b_row:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    move_l_m(read32(A5 + sext_w(D0)), A1 + 0x100);  charge(30);  // MOVE.L 0(A5,D0.W),$100(A1)
    move_l_m(read32(A4 + sext_w(D0)), pi_l(A1));    charge(26);  // MOVE.L 0(A4,D0.W),(A1)+
    charge(10); if (dbra(D1)) goto b_row;                        // DBF D1,b_row
    move_l(0xFFFF0000 | ROW_ART_BUFFER, D1);        charge(12);  // MOVE.L #$FFFF7E00,D1
    move_w(0x5A60, D2);                             charge(8);   // MOVE.W #$5A60,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    JSR(0x028034, func_001526, 20);                              // JSR ($001526).l
    tst_w(read16(A3 + 2));                          charge(12);  // TST.W 2(A3)
    charge(12); if (N()) goto b_done;                            // BMI.W b_done
    move_w_m(0xFFFF, A3 + 2);                       charge(16);  // MOVE.W #-1,2(A3)
    charge(12); JMP(0x028052);                                   // JMP ($028052).l
b_done:
    RTS();                                                       // RTS
}

// Value-0 case (A3 = $FFF7F4): side word := 1, then both still sets (side B, then side A).
uint32_t func_02804A(uint32_t) {
    move_w_m(1, A3 + 2);                            charge(16);  // MOVE.W #1,2(A3)
    BSR(0x028052, func_028066, 18);                              // BSR.S $028066
    FALL_THROUGH(0x028052);
}

// Still art of side A.
uint32_t func_028052(uint32_t) {
    move_l(0x2BBD40, D1);                           charge(12);  // MOVE.L #$2BBD40,D1
    move_w(0x5860, D2);                             charge(8);   // MOVE.W #$5860,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// Still art of side B.
uint32_t func_028066(uint32_t) {
    move_l(0x2BC140, D1);                           charge(12);  // MOVE.L #$2BC140,D1
    move_w(0x5A60, D2);                             charge(8);   // MOVE.W #$5A60,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// Set-up entry (level start of zone/act $0601, and zone 6's events): side word := 1; a
// negative value puts side B to its still art and side A to its row material, a positive
// one side A to its still art; then the per-frame step runs with whatever $FFF7F4 holds.
uint32_t func_02807A(uint32_t) {
    movea_l(abs_w(OBJECT_SCRIPT_STATE + 4), A3);    charge(8);   // LEA ($F7F4).w,A3
    move_w_m(1, A3 + 2);                            charge(16);  // MOVE.W #1,2(A3)
    move_w(read16(EVENT_SCRATCH_N), D0);            charge(12);  // MOVE.W ($EEE2).w,D0
    charge(8); if (Z()) JMP(0x02804A);                           // BEQ.S $02804A
    charge(10); if (!N()) JMP(0x0280A6);                         // BPL.S $0280A6
    BSR(0x028090, func_028066, 18);                              // BSR.W $028066
    move_l(0x2BBB40, D1);                           charge(12);  // MOVE.L #$2BBB40,D1
    move_w(0x5860, D2);                             charge(8);   // MOVE.W #$5860,D2
    move_w(0x0100, D3);                             charge(8);   // MOVE.W #$100,D3
    JSR(0x0280A2, func_001526, 18);                              // JSR ($1526).w
    charge(10); JMP(0x027F66);                                   // BRA.W $027F66
}

// Set-up for a positive value: side A to its still art, then the per-frame step.
uint32_t func_0280A6(uint32_t) {
    BSR(0x0280A8, func_028052, 18);                              // BSR.S $028052
    charge(10); JMP(0x027F66);                                   // BRA.W $027F66
}
