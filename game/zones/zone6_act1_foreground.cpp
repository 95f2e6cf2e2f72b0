// Zone 6 act 1's foreground (plane A) events, entered through the scroll engine's zone/act
// tables: at level start a layout patch (rows 28-31 point at a blank row, chunk 0xDB goes
// in at row 18 column 0x79 with its block list rotated by three rows), the column event's
// rest position, the wall and block 3 when the level starts past them, and the layout block
// under player 1. Every frame: the shake, character 2's top-limit spot, the one-off patch an
// object asks for with event_trigger_a = 0x55, the layout blocks and the column event.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t COLUMN_BAND_TABLE = 0x23E598;  // ROM: plane A's vertical bands

static uint32_t zone6_foreground_init(uint32_t entry) {
    switch (entry) {
    case 0x053EAE: goto loc_053EAE;
    case 0x053ECC: goto loc_053ECC;
    case 0x053EDC: goto loc_053EDC;
    case 0x053F06: goto loc_053F06;
    case 0x053F0A: goto loc_053F0A;
    }
loc_053E96:
    move_w(read16(A3 + 4), D0);                     charge(12);  // MOVE.W 4(A3),D0
    sub_w(0x0076, D0);                              charge(8);   // SUBI.W #$76,D0
    move_w_m(D0, A3 + 0x70);                        charge(12);  // MOVE.W D0,$70(A3)
    move_w_m(D0, A3 + 0x74);                        charge(12);  // MOVE.W D0,$74(A3)
    move_w_m(D0, A3 + 0x78);                        charge(12);  // MOVE.W D0,$78(A3)
    move_w_m(D0, A3 + 0x7C);                        charge(12);  // MOVE.W D0,$7C(A3)
loc_053EAE:
    movea_w(read16(A3 + 0x48), A1);                 charge(12);  // MOVEA.W $48(A3),A1
    movea_w(read16(A3 + 0x4C), A5);                 charge(12);  // MOVEA.W $4C(A3),A5
    move_b_m(read8(A1 + 0x79), A5 + 0x79);          charge(20);  // MOVE.B $79(A1),$79(A5)
    move_b_m(0xDB, A1 + 0x79);                      charge(16);  // MOVE.B #$DB,$79(A1)
    BSR(0x053EC6, func_054146, 18);                              // BSR.W $054146
    movea_w(0xA948, A1);                            charge(8);   // LEA ($A948).w,A1
    moveq(13, D1);                                  charge(4);   // MOVEQ #13,D1
loc_053ECC:
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D1)) goto loc_053ECC;                   // DBF D1,loc_053ECC
    BSR(0x053ED6, func_053FF8, 18);                              // BSR.W $053FF8
    movea_w(0xA900, A1);                            charge(8);   // LEA ($A900).w,A1
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_053EDC:
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    charge(10); if (dbra(D1)) goto loc_053EDC;                   // DBF D1,loc_053EDC
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (cc_eq()) goto loc_053F06;                     // BEQ.S loc_053F06
    cmp_w(0x3B60, read16(CAMERA_X));                charge(16);  // CMPI.W #$3B60,($EE78).w
    charge(8); if (cc_cs()) goto loc_053F0A;                     // BCS.S loc_053F0A
    JSR(0x053EFE, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (cc_ne()) goto loc_053F06;                    // BNE.S loc_053F06
    move_l_m(0x00054164, A1 + OBJ_CODE);            charge(20);  // MOVE.L #$00054164,(A1)
loc_053F06:
    BSR(0x053F0A, func_0540D0, 18);                              // BSR.W $0540D0
loc_053F0A:
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(12);  // MOVE.W ($B014).w,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    JSR(0x053F1A, func_23E458, 20);                              // JSR ($23E458).l
    BSR(0x053F1E, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}
uint32_t func_053E96(uint32_t) { return zone6_foreground_init(0x053E96); }
uint32_t func_053EAE(uint32_t) { return zone6_foreground_init(0x053EAE); }
uint32_t func_053ECC(uint32_t) { return zone6_foreground_init(0x053ECC); }
uint32_t func_053EDC(uint32_t) { return zone6_foreground_init(0x053EDC); }
uint32_t func_053F06(uint32_t) { return zone6_foreground_init(0x053F06); }
uint32_t func_053F0A(uint32_t) { return zone6_foreground_init(0x053F0A); }

// The frame routine; every path ends in one of plane A's draws.
static uint32_t zone6_foreground_frame(uint32_t entry) {
    switch (entry) {
    case 0x053F50: goto loc_053F50;
    case 0x053F6A: goto loc_053F6A;
    }
loc_053F22:
    move_w(read16(SCREEN_SHAKE_OFFSET), D0);        charge(12);  // MOVE.W ($EECE).w,D0
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    BSR(0x053F2E, func_05410C, 18);                              // BSR.W $05410C
    cmp_w(0x0055, read16(EVENT_TRIGGER_A));         charge(16);  // CMPI.W #$55,($EEC4).w
    charge(10); if (cc_ne()) goto loc_053F6A;                    // BNE.S loc_053F6A
    clr_w_m(EVENT_TRIGGER_A);                       charge(16);  // CLR.W ($EEC4).w
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (cc_eq()) goto loc_053F50;                     // BEQ.S loc_053F50
    movea_w(read16(A3 + 8), A1);                    charge(12);  // MOVEA.W 8(A3),A1
    move_b_m(0xDA, A1 + 0x7D);                      charge(16);  // MOVE.B #$DA,$7D(A1)
redraw:
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
    // Character 2 alone: row 19's chunk at column 0x78 copied into row 20, columns 0x78-0x7A.
loc_053F50:
    movea_w(read16(A3 + 0x4C), A1);                 charge(12);  // MOVEA.W $4C(A3),A1
    movea_w(read16(A3 + 0x50), A5);                 charge(12);  // MOVEA.W $50(A3),A5
    move_b(read8(A1 + 0x78), D0);                   charge(12);  // MOVE.B $78(A1),D0
    move_b_m(D0, A5 + 0x78);                        charge(12);  // MOVE.B D0,$78(A5)
    move_b_m(D0, A5 + 0x79);                        charge(12);  // MOVE.B D0,$79(A5)
    move_b_m(D0, A5 + 0x7A);                        charge(12);  // MOVE.B D0,$7A(A5)
    charge(10); goto redraw;                                     // BRA.S redraw
    // The layout blocks: the box search while none is in, else the installed block's range.
loc_053F6A:
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(12);  // MOVE.W ($B014).w,D1
    move_w(read16(EVENT_SCRATCH_F), D2);            charge(12);  // MOVE.W ($EED2).w,D2
    charge(10); if (cc_ne()) JMP(0x053F86);                      // BNE.S $053F86
    JSR(0x053F7E, func_23E458, 20);                              // JSR ($23E458).l
    tst_w(D3);                                      charge(4);   // TST.W D3
    charge(8); if (cc_mi()) JMP(0x053FE2);                       // BMI.S $053FE2
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
}
uint32_t func_053F22(uint32_t) { return zone6_foreground_frame(0x053F22); }
uint32_t func_053F50(uint32_t) { return zone6_foreground_frame(0x053F50); }
uint32_t func_053F6A(uint32_t) { return zone6_foreground_frame(0x053F6A); }

// The column event's step, then plane A drawn over its twelve vertical bands.
uint32_t func_053FE2(uint32_t) {
    BSR(0x053FE6, func_053FF8, 18);                              // BSR.W $053FF8
    movea_l(COLUMN_BAND_TABLE, A4);                 charge(12);  // LEA ($23E598).l,A4
    movea_w(0xA900, A5);                            charge(8);   // LEA ($A900).w,A5
    moveq(15, D6);                                  charge(4);   // MOVEQ #15,D6
    moveq(12, D5);                                  charge(4);   // MOVEQ #12,D5
    charge(10); JMP(0x04EE9E);                                   // BRA.W $04EE9E
}

// Character 2 alone on the ledge at x 0x37C0-0x3800, y 0x600-0x680: the top camera limit
// is 0x40C above y 0x640 and 0 below.
static uint32_t zone6_top_limit(uint32_t entry) {
    switch (entry) {
    case 0x054140: goto loc_054140;
    case 0x054144: goto loc_054144;
    }
loc_05410C:
    cmp_w(0x0003, read16(PLAYER_MODE));             charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (cc_ne()) goto loc_054144;                    // BNE.S loc_054144
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    cmp_w(0x37C0, D0);                              charge(8);   // CMPI.W #$37C0,D0
    charge(8); if (cc_cs()) goto loc_054144;                     // BCS.S loc_054144
    cmp_w(0x3800, D0);                              charge(8);   // CMPI.W #$3800,D0
    charge(10); if (cc_hi()) goto loc_054144;                    // BHI.S loc_054144
    move_w(read16(PLAYER_1 + OBJ_Y), D0);           charge(12);  // MOVE.W ($B014).w,D0
    cmp_w(0x0600, D0);                              charge(8);   // CMPI.W #$600,D0
    charge(8); if (cc_cs()) goto loc_054144;                     // BCS.S loc_054144
    cmp_w(0x0680, D0);                              charge(8);   // CMPI.W #$680,D0
    charge(10); if (cc_hi()) goto loc_054144;                    // BHI.S loc_054144
    move_w(0x040C, D1);                             charge(8);   // MOVE.W #$40C,D1
    cmp_w(0x0640, D0);                              charge(8);   // CMPI.W #$640,D0
    charge(8); if (cc_cs()) goto loc_054140;                     // BCS.S loc_054140
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
loc_054140:
    move_w_m(D1, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D1,($EE18).w
loc_054144:
    RTS();                                                       // RTS
}
uint32_t func_05410C(uint32_t) { return zone6_top_limit(0x05410C); }
uint32_t func_054140(uint32_t) { return zone6_top_limit(0x054140); }
uint32_t func_054144(uint32_t) { return zone6_top_limit(0x054144); }

// Chunk 0xDB's 64 block words ($FF6D80-$FF6DFE) rotated toward the higher address, one
// word per pass; from 0x054146 24 passes, three block rows.
static uint32_t chunk_db_rotate(uint32_t entry) {
    switch (entry) {
    case 0x054148: goto loc_054148;
    case 0x054156: goto loc_054156;
    }
loc_054146:
    moveq(23, D2);                                  charge(4);   // MOVEQ #23,D2
loc_054148:
    movea_l(0xFF6E00, A1);                          charge(12);  // LEA ($FF6E00).l,A1
    movea_l(A1 - 2, A5);                            charge(8);   // LEA -2(A1),A5
    move_w(read16(A5), D0);                         charge(8);   // MOVE.W (A5),D0
    moveq(62, D1);                                  charge(4);   // MOVEQ #62,D1
loc_054156:
    move_w_m(read16(pd_w(A5)), pd_w(A1));           charge(14);  // MOVE.W -(A5),-(A1)
    charge(10); if (dbra(D1)) goto loc_054156;                   // DBF D1,loc_054156
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    charge(10); if (dbra(D2)) goto loc_054148;                   // DBF D2,loc_054148
    RTS();                                                       // RTS
}
uint32_t func_054146(uint32_t) { return chunk_db_rotate(0x054146); }
uint32_t func_054148(uint32_t) { return chunk_db_rotate(0x054148); }
uint32_t func_054156(uint32_t) { return chunk_db_rotate(0x054156); }
