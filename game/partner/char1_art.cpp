// Character 1's art: the tiles of its current frame, and of its attached sprite's, sent by
// DMA into their video-memory slots from the transfer lists (a piece count and piece words:
// bits 12-15 tiles - 1, bits 0-11 the first tile). Each loader keeps the frame it queued last
// and does nothing while the frame stays; the frame is marked even when the queue is full.
#include "game/partner/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t CHAR1_PIECES = 0x14A08A;               // character 1's transfer lists by frame
constexpr uint32_t CHAR1_ART_BLOCK = 0x3200E0;            // its tiles, frames below 0xD1
constexpr uint32_t CHAR1_ART_BLOCK_HIGH = 0x143D00;       // those of frames 0xD1-0xFF
constexpr uint32_t ATTACHED_PIECES = 0x344D74;            // the attached sprite's transfer lists
constexpr uint32_t ATTACHED_ART_BLOCK = 0x336620;         // its tiles
constexpr uint32_t CHAR1_ART_VRAM = 0xD400;               // tile 0x06A0
constexpr uint32_t ATTACHED_ART_VRAM = 0xD600;            // tile 0x06B0

// Loaders: 0x015C3E the attached sprite's (A0 = the sprite), 0x015C6E character 1's from its
// mapping_frame (A0), 0x015C74 character 1's for the frame in D0 (A0 not used: the art
// refresh jumps here with the player in A1). 0x015CA6 is the piece loop (A2 = the first
// piece word, D5 = count - 1, D4 = destination, D6 = art block), 0x015CCE the shared return.
static uint32_t char1_art(uint32_t entry) {
    switch (entry) {
    case 0x015C6E: goto loc_015C6E;
    case 0x015C74: goto loc_015C74;
    case 0x015CA6: goto loc_015CA6;
    case 0x015CCE: goto loc_015CCE;
    }
loc_015C3E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    cmp_b(read8(ATTACHED_LOADED_ART_FRAME), D0);    charge(12);  // CMP.B ($F7DF).w,D0
    charge(12); if (Z()) goto loc_015CCE;                        // BEQ.W loc_015CCE
    move_b_m(D0, ATTACHED_LOADED_ART_FRAME);        charge(12);  // MOVE.B D0,($F7DF).w
    movea_l(ATTACHED_PIECES, A2);                   charge(12);  // LEA ($344D74).l,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_015CCE;                         // BMI.S loc_015CCE
    move_w(ATTACHED_ART_VRAM, D4);                  charge(8);   // MOVE.W #$D600,D4
    move_l(ATTACHED_ART_BLOCK, D6);                 charge(12);  // MOVE.L #$336620,D6
    charge(10); goto loc_015CA6;                                 // BRA.S loc_015CA6
loc_015C6E:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
loc_015C74:
    cmp_b(read8(P2_LOADED_ART_FRAME), D0);          charge(12);  // CMP.B ($F7DE).w,D0
    charge(8); if (Z()) goto loc_015CCE;                         // BEQ.S loc_015CCE
    move_b_m(D0, P2_LOADED_ART_FRAME);              charge(12);  // MOVE.B D0,($F7DE).w
    movea_l(CHAR1_PIECES, A2);                      charge(12);  // LEA ($14A08A).l,A2
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    adda_w(read16(A2 + sext_w(D0)), A2);            charge(18);  // ADDA.W 0(A2,D0.W),A2
    move_w(read16(pi_w(A2)), D5);                   charge(8);   // MOVE.W (A2)+,D5
    sub_w(1, D5);                                   charge(4);   // SUBQ.W #1,D5
    charge(8); if (N()) goto loc_015CCE;                         // BMI.S loc_015CCE
    move_w(CHAR1_ART_VRAM, D4);                     charge(8);   // MOVE.W #$D400,D4
    move_l(CHAR1_ART_BLOCK, D6);                    charge(12);  // MOVE.L #$3200E0,D6
    cmp_w(0x01A2, D0);                              charge(8);   // CMPI.W #$1A2,D0
    charge(8); if (C()) goto loc_015CA6;                         // BCS.S loc_015CA6
    move_l(CHAR1_ART_BLOCK_HIGH, D6);               charge(12);  // MOVE.L #$143D00,D6
loc_015CA6:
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
    JSR(0x015CCA, func_001526, 20);                              // JSR ($001526).l
    charge(10); if (dbra(D5)) goto loc_015CA6;                   // DBF D5,loc_015CA6
loc_015CCE:
    RTS();                                                       // RTS
}
uint32_t func_015C3E(uint32_t) { return char1_art(0x015C3E); }
uint32_t func_015C6E(uint32_t) { return char1_art(0x015C6E); }
uint32_t func_015C74(uint32_t) { return char1_art(0x015C74); }
uint32_t func_015CA6(uint32_t) { return char1_art(0x015CA6); }
uint32_t func_015CCE(uint32_t) { return char1_art(0x015CCE); }
