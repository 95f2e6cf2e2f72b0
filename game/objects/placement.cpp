// Object placement from the act's object layout: the dispatch on object_load_routine, the
// start-up (object code table, respawn table, layout, mode), the load-all pass that creates
// every entry below a fixed x once, the windowed start-up that sets the two layout
// pointers around the camera before the first window update, and the creation of one
// object from a layout entry.
//
// A layout entry is 6 bytes: x word, y word (bits 0-11 y, bit 13 x-flip, bit 14 y-flip,
// bit 15 create at any height), object id (index into the code table), subtype. Each entry
// has a respawn byte (bit 7: its object exists) in the same order; A0 walks the layout and
// A3 the respawn bytes in step.
#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Placement, called once per level frame (and once by the level start-up). State 0 starts
// up, states 4 and 8 run the window update, state 0x0C (load-all done) returns at once.
// The start-up chooses the code table by zone, clears the respawn table unless the level
// is re-entered, finds the act's layout and then either loads everything below a fixed x
// (zones 0x13, 0x15, the scene 0x1701 and split-screen play) or sets up the window.
static uint32_t object_placement(uint32_t entry) {
    switch (entry) {
    case 0x01B69A: goto loc_01B69A;
    case 0x01B69E: goto loc_01B69E;
    case 0x01B6A2: goto loc_01B6A2;
    case 0x01B6A6: goto loc_01B6A6;
    case 0x01B6A8: goto loc_01B6A8;
    case 0x01B6C4: goto loc_01B6C4;
    case 0x01B6CA: goto loc_01B6CA;
    case 0x01B6E2: goto loc_01B6E2;
    case 0x01B6E8: goto loc_01B6E8;
    case 0x01B720: goto loc_01B720;
    case 0x01B742: goto loc_01B742;
    case 0x01B74C: goto loc_01B74C;
    case 0x01B768: goto loc_01B768;
    case 0x01B76A: goto loc_01B76A;
    case 0x01B784: goto loc_01B784;
    case 0x01B78E: goto loc_01B78E;
    case 0x01B79A: goto loc_01B79A;
    case 0x01B7A2: goto loc_01B7A2;
    case 0x01B7AC: goto loc_01B7AC;
    case 0x01B7C4: goto loc_01B7C4;
    case 0x01B7CE: goto loc_01B7CE;
    case 0x01B7D8: goto loc_01B7D8;
    }
loc_01B690:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(OBJECT_LOAD_ROUTINE), D0);         charge(12);  // MOVE.B ($F76C).w,D0
    charge(14); JMP(0x01B69A + sext_w(D0));                      // JMP $01B69A(PC,D0.W)
loc_01B69A:
    charge(10); goto loc_01B6A8;                                 // BRA.W loc_01B6A8
loc_01B69E:
    charge(10); JMP(0x01B7F2);                                   // BRA.W $01B7F2
loc_01B6A2:
    charge(10); JMP(0x01B7F2);                                   // BRA.W $01B7F2
loc_01B6A6:
    // State 0x0C: the load-all pass is done and nothing is placed any more.
    RTS();                                                       // RTS

    // Start-up: the object code table by zone (0x0952A2 for 7-0x0D and 0x16 up).
loc_01B6A8:
    move_l(OBJECT_CODE_TABLE_B, D0);                charge(12);  // MOVE.L #$0952A2,D0
    move_b(read8(ZONE_ACT), D1);                    charge(12);  // MOVE.B ($FE10).w,D1
    cmp_b(0x16, D1);                                charge(8);   // CMPI.B #$16,D1
    charge(10); if (!C()) goto loc_01B6CA;                       // BCC.S loc_01B6CA
    cmp_b(0x0E, D1);                                charge(8);   // CMPI.B #$E,D1
    charge(10); if (!C()) goto loc_01B6C4;                       // BCC.S loc_01B6C4
    cmp_b(0x07, D1);                                charge(8);   // CMPI.B #7,D1
    charge(10); if (!C()) goto loc_01B6CA;                       // BCC.S loc_01B6CA
loc_01B6C4:
    move_l(OBJECT_CODE_TABLE_A, D0);                charge(12);  // MOVE.L #$094EA2,D0
loc_01B6CA:
    move_l_m(D0, OBJECT_CODE_TABLE);                charge(16);  // MOVE.L D0,($EF5A).w
    add_b_m(4, OBJECT_LOAD_ROUTINE);                charge(16);  // ADDQ.B #4,($F76C).w
    tst_b(read8(SPECIAL_ENTRY_FLAG));               charge(12);  // TST.B ($FF97).w
    charge(10); if (!Z()) goto loc_01B6E8;                       // BNE.S loc_01B6E8
    movea_l(abs_w(RESPAWN_TABLE), A0);              charge(8);   // LEA ($EB00).w,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0x00BF, D1);                             charge(8);   // MOVE.W #$BF,D1
loc_01B6E2:
    move_l_m(D0, pi_l(A0));                         charge(12);  // MOVE.L D0,(A0)+
    charge(10); if (dbra(D1)) goto loc_01B6E2;                   // DBF D1,loc_01B6E2
loc_01B6E8:
    // The act's layout: offset zone x 8 + 4 x (act bit 0).
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    movea_l(OBJECT_LAYOUT_INDEX, A0);               charge(12);  // LEA ($1E3D98).l,A0
    movea_l(read32(A0 + sext_w(D0)), A0);           charge(18);  // MOVEA.L 0(A0,D0.W),A0
    // The mode: 0x1701 loads all; zones 0x16 up and 0x14 are windowed; 0x13 and 0x15
    // load all; the others load all only in split-screen play.
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(8); if (Z()) goto loc_01B720;                         // BEQ.S loc_01B720
    move_b(read8(ZONE_ACT), D1);                    charge(12);  // MOVE.B ($FE10).w,D1
    cmp_b(0x16, D1);                                charge(8);   // CMPI.B #$16,D1
    charge(10); if (!C()) goto loc_01B76A;                       // BCC.S loc_01B76A
    cmp_b(0x13, D1);                                charge(8);   // CMPI.B #$13,D1
    charge(8); if (C()) goto by_split_screen;                    // BCS.S by_split_screen
    cmp_b(0x14, D1);                                charge(8);   // CMPI.B #$14,D1
    charge(10); if (!Z()) goto loc_01B720;                       // BNE.S loc_01B720
    charge(10); goto loc_01B76A;                                 // BRA.S loc_01B76A
by_split_screen:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01B76A;                         // BEQ.S loc_01B76A

    // Load-all pass: every entry below x 0x800 (0x1780 in the scene 0x1701), in layout
    // order, into free slots in ascending order, until the slots run out.
loc_01B720:
    add_b_m(8, OBJECT_LOAD_ROUTINE);                charge(16);  // ADDQ.B #8,($F76C).w
    JSR(0x01B728, func_01BAF2, 18);                              // BSR.W $01BAF2
    charge(10); if (!Z()) goto loc_01B74C;                       // BNE.S loc_01B74C
    movea_l(abs_w(PRELOAD_RESPAWN_BYTE), A3);       charge(8);   // LEA ($F712).w,A3
    movea_l(read32(OBJECT_CODE_TABLE), A4);         charge(16);  // MOVEA.L ($EF5A).w,A4
    move_w(0x0800, D6);                             charge(8);   // MOVE.W #$800,D6
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(10); if (!Z()) goto loc_01B742;                       // BNE.S loc_01B742
    move_w(0x1780, D6);                             charge(8);   // MOVE.W #$1780,D6
loc_01B742:
    cmp_w(read16(A0), D6);                          charge(8);   // CMP.W (A0),D6
    charge(8); if (cc_ls()) goto loc_01B74C;                     // BLS.S loc_01B74C
    JSR(0x01B74A, func_01BA0C, 18);                              // BSR.W $01BA0C
    charge(8); if (Z()) goto loc_01B742;                         // BEQ.S loc_01B742
loc_01B74C:
    clr_w_m(CAMERA_X_COARSE);                       charge(16);  // CLR.W ($F7DA).w
    cmp_w(0x1701, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1701,($FE10).w
    charge(10); if (!Z()) goto loc_01B768;                       // BNE.S loc_01B768
    move_w(read16(CAMERA_X), D0);                   charge(12);  // MOVE.W ($EE78).w,D0
    sub_w(0x0080, D0);                              charge(8);   // SUBI.W #$80,D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    move_w_m(D0, CAMERA_X_COARSE);                  charge(12);  // MOVE.W D0,($F7DA).w
loc_01B768:
    RTS();                                                       // RTS

    // Windowed start-up: both pointers from the layout's start; zone 0x14 keeps its
    // respawn bytes in the second table, always cleared.
loc_01B76A:
    move_l_m(A0, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A0,($F772).w
    move_l_m(A0, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A0,($F776).w
    movea_l(abs_w(RESPAWN_TABLE), A3);              charge(8);   // LEA ($EB00).w,A3
    cmp_b(0x14, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$14,($FE10).w
    charge(10); if (!Z()) goto loc_01B78E;                       // BNE.S loc_01B78E
    movea_l(abs_w(RESPAWN_TABLE_ALT), A3);          charge(8);   // LEA ($8400).w,A3
    moveq(0x7F, D6);                                charge(4);   // MOVEQ #$7F,D6
loc_01B784:
    clr_l_m(pi_l(A3));                              charge(20);  // CLR.L (A3)+
    charge(10); if (dbra(D6)) goto loc_01B784;                   // DBF D6,loc_01B784
    movea_l(abs_w(RESPAWN_TABLE_ALT), A3);          charge(8);   // LEA ($8400).w,A3
loc_01B78E:
    // The column left of the camera's (clamped at 0).
    move_w(read16(CAMERA_X), D6);                   charge(12);  // MOVE.W ($EE78).w,D6
    sub_w(0x0080, D6);                              charge(8);   // SUBI.W #$80,D6
    charge(10); if (!C()) goto loc_01B79A;                       // BCC.S loc_01B79A
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
loc_01B79A:
    and_w(0xFF80, D6);                              charge(8);   // ANDI.W #$FF80,D6
    movea_l(read32(OBJECT_LAYOUT_RIGHT), A0);       charge(16);  // MOVEA.L ($F772).w,A0
loc_01B7A2:
    // The right pointer passes the entries left of that column.
    cmp_w(read16(A0), D6);                          charge(8);   // CMP.W (A0),D6
    charge(8); if (cc_ls()) goto loc_01B7AC;                     // BLS.S loc_01B7AC
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); goto loc_01B7A2;                                 // BRA.S loc_01B7A2
loc_01B7AC:
    move_l_m(A0, OBJECT_LAYOUT_RIGHT);              charge(16);  // MOVE.L A0,($F772).w
    move_w_m(A3, OBJECT_LAYOUT_RIGHT_RESPAWN);      charge(12);  // MOVE.W A3,($F77A).w
    movea_l(abs_w(RESPAWN_TABLE), A3);              charge(8);   // LEA ($EB00).w,A3
    cmp_b(0x14, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$14,($FE10).w
    charge(10); if (!Z()) goto loc_01B7C4;                       // BNE.S loc_01B7C4
    movea_l(abs_w(RESPAWN_TABLE_ALT), A3);          charge(8);   // LEA ($8400).w,A3
loc_01B7C4:
    // The left pointer passes the entries left of the column before that one.
    movea_l(read32(OBJECT_LAYOUT_LEFT), A0);        charge(16);  // MOVEA.L ($F776).w,A0
    sub_w(0x0080, D6);                              charge(8);   // SUBI.W #$80,D6
    charge(8); if (C()) goto loc_01B7D8;                         // BCS.S loc_01B7D8
loc_01B7CE:
    cmp_w(read16(A0), D6);                          charge(8);   // CMP.W (A0),D6
    charge(8); if (cc_ls()) goto loc_01B7D8;                     // BLS.S loc_01B7D8
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    adda_w(1, A3);                                  charge(8);   // ADDQ.W #1,A3
    charge(10); goto loc_01B7CE;                                 // BRA.S loc_01B7CE
loc_01B7D8:
    // The update that follows sees a move to the right and creates the window's entries.
    move_l_m(A0, OBJECT_LAYOUT_LEFT);               charge(16);  // MOVE.L A0,($F776).w
    move_w_m(A3, OBJECT_LAYOUT_LEFT_RESPAWN);       charge(12);  // MOVE.W A3,($F77C).w
    move_w_m(0xFFFF, OBJECT_LAYOUT_COARSE_X);       charge(16);  // MOVE.W #$FFFF,($F76E).w
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    move_w_m(D0, OBJECT_LAYOUT_COARSE_Y);           charge(12);  // MOVE.W D0,($F770).w
    FALL_THROUGH(0x01B7F2);
}
uint32_t func_01B690(uint32_t) { return object_placement(0x01B690); }
uint32_t func_01B69A(uint32_t) { return object_placement(0x01B69A); }
uint32_t func_01B69E(uint32_t) { return object_placement(0x01B69E); }
uint32_t func_01B6A2(uint32_t) { return object_placement(0x01B6A2); }
uint32_t func_01B6A6(uint32_t) { return object_placement(0x01B6A6); }
uint32_t func_01B6A8(uint32_t) { return object_placement(0x01B6A8); }
uint32_t func_01B6C4(uint32_t) { return object_placement(0x01B6C4); }
uint32_t func_01B6CA(uint32_t) { return object_placement(0x01B6CA); }
uint32_t func_01B6E2(uint32_t) { return object_placement(0x01B6E2); }
uint32_t func_01B6E8(uint32_t) { return object_placement(0x01B6E8); }
uint32_t func_01B720(uint32_t) { return object_placement(0x01B720); }
uint32_t func_01B742(uint32_t) { return object_placement(0x01B742); }
uint32_t func_01B74C(uint32_t) { return object_placement(0x01B74C); }
uint32_t func_01B768(uint32_t) { return object_placement(0x01B768); }
uint32_t func_01B76A(uint32_t) { return object_placement(0x01B76A); }
uint32_t func_01B784(uint32_t) { return object_placement(0x01B784); }
uint32_t func_01B78E(uint32_t) { return object_placement(0x01B78E); }
uint32_t func_01B79A(uint32_t) { return object_placement(0x01B79A); }
uint32_t func_01B7A2(uint32_t) { return object_placement(0x01B7A2); }
uint32_t func_01B7AC(uint32_t) { return object_placement(0x01B7AC); }
uint32_t func_01B7C4(uint32_t) { return object_placement(0x01B7C4); }
uint32_t func_01B7CE(uint32_t) { return object_placement(0x01B7CE); }
uint32_t func_01B7D8(uint32_t) { return object_placement(0x01B7D8); }

// ---- Creating an object from a layout entry ----------------------------------------------
// In: A0 = the entry, A1 = a free slot, A3 = its respawn byte, A4 = the code table, D0 =
// the count of the last free-slot search; the entry loaders also D3/D4 = the top and the
// bottom of the vertical window and D5 = 0x0FFF. Out: A0 past the entry; Z set = go on
// (skipped, or created with A1 a further free slot), Z clear = created and no slot left.

// Unconditional creation (the load-all pass): no respawn bit and no height test.
static uint32_t create_from_entry(uint32_t entry) {
    switch (entry) {
    case 0x01BA2A: goto loc_01BA2A;
    }
loc_01BA0C:
    move_w_m(read16(pi_w(A0)), A1 + OBJ_X);         charge(16);  // MOVE.W (A0)+,$10(A1)
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    and_w(0x0FFF, D1);                              charge(8);   // ANDI.W #$FFF,D1
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    rol_w(3, D2);                                   charge(12);  // ROL.W #3,D2
    and_w(0x0003, D2);                              charge(8);   // ANDI.W #3,D2
    move_b_m(D2, A1 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D2,4(A1)
    move_b_m(D2, A1 + OBJ_STATUS);                  charge(12);  // MOVE.B D2,$2A(A1)
loc_01BA2A:
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    move_l_m(read32(A4 + sext_w(D2)), A1);          charge(26);  // MOVE.L 0(A4,D2.W),(A1)
    move_b_m(read8(pi_b(A0)), A1 + OBJ_SUBTYPE);    charge(16);  // MOVE.B (A0)+,$2C(A1)
    move_w_m(A3, A1 + OBJ_RESPAWN_ENTRY);           charge(12);  // MOVE.W A3,$48(A1)
    charge(10); JMP(0x01BAE2);                                   // BRA.W $01BAE2
}
uint32_t func_01BA0C(uint32_t) { return create_from_entry(0x01BA0C); }
uint32_t func_01BA2A(uint32_t) { return create_from_entry(0x01BA2A); }

// Entry loader of the window for a level that wraps vertically: the window's top D3 lies
// below its bottom D4, so an entry is skipped only between them (D4 < y < D3).
static uint32_t load_entry_wrapping(uint32_t entry) {
    switch (entry) {
    case 0x01BA4A: goto loc_01BA4A;
    case 0x01BA62: goto loc_01BA62;
    case 0x01BA64: goto loc_01BA64;
    case 0x01BA6C: goto loc_01BA6C;
    case 0x01BA82: goto loc_01BA82;
    }
loc_01BA40:
    tst_b(read8(A3));                               charge(8);   // TST.B (A3)
    charge(10); if (!N()) goto loc_01BA4A;                       // BPL.S loc_01BA4A
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    RTS();                                                       // RTS
loc_01BA4A:
    move_w(read16(pi_w(A0)), D7);                   charge(8);   // MOVE.W (A0)+,D7
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    charge(8); if (N()) goto loc_01BA62;                         // BMI.S loc_01BA62
    and_w(D5, D1);                                  charge(4);   // AND.W D5,D1
    cmp_w(D3, D1);                                  charge(4);   // CMP.W D3,D1
    charge(10); if (!C()) goto loc_01BA64;                       // BCC.S loc_01BA64
    cmp_w(D4, D1);                                  charge(4);   // CMP.W D4,D1
    charge(8); if (cc_ls()) goto loc_01BA64;                     // BLS.S loc_01BA64
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    RTS();                                                       // RTS
loc_01BA62:
    and_w(D5, D1);                                  charge(4);   // AND.W D5,D1
loc_01BA64:
    bset_m(7, A3);                                  charge(16);  // BSET #7,(A3)
    move_w_m(D7, A1 + OBJ_X);                       charge(12);  // MOVE.W D7,$10(A1)
loc_01BA6C:
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    rol_w(3, D2);                                   charge(12);  // ROL.W #3,D2
    and_w(0x0003, D2);                              charge(8);   // ANDI.W #3,D2
    move_b_m(D2, A1 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D2,4(A1)
    move_b_m(D2, A1 + OBJ_STATUS);                  charge(12);  // MOVE.B D2,$2A(A1)
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
loc_01BA82:
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    move_l_m(read32(A4 + sext_w(D2)), A1);          charge(26);  // MOVE.L 0(A4,D2.W),(A1)
    move_b_m(read8(pi_b(A0)), A1 + OBJ_SUBTYPE);    charge(16);  // MOVE.B (A0)+,$2C(A1)
    move_w_m(A3, A1 + OBJ_RESPAWN_ENTRY);           charge(12);  // MOVE.W A3,$48(A1)
    charge(10); JMP(0x01BAE2);                                   // BRA.S $01BAE2
}
uint32_t func_01BA40(uint32_t) { return load_entry_wrapping(0x01BA40); }
uint32_t func_01BA4A(uint32_t) { return load_entry_wrapping(0x01BA4A); }
uint32_t func_01BA62(uint32_t) { return load_entry_wrapping(0x01BA62); }
uint32_t func_01BA64(uint32_t) { return load_entry_wrapping(0x01BA64); }
uint32_t func_01BA6C(uint32_t) { return load_entry_wrapping(0x01BA6C); }
uint32_t func_01BA82(uint32_t) { return load_entry_wrapping(0x01BA82); }

// Entry loader of the window for a level without vertical wrap: an entry is created when
// D3 <= y <= D4 or its y word has bit 15, and only while its respawn bit is clear.
static uint32_t load_entry(uint32_t entry) {
    switch (entry) {
    case 0x01BA9C: goto loc_01BA9C;
    case 0x01BAAE: goto loc_01BAAE;
    case 0x01BAB4: goto loc_01BAB4;
    case 0x01BAB6: goto loc_01BAB6;
    case 0x01BAC4: goto loc_01BAC4;
    case 0x01BADA: goto loc_01BADA;
    }
loc_01BA92:
    tst_b(read8(A3));                               charge(8);   // TST.B (A3)
    charge(10); if (!N()) goto loc_01BA9C;                       // BPL.S loc_01BA9C
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    RTS();                                                       // RTS
loc_01BA9C:
    move_w(read16(pi_w(A0)), D7);                   charge(8);   // MOVE.W (A0)+,D7
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    charge(8); if (N()) goto loc_01BAB4;                         // BMI.S loc_01BAB4
    and_w(D5, D1);                                  charge(4);   // AND.W D5,D1
    cmp_w(D3, D1);                                  charge(4);   // CMP.W D3,D1
    charge(8); if (C()) goto loc_01BAAE;                         // BCS.S loc_01BAAE
    cmp_w(D4, D1);                                  charge(4);   // CMP.W D4,D1
    charge(8); if (cc_ls()) goto loc_01BAB6;                     // BLS.S loc_01BAB6
loc_01BAAE:
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    RTS();                                                       // RTS
loc_01BAB4:
    and_w(D5, D1);                                  charge(4);   // AND.W D5,D1
loc_01BAB6:
    bset_m(7, A3);                                  charge(16);  // BSET #7,(A3)
    move_w_m(D7, A1 + OBJ_X);                       charge(12);  // MOVE.W D7,$10(A1)
    move_w_m(D1, A1 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A1)
    rol_w(3, D2);                                   charge(12);  // ROL.W #3,D2
loc_01BAC4:
    and_w(0x0003, D2);                              charge(8);   // ANDI.W #3,D2
    move_b_m(D2, A1 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D2,4(A1)
    move_b_m(D2, A1 + OBJ_STATUS);                  charge(12);  // MOVE.B D2,$2A(A1)
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    move_l_m(read32(A4 + sext_w(D2)), A1);          charge(26);  // MOVE.L 0(A4,D2.W),(A1)
loc_01BADA:
    move_b_m(read8(pi_b(A0)), A1 + OBJ_SUBTYPE);    charge(16);  // MOVE.B (A0)+,$2C(A1)
    move_w_m(A3, A1 + OBJ_RESPAWN_ENTRY);           charge(12);  // MOVE.W A3,$48(A1)
    FALL_THROUGH(0x01BAE2);
}
uint32_t func_01BA92(uint32_t) { return load_entry(0x01BA92); }
uint32_t func_01BA9C(uint32_t) { return load_entry(0x01BA9C); }
uint32_t func_01BAAE(uint32_t) { return load_entry(0x01BAAE); }
uint32_t func_01BAB4(uint32_t) { return load_entry(0x01BAB4); }
uint32_t func_01BAB6(uint32_t) { return load_entry(0x01BAB6); }
uint32_t func_01BAC4(uint32_t) { return load_entry(0x01BAC4); }
uint32_t func_01BADA(uint32_t) { return load_entry(0x01BADA); }
