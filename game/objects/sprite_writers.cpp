// Sprite piece writers: one mapping frame (D4 + 1 pieces of 6 bytes at A1: s8 y offset,
// size code, pattern word, s16 x offset) becomes consecutive sprite-table entries at A6
// around the origin D0/D1 (hardware coordinates), with D5 added to every pattern word.
// D6 bits 0 and 1 mirror the frame horizontally and vertically: the offset is negated, the
// piece's width or height (ROM tables indexed by the size code) subtracted and the pattern's
// flip bits toggled. Each entry written lowers D7; the writers stop as soon as it turns
// negative. The link byte of an entry is never written.
//
// The plain writer (objects culled as a whole, the HUD) keeps x off 0: x is taken modulo
// 0x200 and 0 becomes 1. The clipped writer (multi-sprite objects) drops each piece whose
// top-left corner lies outside lines 0x61-0x15F or columns 0x61-0x1BF; a piece dropped on x
// has had its y, size and pattern written into the entry at A6, which the next piece
// overwrites.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// ROM tables, 16 bytes each, indexed by the size code: what a mirrored piece subtracts.
constexpr uint32_t FLIP_WIDTH_TABLE = 0x01AFD8;
constexpr uint32_t FLIP_HEIGHT_TABLE = 0x01B028;
constexpr uint32_t CLIP_FLIP_WIDTH_TABLE = 0x01B11C;
constexpr uint32_t CLIP_FLIP_HEIGHT_TABLE = 0x01B18C;

// Plain writer. Pieces: 0x01AF6C dispatch on the flips; 0x01AF76 no flip (0x01AF94 its x
// store and count); 0x01AF9E horizontal flip, choosing 0x01AFA2 (x only, 0x01AFCE) or
// 0x01AFE8 (both, 0x01B01E); 0x01B038 vertical only (0x01B066).
static uint32_t sprite_pieces(uint32_t entry) {
    switch (entry) {
    case 0x01AF76: goto loc_01AF76;
    case 0x01AF94: goto loc_01AF94;
    case 0x01AF9E: goto loc_01AF9E;
    case 0x01AFA2: goto loc_01AFA2;
    case 0x01AFCE: goto loc_01AFCE;
    case 0x01AFE8: goto loc_01AFE8;
    case 0x01B01E: goto loc_01B01E;
    case 0x01B038: goto loc_01B038;
    case 0x01B066: goto loc_01B066;
    }
loc_01AF6C:
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(8); if (C()) goto loc_01AF9E;                         // BCS.S loc_01AF9E
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(12); if (C()) goto loc_01B038;                        // BCS.W loc_01B038
loc_01AF76:
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b_m(read8(pi_b(A1)), pi_b(A6));            charge(12);  // MOVE.B (A1)+,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x1FF, D2);                               charge(8);   // ANDI.W #$1FF,D2
    charge(10); if (!Z()) goto loc_01AF94;                       // BNE.S loc_01AF94
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
loc_01AF94:
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01AF76;       // DBMI D4,loc_01AF76
    RTS();                                                       // RTS
loc_01AF9E:
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(8); if (C()) goto loc_01AFE8;                         // BCS.S loc_01AFE8
loc_01AFA2:
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, pi_b(A6));                         charge(8);   // MOVE.B D6,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x0800, D2);                              charge(8);   // EORI.W #$800,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(FLIP_WIDTH_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01AFD8(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x1FF, D2);                               charge(8);   // ANDI.W #$1FF,D2
    charge(10); if (!Z()) goto loc_01AFCE;                       // BNE.S loc_01AFCE
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
loc_01AFCE:
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01AFA2;       // DBMI D4,loc_01AFA2
    RTS();                                                       // RTS
loc_01AFE8:
    // The size code is read ahead of y (its height is needed first) and again for the entry.
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(A1), D6);                          charge(8);   // MOVE.B (A1),D6
    move_b(read8(FLIP_HEIGHT_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B028(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, pi_b(A6));                         charge(8);   // MOVE.B D6,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x1800, D2);                              charge(8);   // EORI.W #$1800,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(FLIP_WIDTH_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01AFD8(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x1FF, D2);                               charge(8);   // ANDI.W #$1FF,D2
    charge(10); if (!Z()) goto loc_01B01E;                       // BNE.S loc_01B01E
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
loc_01B01E:
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01AFE8;       // DBMI D4,loc_01AFE8
    RTS();                                                       // RTS
loc_01B038:
    // The size code goes into the entry before y is written (its height is needed first).
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, A6 + 2);                           charge(12);  // MOVE.B D6,2(A6)
    move_b(read8(FLIP_HEIGHT_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B028(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    adda_w(2, A6);                                  charge(8);   // ADDQ.W #2,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x1000, D2);                              charge(8);   // EORI.W #$1000,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    and_w(0x1FF, D2);                               charge(8);   // ANDI.W #$1FF,D2
    charge(10); if (!Z()) goto loc_01B066;                       // BNE.S loc_01B066
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
loc_01B066:
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01B038;       // DBMI D4,loc_01B038
    RTS();                                                       // RTS
}
uint32_t func_01AF6C(uint32_t) { return sprite_pieces(0x01AF6C); }
uint32_t func_01AF76(uint32_t) { return sprite_pieces(0x01AF76); }
uint32_t func_01AF94(uint32_t) { return sprite_pieces(0x01AF94); }
uint32_t func_01AF9E(uint32_t) { return sprite_pieces(0x01AF9E); }
uint32_t func_01AFA2(uint32_t) { return sprite_pieces(0x01AFA2); }
uint32_t func_01AFCE(uint32_t) { return sprite_pieces(0x01AFCE); }
uint32_t func_01AFE8(uint32_t) { return sprite_pieces(0x01AFE8); }
uint32_t func_01B01E(uint32_t) { return sprite_pieces(0x01B01E); }
uint32_t func_01B038(uint32_t) { return sprite_pieces(0x01B038); }
uint32_t func_01B066(uint32_t) { return sprite_pieces(0x01B066); }

// Clipped writer. Pieces: 0x01B070 dispatch on the flips; 0x01B07A no flip (0x01B0B2 a
// piece off the picture sideways, 0x01B0BA one above or below it); 0x01B0C2 horizontal
// flip, choosing 0x01B0C6 (x only: 0x01B10C, 0x01B114) or 0x01B12C (both: 0x01B17C,
// 0x01B184); 0x01B19C vertical only (0x01B1E4, 0x01B1EC).
static uint32_t clipped_sprite_pieces(uint32_t entry) {
    switch (entry) {
    case 0x01B07A: goto loc_01B07A;
    case 0x01B0B2: goto loc_01B0B2;
    case 0x01B0BA: goto loc_01B0BA;
    case 0x01B0C2: goto loc_01B0C2;
    case 0x01B0C6: goto loc_01B0C6;
    case 0x01B10C: goto loc_01B10C;
    case 0x01B114: goto loc_01B114;
    case 0x01B12C: goto loc_01B12C;
    case 0x01B17C: goto loc_01B17C;
    case 0x01B184: goto loc_01B184;
    case 0x01B19C: goto loc_01B19C;
    case 0x01B1E4: goto loc_01B1E4;
    case 0x01B1EC: goto loc_01B1EC;
    }
loc_01B070:
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(8); if (C()) goto loc_01B0C2;                         // BCS.S loc_01B0C2
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(12); if (C()) goto loc_01B19C;                        // BCS.W loc_01B19C
loc_01B07A:
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B0BA;                     // BLS.S loc_01B0BA
    cmp_w(0x160, D2);                               charge(8);   // CMPI.W #$160,D2
    charge(10); if (!C()) goto loc_01B0BA;                       // BCC.S loc_01B0BA
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b_m(read8(pi_b(A1)), pi_b(A6));            charge(12);  // MOVE.B (A1)+,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B0B2;                     // BLS.S loc_01B0B2
    cmp_w(0x1C0, D2);                               charge(8);   // CMPI.W #$1C0,D2
    charge(10); if (!C()) goto loc_01B0B2;                       // BCC.S loc_01B0B2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01B07A;       // DBMI D4,loc_01B07A
    RTS();                                                       // RTS
loc_01B0B2:
    suba_w(6, A6);                                  charge(8);   // SUBQ.W #6,A6
    charge(10); if (dbra(D4)) goto loc_01B07A;                   // DBF D4,loc_01B07A
    RTS();                                                       // RTS
loc_01B0BA:
    adda_w(5, A1);                                  charge(8);   // ADDQ.W #5,A1
    charge(10); if (dbra(D4)) goto loc_01B07A;                   // DBF D4,loc_01B07A
    RTS();                                                       // RTS
loc_01B0C2:
    lsr_b(1, D6);                                   charge(8);   // LSR.B #1,D6
    charge(8); if (C()) goto loc_01B12C;                         // BCS.S loc_01B12C
loc_01B0C6:
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B114;                     // BLS.S loc_01B114
    cmp_w(0x160, D2);                               charge(8);   // CMPI.W #$160,D2
    charge(10); if (!C()) goto loc_01B114;                       // BCC.S loc_01B114
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, pi_b(A6));                         charge(8);   // MOVE.B D6,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x0800, D2);                              charge(8);   // EORI.W #$800,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(CLIP_FLIP_WIDTH_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B11C(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B10C;                     // BLS.S loc_01B10C
    cmp_w(0x1C0, D2);                               charge(8);   // CMPI.W #$1C0,D2
    charge(10); if (!C()) goto loc_01B10C;                       // BCC.S loc_01B10C
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01B0C6;       // DBMI D4,loc_01B0C6
    RTS();                                                       // RTS
loc_01B10C:
    suba_w(6, A6);                                  charge(8);   // SUBQ.W #6,A6
    charge(10); if (dbra(D4)) goto loc_01B0C6;                   // DBF D4,loc_01B0C6
    RTS();                                                       // RTS
loc_01B114:
    adda_w(5, A1);                                  charge(8);   // ADDQ.W #5,A1
    charge(10); if (dbra(D4)) goto loc_01B0C6;                   // DBF D4,loc_01B0C6
    RTS();                                                       // RTS
loc_01B12C:
    // The size code is read ahead of y and again for the entry; a piece dropped on y has
    // only its y offset consumed.
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(A1), D6);                          charge(8);   // MOVE.B (A1),D6
    move_b(read8(CLIP_FLIP_HEIGHT_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B18C(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B184;                     // BLS.S loc_01B184
    cmp_w(0x160, D2);                               charge(8);   // CMPI.W #$160,D2
    charge(10); if (!C()) goto loc_01B184;                       // BCC.S loc_01B184
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, pi_b(A6));                         charge(8);   // MOVE.B D6,(A6)+
    adda_w(1, A6);                                  charge(8);   // ADDQ.W #1,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x1800, D2);                              charge(8);   // EORI.W #$1800,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(CLIP_FLIP_WIDTH_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B11C(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B17C;                     // BLS.S loc_01B17C
    cmp_w(0x1C0, D2);                               charge(8);   // CMPI.W #$1C0,D2
    charge(10); if (!C()) goto loc_01B17C;                       // BCC.S loc_01B17C
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01B12C;       // DBMI D4,loc_01B12C
    RTS();                                                       // RTS
loc_01B17C:
    suba_w(6, A6);                                  charge(8);   // SUBQ.W #6,A6
    charge(10); if (dbra(D4)) goto loc_01B12C;                   // DBF D4,loc_01B12C
    RTS();                                                       // RTS
loc_01B184:
    adda_w(5, A1);                                  charge(8);   // ADDQ.W #5,A1
    charge(10); if (dbra(D4)) goto loc_01B12C;                   // DBF D4,loc_01B12C
    RTS();                                                       // RTS
loc_01B19C:
    // The size code is consumed and put into the entry before the y test; a piece dropped
    // on y leaves it there.
    move_b(read8(pi_b(A1)), D2);                    charge(8);   // MOVE.B (A1)+,D2
    ext_w(D2);                                      charge(4);   // EXT.W D2
    neg_w(D2);                                      charge(4);   // NEG.W D2
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    move_b_m(D6, A6 + 2);                           charge(12);  // MOVE.B D6,2(A6)
    move_b(read8(CLIP_FLIP_HEIGHT_TABLE + sext_w(D6)), D6); charge(14); // MOVE.B $01B18C(PC,D6.W),D6
    sub_w(D6, D2);                                  charge(4);   // SUB.W D6,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B1EC;                     // BLS.S loc_01B1EC
    cmp_w(0x160, D2);                               charge(8);   // CMPI.W #$160,D2
    charge(10); if (!C()) goto loc_01B1EC;                       // BCC.S loc_01B1EC
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    adda_w(2, A6);                                  charge(8);   // ADDQ.W #2,A6
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    eor_w(0x1000, D2);                              charge(8);   // EORI.W #$1000,D2
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    move_w(read16(pi_w(A1)), D2);                   charge(8);   // MOVE.W (A1)+,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    cmp_w(0x60, D2);                                charge(8);   // CMPI.W #$60,D2
    charge(8); if (cc_ls()) goto loc_01B1E4;                     // BLS.S loc_01B1E4
    cmp_w(0x1C0, D2);                               charge(8);   // CMPI.W #$1C0,D2
    charge(10); if (!C()) goto loc_01B1E4;                       // BCC.S loc_01B1E4
    move_w_m(D2, pi_w(A6));                         charge(8);   // MOVE.W D2,(A6)+
    sub_w(1, D7);                                   charge(4);   // SUBQ.W #1,D7
    charge(10); if (!cc_mi() && dbra(D4)) goto loc_01B19C;       // DBMI D4,loc_01B19C
    RTS();                                                       // RTS
loc_01B1E4:
    suba_w(6, A6);                                  charge(8);   // SUBQ.W #6,A6
    charge(10); if (dbra(D4)) goto loc_01B19C;                   // DBF D4,loc_01B19C
    RTS();                                                       // RTS
loc_01B1EC:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    charge(10); if (dbra(D4)) goto loc_01B19C;                   // DBF D4,loc_01B19C
    RTS();                                                       // RTS
}
uint32_t func_01B070(uint32_t) { return clipped_sprite_pieces(0x01B070); }
uint32_t func_01B07A(uint32_t) { return clipped_sprite_pieces(0x01B07A); }
uint32_t func_01B0B2(uint32_t) { return clipped_sprite_pieces(0x01B0B2); }
uint32_t func_01B0BA(uint32_t) { return clipped_sprite_pieces(0x01B0BA); }
uint32_t func_01B0C2(uint32_t) { return clipped_sprite_pieces(0x01B0C2); }
uint32_t func_01B0C6(uint32_t) { return clipped_sprite_pieces(0x01B0C6); }
uint32_t func_01B10C(uint32_t) { return clipped_sprite_pieces(0x01B10C); }
uint32_t func_01B114(uint32_t) { return clipped_sprite_pieces(0x01B114); }
uint32_t func_01B12C(uint32_t) { return clipped_sprite_pieces(0x01B12C); }
uint32_t func_01B17C(uint32_t) { return clipped_sprite_pieces(0x01B17C); }
uint32_t func_01B184(uint32_t) { return clipped_sprite_pieces(0x01B184); }
uint32_t func_01B19C(uint32_t) { return clipped_sprite_pieces(0x01B19C); }
uint32_t func_01B1E4(uint32_t) { return clipped_sprite_pieces(0x01B1E4); }
uint32_t func_01B1EC(uint32_t) { return clipped_sprite_pieces(0x01B1EC); }
