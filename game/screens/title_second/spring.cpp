// The second title screen's spring object (slot 3): after a start delay it springs a
// sprite up from below the screen, swinging around its resting line with the speed halved
// at every crossing, and when it comes to rest it creates the four menu objects.
#include "game/screens/title_second/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SPRING_MAPPINGS = 0x0CB994;

static uint32_t spring_object(uint32_t entry) {
    switch (entry) {
    case 0x0058B0: goto loc_0058B0;
    case 0x0058F0: goto loc_0058F0;
    case 0x005946: goto loc_005946;
    case 0x005950: goto loc_005950;
    case 0x00595E: goto loc_00595E;
    case 0x00596C: goto loc_00596C;
    }
loc_0058A8:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(8); if (Z()) goto loc_0058B0;                         // BEQ.S loc_0058B0
    RTS();                                                       // RTS
loc_0058B0:
    move_l_m(SPRING_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$0CB994,$C(A0)
    move_w_m(0x84EE, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$84EE,$A(A0)
    move_w_m(0, A0 + OBJ_PRIORITY);                 charge(16);  // MOVE.W #0,8(A0)
    move_b_m(0x7C, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$7C,7(A0)
    move_b_m(0x28, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$28,6(A0)
    move_w_m(0x0120, A0 + OBJ_X);                   charge(16);  // MOVE.W #$120,$10(A0)
    move_w_m(0x0180, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$180,$14(A0)
    move_w_m(0x0400, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #$400,$1A(A0)
    move_l_m(0xFFA00000, A0 + OBJ_SPRING_POSITION); charge(24);  // MOVE.L #$FFA00000,$30(A0)
    move_l_m(0x000058F0, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$58F0,(A0)
loc_0058F0:
    // Spring step: pulled toward 0 by 0x40 a frame, the speed halved on each crossing.
    move_b(read8(A0 + OBJ_SPRING_SIDE), D2);        charge(12);  // MOVE.B $34(A0),D2
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_SPRING_POSITION);          charge(24);  // ADD.L D0,$30(A0)
    move_w(read16(A0 + OBJ_SPRING_POSITION), D0);   charge(12);  // MOVE.W $30(A0),D0
    clr_b_m(A0 + OBJ_SPRING_SIDE);                  charge(16);  // CLR.B $34(A0)
    move_w(0x0040, D1);                             charge(8);   // MOVE.W #$40,D1
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(12); if (N()) goto loc_005950;                        // BMI.W loc_005950
    charge(10); if (!Z()) goto loc_005946;                       // BNE.S loc_005946
    cmp_w(0xFFA5, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$5B,$1A(A0)
    charge(10); if (!Z()) goto loc_005946;                       // BNE.S loc_005946
    // At rest: the menu objects.
    move_l_m(0x0000596C, A0 + OBJ_CODE);            charge(20);  // MOVE.L #$596C,(A0)
    move_l_m(0x00005AE4, TITLE_SLOT_5 + OBJ_CODE);  charge(24);  // MOVE.L #$5AE4,($B172).w
    move_l_m(0x00005C10, TITLE_SLOT_6 + OBJ_CODE);  charge(24);  // MOVE.L #$5C10,($B1BC).w
    move_l_m(0x00005C70, TITLE_SLOT_7 + OBJ_CODE);  charge(24);  // MOVE.L #$5C70,($B206).w
    move_l_m(0x00005CB0, TITLE_SLOT_8 + OBJ_CODE);  charge(24);  // MOVE.L #$5CB0,($B250).w
    charge(10); goto loc_00595E;                                 // BRA.W loc_00595E
loc_005946:
    move_b_m(0xFF, A0 + OBJ_SPRING_SIDE);           charge(16);  // MOVE.B #$FF,$34(A0)
    move_w(0xFFC0, D1);                             charge(8);   // MOVE.W #-$40,D1
loc_005950:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
    cmp_b(read8(A0 + OBJ_SPRING_SIDE), D2);         charge(12);  // CMP.B $34(A0),D2
    charge(8); if (Z()) goto loc_00595E;                         // BEQ.S loc_00595E
    asr_m(A0 + OBJ_YVEL);                           charge(16);  // ASR.W $1A(A0)
loc_00595E:
    move_w(read16(A0 + OBJ_SPRING_POSITION), D0);   charge(12);  // MOVE.W $30(A0),D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    add_w(0x0118, D0);                              charge(8);   // ADDI.W #$118,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
loc_00596C:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_0058A8(uint32_t) { return spring_object(0x0058A8); }
uint32_t func_0058B0(uint32_t) { return spring_object(0x0058B0); }
uint32_t func_0058F0(uint32_t) { return spring_object(0x0058F0); }
uint32_t func_005946(uint32_t) { return spring_object(0x005946); }
uint32_t func_005950(uint32_t) { return spring_object(0x005950); }
uint32_t func_00595E(uint32_t) { return spring_object(0x00595E); }
uint32_t func_00596C(uint32_t) { return spring_object(0x00596C); }
