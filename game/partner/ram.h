// Work-RAM names of the second playable character and of the partner logic that steers it.
// The player record's fields are the lead character's (game/players/ram.h); piece names of
// the same offsets are in the comments there and here.
#pragma once
#include <cstdint>

#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/players/ram.h"

// ---- Fields of character 1's record beyond the lead character's names ----------------------
// +$25 flight_timer, +$2F flight state (OBJ_AIR_ACTION), +$3D roll_charge_flag
// (OBJ_SPIN_CHARGE_FLAG), +$3E roll_charge_counter (OBJ_SPIN_CHARGE_COUNTER), +$32 move_lock
// (OBJ_CONTROL_LOCK_TIMER), +$34 invulnerable_timer (OBJ_FLASH_TIMER), +$36 speed_up_timer
// (OBJ_SPEED_SHOES_TIMER), +$2C air_count (OBJ_AIR_LEFT), +$2D flip_mode (OBJ_FLIP_FLAGS).
constexpr uint32_t OBJ_FLIGHT_TIMER = 0x25;            // byte: flight time left in units of 2 frames (0xF0 at a flight start); 0 = tired
constexpr uint32_t OBJ_ATTACHED_PARENT = 0x30;         // word: the attached sprite's character slot (low word)
constexpr uint32_t OBJ_ATTACHED_LAST_ANIM = 0x34;      // byte: the attached sprite's selection index last turned into an animation

// ---- Partner logic ----------------------------------------------------------------------------
// Named elsewhere: partner_human_timer $FFF702 (PARTNER_AI_STATE, game/objects/ram.h: 600 frames
// of priority for a person on controller 2), partner_ai_routine $FFF708 (PARTNER_AI_ROUTINE,
// game/level/ram.h: the partner state, even 0x00-0x22).
constexpr uint32_t SCRL_WORD = LEVEL_VARIABLES;        // word, the first of LEVEL_VARIABLES: the first word of the object the partner last stood on while on screen
constexpr uint32_t PARTNER_AI_TIMER = 0xFFF704;        // word: frame counter of the partner states
constexpr uint32_t PARTNER_TARGET_X = 0xFFF70A;        // word
constexpr uint32_t PARTNER_TARGET_Y = 0xFFF70C;        // word
constexpr uint32_t PARTNER_FLAP_COUNTER = 0xFFF70E;    // byte
constexpr uint32_t PARTNER_JUMP_HELD = 0xFFF70F;       // byte: nonzero while a jump the logic started is held
constexpr uint32_t PARTNER_CARRY_FLAG = 0xFFF73E;      // byte: nonzero while character 1 carries the lead (word with the next)
constexpr uint32_t PARTNER_REGRAB_TIMER = 0xFFF73F;    // byte
constexpr uint32_t CARRY_XVEL = 0xFFF744;             // word: the x velocity the carry last gave the lead
constexpr uint32_t CARRY_YVEL = 0xFFF74C;             // word: the y velocity the carry last gave the lead
constexpr uint32_t PARTNER_SAVED_CHECKPOINT = 0xFFF746;  // byte: checkpoint_state at character 1's init
constexpr uint32_t PARTNER_HOMING_FLAG = 0xFFFAAC;    // byte: 0xFF while the steered-flight partner homes in on the lead
constexpr uint32_t STREAM_FLAG_P2 = 0xFFF7C9;          // byte: character 1 is driven by a push region
constexpr uint32_t P2_LOADED_ART_FRAME = 0xFFF7DE;     // byte: the mapping frame whose art was loaded last for character 1 (last_art_frame)
constexpr uint32_t ATTACHED_LOADED_ART_FRAME = 0xFFF7DF;  // byte: the same for character 1's attached sprite
constexpr uint32_t BONUS_AREA_ANGLE = HISTORY_PAD_STATUS;  // byte: the bonus area's rotation angle (zone 0x15; elsewhere the history block HISTORY_PAD_STATUS)

// ---- Reserved slots -----------------------------------------------------------------------------
constexpr uint32_t ATTACHED_SPRITE_SLOT = 0xFFCC0A;    // object slot 97: character 1's attached sprite

// ---- ROM tables -----------------------------------------------------------------------------------
constexpr uint32_t CHAR1_ROUTINE_TABLE = 0x0136BC;     // 7 word offsets by routine
constexpr uint32_t CHAR1_MODE_TABLE = 0x0138F6;        // 4 word offsets by status AND 6
constexpr uint32_t PARTNER_STATE_TABLE = 0x0139EC;     // 18 word offsets by partner_ai_routine
constexpr uint32_t CHAR1_MAPPINGS = 0x148EB8;          // character 1's sprite mappings
constexpr uint32_t CHAR1_ROLL_SPEEDS = 0x01530E;       // 9 words: charged-roll release speeds
constexpr uint32_t CHAR1_ROLL_SPEEDS_POWERED = 0x015320;  // 9 words: the same in the powered-up form
