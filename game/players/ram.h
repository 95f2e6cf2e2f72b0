// Work-RAM names of the playable characters: the player record's own fields (where an offset
// means something else for another object class, that class has its own constant), the
// position and pad history, and the player state outside the slots.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

// ---- The player record's own fields (A0 = the player's slot) ---------------------------------
// The fields every layer names are in runtime/game_ram.h: OBJ_OBJECT_CONTROL (+$2E),
// OBJ_CHAR_ID (+$38), OBJ_SURFACE_LOCK (+$3C, also slide_inhibit: nonzero, no steep-slope
// slide-off), OBJ_RIGHT_WALL_LOCK (+$41), OBJ_STANDING_ON (+$42, also standing_object),
// OBJ_DEFAULT_Y_RADIUS/X_RADIUS (+$44/+$45), OBJ_TOP_SOLID_BIT/SIDE_SOLID_BIT (+$46/+$47).
constexpr uint32_t OBJ_FLIP_ANGLE = 0x27;              // byte: in-air somersault angle
constexpr uint32_t OBJ_AIR_LEFT = 0x2C;                // byte: air counter underwater, 30 at init
constexpr uint32_t OBJ_FLIP_FLAGS = 0x2D;              // byte: somersault mode
constexpr uint32_t OBJ_AIR_ACTION = 0x2F;              // byte: nonzero once the in-air action was used
constexpr uint32_t OBJ_FLIPS_LEFT = 0x30;              // byte: somersault turns still to make
constexpr uint32_t OBJ_FLIP_SPEED = 0x31;              // byte: somersault angle step a frame, 4 at init
constexpr uint32_t OBJ_CONTROL_LOCK_TIMER = 0x32;      // word: frames the ground movement ignores left and right (also OBJ_MOVE_LOCK)
constexpr uint32_t OBJ_FLASH_TIMER = 0x34;             // byte: frames of invulnerability after a hit
constexpr uint32_t OBJ_SPEED_SHOES_TIMER = 0x36;       // byte: speed shoes left, units of 8 frames
constexpr uint32_t OBJ_SOLID_REPORT = 0x37;            // byte: bit 7 asks for contacts; 6 side, 5 bottom
constexpr uint32_t OBJ_LOOK_DELAY = 0x39;              // byte: frames up or down has been held standing
constexpr uint32_t OBJ_LAST_SENSOR_ANGLE_A = 0x3A;     // byte: sensor_angle_a after the movement mode
constexpr uint32_t OBJ_LAST_SENSOR_ANGLE_B = 0x3B;     // byte: sensor_angle_b after the movement mode
constexpr uint32_t OBJ_SPIN_CHARGE_FLAG = 0x3D;        // byte: nonzero while a charged spin is charged
constexpr uint32_t OBJ_SPIN_CHARGE_COUNTER = 0x3E;     // word: 0 to 0x0800
constexpr uint32_t OBJ_JUMPING = 0x40;                 // byte: nonzero after a jump, cleared on landing

// status (+$2A) bit numbers
constexpr int STATUS_FACING_LEFT = 0;
constexpr int STATUS_IN_AIR = 1;
constexpr int STATUS_ROLLING = 2;
constexpr int STATUS_ON_OBJECT = 3;
constexpr int STATUS_ROLL_JUMP = 4;
constexpr int STATUS_PUSHING = 5;
constexpr int STATUS_UNDERWATER = 6;
// status_secondary (+$2B) bit numbers
constexpr int STATUS2_SHIELD = 0;
constexpr int STATUS2_INVINCIBLE = 1;
constexpr int STATUS2_SPEED_SHOES = 2;
constexpr int STATUS2_DASH_SHIELD = 4;              // the shield kinds the power-up items set with bit 0
constexpr int STATUS2_JUMP_SHIELD = 5;
constexpr int STATUS2_BOUNCE_SHIELD = 6;
constexpr int STATUS2_NO_INPUT = 7;

// routine (+$05) states
constexpr uint8_t PLAYER_ROUTINE_INIT = 0;
constexpr uint8_t PLAYER_ROUTINE_CONTROL = 2;
constexpr uint8_t PLAYER_ROUTINE_HURT = 4;
constexpr uint8_t PLAYER_ROUTINE_DEATH = 6;
constexpr uint8_t PLAYER_ROUTINE_RESTART = 8;
constexpr uint8_t PLAYER_ROUTINE_WAIT_CAMERA = 10;
constexpr uint8_t PLAYER_ROUTINE_DROWNED = 12;

// ---- Player state outside the slots ----------------------------------------------------------
// Named elsewhere: ctrl_p1_held/press (CTRL_P1_HELD), control_lock_p1/p2 (CONTROL_LOCK_P1/P2),
// reverse_gravity (REVERSE_GRAVITY), player_special_state, edit_mode, edit_mode_enable,
// p1_in_velocity_box (WATER_CURRENT_FLAGS), camera_y_offset (CAMERA_Y_OFFSET),
// camera_y_offset_p2 (CAMERA_Y_OFFSET_DEFAULT), camera_track_word(_p2), camera_x_locked,
// camera_y_locked, saved_player_x/y (SAVED_PLAYER_X/Y).
constexpr uint32_t EDIT_MODE_KIND = 0xFFFE09;          // byte: edit_mode's low byte, 1 placement, 2 frame viewer
// The effect slots 98-100 (P1_EFFECT_SLOT, P2_EFFECT_SLOT, and ITEM_EFFECT_SLOT, the
// shield's) are in runtime/game_ram.h.
constexpr uint32_t SAVED_PLAYER_ART = 0xFFFE38;        // word: restart art_tile of slot 0
constexpr uint32_t SAVED_PLAYER_LAYER = 0xFFFE3A;      // word: restart top/side solidity pair of slot 0
constexpr uint32_t SAVED_P2_X = 0xFFFE4C;              // word: restart x of competition slot 1
constexpr uint32_t SAVED_P2_Y = 0xFFFE4E;              // word
constexpr uint32_t SAVED_P2_ART = 0xFFFE56;            // word
constexpr uint32_t SAVED_P2_LAYER = 0xFFFE58;          // word
// $FFFFB1 (7 or more: the transformation is possible and takes the higher form) and
// $FFFFBA (nonzero: progress_count no longer allows it) are PROGRESS_FULL_COUNT and
// ITEM_HIGH_FLAG of runtime/game_ram.h.
constexpr uint32_t FORM_EFFECT_SLOT = RESERVED_SLOTS + 2 * OBJECT_SLOT_SIZE;  // object slot 96: the special form's companion effect (the speed effect's slot)
constexpr uint32_t FORM_ORBIT_SLOTS = RESERVED_SLOTS + 8 * OBJECT_SLOT_SIZE;  // object slot 102: the first of the higher form's four orbiting sprites (the invulnerability sprites' slots)
constexpr uint32_t FALL_DEATH_OFF = 0xFFF665;          // byte: nonzero, falling out of the level does not kill
constexpr uint32_t P1_LOADED_ART_FRAME = 0xFFF766;      // byte: the mapping frame whose art was loaded last for slot 0
constexpr uint32_t EDIT_SAVED_ART_TILE = 0xFFFFCE;     // word: the art_tile kept by edit mode (also saved_art_tile: written by the death routine)
constexpr uint32_t EDIT_SAVED_MAPPINGS = 0xFFFFCA;     // long: the mappings kept by edit mode
constexpr uint32_t EDIT_ITEM = 0xFFFE06;               // byte: edit mode's selected entry of the act's object list
constexpr uint32_t EDIT_MOVE_DELAY = 0xFFFE0A;         // byte: frames before a held direction moves the edit cursor again
constexpr uint32_t EDIT_MOVE_SPEED = 0xFFFE0B;         // byte: edit cursor speed, (value + 1) x 0x1000 a move
constexpr uint32_t P1_RESPAWN_FLAG = 0xFFF74A;         // byte: 1 after slot 0's competition respawn (the race object reads it)
constexpr uint32_t P2_RESPAWN_FLAG = 0xFFF74B;         // byte: the same for slot 1
constexpr uint32_t P2_COUNT = 0xFFFEC7;                // byte: cleared with the HUD timer at game over and time over
constexpr uint32_t END_OF_GAME_TEXT_CODE = 0x02D5C6;   // code of the game-over and time-over text objects (slots 2 and 3)

// The partner history (HISTORY_INDEX, HISTORY_INDEX_P2, HISTORY_PAD_STATUS, HISTORY_POSITIONS)
// is in runtime/game_ram.h: the camera reads it too.

// ---- ROM tables ------------------------------------------------------------------------------
constexpr uint32_t PLAYER_SPEED_ROWS = 0x1E3C00;       // 8 bytes per char_id: top speed, accel, decel, unused
constexpr uint32_t PLAYER_MAPPINGS = 0x146620;         // the lead character's mapping table
constexpr uint32_t COMPETITION_MAPPINGS_0 = 0x29FC3A;  // competition, character 0
constexpr uint32_t COMPETITION_MAPPINGS = 0x2A02AA;    // competition, other characters
