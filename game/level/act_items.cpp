// Act item list (zone 9): static sprites at fixed places of the act, drawn without
// objects. A ROM list sorted by x gives each item's frame and position; a window over
// it follows the camera (the items whose x lies from 8 pixels left of the screen to
// 0x150 pixels right of that), and the sprite builder writes the window's items that
// are vertically on screen straight into the sprite table after display list 0.
//
// The drawing stops when the sprite table is full (D7 negative), as the piece writer
// does, so no entry is written past the 80th.
#include "game/level/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ITEM_LIST_ROUTINES = 0x01CADA;      // ROM: word offsets by item_list_routine

// The window: set up on the act's list, then moved with the camera each frame.
static uint32_t item_window(uint32_t entry) {
    switch (entry) {
    case 0x01CADE: goto loc_01CADE;
    case 0x01CAF4: goto loc_01CAF4;
    case 0x01CB00: goto loc_01CB00;
    case 0x01CB02: goto loc_01CB02;
    case 0x01CB12: goto loc_01CB12;
    case 0x01CB14: goto loc_01CB14;
    case 0x01CB20: goto loc_01CB20;
    case 0x01CB30: goto loc_01CB30;
    case 0x01CB32: goto loc_01CB32;
    case 0x01CB3A: goto loc_01CB3A;
    case 0x01CB3C: goto loc_01CB3C;
    case 0x01CB50: goto loc_01CB50;
    case 0x01CB52: goto loc_01CB52;
    case 0x01CB5A: goto loc_01CB5A;
    case 0x01CB5C: goto loc_01CB5C;
    }
loc_01CACC:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(ITEM_LIST_ROUTINE), D0);           charge(12);  // MOVE.B ($FE65).w,D0
    move_w(read16(ITEM_LIST_ROUTINES + sext_w(D0)), D0);  charge(14);  // MOVE.W $01CADA(PC,D0.W),D0
    charge(14); JMP(ITEM_LIST_ROUTINES + sext_w(D0));            // JMP $01CADA(PC,D0.W)
loc_01CADE:
    // Set-up: the act's list, from its start.
    add_b_m(2, ITEM_LIST_ROUTINE);                  charge(16);  // ADDQ.B #2,($FE65).w
    movea_l(ITEM_LIST_ACT0, A1);                    charge(12);  // LEA ($0CAD00).l,A1
    tst_b(read8(ZONE_ACT + 1));                     charge(12);  // TST.B ($FE11).w
    charge(8); if (Z()) goto loc_01CAF4;                         // BEQ.S loc_01CAF4
    movea_l(ITEM_LIST_ACT1, A1);                    charge(12);  // LEA ($0CB81A).l,A1
loc_01CAF4:
    // The left edge: 8 pixels left of the camera, at least 1.
    move_w(read16(CAMERA_X), D4);                   charge(12);  // MOVE.W ($EE78).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_01CB02;                    // BHI.S loc_01CB02
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_01CB02;                                 // BRA.S loc_01CB02
loc_01CB00:
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
loc_01CB02:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_01CB00;                    // BHI.S loc_01CB00
    move_l_m(A1, ITEM_LIST_START);                  charge(16);  // MOVE.L A1,($FE66).w
    add_w(0x0150, D4);                              charge(8);   // ADDI.W #$150,D4
    charge(10); goto loc_01CB14;                                 // BRA.S loc_01CB14
loc_01CB12:
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
loc_01CB14:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_01CB12;                    // BHI.S loc_01CB12
    move_l_m(A1, ITEM_LIST_END);                    charge(16);  // MOVE.L A1,($FE6A).w
    RTS();                                                       // RTS
loc_01CB20:
    // Follow the camera: each end forward past smaller x, then back over larger.
    movea_l(read32(ITEM_LIST_START), A1);           charge(16);  // MOVEA.L ($FE66).w,A1
    move_w(read16(CAMERA_X), D4);                   charge(12);  // MOVE.W ($EE78).w,D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    charge(10); if (cc_hi()) goto loc_01CB32;                    // BHI.S loc_01CB32
    moveq(1, D4);                                   charge(4);   // MOVEQ #1,D4
    charge(10); goto loc_01CB32;                                 // BRA.S loc_01CB32
loc_01CB30:
    adda_w(6, A1);                                  charge(8);   // ADDQ.W #6,A1
loc_01CB32:
    cmp_w(read16(A1 + 2), D4);                      charge(12);  // CMP.W 2(A1),D4
    charge(10); if (cc_hi()) goto loc_01CB30;                    // BHI.S loc_01CB30
    charge(10); goto loc_01CB3C;                                 // BRA.S loc_01CB3C
loc_01CB3A:
    suba_w(6, A1);                                  charge(8);   // SUBQ.W #6,A1
loc_01CB3C:
    cmp_w(read16(A1 - 4), D4);                      charge(12);  // CMP.W -4(A1),D4
    charge(8); if (cc_ls()) goto loc_01CB3A;                     // BLS.S loc_01CB3A
    move_l_m(A1, ITEM_LIST_START);                  charge(16);  // MOVE.L A1,($FE66).w
    movea_l(read32(ITEM_LIST_END), A2);             charge(16);  // MOVEA.L ($FE6A).w,A2
    add_w(0x0150, D4);                              charge(8);   // ADDI.W #$150,D4
    charge(10); goto loc_01CB52;                                 // BRA.S loc_01CB52
loc_01CB50:
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
loc_01CB52:
    cmp_w(read16(A2 + 2), D4);                      charge(12);  // CMP.W 2(A2),D4
    charge(10); if (cc_hi()) goto loc_01CB50;                    // BHI.S loc_01CB50
    charge(10); goto loc_01CB5C;                                 // BRA.S loc_01CB5C
loc_01CB5A:
    suba_w(6, A2);                                  charge(8);   // SUBQ.W #6,A2
loc_01CB5C:
    cmp_w(read16(A2 - 4), D4);                      charge(12);  // CMP.W -4(A2),D4
    charge(8); if (cc_ls()) goto loc_01CB5A;                     // BLS.S loc_01CB5A
    move_l_m(A2, ITEM_LIST_END);                    charge(16);  // MOVE.L A2,($FE6A).w
    RTS();                                                       // RTS
}
uint32_t func_01CACC(uint32_t) { return item_window(0x01CACC); }
uint32_t func_01CADE(uint32_t) { return item_window(0x01CADE); }
uint32_t func_01CAF4(uint32_t) { return item_window(0x01CAF4); }
uint32_t func_01CB00(uint32_t) { return item_window(0x01CB00); }
uint32_t func_01CB02(uint32_t) { return item_window(0x01CB02); }
uint32_t func_01CB12(uint32_t) { return item_window(0x01CB12); }
uint32_t func_01CB14(uint32_t) { return item_window(0x01CB14); }
uint32_t func_01CB20(uint32_t) { return item_window(0x01CB20); }
uint32_t func_01CB30(uint32_t) { return item_window(0x01CB30); }
uint32_t func_01CB32(uint32_t) { return item_window(0x01CB32); }
uint32_t func_01CB3A(uint32_t) { return item_window(0x01CB3A); }
uint32_t func_01CB3C(uint32_t) { return item_window(0x01CB3C); }
uint32_t func_01CB50(uint32_t) { return item_window(0x01CB50); }
uint32_t func_01CB52(uint32_t) { return item_window(0x01CB52); }
uint32_t func_01CB5A(uint32_t) { return item_window(0x01CB5A); }
uint32_t func_01CB5C(uint32_t) { return item_window(0x01CB5C); }

// Drawing, from the sprite builder: A3 = the camera (plane A x, y at +4), A6 = the next
// sprite entry, D7 = entries left minus one. Items from 8 pixels above the screen to
// 231 below it take one entry each; none when the table is already full.
static uint32_t item_sprites(uint32_t entry) {
    switch (entry) {
    case 0x01CB84: goto loc_01CB84;
    case 0x01CBB6: goto loc_01CBB6;
    case 0x01CBBC: goto loc_01CBBC;
    }
loc_01CB68:
    movea_l(read32(ITEM_LIST_START), A0);           charge(16);  // MOVEA.L ($FE66).w,A0
    move_l(read32(ITEM_LIST_END), D2);              charge(16);  // MOVE.L ($FE6A).w,D2
    sub_l(A0, D2);                                  charge(8);   // SUB.L A0,D2
    charge(8); if (Z()) goto loc_01CBBC;                         // BEQ.S loc_01CBBC
    tst_w(D7);                                      charge(4);   // TST.W D7
    charge(8); if (N()) goto loc_01CBBC;                         // BMI.S loc_01CBBC
    moveq(0x78, D3);                                charge(4);   // MOVEQ #$78,D3
    move_w(read16(A3 + 4), D4);                     charge(12);  // MOVE.W 4(A3),D4
    sub_w(8, D4);                                   charge(4);   // SUBQ.W #8,D4
    move_w(0x00F0, D5);                             charge(8);   // MOVE.W #$F0,D5
loc_01CB84:
    // sy = y - (camera y - 8): drawn while below 0xF0.
    move_w(read16(A0 + 4), D1);                     charge(12);  // MOVE.W 4(A0),D1
    sub_w(D4, D1);                                  charge(4);   // SUB.W D4,D1
    cmp_w(D5, D1);                                  charge(4);   // CMP.W D5,D1
    charge(10); if (!C()) goto loc_01CBB6;                       // BCC.S loc_01CBB6
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(ITEM_SPRITE_TABLE + sext_w(D0), A2);    charge(12);  // LEA $01CBBE(PC,D0.W),A2
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    add_w(D3, D1);                                  charge(4);   // ADD.W D3,D1
    move_w_m(D1, pi_w(A6));                         charge(8);   // MOVE.W D1,(A6)+
    adda_w(1, A2);                                  charge(8);   // ADDQ.W #1,A2
    move_b_m(read8(pi_b(A2)), pi_b(A6));            charge(12);  // MOVE.B (A2)+,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w_m(read16(pi_w(A2)), pi_w(A6));           charge(12);  // MOVE.W (A2)+,(A6)+
    move_w(read16(A0 + 2), D0);                     charge(12);  // MOVE.W 2(A0),D0
    sub_w(read16(A3), D0);                          charge(8);   // SUB.W (A3),D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    add_w(read16(A2), D0);                          charge(8);   // ADD.W (A2),D0
    move_w_m(D0, pi_w(A6));                         charge(8);   // MOVE.W D0,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(8); if (N()) goto loc_01CBBC;                         // BMI.S loc_01CBBC
loc_01CBB6:
    adda_w(6, A0);                                  charge(8);   // ADDQ.W #6,A0
    sub_l(6, D2);                                   charge(8);   // SUBQ.L #6,D2
    charge(10); if (!Z()) goto loc_01CB84;                       // BNE.S loc_01CB84
loc_01CBBC:
    RTS();                                                       // RTS
}
uint32_t func_01CB68(uint32_t) { return item_sprites(0x01CB68); }
uint32_t func_01CB84(uint32_t) { return item_sprites(0x01CB84); }
uint32_t func_01CBB6(uint32_t) { return item_sprites(0x01CBB6); }
uint32_t func_01CBBC(uint32_t) { return item_sprites(0x01CBBC); }
