// VRAM art slots: objects that keep only their current mapping frame's tiles in video
// memory own a small area of a pool, handed out by a usage byte (one bit per area) in
// the array at $FFFA9A; the per-frame loader copies a new frame's tiles from ROM into the
// object's area by DMA when the frame changed. (The delete paths free the area again.)
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Take an art slot for the object A0 from the record A1 (count - 1, first art tile, tile
// step, pool offset, then the set-up record without art_tile) and set the object up from
// it: the first clear bit of the pool's usage byte (0x084FBC searches, 0x084FE4 takes).
// With every area in use the object is cleared and the routine returns two levels up
// (ADDQ.L #8,A7 drops the return into the calling set-up routine and the one into the
// object's routine): neither runs on, and the slot is free from now on.
static uint32_t take_art_slot(uint32_t entry) {
    switch (entry) {
    case 0x084FBC: goto loc_084FBC;
    case 0x084FE4: goto loc_084FE4;
    }
loc_084FA4:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(pi_w(A1)), D1);                   charge(8);   // MOVE.W (A1)+,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    move_w(read16(pi_w(A1)), D3);                   charge(8);   // MOVE.W (A1)+,D3
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_w(read16(pi_w(A1)), D5);                   charge(8);   // MOVE.W (A1)+,D5
    movea_w(ART_SLOT_BITS, A2);                     charge(8);   // LEA ($FA9A).w,A2
    adda_w(D5, A2);                                 charge(8);   // ADDA.W D5,A2
    move_b(read8(A2), D5);                          charge(8);   // MOVE.B (A2),D5
    charge(8); if (Z()) goto loc_084FE4;                         // BEQ.S loc_084FE4
loc_084FBC:
    lsr_b(1, D5);                                   charge(8);   // LSR.B #1,D5
    charge(10); if (!C()) goto loc_084FE4;                       // BCC.S loc_084FE4
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    charge(10); if (dbra(D1)) goto loc_084FBC;                   // DBF D1,loc_084FBC
    // No area free: clear the object and leave both calling levels.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_l_m(D0, A0 + OBJ_CODE);                    charge(12);  // MOVE.L D0,(A0)
    move_l_m(D0, A0 + OBJ_X);                       charge(16);  // MOVE.L D0,$10(A0)
    move_l_m(D0, A0 + OBJ_Y);                       charge(16);  // MOVE.L D0,$14(A0)
    move_b_m(D0, A0 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D0,$2C(A0)
    move_b_m(D0, A0 + OBJ_RENDER_FLAGS);            charge(12);  // MOVE.B D0,4(A0)
    move_w_m(D0, A0 + OBJ_STATUS);                  charge(12);  // MOVE.W D0,$2A(A0)
    adda_l(8, A7); discard_return(); discard_return(); charge(8); // ADDQ.L #8,A7
    RTS();                                                       // RTS
loc_084FE4:
    bset_m(D0, A2);                                 charge(12);  // BSET D0,(A2)
    move_b_m(D0, A0 + OBJ_ART_SLOT_BIT);            charge(12);  // MOVE.B D0,$3B(A0)
    move_w_m(A2, A0 + OBJ_ART_SLOT_USAGE);          charge(12);  // MOVE.W A2,$3C(A0)
    move_w_m(D3, A0 + OBJ_ART_TILE);                charge(12);  // MOVE.W D3,$A(A0)
    move_l_m(read32(pi_l(A1)), A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L (A1)+,$C(A0)
    move_w_m(read16(pi_w(A1)), A0 + OBJ_PRIORITY);  charge(16);  // MOVE.W (A1)+,8(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_WIDTH_PIXELS); charge(16); // MOVE.B (A1)+,7(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_HEIGHT_PIXELS); charge(16); // MOVE.B (A1)+,6(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_MAPPING_FRAME); charge(16); // MOVE.B (A1)+,$22(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_COLLISION_FLAGS); charge(16); // MOVE.B (A1)+,$28(A0)
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0xFF, A0 + OBJ_ART_FRAME_LOADED);      charge(16);  // MOVE.B #$FF,$3A(A0)
    bset_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #2,4(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    RTS();                                                       // RTS
}
uint32_t func_084FA4(uint32_t) { return take_art_slot(0x084FA4); }
uint32_t func_084FBC(uint32_t) { return take_art_slot(0x084FBC); }
uint32_t func_084FE4(uint32_t) { return take_art_slot(0x084FE4); }

// Per-frame art: when `mapping_frame` differs from the frame last loaded (+$3A), queue
// the new frame's pieces by DMA from the art source of the record A2 (source base, then
// the frame list: per frame a word offset to piece count - 1 and piece words of tile
// index and tile count - 1) into the object's VRAM area, one after another.
uint32_t func_085022(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    cmp_b(read8(A0 + OBJ_ART_FRAME_LOADED), D0);    charge(12);  // CMP.B $3A(A0),D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_b_m(D0, A0 + OBJ_ART_FRAME_LOADED);        charge(12);  // MOVE.B D0,$3A(A0)
    movea_l(read32(pi_l(A2)), A3);                  charge(12);  // MOVEA.L (A2)+,A3
    move_w(read16(A0 + OBJ_ART_TILE), D4);          charge(12);  // MOVE.W $A(A0),D4
    and_w(0x07FF, D4);                              charge(8);   // ANDI.W #$7FF,D4
    lsl_w(5, D4);                                   charge(16);  // LSL.W #5,D4
    movea_l(read32(A2), A2);                        charge(12);  // MOVEA.L (A2),A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
piece:
    move_w(read16(pi_w(A2)), D3);                   charge(8);   // MOVE.W (A2)+,D3
    move_l(D3, D1);                                 charge(4);   // MOVE.L D3,D1
    and_w(0xFFF0, D1);                              charge(8);   // ANDI.W #$FFF0,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    add_l(A3, D1);                                  charge(8);   // ADD.L A3,D1
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    and_w(0x000F, D3);                              charge(8);   // ANDI.W #$F,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    JSR(0x08506A, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto piece;                        // DBF D5,piece
done:
    RTS();                                                       // RTS
}
