// The grid-map stage's vertical-blank steps: the colour cycle that follows the walk phase
// (eight colours of palette line 3), the plane A view picture rewritten whenever the view
// frame changes, and the two counters drawn when flagged. Also the stage's idle routines.
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MAP_VIEW_TABLE = 0x0088B6;   // ROM: 8 bytes per view frame
static constexpr uint32_t MAP_DRAW_NUMBER = 0x008C5E;  // D0 command, D1.w number, A6 data port
static constexpr uint32_t PALETTE_LINE3_HIGH = 0xFFFC70;

// Colour cycle: nothing while the exit spin runs; the phase is the view frame below 16,
// the walk phase during a right turn, and no change otherwise.
uint32_t func_0087DA(uint32_t v) {
    tst_b(read8(SPIN_COUNT));                       charge(12);  // TST.B ($E433).w
    charge(10); if (!Z()) JMP(0x008818);                         // BNE.S
    move_w(read16(MAP_VIEW_FRAME), D0);             charge(12);  // MOVE.W ($E420).w,D0
    cmp_w(16, D0);                                  charge(8);   // CMPI.W #16,D0
    charge(8); if (C()) JMP(0x0087F8);                           // BCS.S
    btst_m(7, MAP_TURN_STEP);                       charge(16);  // BTST #7,($E42A).w
    charge(8); if (Z()) JMP(0x008818);                           // BEQ.S
    move_b(read8(MAP_WALK_PHASE), D0);              charge(12);  // MOVE.B ($E42F).w,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    JMP(0x0087F8);
}

// The window of 8 colours: 16 - (phase AND 14) bytes into the colour block.
uint32_t func_0087F8(uint32_t v) {
    and_w(0x000E, D0);                              charge(8);   // ANDI.W #$E,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(16, D0);                                  charge(8);   // ADDI.W #16,D0
    movea_l(read32(MAP_CYCLE_COLOURS), A1);         charge(16);  // MOVEA.L ($E446).w,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(abs_w(PALETTE_LINE3_HIGH), A2);         charge(8);   // LEA ($FC70).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
    JMP(0x008812);
}

uint32_t func_008812(uint32_t v) {
copy:
    {
        uint32_t w = read16(A1); A1 += 2;
        write16(A2, w); A2 += 2; flags_move_w(w);   charge(12);  // MOVE.W (A1)+,(A2)+
    }
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    JMP(0x008818);
}

uint32_t func_008818(uint32_t v) {
    RTS();
}

// View picture: when the view frame's low byte differs from the one drawn, the 10 cells
// of row 3 (columns 15-24) and rows 4-27 (columns 0-39) of plane A from its picture.
uint32_t func_00881A(uint32_t v) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_w(read16(MAP_VIEW_FRAME), D0);             charge(12);  // MOVE.W ($E420).w,D0
    cmp_b(read8(MAP_VIEW_DRAWN), D0);               charge(12);  // CMP.B ($E42C).w,D0
    charge(12); if (Z()) JMP(0x008876);                          // BEQ.W
    write8(MAP_VIEW_DRAWN, D0); flags_move_b(D0);   charge(12);  // MOVE.B D0,($E42C).w
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(read32(MAP_VIEW_TABLE + sext_w(D0)), A3); charge(18); // MOVEA.L table(PC,D0.W),A3
    movea_l(A3 + 0x10E, A1);                        charge(8);   // LEA $10E(A3),A1
    write32(A6 + 4, 0x419E0003); flags_move_l(0x419E0003); charge(24); // MOVE.L #$419E0003,4(A6)
    moveq(9, D1);                                   charge(4);   // MOVEQ #9,D1
    JMP(0x00884A);
}

uint32_t func_00884A(uint32_t v) {
title_row:
    {
        uint32_t w = read16(A1); A1 += 2;
        write16(A6, w); flags_move_w(w);            charge(12);  // MOVE.W (A1)+,(A6)
    }
    charge(10); if (dbra(D1)) goto title_row;                    // DBF D1
    movea_l(A3 + 0x140, A3);                        charge(8);   // LEA $140(A3),A3
    move_l(0x42000003, D0);                         charge(12);  // MOVE.L #$42000003,D0
    moveq(23, D2);                                  charge(4);   // MOVEQ #23,D2
    JMP(0x008864);
}

uint32_t func_008864(uint32_t v) {
    write32(A6 + 4, D0); flags_move_l(D0);          charge(16);  // MOVE.L D0,4(A6)
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    JMP(0x00886A);
}

uint32_t func_00886A(uint32_t v) {
cell:
    {
        uint32_t w = read16(A3); A3 += 2;
        write16(A6, w); flags_move_w(w);            charge(12);  // MOVE.W (A3)+,(A6)
    }
    charge(10); if (dbra(D1)) goto cell;                         // DBF D1
    add_l(0x00800000, D0);                          charge(16);  // ADDI.L #$800000,D0
    charge(10); if (dbra(D2)) JMP(0x008864);                     // DBF D2
    JMP(0x008876);
}

// The cells-left counter, when flagged.
uint32_t func_008876(uint32_t v) {
    tst_b(read8(CELLS_LEFT_REDRAW));                charge(12);  // TST.B ($E43C).w
    charge(8); if (Z()) JMP(0x008890);                           // BEQ.S
    clr_b_m(CELLS_LEFT_REDRAW);                     charge(16);  // CLR.B ($E43C).w
    move_l(0x40860003, D0);                         charge(12);  // MOVE.L #$40860003,D0
    move_w(read16(CELLS_LEFT), D1);                 charge(12);  // MOVE.W ($E438).w,D1
    JSR_ADDR(0x008890, MAP_DRAW_NUMBER, 18);                     // BSR.W draw number
    JMP(0x008890);
}

// The pickup number, when bit 7 of the flags asks for it: the pickups collected, or the
// pickups left when the special exits are on.
uint32_t func_008890(uint32_t v) {
    bclr_m(7, MAP_PICKUP_FLAGS);                    charge(20);  // BCLR #7,($E43D).w
    charge(8); if (Z()) JMP(0x0088B4);                           // BEQ.S
    move_l(0x40BE0003, D0);                         charge(12);  // MOVE.L #$40BE0003,D0
    move_w(read16(MAP_PICKUPS), D1);                charge(12);  // MOVE.W ($E43A).w,D1
    tst_b(read8(SPECIAL_EXIT_CHOICE));              charge(12);  // TST.B ($FFD4).w
    charge(8); if (Z()) JMP(0x0088B0);                           // BEQ.S
    move_w(read16(MAP_PICKUPS_LEFT), D1);           charge(12);  // MOVE.W ($E442).w,D1
    JMP(0x0088B0);
}

uint32_t func_0088B0(uint32_t v) {
    JSR_ADDR(0x0088B4, MAP_DRAW_NUMBER, 18);                     // BSR.W draw number
    JMP(0x0088B4);
}

uint32_t func_0088B4(uint32_t v) {
    RTS();
}

// Idle routine: the split-screen screens' scripted-screen routine when nothing is to run.
uint32_t func_00A85C(uint32_t v) {
    RTS();
}

// Idle routine: the scripted-screen routine of the stage's vertical blank.
uint32_t func_02DF62(uint32_t v) {
    RTS();
}
