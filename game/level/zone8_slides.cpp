// Zone 8's slides: the chunk under a character's feet can slide whole, on one half only,
// or in the direction the character's collision layer gives; a character arriving the
// wrong way is braked; a sliding character takes a crouched posture with a smaller
// collision box, and the slide sounds every 16 frames.
#include "game/level/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_SLIDE_IDS = 0x0074AC;      // ROM: 17 chunk ids
static constexpr uint32_t ZONE8_SLIDE_MODES = 0x0074BD;    // ROM: 17 pairs {signed speed byte, mode}
static constexpr uint32_t ZONE8_SLIDE_COUNT = 17;
static constexpr uint32_t FEET_BELOW_CENTRE = 20;          // the chunk is looked up this far below y
static constexpr uint32_t SLIDE_SOUND = 0xC8;

// Slot 0 with pad 1, then slot 1 with its pad (whatever slot 1 holds). A character on the
// ground and not on an object, over one of the listed chunks: mode 0 slides at the pair's
// speed; mode 1 only on the chunk's left half and mode 2 only on its right half; any
// other mode at -8 on the 0x0C layer and +8 otherwise. Off the slide, a sliding character
// gets 5 frames of locked ground control and, on the ground, its own collision box and
// animation 0 back (its y is not corrected).
//
// The speed step (H = the speed's high byte before the step): 0x40 a frame toward T x 256
// until H has reached T. In the first frame on the slide a speed still pointing against
// it is halved, or stopped when T is -8 or 8. The facing follows H (kept at H = 0).
//
// Pieces: 0x00730C one character (A1 = slot); 0x007342 the search, last id first;
// 0x00734A leaving the slide; 0x007382 return; 0x007384 the matched pair; 0x007448,
// 0x007462, 0x00747C modes 1, 2 and the others; 0x007398, 0x0073C8 the step for a
// negative and for a positive target; 0x0073EE facing; 0x007402 posture, sliding bit and
// sound; 0x007446 return.
static uint32_t zone8_slides(uint32_t entry) {
    switch (entry) {
    case 0x00730C: goto loc_00730C;
    case 0x007342: goto loc_007342;
    case 0x00734A: goto loc_00734A;
    case 0x007382: goto loc_007382;
    case 0x007384: goto loc_007384;
    case 0x007398: goto loc_007398;
    case 0x0073C8: goto loc_0073C8;
    case 0x0073EE: goto loc_0073EE;
    case 0x007402: goto loc_007402;
    case 0x007446: goto loc_007446;
    case 0x007448: goto loc_007448;
    case 0x007462: goto loc_007462;
    case 0x00747C: goto loc_00747C;
    }
loc_0072FA:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_b(read8(CTRL_P1_HELD), D2);                charge(12);  // MOVE.B ($F602).w,D2
    BSR(0x007304, func_00730C, 18);                              // BSR.S $00730C
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    move_b(read8(CTRL_P2_HELD), D2);                charge(12);  // MOVE.B ($F66A).w,D2
loc_00730C:
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_00734A;                       // BNE.S loc_00734A
    btst_m(3, A1 + OBJ_STATUS);                     charge(16);  // BTST #3,$2A(A1)
    charge(10); if (!Z()) goto loc_00734A;                       // BNE.S loc_00734A
    // The chunk under (x, y + 20).
    moveq(FEET_BELOW_CENTRE, D0);                   charge(4);   // MOVEQ #20,D0
    add_w(read16(A1 + OBJ_Y), D0);                  charge(12);  // ADD.W $14(A1),D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(read16(LAYOUT_ROW_MASK), D0);             charge(12);  // AND.W ($EEAE).w,D0
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    lsr_w(7, D1);                                   charge(20);  // LSR.W #7,D1
    movea_w(LAYOUT_FG_ROWS, A2);                    charge(8);   // LEA ($8008).w,A2
    add_w(read16(A2 + sext_w(D0)), D1);             charge(14);  // ADD.W 0(A2,D0.W),D1
    movea_w(D1, A2);                                charge(4);   // MOVEA.W D1,A2
    move_b(read8(A2), D1);                          charge(8);   // MOVE.B (A2),D1
    moveq(ZONE8_SLIDE_COUNT - 1, D0);               charge(4);   // MOVEQ #16,D0
    movea_l(ZONE8_SLIDE_IDS + ZONE8_SLIDE_COUNT, A2);  charge(12);  // LEA ($0074BD).l,A2
loc_007342:
    cmp_b(read8(pd_b(A2)), D1);                     charge(10);  // CMP.B -(A2),D1
    charge(8); if (Z()) goto loc_007384;                         // BEQ.S loc_007384
    charge(10); if (dbra(D0)) goto loc_007342;                   // DBF D0,loc_007342
loc_00734A:
    tst_b(read8(A1 + OBJ_STATUS_SECONDARY));        charge(12);  // TST.B $2B(A1)
    charge(10); if (!N()) goto loc_007382;                       // BPL.S loc_007382
    move_w_m(5, A1 + OBJ_MOVE_LOCK);                charge(16);  // MOVE.W #5,$32(A1)
    bclr_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BCLR #7,$2B(A1)
    btst_m(1, A1 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_007382;                       // BNE.S loc_007382
    move_b_m(read8(A1 + OBJ_DEFAULT_Y_RADIUS), A1 + OBJ_Y_RADIUS);  charge(20);  // MOVE.B $44(A1),$1E(A1)
    move_b_m(read8(A1 + OBJ_DEFAULT_X_RADIUS), A1 + OBJ_X_RADIUS);  charge(20);  // MOVE.B $45(A1),$1F(A1)
    bclr_m(2, A1 + OBJ_STATUS);                     charge(20);  // BCLR #2,$2A(A1)
    bclr_m(4, A1 + OBJ_STATUS);                     charge(20);  // BCLR #4,$2A(A1)
    move_b_m(0, A1 + OBJ_ANIM);                     charge(16);  // MOVE.B #0,$20(A1)
loc_007382:
    RTS();                                                       // RTS
loc_007384:
    // The pair of the matched id: T into D0, the mode into D1.
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    movea_l(ZONE8_SLIDE_MODES, A2);                 charge(12);  // LEA ($0074BD).l,A2
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
    move_b(read8(A2), D0);                          charge(8);   // MOVE.B (A2),D0
    move_b(read8(A2 + 1), D1);                      charge(12);  // MOVE.B 1(A2),D1
    charge(10); if (!Z()) goto loc_007448;                       // BNE.W loc_007448
loc_007398:
    move_b(read8(A1 + OBJ_GROUND_VEL), D1);         charge(12);  // MOVE.B $1C(A1),D1
    tst_b(D0);                                      charge(4);   // TST.B D0
    charge(10); if (!N()) goto loc_0073C8;                       // BPL.S loc_0073C8
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(8); if (cc_le()) goto loc_0073EE;                     // BLE.S loc_0073EE
    sub_w_m(0x40, A1 + OBJ_GROUND_VEL);             charge(20);  // SUBI.W #$40,$1C(A1)
    btst_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #7,$2B(A1)
    charge(10); if (!Z()) goto loc_0073EE;                       // BNE.S loc_0073EE
    tst_w(read16(A1 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A1)
    charge(8); if (N()) goto loc_0073EE;                         // BMI.S loc_0073EE
    asr_m(A1 + OBJ_GROUND_VEL);                     charge(16);  // ASR.W $1C(A1)
    cmp_b(0xF8, D0);                                charge(8);   // CMPI.B #-8,D0
    charge(10); if (!Z()) goto loc_0073EE;                       // BNE.S loc_0073EE
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
    charge(10); goto loc_0073EE;                                 // BRA.S loc_0073EE
loc_0073C8:
    cmp_b(D0, D1);                                  charge(4);   // CMP.B D0,D1
    charge(10); if (cc_ge()) goto loc_0073EE;                    // BGE.S loc_0073EE
    add_w_m(0x40, A1 + OBJ_GROUND_VEL);             charge(20);  // ADDI.W #$40,$1C(A1)
    btst_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(16);  // BTST #7,$2B(A1)
    charge(10); if (!Z()) goto loc_0073EE;                       // BNE.S loc_0073EE
    tst_w(read16(A1 + OBJ_GROUND_VEL));             charge(12);  // TST.W $1C(A1)
    charge(10); if (!N()) goto loc_0073EE;                       // BPL.S loc_0073EE
    asr_m(A1 + OBJ_GROUND_VEL);                     charge(16);  // ASR.W $1C(A1)
    cmp_b(8, D0);                                   charge(8);   // CMPI.B #8,D0
    charge(10); if (!Z()) goto loc_0073EE;                       // BNE.S loc_0073EE
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
loc_0073EE:
    tst_b(D1);                                      charge(4);   // TST.B D1
    charge(8); if (Z()) goto loc_007402;                         // BEQ.S loc_007402
    bclr_m(0, A1 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A1)
    tst_b(D1);                                      charge(4);   // TST.B D1
    charge(10); if (!N()) goto loc_007402;                       // BPL.S loc_007402
    bset_m(0, A1 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A1)
loc_007402:
    // Crouched: y moves by the radius change, the box becomes 14 x 7.
    move_b_m(0x19, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$19,$20(A1)
    move_b(read8(A1 + OBJ_Y_RADIUS), D0);           charge(12);  // MOVE.B $1E(A1),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    sub_w(14, D0);                                  charge(8);   // SUBI.W #14,D0
    add_w_m(D0, A1 + OBJ_Y);                        charge(16);  // ADD.W D0,$14(A1)
    move_b_m(14, A1 + OBJ_Y_RADIUS);                charge(16);  // MOVE.B #14,$1E(A1)
    move_b_m(7, A1 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #7,$1F(A1)
    bclr_m(2, A1 + OBJ_STATUS);                     charge(20);  // BCLR #2,$2A(A1)
    bclr_m(4, A1 + OBJ_STATUS);                     charge(20);  // BCLR #4,$2A(A1)
    bset_m(7, A1 + OBJ_STATUS_SECONDARY);           charge(20);  // BSET #7,$2B(A1)
    move_b(read8(INTERNAL_FRAME + 3), D0);          charge(12);  // MOVE.B ($FE0F).w,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_007446;                       // BNE.S loc_007446
    move_w(SLIDE_SOUND, D0);                        charge(8);   // MOVE.W #$C8,D0
    JSR(0x007446, func_001380, 18);                              // JSR ($1380).w
loc_007446:
    RTS();                                                       // RTS
loc_007448:
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(10); if (!Z()) goto loc_007462;                       // BNE.S loc_007462
    move_b(read8(A1 + OBJ_X + 1), D1);              charge(12);  // MOVE.B $11(A1),D1
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    cmp_b(0x40, D1);                                charge(8);   // CMPI.B #$40,D1
    charge(12); if (C()) goto loc_007398;                        // BCS.W loc_007398
    charge(10); goto loc_00734A;                                 // BRA.W loc_00734A
loc_007462:
    cmp_b(2, D1);                                   charge(8);   // CMPI.B #2,D1
    charge(10); if (!Z()) goto loc_00747C;                       // BNE.S loc_00747C
    move_b(read8(A1 + OBJ_X + 1), D1);              charge(12);  // MOVE.B $11(A1),D1
    and_b(0x7F, D1);                                charge(8);   // ANDI.B #$7F,D1
    cmp_b(0x40, D1);                                charge(8);   // CMPI.B #$40,D1
    charge(10); if (!C()) goto loc_007398;                       // BCC.W loc_007398
    charge(10); goto loc_00734A;                                 // BRA.W loc_00734A
loc_00747C:
    moveq(8, D0);                                   charge(4);   // MOVEQ #8,D0
    cmp_b(0x0C, read8(A1 + OBJ_TOP_SOLID_BIT));     charge(16);  // CMPI.B #$C,$46(A1)
    charge(10); if (!Z()) goto loc_007398;                       // BNE.W loc_007398
    moveq(-8, D0);                                  charge(4);   // MOVEQ #-8,D0
    charge(10); goto loc_007398;                                 // BRA.W loc_007398
}
uint32_t func_0072FA(uint32_t) { return zone8_slides(0x0072FA); }
uint32_t func_00730C(uint32_t) { return zone8_slides(0x00730C); }
uint32_t func_007342(uint32_t) { return zone8_slides(0x007342); }
uint32_t func_00734A(uint32_t) { return zone8_slides(0x00734A); }
uint32_t func_007382(uint32_t) { return zone8_slides(0x007382); }
uint32_t func_007384(uint32_t) { return zone8_slides(0x007384); }
uint32_t func_007398(uint32_t) { return zone8_slides(0x007398); }
uint32_t func_0073C8(uint32_t) { return zone8_slides(0x0073C8); }
uint32_t func_0073EE(uint32_t) { return zone8_slides(0x0073EE); }
uint32_t func_007402(uint32_t) { return zone8_slides(0x007402); }
uint32_t func_007446(uint32_t) { return zone8_slides(0x007446); }
uint32_t func_007448(uint32_t) { return zone8_slides(0x007448); }
uint32_t func_007462(uint32_t) { return zone8_slides(0x007462); }
uint32_t func_00747C(uint32_t) { return zone8_slides(0x00747C); }
