// Character 1's flight: the flight control that the air mode's flying step runs first
// (flight time, flaps, the weak flight gravity, the ceiling line at the top of the camera
// area) and the flight animation with its flapping sounds, which the flight start and the
// partner's fly-in also call alone.
#include "game/objects/ram.h"
#include "game/partner/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Flight control (A0 = the character). Every second level frame a unit of flight time is
// spent. Gliding (flight state 1), a newly pressed A, B or C starts a flap (state 2) while
// the character does not already rise faster than 0x100, has flight time left and does not
// carry the lead under water; gliding adds 8 to yvel whether or not a flap started. A flap
// takes 0x20 from yvel a frame and counts the state up, back to gliding at 0x20 or once
// the rise is faster than 0x100. Above the line 0x10 below the camera's top bound the rise
// is stopped. Runs on into the flight animation.
static uint32_t char1_flight_control(uint32_t entry) {
    switch (entry) {
    case 0x014836: goto loc_014836;
    case 0x014858: goto loc_014858;
    case 0x01485E: goto loc_01485E;
    case 0x014860: goto loc_014860;
    case 0x014886: goto loc_014886;
    case 0x01488C: goto loc_01488C;
    case 0x014892: goto loc_014892;
    }
loc_014822:
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    and_b(1, D0);                                   charge(8);   // ANDI.B #1,D0
    charge(8); if (Z()) goto loc_014836;                         // BEQ.S loc_014836
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(8); if (Z()) goto loc_014836;                         // BEQ.S loc_014836
    sub_b_m(1, A0 + OBJ_FLIGHT_TIMER);              charge(16);  // SUBQ.B #1,$25(A0)
loc_014836:
    cmp_b(1, read8(A0 + OBJ_AIR_ACTION));           charge(16);  // CMPI.B #1,$2F(A0)
    charge(8); if (Z()) goto loc_014860;                         // BEQ.S loc_014860
    cmp_w(0xFF00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$100,$1A(A0)
    charge(8); if (cc_lt()) goto loc_014858;                     // BLT.S loc_014858
    sub_w_m(0x20, A0 + OBJ_YVEL);                   charge(20);  // SUBI.W #$20,$1A(A0)
    add_b_m(1, A0 + OBJ_AIR_ACTION);                charge(16);  // ADDQ.B #1,$2F(A0)
    cmp_b(0x20, read8(A0 + OBJ_AIR_ACTION));        charge(16);  // CMPI.B #$20,$2F(A0)
    charge(10); if (!Z()) goto loc_01485E;                       // BNE.S loc_01485E
loc_014858:
    move_b_m(1, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #1,$2F(A0)
loc_01485E:
    charge(10); goto loc_014892;                                 // BRA.S loc_014892
loc_014860:
    move_b(read8(CTRL_P2_HELD + 1), D0);            charge(12);  // MOVE.B ($F66B).w,D0
    and_b(0x70, D0);                                charge(8);   // ANDI.B #$70,D0
    charge(8); if (Z()) goto loc_01488C;                         // BEQ.S loc_01488C
    cmp_w(0xFF00, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$100,$1A(A0)
    charge(8); if (cc_lt()) goto loc_01488C;                     // BLT.S loc_01488C
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(8); if (Z()) goto loc_01488C;                         // BEQ.S loc_01488C
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(8); if (Z()) goto loc_014886;                         // BEQ.S loc_014886
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(10); if (!Z()) goto loc_01488C;                       // BNE.S loc_01488C
loc_014886:
    move_b_m(2, A0 + OBJ_AIR_ACTION);               charge(16);  // MOVE.B #2,$2F(A0)
loc_01488C:
    add_w_m(8, A0 + OBJ_YVEL);                      charge(20);  // ADDI.W #8,$1A(A0)
loc_014892:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) JMP(0x0148AC);                       // BLT.S $0148AC
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) JMP(0x0148AC);                         // BPL.S $0148AC
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    FALL_THROUGH(0x0148AC);
}
uint32_t func_014822(uint32_t) { return char1_flight_control(0x014822); }
uint32_t func_014836(uint32_t) { return char1_flight_control(0x014836); }
uint32_t func_014858(uint32_t) { return char1_flight_control(0x014858); }
uint32_t func_01485E(uint32_t) { return char1_flight_control(0x01485E); }
uint32_t func_014860(uint32_t) { return char1_flight_control(0x014860); }
uint32_t func_014886(uint32_t) { return char1_flight_control(0x014886); }
uint32_t func_01488C(uint32_t) { return char1_flight_control(0x01488C); }
uint32_t func_014892(uint32_t) { return char1_flight_control(0x014892); }

// Flight animation (A0): under water 0x25, rising 0x26, carrying 0x27, tired 0x28, never a
// sound. Above water 0x20, rising 0x21, two more while carrying the lead, 0x24 when tired
// (split screen: always 0x20); on screen, on the level frames ending in 8, the flapping
// sound 0xBA, or 0xBB when tired.
static uint32_t char1_flight_animation(uint32_t entry) {
    switch (entry) {
    case 0x0148C4: goto loc_0148C4;
    case 0x0148CC: goto loc_0148CC;
    case 0x0148F2: goto loc_0148F2;
    case 0x0148F4: goto loc_0148F4;
    case 0x014912: goto loc_014912;
    case 0x014914: goto loc_014914;
    case 0x01491E: goto loc_01491E;
    case 0x014926: goto loc_014926;
    case 0x01492E: goto loc_01492E;
    }
loc_0148AC:
    btst_m(STATUS_UNDERWATER, A0 + OBJ_STATUS);     charge(16);  // BTST #6,$2A(A0)
    charge(10); if (!Z()) goto loc_014914;                       // BNE.S loc_014914
    moveq(0x20, D0);                                charge(4);   // MOVEQ #$20,D0
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0148F4;                       // BNE.S loc_0148F4
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_0148C4;                       // BPL.S loc_0148C4
    moveq(0x21, D0);                                charge(4);   // MOVEQ #$21,D0
loc_0148C4:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_0148CC;                         // BEQ.S loc_0148CC
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
loc_0148CC:
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(10); if (!Z()) goto loc_0148F4;                       // BNE.S loc_0148F4
    move_b_m(0x24, A0 + OBJ_ANIM);                  charge(16);  // MOVE.B #$24,$20(A0)
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_0148F2;                       // BPL.S loc_0148F2
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    add_b(8, D0);                                   charge(4);   // ADDQ.B #8,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_0148F2;                       // BNE.S loc_0148F2
    move_w(0x00BB, D0);                             charge(8);   // MOVE.W #$BB,D0
    JSR(0x0148F2, func_001380, 18);                              // JSR ($1380).w
loc_0148F2:
    RTS();                                                       // RTS
loc_0148F4:
    move_b_m(D0, A0 + OBJ_ANIM);                    charge(12);  // MOVE.B D0,$20(A0)
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_014912;                       // BPL.S loc_014912
    move_b(read8(LEVEL_FRAME), D0);                 charge(12);  // MOVE.B ($FE05).w,D0
    add_b(8, D0);                                   charge(4);   // ADDQ.B #8,D0
    and_b(0x0F, D0);                                charge(8);   // ANDI.B #$F,D0
    charge(10); if (!Z()) goto loc_014912;                       // BNE.S loc_014912
    move_w(0x00BA, D0);                             charge(8);   // MOVE.W #$BA,D0
    JSR(0x014912, func_001380, 18);                              // JSR ($1380).w
loc_014912:
    RTS();                                                       // RTS
loc_014914:
    moveq(0x25, D0);                                charge(4);   // MOVEQ #$25,D0
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_01491E;                       // BPL.S loc_01491E
    moveq(0x26, D0);                                charge(4);   // MOVEQ #$26,D0
loc_01491E:
    tst_b(read8(PARTNER_CARRY_FLAG));               charge(12);  // TST.B ($F73E).w
    charge(8); if (Z()) goto loc_014926;                         // BEQ.S loc_014926
    moveq(0x27, D0);                                charge(4);   // MOVEQ #$27,D0
loc_014926:
    tst_b(read8(A0 + OBJ_FLIGHT_TIMER));            charge(12);  // TST.B $25(A0)
    charge(10); if (!Z()) goto loc_01492E;                       // BNE.S loc_01492E
    moveq(0x28, D0);                                charge(4);   // MOVEQ #$28,D0
loc_01492E:
    move_b_m(D0, A0 + OBJ_ANIM);                    charge(12);  // MOVE.B D0,$20(A0)
    RTS();                                                       // RTS
}
uint32_t func_0148AC(uint32_t) { return char1_flight_animation(0x0148AC); }
uint32_t func_0148C4(uint32_t) { return char1_flight_animation(0x0148C4); }
uint32_t func_0148CC(uint32_t) { return char1_flight_animation(0x0148CC); }
uint32_t func_0148F2(uint32_t) { return char1_flight_animation(0x0148F2); }
uint32_t func_0148F4(uint32_t) { return char1_flight_animation(0x0148F4); }
uint32_t func_014912(uint32_t) { return char1_flight_animation(0x014912); }
uint32_t func_014914(uint32_t) { return char1_flight_animation(0x014914); }
uint32_t func_01491E(uint32_t) { return char1_flight_animation(0x01491E); }
uint32_t func_014926(uint32_t) { return char1_flight_animation(0x014926); }
uint32_t func_01492E(uint32_t) { return char1_flight_animation(0x01492E); }
