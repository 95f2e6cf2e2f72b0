// Character art loading: a character's video-memory slot holds only the tiles of the frame
// being shown. A frame's transfer list (reached through a table of signed word offsets by
// frame) is a piece count and one word per piece: bits 12-15 tiles - 1, bits 0-11 the first
// tile in the art block (0x20 bytes a tile). Each piece goes to the DMA queue, the pieces
// filling the slot from its base in list order. Here: the tail of character 0's loader,
// the art refresh that level objects call for any character, and the competition loader.
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t P1_ART_BLOCK = 0x100000;               // character 0's tiles, frames below 0xDA
constexpr uint32_t P1_ART_BLOCK_HIGH = 0x140060;          // those of frames 0xDA-0xFF
constexpr uint32_t COMPETITION_PIECES_0 = 0x29FDE4;       // competition transfer lists, character 0
constexpr uint32_t COMPETITION_PIECES = 0x2A0498;         // those of any other character
constexpr uint32_t COMPETITION_ART_0 = 0x337780;          // competition tiles, character 0
constexpr uint32_t COMPETITION_ART = 0x33DB60;            // those of any other character
constexpr uint32_t P1_ART_VRAM = 0xD000;                  // slot 0's art (tile 0x0680)
constexpr uint32_t P2_ART_VRAM = 0xD400;                  // slot 1's art (tile 0x06A0)

// Character 0's loader tail (A2 = the offset table, D0 = the frame, zero-extended): the
// frame's piece list, the slot at 0xD000 and the art block by frame, then the piece loop
// (0x012CF8: A2 = the first piece word, D5 = count - 1, D4 = destination, D6 = art block).
// An empty list queues nothing. 0x012D20 is the shared return.
static uint32_t p1_art_pieces(uint32_t entry) {
    switch (entry) {
    case 0x012CF8: goto loc_012CF8;
    case 0x012D20: goto loc_012D20;
    }
loc_012CD6:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_012D20;                         // BMI.S loc_012D20
    move_w(P1_ART_VRAM, D4);                        charge(8);   // MOVE.W #$D000,D4
    move_l(P1_ART_BLOCK, D6);                       charge(12);  // MOVE.L #$100000,D6
    cmp_w(0x01B4, D0);                              charge(8);   // CMPI.W #$1B4,D0
    charge(8); if (C()) goto loc_012CF8;                         // BCS.S loc_012CF8
    move_l(P1_ART_BLOCK_HIGH, D6);                  charge(12);  // MOVE.L #$140060,D6
loc_012CF8:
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
    JSR(0x012D1C, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_012CF8;                   // DBF D5,loc_012CF8
loc_012D20:
    RTS();                                                       // RTS
}
uint32_t func_012CD6(uint32_t) { return p1_art_pieces(0x012CD6); }
uint32_t func_012CF8(uint32_t) { return p1_art_pieces(0x012CF8); }
uint32_t func_012D20(uint32_t) { return p1_art_pieces(0x012D20); }

// Art refresh (A1 = a player, D0 = its new mapping frame): the loader of the player's
// character, each returning to the caller. Level objects call it after they set a frame.
uint32_t func_012D22(uint32_t) {
    tst_b(read8(A1 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A1)
    charge(8); if (Z()) JMP(0x012CBA);                           // BEQ.S $012CBA
    cmp_b(1, read8(A1 + OBJ_CHAR_ID));              charge(16);  // CMPI.B #1,$38(A1)
    charge(12); if (Z()) JMP(0x015C74);                          // BEQ.W $015C74
    charge(10); JMP(0x018114);                                   // BRA.W $018114
}

// Competition loader (A0 = the character): the pieces of its current frame on every call,
// lists and tiles by character, into slot 0's art at 0xD000 or slot 1's at 0xD400.
// Pieces: 0x0130BE lookup and slot, 0x0130D8 piece loop, 0x013100 return.
static uint32_t competition_art(uint32_t entry) {
    switch (entry) {
    case 0x0130BE: goto loc_0130BE;
    case 0x0130D8: goto loc_0130D8;
    case 0x013100: goto loc_013100;
    }
loc_01309A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    movea_l(COMPETITION_PIECES_0, A2);              charge(12);  // LEA ($29FDE4).l,A2
    move_l(COMPETITION_ART_0, D6);                  charge(12);  // MOVE.L #$337780,D6
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) goto loc_0130BE;                         // BEQ.S loc_0130BE
    movea_l(COMPETITION_PIECES, A2);                charge(12);  // LEA ($2A0498).l,A2
    move_l(COMPETITION_ART, D6);                    charge(12);  // MOVE.L #$33DB60,D6
loc_0130BE:
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_013100;                         // BMI.S loc_013100
    move_w(P1_ART_VRAM, D4);                        charge(8);   // MOVE.W #$D000,D4
    cmpa_w(0xB000, A0);                             charge(10);  // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_0130D8;                         // BEQ.S loc_0130D8
    move_w(P2_ART_VRAM, D4);                        charge(8);   // MOVE.W #$D400,D4
loc_0130D8:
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
    JSR(0x0130FC, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_0130D8;                   // DBF D5,loc_0130D8
loc_013100:
    RTS();                                                       // RTS
}
uint32_t func_01309A(uint32_t) { return competition_art(0x01309A); }
uint32_t func_0130BE(uint32_t) { return competition_art(0x0130BE); }
uint32_t func_0130D8(uint32_t) { return competition_art(0x0130D8); }
uint32_t func_013100(uint32_t) { return competition_art(0x013100); }
