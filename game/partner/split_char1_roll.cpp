// Character 1's roll start and charged roll in split-screen play, two steps of its ground mode
// with the small rolling radii of the split-screen sprite (7 and 3).
//
// The roll start curls a character that moves at 0x80 or more into a roll while down alone
// is held. The charged roll starts from a crouch (anim 8) on a newly pressed action button,
// charges by 0x200 a press up to 0x800 while leaking 1/32 a frame, and on letting go of down
// releases the roll at the speed the charge's high byte picks from the ROM table, setting the
// horizontal lag of the slot's camera by that speed. On every frame it starts, charges or
// releases it drops its caller's return address (one frame, through the runtime's unwind
// record), so the rest of the ground mode is skipped and the character is not moved: the
// step ends the frame itself with the camera offset easing back to 0x60 and the ground probe
// (only the start frame applies the level bounds).
#include "game/partner/ram.h"
#include "runtime/translated.h"

constexpr uint32_t SPLIT_CHAR1_ROLL_SPEEDS = 0x0135EE;  // 9 words: release speeds by the charge's high byte

static uint32_t split_char1_roll_start(uint32_t entry) {
    switch (entry) {
    case 0x0134C8: goto loc_0134C8;
    case 0x0134E0: goto loc_0134E0;
    case 0x0134E2: goto loc_0134E2;
    case 0x0134EC: goto loc_0134EC;
    case 0x01351E: goto loc_01351E;
    }
loc_0134BA:
    tst_b(read8(A0 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A0)
    charge(8); if (N()) goto loc_0134E0;                         // BMI.S loc_0134E0
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    charge(10); if (!N()) goto loc_0134C8;                       // BPL.S loc_0134C8
    neg_w(D0);                                      charge(4);   // NEG.W D0
loc_0134C8:
    cmp_w(0x0080, D0);                              charge(8);   // CMPI.W #$80,D0
    charge(8); if (C()) goto loc_0134E0;                         // BCS.S loc_0134E0
    move_b(read8(CTRL_P2_HELD), D0);                charge(12);  // MOVE.B ($F66A).w,D0
    and_b(0x0C, D0);                                charge(8);   // ANDI.B #$C,D0
    charge(10); if (!Z()) goto loc_0134E0;                       // BNE.S loc_0134E0
    btst_m(1, CTRL_P2_HELD);                        charge(16);  // BTST #1,($F66A).w
    charge(10); if (!Z()) goto loc_0134E2;                       // BNE.S loc_0134E2
loc_0134E0:
    RTS();                                                       // RTS
loc_0134E2:
    btst_m(2, A0 + OBJ_STATUS);                     charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_0134EC;                         // BEQ.S loc_0134EC
    RTS();                                                       // RTS
    // Curl up: rolling radii, 4 pixels down, the roll sound. The speed is 0x80 or more
    // here, so the 0x200 kick for a standing start below is never taken.
loc_0134EC:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(7, A0 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #7,$1E(A0)
    move_b_m(3, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #3,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(16);  // ADDQ.W #4,$14(A0)
    move_w(0x003C, D0);                             charge(8);   // MOVE.W #$3C,D0
    JSR(0x013512, func_001380, 20);                              // JSR ($001380).l
    tst_w(read16(A0 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A0)
    charge(10); if (!Z()) goto loc_01351E;                       // BNE.S loc_01351E
    move_w_m(0x0200, A0 + OBJ_GROUND_VEL);          charge(16);  // MOVE.W #$200,$1C(A0)
loc_01351E:
    RTS();                                                       // RTS
}
uint32_t func_0134BA(uint32_t) { return split_char1_roll_start(0x0134BA); }
uint32_t func_0134C8(uint32_t) { return split_char1_roll_start(0x0134C8); }
uint32_t func_0134E0(uint32_t) { return split_char1_roll_start(0x0134E0); }
uint32_t func_0134E2(uint32_t) { return split_char1_roll_start(0x0134E2); }
uint32_t func_0134EC(uint32_t) { return split_char1_roll_start(0x0134EC); }
uint32_t func_01351E(uint32_t) { return split_char1_roll_start(0x01351E); }

static uint32_t split_char1_charged_roll(uint32_t entry) {
    switch (entry) {
    case 0x013566: goto loc_013566;
    case 0x01356E: goto loc_01356E;
    case 0x013570: goto loc_013570;
    case 0x0135C8: goto loc_0135C8;
    case 0x0135D6: goto loc_0135D6;
    case 0x013600: goto loc_013600;
    case 0x013618: goto loc_013618;
    case 0x013648: goto loc_013648;
    case 0x013654: goto loc_013654;
    case 0x013656: goto loc_013656;
    }
    // The start: crouching and a newly pressed action button.
loc_013520:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_013570;                       // BNE.W loc_013570
    cmp_b(8, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #8,$20(A0)
    charge(10); if (!Z()) goto loc_01356E;                       // BNE.S loc_01356E
    move_b(read8(CTRL_P2_HELD + 1), D0);            charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_01356E;                         // BEQ.S loc_01356E
    move_b_m(9, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #9,$20(A0)
    move_w(0x00AB, D0);                             charge(8);   // MOVE.W #$AB,D0
    JSR(0x01354A, func_001380, 20);                              // JSR ($001380).l
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    move_b_m(1, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #1,$3D(A0)
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
    cmp_b(0x0C, read8(A0 + OBJ_AIR_LEFT));          charge(16);  // CMPI.B #$C,$2C(A0)
    charge(8); if (C()) goto loc_013566;                         // BCS.S loc_013566
    move_b_m(2, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A6)
loc_013566:
    BSR(0x01356A, func_014F08, 18);                              // BSR.W $014F08
    BSR(0x01356E, func_00EC2E, 18);                              // BSR.W $00EC2E
loc_01356E:
    RTS();                                                       // RTS
    // Charging; down let go releases the roll.
loc_013570:
    btst_m(1, CTRL_P2_HELD);                        charge(16);  // BTST #1,($F66A).w
    charge(10); if (!Z()) goto loc_013600;                       // BNE.W loc_013600
    move_b_m(7, A0 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #7,$1E(A0)
    move_b_m(3, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #3,$1F(A0)
    move_b_m(2, A0 + OBJ_ANIM);                     charge(16);  // MOVE.B #2,$20(A0)
    add_w_m(4, A0 + OBJ_Y);                         charge(20);  // ADDI.W #4,$14(A0)
    move_b_m(0, A0 + OBJ_SPIN_CHARGE_FLAG);         charge(16);  // MOVE.B #0,$3D(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.B $3E(A0),D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_w_m(read16(SPLIT_CHAR1_ROLL_SPEEDS + sext_w(D0)), A0 + OBJ_GROUND_VEL);  charge(22);  // MOVE.W $0135EE(PC,D0.W),$1C(A0)
    // The camera's lag: 0x2000 less twice the speed beyond 0x800 (in steps of 0x100), for
    // the camera of the character's own slot, taken before the speed turns left.
    move_w(read16(A0 + OBJ_GROUND_VEL), D0);        charge(12);  // MOVE.W $1C(A0),D0
    sub_w(0x0800, D0);                              charge(8);   // SUBI.W #$800,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    and_w(0x1F00, D0);                              charge(8);   // ANDI.W #$1F00,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x2000, D0);                              charge(8);   // ADDI.W #$2000,D0
    movea_w(CAMERA_TRACK_WORD, A1);                 charge(8);   // LEA ($EE24).w,A1
    cmpa_w(PLAYER_1, A0);                           charge(10);  // CMPA.W #$B000,A0
    charge(8); if (Z()) goto loc_0135C8;                         // BEQ.S loc_0135C8
    movea_w(CAMERA_TRACK_WORD_P2, A1);              charge(8);   // LEA ($EE28).w,A1
loc_0135C8:
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    btst_m(0, A0 + OBJ_STATUS);                     charge(16);  // BTST #0,$2A(A0)
    charge(8); if (Z()) goto loc_0135D6;                         // BEQ.S loc_0135D6
    neg_w_m(A0 + OBJ_GROUND_VEL);                   charge(16);  // NEG.W $1C(A0)
loc_0135D6:
    bset_m(2, A0 + OBJ_STATUS);                     charge(20);  // BSET #2,$2A(A0)
    move_b_m(0, A6 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A6)
    move_w(0x00B6, D0);                             charge(8);   // MOVE.W #$B6,D0
    JSR(0x0135EC, func_001380, 20);                              // JSR ($001380).l
    charge(10); goto loc_013648;                                 // BRA.S loc_013648
    // (The release speeds lie here, 0x0135EE to 0x0135FF.)
    // Down still held: the charge leaks by 1/32, and a new press adds 0x200 up to 0x800 and
    // restarts the charging animation.
loc_013600:
    tst_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER));    charge(12);  // TST.W $3E(A0)
    charge(8); if (Z()) goto loc_013618;                         // BEQ.S loc_013618
    move_w(read16(A0 + OBJ_SPIN_CHARGE_COUNTER), D0);  charge(12);  // MOVE.W $3E(A0),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    sub_w_m(D0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // SUB.W D0,$3E(A0)
    charge(10); if (!C()) goto loc_013618;                       // BCC.S loc_013618
    move_w_m(0, A0 + OBJ_SPIN_CHARGE_COUNTER);      charge(16);  // MOVE.W #0,$3E(A0)
loc_013618:
    move_b(read8(CTRL_P2_HELD + 1), D0);            charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(12); if (Z()) goto loc_013648;                        // BEQ.W loc_013648
    move_w_m(0x0900, A0 + OBJ_ANIM);                charge(16);  // MOVE.W #$900,$20(A0)
    move_w(0x00AB, D0);                             charge(8);   // MOVE.W #$AB,D0
    JSR(0x013634, func_001380, 20);                              // JSR ($001380).l
    add_w_m(0x0200, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(20);  // ADDI.W #$200,$3E(A0)
    cmp_w(0x0800, read16(A0 + OBJ_SPIN_CHARGE_COUNTER));  charge(16);  // CMPI.W #$800,$3E(A0)
    charge(8); if (C()) goto loc_013648;                         // BCS.S loc_013648
    move_w_m(0x0800, A0 + OBJ_SPIN_CHARGE_COUNTER);  charge(16);  // MOVE.W #$800,$3E(A0)
    // The ground mode's frame ends here: the camera offset eases back toward 0x60, then the
    // ground probe.
loc_013648:
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    cmp_w(0x0060, read16(A5));                      charge(12);  // CMPI.W #$60,(A5)
    charge(8); if (Z()) goto loc_013656;                         // BEQ.S loc_013656
    charge(10); if (!C()) goto loc_013654;                       // BCC.S loc_013654
    add_w_m(4, A5);                                 charge(12);  // ADDQ.W #4,(A5)
loc_013654:
    sub_w_m(2, A5);                                 charge(12);  // SUBQ.W #2,(A5)
loc_013656:
    BSR(0x01365A, func_00EC2E, 18);                              // BSR.W $00EC2E
    RTS();                                                       // RTS
}
uint32_t func_013520(uint32_t) { return split_char1_charged_roll(0x013520); }
uint32_t func_013566(uint32_t) { return split_char1_charged_roll(0x013566); }
uint32_t func_01356E(uint32_t) { return split_char1_charged_roll(0x01356E); }
uint32_t func_013570(uint32_t) { return split_char1_charged_roll(0x013570); }
uint32_t func_0135C8(uint32_t) { return split_char1_charged_roll(0x0135C8); }
uint32_t func_0135D6(uint32_t) { return split_char1_charged_roll(0x0135D6); }
uint32_t func_013600(uint32_t) { return split_char1_charged_roll(0x013600); }
uint32_t func_013618(uint32_t) { return split_char1_charged_roll(0x013618); }
uint32_t func_013648(uint32_t) { return split_char1_charged_roll(0x013648); }
uint32_t func_013654(uint32_t) { return split_char1_charged_roll(0x013654); }
uint32_t func_013656(uint32_t) { return split_char1_charged_roll(0x013656); }
