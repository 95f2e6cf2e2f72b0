// Music change objects and zone music. A music change goes through a short-lived object:
// it sends the driver command 0xE1 on its first run, waits on its timer, then starts the
// level's own music again (0x085B0A) or the track in its subtype (0x085B30) and deletes
// itself. The zone music picks the level's track by the apparent zone and act.
#include "game/objects/ram.h"
#include "game/level/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t ZONE_MUSIC_TABLE = 0x005F82;        // ROM: one track per zone and act, zone x 2 + act
}  // namespace

// Music-restore object: 0xE1 now, the zone music 120 frames later (on its 121st run).
// Piece: 0x085B1E the waiting step, its code pointer after the first run.
static uint32_t music_restore_object(uint32_t entry) {
    switch (entry) {
    case 0x085B1E: goto loc_085B1E;
    }
loc_085B0A:
    move_w_m(0x78, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$78,$2E(A0)
    moveq(0xE1, D0);                                charge(4);   // MOVEQ #-31,D0
    JSR(0x085B18, func_001358, 20);                              // JSR ($001358).l
    move_l_m(0x085B1E, A0);                         charge(20);  // MOVE.L #$085B1E,(A0)
loc_085B1E:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto expired;                            // BMI.S expired
    RTS();                                                       // RTS
expired:
    BSR(0x085B2A, func_085B60, 18);                              // BSR.W $085B60
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_085B0A(uint32_t) { return music_restore_object(0x085B0A); }
uint32_t func_085B1E(uint32_t) { return music_restore_object(0x085B1E); }

// Temporary-track object: 0xE1 now, the track in its subtype 90 frames later, which also
// becomes the track to resume. Piece: 0x085B44 the waiting step.
static uint32_t music_change_object(uint32_t entry) {
    switch (entry) {
    case 0x085B44: goto loc_085B44;
    }
loc_085B30:
    move_w_m(0x5A, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$5A,$2E(A0)
    moveq(0xE1, D0);                                charge(4);   // MOVEQ #-31,D0
    JSR(0x085B3E, func_001358, 20);                              // JSR ($001358).l
    move_l_m(0x085B44, A0);                         charge(20);  // MOVE.L #$085B44,(A0)
loc_085B44:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(8); if (N()) goto expired;                            // BMI.S expired
    RTS();                                                       // RTS
expired:
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    move_b_m(D0, MUSIC_TO_RESUME);                  charge(12);  // MOVE.B D0,($FF91).w
    JSR(0x085B5A, func_001358, 20);                              // JSR ($001358).l
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_085B30(uint32_t) { return music_change_object(0x085B30); }
uint32_t func_085B44(uint32_t) { return music_change_object(0x085B44); }

// Zone music: the track of the apparent zone and act, stored as the level music (high
// byte 0); while the lead character's secondary status bit 1 is set track 0x2C plays
// instead. A1 ends at the act byte, A2 at the table. Piece: 0x085B84 the send, a jump, so
// the driver call returns to this routine's caller.
static uint32_t zone_music(uint32_t entry) {
    switch (entry) {
    case 0x085B84: goto loc_085B84;
    }
loc_085B60:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_w(APPARENT_ZONE_ACT, A1);                 charge(8);   // LEA ($EE4E).w,A1
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    add_b(D0, D0);                                  charge(4);   // ADD.B D0,D0
    add_b(read8(A1), D0);                           charge(8);   // ADD.B (A1),D0
    movea_l(ZONE_MUSIC_TABLE, A2);                  charge(12);  // LEA ($005F82).l,A2
    move_b(read8(A2 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A2,D0.W),D0
    move_w_m(D0, LEVEL_MUSIC);                      charge(12);  // MOVE.W D0,($FF90).w
    btst_m(1, PLAYER_1 + OBJ_STATUS_SECONDARY);     charge(16);  // BTST #1,($B02B).w
    charge(8); if (Z()) goto loc_085B84;                         // BEQ.S loc_085B84
    moveq(0x2C, D0);                                charge(4);   // MOVEQ #$2C,D0
loc_085B84:
    charge(12); JMP(0x001358);                                   // JMP ($001358).l
}
uint32_t func_085B60(uint32_t) { return zone_music(0x085B60); }
uint32_t func_085B84(uint32_t) { return zone_music(0x085B84); }
