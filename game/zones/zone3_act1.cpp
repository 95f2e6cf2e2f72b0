// Zone 3 act 1 foreground events. Plane A is drawn whole at the start; each frame it is
// updated as the camera moves, or redrawn at once on request, and the mid-act boss's
// requests to knock a 32 x 32-pixel piece out of the foreground are served here: the
// chunk's blocks are emptied, the piece is blanked on plane A through the tile-update
// queue, and the emptiness of block rows 0, 2, 4 and 6 of chunks 100-102 of foreground
// row 6 is measured for the boss.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "game/scroll/tile_queue_room.h"
#include "game/zones/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t REMOVAL_X = EVENT_SCRATCH_F;      // the long at $FFEED2 = 0: no request
static constexpr uint32_t REMOVAL_Y = EVENT_SCRATCH_G;
static constexpr uint32_t EMPTY_PAIRS = EVENT_SCRATCH_H;    // 0x20 per leading empty pair, 0-0x80
static constexpr uint32_t REDRAW_NOW = EVENT_SCRATCH_I;

// Foreground initialisation: plane A drawn whole from the rounded camera.
uint32_t func_051B94(uint32_t) {
    BSR(0x051B98, func_04F2DA, 18);                              // BSR.W $04F2DA
    charge(10); JMP(0x04ECCE);                                   // BRA.W $04ECCE
}

// Foreground frame routine: a redraw request takes the whole frame.
uint32_t func_051B9C(uint32_t) {
    tst_w(read16(REDRAW_NOW));                      charge(12);  // TST.W ($EED8).w
    charge(8); if (Z()) JMP(0x051BAA);                           // BEQ.S $051BAA
    clr_w_m(REDRAW_NOW);                            charge(16);  // CLR.W ($EED8).w
    charge(10); JMP(0x04ED62);                                   // BRA.W $04ED62
}

// The plane A update, then a pending removal and the count after it: the pair loop's
// head (0x051C38), the chunk loop (0x051C3C) and the return (0x051C6A) are entries of
// their own.
static uint32_t terrain_removal(uint32_t entry) {
    switch (entry) {
    case 0x051C38: goto loc_051C38;
    case 0x051C3C: goto loc_051C3C;
    case 0x051C6A: goto loc_051C6A;
    }
loc_051BAA:
    BSR(0x051BAE, func_04ED90, 18);                              // BSR.W $04ED90
    move_l(read32(REMOVAL_X), D0);                  charge(16);  // MOVE.L ($EED2).w,D0
    charge(12); if (Z()) goto loc_051C6A;                        // BEQ.W loc_051C6A
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_l_m(REMOVAL_X);                             charge(24);  // CLR.L ($EED2).w
    // The chunk under the point, and its 2 x 2 blocks aligned to 32 pixels.
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    asr_w(5, D2);                                   charge(16);  // ASR.W #5,D2
    and_w(read16(LAYOUT_ROW_MASK), D2);             charge(12);  // AND.W ($EEAE).w,D2
    movea_w(read16(A3 + sext_w(D2)), A4);           charge(14);  // MOVEA.W 0(A3,D2.W),A4
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    asr_w(7, D3);                                   charge(20);  // ASR.W #7,D3
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    move_b(read8(A4 + sext_w(D3)), D4);             charge(14);  // MOVE.B 0(A4,D3.W),D4
    lsl_w(7, D4);                                   charge(20);  // LSL.W #7,D4
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    asr_w(3, D5);                                   charge(12);  // ASR.W #3,D5
    and_w(0x000C, D5);                              charge(8);   // ANDI.W #$C,D5
    add_w(D5, D4);                                  charge(4);   // ADD.W D5,D4
    move_w(D1, D5);                                 charge(4);   // MOVE.W D1,D5
    and_w(0x0060, D5);                              charge(8);   // ANDI.W #$60,D5
    add_w(D5, D4);                                  charge(4);   // ADD.W D5,D4
    movea_l(CHUNK_TABLE, A6);                       charge(12);  // LEA ($FF0000).l,A6
    clr_l_m(A6 + sext_w(D4));                       charge(26);  // CLR.L 0(A6,D4.W)
    clr_l_m(A6 + 0x10 + sext_w(D4));                charge(26);  // CLR.L $10(A6,D4.W)
    // The same 4 x 4 cells blanked on plane A: two entries of 2 rows of 4 cells, then the
    // queue's end word (not passed). An entry pair that would not fit is refused whole.
    if (!tile_queue_refuses(A0, 2, 4)) {
        asr_w(2, D0);                               charge(10);  // ASR.W #2,D0
        and_w(0x0078, D0);                          charge(8);   // ANDI.W #$78,D0
        lsl_w(4, D1);                               charge(14);  // LSL.W #4,D1
        and_w(0x0E00, D1);                          charge(8);   // ANDI.W #$E00,D1
        add_w(D1, D0);                              charge(4);   // ADD.W D1,D0
        add_w(D7, D0);                              charge(4);   // ADD.W D7,D0
        move_w_m(D0, pi_w(A0));                     charge(8);   // MOVE.W D0,(A0)+
        move_w_m(1, pi_w(A0));                      charge(12);  // MOVE.W #1,(A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        add_w(0x0100, D0);                          charge(8);   // ADDI.W #$100,D0
        move_w_m(D0, pi_w(A0));                     charge(8);   // MOVE.W D0,(A0)+
        move_w_m(1, pi_w(A0));                      charge(12);  // MOVE.W #1,(A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_l_m(pi_l(A0));                          charge(20);  // CLR.L (A0)+
        clr_w_m(A0);                                charge(12);  // CLR.W (A0)
    }
    // The count: chunks 100-102 of foreground row 6, four block-row pairs.
    clr_w_m(EMPTY_PAIRS);                           charge(16);  // CLR.W ($EED6).w
    movea_w(read16(A3 + 0x18), A4);                 charge(12);  // MOVEA.W $18(A3),A4
    movea_l(A4 + 0x64, A4);                         charge(8);   // LEA $64(A4),A4
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(3, D3);                                   charge(4);   // MOVEQ #3,D3
loc_051C38:
    movea_l(A4, A5);                                charge(4);   // MOVEA.L A4,A5
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
loc_051C3C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(pi_b(A5)), D0);                    charge(8);   // MOVE.B (A5)+,D0
    lsl_w(7, D0);                                   charge(20);  // LSL.W #7,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    movea_l(A6 + sext_w(D0), A1);                   charge(12);  // LEA 0(A6,D0.W),A1
    tst_l(read32(pi_l(A1)));                        charge(12);  // TST.L (A1)+
    charge(10); if (!Z()) goto loc_051C6A;                       // BNE.S loc_051C6A
    tst_l(read32(pi_l(A1)));                        charge(12);  // TST.L (A1)+
    charge(10); if (!Z()) goto loc_051C6A;                       // BNE.S loc_051C6A
    tst_l(read32(pi_l(A1)));                        charge(12);  // TST.L (A1)+
    charge(10); if (!Z()) goto loc_051C6A;                       // BNE.S loc_051C6A
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(10); if (!Z()) goto loc_051C6A;                       // BNE.S loc_051C6A
    charge(10); if (dbra(D2)) goto loc_051C3C;                   // DBF D2,loc_051C3C
    add_w(0x0020, D1);                              charge(8);   // ADDI.W #$20,D1
    add_w_m(0x0020, EMPTY_PAIRS);                   charge(20);  // ADDI.W #$20,($EED6).w
    charge(10); if (dbra(D3)) goto loc_051C38;                   // DBF D3,loc_051C38
loc_051C6A:
    RTS();                                                       // RTS
}
uint32_t func_051BAA(uint32_t) { return terrain_removal(0x051BAA); }
uint32_t func_051C38(uint32_t) { return terrain_removal(0x051C38); }
uint32_t func_051C3C(uint32_t) { return terrain_removal(0x051C3C); }
uint32_t func_051C6A(uint32_t) { return terrain_removal(0x051C6A); }

// ---- Background scrolling ---------------------------------------------------------------

static constexpr uint32_t OPEN_BAND_HEIGHTS = 0x0520FE;     // ROM: five band heights, top band first
static constexpr uint32_t LIFT_OFFSET = EVENT_SCRATCH_J;    // integer word of the lift's 16.16 position

// Background initialisation: open-mode positions, plane B drawn whole from x 0, then the
// banded h-scroll.
uint32_t func_051C6C(uint32_t) {
    BSR(0x051C70, func_051F34, 18);                              // BSR.W $051F34
    BSR(0x051C74, func_04F2F6, 18);                              // BSR.W $04F2F6
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    BSR(0x051C7A, func_04ECCE, 18);                              // BSR.W $04ECCE
    movea_l(OPEN_BAND_HEIGHTS, A4);                 charge(8);   // LEA $0520FE(PC),A4
    movea_l(abs_w(SCROLL_TABLE), A5);               charge(8);   // LEA ($A800).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}

// Open mode: plane B y at 13/128 of plane A's (the shake kept whole), and the five band
// positions x/32, x/8, x/4, 7x/16, x/2 in 16.16 steps, with 5x/16 for the animated art.
uint32_t func_051F34(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(read16(SCREEN_SHAKE_OFFSET), D0);         charge(12);  // SUB.W ($EECE).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(1, D1);                                   charge(10);  // ASR.L #1,D1
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    asr_l(2, D1);                                   charge(12);  // ASR.L #2,D1
    add_l(D1, D0);                                  charge(8);   // ADD.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    add_w(read16(SCREEN_SHAKE_OFFSET), D0);         charge(12);  // ADD.W ($EECE).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    lsr_l(1, D0);                                   charge(10);  // LSR.L #1,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    lsr_l(3, D1);                                   charge(14);  // LSR.L #3,D1
    movea_l(abs_w(SCROLL_TABLE + 10), A1);          charge(8);   // LEA ($A80A).w,A1
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    swap_words(D0);                                 charge(4);   // SWAP D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    swap_words(D0);                                 charge(4);   // SWAP D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, EVENT_SCRATCH_N);                  charge(12);  // MOVE.W D0,($EEE2).w
    swap_words(D0);                                 charge(4);   // SWAP D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    swap_words(D0);                                 charge(4);   // SWAP D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    swap_words(D0);                                 charge(4);   // SWAP D0
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    lsr_l(1, D1);                                   charge(10);  // LSR.L #1,D1
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, pd_w(A1));                         charge(8);   // MOVE.W D0,-(A1)
    RTS();                                                       // RTS
}

// Linked mode with the state advance once plane B has come down to 0x1E0.
uint32_t func_051FA4(uint32_t) {
    cmp_w(0x01E0, read16(PLANE_B_Y));               charge(16);  // CMPI.W #$1E0,($EE90).w
    charge(8); if (C()) JMP(0x051FB0);                           // BCS.S $051FB0
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    FALL_THROUGH(0x051FB0);
}

// Linked mode: plane B one to one with plane A, 0x2F80 left and 0x100 up, lowered by the
// lift.
uint32_t func_051FB0(uint32_t) {
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(0x0100, D0);                              charge(8);   // SUBI.W #$100,D0
    add_w(read16(LIFT_OFFSET), D0);                 charge(12);  // ADD.W ($EEDA).w,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    sub_w(0x2F80, D0);                              charge(8);   // SUBI.W #$2F80,D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    RTS();                                                       // RTS
}

// Raises the top camera limit toward the goal in D0, never past the camera's top edge:
// the store (0x0520F2) and the return (0x0520FC) are entries of their own.
static uint32_t raise_top_limit(uint32_t entry) {
    switch (entry) {
    case 0x0520F2: goto loc_0520F2;
    case 0x0520FC: goto loc_0520FC;
    }
loc_0520E8:
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (C()) goto loc_0520F2;                         // BCS.S loc_0520F2
    exg(D0, D1);                                    charge(6);   // EXG D0,D1
loc_0520F2:
    cmp_w(read16(CAMERA_MIN_Y), D1);                charge(12);  // CMP.W ($EE18).w,D1
    charge(8); if (cc_ls()) goto loc_0520FC;                     // BLS.S loc_0520FC
    move_w_m(D1, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D1,($EE18).w
loc_0520FC:
    RTS();                                                       // RTS
}
uint32_t func_0520E8(uint32_t) { return raise_top_limit(0x0520E8); }
uint32_t func_0520F2(uint32_t) { return raise_top_limit(0x0520F2); }
uint32_t func_0520FC(uint32_t) { return raise_top_limit(0x0520FC); }

// ---- Background states ------------------------------------------------------------------
//
// State 0 keeps the open background until the camera reaches x 0x3000 and then links
// plane B to the level; states 4 and 8 show the linked piece while the mid-act boss and
// its lift are fought, 12 waits for the lift to finish, 16 draws the piece into plane A
// row by row and merges it into the foreground layout, 20 redraws plane A and creates the
// object after the boss, 24 waits for the act switch.

static constexpr uint32_t LINKED_PALETTE = 0x06E370;        // ROM: palette line 1 of the linked piece
static constexpr uint32_t AFTER_BOSS_OBJECT = 0x0837B2;     // code of the object created at the end of state 20
static constexpr uint32_t PLAYER_1_Y = PLAYER_1 + OBJ_Y;
static constexpr uint32_t PLAYER_2_Y = PLAYER_2 + OBJ_Y;

// Background frame routine: the state's arm through the table that follows.
uint32_t func_051C86(uint32_t) {
    move_w(read16(BG_EVENT_ROUTINE), D0);           charge(12);  // MOVE.W ($EEC2).w,D0
    charge(14); JMP(0x051C8E + sext_w(D0));                      // JMP $051C8E(PC,D0.W)
}

// The arms of states 0 to 24.
uint32_t func_051C8E(uint32_t) { charge(10); JMP(0x051CAA); }    // BRA.W $051CAA
uint32_t func_051C92(uint32_t) { charge(10); JMP(0x051D1A); }    // BRA.W $051D1A
uint32_t func_051C96(uint32_t) { charge(10); JMP(0x051D2E); }    // BRA.W $051D2E
uint32_t func_051C9A(uint32_t) { charge(10); JMP(0x051D50); }    // BRA.W $051D50
uint32_t func_051C9E(uint32_t) { charge(10); JMP(0x051D82); }    // BRA.W $051D82
uint32_t func_051CA2(uint32_t) { charge(10); JMP(0x051E12); }    // BRA.W $051E12
uint32_t func_051CA6(uint32_t) { charge(10); JMP(0x051E60); }    // BRA.W $051E60

// State 0: open background left of x 0x3000; at the link a camera below 0x54C is first
// lifted by 0x700 (a whole number of plane heights, so plane A's view is unchanged).
uint32_t func_051CAA(uint32_t) {
    cmp_w(0x3000, read16(CAMERA_X));                charge(16);  // CMPI.W #$3000,($EE78).w
    charge(8); if (C()) JMP(0x051CFA);                           // BCS.S $051CFA
    cmp_w(0x054C, read16(CAMERA_Y));                charge(16);  // CMPI.W #$54C,($EE7C).w
    charge(8); if (C()) JMP(0x051CD2);                           // BCS.S $051CD2
    move_w(0x0700, D0);                             charge(8);   // MOVE.W #$700,D0
    sub_w_m(D0, PLAYER_1_Y);                        charge(16);  // SUB.W D0,($B014).w
    sub_w_m(D0, PLAYER_2_Y);                        charge(16);  // SUB.W D0,($B05E).w
    sub_w_m(D0, CAMERA_Y);                          charge(16);  // SUB.W D0,($EE7C).w
    sub_w_m(D0, PLANE_A_Y);                         charge(16);  // SUB.W D0,($EE84).w
    BSR(0x051CD2, func_04F2DA, 18);                              // BSR.W $04F2DA
    FALL_THROUGH(0x051CD2);
}

// Entry into linked mode: positions, rounded copies taken over, the piece's palette line,
// the top limit, character 2's wall flag, and the state advanced.
uint32_t func_051CD2(uint32_t) {
    BSR(0x051CD6, func_051FA4, 18);                              // BSR.W $051FA4
    BSR(0x051CDA, func_04F2F6, 18);                              // BSR.W $04F2F6
    movea_l(LINKED_PALETTE, A1);                    charge(12);  // LEA ($06E370).l,A1
    JSR(0x051CE6, func_085940, 20);                              // JSR ($085940).l
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    bset_m(7, CHAR2_WALL_LOCK);                     charge(20);  // BSET #7,($F74F).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    charge(10); JMP(0x051D26);                                   // BRA.S $051D26
}

// State 0 left of x 0x3000: open-mode positions, rows of plane B from x 0, band h-scroll.
uint32_t func_051CFA(uint32_t) {
    BSR(0x051CFE, func_051F34, 18);                              // BSR.W $051F34
    movea_l(abs_w(PLANE_B_Y), A6);                  charge(8);   // LEA ($EE90).w,A6
    movea_l(abs_w(PLANE_B_Y_REDRAW), A5);           charge(8);   // LEA ($EE96).w,A5
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(32, D6);                                  charge(4);   // MOVEQ #32,D6
    BSR(0x051D0E, func_04EAD8, 18);                              // BSR.W $04EAD8
    movea_l(OPEN_BAND_HEIGHTS, A4);                 charge(8);   // LEA $0520FE(PC),A4
    movea_l(abs_w(SCROLL_TABLE), A5);               charge(8);   // LEA ($A800).w,A5
    charge(10); JMP(0x04F0CE);                                   // BRA.W $04F0CE
}

// State 4: the linked piece comes down; full plane B update and plain h-scroll (0x051D26,
// also the tail of the entry into linked mode).
static uint32_t linked_descent(uint32_t entry) {
    switch (entry) {
    case 0x051D26: goto loc_051D26;
    }
loc_051D1A:
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    BSR(0x051D22, func_0520E8, 18);                              // BSR.W $0520E8
    BSR(0x051D26, func_051FA4, 18);                              // BSR.W $051FA4
loc_051D26:
    BSR(0x051D2A, func_04EDB4, 18);                              // BSR.W $04EDB4
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
}
uint32_t func_051D1A(uint32_t) { return linked_descent(0x051D1A); }
uint32_t func_051D26(uint32_t) { return linked_descent(0x051D26); }

// State 8: the lift moves the piece vertically; only columns are drawn, from y 0x200.
uint32_t func_051D2E(uint32_t) {
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    BSR(0x051D36, func_0520E8, 18);                              // BSR.W $0520E8
    BSR(0x051D3A, func_051FB0, 18);                              // BSR.W $051FB0
    movea_l(abs_w(PLANE_B_X), A6);                  charge(8);   // LEA ($EE8C).w,A6
    movea_l(abs_w(PLANE_B_X_REDRAW), A5);           charge(8);   // LEA ($EE94).w,A5
    move_w(0x0200, D1);                             charge(8);   // MOVE.W #$200,D1
    moveq(16, D6);                                  charge(4);   // MOVEQ #16,D6
    BSR(0x051D4C, func_04E92A, 18);                              // BSR.W $04E92A
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
}

// State 12: background collision on, waiting for the lift's trigger; with it the
// progressive step is armed (0x051D6E) and state 16 runs in the same frame.
static uint32_t lift_wait(uint32_t entry) {
    switch (entry) {
    case 0x051D6E: goto loc_051D6E;
    }
loc_051D50:
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    BSR(0x051D58, func_0520E8, 18);                              // BSR.W $0520E8
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(10); if (!Z()) goto loc_051D6E;                       // BNE.S loc_051D6E
    BSR(0x051D62, func_051FB0, 18);                              // BSR.W $051FB0
    BSR(0x051D66, func_04EDB4, 18);                              // BSR.W $04EDB4
    BSR(0x051D6A, func_04F072, 18);                              // BSR.W $04F072
    charge(10); JMP(0x04F386);                                   // BRA.W $04F386
loc_051D6E:
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    move_w_m(0x02F0, DRAW_REQUEST_A);               charge(16);  // MOVE.W #$2F0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    FALL_THROUGH(0x051D82);
}
uint32_t func_051D50(uint32_t) { return lift_wait(0x051D50); }
uint32_t func_051D6E(uint32_t) { return lift_wait(0x051D6E); }

// State 16: one background row a frame into plane A, from 0x2F0 up to 0x200; after the
// sixteenth the piece is merged into the foreground layout (0x051DAE; the copy loop and
// the shift by 0x1C0 from 0x051DCA) and state 20 runs in the same frame.
static uint32_t merge(uint32_t entry) {
    switch (entry) {
    case 0x051DAE: goto loc_051DAE;
    case 0x051DCA: goto loc_051DCA;
    }
loc_051D82:
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    BSR(0x051D8A, func_0520E8, 18);                              // BSR.W $0520E8
    move_w(0xC000, D7);                             charge(8);   // MOVE.W #$C000,D7
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(0x0200, D2);                             charge(8);   // MOVE.W #$200,D2
    BSR(0x051D98, func_04EF64, 18);                              // BSR.W $04EF64
    charge(8); if (N()) goto loc_051DAE;                         // BMI.S loc_051DAE
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    BSR(0x051DA2, func_051FB0, 18);                              // BSR.W $051FB0
    BSR(0x051DA6, func_04EDB4, 18);                              // BSR.W $04EDB4
    BSR(0x051DAA, func_04F072, 18);                              // BSR.W $04F072
    charge(10); JMP(0x04F386);                                   // BRA.W $04F386
loc_051DAE:
    // Background rows 3-8, columns 4-8 over foreground rows 5-10, columns 99-103.
    movea_w(read16(A3 + 0x0C), A1);                 charge(12);  // MOVEA.W $C(A3),A1
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    move_w(read16(A3 - 8), D0);                     charge(12);  // MOVE.W -8(A3),D0
    sub_w(5, D0);                                   charge(4);   // SUBQ.W #5,D0
    movea_w(read16(A3 + 0x12), A5);                 charge(12);  // MOVEA.W $12(A3),A5
    movea_l(A5 + 0x63, A5);                         charge(8);   // LEA $63(A5),A5
    move_w(read16(A3 - 10), D1);                    charge(12);  // MOVE.W -10(A3),D1
    sub_w(5, D1);                                   charge(4);   // SUBQ.W #5,D1
    moveq(5, D2);                                   charge(4);   // MOVEQ #5,D2
loc_051DCA:
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    move_b_m(read8(pi_b(A1)), pi_b(A5));            charge(12);  // MOVE.B (A1)+,(A5)+
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    adda_w(D1, A5);                                 charge(8);   // ADDA.W D1,A5
    charge(10); if (dbra(D2)) goto loc_051DCA;                   // DBF D2,loc_051DCA
    clr_b_m(BG_COLLISION);                          charge(16);  // CLR.B ($F664).w
    clr_w_m(LIFT_OFFSET);                           charge(16);  // CLR.W ($EEDA).w
    // Players and camera down by the lift's 0x1C0, so the view stays where it was.
    move_w(0x01C0, D0);                             charge(8);   // MOVE.W #$1C0,D0
    add_w_m(D0, PLAYER_1_Y);                        charge(16);  // ADD.W D0,($B014).w
    add_w_m(D0, PLAYER_2_Y);                        charge(16);  // ADD.W D0,($B05E).w
    add_w_m(D0, CAMERA_Y);                          charge(16);  // ADD.W D0,($EE7C).w
    add_w_m(D0, PLANE_A_Y);                         charge(16);  // ADD.W D0,($EE84).w
    BSR(0x051DFC, func_04F2DA, 18);                              // BSR.W $04F2DA
    add_w(0x00E0, D0);                              charge(8);   // ADDI.W #$E0,D0
    and_w(read16(REDRAW_Y_MASK), D0);               charge(12);  // AND.W ($EEAC).w,D0
    move_w_m(D0, DRAW_REQUEST_A);                   charge(12);  // MOVE.W D0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    FALL_THROUGH(0x051E12);
}
uint32_t func_051D82(uint32_t) { return merge(0x051D82); }
uint32_t func_051DAE(uint32_t) { return merge(0x051DAE); }
uint32_t func_051DCA(uint32_t) { return merge(0x051DCA); }

// State 20: plane A redrawn row by row upward from the bottom of the screen; after the
// sixteenth step (0x051E42) the object after the boss is created at x 0x32C0 when a slot
// is free, and the state advances either way (0x051E5C).
static uint32_t plane_a_redraw(uint32_t entry) {
    switch (entry) {
    case 0x051E42: goto loc_051E42;
    case 0x051E5C: goto loc_051E5C;
    }
loc_051E12:
    move_w(0x0380, D0);                             charge(8);   // MOVE.W #$380,D0
    BSR(0x051E1A, func_0520E8, 18);                              // BSR.W $0520E8
    movea_l(abs_w(LAYOUT_FG_ROWS), A3);             charge(8);   // LEA ($8008).w,A3
    move_w(0xC000, D7);                             charge(8);   // MOVE.W #$C000,D7
    move_w(read16(PLANE_A_X), D1);                  charge(12);  // MOVE.W ($EE80).w,D1
    move_w(read16(PLANE_A_Y), D2);                  charge(12);  // MOVE.W ($EE84).w,D2
    BSR(0x051E2E, func_04EF64, 18);                              // BSR.W $04EF64
    charge(8); if (N()) goto loc_051E42;                         // BMI.S loc_051E42
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    BSR(0x051E3A, func_051FB0, 18);                              // BSR.W $051FB0
    BSR(0x051E3E, func_04EDB4, 18);                              // BSR.W $04EDB4
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
loc_051E42:
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    move_w(0xE000, D7);                             charge(8);   // MOVE.W #$E000,D7
    JSR(0x051E4E, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_051E5C;                       // BNE.S loc_051E5C
    move_l_m(AFTER_BOSS_OBJECT, A1);                charge(20);  // MOVE.L #$0837B2,(A1)
    move_w_m(0x32C0, A1 + OBJ_X);                   charge(16);  // MOVE.W #$32C0,$10(A1)
loc_051E5C:
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    FALL_THROUGH(0x051E60);
}
uint32_t func_051E12(uint32_t) { return plane_a_redraw(0x051E12); }
uint32_t func_051E42(uint32_t) { return plane_a_redraw(0x051E42); }
uint32_t func_051E5C(uint32_t) { return plane_a_redraw(0x051E5C); }

// State 24: waits for the end-of-act trigger; with it zone 3 goes over to act 2 in place.
// The first half queues act 2's art and loads its layout, collision and H-interrupt
// vector (with horizontal interrupts switched on, except for character 2 alone); the
// second (0x051EC0) loads the palette and moves players, level objects, camera, plane A
// and the camera limits by (-0x3000, +0x200), multiples of the name tables' size, and
// arms act 2's row redraw. The frame ends with a linked-mode frame.
static uint32_t act_switch(uint32_t entry) {
    switch (entry) {
    case 0x051EC0: goto loc_051EC0;
    }
loc_051E60:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(12); if (Z()) JMP(0x051F28);                          // BEQ.W $051F28
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    movem_l_store_predec(0x0D80, A7);               charge(40);  // MOVEM.L D7/A0/A2-A3,-(A7)
    moveq(24, D0);                                  charge(4);   // MOVEQ #24,D0
    JSR(0x051E78, func_0016FA, 20);                              // JSR ($0016FA).l
    moveq(25, D0);                                  charge(4);   // MOVEQ #25,D0
    JSR(0x051E80, func_0016FA, 20);                              // JSR ($0016FA).l
    move_w_m(0x0301, ZONE_ACT);                     charge(16);  // MOVE.W #$301,($FE10).w
    clr_b_m(BOUNDS_EVENT_ROUTINE);                  charge(16);  // CLR.B ($EE33).w
    clr_b_m(OBJECT_LOAD_ROUTINE);                   charge(16);  // CLR.B ($F76C).w
    clr_b_m(RING_MANAGER_ROUTINE);                  charge(16);  // CLR.B ($F710).w
    clr_b_m(BOSS_ACTIVE);                           charge(16);  // CLR.B ($F7AA).w
    clr_b_m(SPECIAL_ENTRY_FLAG);                    charge(16);  // CLR.B ($FF97).w
    BSR(0x051E9E, func_04F8F8, 18);                              // BSR.W $04F8F8
    JSR(0x051EA4, func_01C362, 20);                              // JSR ($01C362).l
    JSR(0x051EAA, func_0076A6, 20);                              // JSR ($0076A6).l
    JSR(0x051EB0, func_007892, 20);                              // JSR ($007892).l
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_051EC0;                         // BEQ.S loc_051EC0
    move_w_m(0x8014, VDP_CTRL);                     charge(20);  // MOVE.W #$8014,($C00004).l
loc_051EC0:
    moveq(17, D0);                                  charge(4);   // MOVEQ #17,D0
    JSR(0x051EC6, func_003DDA, 18);                              // JSR ($3DDA).w
    movem_l_load_postinc(0x0D80, A7);               charge(44);  // MOVEM.L (A7)+,D7/A0/A2-A3
    bclr_m(7, CHAR2_WALL_LOCK);                     charge(20);  // BCLR #7,($F74F).w
    move_w(0x3000, D0);                             charge(8);   // MOVE.W #$3000,D0
    move_w(0xFE00, D1);                             charge(8);   // MOVE.W #$FE00,D1
    sub_w_m(D0, PLAYER_1 + OBJ_X);                  charge(16);  // SUB.W D0,($B010).w
    sub_w_m(D1, PLAYER_1_Y);                        charge(16);  // SUB.W D1,($B014).w
    sub_w_m(D0, PLAYER_2 + OBJ_X);                  charge(16);  // SUB.W D0,($B05A).w
    sub_w_m(D1, PLAYER_2_Y);                        charge(16);  // SUB.W D1,($B05E).w
    JSR(0x051EEE, func_04F3B0, 20);                              // JSR ($04F3B0).l
    sub_w_m(D0, CAMERA_X);                          charge(16);  // SUB.W D0,($EE78).w
    sub_w_m(D1, CAMERA_Y);                          charge(16);  // SUB.W D1,($EE7C).w
    sub_w_m(D0, PLANE_A_X);                         charge(16);  // SUB.W D0,($EE80).w
    sub_w_m(D1, PLANE_A_Y);                         charge(16);  // SUB.W D1,($EE84).w
    sub_w_m(D0, CAMERA_MIN_X);                      charge(16);  // SUB.W D0,($EE14).w
    sub_w_m(D0, CAMERA_MAX_X);                      charge(16);  // SUB.W D0,($EE16).w
    sub_w_m(D1, CAMERA_MIN_Y);                      charge(16);  // SUB.W D1,($EE18).w
    sub_w_m(D1, CAMERA_MAX_Y);                      charge(16);  // SUB.W D1,($EE1A).w
    move_w_m(read16(CAMERA_MAX_Y), CAMERA_MAX_Y_TARGET); charge(20);  // MOVE.W ($EE1A).w,($EE12).w
    BSR(0x051F18, func_04F2DA, 18);                              // BSR.W $04F2DA
    move_w_m(0x02F0, DRAW_REQUEST_A);               charge(16);  // MOVE.W #$2F0,($EEC8).w
    move_w_m(15, DRAW_REQUEST_B);                   charge(16);  // MOVE.W #15,($EECA).w
    clr_w_m(BG_EVENT_ROUTINE);                      charge(16);  // CLR.W ($EEC2).w
    FALL_THROUGH(0x051F28);
}
uint32_t func_051E60(uint32_t) { return act_switch(0x051E60); }
uint32_t func_051EC0(uint32_t) { return act_switch(0x051EC0); }

// Linked-mode frame of state 24 (and the last step of the switch frame).
uint32_t func_051F28(uint32_t) {
    BSR(0x051F2C, func_051FB0, 18);                              // BSR.W $051FB0
    BSR(0x051F30, func_04EDB4, 18);                              // BSR.W $04EDB4
    charge(10); JMP(0x04F072);                                   // BRA.W $04F072
}

// ---- The lift object ----------------------------------------------------------------------
//
// Created by the mid-act boss when its fight begins: it accelerates the lift that lowers
// the linked background piece (a 16.16 position and an unsigned speed), keeps the speed
// after the boss is beaten until the lift passes a multiple of 256, brakes to a pixel a
// frame, drops the lift back below 4 at the next multiple of 256 (turning background
// collision on and advancing the background to state 12), climbs to 0x1C0, then signals
// the background and deletes itself.

static constexpr uint32_t LIFT_POSITION = EVENT_SCRATCH_J;          // 16.16 long
static constexpr uint32_t LIFT_SPEED = 0xFFEEDE;                    // 16.16 long, event_scratch_l/m
static constexpr uint32_t LAYOUT_FG_ROW_LENGTH = LEVEL_LAYOUT;      // word at $FF8000
static constexpr uint32_t LAYOUT_BG_ROW_LENGTH = LEVEL_LAYOUT + 2;

// Object routine: the arm of the object's routine.
uint32_t func_051FCE(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    charge(14); JMP(0x051FD8 + sext_w(D0));                      // JMP $051FD8(PC,D0.W)
}

// The arms of routines 0 to 20.
uint32_t func_051FD8(uint32_t) { charge(10); JMP(0x051FF0); }    // BRA.W $051FF0
uint32_t func_051FDC(uint32_t) { charge(10); JMP(0x052020); }    // BRA.W $052020
uint32_t func_051FE0(uint32_t) { charge(10); JMP(0x05204A); }    // BRA.W $05204A
uint32_t func_051FE4(uint32_t) { charge(10); JMP(0x052066); }    // BRA.W $052066
uint32_t func_051FE8(uint32_t) { charge(10); JMP(0x052086); }    // BRA.W $052086
uint32_t func_051FEC(uint32_t) { charge(10); JMP(0x0520CC); }    // BRA.W $0520CC

// Routine 0: chunk edits of both layouts (foreground row 4 column 99 from row 5,
// background rows 1 and 2 column 4 from row 0), then the acceleration in the same frame.
// Routine 4 (0x052020): the speed grows by 0x200 a frame up to 4 pixels a frame while the
// boss is fought; the move (0x05203C) is shared; the boss's trigger (0x052042) starts
// the coasting.
static uint32_t lift_accelerate(uint32_t entry) {
    switch (entry) {
    case 0x052020: goto loc_052020;
    case 0x05203C: goto loc_05203C;
    case 0x052042: goto loc_052042;
    }
loc_051FF0:
    movea_l(abs_w(LAYOUT_FG_ROWS), A3);             charge(8);   // LEA ($8008).w,A3
    movea_w(read16(A3 + 0x14), A1);                charge(12);  // MOVEA.W $14(A3),A1
    move_b(read8(A1 + 0x63), D0);                   charge(12);  // MOVE.B $63(A1),D0
    suba_w(read16(LAYOUT_FG_ROW_LENGTH), A1);       charge(16);  // SUBA.W ($8000).w,A1
    move_b_m(D0, A1 + 0x63);                        charge(12);  // MOVE.B D0,$63(A1)
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    movea_w(read16(A3), A1);                        charge(8);   // MOVEA.W (A3),A1
    move_b(read8(A1 + 4), D0);                      charge(12);  // MOVE.B 4(A1),D0
    move_w(read16(LAYOUT_BG_ROW_LENGTH), D1);       charge(12);  // MOVE.W ($8002).w,D1
    adda_w(D1, A1);                                 charge(8);   // ADDA.W D1,A1
    move_b_m(D0, A1 + 4);                           charge(12);  // MOVE.B D0,4(A1)
    adda_w(D1, A1);                                 charge(8);   // ADDA.W D1,A1
    move_b_m(D0, A1 + 4);                           charge(12);  // MOVE.B D0,4(A1)
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_052020:
    tst_w(read16(EVENT_TRIGGER_B));                 charge(12);  // TST.W ($EEC6).w
    charge(10); if (!Z()) goto loc_052042;                       // BNE.S loc_052042
    move_l(read32(LIFT_SPEED), D0);                 charge(16);  // MOVE.L ($EEDE).w,D0
    cmp_l(0x40000, D0);                             charge(14);  // CMPI.L #$40000,D0
    charge(10); if (!C()) goto loc_05203C;                       // BCC.S loc_05203C
    add_l(0x200, D0);                               charge(16);  // ADDI.L #$200,D0
    move_l_m(D0, LIFT_SPEED);                       charge(16);  // MOVE.L D0,($EEDE).w
loc_05203C:
    add_l_m(D0, LIFT_POSITION);                     charge(24);  // ADD.L D0,($EEDA).w
    RTS();                                                       // RTS
loc_052042:
    clr_w_m(EVENT_TRIGGER_B);                       charge(16);  // CLR.W ($EEC6).w
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
    FALL_THROUGH(0x05204A);
}
uint32_t func_051FF0(uint32_t) { return lift_accelerate(0x051FF0); }
uint32_t func_052020(uint32_t) { return lift_accelerate(0x052020); }
uint32_t func_05203C(uint32_t) { return lift_accelerate(0x05203C); }
uint32_t func_052042(uint32_t) { return lift_accelerate(0x052042); }

// Routine 8: coasting until the lift is within 4 of a multiple of 256; then routine 12
// (0x052062) brakes by 0x400 a frame down to a pixel a frame, and routine 16 (0x052082)
// follows in the same frame.
static uint32_t lift_coast_and_brake(uint32_t entry) {
    switch (entry) {
    case 0x052062: goto loc_052062;
    case 0x052066: goto loc_052066;
    case 0x052082: goto loc_052082;
    }
loc_05204A:
    move_w(read16(LIFT_POSITION), D0);              charge(12);  // MOVE.W ($EEDA).w,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    cmp_w(4, D0);                                   charge(8);   // CMPI.W #4,D0
    charge(8); if (C()) goto loc_052062;                         // BCS.S loc_052062
    move_l(read32(LIFT_SPEED), D0);                 charge(16);  // MOVE.L ($EEDE).w,D0
    add_l_m(D0, LIFT_POSITION);                     charge(24);  // ADD.L D0,($EEDA).w
    RTS();                                                       // RTS
loc_052062:
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_052066:
    move_l(read32(LIFT_SPEED), D0);                 charge(16);  // MOVE.L ($EEDE).w,D0
    cmp_l(0x10000, D0);                             charge(14);  // CMPI.L #$10000,D0
    charge(8); if (cc_ls()) goto loc_052082;                     // BLS.S loc_052082
    sub_l(0x400, D0);                               charge(16);  // SUBI.L #$400,D0
    move_l_m(D0, LIFT_SPEED);                       charge(16);  // MOVE.L D0,($EEDE).w
    add_l_m(D0, LIFT_POSITION);                     charge(24);  // ADD.L D0,($EEDA).w
    RTS();                                                       // RTS
loc_052082:
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
    FALL_THROUGH(0x052086);
}
uint32_t func_05204A(uint32_t) { return lift_coast_and_brake(0x05204A); }
uint32_t func_052062(uint32_t) { return lift_coast_and_brake(0x052062); }
uint32_t func_052066(uint32_t) { return lift_coast_and_brake(0x052066); }
uint32_t func_052082(uint32_t) { return lift_coast_and_brake(0x052082); }

// Routine 16: a pixel a frame to the next multiple of 256, where (0x05209E) the lift
// drops below 4 (a whole number of plane B heights, so the picture stays), background
// collision goes on, the background advances, and column 103 of foreground rows 0-6 is
// emptied (0x0520C0); then routine 20 (0x0520CC) climbs to 0x1C0, where (0x0520DE) the
// background is signalled and the object deletes itself.
static uint32_t lift_settle(uint32_t entry) {
    switch (entry) {
    case 0x05209E: goto loc_05209E;
    case 0x0520C0: goto loc_0520C0;
    case 0x0520CC: goto loc_0520CC;
    case 0x0520DE: goto loc_0520DE;
    }
loc_052086:
    move_w(read16(LIFT_POSITION), D0);              charge(12);  // MOVE.W ($EEDA).w,D0
    and_w(0x00FF, D0);                              charge(8);   // ANDI.W #$FF,D0
    cmp_w(4, D0);                                   charge(8);   // CMPI.W #4,D0
    charge(8); if (C()) goto loc_05209E;                         // BCS.S loc_05209E
    move_l(read32(LIFT_SPEED), D0);                 charge(16);  // MOVE.L ($EEDE).w,D0
    add_l_m(D0, LIFT_POSITION);                     charge(24);  // ADD.L D0,($EEDA).w
    RTS();                                                       // RTS
loc_05209E:
    move_w_m(D0, LIFT_POSITION);                    charge(12);  // MOVE.W D0,($EEDA).w
    move_w_m(0x1000, CAMERA_MAX_Y_TARGET);          charge(16);  // MOVE.W #$1000,($EE12).w
    scc_m(true, BG_COLLISION);                      charge(16);  // ST ($F664).w
    add_w_m(4, BG_EVENT_ROUTINE);                   charge(16);  // ADDQ.W #4,($EEC2).w
    movea_w(read16(LAYOUT_FG_ROWS), A1);            charge(12);  // MOVEA.W ($8008).w,A1
    movea_l(A1 + 0x67, A1);                         charge(8);   // LEA $67(A1),A1
    move_w(read16(LAYOUT_FG_ROW_LENGTH), D0);       charge(12);  // MOVE.W ($8000).w,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(6, D2);                                   charge(4);   // MOVEQ #6,D2
loc_0520C0:
    move_b_m(D1, A1);                               charge(8);   // MOVE.B D1,(A1)
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    charge(10); if (dbra(D2)) goto loc_0520C0;                   // DBF D2,loc_0520C0
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_0520CC:
    cmp_w(0x01C0, read16(LIFT_POSITION));           charge(16);  // CMPI.W #$1C0,($EEDA).w
    charge(10); if (!C()) goto loc_0520DE;                       // BCC.S loc_0520DE
    move_l(read32(LIFT_SPEED), D0);                 charge(16);  // MOVE.L ($EEDE).w,D0
    add_l_m(D0, LIFT_POSITION);                     charge(24);  // ADD.L D0,($EEDA).w
    RTS();                                                       // RTS
loc_0520DE:
    scc_m(true, EVENT_TRIGGER_B);                   charge(16);  // ST ($EEC6).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_052086(uint32_t) { return lift_settle(0x052086); }
uint32_t func_05209E(uint32_t) { return lift_settle(0x05209E); }
uint32_t func_0520C0(uint32_t) { return lift_settle(0x0520C0); }
uint32_t func_0520CC(uint32_t) { return lift_settle(0x0520CC); }
uint32_t func_0520DE(uint32_t) { return lift_settle(0x0520DE); }
