// Seeking orbit sprites (player mode 2): four sprites in slots 102-105 that circle a point
// above player 1 while player_state_flags is set. From time to time each claims an object of
// the touch list that is on screen and unclaimed, flies to it and hits it: an enemy is
// defeated with points, an object with a hit count loses one, a class-0xC0 object gets bit 1
// of its collision_property; those last two hits are registered for the player-2 slot, which
// is moved to the sprite (as the game does, whatever slot 1 holds). When the flags clear the
// sprites fly off up and left and are deleted off screen.
#include "game/common_objects/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

// A0 = the sprite.
static uint32_t seeking_sprites(uint32_t entry) {
    switch (entry) {
    case 0x01A19C: goto loc_01A19C;
    case 0x01A1F4: goto loc_01A1F4;
    case 0x01A228: goto loc_01A228;
    case 0x01A276: goto loc_01A276;
    case 0x01A292: goto loc_01A292;
    case 0x01A31E: goto loc_01A31E;
    case 0x01A37A: goto loc_01A37A;
    case 0x01A3B4: goto loc_01A3B4;
    case 0x01A3BC: goto loc_01A3BC;
    case 0x01A3CA: goto loc_01A3CA;
    case 0x01A3D0: goto loc_01A3D0;
    case 0x01A3D8: goto loc_01A3D8;
    case 0x01A3E2: goto loc_01A3E2;
    case 0x01A3FE: goto loc_01A3FE;
    case 0x01A434: goto loc_01A434;
    }
loc_01A170:
    movea_l(SEEKER_ART, A1);                        charge(12);  // LEA ($14C7D4).l,A1
    move_w(0xD000, D2);                             charge(8);   // MOVE.W #$D000,D2
    JSR(0x01A180, func_001AD2, 20);                              // JSR ($001AD2).l
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(3, D1);                                   charge(4);   // MOVEQ #3,D1
each_sprite:
    move_l_m(0x01A19C, A1 + OBJ_CODE);              charge(20);  // MOVE.L #$01A19C,(A1)
    move_b_m(D0, A1 + SEEKER_ANGLE);                charge(12);  // MOVE.B D0,$34(A1)
    add_b(0x40, D0);                                charge(8);   // ADDI.B #$40,D0
    movea_l(A1 + 0x4A, A1);                         charge(8);   // LEA $4A(A1),A1
    charge(10); if (dbra(D1)) goto each_sprite;                  // DBF D1,each_sprite
loc_01A19C:
    // Waiting for the art; then up and left of player 1, at rest.
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(8); if (Z()) goto set_up;                             // BEQ.S set_up
    RTS();                                                       // RTS
set_up:
    move_l_m(0x01A464, A0 + OBJ_MAPPINGS);          charge(24);  // MOVE.L #$01A464,$C(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_w_m(0x0080, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    move_w_m(0x8680, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$8680,$A(A0)
    move_w(read16(PLAYER_1 + OBJ_X), D0);           charge(12);  // MOVE.W ($B010).w,D0
    sub_w(0x00C0, D0);                              charge(8);   // SUBI.W #$C0,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(PLAYER_1 + OBJ_Y), D0);           charge(12);  // MOVE.W ($B014).w,D0
    sub_w(0x00C0, D0);                              charge(8);   // SUBI.W #$C0,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_YVEL);                     charge(16);  // MOVE.W #0,$1A(A0)
    move_l_m(0x01A1F4, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01A1F4,(A0)
loc_01A1F4:
    tst_b(read8(PLAYER_STATE_FLAGS));               charge(12);  // TST.B ($F667).w
    charge(10); if (!Z()) goto steer;                            // BNE.S steer
    // The state is over: player 2's slot is cleared, a claim released, off they fly.
    clr_w_m(PLAYER_2 + OBJ_X);                      charge(16);  // CLR.W ($B05A).w
    clr_w_m(PLAYER_2 + OBJ_Y);                      charge(16);  // CLR.W ($B05E).w
    clr_b_m(PLAYER_2 + OBJ_ANIM);                   charge(16);  // CLR.B ($B06A).w
    tst_b(read8(A0 + SEEKER_CHASING));              charge(12);  // TST.B $30(A0)
    charge(8); if (Z()) goto unclaimed;                          // BEQ.S unclaimed
    movea_w(read16(A0 + SEEKER_TARGET), A1);        charge(12);  // MOVEA.W $42(A0),A1
    clr_b_m(A1 + OBJ_SEEKER_CLAIM);                 charge(16);  // CLR.B $2D(A1)
unclaimed:
    clr_b_m(A0 + SEEKER_CHASING);                   charge(16);  // CLR.B $30(A0)
    move_b_m(120, A0 + SEEKER_COOLDOWN);            charge(16);  // MOVE.B #120,$32(A0)
    move_l_m(0x01A276, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$01A276,(A0)
steer:
    JSR(0x01A228, func_01A292, 18);                              // BSR.W $01A292
loc_01A228:
    // Motion toward D2/D3, then the angle, flips and the two alternating frames.
    JSR(0x01A22E, func_01A37A, 20);                              // JSR ($01A37A).l
    add_b_m(2, A0 + SEEKER_ANGLE);                  charge(16);  // ADDQ.B #2,$34(A0)
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(8); if (Z()) goto flip_y;                             // BEQ.S flip_y
    charge(8); if (N()) goto facing_left;                        // BMI.S facing_left
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    charge(10); goto flip_y;                                     // BRA.S flip_y
facing_left:
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
flip_y:
    bclr_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #1,4(A0)
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto next_frame;                         // BEQ.S next_frame
    bset_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #1,4(A0)
next_frame:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto show;                             // BPL.S show
    move_b_m(1, A0 + OBJ_ANIM_TIMER);               charge(16);  // MOVE.B #1,$24(A0)
    add_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(16);  // ADDQ.B #1,$22(A0)
    and_b_m(1, A0 + OBJ_MAPPING_FRAME);             charge(20);  // ANDI.B #1,$22(A0)
show:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_01A276:
    // Ending: toward 192 pixels up and left of player 1, gone once off screen.
    move_w(read16(PLAYER_1 + OBJ_X), D2);           charge(12);  // MOVE.W ($B010).w,D2
    sub_w(0x00C0, D2);                              charge(8);   // SUBI.W #$C0,D2
    move_w(read16(PLAYER_1 + OBJ_Y), D3);           charge(12);  // MOVE.W ($B014).w,D3
    sub_w(0x00C0, D3);                              charge(8);   // SUBI.W #$C0,D3
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_01A228;                         // BMI.S loc_01A228
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_01A292:
    // Target point in D2/D3: the claimed object, or the orbit point after a search.
    tst_b(read8(A0 + SEEKER_CHASING));              charge(12);  // TST.B $30(A0)
    charge(10); if (!Z()) goto chase;                            // BNE.S chase
    tst_b(read8(A0 + SEEKER_COOLDOWN));             charge(12);  // TST.B $32(A0)
    charge(8); if (Z()) goto search;                             // BEQ.S search
    sub_b_m(1, A0 + SEEKER_COOLDOWN);               charge(16);  // SUBQ.B #1,$32(A0)
    charge(10); goto orbit;                                      // BRA.S orbit
search:
    JSR(0x01A2A8, func_01A3FE, 18);                              // BSR.W $01A3FE
    tst_b(D1);                                      charge(4);   // TST.B D1
    charge(10); if (!Z()) goto chase;                            // BNE.S chase
orbit:
    // An ellipse 32 pixels across and 16 up and down round a point 32 above player 1
    // (below under reversed gravity).
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + SEEKER_ANGLE), D0);           charge(12);  // MOVE.B $34(A0),D0
    JSR(0x01A2B8, func_001D4C, 20);                              // JSR ($001D4C).l
    asr_w(3, D0);                                   charge(12);  // ASR.W #3,D0
    asr_w(4, D1);                                   charge(14);  // ASR.W #4,D1
    move_w(read16(PLAYER_1 + OBJ_X), D2);           charge(12);  // MOVE.W ($B010).w,D2
    add_w(D0, D2);                                  charge(4);   // ADD.W D0,D2
    move_w(read16(PLAYER_1 + OBJ_Y), D3);           charge(12);  // MOVE.W ($B014).w,D3
    sub_w(0x0020, D3);                              charge(8);   // SUBI.W #$20,D3
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto above;                              // BEQ.S above
    add_w(0x0040, D3);                              charge(8);   // ADDI.W #$40,D3
above:
    add_w(D1, D3);                                  charge(4);   // ADD.W D1,D3
    RTS();                                                       // RTS
chase:
    movea_w(read16(A0 + SEEKER_TARGET), A1);        charge(12);  // MOVEA.W $42(A0),A1
    move_w(read16(A1 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A1),D2
    move_w(read16(A1 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A1),D3
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) goto release;                          // BPL.S release
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    add_w(12, D0);                                  charge(8);   // ADDI.W #12,D0
    cmp_w(24, D0);                                  charge(8);   // CMPI.W #24,D0
    charge(10); if (!C()) goto chasing;                          // BCC.S chasing
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    add_w(12, D0);                                  charge(8);   // ADDI.W #12,D0
    cmp_w(24, D0);                                  charge(8);   // CMPI.W #24,D0
    charge(10); if (!C()) goto chasing;                          // BCC.S chasing
    JSR(0x01A30E, func_01A31E, 18);                              // BSR.W $01A31E
release:
    clr_b_m(A1 + OBJ_SEEKER_CLAIM);                 charge(16);  // CLR.B $2D(A1)
    clr_b_m(A0 + SEEKER_CHASING);                   charge(16);  // CLR.B $30(A0)
    move_b_m(120, A0 + SEEKER_COOLDOWN);            charge(16);  // MOVE.B #120,$32(A0)
chasing:
    RTS();                                                       // RTS
loc_01A31E:
    // The hit on A1.
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    charge(8); if (Z()) goto no_hit;                             // BEQ.S no_hit
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto class_0;                            // BEQ.S class_0
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(10); if (!Z()) goto no_hit;                           // BNE.S no_hit
    bset_m(1, A1 + OBJ_COLLISION_PROPERTY);         charge(20);  // BSET #1,$29(A1)
    charge(10); goto for_player_2;                               // BRA.W for_player_2
class_0:
    tst_b(read8(A1 + OBJ_COLLISION_PROPERTY));      charge(12);  // TST.B $29(A1)
    charge(10); if (!Z()) goto hit_count;                        // BNE.S hit_count
    JSR(0x01A346, func_01052E, 20);                              // JSR ($01052E).l
    RTS();                                                       // RTS
hit_count:
    move_b_m(read8(A1 + OBJ_COLLISION_FLAGS), A1 + 0x25);  charge(20);  // MOVE.B $28(A1),$25(A1)
    move_b_m(0x4A, A1 + 0x1C);                      charge(16);  // MOVE.B #$4A,$1C(A1)
    move_b_m(0, A1 + OBJ_COLLISION_FLAGS);          charge(16);  // MOVE.B #0,$28(A1)
    sub_b_m(1, A1 + OBJ_COLLISION_PROPERTY);        charge(16);  // SUBQ.B #1,$29(A1)
    charge(10); if (!Z()) goto for_player_2;                     // BNE.S for_player_2
    bset_m(7, A1 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A1)
for_player_2:
    move_w_m(read16(A0 + OBJ_X), PLAYER_2 + OBJ_X); charge(20);  // MOVE.W $10(A0),($B05A).w
    move_w_m(read16(A0 + OBJ_Y), PLAYER_2 + OBJ_Y); charge(20);  // MOVE.W $14(A0),($B05E).w
    move_b_m(2, PLAYER_2 + OBJ_ANIM);               charge(16);  // MOVE.B #2,($B06A).w
no_hit:
    RTS();                                                       // RTS
loc_01A37A:
    // x: 0x20 a frame toward the target, doubled when turning; no limit.
    move_w(0x0020, D1);                             charge(8);   // MOVE.W #$20,D1
    cmp_w(read16(A0 + OBJ_X), D2);                  charge(12);  // CMP.W $10(A0),D2
    charge(10); if (cc_ge()) goto to_right;                      // BGE.S to_right
    neg_w(D1);                                      charge(4);   // NEG.W D1
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(8); if (N()) goto add_x;                              // BMI.S add_x
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    charge(10); goto add_x;                                      // BRA.S add_x
to_right:
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(10); if (!N()) goto add_x;                            // BPL.S add_x
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
add_x:
    add_w_m(D1, A0 + OBJ_XVEL);                     charge(16);  // ADD.W D1,$18(A0)
    // y: toward the target with the speed held near 0x1000 either way.
    move_w(0x0020, D1);                             charge(8);   // MOVE.W #$20,D1
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w(D0, D3);                                  charge(4);   // AND.W D0,D3
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(D0, D3);                                  charge(4);   // SUB.W D0,D3
    charge(10); if (!C()) goto loc_01A3CA;                       // BCC.S loc_01A3CA
    cmp_w(0xFB00, D3);                              charge(8);   // CMPI.W #-$500,D3
    charge(8); if (cc_le()) goto loc_01A3D0;                     // BLE.S loc_01A3D0
loc_01A3B4:
    cmp_w(0xF000, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #-$1000,$1A(A0)
    charge(8); if (cc_le()) goto loc_01A3D8;                     // BLE.S loc_01A3D8
loc_01A3BC:
    moveq(-0x20, D1);                               charge(4);   // MOVEQ #-$20,D1
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_01A3E2;                         // BMI.S loc_01A3E2
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    charge(10); goto loc_01A3E2;                                 // BRA.W loc_01A3E2
loc_01A3CA:
    cmp_w(0x0500, D3);                              charge(8);   // CMPI.W #$500,D3
    charge(10); if (cc_ge()) goto loc_01A3B4;                    // BGE.S loc_01A3B4
loc_01A3D0:
    cmp_w(0x1000, read16(A0 + OBJ_YVEL));           charge(16);  // CMPI.W #$1000,$1A(A0)
    charge(10); if (cc_ge()) goto loc_01A3BC;                    // BGE.S loc_01A3BC
loc_01A3D8:
    moveq(0x20, D1);                                charge(4);   // MOVEQ #$20,D1
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(10); if (!N()) goto loc_01A3E2;                       // BPL.S loc_01A3E2
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
loc_01A3E2:
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
    JSR(0x01A3EC, func_01AB52, 20);                              // JSR ($01AB52).l
    move_w(read16(EVENT_SCRATCH_E), D0);            charge(12);  // MOVE.W ($EEBC).w,D0
    sub_w_m(D0, A0 + OBJ_X);                        charge(16);  // SUB.W D0,$10(A0)
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    and_w_m(D0, A0 + OBJ_Y);                        charge(16);  // AND.W D0,$14(A0)
    RTS();                                                       // RTS
loc_01A3FE:
    // Search from the shared start offset, one entry further each time, to the list's end.
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(TOUCH_LIST), D6);                 charge(12);  // MOVE.W ($E380).w,D6
    charge(8); if (Z()) goto searched;                           // BEQ.S searched
    add_b_m(2, TARGET_SEARCH_OFFSET);               charge(16);  // ADDQ.B #2,($F66C).w
    cmp_b(read8(TARGET_SEARCH_OFFSET), D6);         charge(12);  // CMP.B ($F66C).w,D6
    charge(10); if (cc_hi()) goto offset_ok;                     // BHI.S offset_ok
    clr_b_m(TARGET_SEARCH_OFFSET);                  charge(16);  // CLR.B ($F66C).w
offset_ok:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(TARGET_SEARCH_OFFSET), D0);        charge(12);  // MOVE.B ($F66C).w,D0
    sub_w(D0, D6);                                  charge(4);   // SUB.W D0,D6
    movea_w((TOUCH_LIST + 2) & 0xFFFF, A2);         charge(8);   // LEA ($E382).w,A2
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
each_entry:
    movea_w(read16(pi_w(A2)), A1);                  charge(8);   // MOVEA.W (A2)+,A1
    move_b(read8(A1 + OBJ_COLLISION_FLAGS), D0);    charge(12);  // MOVE.B $28(A1),D0
    charge(8); if (Z()) goto next_entry;                         // BEQ.S next_entry
    JSR(0x01A42E, func_01A434, 18);                              // BSR.W $01A434
next_entry:
    sub_w(2, D6);                                   charge(4);   // SUBQ.W #2,D6
    charge(10); if (!Z()) goto each_entry;                       // BNE.S each_entry
searched:
    RTS();                                                       // RTS
loc_01A434:
    // On screen, unclaimed, class 0x00 or 0xC0: claimed, and the search ends.
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) goto not_offered;                      // BPL.S not_offered
    tst_b(read8(A1 + OBJ_SEEKER_CLAIM));            charge(12);  // TST.B $2D(A1)
    charge(10); if (!Z()) goto not_offered;                      // BNE.S not_offered
    and_b(0xC0, D0);                                charge(8);   // ANDI.B #$C0,D0
    charge(8); if (Z()) goto claim;                              // BEQ.S claim
    cmp_b(0xC0, D0);                                charge(8);   // CMPI.B #$C0,D0
    charge(10); if (!Z()) goto not_offered;                      // BNE.S not_offered
claim:
    move_b_m(0xFF, A1 + OBJ_SEEKER_CLAIM);          charge(16);  // MOVE.B #$FF,$2D(A1)
    move_w_m(A1, A0 + SEEKER_TARGET);               charge(12);  // MOVE.W A1,$42(A0)
    move_b_m(1, A0 + SEEKER_CHASING);               charge(16);  // MOVE.B #1,$30(A0)
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    move_w(2, D6);                                  charge(8);   // MOVE.W #2,D6
not_offered:
    RTS();                                                       // RTS
}
uint32_t func_01A170(uint32_t) { return seeking_sprites(0x01A170); }
uint32_t func_01A19C(uint32_t) { return seeking_sprites(0x01A19C); }
uint32_t func_01A1F4(uint32_t) { return seeking_sprites(0x01A1F4); }
uint32_t func_01A228(uint32_t) { return seeking_sprites(0x01A228); }
uint32_t func_01A276(uint32_t) { return seeking_sprites(0x01A276); }
uint32_t func_01A292(uint32_t) { return seeking_sprites(0x01A292); }
uint32_t func_01A31E(uint32_t) { return seeking_sprites(0x01A31E); }
uint32_t func_01A37A(uint32_t) { return seeking_sprites(0x01A37A); }
uint32_t func_01A3B4(uint32_t) { return seeking_sprites(0x01A3B4); }
uint32_t func_01A3BC(uint32_t) { return seeking_sprites(0x01A3BC); }
uint32_t func_01A3CA(uint32_t) { return seeking_sprites(0x01A3CA); }
uint32_t func_01A3D0(uint32_t) { return seeking_sprites(0x01A3D0); }
uint32_t func_01A3D8(uint32_t) { return seeking_sprites(0x01A3D8); }
uint32_t func_01A3E2(uint32_t) { return seeking_sprites(0x01A3E2); }
uint32_t func_01A3FE(uint32_t) { return seeking_sprites(0x01A3FE); }
uint32_t func_01A434(uint32_t) { return seeking_sprites(0x01A434); }
