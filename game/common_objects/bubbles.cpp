// Air bubbles: one object type that a player under water carries in two roles. Its set-up
// picks the role by subtype: bit 7 makes it the invisible air count-down of one player
// (air_countdown.cpp); otherwise it is a bubble that rises from that player, wobbling from
// side to side, and turns into its surface animation at the water line. A bubble given a
// count-down number (subtype 0 to 5 and a number timer) that is still under water when the
// timer runs out stops on the screen for 15 frames and then closes; its number frames (9 to
// 18) stream their art to VRAM 0xFC00 for player 1's bubbles and 0xFE00 for the others.
#include "game/common_objects/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

// The code pointer of bubbles and controllers alike: the routine byte picks the step
// through the ROM table right after this jump.
uint32_t func_018164(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(AIR_BUBBLE_ROUTINES + sext_w(D0)), D1);  charge(14);  // MOVE.W $018172(PC,D0.W),D1
    charge(14); JMP(AIR_BUBBLE_ROUTINES + sext_w(D1));           // JMP $018172(PC,D1.W)
}

// A0 = the bubble. Every step ends the object's frame.
static uint32_t air_bubble(uint32_t entry) {
    switch (entry) {
    case 0x01819E: goto loc_01819E;
    case 0x0181CC: goto loc_0181CC;
    case 0x0181DC: goto loc_0181DC;
    case 0x0181E8: goto loc_0181E8;
    case 0x01820E: goto loc_01820E;
    case 0x018218: goto loc_018218;
    case 0x01824E: goto loc_01824E;
    case 0x018254: goto loc_018254;
    case 0x01826C: goto loc_01826C;
    case 0x018272: goto loc_018272;
    case 0x018290: goto loc_018290;
    case 0x0182AC: goto loc_0182AC;
    case 0x0182B2: goto loc_0182B2;
    case 0x0182D2: goto loc_0182D2;
    case 0x01831C: goto loc_01831C;
    case 0x01841E: goto loc_01841E;
    case 0x01845A: goto loc_01845A;
    case 0x018464: goto loc_018464;
    }
loc_018184:
    // Set-up of both roles: player 1's objects use one mapping table, the others' another.
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(0x02FCB2, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$02FCB2,$C(A0)
    tst_b(read8(A0 + AIR_PLAYER + 3));              charge(12);  // TST.B $43(A0)
    charge(8);  if (Z()) goto loc_01819E;                        // BEQ.S loc_01819E
    move_l_m(0x02FCE0, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$02FCE0,$C(A0)
loc_01819E:
    move_w_m(0x045C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$045C,$A(A0)
    move_b_m(0x84, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$84,4(A0)
    move_b_m(0x10, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$10,7(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    charge(10); if (!N()) goto loc_0181CC;                       // BPL.S loc_0181CC
    // The controller: routine 0x0A, its number period from the subtype.
    add_b_m(8, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #8,5(A0)
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    move_b_m(D0, A0 + AIR_NUMBER_PERIOD);           charge(12);  // MOVE.B D0,$37(A0)
    charge(10); JMP(0x018466);                                   // BRA.W $018466
loc_0181CC:
    // A bubble: the subtype is its animation; it rises a pixel a frame.
    move_b_m(D0, A0 + OBJ_ANIM);                    charge(12);  // MOVE.B D0,$20(A0)
    move_w_m(read16(A0 + OBJ_X), A0 + BUBBLE_WOBBLE_BASE_X);  charge(20);  // MOVE.W $10(A0),$34(A0)
    move_w_m(0xFF00, A0 + OBJ_YVEL);                charge(16);  // MOVE.W #-$100,$1A(A0)
loc_0181DC:
    movea_l(AIR_BUBBLE_ANIMS, A1);                  charge(12);  // LEA ($0186C4).l,A1
    JSR(0x0181E8, func_01ABE8, 20);                              // JSR ($01ABE8).l
loc_0181E8:
    // At or above the water line (unsigned) the bubble switches to its surface animation.
    move_w(read16(WATER_LEVEL), D0);                charge(12);  // MOVE.W ($F646).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (C()) goto loc_01820E;                         // BCS.S loc_01820E
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
    add_b_m(7, A0 + OBJ_ANIM);                      charge(16);  // ADDQ.B #7,$20(A0)
    cmp_b(13, read8(A0 + OBJ_ANIM));                charge(16);  // CMPI.B #13,$20(A0)
    charge(8); if (cc_ls()) goto at_surface;                     // BLS.S at_surface
    move_b_m(13, A0 + OBJ_ANIM);                    charge(16);  // MOVE.B #13,$20(A0)
at_surface:
    charge(10); goto loc_018254;                                 // BRA.W loc_018254
loc_01820E:
    // A current pushing either player carries the rising bubbles 4 pixels a frame.
    tst_w(read16(WATER_CURRENT_FLAGS));             charge(12);  // TST.W ($F7C8).w
    charge(8); if (Z()) goto loc_018218;                         // BEQ.S loc_018218
    add_w_m(4, A0 + BUBBLE_WOBBLE_BASE_X);          charge(16);  // ADDQ.W #4,$34(A0)
loc_018218:
    // The wobble is read at the angle before its step.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANGLE), D0);              charge(12);  // MOVE.B $26(A0),D0
    add_b_m(1, A0 + OBJ_ANGLE);                     charge(16);  // ADDQ.B #1,$26(A0)
    and_b(0x7F, D0);                                charge(8);   // ANDI.B #$7F,D0
    movea_l(AIR_BUBBLE_WOBBLE, A1);                 charge(8);   // LEA $01831E(PC),A1
    move_b(read8(A1 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A1,D0.W),D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    add_w(read16(A0 + BUBBLE_WOBBLE_BASE_X), D0);   charge(12);  // ADD.W $34(A0),D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    JSR(0x01823C, func_0182D2, 18);                              // BSR.W $0182D2
    JSR(0x018242, func_01AB52, 20);                              // JSR ($01AB52).l
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_01824E;                       // BPL.S loc_01824E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_01824E:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_018254:
    // At the surface, and closing after a freeze: shown wherever it is.
    JSR(0x018256, func_0182D2, 18);                              // BSR.S $0182D2
    movea_l(AIR_BUBBLE_ANIMS, A1);                  charge(12);  // LEA ($0186C4).l,A1
    JSR(0x018262, func_01ABE8, 20);                              // JSR ($01ABE8).l
    JSR(0x018266, func_01841E, 18);                              // BSR.W $01841E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_01826C:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_018272:
    // A frozen number: gone once the player has more than 12 seconds of air again, closing
    // when its time on the screen is over.
    movea_l(read32(A0 + AIR_PLAYER), A2);           charge(16);  // MOVEA.L $40(A0),A2
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(10); if (cc_hi()) goto loc_0182AC;                    // BHI.S loc_0182AC
    sub_w_m(1, A0 + BUBBLE_NUMBER_TIMER);           charge(16);  // SUBQ.W #1,$3C(A0)
    charge(10); if (!Z()) goto loc_018290;                       // BNE.S loc_018290
    move_b_m(0x0E, A0 + OBJ_ROUTINE);               charge(16);  // MOVE.B #$E,5(A0)
    add_b_m(7, A0 + OBJ_ANIM);                      charge(16);  // ADDQ.B #7,$20(A0)
    charge(10); goto loc_018254;                                 // BRA.S loc_018254
loc_018290:
    movea_l(AIR_BUBBLE_ANIMS, A1);                  charge(12);  // LEA ($0186C4).l,A1
    JSR(0x01829C, func_01ABE8, 20);                              // JSR ($01ABE8).l
    JSR(0x0182A0, func_01841E, 18);                              // BSR.W $01841E
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_0182AC;                       // BPL.S loc_0182AC
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0182AC:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_0182B2:
    movea_l(read32(A0 + AIR_PLAYER), A2);           charge(16);  // MOVEA.L $40(A0),A2
    cmp_b(12, read8(A2 + OBJ_AIR_LEFT));            charge(16);  // CMPI.B #12,$2C(A2)
    charge(10); if (cc_hi()) goto loc_01826C;                    // BHI.S loc_01826C
    JSR(0x0182C0, func_0182D2, 18);                              // BSR.S $0182D2
    movea_l(AIR_BUBBLE_ANIMS, A1);                  charge(12);  // LEA ($0186C4).l,A1
    JSR(0x0182CC, func_01ABE8, 20);                              // JSR ($01ABE8).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0182D2:
    // Number check: a count-down number still under water when its timer runs out stops
    // on the screen (screen coordinates) for 15 frames.
    tst_w(read16(A0 + BUBBLE_NUMBER_TIMER));        charge(12);  // TST.W $3C(A0)
    charge(8); if (Z()) goto loc_01831C;                         // BEQ.S loc_01831C
    sub_w_m(1, A0 + BUBBLE_NUMBER_TIMER);           charge(16);  // SUBQ.W #1,$3C(A0)
    charge(10); if (!Z()) goto loc_01831C;                       // BNE.S loc_01831C
    cmp_b(7, read8(A0 + OBJ_ANIM));                 charge(16);  // CMPI.B #7,$20(A0)
    charge(10); if (!C()) goto loc_01831C;                       // BCC.S loc_01831C
    move_w_m(15, A0 + BUBBLE_NUMBER_TIMER);         charge(16);  // MOVE.W #15,$3C(A0)
    clr_w_m(A0 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A0)
    move_b_m(0x80, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$80,4(A0)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    sub_w(read16(CAMERA_X), D0);                    charge(12);  // SUB.W ($EE78).w,D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    add_w(0x0080, D0);                              charge(8);   // ADDI.W #$80,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    move_b_m(0x0C, A0 + OBJ_ROUTINE);               charge(16);  // MOVE.B #$C,5(A0)
loc_01831C:
    RTS();                                                       // RTS
loc_01841E:
    // Number art: a number frame (9 to 18) queues its six tiles once when it changes.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
    cmp_b(9, D0);                                   charge(8);   // CMPI.B #9,D0
    charge(8); if (C()) goto loc_018464;                         // BCS.S loc_018464
    cmp_b(19, D0);                                  charge(8);   // CMPI.B #19,D0
    charge(10); if (!C()) goto loc_018464;                       // BCC.S loc_018464
    cmp_b(read8(A0 + BUBBLE_NUMBER_ART_FRAME), D0); charge(12);  // CMP.B $32(A0),D0
    charge(8); if (Z()) goto loc_018464;                         // BEQ.S loc_018464
    move_b_m(D0, A0 + BUBBLE_NUMBER_ART_FRAME);     charge(12);  // MOVE.B D0,$32(A0)
    sub_w(9, D0);                                   charge(8);   // SUBI.W #9,D0
    mulu(192, D0);                                  charge(46);  // MULU.W #192,D0
    move_l(AIR_NUMBER_ART, D1);                     charge(12);  // MOVE.L #$0A9DFC,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_l(0xFC00, D2);                             charge(12);  // MOVE.L #$FC00,D2
    tst_b(read8(A0 + AIR_PLAYER + 3));              charge(12);  // TST.B $43(A0)
    charge(8); if (Z()) goto loc_01845A;                         // BEQ.S loc_01845A
    move_w(0xFE00, D2);                             charge(8);   // MOVE.W #$FE00,D2
loc_01845A:
    move_w(0x0060, D3);                             charge(8);   // MOVE.W #$60,D3
    JSR(0x018464, func_001526, 20);                              // JSR ($001526).l
loc_018464:
    RTS();                                                       // RTS
}
uint32_t func_018184(uint32_t) { return air_bubble(0x018184); }
uint32_t func_01819E(uint32_t) { return air_bubble(0x01819E); }
uint32_t func_0181CC(uint32_t) { return air_bubble(0x0181CC); }
uint32_t func_0181DC(uint32_t) { return air_bubble(0x0181DC); }
uint32_t func_0181E8(uint32_t) { return air_bubble(0x0181E8); }
uint32_t func_01820E(uint32_t) { return air_bubble(0x01820E); }
uint32_t func_018218(uint32_t) { return air_bubble(0x018218); }
uint32_t func_01824E(uint32_t) { return air_bubble(0x01824E); }
uint32_t func_018254(uint32_t) { return air_bubble(0x018254); }
uint32_t func_01826C(uint32_t) { return air_bubble(0x01826C); }
uint32_t func_018272(uint32_t) { return air_bubble(0x018272); }
uint32_t func_018290(uint32_t) { return air_bubble(0x018290); }
uint32_t func_0182AC(uint32_t) { return air_bubble(0x0182AC); }
uint32_t func_0182B2(uint32_t) { return air_bubble(0x0182B2); }
uint32_t func_0182D2(uint32_t) { return air_bubble(0x0182D2); }
uint32_t func_01831C(uint32_t) { return air_bubble(0x01831C); }
uint32_t func_01841E(uint32_t) { return air_bubble(0x01841E); }
uint32_t func_01845A(uint32_t) { return air_bubble(0x01845A); }
uint32_t func_018464(uint32_t) { return air_bubble(0x018464); }
