// Title card elements: the sliding pieces of the zone title card. Each slides in at 16
// pixels a frame (marking the card's elements_moving byte while it moves), stays while
// the card holds, and once the card's exit clock reaches its own delay slides out at 32
// pixels a frame; off the screen it takes itself off the card's count and is deleted.
// Kinds: the vertical element (0x02D8E2), the horizontal one (0x02D95C) with its two
// first-frame set-ups (the zone name 0x02D92C, the element some zones leave out
// 0x02D9A0), and the horizontal one that leaves by an x limit (0x02D9CC).
#include "game/level/ram.h"
#include "game/stage_flow/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ELEMENT_X_LIMIT = 0x020C;           // the limited element is gone from this x on

// Vertical element: in from above (y += 16), out upwards (y -= 32); pieces 0x02D8FC
// (leaving), 0x02D90A (entering), 0x02D920 (height and display).
static uint32_t card_vertical(uint32_t entry) {
    switch (entry) {
    case 0x02D8FC: goto loc_02D8FC;
    case 0x02D90A: goto loc_02D90A;
    case 0x02D920: goto loc_02D920;
    }
loc_02D8E2:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    move_w(read16(A1 + OBJ_CARD_EXIT_CLOCK), D0);   charge(12);  // MOVE.W $32(A1),D0
    charge(8); if (Z()) goto loc_02D90A;                         // BEQ.S loc_02D90A
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_02D8FC;                         // BMI.S loc_02D8FC
    sub_w_m(1, A1 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // SUBQ.W #1,$30(A1)
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02D8FC:
    cmp_b(read8(A0 + OBJ_ELEMENT_EXIT_DELAY), D0);  charge(12);  // CMP.B $28(A0),D0
    charge(8); if (C()) goto loc_02D920;                         // BCS.S loc_02D920
    sub_w_m(0x20, A0 + OBJ_Y);                      charge(20);  // SUBI.W #$20,$14(A0)
    charge(10); goto loc_02D920;                                 // BRA.S loc_02D920
loc_02D90A:
    move_w(read16(A0 + OBJ_ELEMENT_TARGET), D1);    charge(12);  // MOVE.W $46(A0),D1
    cmp_w(read16(A0 + OBJ_Y), D1);                  charge(12);  // CMP.W $14(A0),D1
    charge(8); if (Z()) goto loc_02D920;                         // BEQ.S loc_02D920
    add_w_m(0x10, A0 + OBJ_Y);                      charge(20);  // ADDI.W #$10,$14(A0)
    move_b_m(0xFF, A1 + OBJ_CARD_ELEMENTS_MOVING);  charge(16);  // MOVE.B #$FF,$34(A1)
loc_02D920:
    move_b_m(0x70, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$70,6(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_02D8E2(uint32_t) { return card_vertical(0x02D8E2); }
uint32_t func_02D8FC(uint32_t) { return card_vertical(0x02D8FC); }
uint32_t func_02D90A(uint32_t) { return card_vertical(0x02D90A); }
uint32_t func_02D920(uint32_t) { return card_vertical(0x02D920); }

// The zone name (first frame): the record's frame plus the apparent zone, or the fixed
// frames of zone_acts 0x1600, 0x1601 and 0x1700 (0x02D952); then the horizontal element
// (0x02D956). The horizontal element itself: in from the right (x -= 16), out to the
// right (x += 32); pieces 0x02D976 (leaving), 0x02D984 (entering), 0x02D99A (display).
static uint32_t card_horizontal(uint32_t entry) {
    switch (entry) {
    case 0x02D952: goto loc_02D952;
    case 0x02D956: goto loc_02D956;
    case 0x02D95C: goto loc_02D95C;
    case 0x02D976: goto loc_02D976;
    case 0x02D984: goto loc_02D984;
    case 0x02D99A: goto loc_02D99A;
    }
loc_02D92C:
    move_b(read8(APPARENT_ZONE_ACT), D0);           charge(12);  // MOVE.B ($EE4E).w,D0
    add_b_m(D0, A0 + OBJ_MAPPING_FRAME);            charge(16);  // ADD.B D0,$22(A0)
    moveq(0x0D, D0);                                charge(4);   // MOVEQ #$D,D0
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(8); if (Z()) goto loc_02D952;                         // BEQ.S loc_02D952
    moveq(0x11, D0);                                charge(4);   // MOVEQ #$11,D0
    cmp_w(0x1601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1601,($FE10).w
    charge(8); if (Z()) goto loc_02D952;                         // BEQ.S loc_02D952
    moveq(0x0F, D0);                                charge(4);   // MOVEQ #$F,D0
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(10); if (!Z()) goto loc_02D956;                       // BNE.S loc_02D956
loc_02D952:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
loc_02D956:
    move_l_m(0x02D95C, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$02D95C,(A0)
loc_02D95C:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    move_w(read16(A1 + OBJ_CARD_EXIT_CLOCK), D0);   charge(12);  // MOVE.W $32(A1),D0
    charge(8); if (Z()) goto loc_02D984;                         // BEQ.S loc_02D984
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_02D976;                         // BMI.S loc_02D976
    sub_w_m(1, A1 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // SUBQ.W #1,$30(A1)
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02D976:
    cmp_b(read8(A0 + OBJ_ELEMENT_EXIT_DELAY), D0);  charge(12);  // CMP.B $28(A0),D0
    charge(8); if (C()) goto loc_02D99A;                         // BCS.S loc_02D99A
    add_w_m(0x20, A0 + OBJ_X);                      charge(20);  // ADDI.W #$20,$10(A0)
    charge(10); goto loc_02D99A;                                 // BRA.S loc_02D99A
loc_02D984:
    move_w(read16(A0 + OBJ_ELEMENT_TARGET), D1);    charge(12);  // MOVE.W $46(A0),D1
    cmp_w(read16(A0 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A0),D1
    charge(8); if (Z()) goto loc_02D99A;                         // BEQ.S loc_02D99A
    sub_w_m(0x10, A0 + OBJ_X);                      charge(20);  // SUBI.W #$10,$10(A0)
    move_b_m(0xFF, A1 + OBJ_CARD_ELEMENTS_MOVING);  charge(16);  // MOVE.B #$FF,$34(A1)
loc_02D99A:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_02D92C(uint32_t) { return card_horizontal(0x02D92C); }
uint32_t func_02D952(uint32_t) { return card_horizontal(0x02D952); }
uint32_t func_02D956(uint32_t) { return card_horizontal(0x02D956); }
uint32_t func_02D95C(uint32_t) { return card_horizontal(0x02D95C); }
uint32_t func_02D976(uint32_t) { return card_horizontal(0x02D976); }
uint32_t func_02D984(uint32_t) { return card_horizontal(0x02D984); }
uint32_t func_02D99A(uint32_t) { return card_horizontal(0x02D99A); }

// The element that zones 0x0A and 0x0C and zone_act 0x1601 leave out (first frame):
// it becomes a horizontal element, or is taken off the card's count and deleted at once
// (0x02D9BE).
static uint32_t card_optional(uint32_t entry) {
    switch (entry) {
    case 0x02D9BE: goto loc_02D9BE;
    }
loc_02D9A0:
    move_l_m(0x02D95C, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$02D95C,(A0)
    cmp_b(0x0A, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$A,($FE10).w
    charge(8); if (Z()) goto loc_02D9BE;                         // BEQ.S loc_02D9BE
    cmp_b(0x0C, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$C,($FE10).w
    charge(8); if (Z()) goto loc_02D9BE;                         // BEQ.S loc_02D9BE
    cmp_w(0x1601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1601,($FE10).w
    charge(10); if (!Z()) JMP(0x02D95C);                         // BNE.S $02D95C
loc_02D9BE:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    sub_w_m(1, A1 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // SUBQ.W #1,$30(A1)
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_02D9A0(uint32_t) { return card_optional(0x02D9A0); }
uint32_t func_02D9BE(uint32_t) { return card_optional(0x02D9BE); }

// Horizontal element with an x limit: drawn as a single sprite (render_flags cleared
// every frame), it is gone once x reaches 0x20C rather than when it leaves the screen.
// Pieces 0x02D9EC (leaving), 0x02D9FA (entering), 0x02DA10 (display).
static uint32_t card_limited(uint32_t entry) {
    switch (entry) {
    case 0x02D9EC: goto loc_02D9EC;
    case 0x02D9FA: goto loc_02D9FA;
    case 0x02DA10: goto loc_02DA10;
    }
loc_02D9CC:
    movea_w(read16(A0 + OBJ_ELEMENT_OWNER), A1);    charge(12);  // MOVEA.W $48(A0),A1
    clr_b_m(A0 + OBJ_RENDER_FLAGS);                 charge(16);  // CLR.B 4(A0)
    move_w(read16(A1 + OBJ_CARD_EXIT_CLOCK), D0);   charge(12);  // MOVE.W $32(A1),D0
    charge(8); if (Z()) goto loc_02D9FA;                         // BEQ.S loc_02D9FA
    cmp_w(ELEMENT_X_LIMIT, read16(A0 + OBJ_X));     charge(16);  // CMPI.W #$20C,$10(A0)
    charge(8); if (C()) goto loc_02D9EC;                         // BCS.S loc_02D9EC
    sub_w_m(1, A1 + OBJ_CARD_ELEMENTS_ALIVE);       charge(16);  // SUBQ.W #1,$30(A1)
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_02D9EC:
    cmp_b(read8(A0 + OBJ_ELEMENT_EXIT_DELAY), D0);  charge(12);  // CMP.B $28(A0),D0
    charge(8); if (C()) goto loc_02DA10;                         // BCS.S loc_02DA10
    add_w_m(0x20, A0 + OBJ_X);                      charge(20);  // ADDI.W #$20,$10(A0)
    charge(10); goto loc_02DA10;                                 // BRA.S loc_02DA10
loc_02D9FA:
    move_w(read16(A0 + OBJ_ELEMENT_TARGET), D1);    charge(12);  // MOVE.W $46(A0),D1
    cmp_w(read16(A0 + OBJ_X), D1);                  charge(12);  // CMP.W $10(A0),D1
    charge(8); if (Z()) goto loc_02DA10;                         // BEQ.S loc_02DA10
    sub_w_m(0x10, A0 + OBJ_X);                      charge(20);  // SUBI.W #$10,$10(A0)
    move_b_m(0xFF, A1 + OBJ_CARD_ELEMENTS_MOVING);  charge(16);  // MOVE.B #$FF,$34(A1)
loc_02DA10:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_02D9CC(uint32_t) { return card_limited(0x02D9CC); }
uint32_t func_02D9EC(uint32_t) { return card_limited(0x02D9EC); }
uint32_t func_02D9FA(uint32_t) { return card_limited(0x02D9FA); }
uint32_t func_02DA10(uint32_t) { return card_limited(0x02DA10); }
