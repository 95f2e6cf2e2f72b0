// Solids and platforms whose top is not flat: a height profile in A2 (signed bytes, the
// surface's height above the object's y) gives the top at each position along the range,
// counted from its left end x(object) - D1; an x-flipped object (render_flags bit 0)
// reads it mirrored. Three layouts: half-pixel (one byte per two pixels), per-pixel, and
// paired (per two pixels the top height and the thickness of the solid below it).
// Profiles are read through the bus wherever the offset points, as the 68000 reads them.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// Contact test on a half-pixel profile: the box of the common contact test (half height
// D2) raised by the profile entry under the player less entry 0 (a byte difference), then
// the common response. The range is inclusive at both ends here.
static uint32_t profile_contact(uint32_t entry) {
    switch (entry) {
    case 0x01DEF4: goto loc_01DEF4;
    }
loc_01DECE:
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) JMP(0x01E0A2);                      // BHI.W $01E0A2
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01DEF4;                         // BEQ.S loc_01DEF4
    not_w(D5);                                      charge(4);   // NOT.W D5
    add_w(D3, D5);                                  charge(4);   // ADD.W D3,D5
loc_01DEF4:
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    move_b(read8(A2 + sext_w(D5)), D3);             charge(14);  // MOVE.B 0(A2,D5.W),D3
    sub_b(read8(A2), D3);                           charge(8);   // SUB.B (A2),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    move_w(read16(A0 + OBJ_Y), D5);                 charge(12);  // MOVE.W $14(A0),D5
    sub_w(D3, D5);                                  charge(4);   // SUB.W D3,D5
    move_b(read8(A1 + OBJ_Y_RADIUS), D3);           charge(12);  // MOVE.B $1E(A1),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    add_w(D3, D2);                                  charge(4);   // ADD.W D3,D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    add_w(4, D3);                                   charge(4);   // ADDQ.W #4,D3
    add_w(D2, D3);                                  charge(4);   // ADD.W D2,D3
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    add_w(D4, D4);                                  charge(4);   // ADD.W D4,D4
    cmp_w(D4, D3);                                  charge(4);   // CMP.W D4,D3
    charge(12); if (C()) JMP(0x01DFFE);                          // BCS.W $01DFFE
    charge(10); JMP(0x01E0A2);                                   // BRA.W $01E0A2
}
uint32_t func_01DECE(uint32_t) { return profile_contact(0x01DECE); }
uint32_t func_01DEF4(uint32_t) { return profile_contact(0x01DEF4); }

// Contact test on a paired profile: the pair under the player (its offset made even)
// gives the top height and the thickness; the contact range runs from 4 pixels above the
// top through the thickness plus both radii.
static uint32_t paired_contact(uint32_t entry) {
    switch (entry) {
    case 0x01DF4E: goto loc_01DF4E;
    }
loc_01DF28:
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    add_w(D3, D3);                                  charge(4);   // ADD.W D3,D3
    cmp_w(D3, D0);                                  charge(4);   // CMP.W D3,D0
    charge(10); if (cc_hi()) JMP(0x01E0A2);                      // BHI.W $01E0A2
    move_w(D0, D5);                                 charge(4);   // MOVE.W D0,D5
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01DF4E;                         // BEQ.S loc_01DF4E
    not_w(D5);                                      charge(4);   // NOT.W D5
    add_w(D3, D5);                                  charge(4);   // ADD.W D3,D5
loc_01DF4E:
    and_w(0xFFFE, D5);                              charge(8);   // ANDI.W #$FFFE,D5
    move_b(read8(A2 + sext_w(D5)), D3);             charge(14);  // MOVE.B 0(A2,D5.W),D3
    move_b(read8(A2 + 1 + sext_w(D5)), D2);         charge(14);  // MOVE.B 1(A2,D5.W),D2
    ext_w(D3);                                      charge(4);   // EXT.W D3
    ext_w(D2);                                      charge(4);   // EXT.W D2
    move_w(read16(A0 + OBJ_Y), D5);                 charge(12);  // MOVE.W $14(A0),D5
    sub_w(D3, D5);                                  charge(4);   // SUB.W D3,D5
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    move_b(read8(A1 + OBJ_Y_RADIUS), D5);           charge(12);  // MOVE.B $1E(A1),D5
    ext_w(D5);                                      charge(4);   // EXT.W D5
    add_w(D5, D3);                                  charge(4);   // ADD.W D5,D3
    add_w(4, D3);                                   charge(4);   // ADDQ.W #4,D3
    charge(12); if (N()) JMP(0x01E0A2);                          // BMI.W $01E0A2
    add_w(D5, D2);                                  charge(4);   // ADD.W D5,D2
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    add_w(D5, D4);                                  charge(4);   // ADD.W D5,D4
    cmp_w(D4, D3);                                  charge(4);   // CMP.W D4,D3
    charge(12); if (C()) JMP(0x01DFFE);                          // BCS.W $01DFFE
    charge(10); JMP(0x01E0A2);                                   // BRA.W $01E0A2
}
uint32_t func_01DF28(uint32_t) { return paired_contact(0x01DF28); }
uint32_t func_01DF4E(uint32_t) { return paired_contact(0x01DF4E); }

// Carries on a profile (A0, A1, D1 = half width, D2 = the object's previous x): only while
// the player's on-object bit is set. The entry under the player (per pixel from 0x01E21E,
// per two pixels from 0x01E240, the top of the pair from 0x01E282) puts its bottom on the
// surface (0x01E260), then the player moves by the object's motion.
static uint32_t profile_carry(uint32_t entry) {
    switch (entry) {
    case 0x01E23E: goto loc_01E23E;
    case 0x01E240: goto loc_01E240;
    case 0x01E260: goto loc_01E260;
    case 0x01E280: goto loc_01E280;
    case 0x01E282: goto loc_01E282;
    case 0x01E2A0: goto loc_01E2A0;
    }
loc_01E21E:
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_01E280;                         // BEQ.S loc_01E280
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01E23E;                         // BEQ.S loc_01E23E
    not_w(D0);                                      charge(4);   // NOT.W D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
loc_01E23E:
    charge(10); goto loc_01E260;                                 // BRA.S loc_01E260
loc_01E240:
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_01E280;                         // BEQ.S loc_01E280
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01E260;                         // BEQ.S loc_01E260
    not_w(D0);                                      charge(4);   // NOT.W D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
loc_01E260:
    move_b(read8(A2 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A2,D0.W),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(D1, D3);                                  charge(4);   // SUB.W D1,D3
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + OBJ_Y_RADIUS), D1);           charge(12);  // MOVE.B $1E(A1),D1
    sub_w(D1, D3);                                  charge(4);   // SUB.W D1,D3
    move_w_m(D3, A1 + OBJ_Y);                       charge(12);  // MOVE.W D3,$14(A1)
    sub_w(read16(A0 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A0),D2
    sub_w_m(D2, A1 + OBJ_X);                        charge(16);  // SUB.W D2,$10(A1)
loc_01E280:
    RTS();                                                       // RTS
loc_01E282:
    btst_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(16);  // BTST #3,$2A(A1)
    charge(8); if (Z()) goto loc_01E280;                         // BEQ.S loc_01E280
    // The offset counted from x(object) less one, complemented unless the object is
    // flipped: D1 + the offset from x(object), or mirrored D1 - 1 - that offset.
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    sub_w(read16(A1 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A1),D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(10); if (!Z()) goto flipped;                          // BNE.S flipped
    not_w(D0);                                      charge(4);   // NOT.W D0
flipped:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
loc_01E2A0:
    and_w(0xFFFE, D0);                              charge(8);   // ANDI.W #$FFFE,D0
    charge(10); goto loc_01E260;                                 // BRA.S loc_01E260
}
uint32_t func_01E21E(uint32_t) { return profile_carry(0x01E21E); }
uint32_t func_01E23E(uint32_t) { return profile_carry(0x01E23E); }
uint32_t func_01E240(uint32_t) { return profile_carry(0x01E240); }
uint32_t func_01E260(uint32_t) { return profile_carry(0x01E260); }
uint32_t func_01E280(uint32_t) { return profile_carry(0x01E280); }
uint32_t func_01E282(uint32_t) { return profile_carry(0x01E282); }
uint32_t func_01E2A0(uint32_t) { return profile_carry(0x01E2A0); }

// Top-only platform on a half-pixel profile, both players (player 2 always): as the flat
// platform, with the profile landing test (0x01E50E) and carry (0x01E240). Per player
// 0x01E314, release 0x01E338, carry 0x01E34C.
static uint32_t profile_platform(uint32_t entry) {
    switch (entry) {
    case 0x01E314: goto loc_01E314;
    case 0x01E338: goto loc_01E338;
    case 0x01E34C: goto loc_01E34C;
    }
loc_01E2FE:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01E30A, func_01E314, 18);                              // BSR.S $01E314
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01E314:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01E50E);                          // BEQ.W $01E50E
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E338;                       // BNE.S loc_01E338
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01E338;                         // BMI.S loc_01E338
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01E34C;                         // BCS.S loc_01E34C
loc_01E338:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01E34C:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01E352, func_01E240, 18);                              // BSR.W $01E240
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01E2FE(uint32_t) { return profile_platform(0x01E2FE); }
uint32_t func_01E314(uint32_t) { return profile_platform(0x01E314); }
uint32_t func_01E338(uint32_t) { return profile_platform(0x01E338); }
uint32_t func_01E34C(uint32_t) { return profile_platform(0x01E34C); }

// Top-only platform on a per-pixel profile, both players: landing test 0x01E546, carry
// 0x01E21E. Per player 0x01E36C, release 0x01E390, carry 0x01E3A4.
static uint32_t pixel_profile_platform(uint32_t entry) {
    switch (entry) {
    case 0x01E36C: goto loc_01E36C;
    case 0x01E390: goto loc_01E390;
    case 0x01E3A4: goto loc_01E3A4;
    }
loc_01E356:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    moveq(3, D6);                                   charge(4);   // MOVEQ #3,D6
    movem_l_store_predec(0x001E, A7);               charge(40);  // MOVEM.L D1-D4,-(A7)
    BSR(0x01E362, func_01E36C, 18);                              // BSR.S $01E36C
    movem_l_load_postinc(0x001E, A7);               charge(44);  // MOVEM.L (A7)+,D1-D4
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    add_b(1, D6);                                   charge(4);   // ADDQ.B #1,D6
loc_01E36C:
    btst_m(D6, A0 + OBJ_STATUS);                    charge(12);  // BTST D6,$2A(A0)
    charge(12); if (Z()) JMP(0x01E546);                          // BEQ.W $01E546
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    btst_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(16);  // BTST #1,$2A(A1)
    charge(10); if (!Z()) goto loc_01E390;                       // BNE.S loc_01E390
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) goto loc_01E390;                         // BMI.S loc_01E390
    cmp_w(D2, D0);                                  charge(4);   // CMP.W D2,D0
    charge(8); if (C()) goto loc_01E3A4;                         // BCS.S loc_01E3A4
loc_01E390:
    bclr_m(STATUS_ON_OBJECT, A1 + OBJ_STATUS);      charge(20);  // BCLR #3,$2A(A1)
    bset_m(STATUS_IN_AIR, A1 + OBJ_STATUS);         charge(20);  // BSET #1,$2A(A1)
    bclr_m(D6, A0 + OBJ_STATUS);                    charge(16);  // BCLR D6,$2A(A0)
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
loc_01E3A4:
    move_w(D4, D2);                                 charge(4);   // MOVE.W D4,D2
    BSR(0x01E3AA, func_01E21E, 18);                              // BSR.W $01E21E
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    RTS();                                                       // RTS
}
uint32_t func_01E356(uint32_t) { return pixel_profile_platform(0x01E356); }
uint32_t func_01E36C(uint32_t) { return pixel_profile_platform(0x01E36C); }
uint32_t func_01E390(uint32_t) { return pixel_profile_platform(0x01E390); }
uint32_t func_01E3A4(uint32_t) { return pixel_profile_platform(0x01E3A4); }

// Landing test of the half-pixel profile platforms: a falling player within the range
// (x(object) - D1 to x(object) + D1 - 1) takes the surface of the entry under it and goes
// through the flat platform's height test (0x01E45A).
static uint32_t profile_landing(uint32_t entry) {
    switch (entry) {
    case 0x01E534: goto loc_01E534;
    }
loc_01E50E:
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(8); if (N()) JMP(0x01E4D4);                           // BMI.S $01E4D4
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(8); if (N()) JMP(0x01E4D4);                           // BMI.S $01E4D4
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.S $01E4D4
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01E534;                         // BEQ.S loc_01E534
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_01E534:
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    move_b(read8(A2 + sext_w(D0)), D3);             charge(14);  // MOVE.B 0(A2,D0.W),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); JMP(0x01E45A);                                   // BRA.W $01E45A
}
uint32_t func_01E50E(uint32_t) { return profile_landing(0x01E50E); }
uint32_t func_01E534(uint32_t) { return profile_landing(0x01E534); }

// Landing test of the per-pixel profile platforms: as above, one entry per pixel.
static uint32_t pixel_profile_landing(uint32_t entry) {
    switch (entry) {
    case 0x01E570: goto loc_01E570;
    }
loc_01E546:
    tst_w(read16(A1 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A1)
    charge(8); if (N()) JMP(0x01E4D4);                           // BMI.S $01E4D4
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    sub_w(read16(A0 + OBJ_X), D0);                  charge(12);  // SUB.W $10(A0),D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    charge(12); if (N()) JMP(0x01E4D4);                          // BMI.W $01E4D4
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (!C()) JMP(0x01E4D4);                         // BCC.W $01E4D4
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_01E570;                         // BEQ.S loc_01E570
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
loc_01E570:
    move_b(read8(A2 + sext_w(D0)), D3);             charge(14);  // MOVE.B 0(A2,D0.W),D3
    ext_w(D3);                                      charge(4);   // EXT.W D3
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); JMP(0x01E45A);                                   // BRA.W $01E45A
}
uint32_t func_01E546(uint32_t) { return pixel_profile_landing(0x01E546); }
uint32_t func_01E570(uint32_t) { return pixel_profile_landing(0x01E570); }
