// Zone gates: the four objects a checkpoint post opens 48 pixels above itself when passed
// with 20 rings or more. They circle on a tilted, rocking ellipse, grow over 128 frames,
// can be touched from then on, shrink after frame 384 and go after frame 512. Touching
// one restarts the level in zone 0x15, 0x14 or 0x13 by the rings held when the post was
// passed ((rings - 20) / 15, taken modulo 3, or modulo 2 with a cartridge attached); the
// art queued at creation shows the same choice. The post's restart point stays saved
// for the way back. Saved rings lowered below 20 meanwhile wrap, as the game has it.
#include "game/level/ram.h"
#include "game/stage_flow/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t GATE_MAPPINGS = 0x02D3AA;
constexpr uint32_t GATE_ART_ZONE_15 = 0x187C4E;        // module-compressed art for each zone
constexpr uint32_t GATE_ART_ZONE_14 = 0x187B8A;
constexpr uint32_t GATE_ART_ZONE_13 = 0x187BEC;
constexpr uint32_t OBJ_GATE_CENTRE_X = 0x30;           // word
constexpr uint32_t OBJ_GATE_CENTRE_Y = 0x32;           // word
constexpr uint32_t OBJ_GATE_PHASE = 0x34;              // word: +10 a frame
constexpr uint32_t OBJ_GATE_AGE = 0x36;                // word

static uint32_t zone_gates(uint32_t entry) {
    switch (entry) {
    case 0x02D3C8: goto loc_02D3C8;
    case 0x02D3CC: goto loc_02D3CC;
    case 0x02D436: goto loc_02D436;
    case 0x02D454: goto loc_02D454;
    case 0x02D474: goto loc_02D474;
    case 0x02D47E: goto loc_02D47E;
    case 0x02D4AE: goto loc_02D4AE;
    case 0x02D4CA: goto loc_02D4CA;
    case 0x02D506: goto loc_02D506;
    case 0x02D50A: goto loc_02D50A;
    case 0x02D53A: goto loc_02D53A;
    case 0x02D54A: goto loc_02D54A;
    case 0x02D550: goto loc_02D550;
    case 0x02D56A: goto loc_02D56A;
    case 0x02D574: goto loc_02D574;
    case 0x02D57A: goto loc_02D57A;
    case 0x02D58C: goto loc_02D58C;
    case 0x02D5B6: goto loc_02D5B6;
    case 0x02D5C0: goto loc_02D5C0;
    }
loc_02D3C8:
    // Creation (A0 = the post): up to four objects a quarter turn apart.
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
loc_02D3CC:
    JSR(0x02D3D2, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_02D436;                       // BNE.S loc_02D436
    move_l_m(read32(A0), A1);                       charge(20);  // MOVE.L (A0),(A1)
    move_l_m(GATE_MAPPINGS, A1 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$02D3AA,$C(A1)
    move_w_m(0x05EC, A1 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$5EC,$A(A1)
    move_b_m(4, A1 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A1)
    move_b_m(8, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #8,5(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w_m(D0, A1 + OBJ_GATE_CENTRE_X);           charge(12);  // MOVE.W D0,$30(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(0x30, D0);                                charge(8);   // SUBI.W #$30,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_w_m(D0, A1 + OBJ_GATE_CENTRE_Y);           charge(12);  // MOVE.W D0,$32(A1)
    move_w_m(read16(A0 + OBJ_PRIORITY), A1 + OBJ_PRIORITY);  charge(20);  // MOVE.W 8(A0),8(A1)
    move_b_m(8, A1 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A1)
    move_b_m(1, A1 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #1,$22(A1)
    move_w_m(0xFC00, A1 + OBJ_XVEL);                charge(16);  // MOVE.W #$FC00,$18(A1)
    move_w_m(0, A1 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A1)
    move_w_m(D2, A1 + OBJ_GATE_PHASE);              charge(12);  // MOVE.W D2,$34(A1)
    add_w(0x40, D2);                                charge(8);   // ADDI.W #$40,D2
    charge(10); if (!cc_f() && dbra(D1)) goto loc_02D3CC;        // DBF D1,loc_02D3CC
loc_02D436:
    // The art by the rings held now, queued however many objects were made.
    movea_l(GATE_ART_ZONE_15, A1);                  charge(12);  // LEA ($187C4E).l,A1
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto divide_rings;                       // BEQ.S divide_rings
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
divide_rings:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(RINGS), D0);                      charge(12);  // MOVE.W ($FE20).w,D0
    sub_w(20, D0);                                  charge(8);   // SUBI.W #20,D0
    divu(15, D0);                                   charge(140); // DIVU.W #15,D0
loc_02D454:
    and_l(0xFFFF, D0);                              charge(14);  // ANDI.L #$FFFF,D0
    divu(D1, D0);                                   charge(136); // DIVU.W D1,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_02D474;                         // BEQ.S loc_02D474
    movea_l(GATE_ART_ZONE_14, A1);                  charge(12);  // LEA ($187B8A).l,A1
    cmp_w(1, D0);                                   charge(8);   // CMPI.W #1,D0
    charge(8); if (Z()) goto loc_02D474;                         // BEQ.S loc_02D474
    movea_l(GATE_ART_ZONE_13, A1);                  charge(12);  // LEA ($187BEC).l,A1
loc_02D474:
    move_w(0xBD80, D2);                             charge(8);   // MOVE.W #$BD80,D2
    charge(12); JMP(0x001AD2);                                   // JMP ($001AD2).l
loc_02D47E:
    // Every frame: a touch (collision_property bit 0) sends the player to the zone that
    // the rings saved at the post choose.
    move_b(read8(A0 + OBJ_COLLISION_PROPERTY), D0); charge(12);  // MOVE.B $29(A0),D0
    charge(12); if (Z()) goto loc_02D50A;                        // BEQ.W loc_02D50A
    btst_l(0, D0);                                  charge(10);  // BTST #0,D0
    charge(8); if (Z()) goto loc_02D506;                         // BEQ.S loc_02D506
    move_b_m(2, SPECIAL_RETURN_FLAG);               charge(16);  // MOVE.B #2,($FE48).w
    move_w(0x1500, D1);                             charge(8);   // MOVE.W #$1500,D1
    moveq(3, D2);                                   charge(4);   // MOVEQ #3,D2
    tst_w(read16(BOOT_CONFIG));                     charge(12);  // TST.W ($FFAE).w
    charge(8); if (Z()) goto divide_saved;                       // BEQ.S divide_saved
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
divide_saved:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(SAVED_RINGS), D0);                charge(12);  // MOVE.W ($FE32).w,D0
    sub_w(20, D0);                                  charge(8);   // SUBI.W #20,D0
    divu(15, D0);                                   charge(140); // DIVU.W #15,D0
loc_02D4AE:
    and_l(0xFFFF, D0);                              charge(14);  // ANDI.L #$FFFF,D0
    divu(D2, D0);                                   charge(136); // DIVU.W D2,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto loc_02D4CA;                         // BEQ.S loc_02D4CA
    move_w(0x1400, D1);                             charge(8);   // MOVE.W #$1400,D1
    cmp_w(1, D0);                                   charge(8);   // CMPI.W #1,D0
    charge(8); if (Z()) goto loc_02D4CA;                         // BEQ.S loc_02D4CA
    move_w(0x1300, D1);                             charge(8);   // MOVE.W #$1300,D1
loc_02D4CA:
    move_w_m(D1, ZONE_ACT);                         charge(12);  // MOVE.W D1,($FE10).w
    move_w_m(D1, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D1,($EE4E).w
    move_w_m(read16(RINGS), SAVED_RINGS);           charge(20);  // MOVE.W ($FE20).w,($FE32).w
    move_b_m(read8(RING_AWARD_FLAGS), SAVED_RING_AWARD_FLAGS);  charge(20);  // MOVE.B ($FE1B).w,($FE43).w
    move_b_m(0, CHECKPOINT_STATE);                  charge(16);  // MOVE.B #0,($FE2A).w
    move_b_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.B #1,($FE02).w
    move_b(read8(PLAYER_1 + OBJ_STATUS_SECONDARY), D0);  charge(12);  // MOVE.B ($B02B).w,D0
    and_b(0x71, D0);                                charge(8);   // ANDI.B #$71,D0
    move_b_m(D0, SAVED_PLAYER_STATUS2);             charge(12);  // MOVE.B D0,($FF96).w
    move_b_m(D0, SAVED_STATE_C);                    charge(12);  // MOVE.B D0,($FE47).w
    move_b_m(1, SPECIAL_ENTRY_FLAG);                charge(16);  // MOVE.B #1,($FF97).w
    JSR(0x02D506, func_01BB7E, 20);                              // JSR ($01BB7E).l
loc_02D506:
    clr_b_m(A0 + OBJ_COLLISION_PROPERTY);           charge(16);  // CLR.B $29(A0)
loc_02D50A:
    // Motion: cosine/8 across, sine/32 plus the rocking share of the cosine down.
    add_w_m(10, A0 + OBJ_GATE_PHASE);               charge(20);  // ADDI.W #10,$34(A0)
    move_w(read16(A0 + OBJ_GATE_PHASE), D0);        charge(12);  // MOVE.W $34(A0),D0
    and_w(0xFF, D0);                                charge(8);   // ANDI.W #$FF,D0
    JSR(0x02D51E, func_001D4C, 20);                              // JSR ($001D4C).l
    asr_w(5, D0);                                   charge(16);  // ASR.W #5,D0
    asr_w(3, D1);                                   charge(12);  // ASR.W #3,D1
    move_w(D1, D3);                                 charge(4);   // MOVE.W D1,D3
    move_w(read16(A0 + OBJ_GATE_PHASE), D2);        charge(12);  // MOVE.W $34(A0),D2
    and_w(0x3E0, D2);                               charge(8);   // ANDI.W #$3E0,D2
    lsr_w(5, D2);                                   charge(16);  // LSR.W #5,D2
    cmp_w(16, D2);                                  charge(8);   // CMPI.W #16,D2
    charge(8); if (cc_le()) goto rocking;                       // BLE.S rocking
    neg_w(D1);                                      charge(4);   // NEG.W D1
rocking:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    moveq(2, D5);                                   charge(4);   // MOVEQ #2,D5
loc_02D53A:
    and_w(0xF, D2);                                 charge(8);   // ANDI.W #$F,D2
    cmp_w(8, D2);                                   charge(8);   // CMPI.W #8,D2
    charge(8); if (cc_le()) goto loc_02D54A;                    // BLE.S loc_02D54A
    neg_w(D2);                                      charge(4);   // NEG.W D2
    and_w(7, D2);                                   charge(8);   // ANDI.W #7,D2
loc_02D54A:
    lsr_w(1, D2);                                   charge(8);   // LSR.W #1,D2
    charge(10); if (!C()) goto loc_02D550;                       // BCC.S loc_02D550
    add_w(D1, D4);                                  charge(4);   // ADD.W D1,D4
loc_02D550:
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    charge(10); if (!cc_f() && dbra(D5)) goto loc_02D54A;        // DBF D5,loc_02D54A
    asr_w(4, D4);                                   charge(14);  // ASR.W #4,D4
    add_w(D4, D0);                                  charge(4);   // ADD.W D4,D0
    add_w_m(1, A0 + OBJ_GATE_AGE);                  charge(16);  // ADDQ.W #1,$36(A0)
    move_w(read16(A0 + OBJ_GATE_AGE), D5);          charge(12);  // MOVE.W $36(A0),D5
    cmp_w(0x80, D5);                                charge(8);   // CMPI.W #$80,D5
    charge(8); if (Z()) goto loc_02D574;                         // BEQ.S loc_02D574
    charge(10); if (cc_gt()) goto loc_02D57A;                    // BGT.S loc_02D57A
loc_02D56A:
    // Growing or shrinking: both offsets times D5 / 128.
    muls(D5, D0);                                   charge(54);  // MULS.W D5,D0
    asr_w(7, D0);                                   charge(20);  // ASR.W #7,D0
    muls(D5, D3);                                   charge(54);  // MULS.W D5,D3
    asr_w(7, D3);                                   charge(20);  // ASR.W #7,D3
    charge(10); goto loc_02D58C;                                 // BRA.S loc_02D58C
loc_02D574:
    move_b_m(0xD8, A0 + OBJ_COLLISION_FLAGS);       charge(16);  // MOVE.B #$D8,$28(A0)
loc_02D57A:
    cmp_w(0x180, D5);                               charge(8);   // CMPI.W #$180,D5
    charge(8); if (cc_le()) goto loc_02D58C;                    // BLE.S loc_02D58C
    move_w(0x200, D4);                              charge(8);   // MOVE.W #$200,D4
    sub_w(D5, D4);                                  charge(4);   // SUB.W D5,D4
    charge(8); if (N()) goto loc_02D5C0;                         // BMI.S loc_02D5C0
    move_w(D4, D5);                                 charge(4);   // MOVE.W D4,D5
    charge(10); goto loc_02D56A;                                 // BRA.S loc_02D56A
loc_02D58C:
    move_w(read16(A0 + OBJ_GATE_CENTRE_X), D1);     charge(12);  // MOVE.W $30(A0),D1
    add_w(D3, D1);                                  charge(4);   // ADD.W D3,D1
    move_w_m(D1, A0 + OBJ_X);                       charge(12);  // MOVE.W D1,$10(A0)
    move_w(read16(A0 + OBJ_GATE_CENTRE_Y), D1);     charge(12);  // MOVE.W $32(A0),D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    add_b_m(1, A0 + OBJ_ANIM_FRAME);                charge(16);  // ADDQ.B #1,$23(A0)
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    and_b(6, D0);                                   charge(8);   // ANDI.B #6,D0
    lsr_b(1, D0);                                   charge(8);   // LSR.B #1,D0
    cmp_b(3, D0);                                   charge(8);   // CMPI.B #3,D0
    charge(10); if (!Z()) goto loc_02D5B6;                       // BNE.S loc_02D5B6
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
loc_02D5B6:
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    charge(12); JMP(0x01B662);                                   // JMP ($01B662).l
loc_02D5C0:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}

// Open the four zone gates above the post in A0 and queue their art.
uint32_t func_02D3C8(uint32_t) { return zone_gates(0x02D3C8); }
uint32_t func_02D3CC(uint32_t) { return zone_gates(0x02D3CC); }
uint32_t func_02D436(uint32_t) { return zone_gates(0x02D436); }
uint32_t func_02D454(uint32_t) { return zone_gates(0x02D454); }
uint32_t func_02D474(uint32_t) { return zone_gates(0x02D474); }
// Zone gate, every frame: touch, then motion.
uint32_t func_02D47E(uint32_t) { return zone_gates(0x02D47E); }
uint32_t func_02D4AE(uint32_t) { return zone_gates(0x02D4AE); }
uint32_t func_02D4CA(uint32_t) { return zone_gates(0x02D4CA); }
uint32_t func_02D506(uint32_t) { return zone_gates(0x02D506); }
uint32_t func_02D50A(uint32_t) { return zone_gates(0x02D50A); }
uint32_t func_02D53A(uint32_t) { return zone_gates(0x02D53A); }
uint32_t func_02D54A(uint32_t) { return zone_gates(0x02D54A); }
uint32_t func_02D550(uint32_t) { return zone_gates(0x02D550); }
uint32_t func_02D56A(uint32_t) { return zone_gates(0x02D56A); }
uint32_t func_02D574(uint32_t) { return zone_gates(0x02D574); }
uint32_t func_02D57A(uint32_t) { return zone_gates(0x02D57A); }
uint32_t func_02D58C(uint32_t) { return zone_gates(0x02D58C); }
uint32_t func_02D5B6(uint32_t) { return zone_gates(0x02D5B6); }
uint32_t func_02D5C0(uint32_t) { return zone_gates(0x02D5C0); }
