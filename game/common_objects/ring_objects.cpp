// The other ring objects, each worth one ring for player 1: the placed ring from the
// object layout (spins with the level rings' frame until touched), the attracted ring (a
// layout ring that homes in on player 1 while it has the ring-attraction bit, becomes a
// scattered ring when the bit goes and gives the ring back to the layout out of range)
// and the bonus area's converging ring (closes in on its creator for 26 frames, then
// counts). All end with the pick-up sparkle.
#include "game/common_objects/ram.h"
#include "game/objects/ram.h"
#include "game/rings/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t PLACED_RING_ROUTINES = 0x01A528;      // five word offsets, routines 0-8
constexpr uint32_t CONVERGING_RING_ROUTINES = 0x01A9FC;  // three word offsets, routines 0-4
constexpr uint32_t CONVERGING_RING_SCRIPTS = 0x01AA66;
constexpr uint32_t RING_OBJECT_MAPPINGS = 0x01A99A;
constexpr uint32_t RING_OBJECT_PICKUP = 0x01A992;
constexpr uint32_t OBJ_CONVERGE_COUNTER = 0x2E;          // long: the creator's in-flight counter word
constexpr uint32_t OBJ_CONVERGE_X = 0x34;                // long, 16.16
constexpr uint32_t OBJ_CONVERGE_Y = 0x38;                // long, 16.16
constexpr uint32_t OBJ_CONVERGE_TARGET_X = 0x3C;         // word
constexpr uint32_t OBJ_CONVERGE_TARGET_Y = 0x3E;         // word
constexpr uint32_t OBJ_CONVERGE_FRAMES = 0x40;           // word: frames until it counts

static uint32_t placed_ring(uint32_t entry) {
    switch (entry) {
    case 0x01A532: goto loc_01A532;
    case 0x01A568: goto loc_01A568;
    case 0x01A572: goto loc_01A572;
    case 0x01A584: goto loc_01A584;
    case 0x01A592: goto loc_01A592;
    }
loc_01A51A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(PLACED_RING_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $01A528(PC,D0.W),D1
    charge(14); JMP(PLACED_RING_ROUTINES + sext_w(D1));          // JMP $01A528(PC,D1.W)
loc_01A532:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(RING_OBJECT_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$01A99A,$C(A0)
    move_w_m(0xA6BC, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$A6BC,$A(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x47, A0 + OBJ_COLLISION_FLAGS);       charge(16);  // MOVE.B #$47,$28(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01A568;                         // BEQ.S loc_01A568
    move_w_m(0x63D2, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$63D2,$A(A0)
loc_01A568:
    move_b_m(read8(RING_ANIM_FRAME), A0 + OBJ_MAPPING_FRAME);  charge(20);  // MOVE.B ($FEB3).w,$22(A0)
    charge(10); JMP(0x01B662);                                   // BRA.W $01B662
loc_01A572:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    BSR(0x01A584, func_01A596, 18);                              // BSR.W $01A596
loc_01A584:
    movea_l(RING_OBJECT_PICKUP, A1);                charge(8);   // LEA $01A992(PC),A1
    JSR(0x01A58E, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01A592:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01A51A(uint32_t) { return placed_ring(0x01A51A); }
uint32_t func_01A532(uint32_t) { return placed_ring(0x01A532); }
uint32_t func_01A568(uint32_t) { return placed_ring(0x01A568); }
uint32_t func_01A572(uint32_t) { return placed_ring(0x01A572); }
uint32_t func_01A584(uint32_t) { return placed_ring(0x01A584); }
uint32_t func_01A592(uint32_t) { return placed_ring(0x01A592); }

static uint32_t attracted_ring(uint32_t entry) {
    switch (entry) {
    case 0x01A88C: goto loc_01A88C;
    case 0x01A8B0: goto loc_01A8B0;
    case 0x01A8C6: goto loc_01A8C6;
    case 0x01A8E4: goto loc_01A8E4;
    case 0x01A8F0: goto loc_01A8F0;
    case 0x01A8FC: goto loc_01A8FC;
    case 0x01A900: goto loc_01A900;
    case 0x01A920: goto loc_01A920;
    case 0x01A934: goto loc_01A934;
    case 0x01A938: goto loc_01A938;
    case 0x01A954: goto loc_01A954;
    case 0x01A95E: goto loc_01A95E;
    case 0x01A97E: goto loc_01A97E;
    case 0x01A988: goto loc_01A988;
    }
loc_01A84E:
    move_l_m(RING_OBJECT_MAPPINGS, A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L #$01A99A,$C(A0)
    move_w_m(0xA6BC, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$A6BC,$A(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0100, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$100,8(A0)
    move_b_m(0x47, A0 + OBJ_COLLISION_FLAGS);       charge(16);  // MOVE.B #$47,$28(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    move_b_m(8, A0 + OBJ_Y_RADIUS);                 charge(16);  // MOVE.B #8,$1E(A0)
    move_b_m(8, A0 + OBJ_X_RADIUS);                 charge(16);  // MOVE.B #8,$1F(A0)
    move_l_m(0x01A88C, A0);                         charge(20);  // MOVE.L #$01A88C,(A0)
loc_01A88C:
    // Homing on player 1 until touched; without the attraction bit it is a scattered ring.
    tst_b(read8(A0 + OBJ_ROUTINE));                 charge(12);  // TST.B 5(A0)
    charge(10); if (!Z()) goto loc_01A900;                       // BNE.S loc_01A900
    BSR(0x01A896, func_01A938, 18);                              // BSR.W $01A938
    btst_m(STATUS2_RING_ATTRACTION, PLAYER_1 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #5,($B02B).w
    charge(10); if (!Z()) goto loc_01A8B0;                       // BNE.S loc_01A8B0
    move_l_m(0x01A64A, A0);                         charge(20);  // MOVE.L #$01A64A,(A0)
    move_b_m(2, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A0)
    move_b_m(0xFF, PICKUP_FLAGS);                   charge(16);  // MOVE.B #-1,($FEB6).w
loc_01A8B0:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_01A8C6;                       // BPL.S loc_01A8C6
    move_b_m(3, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #3,$24(A0)
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    and_b_m(3, A0 + OBJ_MAPPING_FRAME);             charge(20);  // ANDI.B #3,$22(A0)
loc_01A8C6:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_01A8E4;                    // BHI.S loc_01A8E4
    JSR(0x01A8DE, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_01A8E4:
    // Out of range: the layout ring is shown and collectable again.
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01A8F0;                         // BEQ.S loc_01A8F0
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01A8F0:
    move_w(read16(A0 + OBJ_RING_STATUS_WORD), D0);  charge(12);  // MOVE.W $30(A0),D0
    charge(8); if (Z()) goto loc_01A8FC;                         // BEQ.S loc_01A8FC
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    move_w_m(0, A2);                                charge(12);  // MOVE.W #0,(A2)
loc_01A8FC:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
loc_01A900:
    // Touched: one ring fewer in the layout, one for player 1.
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    sub_w_m(1, ACT_RINGS_LEFT);                     charge(16);  // SUBQ.W #1,($FF04).w
    JSR(0x01A914, func_01A596, 20);                              // JSR ($01A596).l
    move_l_m(0x01A920, A0);                         charge(20);  // MOVE.L #$01A920,(A0)
    move_b_m(0, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #0,5(A0)
loc_01A920:
    tst_b(read8(A0 + OBJ_ROUTINE));                 charge(12);  // TST.B 5(A0)
    charge(10); if (!Z()) goto loc_01A934;                       // BNE.S loc_01A934
    movea_l(RING_OBJECT_PICKUP, A1);                charge(8);   // LEA $01A992(PC),A1
    JSR(0x01A930, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01A934:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
loc_01A938:
    // Homing: 0x30 a frame towards player 1, 0xC0 while still moving away; per axis.
    move_w(0x0030, D1);                             charge(8);   // MOVE.W #$30,D1
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    cmp_w(read16(A0 + OBJ_X), D0);                  charge(12);  // CMP.W $10(A0),D0
    charge(10); if (!C()) goto loc_01A954;                       // BCC.S loc_01A954
    move_w(0xFFD0, D1);                             charge(8);   // MOVE.W #-$30,D1
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(8); if (N()) goto loc_01A95E;                         // BMI.S loc_01A95E
    move_w(0xFF40, D1);                             charge(8);   // MOVE.W #-$C0,D1
loc_01A954:
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(10); if (!N()) goto loc_01A95E;                       // BPL.S loc_01A95E
    move_w(0x00C0, D1);                             charge(8);   // MOVE.W #$C0,D1
loc_01A95E:
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    move_w(0x0030, D1);                             charge(8);   // MOVE.W #$30,D1
    move_w(read16(PLAYER_1 + OBJ_Y), D0);           charge(12);  // MOVE.W ($B014).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(10); if (!C()) goto loc_01A97E;                       // BCC.S loc_01A97E
    move_w(0xFFD0, D1);                             charge(8);   // MOVE.W #-$30,D1
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_01A988;                         // BMI.S loc_01A988
    move_w(0xFF40, D1);                             charge(8);   // MOVE.W #-$C0,D1
loc_01A97E:
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_01A988;                       // BPL.S loc_01A988
    move_w(0x00C0, D1);                             charge(8);   // MOVE.W #$C0,D1
loc_01A988:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
    charge(12); JMP(0x01AB52);                                   // JMP ($01AB52).l
}
uint32_t func_01A84E(uint32_t) { return attracted_ring(0x01A84E); }
uint32_t func_01A88C(uint32_t) { return attracted_ring(0x01A88C); }
uint32_t func_01A8B0(uint32_t) { return attracted_ring(0x01A8B0); }
uint32_t func_01A8C6(uint32_t) { return attracted_ring(0x01A8C6); }
uint32_t func_01A8E4(uint32_t) { return attracted_ring(0x01A8E4); }
uint32_t func_01A8F0(uint32_t) { return attracted_ring(0x01A8F0); }
uint32_t func_01A8FC(uint32_t) { return attracted_ring(0x01A8FC); }
uint32_t func_01A900(uint32_t) { return attracted_ring(0x01A900); }
uint32_t func_01A920(uint32_t) { return attracted_ring(0x01A920); }
uint32_t func_01A934(uint32_t) { return attracted_ring(0x01A934); }
uint32_t func_01A938(uint32_t) { return attracted_ring(0x01A938); }
uint32_t func_01A954(uint32_t) { return attracted_ring(0x01A954); }
uint32_t func_01A95E(uint32_t) { return attracted_ring(0x01A95E); }
uint32_t func_01A97E(uint32_t) { return attracted_ring(0x01A97E); }
uint32_t func_01A988(uint32_t) { return attracted_ring(0x01A988); }

static uint32_t converging_ring(uint32_t entry) {
    switch (entry) {
    case 0x01AA02: goto loc_01AA02;
    case 0x01AA56: goto loc_01AA56;
    case 0x01AA62: goto loc_01AA62;
    }
loc_01A9EE:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(CONVERGING_RING_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $01A9FC(PC,D0.W),D1
    charge(14); JMP(CONVERGING_RING_ROUTINES + sext_w(D1));      // JMP $01A9FC(PC,D1.W)
loc_01AA02:
    // 15/16 of the distance to the target kept each frame; counted after 26 frames.
    move_l(read32(A0 + OBJ_CONVERGE_X), D0);        charge(16);  // MOVE.L $34(A0),D0
    move_w(read16(A0 + OBJ_CONVERGE_TARGET_X), D1); charge(12);  // MOVE.W $3C(A0),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    sub_l_m(D0, A0 + OBJ_CONVERGE_X);               charge(24);  // SUB.L D0,$34(A0)
    move_w_m(read16(A0 + OBJ_CONVERGE_X), A0 + OBJ_X);  charge(20);  // MOVE.W $34(A0),$10(A0)
    move_l(read32(A0 + OBJ_CONVERGE_Y), D0);        charge(16);  // MOVE.L $38(A0),D0
    move_w(read16(A0 + OBJ_CONVERGE_TARGET_Y), D1); charge(12);  // MOVE.W $3E(A0),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    sub_l(D1, D0);                                  charge(8);   // SUB.L D1,D0
    asr_l(4, D0);                                   charge(16);  // ASR.L #4,D0
    sub_l_m(D0, A0 + OBJ_CONVERGE_Y);               charge(24);  // SUB.L D0,$38(A0)
    move_w_m(read16(A0 + OBJ_CONVERGE_Y), A0 + OBJ_Y);  charge(20);  // MOVE.W $38(A0),$14(A0)
    movea_l(CONVERGING_RING_SCRIPTS, A1);           charge(8);   // LEA $01AA66(PC),A1
    JSR(0x01AA40, func_01ABE8, 20);                              // JSR ($01ABE8).l
    sub_w_m(1, A0 + OBJ_CONVERGE_FRAMES);           charge(16);  // SUBQ.W #1,$40(A0)
    charge(10); if (!Z()) JMP(0x01ABC6);                         // BNE.W $01ABC6
    movea_l(read32(A0 + OBJ_CONVERGE_COUNTER), A1); charge(16);  // MOVEA.L $2E(A0),A1
    sub_w_m(1, A1);                                 charge(12);  // SUBQ.W #1,(A1)
    BSR(0x01AA52, func_01A596, 18);                              // BSR.W $01A596
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
loc_01AA56:
    movea_l(RING_OBJECT_PICKUP, A1);                charge(8);   // LEA $01A992(PC),A1
    BSR(0x01AA5E, func_01ABE8, 18);                              // BSR.W $01ABE8
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01AA62:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01A9EE(uint32_t) { return converging_ring(0x01A9EE); }
uint32_t func_01AA02(uint32_t) { return converging_ring(0x01AA02); }
uint32_t func_01AA56(uint32_t) { return converging_ring(0x01AA56); }
uint32_t func_01AA62(uint32_t) { return converging_ring(0x01AA62); }
