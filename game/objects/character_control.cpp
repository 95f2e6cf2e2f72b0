// Character control: how bosses, scripted scenes and level objects take hold of the
// playable characters (slot 0 the lead character, slot 1 the second): run a character's
// own routine, feed the lead character's pad from a script, launch a character upward,
// turn the characters toward an object, hold the second character still, change zone
// and act, and the object that warps the player when it touches it.
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "runtime/translated.h"

constexpr uint32_t CHAR_ROUTINE_TABLE = 0x085FB8;      // ROM: one routine long per char_id 0-2
constexpr uint32_t WARP_BOX = 0x086426;                // ROM: the warp trigger's box (four words)

// Go to the zone (high byte) and act (low byte) in D0: the level loop restarts the level
// there.
uint32_t func_085E3A(uint32_t) {
    move_w_m(D0, ZONE_ACT);                         charge(12);  // MOVE.W D0,($FE10).w
    move_w_m(D0, APPARENT_ZONE_ACT);                charge(12);  // MOVE.W D0,($EE4E).w
    move_w_m(1, LEVEL_RESTART);                     charge(16);  // MOVE.W #1,($FE02).w
    clr_b_m(CHECKPOINT_STATE);                      charge(16);  // CLR.B ($FE2A).w
    clr_b_m(SPECIAL_RETURN_FLAG);                   charge(16);  // CLR.B ($FE48).w
    RTS();                                                       // RTS
}

// D0 = 1 when the player mode is 2 (0x085F7E), 2 when the progress word is 7 (0x085F82),
// else 0; Z set exactly for 0.
static uint32_t play_variant(uint32_t entry) {
    switch (entry) {
    case 0x085F7E: goto loc_085F7E;
    case 0x085F82: goto loc_085F82;
    }
loc_085F68:
    move_w(read16(PLAYER_MODE), D0);                charge(12);  // MOVE.W ($FF08).w,D0
    cmp_w(2, D0);                                   charge(8);   // CMPI.W #2,D0
    charge(8); if (Z()) goto loc_085F7E;                         // BEQ.S loc_085F7E
    cmp_w(7, read16(PROGRESS_COUNT));               charge(16);  // CMPI.W #7,($FFB0).w
    charge(8); if (Z()) goto loc_085F82;                         // BEQ.S loc_085F82
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
loc_085F7E:
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
loc_085F82:
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
    RTS();                                                       // RTS
}
uint32_t func_085F68(uint32_t) { return play_variant(0x085F68); }
uint32_t func_085F7E(uint32_t) { return play_variant(0x085F7E); }
uint32_t func_085F82(uint32_t) { return play_variant(0x085F82); }

// Run the lead character's own routine (by its char_id) with A0 = its slot; A0 kept.
uint32_t func_085FA0(uint32_t) {
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    movea_w(PLAYER_1, A0);                          charge(8);   // LEA ($B000).w,A0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(read32(CHAR_ROUTINE_TABLE + sext_w(D0)), A1); charge(18); // MOVEA.L $085FB8(PC,D0.W),A1
    JSR_ADDR(0x085FB4, A1, 16);                                  // JSR (A1)
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    RTS();                                                       // RTS
}

// Run the own routine of the character in the slot A1, unless the slot is empty; A0 kept.
uint32_t func_085FC4(uint32_t) {
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    movea_l(A1, A0);                                charge(4);   // MOVEA.L A1,A0
    tst_l(read32(A0 + OBJ_CODE));                   charge(12);  // TST.L (A0)
    charge(8); if (Z()) goto empty;                              // BEQ.S empty
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_CHAR_ID), D0);            charge(12);  // MOVE.B $38(A0),D0
    lsl_w(2, D0);                                   charge(10);  // LSL.W #2,D0
    movea_l(read32(CHAR_ROUTINE_TABLE + sext_w(D0)), A1); charge(18); // MOVEA.L $085FB8(PC,D0.W),A1
    JSR_ADDR(0x085FDA, A1, 16);                                  // JSR (A1)
empty:
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    RTS();                                                       // RTS
}

// Scripted pad input for the lead character, a scripting object's code pointer: right
// held; A as well while `timer` counts down (0x086346: pushing restarts a 31-frame A
// hold, newly pressed); 0x086358 writes the pad word (held, newly pressed).
static uint32_t scripted_pad(uint32_t entry) {
    switch (entry) {
    case 0x086346: goto loc_086346;
    case 0x086358: goto loc_086358;
    }
loc_086334:
    move_w(0x0808, D0);                             charge(8);   // MOVE.W #$808,D0
    tst_w(read16(A0 + OBJ_TIMER));                  charge(12);  // TST.W $2E(A0)
    charge(8); if (Z()) goto loc_086346;                         // BEQ.S loc_086346
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    move_w(0x4808, D0);                             charge(8);   // MOVE.W #$4808,D0
loc_086346:
    btst_m(5, PLAYER_1 + OBJ_STATUS);               charge(16);  // BTST #5,($B02A).w
    charge(8); if (Z()) goto loc_086358;                         // BEQ.S loc_086358
    move_w_m(31, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #31,$2E(A0)
    move_w(0x4848, D0);                             charge(8);   // MOVE.W #$4848,D0
loc_086358:
    move_w_m(D0, CTRL_P1_HELD);                     charge(12);  // MOVE.W D0,($F602).w
    RTS();                                                       // RTS
}
uint32_t func_086334(uint32_t) { return scripted_pad(0x086334); }
uint32_t func_086346(uint32_t) { return scripted_pad(0x086346); }
uint32_t func_086358(uint32_t) { return scripted_pad(0x086358); }

// Launch the character A1 upward at the y speed D0 (in the air, off any object, rolling
// animation, routine 2) with sound $B1.
uint32_t func_08635E(uint32_t) {
    move_w_m(D0, A1 + OBJ_YVEL);                    charge(12);  // MOVE.W D0,$1A(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
    bclr_m(3, A1 + OBJ_STATUS);                     charge(20);  // BCLR #3,$2A(A1)
    clr_b_m(A1 + 0x40);                             charge(16);  // CLR.B $40(A1)
    clr_b_m(A1 + 0x3D);                             charge(16);  // CLR.B $3D(A1)
    move_b_m(0x10, A1 + OBJ_ANIM);                  charge(16);  // MOVE.B #$10,$20(A1)
    move_b_m(2, A1 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #2,5(A1)
    move_w(0x00B1, D0);                             charge(8);   // MOVE.W #$B1,D0
    charge(10); JMP(0x001380);                                   // JMP ($1380).w
}

// Turn the lead character, and the second one while it is on screen, toward the object
// A0; falls into the single turn for the second character.
uint32_t func_08638A(uint32_t) {
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    BSR(0x086392, func_08639C, 18);                              // BSR.W $08639C
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    tst_b(read8(A1 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A1)
    charge(10); if (!N()) JMP(0x0863BE);                         // BPL.S $0863BE
    FALL_THROUGH(0x08639C);
}

// Turn the character A1 toward the object A0: facing left when the object's x is below
// its own (unsigned), else right (0x0863BE: the return).
static uint32_t turn_toward(uint32_t entry) {
    switch (entry) {
    case 0x0863BE: goto loc_0863BE;
    }
loc_08639C:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    bclr_m(0, A1 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A1)
    bclr_m(0, A1 + OBJ_STATUS);                     charge(20);  // BCLR #0,$2A(A1)
    cmp_w(read16(A1 + OBJ_X), D0);                  charge(12);  // CMP.W $10(A1),D0
    charge(10); if (!C()) goto loc_0863BE;                       // BCC.S loc_0863BE
    bset_m(0, A1 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A1)
    bset_m(0, A1 + OBJ_STATUS);                     charge(20);  // BSET #0,$2A(A1)
loc_0863BE:
    RTS();                                                       // RTS
}
uint32_t func_08639C(uint32_t) { return turn_toward(0x08639C); }
uint32_t func_0863BE(uint32_t) { return turn_toward(0x0863BE); }

// Hold the second character, a scripting object's code pointer: without a second
// character the object deletes itself (0x0863E6); otherwise it locks the partner's pad
// and, each frame (0x0863D6), keeps the pad empty until other code clears the lock; then
// it clears pad 2 (0x0863E2) and deletes itself.
static uint32_t hold_partner(uint32_t entry) {
    switch (entry) {
    case 0x0863D6: goto loc_0863D6;
    case 0x0863E2: goto loc_0863E2;
    case 0x0863E6: goto loc_0863E6;
    }
loc_0863C0:
    tst_l(read32(PLAYER_2 + OBJ_CODE));             charge(16);  // TST.L ($B04A).w
    charge(8); if (Z()) goto loc_0863E6;                         // BEQ.S loc_0863E6
    move_b_m(1, CONTROL_LOCK_P2);                   charge(16);  // MOVE.B #1,($F7CB).w
    clr_w_m(PARTNER_AI_STATE);                      charge(16);  // CLR.W ($F702).w
    move_l_m(0x0863D6, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0863D6,(A0)
loc_0863D6:
    tst_b(read8(CONTROL_LOCK_P2));                  charge(12);  // TST.B ($F7CB).w
    charge(8); if (Z()) goto loc_0863E2;                         // BEQ.S loc_0863E2
    clr_w_m(CTRL_P2_HELD);                          charge(16);  // CLR.W ($F66A).w
    RTS();                                                       // RTS
loc_0863E2:
    clr_w_m(JOY2_HELD);                             charge(16);  // CLR.W ($F606).w
loc_0863E6:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_0863C0(uint32_t) { return hold_partner(0x0863C0); }
uint32_t func_0863D6(uint32_t) { return hold_partner(0x0863D6); }
uint32_t func_0863E2(uint32_t) { return hold_partner(0x0863E2); }
uint32_t func_0863E6(uint32_t) { return hold_partner(0x0863E6); }

// Warp trigger, an object's code pointer: when the lead character is inside the box at
// 0x086426 around it, go to the zone subtype >> 1 and the act (byte +$2D & $FE) | (subtype
// & 1) (0x086418); in player mode 3 in zone 9 the level progress is recorded first with
// saving disabled.
static uint32_t warp_trigger(uint32_t entry) {
    switch (entry) {
    case 0x086418: goto loc_086418;
    }
loc_0863EC:
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    movea_l(WARP_BOX, A2);                          charge(8);   // LEA $086426(PC),A2
    BSR(0x0863F8, func_0858C8, 18);                              // BSR.W $0858C8
    charge(10); if (!Z()) goto inside;                           // BNE.S inside
    RTS();                                                       // RTS
inside:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_086418;                       // BNE.S loc_086418
    cmp_b(9, read8(ZONE_ACT));                      charge(16);  // CMPI.B #9,($FE10).w
    charge(10); if (!Z()) goto loc_086418;                       // BNE.S loc_086418
    move_b_m(0xFF, SAVE_KEEP_SR);                   charge(16);  // MOVE.B #$FF,($EF56).w
    JSR(0x086418, func_00C434, 20);                              // JSR ($00C434).l
loc_086418:
    move_w(read16(A0 + OBJ_SUBTYPE), D0);           charge(12);  // MOVE.W $2C(A0),D0
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    rol_b(1, D0);                                   charge(8);   // ROL.B #1,D0
    charge(12); JMP(0x085E3A);                                   // JMP ($085E3A).l
}
uint32_t func_0863EC(uint32_t) { return warp_trigger(0x0863EC); }
uint32_t func_086418(uint32_t) { return warp_trigger(0x086418); }
