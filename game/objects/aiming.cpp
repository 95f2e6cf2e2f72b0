// Geometry for bosses and their projectiles: velocities that carry an object in a straight
// line toward a point or the lead character at a chosen speed, a coarse direction angle
// from one object to another without trigonometry tables, and a private 16.16 position
// (+$30 x, +$34 y) that the velocity moves and that is projected onto the display position
// with an offset shrinking as the size step +$40 grows (for the software-drawn images).
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_PRIVATE_X = 0x30;               // long, 16.16
constexpr uint32_t OBJ_PRIVATE_Y = 0x34;               // long, 16.16
constexpr uint32_t OBJ_SIZE_STEP = 0x40;               // byte: 0 and up
constexpr uint32_t OCTANT_ROUTINES = 0x08626E;         // ROM: 8 word offsets to the octant routines
}  // namespace

// Move the private position by the velocity (1/256 pixel per frame).
uint32_t func_086180(uint32_t) {
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_PRIVATE_X);                charge(24);  // ADD.L D0,$30(A0)
    move_w(read16(A0 + OBJ_YVEL), D1);              charge(12);  // MOVE.W $1A(A0),D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l_m(D1, A0 + OBJ_PRIVATE_Y);                charge(24);  // ADD.L D1,$34(A0)
    RTS();                                                       // RTS
}

// Display position = the private position's pixel words less 256 / (size step + 4), up
// and left: 64 pixels at step 0, 8 at step 28. D4 keeps the amount (remainder above).
uint32_t func_08619A(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SIZE_STEP), D0);          charge(12);  // MOVE.B $40(A0),D0
    add_w(4, D0);                                   charge(4);   // ADDQ.W #4,D0
    move_l(0x00000100, D4);                         charge(12);  // MOVE.L #$100,D4
    divu(D0, D4);                                   charge(136); // DIVU.W D0,D4
    move_w(read16(A0 + OBJ_PRIVATE_X), D0);         charge(12);  // MOVE.W $30(A0),D0
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(A0 + OBJ_PRIVATE_Y), D0);         charge(12);  // MOVE.W $34(A0),D0
    sub_w(D4, D0);                                  charge(4);   // SUB.W D4,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    RTS();                                                       // RTS
}

// Velocity toward a point (D0 = x, D1 = y) or the lead character, the major axis at
// $100 << D5 (1/256 pixel per frame) and the minor one in proportion; equal distances
// move both axes at full speed, and a target on the object moves it right.
static uint32_t aim(uint32_t entry) {
    switch (entry) {
    case 0x0861C0: goto loc_0861C0;
    case 0x0861D0: goto loc_0861D0;
    case 0x0861DA: goto loc_0861DA;
    case 0x0861E4: goto loc_0861E4;
    case 0x0861EE: goto loc_0861EE;
    case 0x0861F2: goto loc_0861F2;
    case 0x0861FE: goto loc_0861FE;
    case 0x086204: goto loc_086204;
    case 0x08620A: goto loc_08620A;
    case 0x086210: goto loc_086210;
    case 0x08621A: goto loc_08621A;
    }
loc_0861C0:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(16);  // MOVE.W ($FFB010).l,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(16);  // MOVE.W ($FFB014).l,D1
loc_0861D0:
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    scc(cc_mi(), D2);                               charge(4);   // SMI D2
    charge(10); if (!N()) goto loc_0861DA;                       // BPL.S loc_0861DA
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0861DA:
    sub_w(read16(A0 + OBJ_Y), D1);                  charge(12);  // SUB.W $14(A0),D1
    scc(cc_mi(), D3);                               charge(4);   // SMI D3
    charge(10); if (!N()) goto loc_0861E4;                       // BPL.S loc_0861E4
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_0861E4:
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    scc(cc_cs(), D4);                               charge(4);   // SCS D4
    charge(8); if (Z()) goto loc_08621A;                         // BEQ.S loc_08621A
    charge(10); if (!C()) goto loc_0861EE;                       // BCC.S loc_0861EE
    exg(D0, D1);                                    charge(6);   // EXG D0,D1
loc_0861EE:
    swap_words(D1);                                 charge(4);   // SWAP D1
    divu(D0, D1);                                   charge(136); // DIVU.W D0,D1
loc_0861F2:
    move_w(0x0100, D0);                             charge(8);   // MOVE.W #$100,D0
    lsl_w(D5, D0);                                  charge(48);  // LSL.W D5,D0
    moveq(8, D6);                                   charge(4);   // MOVEQ #8,D6
    sub_w(D5, D6);                                  charge(4);   // SUB.W D5,D6
    lsr_w(D6, D1);                                  charge(48);  // LSR.W D6,D1
loc_0861FE:
    tst_b(D4);                                      charge(4);   // TST.B D4
    charge(8); if (Z()) goto loc_086204;                         // BEQ.S loc_086204
    exg(D0, D1);                                    charge(6);   // EXG D0,D1
loc_086204:
    tst_b(D2);                                      charge(4);   // TST.B D2
    charge(8); if (Z()) goto loc_08620A;                         // BEQ.S loc_08620A
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_08620A:
    tst_b(D3);                                      charge(4);   // TST.B D3
    charge(8); if (Z()) goto loc_086210;                         // BEQ.S loc_086210
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_086210:
    move_w_m(D0, A0 + OBJ_XVEL);                    charge(12);  // MOVE.W D0,$18(A0)
    move_w_m(D1, A0 + OBJ_YVEL);                    charge(12);  // MOVE.W D1,$1A(A0)
    RTS();                                                       // RTS
loc_08621A:
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_0861F2;                         // BEQ.S loc_0861F2
    move_w(0x0100, D0);                             charge(8);   // MOVE.W #$100,D0
    lsl_w(D5, D0);                                  charge(48);  // LSL.W D5,D0
    move_w(0x0100, D1);                             charge(8);   // MOVE.W #$100,D1
    lsl_w(D5, D1);                                  charge(48);  // LSL.W D5,D1
    charge(10); goto loc_0861FE;                                 // BRA.S loc_0861FE
}
uint32_t func_0861C0(uint32_t) { return aim(0x0861C0); }
uint32_t func_0861D0(uint32_t) { return aim(0x0861D0); }
uint32_t func_0861DA(uint32_t) { return aim(0x0861DA); }
uint32_t func_0861E4(uint32_t) { return aim(0x0861E4); }
uint32_t func_0861EE(uint32_t) { return aim(0x0861EE); }
uint32_t func_0861F2(uint32_t) { return aim(0x0861F2); }
uint32_t func_0861FE(uint32_t) { return aim(0x0861FE); }
uint32_t func_086204(uint32_t) { return aim(0x086204); }
uint32_t func_08620A(uint32_t) { return aim(0x08620A); }
uint32_t func_086210(uint32_t) { return aim(0x086210); }
uint32_t func_08621A(uint32_t) { return aim(0x08621A); }

// Coarse direction from the object A1 to the object A2 (256 steps per turn): the ratio of the smaller distance to the larger, 0 to $20, is placed in
// its octant by one of eight small routines chosen through the ROM word table (8 when the
// target is to the left, 4 when above, 2 when the x distance is the larger). Distances
// of 2048 pixels or more lose their high bits in the ratio's shift.
static uint32_t coarse_angle(uint32_t entry) {
    switch (entry) {
    case 0x08622C: goto loc_08622C;
    case 0x086248: goto loc_086248;
    case 0x086252: goto loc_086252;
    case 0x08625A: goto loc_08625A;
    case 0x08627E: goto loc_08627E;
    case 0x086280: goto loc_086280;
    case 0x086288: goto loc_086288;
    case 0x086290: goto loc_086290;
    case 0x086296: goto loc_086296;
    case 0x08629A: goto loc_08629A;
    case 0x0862A0: goto loc_0862A0;
    case 0x0862A6: goto loc_0862A6;
    }
loc_08622C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_w(read16(A2 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A2),D0
    move_w(read16(A2 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A2),D1
    sub_w(read16(A1 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A1),D0
    charge(10); if (!N()) goto loc_086248;                       // BPL.S loc_086248
    neg_w(D0);                                      charge(4);   // NEG.W D0
    moveq(8, D2);                                   charge(4);   // MOVEQ #8,D2
loc_086248:
    sub_w(read16(A1 + OBJ_Y), D1);                  charge(12);  // SUB.W $14(A1),D1
    charge(10); if (!N()) goto loc_086252;                       // BPL.S loc_086252
    neg_w(D1);                                      charge(4);   // NEG.W D1
    moveq(4, D3);                                   charge(4);   // MOVEQ #4,D3
loc_086252:
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(10); if (!C()) goto loc_08625A;                       // BCC.S loc_08625A
    exg(D0, D1);                                    charge(6);   // EXG D0,D1
    moveq(2, D4);                                   charge(4);   // MOVEQ #2,D4
loc_08625A:
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) goto loc_08627E;                         // BEQ.S loc_08627E
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    divu(D1, D0);                                   charge(136); // DIVU.W D1,D0
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    add_w(D3, D4);                                  charge(4);   // ADD.W D3,D4
    move_w(read16(OCTANT_ROUTINES + sext_w(D4)), D4); charge(14); // MOVE.W $08626E(PC,D4.W),D4
    charge(14); JMP(OCTANT_ROUTINES + sext_w(D4));               // JMP $08626E(PC,D4.W)
loc_08627E:
    RTS();                                                       // RTS
loc_086280:
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0040, D0);                              charge(8);   // ADDI.W #$40,D0
    RTS();                                                       // RTS
loc_086288:
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    RTS();                                                       // RTS
loc_086290:
    add_w(0x0040, D0);                              charge(8);   // ADDI.W #$40,D0
    RTS();                                                       // RTS
loc_086296:
    neg_w(D0);                                      charge(4);   // NEG.W D0
    RTS();                                                       // RTS
loc_08629A:
    add_w(0x00C0, D0);                              charge(8);   // ADDI.W #$C0,D0
    RTS();                                                       // RTS
loc_0862A0:
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    RTS();                                                       // RTS
loc_0862A6:
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x00C0, D0);                              charge(8);   // ADDI.W #$C0,D0
    RTS();                                                       // RTS
}
uint32_t func_08622C(uint32_t) { return coarse_angle(0x08622C); }
uint32_t func_086248(uint32_t) { return coarse_angle(0x086248); }
uint32_t func_086252(uint32_t) { return coarse_angle(0x086252); }
uint32_t func_08625A(uint32_t) { return coarse_angle(0x08625A); }
uint32_t func_08627E(uint32_t) { return coarse_angle(0x08627E); }
uint32_t func_086280(uint32_t) { return coarse_angle(0x086280); }
uint32_t func_086288(uint32_t) { return coarse_angle(0x086288); }
uint32_t func_086290(uint32_t) { return coarse_angle(0x086290); }
uint32_t func_086296(uint32_t) { return coarse_angle(0x086296); }
uint32_t func_08629A(uint32_t) { return coarse_angle(0x08629A); }
uint32_t func_0862A0(uint32_t) { return coarse_angle(0x0862A0); }
uint32_t func_0862A6(uint32_t) { return coarse_angle(0x0862A6); }
