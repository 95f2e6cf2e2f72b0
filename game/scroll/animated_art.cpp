// Animated level art: the per-frame entry that picks the act's member routine and its
// tile-animation script from a ROM table, the members that only gate the script, the
// script-driven tile animation itself, the level-start priming of the art state, and the
// extra module-compressed art of a zone and act.
//
// The state area object_script_state ($FFF7F0-$FFF7FF) holds eight byte pairs: members
// keep their strip values in the first pairs, the script takes the pairs after them.
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// Member and script of each zone and act: 24 zones x 2 acts, two word offsets from the table.
static constexpr uint32_t ANIM_ART_TABLE = 0x027778;
// Extra module-compressed art lists: two word offsets per zone (act 0, act 1).
static constexpr uint32_t EXTRA_ART_TABLE = 0x02F7BE;

// Per-frame entry: A2 := the act's script, then jump to the act's member, whose last
// return ends the call. Only bit 0 of the act and bits 0-4 of the zone count.
uint32_t func_027758(uint32_t) {
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(5, D0);                                   charge(16);  // LSR.W #5,D0
    and_w(0x00FC, D0);                              charge(8);   // ANDI.W #$FC,D0
    movea_l(ANIM_ART_TABLE, A2);                    charge(12);  // LEA ($027778).l,A2
    move_w(read16(A2 + sext_w(D0) + 2), D1);        charge(14);  // MOVE.W 2(A2,D0.W),D1
    move_w(read16(A2 + sext_w(D0)), D0);            charge(14);  // MOVE.W 0(A2,D0.W),D0
    adda_w(D1, A2);                                 charge(8);   // ADDA.W D1,A2
    charge(14); JMP(ANIM_ART_TABLE + sext_w(D0));                // JMP $027778(PC,D0.W)
}

// Member of the acts without animated art.
uint32_t func_027838(uint32_t) {
    RTS();                                                       // RTS
}

// Member that runs the whole script once the act's camera-boundary events have started,
// and not during a boss fight.
uint32_t func_02783A(uint32_t) {
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto done;                             // BNE.S done
    tst_b(read8(BOUNDS_EVENT_ROUTINE));             charge(12);  // TST.B ($EE33).w
    charge(10); if (!Z()) JMP(0x0286E4);                         // BNE.W $0286E4
done:
    RTS();                                                       // RTS
}

// Member that runs the whole script once the camera is at or right of x = 0x1C0. Left of
// it only the script's first entry animates, the next two entries restart, and 35 tiles
// of fixed art are queued to VRAM $1940 every frame. Nothing runs in a boss fight.
uint32_t func_02784A(uint32_t) {
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(10); if (!Z()) goto done;                             // BNE.S done
    cmp_w(0x01C0, read16(CAMERA_X));                charge(16);  // CMPI.W #$1C0,($EE78).w
    charge(8); if (C()) goto left;                               // BCS.S left
    charge(12); JMP(0x0286E4);                                   // JMP ($0286E4).l
left:
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    BSR(0x02786A, func_0286EE, 18);                              // BSR.W $0286EE
    clr_l_m(A3);                                    charge(20);  // CLR.L (A3)
    move_l(0x2A5880, D1);                           charge(12);  // MOVE.L #$2A5880,D1
    move_w(0x1940, D2);                             charge(8);   // MOVE.W #$1940,D2
    move_w(0x0230, D3);                             charge(8);   // MOVE.W #$230,D3
    JSR(0x02787E, func_001526, 18);                              // JSR ($1526).w
done:
    RTS();                                                       // RTS
}

// Member that runs the whole script except during a boss fight.
uint32_t func_027C2C(uint32_t) {
    tst_b(read8(BOSS_ACTIVE));                      charge(12);  // TST.B ($F7AA).w
    charge(12); if (Z()) JMP(0x0286E4);                          // BEQ.W $0286E4
    RTS();                                                       // RTS
}

// Script-driven tile animation. A2 = script: a count word (entries - 1, negative for
// none), then entries of {long: duration byte over the art address, word: VRAM, byte:
// images n, byte: tiles per image, image list (tile offsets, or offset/duration pairs
// when bit 7 of the duration byte is set), padded to even}. A3 = one {timer, index}
// pair per entry. An entry whose timer runs out from 0 queues its next image and
// reloads the timer; the index wraps to 0 at n. Entries 0x0286E4 (pairs from $FFF7F0),
// 0x0286E8 (A3 given) and 0x0286EE (D6 = entries - 1 given, A2 on the first entry).
static uint32_t tile_script(uint32_t entry) {
    switch (entry) {
    case 0x0286E4: goto loc_0286E4;
    case 0x0286E8: goto loc_0286E8;
    case 0x0286EE: goto loc_0286EE;
    }
loc_0286E4:
    movea_l(abs_w(OBJECT_SCRIPT_STATE), A3);        charge(8);   // LEA ($F7F0).w,A3
loc_0286E8:
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    charge(10); if (!N()) goto loc_0286EE;                       // BPL.S loc_0286EE
    RTS();                                                       // RTS
loc_0286EE:
    sub_b_m(1, A3);                                 charge(12);  // SUBQ.B #1,(A3)
    charge(10); if (!C()) goto advance;                          // BCC.S advance
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A3 + 1), D0);                      charge(12);  // MOVE.B 1(A3),D0
    cmp_b(read8(A2 + 6), D0);                       charge(12);  // CMP.B 6(A2),D0
    charge(8); if (C()) goto in_range;                           // BCS.S in_range
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b_m(D0, A3 + 1);                           charge(12);  // MOVE.B D0,1(A3)
in_range:
    add_b_m(1, A3 + 1);                             charge(16);  // ADDQ.B #1,1(A3)
    move_b_m(read8(A2), A3);                        charge(12);  // MOVE.B (A2),(A3)
    charge(10); if (!N()) goto one_duration;                     // BPL.S one_duration
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    move_b_m(read8(A2 + sext_w(D0) + 9), A3);       charge(18);  // MOVE.B 9(A2,D0.W),(A3)
one_duration:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A2 + sext_w(D0) + 8), D1);         charge(14);  // MOVE.B 8(A2,D0.W),D1
    lsl_w(5, D1);                                   charge(16);  // LSL.W #5,D1
    move_l(read32(A2), D0);                         charge(12);  // MOVE.L (A2),D0
    and_l(0x00FFFFFF, D0);                          charge(14);  // ANDI.L #$FFFFFF,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(read16(A2 + 4), D2);                     charge(12);  // MOVE.W 4(A2),D2
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    move_b(read8(A2 + 7), D3);                      charge(12);  // MOVE.B 7(A2),D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    JSR(0x028734, func_001526, 18);                              // JSR ($1526).w
advance:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A2 + 6), D0);                      charge(12);  // MOVE.B 6(A2),D0
    tst_b(read8(A2));                               charge(8);   // TST.B (A2)
    charge(10); if (!N()) goto list_length;                      // BPL.S list_length
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
list_length:
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    and_b(0xFE, D0);                                charge(8);   // ANDI.B #$FE,D0
    movea_l(A2 + sext_w(D0) + 8, A2);               charge(12);  // LEA 8(A2,D0.W),A2
    adda_w(2, A3);                                  charge(8);   // ADDQ.W #2,A3
    charge(10); if (dbra(D6)) goto loc_0286EE;                   // DBF D6,loc_0286EE
    RTS();                                                       // RTS
}
uint32_t func_0286E4(uint32_t) { return tile_script(0x0286E4); }
uint32_t func_0286E8(uint32_t) { return tile_script(0x0286E8); }
uint32_t func_0286EE(uint32_t) { return tile_script(0x0286EE); }

// Level-start set-up of the animated art: for some zones and acts, prime strip values that
// the members cannot produce (so the strips transfer at their first run) and script timers;
// run the set-up entries of the row-art members of zone/act $0100 and $0601; for zone 20,
// decompress the overlay patterns, the texture (doubled row by row into $FF6000) and
// further art. Every test runs, in this order.
uint32_t func_028C80(uint32_t) {
    cmp_w(0x0100, read16(ZONE_ACT));                charge(16);  // CMPI.W #$100,($FE10).w
    charge(10); if (!Z()) goto zone1_act1;                       // BNE.S zone1_act1
    JSR(0x028C8E, func_0279D4, 20);                              // JSR ($0279D4).l
zone1_act1:
    cmp_w(0x0101, read16(ZONE_ACT));                charge(16);  // CMPI.W #$101,($FE10).w
    charge(10); if (!Z()) goto zone3;                            // BNE.S zone3
    move_b_m(0x20, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$20,($F7F1).w
    move_b_m(0x40, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$40,($F7F3).w
zone3:
    cmp_b(0x03, read8(ZONE_ACT));                   charge(16);  // CMPI.B #3,($FE10).w
    charge(10); if (!Z()) goto zone6_act0;                       // BNE.S zone6_act0
    move_b_m(0x40, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$40,($F7F1).w
    clr_b_m(OBJECT_SCRIPT_STATE + 2);               charge(16);  // CLR.B ($F7F2).w
    clr_b_m(OBJECT_SCRIPT_STATE + 4);               charge(16);  // CLR.B ($F7F4).w
    clr_b_m(OBJECT_SCRIPT_STATE + 6);               charge(16);  // CLR.B ($F7F6).w
    move_b_m(2, OBJECT_SCRIPT_STATE + 8);           charge(16);  // MOVE.B #2,($F7F8).w
    move_b_m(2, OBJECT_SCRIPT_STATE + 10);          charge(16);  // MOVE.B #2,($F7FA).w
    move_b_m(2, OBJECT_SCRIPT_STATE + 12);          charge(16);  // MOVE.B #2,($F7FC).w
    move_b_m(1, OBJECT_SCRIPT_STATE + 14);          charge(16);  // MOVE.B #1,($F7FE).w
zone6_act0:
    cmp_w(0x0600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$600,($FE10).w
    charge(10); if (!Z()) goto zone6_act1;                       // BNE.S zone6_act1
    move_b_m(0x20, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$20,($F7F3).w
zone6_act1:
    cmp_w(0x0601, read16(ZONE_ACT));                charge(16);  // CMPI.W #$601,($FE10).w
    charge(10); if (!Z()) goto zone7;                            // BNE.S zone7
    JSR(0x028CF0, func_02807A, 20);                              // JSR ($02807A).l
    move_b_m(0x10, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$10,($F7F1).w
zone7:
    cmp_b(0x07, read8(ZONE_ACT));                   charge(16);  // CMPI.B #7,($FE10).w
    charge(10); if (!Z()) goto zone8;                            // BNE.S zone8
    move_b_m(0x20, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$20,($F7F1).w
    move_b_m(0x40, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$40,($F7F3).w
zone8:
    cmp_b(0x08, read8(ZONE_ACT));                   charge(16);  // CMPI.B #8,($FE10).w
    charge(10); if (!Z()) goto zone9_act0;                       // BNE.S zone9_act0
    move_b_m(0xFF, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$FF,($F7F1).w
zone9_act0:
    cmp_w(0x0900, read16(ZONE_ACT));                charge(16);  // CMPI.W #$900,($FE10).w
    charge(10); if (!Z()) goto zone16_act0;                      // BNE.S zone16_act0
    move_b_m(0xFF, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$FF,($F7F1).w
    move_b_m(0xFF, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$FF,($F7F3).w
zone16_act0:
    cmp_w(0x1000, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1000,($FE10).w
    charge(10); if (!Z()) goto zone20;                           // BNE.S zone20
    move_b_m(0x40, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$40,($F7F1).w
    move_b_m(0x40, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$40,($F7F3).w
zone20:
    cmp_b(0x14, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$14,($FE10).w
    charge(10); if (!Z()) goto zone22_act0;                      // BNE.W zone22_act0
    movea_l(0x156C08, A0);                          charge(12);  // LEA ($156C08).l,A0
    movea_l(ZONE20_OVERLAY, A1);                    charge(12);  // LEA ($FF1000).l,A1
    JSR(0x028D5A, func_001A32, 18);                              // JSR ($1A32).w
    movea_l(0x1574E8, A0);                          charge(12);  // LEA ($1574E8).l,A0
    movea_l(ZONE20_ART_BUFFER, A1);                 charge(12);  // LEA ($FF7000).l,A1
    JSR(0x028D6A, func_001A32, 18);                              // JSR ($1A32).w
    // Each 128-byte row of the decompressed texture becomes a 256-byte row holding it twice.
    movea_l(ZONE20_TEXTURE, A1);                    charge(12);  // LEA ($FF6000).l,A1
    movea_l(ZONE20_ART_BUFFER, A2);                 charge(12);  // LEA ($FF7000).l,A2
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
texture_row:
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
texture_long:
    move_l_m(read32(A2), A1 + 0x80);                charge(24);  // MOVE.L (A2),$80(A1)
    move_l_m(read32(pi_l(A2)), pi_l(A1));           charge(20);  // MOVE.L (A2)+,(A1)+
    charge(10); if (dbra(D0)) goto texture_long;                 // DBF D0,texture_long
    movea_l(A1 + 0x80, A1);                         charge(8);   // LEA $80(A1),A1
    charge(10); if (dbra(D1)) goto texture_row;                  // DBF D1,texture_row
    movea_l(0x1578F8, A0);                          charge(12);  // LEA ($1578F8).l,A0
    movea_l(ZONE20_EXTRA_ART, A1);                  charge(12);  // LEA ($FF7800).l,A1
    JSR(0x028D9C, func_001A32, 18);                              // JSR ($1A32).w
zone22_act0:
    cmp_w(0x1600, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1600,($FE10).w
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_b_m(0xFF, OBJECT_SCRIPT_STATE + 1);        charge(16);  // MOVE.B #$FF,($F7F1).w
    move_b_m(0xFF, OBJECT_SCRIPT_STATE + 3);        charge(16);  // MOVE.B #$FF,($F7F3).w
done:
    RTS();                                                       // RTS
}

// Extra art of the zone and act: each entry of the act's list {long: module-compressed
// art, word: VRAM} goes to the module-art queue. Zone $16 takes the lists of zone $0D,
// zone/act $1700 that of zone $0E act 0; acts 2 and 3 take those of acts 0 and 1.
uint32_t func_02F77C(uint32_t) {
    movea_l(EXTRA_ART_TABLE, A6);                   charge(12);  // LEA ($02F7BE).l,A6
    move_w(0x0D00, D0);                             charge(8);   // MOVE.W #$D00,D0
    cmp_b(0x16, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$16,($FE10).w
    charge(8); if (Z()) goto take_act;                           // BEQ.S take_act
    move_w(0x0E00, D0);                             charge(8);   // MOVE.W #$E00,D0
    cmp_w(0x1700, read16(ZONE_ACT));                charge(16);  // CMPI.W #$1700,($FE10).w
    charge(8); if (Z()) goto take_act;                           // BEQ.S take_act
    move_w(read16(ZONE_ACT), D0);                   charge(12);  // MOVE.W ($FE10).w,D0
    charge(10); goto index;                                      // BRA.S index
take_act:
    move_b(read8(ZONE_ACT + 1), D0);                charge(12);  // MOVE.B ($FE11).w,D0
index:
    ror_b(1, D0);                                   charge(8);   // ROR.B #1,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    adda_w(read16(A6 + sext_w(D0)), A6);            charge(18);  // ADDA.W 0(A6,D0.W),A6
    move_w(read16(pi_w(A6)), D6);                   charge(8);   // MOVE.W (A6)+,D6
    charge(8); if (N()) goto done;                               // BMI.S done
next_entry:
    movea_l(read32(pi_l(A6)), A1);                  charge(12);  // MOVEA.L (A6)+,A1
    move_w(read16(pi_w(A6)), D2);                   charge(8);   // MOVE.W (A6)+,D2
    JSR(0x02F7B8, func_001AD2, 18);                              // JSR ($1AD2).w
    charge(10); if (dbra(D6)) goto next_entry;                   // DBF D6,next_entry
done:
    RTS();                                                       // RTS
}
