// The power-up: an object step that hands player 1 the powered-up state in one go. It
// gives 50 rings (past the usual cap of 999, and without asking the HUD to redraw them),
// starts the palette effect, raises player 1's speed block, sets the special state and the
// animation, puts the player under object control, and starts effect objects in reserved
// slots 96 or 102 by writing only their code pointers, chosen by the player mode.
#include "game/hud/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

constexpr uint32_t POWER_UP_SLOT_96 = OBJECT_SLOTS + 96 * OBJECT_SLOT_SIZE;     // $FFCBC0
constexpr uint32_t POWER_UP_SLOT_102 = OBJECT_SLOTS + 102 * OBJECT_SLOT_SIZE;   // $FFCD7C
constexpr uint32_t POWERED_UP_MAPPINGS = 0x146816;   // player 1's mappings in player modes 0 and 1
constexpr uint32_t ORBITING_SPRITES = 0x019348;      // code pointers of the effect objects
constexpr uint32_t SPARKLE_SPRITES = 0x01A170;
constexpr uint32_t POWER_UP_EFFECT = 0x01A494;

// Object step: routine 10 from now on, the level clock runs again, the palette effect's
// frame back to 0; the set-up returns to the object run.
uint32_t func_05E39E(uint32_t) {
    move_b_m(10, A0 + OBJ_ROUTINE);                 charge(16);  // MOVE.B #10,5(A0)
    move_b_m(1, HUD_TIMER_RUNNING);                 charge(16);  // MOVE.B #1,($FE1E).w
    clr_w_m(PAL_EFFECT_FRAME);                      charge(16);  // CLR.W ($F65C).w
    charge(12); JMP(0x08648C);                                   // JMP ($08648C).l
}

// Power-up set-up of player 1; changes only memory and the condition codes.
uint32_t func_08648C(uint32_t) {
    add_w_m(50, RINGS);                             charge(20);  // ADDI.W #50,($FE20).w
    move_b_m(1, PAL_EFFECT_B);                      charge(16);  // MOVE.B #1,($F65F).w
    move_b_m(0x0F, PAL_EFFECT_A);                   charge(16);  // MOVE.B #$F,($F65E).w
    move_b_m(1, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #1,($FE19).w
    move_w_m(60, SPECIAL_RING_DRAIN_TIMER);         charge(16);  // MOVE.W #60,($F670).w
    move_w_m(0x800, P1_TOP_SPEED);                  charge(16);  // MOVE.W #$800,($F760).w
    move_w_m(0x18, P1_ACCELERATION);                charge(16);  // MOVE.W #$18,($F762).w
    move_w_m(0xC0, P1_DECELERATION);                charge(16);  // MOVE.W #$C0,($F764).w
    move_b_m(0x1F, PLAYER_1 + OBJ_ANIM);            charge(16);  // MOVE.B #$1F,($B020).w
    cmp_w(2, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #2,($FF08).w
    charge(8); if (Z()) goto partner_mode;                       // BEQ.S partner_mode
    charge(10); if (!C()) goto other_modes;                      // BCC.S other_modes
    // Player modes 0 and 1: the powered-up form's own mappings and faster speeds, and
    // orbiting sprites from slot 102.
    move_l_m(POWERED_UP_MAPPINGS, PLAYER_1 + OBJ_MAPPINGS);charge(24); // MOVE.L #$146816,($B00C).w
    move_b_m(0xFF, PLAYER_SPECIAL_STATE);           charge(16);  // MOVE.B #$FF,($FE19).w
    move_w_m(0xA00, P1_TOP_SPEED);                  charge(16);  // MOVE.W #$A00,($F760).w
    move_w_m(0x30, P1_ACCELERATION);                charge(16);  // MOVE.W #$30,($F762).w
    move_w_m(0x100, P1_DECELERATION);               charge(16);  // MOVE.W #$100,($F764).w
    move_l_m(ORBITING_SPRITES, POWER_UP_SLOT_102);  charge(24);  // MOVE.L #$019348,($CD7C).w
    charge(10); goto object_control;                             // BRA.S object_control
partner_mode:
    // Player mode 2: the partner's speed block too, and sparkles from slot 102.
    move_b_m(0, PLAYER_SPECIAL_STATE);              charge(16);  // MOVE.B #0,($FE19).w
    move_b_m(1, PLAYER_STATE_FLAGS);                charge(16);  // MOVE.B #1,($F667).w
    move_b_m(0x29, PLAYER_1 + OBJ_ANIM);            charge(16);  // MOVE.B #$29,($B020).w
    move_w_m(0x800, P2_TOP_SPEED);                  charge(16);  // MOVE.W #$800,($FEC0).w
    move_w_m(0x18, P2_ACCELERATION);                charge(16);  // MOVE.W #$18,($FEC2).w
    move_w_m(0xC0, P2_DECELERATION);                charge(16);  // MOVE.W #$C0,($FEC4).w
    move_l_m(SPARKLE_SPRITES, POWER_UP_SLOT_102);   charge(24);  // MOVE.L #$01A170,($CD7C).w
    charge(10); goto object_control;                             // BRA.S object_control
other_modes:
    move_l_m(POWER_UP_EFFECT, POWER_UP_SLOT_96);    charge(24);  // MOVE.L #$01A494,($CBC0).w
object_control:
    move_b_m(0x81, PLAYER_1 + OBJ_OBJECT_CONTROL);  charge(16);  // MOVE.B #$81,($B02E).w
    move_b_m(0, PLAYER_1 + OBJ_INVINCIBILITY_TIMER);charge(16);  // MOVE.B #0,($B035).w
    bset_m(1, PLAYER_1 + OBJ_STATUS_SECONDARY);     charge(20);  // BSET #1,($B02B).w
    RTS();                                                       // RTS
}
