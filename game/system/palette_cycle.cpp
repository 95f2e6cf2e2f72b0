// Per-zone palette cycling: run once per level frame from the level loop's palette work.
// The dispatcher runs the level palette effect, then jumps through the zone table to the
// routine of the current zone and act, which counts frame delays and, when one runs out,
// copies the next entry of a colour table over fixed colours of the palettes.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE_PALETTE_TABLE = 0x00215C;   // 48 signed offsets, two per zone
static constexpr uint32_t CYCLE_RAM_TABLE_A = 0xFF7800;    // filled at level start
static constexpr uint32_t CYCLE_RAM_TABLE_B = 0xFF78FC;
static constexpr uint32_t STAGE_BLOCKS = 0x00317A;         // 26 colours per stage, 52 bytes apart
static constexpr uint32_t STAGE_SETS = 0x0030DA;           // 4 entries of 8 bytes per set

// The delay of a cycle: SUBQ.W #1,(delay).w / BPL.S (not yet) / MOVE.W #reload,(delay).w.
// True when the delay ran out and was reloaded.
static inline bool cycle_delay(uint32_t delay, uint32_t reload) {
    sub_w_m(1, delay);                              charge(16);  // SUBQ.W #1,(delay).w
    charge(10); if (!N()) return false;                          // BPL.S
    move_w_m(reload, delay);                        charge(16);  // MOVE.W #reload,(delay).w
    return true;
}

// The offset of a cycle: D0 = the shown entry's offset, the word advanced and compared
// with the wrap: MOVE.W (offset).w,D0 / ADDQ.W or ADDI.W #step / CMPI.W #wrap. The caller
// branches on the carry (BCS.S) and clears the word otherwise.
static inline void cycle_advance(uint32_t offset, uint32_t step, uint32_t wrap) {
    move_w(read16(offset), D0);                     charge(12);  // MOVE.W (offset).w,D0
    add_w_m(step, offset);                          charge(step <= 8 ? 16 : 20); // ADDQ.W/ADDI.W #step,(offset).w
    cmp_w(wrap, read16(offset));                    charge(16);  // CMPI.W #wrap,(offset).w
}
static inline void cycle_wrap(uint32_t offset) {
    charge(8); if (C()) return;                                  // BCS.S
    clr_w_m(offset);                                charge(16);  // CLR.W (offset).w
}

// A masked cycle: MOVE.W (offset).w,D0 / ADDQ.W #8,(offset).w / ANDI.W #$18,D0.
static inline void cycle_advance_masked(uint32_t offset) {
    move_w(read16(offset), D0);                     charge(12);  // MOVE.W (offset).w,D0
    add_w_m(8, offset);                             charge(16);  // ADDQ.W #8,(offset).w
    and_w(0x18, D0);                                charge(8);   // ANDI.W #$18,D0
}

// Copy n colours of the entry at A0 + D0 to dest: LEA (dest).w,A1, then MOVE.L k(A0,D0.W),(A1)+
// per pair and MOVE.W k(A0,D0.W),(A1) for an odd last colour.
static inline void copy_entry(uint32_t dest, int colours) {
    movea_w(dest, A1);                              charge(8);   // LEA (dest).w,A1
    uint32_t k = 0;
    for (; colours >= 2; colours -= 2, k += 4) {
        uint32_t l = read32(A0 + sext_w(D0) + k);
        write32(A1, l); A1 += 4; flags_move_l(l);   charge(26);  // MOVE.L k(A0,D0.W),(A1)+
    }
    if (colours) {
        uint32_t w = read16(A0 + sext_w(D0) + k);
        write16(A1, w); flags_move_w(w);            charge(18);  // MOVE.W k(A0,D0.W),(A1)
    }
}

// LEA (table).w or .l,A0.
static inline void table_a0(uint32_t table) {
    movea_l(table, A0);                             charge(table < 0x8000 ? 8 : 12); // LEA (table),A0
}

// ---- Dispatcher -----------------------------------------------------------------------

uint32_t func_002142(uint32_t v) {
    BSR(0x002146, func_003750, 18);                              // BSR.W level palette effect
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    move_w(read16(ZONE_PALETTE_TABLE + sext_w(D0)), D0); charge(14); // MOVE.W table(PC,D0.W),D0
    charge(14);                                                  // JMP table(PC,D0.W)
    return hybrid_jmp_interpret((ZONE_PALETTE_TABLE + sext_w(D0)) & 0xFFFFFF);
}

uint32_t func_0021BC(uint32_t v) {
    RTS();
}

// ---- Zone routines ----------------------------------------------------------------------

// Two cycles every 8 frames; the second only while pal_cycle_mode is 0. With the partner
// flag the routine of the next entry runs instead.
uint32_t func_0021BE(uint32_t v) {
    tst_b(read8(PARTNER_FLAG));                     charge(12);  // TST.B ($F72E).w
    charge(10); if (!Z()) JMP(0x00221E);                         // BNE.S
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 7)) JMP(0x00221C);
    cycle_advance_masked(PAL_CYCLE_FRAME_A);
    table_a0(0x002AF6);
    copy_entry(PALETTE + 0x56, 4);
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(10); if (!Z()) JMP(0x00221C);                         // BNE.S
    cycle_advance(PAL_CYCLE_INDEX_B, 6, 0x30);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x00220A);
}

uint32_t func_00220A(uint32_t v) {
    table_a0(0x002BF6);
    copy_entry(PALETTE + 0x78, 3);
    JMP(0x00221C);
}

uint32_t func_00221C(uint32_t v) {
    RTS();
}

// Two cycles every 10 frames.
uint32_t func_00221E(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 9)) JMP(0x00227A);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x50);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002240);
}

uint32_t func_002240(uint32_t v) {
    table_a0(0x002B16);
    copy_entry(PALETTE + 0x64, 4);
    cycle_advance(PAL_CYCLE_INDEX_B, 6, 0x3C);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002268);
}

uint32_t func_002268(uint32_t v) {
    table_a0(0x002B96);
    copy_entry(PALETTE + 0x7A, 3);
    JMP(0x00227A);
}

uint32_t func_00227A(uint32_t v) {
    RTS();
}

// Two cycles every 6 frames, the second by camera position; a third every 2 frames.
uint32_t func_00227C(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 5)) JMP(0x0022F6);
    cycle_advance_masked(PAL_CYCLE_FRAME_A);
    table_a0(0x002C26);
    copy_entry(PALETTE + 0x78, 4);
    cycle_advance(PAL_CYCLE_INDEX_B, 6, 0x30);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x0022BC);
}

uint32_t func_0022BC(uint32_t v) {
    table_a0(0x002C46);
    cmp_w(0x3800, read16(CAMERA_X));                charge(16);  // CMPI.W #$3800,($EE78).w
    charge(8); if (C()) JMP(0x0022D0);                           // BCS.S
    table_a0(0x002C76);
    JMP(0x0022D0);
}

uint32_t func_0022D0(uint32_t v) {
    { uint32_t w = read16(A0 + sext_w(D0)); write16(PALETTE + 0x48, w); flags_move_w(w); } charge(22);     // MOVE.W (A0,D0.W),($FC48).w
    { uint32_t w = read16(A0 + sext_w(D0) + 2); write16(PALETTE + 0x50, w); flags_move_w(w); } charge(22); // MOVE.W 2(A0,D0.W),($FC50).w
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(PALETTE + 0x76, w); flags_move_w(w); } charge(22); // MOVE.W 4(A0,D0.W),($FC76).w
    move_w_m(0x0A0E, PALETTE + 0x5C);               charge(16);  // MOVE.W #$A0E,($FC5C).w
    cmp_w(0x01C0, read16(CAMERA_X));                charge(16);  // CMPI.W #$1C0,($EE78).w
    charge(10); if (!C()) JMP(0x0022F6);                         // BCC.S
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(PALETTE + 0x5C, w); flags_move_w(w); } charge(22); // MOVE.W 4(A0,D0.W),($FC5C).w
    JMP(0x0022F6);
}

uint32_t func_0022F6(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 1)) JMP(0x002332);
    cycle_advance(PAL_CYCLE_FRAME_C, 2, 0x34);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x002318);
}

uint32_t func_002318(uint32_t v) {
    table_a0(0x002CA6);
    cmp_w(0x3800, read16(CAMERA_X));                charge(16);  // CMPI.W #$3800,($EE78).w
    charge(8); if (C()) JMP(0x00232C);                           // BCS.S
    table_a0(0x002CDA);
    JMP(0x00232C);
}

uint32_t func_00232C(uint32_t v) {
    { uint32_t w = read16(A0 + sext_w(D0)); write16(PALETTE + 0x62, w); flags_move_w(w); } charge(22); // MOVE.W (A0,D0.W),($FC62).w
    JMP(0x002332);
}

uint32_t func_002332(uint32_t v) {
    RTS();
}

// One cycle every 8 frames (every frame while pal_cycle_mode is set), palette and water.
uint32_t func_002334(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 7)) JMP(0x002380);
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) JMP(0x00234C);                           // BEQ.S
    clr_w_m(PAL_CYCLE_DELAY_A);                     charge(16);  // CLR.W ($F634).w
    JMP(0x00234C);
}

uint32_t func_00234C(uint32_t v) {
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x20);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002368);
}

uint32_t func_002368(uint32_t v) {
    table_a0(0x002D0E);
    copy_entry(PALETTE + 0x46, 4);
    copy_entry(PALETTE_WATER + 0x46, 4);
    JMP(0x002380);
}

uint32_t func_002380(uint32_t v) {
    RTS();
}

uint32_t func_002382(uint32_t v) {
    RTS();
}

// Three cycles, each into the palette and the water palette; the second every frame.
uint32_t func_002384(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 3)) JMP(0x0023CA);
    cycle_advance(PAL_CYCLE_FRAME_A, 6, 0x60);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x0023AC);
}

uint32_t func_0023AC(uint32_t v) {
    table_a0(0x002D2E);
    copy_entry(PALETTE + 0x72, 3);
    table_a0(0x002E82);
    copy_entry(PALETTE_WATER + 0x72, 3);
    JMP(0x0023CA);
}

uint32_t func_0023CA(uint32_t v) {
    cycle_advance(PAL_CYCLE_INDEX_B, 6, 0xB4);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x0023E6);
}

uint32_t func_0023E6(uint32_t v) {
    table_a0(0x002D8E);
    copy_entry(PALETTE + 0x52, 3);
    table_a0(0x002EE2);
    copy_entry(PALETTE_WATER + 0x52, 3);
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 2)) JMP(0x00243E);
    cycle_advance(PAL_CYCLE_FRAME_C, 4, 0x40);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x00242C);
}

uint32_t func_00242C(uint32_t v) {
    table_a0(0x002E42);
    copy_entry(PALETTE + 0x4E, 2);
    table_a0(0x002E42);
    copy_entry(PALETTE_WATER + 0x4E, 2);
    JMP(0x00243E);
}

uint32_t func_00243E(uint32_t v) {
    RTS();
}

// No colour: bit 0 of level_object_flag_b flips whenever the low byte of level_frame is 0.
uint32_t func_002440(uint32_t v) {
    tst_b(read8(LEVEL_FRAME));                      charge(12);  // TST.B ($FE05).w
    charge(10); if (!Z()) JMP(0x00244C);                         // BNE.S
    bchg_m(0, LEVEL_OBJECT_FLAG_B);                 charge(20);  // BCHG #0,($F7C1).w
    JMP(0x00244C);
}

uint32_t func_00244C(uint32_t v) {
    RTS();
}

// Four cycles; the second and third write only while event_scratch_q is set.
uint32_t func_00244E(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 5)) JMP(0x00247C);
    cycle_advance(PAL_CYCLE_FRAME_A, 4, 0x40);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002476);
}

uint32_t func_002476(uint32_t v) {
    table_a0(0x002FD6);
    copy_entry(PALETTE + 0x5C, 2);
    JMP(0x00247C);
}

uint32_t func_00247C(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 9)) JMP(0x0024B0);
    cycle_advance(PAL_CYCLE_INDEX_B, 4, 0x48);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x0024A4);
}

uint32_t func_0024A4(uint32_t v) {
    tst_w(read16(EVENT_SCRATCH_Q));                 charge(12);  // TST.W ($EEE8).w
    charge(8); if (Z()) JMP(0x0024B0);                           // BEQ.S
    table_a0(0x003016);
    copy_entry(PALETTE + 0x7C, 2);
    JMP(0x0024B0);
}

uint32_t func_0024B0(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_C, 7)) JMP(0x002506);
    cycle_advance(PAL_CYCLE_FRAME_C, 4, 0x18);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x0024D8);
}

uint32_t func_0024D8(uint32_t v) {
    tst_w(read16(EVENT_SCRATCH_Q));                 charge(12);  // TST.W ($EEE8).w
    charge(8); if (Z()) JMP(0x0024E4);                           // BEQ.S
    table_a0(0x00305E);
    copy_entry(PALETTE + 0x78, 2);
    JMP(0x0024E4);
}

uint32_t func_0024E4(uint32_t v) {
    cycle_advance(PAL_CYCLE_FRAME_D, 4, 0x40);
    cycle_wrap(PAL_CYCLE_FRAME_D);
    JMP(0x002500);
}

uint32_t func_002500(uint32_t v) {
    table_a0(0x003076);
    copy_entry(PALETTE + 0x58, 2);
    JMP(0x002506);
}

uint32_t func_002506(uint32_t v) {
    RTS();
}

// One cycle every 4 frames; the two entries differ only in their table.
uint32_t func_002508(uint32_t v) {
    table_a0(0x0030B6);
    charge(10);                                                  // BRA.S
    JMP(0x002516);
}

uint32_t func_002510(uint32_t v) {
    table_a0(0x0030C8);
    JMP(0x002516);
}

uint32_t func_002516(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 3)) JMP(0x002544);
    cycle_advance(PAL_CYCLE_FRAME_A, 6, 0x12);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002538);
}

uint32_t func_002538(uint32_t v) {
    copy_entry(PALETTE + 0x50, 3);
    JMP(0x002544);
}

uint32_t func_002544(uint32_t v) {
    RTS();
}

// Set 0 of the staged zone's four-colour cycle, without stages.
uint32_t func_002546(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_C, 5)) JMP(0x00257A);
    cycle_advance(PAL_CYCLE_FRAME_C, 8, 0x20);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x00256E);
}

uint32_t func_00256E(uint32_t v) {
    table_a0(STAGE_SETS);
    copy_entry(PALETTE + 0x58, 4);
    JMP(0x00257A);
}

uint32_t func_00257A(uint32_t v) {
    RTS();
}

// Staged zone palette: a stage clock (one tick every 900 frames, counter up to 5) starts
// two stage steps on every even count; a stage step (every 4 frames while
// pal_cycle_mode is not 0) copies the next block of 26 colours and moves to the next
// set of the four-colour cycle.
uint32_t func_002598(uint32_t v) {
    sub_w_m(1, PAL_CYCLE_DELAY_A);                  charge(16);  // SUBQ.W #1,($F634).w
    charge(10); if (!N()) JMP(0x0025EC);                         // BPL.S
    move_w_m(899, PAL_CYCLE_DELAY_A);               charge(16);  // MOVE.W #899,($F634).w
    cmp_b(5, read8(LEVEL_OBJECT_FLAG_C));           charge(16);  // CMPI.B #5,($F7C3).w
    charge(10); if (!C()) JMP(0x0025EC);                         // BCC.S
    add_b_m(1, LEVEL_OBJECT_FLAG_C);                charge(16);  // ADDQ.B #1,($F7C3).w
    JMP(0x0025C4);
}

uint32_t func_0025C4(uint32_t v) {
    btst_m(0, LEVEL_OBJECT_FLAG_C);                 charge(16);  // BTST #0,($F7C3).w
    charge(10); if (!Z()) JMP(0x0025EC);                         // BNE.S
    move_b_m(2, PAL_CYCLE_MODE);                    charge(16);  // MOVE.B #2,($F650).w
    clr_w_m(PAL_CYCLE_DELAY_B);                     charge(16);  // CLR.W ($F658).w
    JMP(0x0025EC);
}

// Stage step when due; otherwise the four-colour cycle's own delay.
uint32_t func_0025EC(uint32_t v) {
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) goto four_colour;                        // BEQ.S
    sub_w_m(1, PAL_CYCLE_DELAY_B);                  charge(16);  // SUBQ.W #1,($F658).w
    charge(10); if (N()) JMP(0x0025FA);                          // BMI.S stage step
four_colour:
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(10); if (N()) JMP(0x00264E);                          // BMI.S
    RTS();
}

uint32_t func_0025FA(uint32_t v) {
    move_w_m(3, PAL_CYCLE_DELAY_B);                 charge(16);  // MOVE.W #3,($F658).w
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) JMP(0x00260E);                           // BMI.S backward
    sub_b_m(1, PAL_CYCLE_MODE);                     charge(16);  // SUBQ.B #1,($F650).w
    add_w_m(52, PAL_CYCLE_INDEX_B);                 charge(20);  // ADDI.W #52,($F652).w
    add_w_m(1, PAL_CYCLE_FRAME_D);                  charge(16);  // ADDQ.W #1,($F656).w
    charge(10);                                                  // BRA.S
    JMP(0x00261A);
}

uint32_t func_00260E(uint32_t v) {
    add_b_m(1, PAL_CYCLE_MODE);                     charge(16);  // ADDQ.B #1,($F650).w
    sub_w_m(52, PAL_CYCLE_INDEX_B);                 charge(20);  // SUBI.W #52,($F652).w
    sub_w_m(1, PAL_CYCLE_FRAME_D);                  charge(16);  // SUBQ.W #1,($F656).w
    JMP(0x00261A);
}

// Copy the stage block: 11 colours from $FFFC42, 15 from $FFFC62.
uint32_t func_00261A(uint32_t v) {
    movea_w(STAGE_BLOCKS, A0);                      charge(8);   // LEA ($317A).w,A0
    adda_w(read16(PAL_CYCLE_INDEX_B), A0);          charge(16);  // ADDA.W ($F652).w,A0
    movea_w(PALETTE + 0x42, A1);                    charge(8);   // LEA ($FC42).w,A1
    moveq(10, D0);                                  charge(4);   // MOVEQ #10,D0
    JMP(0x00262C);
}

uint32_t func_00262C(uint32_t v) {
    { uint32_t w = read16(A0); A0 += 2; write16(A1, w); A1 += 2; flags_move_w(w); } charge(12); // MOVE.W (A0)+,(A1)+
    charge(10); if (dbra(D0)) JMP(0x00262C);                     // DBF D0
    JMP(0x002632);
}

// Second part of the block, then the four-colour cycle: its next entry of the new set
// when its delay has not run out, else the cycle steps.
uint32_t func_002632(uint32_t v) {
    movea_w(PALETTE + 0x62, A1);                    charge(8);   // LEA ($FC62).w,A1
    moveq(14, D0);                                  charge(4);   // MOVEQ #14,D0
copy:
    { uint32_t w = read16(A0); A0 += 2; write16(A1, w); A1 += 2; flags_move_w(w); } charge(12); // MOVE.W (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    move_w(read16(PAL_CYCLE_FRAME_C), D0);          charge(12);  // MOVE.W ($F654).w,D0
    sub_w_m(1, PAL_CYCLE_DELAY_C);                  charge(16);  // SUBQ.W #1,($F65A).w
    charge(8); if (N()) JMP(0x00264E);                           // BMI.S
    charge(10);                                                  // BRA.S
    JMP(0x00266A);
}

// Four-colour cycle step: every 6 frames, 4 entries per set.
uint32_t func_00264E(uint32_t v) {
    move_w_m(5, PAL_CYCLE_DELAY_C);                 charge(16);  // MOVE.W #5,($F65A).w
    cycle_advance(PAL_CYCLE_FRAME_C, 8, 0x20);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x00266A);
}

// Write the entry D0 of the current set to the 4 colours from $FFFC58.
uint32_t func_00266A(uint32_t v) {
    move_w(read16(PAL_CYCLE_FRAME_D), D1);          charge(12);  // MOVE.W ($F656).w,D1
    lsl_w(5, D1);                                   charge(16);  // LSL.W #5,D1
    movea_w(STAGE_SETS, A0);                        charge(8);   // LEA ($30DA).w,A0
    adda_w(D1, A0);                                 charge(8);   // ADDA.W D1,A0
    copy_entry(PALETTE + 0x58, 4);
    RTS();
}

// Three cycles: 16, 16 and 8 frames.
uint32_t func_00266C(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 15)) JMP(0x0026C2);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x80);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x00268E);
}

uint32_t func_00268E(uint32_t v) {
    table_a0(0x00327E);
    copy_entry(PALETTE + 0x42, 4);
    cycle_advance(PAL_CYCLE_INDEX_B, 4, 0x1C);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x0026B6);
}

uint32_t func_0026B6(uint32_t v) {
    table_a0(0x0032FE);
    copy_entry(PALETTE + 0x62, 2);
    JMP(0x0026C2);
}

uint32_t func_0026C2(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 7)) JMP(0x0026F0);
    cycle_advance(PAL_CYCLE_FRAME_C, 2, 0x22);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x0026E4);
}

uint32_t func_0026E4(uint32_t v) {
    table_a0(0x003322);
    copy_entry(PALETTE + 0x56, 1);
    JMP(0x0026F0);
}

uint32_t func_0026F0(uint32_t v) {
    RTS();
}

// As the routine before for its first two cycles; the third writes one long twice.
uint32_t func_0026F2(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 15)) JMP(0x002748);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x80);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002714);
}

uint32_t func_002714(uint32_t v) {
    table_a0(0x00327E);
    copy_entry(PALETTE + 0x42, 4);
    cycle_advance(PAL_CYCLE_INDEX_B, 4, 0x1C);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x00273C);
}

uint32_t func_00273C(uint32_t v) {
    table_a0(0x0032FE);
    copy_entry(PALETTE + 0x62, 2);
    JMP(0x002748);
}

uint32_t func_002748(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 15)) JMP(0x00277C);
    cycle_advance(PAL_CYCLE_FRAME_C, 8, 0x100);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x00276A);
}

uint32_t func_00276A(uint32_t v) {
    table_a0(0x003344);
    { uint32_t l = read32(A0 + sext_w(D0)); write32(PALETTE + 0x76, l); flags_move_l(l); } charge(30); // MOVE.L (A0,D0.W),($FC76).w
    { uint32_t l = read32(A0 + sext_w(D0)); write32(PALETTE + 0x7A, l); flags_move_l(l); } charge(30); // MOVE.L (A0,D0.W),($FC7A).w
    JMP(0x00277C);
}

uint32_t func_00277C(uint32_t v) {
    RTS();
}

// Three cycles: 16, 5 and 20 frames.
uint32_t func_00277E(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_C, 15)) JMP(0x0027B2);
    cycle_advance(PAL_CYCLE_FRAME_C, 8, 0x30);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x0027A0);
}

uint32_t func_0027A0(uint32_t v) {
    table_a0(0x00349C);
    copy_entry(PALETTE + 0x78, 4);
    JMP(0x0027B2);
}

uint32_t func_0027B2(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 4)) JMP(0x0027E0);
    cycle_advance(PAL_CYCLE_FRAME_A, 4, 0x30);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x0027D4);
}

uint32_t func_0027D4(uint32_t v) {
    table_a0(0x003444);
    copy_entry(PALETTE + 0x5A, 2);
    JMP(0x0027E0);
}

uint32_t func_0027E0(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 19)) JMP(0x002818);
    cycle_advance(PAL_CYCLE_INDEX_B, 10, 0x28);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002804);
}

uint32_t func_002804(uint32_t v) {
    table_a0(0x003474);
    copy_entry(PALETTE + 0x50, 5);
    JMP(0x002818);
}

uint32_t func_002818(uint32_t v) {
    RTS();
}

// Two cycles: 8 and 18 frames.
uint32_t func_00281A(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 7)) JMP(0x00284E);
    cycle_advance(PAL_CYCLE_FRAME_A, 6, 0x12);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002842);
}

uint32_t func_002842(uint32_t v) {
    table_a0(0x0034CC);
    copy_entry(PALETTE + 0x5A, 3);
    JMP(0x00284E);
}

uint32_t func_00284E(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 17)) JMP(0x002882);
    cycle_advance(PAL_CYCLE_INDEX_B, 6, 0x7E);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002876);
}

uint32_t func_002876(uint32_t v) {
    table_a0(0x0034DE);
    copy_entry(PALETTE + 0x64, 3);
    JMP(0x002882);
}

uint32_t func_002882(uint32_t v) {
    RTS();
}

// One cycle every 10 frames.
uint32_t func_002884(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 9)) JMP(0x0028B8);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x50);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x0028AC);
}

uint32_t func_0028AC(uint32_t v) {
    table_a0(0x00355C);
    copy_entry(PALETTE + 0x44, 4);
    JMP(0x0028B8);
}

uint32_t func_0028B8(uint32_t v) {
    RTS();
}

// Two cycles: one colour (read 4 bytes into the entry) every 8 frames, two every 32.
uint32_t func_0028BA(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 7)) JMP(0x0028E8);
    cycle_advance(PAL_CYCLE_FRAME_A, 2, 0x3C);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x0028E2);
}

uint32_t func_0028E2(uint32_t v) {
    table_a0(0x0035AC);
    { uint32_t w = read16(A0 + sext_w(D0) + 4); write16(PALETTE + 0x5C, w); flags_move_w(w); } charge(22); // MOVE.W 4(A0,D0.W),($FC5C).w
    JMP(0x0028E8);
}

uint32_t func_0028E8(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 31)) JMP(0x002916);
    cycle_advance(PAL_CYCLE_INDEX_B, 4, 0x34);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002910);
}

uint32_t func_002910(uint32_t v) {
    table_a0(0x0035E8);
    copy_entry(PALETTE + 0x72, 2);
    JMP(0x002916);
}

uint32_t func_002916(uint32_t v) {
    RTS();
}

// Two cycles from the colour tables that the level start put into RAM.
uint32_t func_002918(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 0)) JMP(0x002952);
    cycle_advance(PAL_CYCLE_FRAME_A, 14, 0xFC);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x00293C);
}

uint32_t func_00293C(uint32_t v) {
    table_a0(CYCLE_RAM_TABLE_A);
    copy_entry(PALETTE + 0x70, 7);
    JMP(0x002952);
}

uint32_t func_002952(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 3)) JMP(0x0029A6);
    cycle_advance(PAL_CYCLE_INDEX_B, 10, 0x3E8);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002976);
}

// Three 10-byte blocks of the entry, last first: +80, +40, +0.
uint32_t func_002976(uint32_t v) {
    table_a0(CYCLE_RAM_TABLE_B);
    movea_l(A0 + sext_w(D0), A0);                   charge(12);  // LEA (A0,D0.W),A0
    movea_w(PALETTE + 0x42, A1);                    charge(8);   // LEA ($FC42).w,A1
    static const uint32_t blocks[3] = {80, 40, 0};
    for (uint32_t block : blocks) {
        { uint32_t l = read32(A0 + block); write32(A1, l); A1 += 4; flags_move_l(l); } charge(24);     // MOVE.L block(A0),(A1)+
        { uint32_t l = read32(A0 + block + 4); write32(A1, l); A1 += 4; flags_move_l(l); } charge(24); // MOVE.L block+4(A0),(A1)+
        { uint32_t w = read16(A0 + block + 8); write16(A1, w); A1 += 2; flags_move_w(w); } charge(16); // MOVE.W block+8(A0),(A1)+
    }
    JMP(0x0029A6);
}

uint32_t func_0029A6(uint32_t v) {
    RTS();
}

// By pal_cycle_mode: 0 one cycle with two fixed colours, positive two others, negative
// nothing.
uint32_t func_0029A8(uint32_t v) {
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) JMP(0x0029F0);                           // BMI.S
    charge(10); if (!Z()) JMP(0x0029F2);                         // BNE.S
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 3)) JMP(0x0029F0);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x40);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x0029D2);
}

uint32_t func_0029D2(uint32_t v) {
    table_a0(0x003620);
    copy_entry(PALETTE + 0x54, 4);
    move_w_m(0x0E02, PALETTE + 0x5C);               charge(16);  // MOVE.W #$E02,($FC5C).w
    move_w_m(0x0E02, PALETTE + 0x7C);               charge(16);  // MOVE.W #$E02,($FC7C).w
    JMP(0x0029F0);
}

uint32_t func_0029F0(uint32_t v) {
    RTS();
}

uint32_t func_0029F2(uint32_t v) {
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 0)) JMP(0x002A4E);
    cycle_advance(PAL_CYCLE_INDEX_B, 8, 0x78);
    cycle_wrap(PAL_CYCLE_INDEX_B);
    JMP(0x002A14);
}

uint32_t func_002A14(uint32_t v) {
    table_a0(0x003660);
    copy_entry(PALETTE + 0x54, 4);
    cycle_advance(PAL_CYCLE_FRAME_C, 2, 0x0C);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x002A3C);
}

uint32_t func_002A3C(uint32_t v) {
    table_a0(0x0036E0);
    { uint32_t w = read16(A0 + sext_w(D0)); write16(PALETTE + 0x5C, w); flags_move_w(w); } charge(22); // MOVE.W (A0,D0.W),($FC5C).w
    { uint32_t w = read16(A0 + sext_w(D0)); write16(PALETTE + 0x7C, w); flags_move_w(w); } charge(22); // MOVE.W (A0,D0.W),($FC7C).w
    JMP(0x002A4E);
}

uint32_t func_002A4E(uint32_t v) {
    RTS();
}

// A cycle unless pal_cycle_mode is negative; a second one while it is positive.
uint32_t func_002A50(uint32_t v) {
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (N()) JMP(0x002ABE);                           // BMI.S
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 15)) JMP(0x002A8A);
    cycle_advance(PAL_CYCLE_FRAME_A, 8, 0x80);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002A78);
}

uint32_t func_002A78(uint32_t v) {
    table_a0(0x00327E);
    copy_entry(PALETTE + 0x42, 4);
    JMP(0x002A8A);
}

uint32_t func_002A8A(uint32_t v) {
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(8); if (Z()) JMP(0x002ABE);                           // BEQ.S
    if (!cycle_delay(PAL_CYCLE_DELAY_B, 7)) JMP(0x002ABE);
    cycle_advance(PAL_CYCLE_FRAME_C, 4, 0x3C);
    cycle_wrap(PAL_CYCLE_FRAME_C);
    JMP(0x002AB2);
}

uint32_t func_002AB2(uint32_t v) {
    table_a0(0x0036EC);
    copy_entry(PALETTE + 0x78, 2);
    JMP(0x002ABE);
}

uint32_t func_002ABE(uint32_t v) {
    RTS();
}

// One cycle every 8 frames, only while pal_cycle_mode is 0.
uint32_t func_002AC0(uint32_t v) {
    tst_b(read8(PAL_CYCLE_MODE));                   charge(12);  // TST.B ($F650).w
    charge(10); if (!Z()) JMP(0x002AF4);                         // BNE.S
    if (!cycle_delay(PAL_CYCLE_DELAY_A, 7)) JMP(0x002AF4);
    cycle_advance(PAL_CYCLE_FRAME_A, 4, 0x28);
    cycle_wrap(PAL_CYCLE_FRAME_A);
    JMP(0x002AE8);
}

uint32_t func_002AE8(uint32_t v) {
    table_a0(0x003728);
    copy_entry(PALETTE + 0x62, 2);
    JMP(0x002AF4);
}

uint32_t func_002AF4(uint32_t v) {
    RTS();
}
