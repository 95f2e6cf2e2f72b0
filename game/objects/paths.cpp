// Paths around the parent: boss and enemy children put themselves each frame at a point
// of a closed path around their parent (`parent` +$46), chosen by their angle byte +$3C.
// Besides a plain circle with a moved centre, the paths come from a caller's quarter
// table of 64 entries t(0)..t(63): with i = angle & $3F and q = the angle's top two bits,
// the point relative to the centre is (t(i), t(63-i)), (t(63-i), -t(i)), (-t(i), -t(63-i))
// or (-t(63-i), t(i)) for q = 0..3. Byte tables are unsigned. The quadrant routines are
// reached through small word tables inside the code, each entry an offset from the table.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_PATH_ANGLE = 0x3C;              // byte: angle, 256 steps per turn
constexpr uint32_t PATH_QUADRANTS = 0x084D30;          // ROM: 4 word offsets to the x-and-y quadrant routines
constexpr uint32_t PATH_Y_QUADRANTS = 0x084E0E;        // ROM: 4 word offsets to the y-only quadrant routines
constexpr uint32_t SWING_QUADRANTS = 0x084E50;         // ROM: 4 word offsets to the swing's quadrant pieces
}  // namespace

// Circle of radius 256 >> D2 pixels around the parent's position moved by the byte offsets
// +$42/+$43; the x and y longs are written whole.
uint32_t func_084CAC(uint32_t) {
    move_b(read8(A0 + OBJ_PATH_ANGLE), D0);         charge(12);  // MOVE.B $3C(A0),D0
    JSR(0x084CB6, func_001D4C, 20);                              // JSR ($001D4C).l
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    asr_l(D2, D0);                                  charge(50);  // ASR.L D2,D0
    asr_l(D2, D1);                                  charge(50);  // ASR.L D2,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_l(read32(A1 + OBJ_X), D2);                 charge(16);  // MOVE.L $10(A1),D2
    move_l(read32(A1 + OBJ_Y), D3);                 charge(16);  // MOVE.L $14(A1),D3
    move_b(read8(A0 + OBJ_CHILD_DX), D4);           charge(12);  // MOVE.B $42(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    swap_words(D4);                                 charge(4);   // SWAP D4
    clr_w(D4);                                      charge(4);   // CLR.W D4
    add_l(D4, D2);                                  charge(8);   // ADD.L D4,D2
    move_b(read8(A0 + OBJ_CHILD_DY), D4);           charge(12);  // MOVE.B $43(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    swap_words(D4);                                 charge(4);   // SWAP D4
    clr_w(D4);                                      charge(4);   // CLR.W D4
    add_l(D4, D3);                                  charge(8);   // ADD.L D4,D3
    add_l(D0, D2);                                  charge(8);   // ADD.L D0,D2
    add_l(D1, D3);                                  charge(8);   // ADD.L D1,D3
    move_l_m(D2, A0 + OBJ_X);                       charge(16);  // MOVE.L D2,$10(A0)
    move_l_m(D3, A0 + OBJ_Y);                       charge(16);  // MOVE.L D3,$14(A0)
    RTS();                                                       // RTS
}

// Path from the byte quarter table at A2, centred on the parent: the quadrant routine
// returns the x offset in D5 and the y offset in D6; the pixel words are written.
uint32_t func_084CF4(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_PATH_ANGLE), D0);         charge(12);  // MOVE.B $3C(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    lsr_w(5, D1);                                   charge(16);  // LSR.W #5,D1
    and_w(0x0006, D1);                              charge(8);   // ANDI.W #6,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    movea_l(A2 + 0x40, A3);                         charge(8);   // LEA $40(A2),A3
    move_w(read16(A1 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A1),D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    not_w(D4);                                      charge(4);   // NOT.W D4
    move_w(read16(PATH_QUADRANTS + sext_w(D1)), D1); charge(14); // MOVE.W $084D30(PC,D1.W),D1
    JSR_ADDR(0x084D22, PATH_QUADRANTS + sext_w(D1), 22);         // JSR $084D30(PC,D1.W)
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    add_w(D6, D3);                                  charge(4);   // ADD.W D6,D3
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_w_m(D3, A0 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A0)
    RTS();                                                       // RTS
}

// The four quadrant routines of the x-and-y paths: D0 = i, D4 = NOT i, A2 the table and
// A3 = A2 + $40 (so A3 + D4 is t(63 - i)); D5 = x offset, D6 = y offset.
uint32_t func_084D38(uint32_t) {
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A2 + sext_w(D0)), D5);             charge(14);  // MOVE.B 0(A2,D0.W),D5
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    move_b(read8(A3 + sext_w(D4)), D6);             charge(14);  // MOVE.B 0(A3,D4.W),D6
    RTS();                                                       // RTS
}

uint32_t func_084D46(uint32_t) {
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A3 + sext_w(D4)), D5);             charge(14);  // MOVE.B 0(A3,D4.W),D5
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    move_b(read8(A2 + sext_w(D0)), D6);             charge(14);  // MOVE.B 0(A2,D0.W),D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    RTS();                                                       // RTS
}

uint32_t func_084D56(uint32_t) {
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A2 + sext_w(D0)), D5);             charge(14);  // MOVE.B 0(A2,D0.W),D5
    neg_w(D5);                                      charge(4);   // NEG.W D5
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    move_b(read8(A3 + sext_w(D4)), D6);             charge(14);  // MOVE.B 0(A3,D4.W),D6
    neg_w(D6);                                      charge(4);   // NEG.W D6
    RTS();                                                       // RTS
}

uint32_t func_084D68(uint32_t) {
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A3 + sext_w(D4)), D5);             charge(14);  // MOVE.B 0(A3,D4.W),D5
    neg_w(D5);                                      charge(4);   // NEG.W D5
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    move_b(read8(A2 + sext_w(D0)), D6);             charge(14);  // MOVE.B 0(A2,D0.W),D6
    RTS();                                                       // RTS
}

// The same path around the parent's position moved by +$42/+$43, mirrored by the child's
// own x-flip: the centre's x offset and the path's x offset change side, y does not.
static uint32_t mirrored_path(uint32_t entry) {
    switch (entry) {
    case 0x084D78: goto loc_084D78;
    case 0x084DAA: goto loc_084DAA;
    case 0x084DCE: goto loc_084DCE;
    }
loc_084D78:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_PATH_ANGLE), D0);         charge(12);  // MOVE.B $3C(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    lsr_w(5, D1);                                   charge(16);  // LSR.W #5,D1
    and_w(0x0006, D1);                              charge(8);   // ANDI.W #6,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    movea_l(A2 + 0x40, A3);                         charge(8);   // LEA $40(A2),A3
    move_w(read16(A1 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A1),D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    move_b(read8(A0 + OBJ_CHILD_DX), D4);           charge(12);  // MOVE.B $42(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_084DAA;                         // BEQ.S loc_084DAA
    neg_w(D4);                                      charge(4);   // NEG.W D4
loc_084DAA:
    add_w(D4, D2);                                  charge(4);   // ADD.W D4,D2
    move_b(read8(A0 + OBJ_CHILD_DY), D4);           charge(12);  // MOVE.B $43(A0),D4
    ext_w(D4);                                      charge(4);   // EXT.W D4
    add_w(D4, D3);                                  charge(4);   // ADD.W D4,D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    not_w(D4);                                      charge(4);   // NOT.W D4
    movea_l(PATH_QUADRANTS, A4);                    charge(8);   // LEA $084D30(PC),A4
    move_w(read16(A4 + sext_w(D1)), D1);            charge(14);  // MOVE.W 0(A4,D1.W),D1
    JSR_ADDR(0x084DC4, A4 + sext_w(D1), 22);                     // JSR 0(A4,D1.W)
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_084DCE;                         // BEQ.S loc_084DCE
    neg_w(D5);                                      charge(4);   // NEG.W D5
loc_084DCE:
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    add_w(D6, D3);                                  charge(4);   // ADD.W D6,D3
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_w_m(D3, A0 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_084D78(uint32_t) { return mirrored_path(0x084D78); }
uint32_t func_084DAA(uint32_t) { return mirrored_path(0x084DAA); }
uint32_t func_084DCE(uint32_t) { return mirrored_path(0x084DCE); }

// Only the y of the path: the child's y pixel word becomes the parent's plus the path's
// y offset; x and the centre offsets are not used.
uint32_t func_084DDC(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_PATH_ANGLE), D0);         charge(12);  // MOVE.B $3C(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x003F, D0);                              charge(8);   // ANDI.W #$3F,D0
    lsr_w(5, D1);                                   charge(16);  // LSR.W #5,D1
    and_w(0x0006, D1);                              charge(8);   // ANDI.W #6,D1
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    movea_l(A2 + 0x40, A3);                         charge(8);   // LEA $40(A2),A3
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    move_w(D0, D4);                                 charge(4);   // MOVE.W D0,D4
    not_w(D4);                                      charge(4);   // NOT.W D4
    move_w(read16(PATH_Y_QUADRANTS + sext_w(D1)), D1); charge(14); // MOVE.W $084E0E(PC,D1.W),D1
    JSR_ADDR(0x084E06, PATH_Y_QUADRANTS + sext_w(D1), 22);       // JSR $084E0E(PC,D1.W)
    add_w(D1, D3);                                  charge(4);   // ADD.W D1,D3
    move_w_m(D3, A0 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A0)
    RTS();                                                       // RTS
}

// The y-only quadrant routines: D1 = the path's y offset.
uint32_t func_084E16(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3 + sext_w(D4)), D1);             charge(14);  // MOVE.B 0(A3,D4.W),D1
    RTS();                                                       // RTS
}

uint32_t func_084E1E(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A2 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A2,D0.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    RTS();                                                       // RTS
}

uint32_t func_084E28(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A3 + sext_w(D4)), D1);             charge(14);  // MOVE.B 0(A3,D4.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    RTS();                                                       // RTS
}

uint32_t func_084E32(uint32_t) {
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A2 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A2,D0.W),D1
    RTS();                                                       // RTS
}

// Swing beside the parent from the byte quarter table at A1: x follows the wave (mirrored
// by the PARENT's x-flip; the centre offset +$42 is not), y stays at the parent's y plus
// +$43. The quadrant pieces are entered by a computed jump and jump on to the common tail.
static uint32_t swing(uint32_t entry) {
    switch (entry) {
    case 0x084E3A: goto loc_084E3A;
    case 0x084E58: goto loc_084E58;
    case 0x084E60: goto loc_084E60;
    case 0x084E6C: goto loc_084E6C;
    case 0x084E7C: goto loc_084E7C;
    case 0x084E8C: goto loc_084E8C;
    case 0x084EA6: goto loc_084EA6;
    }
loc_084E3A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_PATH_ANGLE), D0);         charge(12);  // MOVE.B $3C(A0),D0
    move_b(D0, D1);                                 charge(4);   // MOVE.B D0,D1
    rol_b(3, D1);                                   charge(12);  // ROL.B #3,D1
    and_w(0x0006, D1);                              charge(8);   // ANDI.W #6,D1
    move_w(read16(SWING_QUADRANTS + sext_w(D1)), D2); charge(14); // MOVE.W $084E50(PC,D1.W),D2
    charge(14); JMP(SWING_QUADRANTS + sext_w(D2));               // JMP $084E50(PC,D2.W)
loc_084E58:
    move_b(read8(A1 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A1,D0.W),D1
    charge(10); goto loc_084E8C;                                 // BRA.W loc_084E8C
loc_084E60:
    moveq(0x7F, D1);                                charge(4);   // MOVEQ #$7F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    move_b(read8(A1 + sext_w(D1)), D1);             charge(14);  // MOVE.B 0(A1,D1.W),D1
    charge(10); goto loc_084E8C;                                 // BRA.W loc_084E8C
loc_084E6C:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x003F, D1);                              charge(8);   // ANDI.W #$3F,D1
    move_b(read8(A1 + sext_w(D1)), D1);             charge(14);  // MOVE.B 0(A1,D1.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(10); goto loc_084E8C;                                 // BRA.W loc_084E8C
loc_084E7C:
    move_w(0x00FF, D1);                             charge(8);   // MOVE.W #$FF,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    move_b(read8(A1 + sext_w(D1)), D1);             charge(14);  // MOVE.B 0(A1,D1.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(10); goto loc_084E8C;                                 // BRA.W loc_084E8C
loc_084E8C:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_w(read16(A1 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A1),D2
    move_b(read8(A0 + OBJ_CHILD_DX), D3);           charge(12);  // MOVE.B $42(A0),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    btst_m(0, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A1)
    charge(8); if (Z()) goto loc_084EA6;                         // BEQ.S loc_084EA6
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_084EA6:
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    move_b(read8(A0 + OBJ_CHILD_DY), D3);           charge(12);  // MOVE.B $43(A0),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w_m(D2, A0 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_084E3A(uint32_t) { return swing(0x084E3A); }
uint32_t func_084E58(uint32_t) { return swing(0x084E58); }
uint32_t func_084E60(uint32_t) { return swing(0x084E60); }
uint32_t func_084E6C(uint32_t) { return swing(0x084E6C); }
uint32_t func_084E7C(uint32_t) { return swing(0x084E7C); }
uint32_t func_084E8C(uint32_t) { return swing(0x084E8C); }
uint32_t func_084EA6(uint32_t) { return swing(0x084EA6); }

// Vertical swing from a word quarter table at A1: y follows the wave, x stays at the
// parent's x plus +$42; no flip is read. Its dispatcher is never reached in this program,
// so the quadrant pieces are entered only by address. The angle indexes the word table
// as a byte offset, undoubled, as the game has it.
static uint32_t vertical_swing(uint32_t entry) {
    switch (entry) {
    case 0x084EDC: goto loc_084EDC;
    case 0x084EE4: goto loc_084EE4;
    case 0x084EF0: goto loc_084EF0;
    case 0x084F00: goto loc_084F00;
    case 0x084F10: goto loc_084F10;
    }
loc_084EDC:
    move_w(read16(A1 + sext_w(D0)), D1);            charge(14);  // MOVE.W 0(A1,D0.W),D1
    charge(10); goto loc_084F10;                                 // BRA.W loc_084F10
loc_084EE4:
    moveq(0x7F, D1);                                charge(4);   // MOVEQ #$7F,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    move_w(read16(A1 + sext_w(D1)), D1);            charge(14);  // MOVE.W 0(A1,D1.W),D1
    charge(10); goto loc_084F10;                                 // BRA.W loc_084F10
loc_084EF0:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x003F, D1);                              charge(8);   // ANDI.W #$3F,D1
    move_w(read16(A1 + sext_w(D1)), D1);            charge(14);  // MOVE.W 0(A1,D1.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(10); goto loc_084F10;                                 // BRA.W loc_084F10
loc_084F00:
    move_w(0x00FF, D1);                             charge(8);   // MOVE.W #$FF,D1
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    move_w(read16(A1 + sext_w(D1)), D1);            charge(14);  // MOVE.W 0(A1,D1.W),D1
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(10); goto loc_084F10;                                 // BRA.W loc_084F10
loc_084F10:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_w(read16(A1 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A1),D2
    move_b(read8(A0 + OBJ_CHILD_DX), D3);           charge(12);  // MOVE.B $42(A0),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w_m(D2, A0 + OBJ_X);                       charge(12);  // MOVE.W D2,$10(A0)
    move_w(read16(A1 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A1),D2
    move_b(read8(A0 + OBJ_CHILD_DY), D3);           charge(12);  // MOVE.B $43(A0),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    add_w(D1, D2);                                  charge(4);   // ADD.W D1,D2
    move_w_m(D2, A0 + OBJ_Y);                       charge(12);  // MOVE.W D2,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_084EDC(uint32_t) { return vertical_swing(0x084EDC); }
uint32_t func_084EE4(uint32_t) { return vertical_swing(0x084EE4); }
uint32_t func_084EF0(uint32_t) { return vertical_swing(0x084EF0); }
uint32_t func_084F00(uint32_t) { return vertical_swing(0x084F00); }
uint32_t func_084F10(uint32_t) { return vertical_swing(0x084F10); }
