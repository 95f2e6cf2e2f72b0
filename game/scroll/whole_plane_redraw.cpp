// Whole-plane and screen-area redraws: zone init routines, act switches and events fill
// a plane (or the screen's part of it) at once. Each strip is drawn into the tile-update
// queue from A0 = $FFF100 and flushed to VRAM straight away, so the queue never holds
// more than one strip. Band tables: A4 = band extents (ROM words, no terminator), A5 =
// band positions (4 bytes per band, the position first); the search only moves forward.
#include "game/scroll/ram.h"
#include "game/scroll/tile_queue_room.h"
#include "runtime/translated.h"

// One row strip of D6 blocks at (D1, D0) into the queue at A0, to the name-table address
// D5 that the caller chooses: no split at the right edge, no flush.
uint32_t func_04ECAA(uint32_t) {
    asr_w(4, D1);                                   charge(14);  // ASR.W #4,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    asr_w(3, D1);                                   charge(12);  // ASR.W #3,D1
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    and_w(0x000E, D2);                              charge(8);   // ANDI.W #$E,D2
    if (tile_queue_refuses(A0, 1, D6)) return 0;
    move_w_m(D5, pi_w(A0));                         charge(8);   // MOVE.W D5,(A0)+
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    sub_w(1, D3);                                   charge(4);   // SUBQ.W #1,D3
    move_w_m(D3, pi_w(A0));                         charge(8);   // MOVE.W D3,(A0)+
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    move_w(D6, D3);                                 charge(4);   // MOVE.W D6,D3
    lsl_w(2, D3);                                   charge(10);  // LSL.W #2,D3
    adda_w(D3, A0);                                 charge(8);   // ADDA.W D3,A0
    JSR(0x04ECC8, func_04EC48, 18);                              // BSR.S $04EC48
    sub_w(1, D6);                                   charge(4);   // SUBQ.W #1,D6
    charge(10); JMP(0x04EBF2);                                   // BRA.W $04EBF2
}

// The whole plane from one x: 16 rows of 32 blocks from y = D0 down, x = D1.
uint32_t func_04ECCE(uint32_t) {
    moveq(15, D2);                                  charge(4);   // MOVEQ #15,D2
row:
    movem_l_store_predec(0x0107, A7);               charge(40);  // MOVEM.L D0-D2/A0,-(A7)
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    JSR(0x04ECDA, func_04EB6C, 18);                              // BSR.W $04EB6C
    JSR(0x04ECDE, func_04E758, 18);                              // BSR.W $04E758
    movem_l_load_postinc(0x0107, A7);               charge(44);  // MOVEM.L (A7)+,D0-D2/A0
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D2)) goto row;                          // DBF D2,row
    RTS();                                                       // RTS
}

// The whole plane in horizontal bands: 16 rows of 32 blocks from y = D0 down, each at
// the x of the band it falls in.
uint32_t func_04ECEC(uint32_t) {
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    moveq(15, D3);                                  charge(4);   // MOVEQ #15,D3
band_search:
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (N()) goto in_band;                            // BMI.S in_band
    add_w(read16(pi_w(A4)), D2);                    charge(8);   // ADD.W (A4)+,D2
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    charge(10); goto band_search;                                // BRA.S band_search
in_band:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    movem_l_store_predec(0x310D, A7);               charge(56);  // MOVEM.L D0/D2-D3/A0/A4-A5,-(A7)
    JSR(0x04ED06, func_04EB6C, 18);                              // BSR.W $04EB6C
    JSR(0x04ED0A, func_04E758, 18);                              // BSR.W $04E758
    movem_l_load_postinc(0x310D, A7);               charge(60);  // MOVEM.L (A7)+,D0/D2-D3/A0/A4-A5
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D3)) goto band_search;                  // DBF D3,band_search
    RTS();                                                       // RTS
}

// The whole plane in vertical bands: 32 columns of 16 blocks from x = D0 rightwards,
// each from the top y of the band it falls in.
uint32_t func_04ED18(uint32_t) {
    move_w(read16(pi_w(A4)), D2);                   charge(8);   // MOVE.W (A4)+,D2
    moveq(31, D3);                                  charge(4);   // MOVEQ #31,D3
band_search:
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (N()) goto in_band;                            // BMI.S in_band
    add_w(read16(pi_w(A4)), D2);                    charge(8);   // ADD.W (A4)+,D2
    adda_w(4, A5);                                  charge(8);   // ADDQ.W #4,A5
    charge(10); goto band_search;                                // BRA.S band_search
in_band:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    movem_l_store_predec(0x310D, A7);               charge(56);  // MOVEM.L D0/D2-D3/A0/A4-A5,-(A7)
    JSR(0x04ED32, func_04E9AE, 18);                              // BSR.W $04E9AE
    JSR(0x04ED36, func_04E758, 18);                              // BSR.W $04E758
    movem_l_load_postinc(0x310D, A7);               charge(60);  // MOVEM.L (A7)+,D0/D2-D3/A0/A4-A5
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D3)) goto band_search;                  // DBF D3,band_search
    RTS();                                                       // RTS
}

// D2 + 1 wide-plane rows of D6 blocks from y = D0 down at x = D1, each flushed with the
// wide-plane flush.
uint32_t func_04ED44(uint32_t) {
row:
    movem_l_store_predec(0x0147, A7);               charge(48);  // MOVEM.L D0-D2/D6/A0,-(A7)
    JSR(0x04ED4C, func_04EC6A, 18);                              // BSR.W $04EC6A
    JSR(0x04ED50, func_04E7DA, 18);                              // BSR.W $04E7DA
    movem_l_load_postinc(0x0147, A7);               charge(52);  // MOVEM.L (A7)+,D0-D2/D6/A0
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D2)) goto row;                          // DBF D2,row
    RTS();                                                       // RTS
}

// The screen's part of a plane with every interrupt masked: 15 rows of D6 blocks from
// (D1, D0). Through 0x04ED62 plane A's screen area (21 blocks from the plane A camera),
// through 0x04ED5E the same 32 blocks wide. Returns with interrupt mask 3.
static uint32_t screen_area_redraw(uint32_t entry) {
    switch (entry) {
    case 0x04ED5E: goto loc_04ED5E;
    case 0x04ED62: goto loc_04ED62;
    case 0x04ED6C: goto loc_04ED6C;
    }
loc_04ED5E:
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    charge(10); goto plane_a_camera;                             // BRA.S plane_a_camera
loc_04ED62:
    moveq(21, D6);                                  charge(4);   // MOVEQ #21,D6
plane_a_camera:
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
loc_04ED6C:
    move_to_sr(0x2700);                             charge(16);  // MOVE.W #$2700,SR
    moveq(14, D2);                                  charge(4);   // MOVEQ #14,D2
row:
    movem_l_store_predec(0x0147, A7);               charge(48);  // MOVEM.L D0-D2/D6/A0,-(A7)
    JSR(0x04ED7A, func_04EB6C, 18);                              // BSR.W $04EB6C
    JSR(0x04ED7E, func_04E758, 18);                              // BSR.W $04E758
    movem_l_load_postinc(0x0147, A7);               charge(52);  // MOVEM.L (A7)+,D0-D2/D6/A0
    add_w(0x0010, D0);                              charge(8);   // ADDI.W #$10,D0
    charge(10); if (dbra(D2)) goto row;                          // DBF D2,row
    move_to_sr(0x2300);                             charge(16);  // MOVE.W #$2300,SR
    RTS();                                                       // RTS
}
uint32_t func_04ED5E(uint32_t) { return screen_area_redraw(0x04ED5E); }
uint32_t func_04ED62(uint32_t) { return screen_area_redraw(0x04ED62); }
uint32_t func_04ED6C(uint32_t) { return screen_area_redraw(0x04ED6C); }
