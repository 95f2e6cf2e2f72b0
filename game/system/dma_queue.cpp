// DMA queue: game code queues VRAM transfers during the frame, each entry already stored
// as the seven words for the VDP control port (length, source and command registers);
// the vertical-blank work sends the whole queue while the Z80 bus is held and empties it.
// Up to 18 entries of 14 bytes from $FFFB00; dma_queue_ptr ($FFFBFC) is where the next
// one goes, and a word 0 follows the last entry unless the queue is full.
#include "game/system/ram.h"
#include "runtime/translated.h"

// Add: D1.l = source address in bytes, D2.w = VRAM destination in bytes, D3.w = length
// in words. A full queue drops the request (its return at 0x001586).
static uint32_t dma_queue_add(uint32_t entry) {
    switch (entry) {
    case 0x001526: goto loc_001526;
    case 0x001586: goto loc_001586;
    }
loc_001526:
    movea_l(read32(DMA_QUEUE_PTR), A1);             charge(16);  // MOVEA.L ($FBFC).w,A1
    cmpa_w(0xFBFC, A1);                             charge(10);  // CMPA.W #$FBFC,A1
    charge(8); if (Z()) goto loc_001586;                         // BEQ.S loc_001586
    move_w(0x9300, D0);                             charge(8);   // MOVE.W #$9300,D0
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    move_w(0x9400, D0);                             charge(8);   // MOVE.W #$9400,D0
    move_b(D3, D0);                                 charge(4);   // MOVE.B D3,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    lsr_l(1, D1);                                   charge(10);  // LSR.L #1,D1
    move_w(0x9500, D0);                             charge(8);   // MOVE.W #$9500,D0
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    lsr_l(8, D1);                                   charge(24);  // LSR.L #8,D1
    move_w(0x9600, D0);                             charge(8);   // MOVE.W #$9600,D0
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    lsr_l(8, D1);                                   charge(24);  // LSR.L #8,D1
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    move_w(0x9700, D0);                             charge(8);   // MOVE.W #$9700,D0
    move_b(D1, D0);                                 charge(4);   // MOVE.B D1,D0
    move_w_m(D0, pi_w(A1));                         charge(8);   // MOVE.W D0,(A1)+
    and_l(0x0000FFFF, D2);                          charge(14);  // ANDI.L #$FFFF,D2
    lsl_l(2, D2);                                   charge(12);  // LSL.L #2,D2
    lsr_w(2, D2);                                   charge(10);  // LSR.W #2,D2
    swap_words(D2);                                 charge(4);   // SWAP D2
    or_l(0x40000080, D2);                           charge(16);  // ORI.L #$40000080,D2
    move_l_m(D2, pi_l(A1));                         charge(12);  // MOVE.L D2,(A1)+
    move_l_m(A1, DMA_QUEUE_PTR);                    charge(16);  // MOVE.L A1,($FBFC).w
    cmpa_w(0xFBFC, A1);                             charge(10);  // CMPA.W #$FBFC,A1
    charge(8); if (Z()) goto loc_001586;                         // BEQ.S loc_001586
    move_w_m(0, A1);                                charge(12);  // MOVE.W #0,(A1)
loc_001586:
    RTS();                                                       // RTS
}
uint32_t func_001526(uint32_t) { return dma_queue_add(0x001526); }
uint32_t func_001586(uint32_t) { return dma_queue_add(0x001586); }

// Run: send every queued entry to the control port, word by word, then empty the queue.
// The caller holds the Z80 bus. A5 = the control port at return.
uint32_t func_001588(uint32_t) {
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    movea_l(abs_w(DMA_QUEUE), A1);                  charge(8);   // LEA ($FB00).w,A1
next_entry:
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    charge(8); if (Z()) goto empty;                              // BEQ.S empty
    move_w_m(D0, A5);                               charge(8);   // MOVE.W D0,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    move_w_m(read16(pi_w(A1)), A5);                 charge(12);  // MOVE.W (A1)+,(A5)
    cmpa_w(0xFBFC, A1);                             charge(10);  // CMPA.W #$FBFC,A1
    charge(10); if (!Z()) goto next_entry;                       // BNE.S next_entry
empty:
    move_w_m(0, DMA_QUEUE);                         charge(16);  // MOVE.W #0,($FB00).w
    move_l_m(abs_w(DMA_QUEUE), DMA_QUEUE_PTR);      charge(24);  // MOVE.L #$FFFFFB00,($FBFC).w
    RTS();                                                       // RTS
}
