// The tile-update queue's flush: the name-table words of newly exposed plane strips,
// built in work RAM during the frame, go to VRAM through the VDP ports in vertical blank.
// An entry is a VRAM address word (0 ends the queue), a count word (bit 15: vertical
// strip; bits 0-14: longs per line - 1) and two lines of longs: two cell rows of a
// horizontal strip, or two cell columns of a vertical one (written with auto-increment
// 0x80). Also the plain VRAM write and read of a run of longs, and the flush for a plane
// whose rows are wider than 64 cells.
#include "game/scroll/tile_update_queue.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Flush the tile-update queue, then the second queue when one is set.
uint32_t func_04E758(uint32_t v) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
    BSR(0x04E764, func_04E76C, 18);                              // BSR.S flush one queue
    move_l(read32(EXTRA_TILE_QUEUE_PTR), D0);       charge(16);  // MOVE.L ($EF74).w,D0
    charge(8); if (Z()) RTS();                                   // BEQ.S to the flush's RTS
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
    JMP(0x04E76C);
}

// Flush the queue at A0 (A6 = data port): each entry's address word is cleared as it is
// read; the queue's end leaves the auto-increment at 2.
uint32_t func_04E76C(uint32_t v) {
entry:
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    charge(8); if (Z()) goto end;                                // BEQ.S
    clr_w_m(A0); A0 += 2;                           charge(12);  // CLR.W (A0)+
    move_w(read16(A0), D1); A0 += 2;                charge(8);   // MOVE.W (A0)+,D1
    move_w(0x8F02, D2);                             charge(8);   // MOVE.W #$8F02,D2
    move_w(0x0080, D3);                             charge(8);   // MOVE.W #$80,D3
    bclr_l(15, D1);                                 charge(14);  // BCLR #15,D1
    charge(8); if (Z()) goto horizontal;                         // BEQ.S
    move_w(0x8F80, D2);                             charge(8);   // MOVE.W #$8F80,D2
    moveq(2, D3);                                   charge(4);   // MOVEQ #2,D3
horizontal:
    write16(A6 + 4, D2); flags_move_w(D2);          charge(12);  // MOVE.W D2,4(A6)
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    BSR(0x04E792, func_04E7A6, 18);                              // BSR.S line 1
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w(D4, D1);                                 charge(4);   // MOVE.W D4,D1
    BSR(0x04E79A, func_04E7A6, 18);                              // BSR.S line 2
    charge(10); goto entry;                                      // BRA.S
end:
    write16(A6 + 4, 0x8F02); flags_move_w(0x8F02);  charge(16);  // MOVE.W #$8F02,4(A6)
    RTS();
}

// VRAM write: D1.w + 1 longs from (A0)+ to the VRAM address in D0.w; D0 ends holding
// the command long.
uint32_t func_04E7A6(uint32_t v) {
    and_l(0x0000FFFF, D0);                          charge(16);  // ANDI.L #$FFFF,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    or_l(0x40000000, D0);                           charge(16);  // ORI.L #$40000000,D0
    write32(A6 + 4, D0); flags_move_l(D0);          charge(16);  // MOVE.L D0,4(A6)
copy:
    {
        uint32_t l = read32(A0); A0 += 4;
        write32(A6, l); flags_move_l(l);            charge(20);  // MOVE.L (A0)+,(A6)
    }
    charge(10); if (dbra(D1)) goto copy;                         // DBF D1
    RTS();
}

// VRAM read: D1.w + 1 longs from the VRAM address in D0.w to (A0)+.
uint32_t func_04E7C2(uint32_t v) {
    and_l(0x0000FFFF, D0);                          charge(16);  // ANDI.L #$FFFF,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    write32(A6 + 4, D0); flags_move_l(D0);          charge(16);  // MOVE.L D0,4(A6)
copy:
    {
        uint32_t l = read32(A6);
        write32(A0, l); A0 += 4; flags_move_l(l);   charge(20);  // MOVE.L (A6),(A0)+
    }
    charge(10); if (dbra(D1)) goto copy;                         // DBF D1
    RTS();
}

// Flush the tile-update queue for the wide plane: line 2 one plane_row_pitch below line 1,
// no vertical entries and no auto-increment change.
uint32_t func_04E7DA(uint32_t v) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
    JMP(0x04E7E4);
}

uint32_t func_04E7E4(uint32_t v) {
entry:
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    charge(8); if (Z()) goto end;                                // BEQ.S
    clr_w_m(A0); A0 += 2;                           charge(12);  // CLR.W (A0)+
    move_w(read16(A0), D1); A0 += 2;                charge(8);   // MOVE.W (A0)+,D1
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    BSR(0x04E7F2, func_04E7A6, 18);                              // BSR.S line 1
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    add_w(read16(PLANE_ROW_PITCH), D0);             charge(12);  // ADD.W ($EEB0).w,D0
    move_w(D4, D1);                                 charge(4);   // MOVE.W D4,D1
    BSR(0x04E7FC, func_04E7A6, 18);                              // BSR.S line 2
    charge(10); goto entry;                                      // BRA.S
end:
    RTS();
}
