// Work-RAM names of the level mode: start-up and restart state, the demo player, the
// oscillators and shared counters, the collision tables, the act item list, and the
// level data in RAM. Names common to every layer are in runtime/game_ram.h; those of the
// system services, the objects and the scroll engine in their folders' ram.h.
#pragma once
#include <cstdint>

#include "game/scroll/ram.h"
#include "game/system/ram.h"

// ---- Level start-up and restarts ---------------------------------------------------------
constexpr uint32_t DEMO_NUMBER = 0xFFFFD0;             // word: nonzero while a demo plays; negative, a quick start
constexpr uint32_t CHECKPOINT_STATE = 0xFFFE2A;        // byte: 0 fresh start, else a restart or a return
constexpr uint32_t SAVED_ZONE_ACT = 0xFFFE2C;          // word: zone/act of the stage-exit save
constexpr uint32_t SAVED_RINGS = 0xFFFE32;             // word
constexpr uint32_t SAVED_RING_AWARD_FLAGS = 0xFFFE43;  // byte
constexpr uint32_t SAVED_STATE_C = 0xFFFE47;           // byte: bits 4-6 the item effect to restore
constexpr uint32_t SPECIAL_RETURN_FLAG = 0xFFFE48;     // byte: nonzero, back from the separate play area
constexpr uint32_t RETURN_ZONE_ACT = 0xFFFE4A;         // word
constexpr uint32_t SAVED_PLAYER_STATUS2 = 0xFFFF96;    // byte: bits 4-6 the item effect to restore
constexpr uint32_t SAVED_BG_STATE = 0xFFFF9A;          // word: apparent_zone_act of the stage-exit save
constexpr uint32_t RETURN_APPARENT_ZONE_ACT = 0xFFFF9C;  // word
constexpr uint32_t APPARENT_ZONE_ACT = 0xFFEE4E;       // word
// $FFFF0A, the player mode chosen before the level, is REQUESTED_PLAYER_MODE of runtime/game_ram.h.
constexpr uint32_t DEBUG_FLAGS = 0xFFFFE2;             // byte: nonzero, debug features on
constexpr uint32_t LEVEL_MUSIC = 0xFFFF90;             // word: the music started at level start
constexpr uint32_t SKIP_TITLE_CARD = 0xFFEE5E;         // byte: nonzero, no title card this start
constexpr uint32_t LEVEL_RESTART = 0xFFFE02;           // word: nonzero, the loop restarts the level
constexpr uint32_t LEVEL_FRAME_FLAGS = 0xFFF794;       // word: the fade-out loop's step counter
constexpr uint32_t CTRL_P2_HELD = 0xFFF66A;            // pad of the character in slot 1, held (press at +1)
constexpr uint32_t CONTROL_LOCK_P1 = 0xFFF7CA;         // byte: nonzero, player 1's pad is not read
constexpr uint32_t CONTROL_LOCK_P2 = 0xFFF7CB;         // byte
constexpr uint32_t RING_AWARD_FLAGS = 0xFFFE1B;        // byte: bits 1 and 2, the 100- and 200-ring lives given
constexpr uint32_t P2_RINGS = 0xFFFED0;                // word
constexpr uint32_t P2_LEVEL_TIME = 0xFFFED2;           // long
constexpr uint32_t LEVEL_BYTE_F622 = 0xFFF622;         // byte
constexpr uint32_t RINGS_COLLECTED_P1 = 0xFFFEC8;      // word: ring total (also ring_total)
constexpr uint32_t RINGS_COLLECTED_P2 = 0xFFFECA;      // word
constexpr uint32_t EXTRA_LIVES_AWARDED = 0xFFFECC;     // word (also extra_life_count, p1_item_tally)
constexpr uint32_t LEVEL_WORD_FECE = 0xFFFECE;         // word
constexpr uint32_t LEVEL_WORD_FEDE = 0xFFFEDE;         // word
constexpr uint32_t LEVEL_VARIABLES = 0xFFF700;         // 64 longs the level start clears
constexpr uint32_t LEVEL_START_SLOT = OBJECT_SLOTS + 5 * OBJECT_SLOT_SIZE;  // object slot 5, written by the level start
constexpr uint32_t TITLE_CARD_SLOT = OBJECT_SLOTS + 8 * OBJECT_SLOT_SIZE;  // object slot 8: the zone title card
constexpr uint32_t PARTNER_AI_ROUTINE = 0xFFF708;      // word: the computer partner's routine, 0 = start
constexpr uint32_t CAMERA_FROZEN = 0xFFEE30;           // byte
constexpr uint32_t SPLIT_CHAR_P1 = 0xFFFFEA;           // byte: character of player 1 in split screen
constexpr uint32_t SPLIT_CHAR_P2 = 0xFFFFEB;           // byte
constexpr uint32_t SCREEN_STATE = 0xFFEF49;            // byte: nonzero, split screen places player 2 too
constexpr uint32_t BONUS_AREA_WORD = 0xFFE406;         // word, cleared when the bonus area starts
constexpr uint32_t BONUS_AREA_BYTE = 0xFFE408;         // byte, the same

// ---- Split-screen loop --------------------------------------------------------------------
constexpr uint32_t SPLIT_STEP_ACCUMULATOR = 0xFFFF7C;  // word: pad 2 at level start, then the accumulator
constexpr uint32_t SPLIT_STEP_RATE = 0xFFFF7E;         // word: added three times a frame; 0 = no extra steps
constexpr uint32_t SOUND_TEST_VALUE = 0xFFFF84;        // word

// ---- Demo playback --------------------------------------------------------------------------
constexpr uint32_t DEMO_START_PREV = 0xFFEF50;         // byte: 0xFF when the real start was held last frame
constexpr uint32_t DEMO_PTR = 0xFFEF52;                // long: the sequence byte of the next frame
constexpr uint32_t DEMO_RUN_COUNT = 0xFFEF78;          // byte: frames left in the run, minus one
constexpr uint32_t DEMO_PREV_BUTTONS = 0xFFEF79;       // byte: the recorded buttons of the previous frame
constexpr uint32_t DEMO_INDEX = 0xFFEF7A;              // word: which sequence

// ---- Oscillators and shared counters ---------------------------------------------------------
constexpr uint32_t OSCILLATOR_DIRECTIONS = 0xFFFE6E;   // word: oscillator k owns bit 15 - k
constexpr uint32_t OSCILLATORS = 0xFFFE70;             // 16 records of {value word, speed word}
constexpr uint32_t RING_ANIM_TIMER = 0xFFFEB2;         // byte
constexpr uint32_t RING_ANIM_FRAME = 0xFFFEB3;         // byte: 0-3
constexpr uint32_t PICKUP_FLAGS = 0xFFFEB6;            // byte: count-down speed of the pick-up animation
constexpr uint32_t PICKUP_ANIM_FRAME = 0xFFFEB7;       // byte: 0-3
constexpr uint32_t PICKUP_ANIM_ACCUM = 0xFFFEB8;       // word
constexpr uint32_t SWING_ANGLE = 0xFFFEBA;             // word: its high byte is the swing angle

// ---- Collision tables -------------------------------------------------------------------------
constexpr uint32_t COLLISION_INDEX_PTR = 0xFFF796;     // long: the index the terrain sensors read
constexpr uint32_t COLLISION_TABLE_1 = 0xFFF7B4;       // long: first-layer index of the act
constexpr uint32_t COLLISION_TABLE_2 = 0xFFF7B8;       // long: second-layer index of the act
constexpr uint32_t SENSOR_ANGLE_A = 0xFFF768;          // byte: angle found by the first terrain probe (the byte after it is the sensor's scratch)
constexpr uint32_t SENSOR_ANGLE_B = 0xFFF76A;          // byte: angle found by the second probe of a pair
constexpr uint32_t CHUNK_ADDRESS_TABLE = 0x00F02A;     // ROM: 256 words, the low word of each chunk's address in chunk RAM
constexpr uint32_t COLLISION_ANGLE_TABLE = 0x096000;   // ROM: one surface angle byte per collision shape
constexpr uint32_t COLLISION_HEIGHT_TABLE = 0x096100;  // ROM: 16 signed column heights per shape
constexpr uint32_t COLLISION_WIDTH_TABLE = 0x097100;   // ROM: 16 signed row widths per shape

// ---- Act item list (zone 9) --------------------------------------------------------------------
constexpr uint32_t ITEM_LIST_ROUTINE = 0xFFFE65;       // byte: 0 set the window up, 2 follow the camera
constexpr uint32_t ITEM_LIST_START = 0xFFFE66;         // long: first entry of the window
constexpr uint32_t ITEM_LIST_END = 0xFFFE6A;           // long: first entry past the window

// ---- ROM tables the level mode reads ------------------------------------------------------------
constexpr uint32_t LEVEL_MUSIC_TABLE = 0x005F82;       // one music id per zone and act
constexpr uint32_t LEVEL_DATA_TABLE = 0x091F0C;        // 24 bytes per zone and act
constexpr uint32_t LAYOUT_POINTER_TABLE = 0x09D5C0;    // one layout address per zone and act
constexpr uint32_t LEVEL_COLLISION_INDEX_TABLE = 0x098100;  // one first-layer index address per zone and act
constexpr uint32_t DEMO_TABLE = 0x0075FA;              // 7 sequence addresses
constexpr uint32_t OSCILLATOR_INIT_TABLE = 0x0076FA;   // 33 words
constexpr uint32_t OSCILLATOR_PARAM_TABLE = 0x007792;  // 16 {acceleration, centre} pairs
constexpr uint32_t SPLIT_SCREEN_PALETTE = 0x006C0C;    // 16 colour words
constexpr uint32_t ITEM_LIST_ACT0 = 0x0CAD00;
constexpr uint32_t ITEM_LIST_ACT1 = 0x0CB81A;
constexpr uint32_t ITEM_SPRITE_TABLE = 0x01CBBE;       // 8-byte one-sprite frames

// ---- Camera: bounds, tracking, vertical follow and the boundary events -----------------------
constexpr uint32_t CAMERA_X_DIFF = 0xFFEE00;           // word: camera 1's movement this frame, pixels x 256
constexpr uint32_t CAMERA_Y_DIFF = 0xFFEE02;           // word
constexpr uint32_t CAMERA_X_DIFF_P2 = 0xFFEE04;        // word: the same for camera 2 (split screen)
constexpr uint32_t CAMERA_Y_DIFF_P2 = 0xFFEE06;        // word
constexpr uint32_t CAMERA_FLAGS = 0xFFEE08;            // byte: cleared by the camera set-up
constexpr uint32_t CAMERA_X_LOCKED = 0xFFEE0A;         // byte: nonzero, camera 1 does not move
constexpr uint32_t CAMERA_Y_LOCKED = 0xFFEE0B;         // byte: nonzero, camera 2 does not move (split screen)
constexpr uint32_t CAMERA_MIN_X_TARGET = 0xFFEE0C;     // word
constexpr uint32_t CAMERA_MAX_X_TARGET = 0xFFEE0E;     // word
constexpr uint32_t CAMERA_MIN_Y_TARGET = 0xFFEE10;     // word
constexpr uint32_t CAMERA_MAX_Y_TARGET = 0xFFEE12;     // word: camera_max_y is eased toward it every frame
constexpr uint32_t CAMERA_MIN_X = 0xFFEE14;            // word: camera 1's bounds block (min x, max x, min y, max y)
constexpr uint32_t CAMERA_MAX_X = 0xFFEE16;            // word
constexpr uint32_t CAMERA_MAX_Y = 0xFFEE1A;            // word (camera_min_y, $FFEE18, is CAMERA_MIN_Y)
constexpr uint32_t CAMERA_BOUNDS_COPY = 0xFFEE1C;      // long: camera 2's min x and max x
constexpr uint32_t CAMERA_BOUNDS_COPY_2 = 0xFFEE20;    // long: camera 2's min y and max y
constexpr uint32_t CAMERA_TRACK_WORD = 0xFFEE24;       // word: high byte, frames of horizontal lag left
constexpr uint32_t CAMERA_TRACK_WORD_P2 = 0xFFEE28;    // word
// $FFEE2A, the index word of camera 2's history, is HISTORY_INDEX_P2 of runtime/game_ram.h.
constexpr uint32_t CAMERA_Y_OFFSET = 0xFFEE2C;         // word: the followed player's rest line, 0x60
constexpr uint32_t CAMERA_Y_OFFSET_DEFAULT = 0xFFEE2E; // word
constexpr uint32_t CAMERA_TRACK_STATE = 0xFFEE32;      // byte: set when the bottom limit moved
constexpr uint32_t CAMERA_AUX_FLAG = 0xFFEE39;         // byte: nonzero, the ground follow is always fast
constexpr uint32_t CAMERA_SETUP_WORD_2 = 0xFFF660;     // word: cleared by the camera set-up
constexpr uint32_t CAMERA_SETUP_WORD_3 = 0xFFF662;     // word
constexpr uint32_t CAMERA_EFFECT_BYTE = 0xFFF676;      // byte: one frame of following the focus point
constexpr uint32_t CAMERA_FOCUS_X = 0xFFF678;          // word
constexpr uint32_t CAMERA_FOCUS_Y = 0xFFF67C;          // word
// $FFE500 (64 entries {x, y} of player 1) and $FFE400 (the same of player 2 in split screen)
// are HISTORY_POSITIONS and HISTORY_PAD_STATUS of runtime/game_ram.h.
constexpr uint32_t SAVED_PLAYER_X = 0xFFFE2E;          // word: restart position
constexpr uint32_t SAVED_PLAYER_Y = 0xFFFE30;          // word
constexpr uint32_t SAVED_LEVEL_TIME = 0xFFFE34;        // long
constexpr uint32_t WATER_LEVEL_TARGET = 0xFFF64A;      // word
constexpr uint32_t CAMERA_BOUNDS_TABLE = 0x01BCC6;     // ROM: 8 bytes per zone and act: min x, max x, min y, max y
constexpr uint32_t START_POSITION_TABLE = 0x1E3C18;    // ROM: {x, y} per zone and act, player modes 0-2
constexpr uint32_t START_POSITION_TABLE_MODE3 = 0x1E3CD8;  // ROM: the same for player mode 3
constexpr uint32_t BOUNDS_EVENT_TABLE = 0x01C3F6;      // ROM: word offsets of the acts' event routines
constexpr uint32_t BOTTOM_BOUND_X_LIST = 0x01C60A;     // ROM: {bottom limit, camera x up to} of zone 0 act 0

// ---- Water, water events, currents and slides ------------------------------------------------
constexpr uint32_t WATER_LEVEL = 0xFFF646;             // word: the surface's level y this frame
constexpr uint32_t WATER_LEVEL_MEAN = 0xFFF648;        // word: the height that moves toward the target
constexpr uint32_t WATER_SPEED = 0xFFF64C;             // byte: pixels a frame toward the target
constexpr uint32_t WATER_ROUTINE = 0xFFF64D;           // byte
constexpr uint32_t WATER_DRAINED = 0xFFF7C2;           // byte: nonzero once an object has drained the water
constexpr uint32_t LEVEL_OBJECT_FLAG_D = 0xFFF7C7;     // byte: bit n, a level object holds the character of slot n
constexpr uint32_t WATER_CURRENT_FLAGS = 0xFFF7C8;     // 2 bytes, one per character: 1 while a current carries it (also edit_mode_flag, p1_in_velocity_box)
constexpr uint32_t BOSS_FLAG_A = 0xFFFAA2;             // byte
constexpr uint32_t SAVED_STATE_A = 0xFFFE42;           // byte: water_palette_first of the restart point
