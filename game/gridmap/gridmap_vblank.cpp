// The grid-map stage's vertical-blank steps: the colour cycle that follows the walk phase
// (eight colours of palette line 3), the plane A view picture rewritten whenever the view
// frame changes, and the two counters drawn when flagged. Also the stage's idle routines.
// The counters are drawn by the number writer at 0x008C5E, called by address.
#include "game/gridmap/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MAP_VIEW_TABLE = 0x0088B6;   // ROM: a picture's address per view frame

// Colour cycle: nothing while the exit spin runs; the phase is the view frame below 16,
// the walk phase during a right turn, and no change otherwise. The 8 colours come from
// 16 - (phase AND 14) bytes into the colour block.
static uint32_t colour_cycle(uint32_t entry) {
    switch (entry) {
    case 0x0087DA: goto loc_0087DA;
    case 0x0087F8: goto loc_0087F8;
    case 0x008812: goto loc_008812;
    case 0x008818: goto loc_008818;
    }
loc_0087DA:
    tst_b(read8(SPIN_COUNT));                       charge(12);  // TST.B ($E433).w
    charge(10); if (!Z()) goto loc_008818;                       // BNE.S loc_008818
    move_w(read16(MAP_VIEW_FRAME), D0);             charge(12);  // MOVE.W ($E420).w,D0
    cmp_w(16, D0);                                  charge(8);   // CMPI.W #16,D0
    charge(8); if (C()) goto loc_0087F8;                         // BCS.S loc_0087F8
    tst_b(read8(MAP_TURN_STEP));                    charge(12);  // TST.B ($E42A).w
    charge(10); if (!N()) goto loc_008818;                       // BPL.S loc_008818
    move_b(read8(MAP_WALK_PHASE), D0);              charge(12);  // MOVE.B ($E42F).w,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
loc_0087F8:
    and_w(0x000E, D0);                              charge(8);   // ANDI.W #$E,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(16, D0);                                  charge(8);   // ADDI.W #16,D0
    movea_l(read32(MAP_CYCLE_COLOURS), A1);         charge(20);  // MOVEA.L ($FFE446).l,A1
    adda_w(D0, A1);                                 charge(8);   // ADDA.W D0,A1
    movea_l(PALETTE + 0x70, A2);                    charge(12);  // LEA ($FFFC70).l,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_008812:
    move_w_m(read16(pi_w(A1)), pi_w(A2));           charge(12);  // MOVE.W (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_008812;                   // DBF D0,loc_008812
loc_008818:
    RTS();                                                       // RTS
}
uint32_t func_0087DA(uint32_t) { return colour_cycle(0x0087DA); }
uint32_t func_0087F8(uint32_t) { return colour_cycle(0x0087F8); }
uint32_t func_008812(uint32_t) { return colour_cycle(0x008812); }
uint32_t func_008818(uint32_t) { return colour_cycle(0x008818); }

// View picture: when the view frame's low byte differs from the one drawn, the 10 cells
// of row 3 (columns 15-24) and rows 4-27 (columns 0-39) of plane A from its picture; then
// the cells-left counter and the pickup number when flagged (the pickups collected, or
// the pickups left when the special exits are on).
static uint32_t view_and_counters(uint32_t entry) {
    switch (entry) {
    case 0x00881A: goto loc_00881A;
    case 0x00884A: goto loc_00884A;
    case 0x008864: goto loc_008864;
    case 0x00886A: goto loc_00886A;
    case 0x008876: goto loc_008876;
    case 0x008890: goto loc_008890;
    case 0x0088B0: goto loc_0088B0;
    case 0x0088B4: goto loc_0088B4;
    }
loc_00881A:
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    move_w(read16(MAP_VIEW_FRAME), D0);             charge(12);  // MOVE.W ($E420).w,D0
    cmp_b(read8(MAP_VIEW_DRAWN), D0);               charge(12);  // CMP.B ($E42C).w,D0
    charge(12); if (Z()) goto loc_008876;                        // BEQ.W loc_008876
    move_b_m(D0, MAP_VIEW_DRAWN);                   charge(12);  // MOVE.B D0,($E42C).w
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_l(MAP_VIEW_TABLE, A3);                    charge(12);  // LEA ($0088B6).l,A3
    movea_l(read32(A3 + sext_w(D0)), A3);           charge(18);  // MOVEA.L (A3,D0.W),A3
    movea_l(A3 + 0x10E, A1);                        charge(8);   // LEA $10E(A3),A1
    move_l_m(0x419E0003, A6 + 4);                   charge(24);  // MOVE.L #$419E0003,4(A6)
    moveq(9, D1);                                   charge(4);   // MOVEQ #9,D1
loc_00884A:
    move_w_m(read16(pi_w(A1)), A6);                 charge(12);  // MOVE.W (A1)+,(A6)
    charge(10); if (dbra(D1)) goto loc_00884A;                   // DBF D1,loc_00884A
    movea_l(A3 + 0x140, A3);                        charge(8);   // LEA $140(A3),A3
    move_l(0x42000003, D0);                         charge(12);  // MOVE.L #$42000003,D0
    move_l(0x00800000, D3);                         charge(12);  // MOVE.L #$800000,D3
    move_w(23, D2);                                 charge(8);   // MOVE.W #23,D2
loc_008864:
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
loc_00886A:
    move_w_m(read16(pi_w(A3)), A6);                 charge(12);  // MOVE.W (A3)+,(A6)
    charge(10); if (dbra(D1)) goto loc_00886A;                   // DBF D1,loc_00886A
    add_l(D3, D0);                                  charge(8);   // ADD.L D3,D0
    charge(10); if (dbra(D2)) goto loc_008864;                   // DBF D2,loc_008864
loc_008876:
    tst_b(read8(CELLS_LEFT_REDRAW));                charge(12);  // TST.B ($E43C).w
    charge(8); if (Z()) goto loc_008890;                         // BEQ.S loc_008890
    move_b_m(0, CELLS_LEFT_REDRAW);                 charge(16);  // MOVE.B #0,($E43C).w
    move_l(0x40860003, D0);                         charge(12);  // MOVE.L #$40860003,D0
    move_w(read16(CELLS_LEFT), D1);                 charge(12);  // MOVE.W ($E438).w,D1
    JSR_ADDR(0x008890, 0x008C5E, 18);                            // BSR.W $008C5E
loc_008890:
    bclr_m(7, MAP_PICKUP_FLAGS);                    charge(20);  // BCLR #7,($E43D).w
    charge(8); if (Z()) goto loc_0088B4;                         // BEQ.S loc_0088B4
    move_l(0x40BE0003, D0);                         charge(12);  // MOVE.L #$40BE0003,D0
    move_w(read16(MAP_PICKUPS), D1);                charge(16);  // MOVE.W ($FFE43A).l,D1
    tst_b(read8(SPECIAL_EXIT_CHOICE));              charge(12);  // TST.B ($FFD4).w
    charge(8); if (Z()) goto loc_0088B0;                         // BEQ.S loc_0088B0
    move_w(read16(MAP_PICKUPS_LEFT), D1);           charge(16);  // MOVE.W ($FFE442).l,D1
loc_0088B0:
    JSR_ADDR(0x0088B4, 0x008C5E, 18);                            // BSR.W $008C5E
loc_0088B4:
    RTS();                                                       // RTS
}
uint32_t func_00881A(uint32_t) { return view_and_counters(0x00881A); }
uint32_t func_00884A(uint32_t) { return view_and_counters(0x00884A); }
uint32_t func_008864(uint32_t) { return view_and_counters(0x008864); }
uint32_t func_00886A(uint32_t) { return view_and_counters(0x00886A); }
uint32_t func_008876(uint32_t) { return view_and_counters(0x008876); }
uint32_t func_008890(uint32_t) { return view_and_counters(0x008890); }
uint32_t func_0088B0(uint32_t) { return view_and_counters(0x0088B0); }
uint32_t func_0088B4(uint32_t) { return view_and_counters(0x0088B4); }

// Idle routine: the split-screen screens' scripted-screen routine when nothing is to run.
uint32_t func_00A85C(uint32_t) {
    RTS();                                                       // RTS
}

// Idle routine: the scripted-screen routine of the stage's vertical blank.
uint32_t func_02DF62(uint32_t) {
    RTS();                                                       // RTS
}
