// The tile-update queue's flush: the name-table words of newly exposed plane strips,
// built in work RAM during the frame, go to VRAM through the VDP ports in vertical blank.
// An entry is a VRAM address word (0 ends the queue), a count word (bit 15: vertical
// strip; bits 0-14: longs per line - 1) and two lines of longs: two cell rows of a
// horizontal strip, or two cell columns of a vertical one (written with auto-increment
// 0x80). Also the plain VRAM write and read of a run of longs, and the flush for a plane
// whose rows are wider than 64 cells.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Flush the tile-update queue, then the second queue when one is set; the queue at A0
// (A6 = data port) is flushed from the second entry on. Each entry's address word is
// cleared as it is read; the queue's end leaves the auto-increment at 2.
static uint32_t tile_queue_flush(uint32_t entry) {
    switch (entry) {
    case 0x04E758: goto loc_04E758;
    case 0x04E76C: goto loc_04E76C;
    }
loc_04E758:
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
    JSR(0x04E764, func_04E76C, 18);                              // BSR.S $04E76C
    move_l(read32(EXTRA_TILE_QUEUE_PTR), D0);       charge(16);  // MOVE.L ($EF74).w,D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    movea_l(D0, A0);                                charge(4);   // MOVEA.L D0,A0
loc_04E76C:
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    charge(8); if (Z()) goto end;                                // BEQ.S end
    clr_w_m(pi_w(A0));                              charge(12);  // CLR.W (A0)+
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(0x8F02, D2);                             charge(8);   // MOVE.W #$8F02,D2
    move_w(0x0080, D3);                             charge(8);   // MOVE.W #$80,D3
    bclr_l(15, D1);                                 charge(14);  // BCLR #15,D1
    charge(8); if (Z()) goto horizontal;                         // BEQ.S horizontal
    move_w(0x8F80, D2);                             charge(8);   // MOVE.W #$8F80,D2
    moveq(2, D3);                                   charge(4);   // MOVEQ #2,D3
horizontal:
    move_w_m(D2, A6 + 4);                           charge(12);  // MOVE.W D2,4(A6)
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    JSR(0x04E792, func_04E7A6, 18);                              // BSR.S $04E7A6
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    add_w(D3, D0);                                  charge(4);   // ADD.W D3,D0
    move_w(D4, D1);                                 charge(4);   // MOVE.W D4,D1
    JSR(0x04E79A, func_04E7A6, 18);                              // BSR.S $04E7A6
    charge(10); goto loc_04E76C;                                 // BRA.W loc_04E76C
end:
    move_w_m(0x8F02, A6 + 4);                       charge(16);  // MOVE.W #$8F02,4(A6)
done:
    RTS();                                                       // RTS
}
uint32_t func_04E758(uint32_t) { return tile_queue_flush(0x04E758); }
uint32_t func_04E76C(uint32_t) { return tile_queue_flush(0x04E76C); }

// VRAM write: D1.w + 1 longs from (A0)+ to the VRAM address in D0.w; D0 ends holding
// the command long.
uint32_t func_04E7A6(uint32_t) {
    and_l(0x0000FFFF, D0);                          charge(14);  // ANDI.L #$FFFF,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
copy:
    move_l_m(read32(pi_l(A0)), A6);                 charge(20);  // MOVE.L (A0)+,(A6)
    charge(10); if (dbra(D1)) goto copy;                         // DBF D1,copy
    RTS();                                                       // RTS
}

// VRAM read: D1.w + 1 longs from the VRAM address in D0.w to (A0)+.
uint32_t func_04E7C2(uint32_t) {
    and_l(0x0000FFFF, D0);                          charge(14);  // ANDI.L #$FFFF,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
copy:
    move_l_m(read32(A6), pi_l(A0));                 charge(20);  // MOVE.L (A6),(A0)+
    charge(10); if (dbra(D1)) goto copy;                         // DBF D1,copy
    RTS();                                                       // RTS
}

// Flush the tile-update queue for the wide plane: line 2 one plane_row_pitch below line 1,
// no vertical entries and no auto-increment change.
static uint32_t wide_plane_flush(uint32_t entry) {
    switch (entry) {
    case 0x04E7DA: goto loc_04E7DA;
    case 0x04E7E4: goto loc_04E7E4;
    }
loc_04E7DA:
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    movea_l(abs_w(TILE_UPDATE_QUEUE), A0);          charge(8);   // LEA ($F100).w,A0
loc_04E7E4:
    move_w(read16(A0), D0);                         charge(8);   // MOVE.W (A0),D0
    charge(8); if (Z()) goto end;                                // BEQ.S end
    clr_w_m(pi_w(A0));                              charge(12);  // CLR.W (A0)+
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(D0, D2);                                 charge(4);   // MOVE.W D0,D2
    move_w(D1, D4);                                 charge(4);   // MOVE.W D1,D4
    JSR(0x04E7F2, func_04E7A6, 18);                              // BSR.S $04E7A6
    move_w(D2, D0);                                 charge(4);   // MOVE.W D2,D0
    add_w(read16(PLANE_ROW_PITCH), D0);             charge(12);  // ADD.W ($EEB0).w,D0
    move_w(D4, D1);                                 charge(4);   // MOVE.W D4,D1
    JSR(0x04E7FC, func_04E7A6, 18);                              // BSR.S $04E7A6
    charge(10); goto loc_04E7E4;                                 // BRA.S loc_04E7E4
end:
    RTS();                                                       // RTS
}
uint32_t func_04E7DA(uint32_t) { return wide_plane_flush(0x04E7DA); }
uint32_t func_04E7E4(uint32_t) { return wide_plane_flush(0x04E7E4); }
