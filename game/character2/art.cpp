// Character 2's art: only the tiles of the frame being shown are in video memory, copied
// by DMA in the next vertical blank into slot 0's area at 0xD000 whenever the frame
// differs from the one loaded last. The frame byte is the one character 0's loader uses
// too (only one of the two plays in slot 0), so a frame number left there by any writer
// suppresses the next load of that number, as in the game.
#include "game/character2/ram.h"
#include "runtime/translated.h"

constexpr uint32_t CHAR2_TILE_LISTS = 0x14BD0A;     // signed word offsets by frame: count, then entries
constexpr uint32_t CHAR2_ART = 0x1200E0;            // the uncompressed tiles, 32 bytes each
constexpr uint16_t CHAR2_ART_VRAM = 0xD000;         // slot 0's art area

// Art update (A0 = the object): its mapping frame; from 0x018114 (D0 = the frame) the
// frame is loaded only when it is not the one loaded last, into 0xD000; from 0x018122
// (D0 = the frame, D4 = the VRAM byte address) the frame's tiles are queued whatever was
// loaded before. Each list entry is 1-16 consecutive tiles (bits 12-15 count - 1, bits
// 0-11 the first tile), packed one after another from D4. D0-D6, A1 and A2 are changed.
static uint32_t char2_art(uint32_t entry) {
    switch (entry) {
    case 0x018114: goto loc_018114;
    case 0x018122: goto loc_018122;
    }
loc_01810E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
loc_018114:
    cmp_b(read8(P1_LOADED_ART_FRAME), D0);          charge(12);  // CMP.B ($F766).w,D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_b_m(D0, P1_LOADED_ART_FRAME);              charge(12);  // MOVE.B D0,($F766).w
    move_w(CHAR2_ART_VRAM, D4);                     charge(8);   // MOVE.W #$D000,D4
loc_018122:
    movea_l(CHAR2_TILE_LISTS, A2);                  charge(12);  // LEA ($14BD0A).l,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto done;                               // BMI.S done
    move_l(CHAR2_ART, D6);                          charge(12);  // MOVE.L #$1200E0,D6
entry_loop:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(pi_w(A2)), D1);                   charge(8);   // MOVE.W (A2)+,D1
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    and_w(0x00F0, D3);                              charge(8);   // ANDI.W #$F0,D3
    add_w(0x0010, D3);                              charge(8);   // ADDI.W #$10,D3
    and_w(0x0FFF, D1);                              charge(8);   // ANDI.W #$FFF,D1
    lsl_l(5, D1);                                   charge(18);  // LSL.L #5,D1
    add_l(D6, D1);                                  charge(8);   // ADD.L D6,D1
    move_l(D4, D2);                                 charge(4);   // MOVE.L D4,D2
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    JSR(0x01815E, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto entry_loop;                   // DBF D5,entry_loop
done:
    RTS();                                                       // RTS
}
uint32_t func_01810E(uint32_t) { return char2_art(0x01810E); }
uint32_t func_018114(uint32_t) { return char2_art(0x018114); }
uint32_t func_018122(uint32_t) { return char2_art(0x018122); }
