// Tally elements: the lines of text, the character name and the three numbers of the
// end-of-act tally. Each slides horizontally toward its place at 16 pixels a frame,
// stays while the tally counts, and once the tally's exit clock reaches its own delay
// slides out at 32 pixels a frame to the side its start x gave; off the screen it takes
// itself off the tally's count and is deleted. The numbers draw their value each frame.
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Character name (first frame): the frame and place by player mode (0x02DD62 for mode
// 2), the art 40 tiles further on after a second act (0x02DD7E, 0x02DD8E), then the plain
// element. Plain element (0x02DD98): slide and display. Numbers (0x02DDA2 time bonus,
// 0x02DDAC ring bonus, 0x02DDB6 total): slide, then draw and display (0x02DDBE).
static uint32_t tally_element(uint32_t entry) {
    switch (entry) {
    case 0x02DD62: goto loc_02DD62;
    case 0x02DD7E: goto loc_02DD7E;
    case 0x02DD8E: goto loc_02DD8E;
    case 0x02DD98: goto loc_02DD98;
    case 0x02DDA2: goto loc_02DDA2;
    case 0x02DDAC: goto loc_02DDAC;
    case 0x02DDB6: goto loc_02DDB6;
    case 0x02DDBE: goto loc_02DDBE;
    }
loc_02DD3E:
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto loc_02DD62;                         // BEQ.S loc_02DD62
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_02DD7E;                       // BNE.S loc_02DD7E
    add_b_m(3, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #3,$22(A0)
    moveq(0x30, D0);                                charge(4);   // MOVEQ #$30,D0
    sub_w_m(D0, A0 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A0)
    sub_w_m(D0, A0 + OBJ_ELEMENT_TARGET);           charge(16);  // SUB.W D0,$46(A0)
    add_b_m(D0, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // ADD.B D0,7(A0)
    charge(10); goto loc_02DD7E;                                 // BRA.S loc_02DD7E
loc_02DD62:
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    btst_m(7, CONSOLE_VERSION);                     charge(16);  // BTST #7,($FFD8).w
    charge(8); if (Z()) goto loc_02DD7E;                         // BEQ.S loc_02DD7E
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    add_w_m(8, A0 + OBJ_X);                         charge(16);  // ADDQ.W #8,$10(A0)
    add_w_m(8, A0 + OBJ_ELEMENT_TARGET);            charge(16);  // ADDQ.W #8,$46(A0)
    sub_b_m(8, A0 + OBJ_WIDTH_PIXELS);              charge(16);  // SUBQ.B #8,7(A0)
loc_02DD7E:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    tst_w(read16(A1 + OBJ_TALLY_ACT2));             charge(12);  // TST.W $2C(A1)
    charge(8); if (Z()) goto loc_02DD8E;                         // BEQ.S loc_02DD8E
    move_w(0x0028, D0);                             charge(8);   // MOVE.W #$28,D0
loc_02DD8E:
    move_w_m(D0, A0 + OBJ_ART_TILE);                charge(12);  // MOVE.W D0,$A(A0)
    move_l_m(0x02DD98, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$02DD98,(A0)
loc_02DD98:
    BSR(0x02DD9C, func_02DE04, 18);                              // BSR.W $02DE04
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_02DDA2:
    BSR(0x02DDA6, func_02DE04, 18);                              // BSR.W $02DE04
    move_w(read16(TIME_BONUS), D0);                 charge(12);  // MOVE.W ($F7D2).w,D0
    charge(10); goto loc_02DDBE;                                 // BRA.S loc_02DDBE
loc_02DDAC:
    BSR(0x02DDB0, func_02DE04, 18);                              // BSR.W $02DE04
    move_w(read16(RING_BONUS), D0);                 charge(12);  // MOVE.W ($F7D4).w,D0
    charge(10); goto loc_02DDBE;                                 // BRA.S loc_02DDBE
loc_02DDB6:
    BSR(0x02DDBA, func_02DE04, 18);                              // BSR.W $02DE04
    move_w(read16(TALLY_TOTAL), D0);                charge(12);  // MOVE.W ($FF8E).w,D0
loc_02DDBE:
    BSR(0x02DDC0, func_02DDC6, 18);                              // BSR.S $02DDC6
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_02DD3E(uint32_t) { return tally_element(0x02DD3E); }
uint32_t func_02DD62(uint32_t) { return tally_element(0x02DD62); }
uint32_t func_02DD7E(uint32_t) { return tally_element(0x02DD7E); }
uint32_t func_02DD8E(uint32_t) { return tally_element(0x02DD8E); }
uint32_t func_02DD98(uint32_t) { return tally_element(0x02DD98); }
uint32_t func_02DDA2(uint32_t) { return tally_element(0x02DDA2); }
uint32_t func_02DDAC(uint32_t) { return tally_element(0x02DDAC); }
uint32_t func_02DDB6(uint32_t) { return tally_element(0x02DDB6); }
uint32_t func_02DDBE(uint32_t) { return tally_element(0x02DDBE); }

// Slide, called with A0 = the element (also by the results screen's elements): in while
// the owner's exit clock is 0, out once its low byte reaches the element's delay, and off
// the screen the element leaves the owner's count, drops its caller's return and is
// deleted. Pieces 0x02DE20 (leaving), 0x02DE32 (x + step), 0x02DE38 (entering), 0x02DE48
// (x + step), 0x02DE4A (store x), 0x02DE4E (return).
static uint32_t element_slide(uint32_t entry) {
    switch (entry) {
    case 0x02DE20: goto loc_02DE20;
    case 0x02DE32: goto loc_02DE32;
    case 0x02DE38: goto loc_02DE38;
    case 0x02DE48: goto loc_02DE48;
    case 0x02DE4A: goto loc_02DE4A;
    case 0x02DE4E: goto loc_02DE4E;
    }
loc_02DE04:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    move_w(read16(A1 + OBJ_CARD_EXIT_CLOCK), D0);   charge(12);  // MOVE.W $32(A1),D0
    charge(8); if (Z()) goto loc_02DE38;                         // BEQ.S loc_02DE38
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_02DE20;                         // BMI.S loc_02DE20
    sub_w_m(1, A1 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // SUBQ.W #1,$30(A1)
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02DE20:
    cmp_b(read8(A0 + OBJ_ELEMENT_EXIT_DELAY), D0);  charge(12);  // CMP.B $28(A0),D0
    charge(8); if (C()) goto loc_02DE4E;                         // BCS.S loc_02DE4E
    moveq(-0x20, D1);                               charge(4);   // MOVEQ #-$20,D1
    tst_b(read8(A0 + OBJ_ELEMENT_EXIT_RIGHT));      charge(12);  // TST.B 5(A0)
    charge(8); if (Z()) goto loc_02DE32;                         // BEQ.S loc_02DE32
    move_w(0x0020, D1);                             charge(8);   // MOVE.W #$20,D1
loc_02DE32:
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    RTS();                                                       // RTS
loc_02DE38:
    moveq(0x10, D1);                                charge(4);   // MOVEQ #$10,D1
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    cmp_w(read16(A0 + OBJ_ELEMENT_TARGET), D0);     charge(12);  // CMP.W $46(A0),D0
    charge(8); if (Z()) goto loc_02DE4A;                         // BEQ.S loc_02DE4A
    charge(8); if (cc_lt()) goto loc_02DE48;                     // BLT.S loc_02DE48
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_02DE48:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
loc_02DE4A:
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
loc_02DE4E:
    RTS();                                                       // RTS
}
uint32_t func_02DE04(uint32_t) { return element_slide(0x02DE04); }
uint32_t func_02DE20(uint32_t) { return element_slide(0x02DE20); }
uint32_t func_02DE32(uint32_t) { return element_slide(0x02DE32); }
uint32_t func_02DE38(uint32_t) { return element_slide(0x02DE38); }
uint32_t func_02DE48(uint32_t) { return element_slide(0x02DE48); }
uint32_t func_02DE4A(uint32_t) { return element_slide(0x02DE4A); }
uint32_t func_02DE4E(uint32_t) { return element_slide(0x02DE4E); }
