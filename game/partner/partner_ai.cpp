// Partner states beyond following and arrival: a stuck partner frees itself with a charged
// roll; the scripted flights with the lead (the carry into the level at an act start, the
// lift up the screen for a boss sequence) and alone. The states steer the partner through
// its logical pad and set it up through its own fields; a set-up state falls straight into
// the state it starts.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// State 0x08, stuck: (after the off-screen check) face the lead and duck, start a charged
// roll from the duck and press it every 32 frames; give up at the next 128-frame tick (down
// let go, which releases a roll being charged) back to following. Nothing while a person
// on controller 2 has priority or the movement is locked. Pieces: 0x013F74 duck, 0x013F94
// charging, 0x013FA4 give up, 0x013FB2 charge press, 0x013FBE return.
static uint32_t stuck_state(uint32_t entry) {
    switch (entry) {
    case 0x013F74: goto loc_013F74;
    case 0x013F94: goto loc_013F94;
    case 0x013FA4: goto loc_013FA4;
    case 0x013FB2: goto loc_013FB2;
    case 0x013FBE: goto loc_013FBE;
    }
loc_013F40:
    JSR(0x013F46, func_013EFC, 20);                              // JSR ($013EFC).l
    tst_w(read16(PARTNER_AI_STATE));                charge(12);  // TST.W ($F702).w
    charge(10); if (!Z()) goto loc_013FBE;                       // BNE.S loc_013FBE
    tst_w(read16(A0 + OBJ_CONTROL_LOCK_TIMER));     charge(12);  // TST.W $32(A0)
    charge(10); if (!Z()) goto loc_013FBE;                       // BNE.S loc_013FBE
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_013F94;                       // BNE.S loc_013F94
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_013FBE;                       // BNE.S loc_013FBE
    bclr_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BCLR #0,$2A(A0)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    sub_w(read16(A1 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A1),D0
    charge(8); if (C()) goto loc_013F74;                         // BCS.S loc_013F74
    bset_m(STATUS_FACING_LEFT, A0 + OBJ_STATUS);    charge(20);  // BSET #0,$2A(A0)
loc_013F74:
    move_w_m(0x0202, CTRL_P2_HELD);                 charge(16);  // MOVE.W #$202,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(8); if (Z()) goto loc_013FA4;                         // BEQ.S loc_013FA4
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_013FBE;                       // BNE.S loc_013FBE
    move_w_m(0x7272, CTRL_P2_HELD);                 charge(16);  // MOVE.W #$7272,($F66A).w
    RTS();                                                       // RTS
loc_013F94:
    move_w_m(0x0202, CTRL_P2_HELD);                 charge(16);  // MOVE.W #$202,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    charge(10); if (!Z()) goto loc_013FB2;                       // BNE.S loc_013FB2
loc_013FA4:
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_w_m(6, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #6,($F708).w
    RTS();                                                       // RTS
loc_013FB2:
    and_b(0x1F, D0);                                charge(8);   // ANDI.B #$1F,D0
    charge(10); if (!Z()) goto loc_013FBE;                       // BNE.S loc_013FBE
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
loc_013FBE:
    RTS();                                                       // RTS
}
uint32_t func_013F40(uint32_t) { return stuck_state(0x013F40); }
uint32_t func_013F74(uint32_t) { return stuck_state(0x013F74); }
uint32_t func_013F94(uint32_t) { return stuck_state(0x013F94); }
uint32_t func_013FA4(uint32_t) { return stuck_state(0x013FA4); }
uint32_t func_013FB2(uint32_t) { return stuck_state(0x013FB2); }
uint32_t func_013FBE(uint32_t) { return stuck_state(0x013FBE); }

// State 0x0A, idle.
uint32_t func_013FC0(uint32_t) {
    RTS();                                                       // RTS
}

// State 0x0C, the act-start carry: the partner in flight heading right at 0x100 with the
// lead grabbed below it, then the carry itself.
uint32_t func_013FC2(uint32_t) {
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0x0100, A0 + OBJ_XVEL);                charge(16);  // MOVE.W #$100,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    BSR(0x013FEE, func_01459E, 18);                              // BSR.W $01459E
    move_b_m(1, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.B #1,($F73E).w
    move_w_m(0x0E, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$E,($F708).w
    FALL_THROUGH(0x013FFA);
}

// State 0x0E, the carry to the right: a nudge right every 32 frames until the lead stands
// on something; then the partner, in the air facing right with no speed, takes the lead's
// priority and layer and goes back to following (or, when character 1 is player 2's
// character, flies off). The carry step runs last and lets the landed lead go. Pieces:
// 0x014016 landing test, 0x014068 layer and next state, 0x014082 carry step.
static uint32_t carry_right_state(uint32_t entry) {
    switch (entry) {
    case 0x014016: goto loc_014016;
    case 0x014068: goto loc_014068;
    case 0x014082: goto loc_014082;
    }
loc_013FFA:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x1F, D0);                                charge(8);   // ANDI.B #$1F,D0
    charge(10); if (!Z()) goto loc_014016;                       // BNE.S loc_014016
    or_w_m(0x0808, CTRL_P2_HELD);                   charge(20);  // ORI.W #$808,($F66A).w
loc_014016:
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_014082;                       // BNE.W loc_014082
    move_w_m(6, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #6,($F708).w
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0, A0 + OBJ_CONTROL_LOCK_TIMER);       charge(16);  // MOVE.W #0,$32(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    btst_m(7, A1 + OBJ_ART_TILE);                   charge(16);  // BTST #7,$A(A1)
    charge(8); if (Z()) goto low_priority;                       // BEQ.S low_priority
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
    charge(10); goto loc_014068;                                 // BRA.W loc_014068
low_priority:
    bclr_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BCLR #7,$A(A0)
loc_014068:
    move_b_m(read8(A1 + OBJ_TOP_SOLID_BIT), A0 + OBJ_TOP_SOLID_BIT);  charge(20);  // MOVE.B $46(A1),$46(A0)
    move_b_m(read8(A1 + OBJ_SIDE_SOLID_BIT), A0 + OBJ_SIDE_SOLID_BIT);  charge(20);  // MOVE.B $47(A1),$47(A0)
    cmp_w(1, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #1,($FF08).w
    charge(10); if (!Z()) goto loc_014082;                       // BNE.S loc_014082
    move_w_m(0x10, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$10,($F708).w
loc_014082:
    charge(10); JMP(0x01413C);                                   // BRA.W $01413C
}
uint32_t func_013FFA(uint32_t) { return carry_right_state(0x013FFA); }
uint32_t func_014016(uint32_t) { return carry_right_state(0x014016); }
uint32_t func_014068(uint32_t) { return carry_right_state(0x014068); }
uint32_t func_014082(uint32_t) { return carry_right_state(0x014082); }

// State 0x10, flying away: right and a flap every 16 frames; once off screen the partner's
// slot is freed and it is put at (0, 0), and the logic goes idle. Pieces: 0x0140AC the
// screen test, 0x0140C4 return.
static uint32_t fly_away_state(uint32_t entry) {
    switch (entry) {
    case 0x0140AC: goto loc_0140AC;
    case 0x0140C4: goto loc_0140C4;
    }
loc_01408A:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_0140AC;                       // BNE.S loc_0140AC
    or_w_m(0x7878, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7878,($F66A).w
loc_0140AC:
    btst_m(7, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #7,4(A0)
    charge(10); if (!Z()) goto loc_0140C4;                       // BNE.S loc_0140C4
    clr_l_m(A0);                                    charge(20);  // CLR.L (A0)
    clr_w_m(A0 + OBJ_X);                            charge(16);  // CLR.W $10(A0)
    clr_w_m(A0 + OBJ_Y);                            charge(16);  // CLR.W $14(A0)
    move_w_m(0x0A, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$A,($F708).w
loc_0140C4:
    RTS();                                                       // RTS
}
uint32_t func_01408A(uint32_t) { return fly_away_state(0x01408A); }
uint32_t func_0140AC(uint32_t) { return fly_away_state(0x0140AC); }
uint32_t func_0140C4(uint32_t) { return fly_away_state(0x0140C4); }

// State 0x12, waiting with an idle pad (the carry-up marker parks the partner here).
uint32_t func_0140C6(uint32_t) {
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    RTS();                                                       // RTS
}

// State 0x14, the lift's start: as the act-start carry but without forward speed.
uint32_t func_0140CE(uint32_t) {
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    BSR(0x0140FA, func_01459E, 18);                              // BSR.W $01459E
    move_b_m(1, PARTNER_CARRY_FLAG);                charge(16);  // MOVE.B #1,($F73E).w
    move_w_m(0x16, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$16,($F708).w
    FALL_THROUGH(0x014106);
}

// State 0x16, the lift: a flap every 8 frames until the partner is 0x90 below the top of
// the view, then the steered flight; the carry step runs last. Pieces: 0x014128 height
// test, 0x01413C the carry step's registers (also the act-start carry's way to it).
static uint32_t lift_state(uint32_t entry) {
    switch (entry) {
    case 0x014128: goto loc_014128;
    case 0x01413C: goto loc_01413C;
    }
loc_014106:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x07, D0);                                charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_014128;                       // BNE.S loc_014128
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
loc_014128:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    add_w(0x90, D0);                                charge(8);   // ADDI.W #$90,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (C()) goto loc_01413C;                         // BCS.S loc_01413C
    move_w_m(0x18, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$18,($F708).w
loc_01413C:
    movea_w(PARTNER_CARRY_FLAG, A2);                charge(8);   // LEA ($F73E).w,A2
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(JOY_HELD), D0);                   charge(12);  // MOVE.W ($F604).w,D0
    charge(10); JMP(0x0143BA);                                   // BRA.W $0143BA
}
uint32_t func_014106(uint32_t) { return lift_state(0x014106); }
uint32_t func_014128(uint32_t) { return lift_state(0x014128); }
uint32_t func_01413C(uint32_t) { return lift_state(0x01413C); }

// State 0x1A, the lone rise's start: in flight, still.
uint32_t func_0141F2(uint32_t) {
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0x1C, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$1C,($F708).w
    FALL_THROUGH(0x01421C);
}

// State 0x1C, the lone rise: a flap every 8 frames until 0x90 below the top of the view,
// then hovering. Pieces: 0x01423E height test, 0x014252 return.
static uint32_t lone_rise_state(uint32_t entry) {
    switch (entry) {
    case 0x01423E: goto loc_01423E;
    case 0x014252: goto loc_014252;
    }
loc_01421C:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x07, D0);                                charge(8);   // ANDI.B #7,D0
    charge(10); if (!Z()) goto loc_01423E;                       // BNE.S loc_01423E
    or_w_m(0x7070, CTRL_P2_HELD);                   charge(20);  // ORI.W #$7070,($F66A).w
loc_01423E:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    add_w(0x90, D0);                                charge(8);   // ADDI.W #$90,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (C()) goto loc_014252;                         // BCS.S loc_014252
    move_w_m(0x1E, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$1E,($F708).w
loc_014252:
    RTS();                                                       // RTS
}
uint32_t func_01421C(uint32_t) { return lone_rise_state(0x01421C); }
uint32_t func_01423E(uint32_t) { return lone_rise_state(0x01423E); }
uint32_t func_014252(uint32_t) { return lone_rise_state(0x014252); }

// State 0x1E, hovering alone: the flight never tires.
uint32_t func_014254(uint32_t) {
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    RTS();                                                       // RTS
}

// State 0x20, the lone flight right's start: in flight heading right at 0x100.
uint32_t func_01425C(uint32_t) {
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
    move_b_m(0xF0, A0 + OBJ_FLIGHT_TIMER);          charge(16);  // MOVE.B #$F0,$25(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    move_w_m(0x0100, A0 + OBJ_XVEL);                charge(16);  // MOVE.W #$100,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0x22, PARTNER_AI_ROUTINE);             charge(16);  // MOVE.W #$22,($F708).w
    FALL_THROUGH(0x014286);
}

// State 0x22, the lone flight right: a nudge right every 32 frames until the partner itself
// lands, then in the air facing right with no speed and back to following. Pieces:
// 0x0142A2 landing test, 0x0142E0 return.
static uint32_t lone_flight_state(uint32_t entry) {
    switch (entry) {
    case 0x0142A2: goto loc_0142A2;
    case 0x0142E0: goto loc_0142E0;
    }
loc_014286:
    move_w_m(0, PARTNER_AI_STATE);                  charge(16);  // MOVE.W #0,($F702).w
    move_w_m(0, CTRL_P2_HELD);                      charge(16);  // MOVE.W #0,($F66A).w
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(0x1F, D0);                                charge(8);   // ANDI.B #$1F,D0
    charge(10); if (!Z()) goto loc_0142A2;                       // BNE.S loc_0142A2
    or_w_m(0x0808, CTRL_P2_HELD);                   charge(20);  // ORI.W #$808,($F66A).w
loc_0142A2:
    btst_m(STATUS_IN_AIR, A0 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A0)
    charge(10); if (!Z()) goto loc_0142E0;                       // BNE.S loc_0142E0
    move_w_m(6, PARTNER_AI_ROUTINE);                charge(16);  // MOVE.W #6,($F708).w
    move_b_m(0, A0 + OBJ_OBJECT_CONTROL);           charge(16);  // MOVE.B #0,$2E(A0)
    move_b_m(0, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    move_w_m(0, A0 + OBJ_CONTROL_LOCK_TIMER);       charge(16);  // MOVE.W #0,$32(A0)
    move_b_m(2, A0 + OBJ_STATUS);                   charge(16);  // MOVE.B #2,$2A(A0)
    bclr_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BCLR #7,$A(A0)
loc_0142E0:
    RTS();                                                       // RTS
}
uint32_t func_014286(uint32_t) { return lone_flight_state(0x014286); }
uint32_t func_0142A2(uint32_t) { return lone_flight_state(0x0142A2); }
uint32_t func_0142E0(uint32_t) { return lone_flight_state(0x0142E0); }
