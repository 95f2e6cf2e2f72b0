// Work-RAM and field names of character 2, the third playable character, played in slot 0.
// The player record's fields are the lead character's (game/players/ram.h); the names the
// character 2 code gives the same offsets are in the comments here.
#pragma once
#include <cstdint>

#include "game/collision/ram.h"
#include "game/common_objects/ram.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"

// ---- Fields of character 2's record beyond the lead character's names --------------------
// +$2F glide_state (OBJ_AIR_ACTION: the glide state is character 2's air action; values
// below), +$32 move_lock (OBJ_CONTROL_LOCK_TIMER), +$34 invulnerable_time (OBJ_FLASH_TIMER),
// +$35 invincibility_time (OBJ_INVINCIBILITY_TIMER), +$36 speed_shoes_time
// (OBJ_SPEED_SHOES_TIMER), +$2C air_left (OBJ_AIR_LEFT), +$39 look delay (OBJ_LOOK_DELAY),
// +$3A/+$3B probe_angle_a/b (OBJ_LAST_SENSOR_ANGLE_A/B), +$3D charged-spin flag
// (OBJ_SPIN_CHARGE_FLAG), +$40 jump flag (OBJ_JUMPING), +$42 the object stood on
// (OBJ_STANDING_ON).
constexpr uint32_t OBJ_GLIDE_ANGLE = 0x25;             // byte: glide direction (0 right, 0x80 left); on a wall the climb step counter, climbing a ledge the table offset
constexpr uint32_t OBJ_WALL_GRAB_X = 0x12;             // word: the x at which a wall was grabbed (the x fraction's word otherwise)

// glide_state (+$2F) values
constexpr uint8_t GLIDE_NONE = 0;
constexpr uint8_t GLIDE_GLIDING = 1;
constexpr uint8_t GLIDE_FALLING = 2;
constexpr uint8_t GLIDE_SLIDING = 3;
constexpr uint8_t GLIDE_ON_WALL = 4;
constexpr uint8_t GLIDE_CLIMBING_LEDGE = 5;

// ---- State outside the slot ----------------------------------------------------------------
// Named elsewhere: char2_wall_lock $FFF74F (CHAR2_WALL_LOCK, game/scroll/ram.h: bit 7 set,
// no wall is held), p1_art_frame $FFF766 (P1_LOADED_ART_FRAME, game/players/ram.h),
// bg_collision $FFF664 (BG_COLLISION), x_shake_timer $FFEF66 (X_SHAKE_TIMER), speed block
// $FFF760 (P1_TOP_SPEED), camera_y_offset $FFEE2C (CAMERA_Y_OFFSET), p1_effect_slot $FFCC54
// (P1_EFFECT_SLOT), edit_mode_flag $FFF7C8 (WATER_CURRENT_FLAGS), the breathing-bubble
// object in slot 94 (AIR_P1_CONTROLLER, code AIR_BUBBLE_CODE, player long AIR_PLAYER).
constexpr uint32_t CHAR2_MOVE_STATE = 0xFFF74E;        // byte: glide collision results, bits below
constexpr int MOVE_STATE_IN_AIR = 1;                   // char2_move_state bit: the glide or fall is still in the air
constexpr int MOVE_STATE_WALL = 5;                     // char2_move_state bit: a wall stopped the character
constexpr int WALL_LOCK_BIT = 7;                       // char2_wall_lock bit: walls cannot be held

// ---- Speed sets (top speed, acceleration, deceleration) --------------------------------------
constexpr uint16_t C2_TOP_SPEED = 0x600, C2_ACCELERATION = 0xC, C2_DECELERATION = 0x80;
constexpr uint16_t C2_WATER_TOP_SPEED = 0x300, C2_WATER_ACCELERATION = 6, C2_WATER_DECELERATION = 0x40;
constexpr uint16_t C2_FORM_TOP_SPEED = 0x800, C2_FORM_ACCELERATION = 0x18, C2_FORM_DECELERATION = 0xC0;
constexpr uint16_t C2_FORM_WATER_TOP_SPEED = 0x400, C2_FORM_WATER_ACCELERATION = 0xC, C2_FORM_WATER_DECELERATION = 0x60;

// ---- ROM tables and code pointers --------------------------------------------------------------
constexpr uint32_t CHAR2_ROUTINE_TABLE = 0x01649C;     // 7 word offsets by routine
constexpr uint32_t CHAR2_MODE_TABLE = 0x016642;        // 4 word offsets by status AND 6
constexpr uint32_t CHAR2_MAPPINGS = 0x14A8D6;          // character 2's sprite mappings
constexpr uint32_t CLIMB_UP_TABLE = 0x016F3E;          // 4 x {frame, x step, y step, delay}
constexpr uint32_t GLIDE_FRAME_TABLE = 0x016FEE;       // 8 mapping frames by glide-angle sector
