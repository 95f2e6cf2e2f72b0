// Basic video services: the full VDP set-up, the screen clear every screen runs before
// it builds a new picture, and the copies of tile-map rectangles into a plane table.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Full VDP set-up: the 19 register words of the ROM table at 0x0011A4, the register
// caches, cleared VSRAM, CRAM and vertical scroll, and a DMA fill of all VRAM with 0.
// D1 is preserved.
uint32_t func_00111A(uint32_t) {
    movea_l(VDP_CTRL, A0);                          charge(12);  // LEA ($C00004).l,A0
    movea_l(VDP_DATA, A1);                          charge(12);  // LEA ($C00000).l,A1
    movea_l(0x0011A4, A2);                          charge(12);  // LEA ($0011A4).l,A2
    moveq(18, D7);                                  charge(4);   // MOVEQ #18,D7
registers:
    move_w_m(read16(pi_w(A2)), A0);                 charge(12);  // MOVE.W (A2)+,(A0)
    charge(10); if (dbra(D7)) goto registers;                    // DBF D7,registers
    move_w(read16(0x0011A6), D0);                   charge(16);  // MOVE.W ($0011A6).l,D0
    move_w_m(D0, VDP_REG1_CACHE);                   charge(12);  // MOVE.W D0,($F60E).w
    move_w_m(0x8ADF, HINT_REG_CACHE);               charge(16);  // MOVE.W #$8ADF,($F624).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l_m(0x40000010, VDP_CTRL);                 charge(28);  // MOVE.L #$40000010,($C00004).l
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    move_l_m(0xC0000000, VDP_CTRL);                 charge(28);  // MOVE.L #$C0000000,($C00004).l
    move_w(63, D7);                                 charge(8);   // MOVE.W #63,D7
colours:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    charge(10); if (dbra(D7)) goto colours;                      // DBF D7,colours
    clr_l_m(VSCROLL_FACTOR);                        charge(24);  // CLR.L ($F616).w
    clr_l_m(VSCROLL_FACTOR_2);                      charge(24);  // CLR.L ($F61A).w
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8F01, A5);                           charge(12);  // MOVE.W #$8F01,(A5)
    move_l_m(0x94FF93FF, A5);                       charge(20);  // MOVE.L #$94FF93FF,(A5)
    move_w_m(0x9780, A5);                           charge(12);  // MOVE.W #$9780,(A5)
    move_l_m(0x40000080, A5);                       charge(20);  // MOVE.L #$40000080,(A5)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
dma_wait:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto dma_wait;                         // BNE.S dma_wait
    move_w_m(0x8F02, A5);                           charge(12);  // MOVE.W #$8F02,(A5)
    move_l(read32(pi_l(A7)), D1);                   charge(12);  // MOVE.L (A7)+,D1
    RTS();                                                       // RTS
}

// Screen clear, with the Z80 bus held throughout: DMA-fill the start of VRAM; then the
// plane name tables at VRAM 0xC000 and 0xE000 (entry 0x001240), or for the split-screen
// presentation the area from VRAM 0x8000 instead; then the scroll values, the sprite
// table and the h-scroll buffer, each one long beyond its buffer (entry 0x00129C).
// Every fill sets A5 to the control port itself.
static uint32_t screen_clear(uint32_t entry) {
    switch (entry) {
    case 0x0011CA: goto loc_0011CA;
    case 0x001240: goto loc_001240;
    case 0x00129C: goto loc_00129C;
    }
loc_0011CA:
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8F01, A5);                           charge(12);  // MOVE.W #$8F01,(A5)
    move_l_m(0x9400933F, A5);                       charge(20);  // MOVE.L #$9400933F,(A5)
    move_w_m(0x9780, A5);                           charge(12);  // MOVE.W #$9780,(A5)
    move_l_m(0x40000080, A5);                       charge(20);  // MOVE.L #$40000080,(A5)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
wait_start:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto wait_start;                       // BNE.S wait_start
    move_w_m(0x8F02, A5);                           charge(12);  // MOVE.W #$8F02,(A5)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_001240;                         // BEQ.S loc_001240
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8F01, A5);                           charge(12);  // MOVE.W #$8F01,(A5)
    move_l_m(0x943F93FF, A5);                       charge(20);  // MOVE.L #$943F93FF,(A5)
    move_w_m(0x9780, A5);                           charge(12);  // MOVE.W #$9780,(A5)
    move_l_m(0x40000082, A5);                       charge(20);  // MOVE.L #$40000082,(A5)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
wait_split:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto wait_split;                       // BNE.S wait_split
    move_w_m(0x8F02, A5);                           charge(12);  // MOVE.W #$8F02,(A5)
    charge(10); goto loc_00129C;                                 // BRA.S loc_00129C
loc_001240:
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8F01, A5);                           charge(12);  // MOVE.W #$8F01,(A5)
    move_l_m(0x940F93FF, A5);                       charge(20);  // MOVE.L #$940F93FF,(A5)
    move_w_m(0x9780, A5);                           charge(12);  // MOVE.W #$9780,(A5)
    move_l_m(0x40000083, A5);                       charge(20);  // MOVE.L #$40000083,(A5)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
wait_a:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto wait_a;                           // BNE.S wait_a
    move_w_m(0x8F02, A5);                           charge(12);  // MOVE.W #$8F02,(A5)
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8F01, A5);                           charge(12);  // MOVE.W #$8F01,(A5)
    move_l_m(0x940F93FF, A5);                       charge(20);  // MOVE.L #$940F93FF,(A5)
    move_w_m(0x9780, A5);                           charge(12);  // MOVE.W #$9780,(A5)
    move_l_m(0x60000083, A5);                       charge(20);  // MOVE.L #$60000083,(A5)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
wait_b:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto wait_b;                           // BNE.S wait_b
    move_w_m(0x8F02, A5);                           charge(12);  // MOVE.W #$8F02,(A5)
loc_00129C:
    clr_l_m(VSCROLL_FACTOR);                        charge(24);  // CLR.L ($F616).w
    clr_l_m(VSCROLL_FACTOR_2);                      charge(24);  // CLR.L ($F61A).w
    movea_l(abs_w(SPRITE_TABLE), A1);               charge(8);   // LEA ($F800).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(160, D1);                                charge(8);   // MOVE.W #160,D1
sprites:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto sprites;                      // DBF D1,sprites
    movea_l(abs_w(HSCROLL_BUFFER), A1);             charge(8);   // LEA ($E000).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(256, D1);                                charge(8);   // MOVE.W #256,D1
hscroll:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto hscroll;                      // DBF D1,hscroll
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}
uint32_t func_0011CA(uint32_t) { return screen_clear(0x0011CA); }
uint32_t func_001240(uint32_t) { return screen_clear(0x001240); }
uint32_t func_00129C(uint32_t) { return screen_clear(0x00129C); }

// Copy a (D1+1) x (D2+1) rectangle of tile-map words from A1 into a plane of 64-cell
// rows; D0 is the VDP write command of the top-left cell.
uint32_t func_0014E6(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_l(0x00800000, D4);                         charge(12);  // MOVE.L #$800000,D4
row:
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
cell:
    move_w_m(read16(pi_w(A1)), A6);                 charge(12);  // MOVE.W (A1)+,(A6)
    charge(10); if (dbra(D3)) goto cell;                         // DBF D3,cell
    add_l(D4, D0);                                  charge(8);   // ADD.L D4,D0
    charge(10); if (dbra(D2)) goto row;                          // DBF D2,row
    RTS();                                                       // RTS
}

// The same copy for a plane of 128-cell rows.
uint32_t func_001506(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_l(0x01000000, D4);                         charge(12);  // MOVE.L #$1000000,D4
row:
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
cell:
    move_w_m(read16(pi_w(A1)), A6);                 charge(12);  // MOVE.W (A1)+,(A6)
    charge(10); if (dbra(D3)) goto cell;                         // DBF D3,cell
    add_l(D4, D0);                                  charge(8);   // ADD.L D4,D0
    charge(10); if (dbra(D2)) goto row;                          // DBF D2,row
    RTS();                                                       // RTS
}
