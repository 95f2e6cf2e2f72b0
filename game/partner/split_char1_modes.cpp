// Character 1's four movement modes in split-screen play, chosen each frame by status bits 1
// (in the air) and 2 (rolling): on the ground, in the air (the flying step while it flies),
// rolling, and rolled in the air. Each is a fixed order of steps on A0 = the character. Unlike
// the full-screen modes they keep no level bounds (only the charged-roll start applies them),
// ignore reversed gravity, use the plain ground probe, test no second plane and carry nobody.
// The charged roll and the jump may end a mode's frame early by dropping its return address.
//
// The flight control of split-screen play spends the flight time, starts flaps on a newly
// pressed action button, glides with a gravity of 8, stops the rise at the top of the camera
// area and plays the flapping or the tired sound every 16 frames, on screen or not, under
// water or not; it never changes the animation.
#include "game/partner/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// On the ground: charged roll, jump, slope factor, ground input, roll start, move, floor
// probe, slide on steep slopes.
uint32_t func_013336(uint32_t) {
    BSR(0x01333A, func_013520, 18);                              // BSR.W $013520
    BSR(0x01333E, func_015002, 18);                              // BSR.W $015002
    BSR(0x013342, func_011DA6, 18);                              // BSR.W $011DA6
    BSR(0x013346, func_0149E4, 18);                              // BSR.W $0149E4
    BSR(0x01334A, func_0134BA, 18);                              // BSR.W $0134BA
    JSR(0x013350, func_01AB52, 20);                              // JSR ($01AB52).l
    BSR(0x013354, func_00EC2E, 18);                              // BSR.W $00EC2E
    BSR(0x013358, func_011E2A, 18);                              // BSR.W $011E2A
    RTS();                                                       // RTS
}

// In the air: jump height and flight start, air control, move with gravity 0x38 (under water
// 0x28 of it is taken back), air angle step, terrain (A4 to A6 kept around it). While the
// character flies the flying step runs instead: flight control, air control, a move without
// gravity, the angle step and the terrain.
static uint32_t split_char1_air_mode(uint32_t entry) {
    switch (entry) {
    case 0x01337C: goto loc_01337C;
    case 0x01338E: goto loc_01338E;
    }
loc_01335A:
    tst_b(read8(A0 + OBJ_AIR_ACTION));              charge(12);  // TST.B $2F(A0)
    charge(10); if (!Z()) goto loc_01338E;                       // BNE.S loc_01338E
    BSR(0x013364, func_0150DA, 18);                              // BSR.W $0150DA
    BSR(0x013368, func_014E78, 18);                              // BSR.W $014E78
    JSR(0x01336E, func_01AB32, 20);                              // JSR ($01AB32).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_01337C;                         // BEQ.S loc_01337C
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_01337C:
    BSR(0x013380, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x013388, func_0153C2, 18);                              // BSR.W $0153C2
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    RTS();                                                       // RTS
loc_01338E:
    BSR(0x013392, func_0133AE, 18);                              // BSR.W $0133AE
    BSR(0x013396, func_014E78, 18);                              // BSR.W $014E78
    JSR(0x01339C, func_01AB52, 20);                              // JSR ($01AB52).l
    BSR(0x0133A0, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x0133A8, func_0153C2, 18);                              // BSR.W $0153C2
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    RTS();                                                       // RTS
}
uint32_t func_01335A(uint32_t) { return split_char1_air_mode(0x01335A); }
uint32_t func_01337C(uint32_t) { return split_char1_air_mode(0x01337C); }
uint32_t func_01338E(uint32_t) { return split_char1_air_mode(0x01338E); }

// The flight control: time (one step on odd frames), gliding or flapping, the ceiling line
// 16 pixels below the camera's top limit, and the sound every 16 frames.
static uint32_t split_flight_control(uint32_t entry) {
    switch (entry) {
    case 0x0133C2: goto loc_0133C2;
    case 0x0133E4: goto loc_0133E4;
    case 0x0133EA: goto loc_0133EA;
    case 0x0133EC: goto loc_0133EC;
    case 0x013412: goto loc_013412;
    case 0x013418: goto loc_013418;
    case 0x01341E: goto loc_01341E;
    case 0x013438: goto loc_013438;
    case 0x01344C: goto loc_01344C;
    case 0x013452: goto loc_013452;
    case 0x013454: goto loc_013454;
    case 0x013468: goto loc_013468;
    }
loc_0133AE:
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(1, D0);                                   charge(8);   // ANDI.B #1,D0
    charge(8); if (Z()) goto loc_0133C2;                         // BEQ.S loc_0133C2
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(8); if (Z()) goto loc_0133C2;                         // BEQ.S loc_0133C2
    sub_b_m(1, A0 + OBJ_FLIGHT_TIMER);              charge(16);  // SUBQ.B #1,$25(A0)
loc_0133C2:
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(8); if (Z()) goto loc_0133EC;                         // BEQ.S loc_0133EC
    // A flap: 0x20 up per frame until 0x1E frames have passed or the rise passes 0x100.
    cmp_w(0xFF00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$100,$1A(A0)
    charge(8); if (cc_lt()) goto loc_0133E4;                     // BLT.S loc_0133E4
    sub_w_m(0x20, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$20,$1A(A0)
    add_b_m(1, A0 + OBJ_AIR_ACTION);                charge(16);  // ADDQ.B #1,$2F(A0)
    cmp_b(0x20, read8(A0 + OBJ_AIR_ACTION));        charge(16);  // CMPI.B #$20,$2F(A0)
    charge(10); if (!Z()) goto loc_0133EA;                       // BNE.S loc_0133EA
loc_0133E4:
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
loc_0133EA:
    charge(10); goto loc_01341E;                                 // BRA.S loc_01341E
    // Gliding: a press starts a flap unless already rising fast, tired, or carrying the
    // lead under water; the glide sinks by 8 a frame either way.
loc_0133EC:
    move_b(read8(CTRL_P2_HELD + 1), D0);            charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_013418;                         // BEQ.S loc_013418
    cmp_w(0xFF00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$100,$1A(A0)
    charge(8); if (cc_lt()) goto loc_013418;                     // BLT.S loc_013418
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(8); if (Z()) goto loc_013418;                         // BEQ.S loc_013418
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_013412;                         // BEQ.S loc_013412
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(10); if (!Z()) goto loc_013418;                       // BNE.S loc_013418
loc_013412:
    move_b_m(2, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #2,$2F(A0)
loc_013418:
    add_w_m(8, A0 + OBJ_YVEL);                      charge(20);  // ADDI.W #8,$1A(A0)
    // Never above the camera's top limit + 16 while rising.
loc_01341E:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_013438;                     // BLT.S loc_013438
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_013438;                       // BPL.S loc_013438
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    // The sound on the frames whose counter ends in 8: tired or flapping.
loc_013438:
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(10); if (!Z()) goto loc_013454;                       // BNE.S loc_013454
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    add_b(8, D0);                                   charge(4);   // ADDQ.B #8,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_013452;                       // BNE.S loc_013452
    moveq(-0x45, D0);                               charge(4);   // MOVEQ #-$45,D0
loc_01344C:
    JSR(0x013452, func_001380, 20);                              // JSR ($001380).l
loc_013452:
    RTS();                                                       // RTS
loc_013454:
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    add_b(8, D0);                                   charge(4);   // ADDQ.B #8,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_013468;                       // BNE.S loc_013468
    moveq(-0x46, D0);                               charge(4);   // MOVEQ #-$46,D0
    JSR(0x013468, func_001380, 20);                              // JSR ($001380).l
loc_013468:
    RTS();                                                       // RTS
}
uint32_t func_0133AE(uint32_t) { return split_flight_control(0x0133AE); }
uint32_t func_0133C2(uint32_t) { return split_flight_control(0x0133C2); }
uint32_t func_0133E4(uint32_t) { return split_flight_control(0x0133E4); }
uint32_t func_0133EA(uint32_t) { return split_flight_control(0x0133EA); }
uint32_t func_0133EC(uint32_t) { return split_flight_control(0x0133EC); }
uint32_t func_013412(uint32_t) { return split_flight_control(0x013412); }
uint32_t func_013418(uint32_t) { return split_flight_control(0x013418); }
uint32_t func_01341E(uint32_t) { return split_flight_control(0x01341E); }
uint32_t func_013438(uint32_t) { return split_flight_control(0x013438); }
uint32_t func_01344C(uint32_t) { return split_flight_control(0x01344C); }
uint32_t func_013452(uint32_t) { return split_flight_control(0x013452); }
uint32_t func_013454(uint32_t) { return split_flight_control(0x013454); }
uint32_t func_013468(uint32_t) { return split_flight_control(0x013468); }

// Rolling: the jump unless a charged roll is held, slope factor, rolling speed, move, floor
// probe, slide on steep slopes.
static uint32_t split_char1_roll_mode(uint32_t entry) {
    switch (entry) {
    case 0x013474: goto loc_013474;
    }
loc_01346A:
    tst_b(read8(A0 + OBJ_SPIN_CHARGE_FLAG));        charge(12);  // TST.B $3D(A0)
    charge(10); if (!Z()) goto loc_013474;                       // BNE.S loc_013474
    BSR(0x013474, func_015002, 18);                              // BSR.W $015002
loc_013474:
    BSR(0x013478, func_011DEE, 18);                              // BSR.W $011DEE
    BSR(0x01347C, func_014D32, 18);                              // BSR.W $014D32
    JSR(0x013482, func_01AB52, 20);                              // JSR ($01AB52).l
    BSR(0x013486, func_00EC2E, 18);                              // BSR.W $00EC2E
    BSR(0x01348A, func_011E2A, 18);                              // BSR.W $011E2A
    RTS();                                                       // RTS
}
uint32_t func_01346A(uint32_t) { return split_char1_roll_mode(0x01346A); }
uint32_t func_013474(uint32_t) { return split_char1_roll_mode(0x013474); }

// Rolled in the air (the jump): the air mode's steps without the flight test.
static uint32_t split_char1_jump_mode(uint32_t entry) {
    switch (entry) {
    case 0x0134A8: goto loc_0134A8;
    }
loc_01348C:
    BSR(0x013490, func_0150DA, 18);                              // BSR.W $0150DA
    BSR(0x013494, func_014E78, 18);                              // BSR.W $014E78
    JSR(0x01349A, func_01AB32, 20);                              // JSR ($01AB32).l
    btst_m(6, A0 + OBJ_STATUS);                     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_0134A8;                         // BEQ.S loc_0134A8
    sub_w_m(0x28, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$28,$1A(A0)
loc_0134A8:
    BSR(0x0134AC, func_011E8C, 18);                              // BSR.W $011E8C
    movem_l_store_predec(0x7000, A7);               charge(32);  // MOVEM.L A4-A6,-(A7)
    BSR(0x0134B4, func_0153C2, 18);                              // BSR.W $0153C2
    movem_l_load_postinc(0x7000, A7);               charge(36);  // MOVEM.L (A7)+,A4-A6
    RTS();                                                       // RTS
}
uint32_t func_01348C(uint32_t) { return split_char1_jump_mode(0x01348C); }
uint32_t func_0134A8(uint32_t) { return split_char1_jump_mode(0x0134A8); }
