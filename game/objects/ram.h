// Work-RAM names of the object manager, the sprite-table builders, the object placement and
// the object framework library. The slot table and the object record's fields are common
// names (runtime/game_ram.h); the display lists and the single-screen sprite table are in
// game/system/ram.h. Names are added, never renamed.
#pragma once
#include <cstdint>

#include "game/system/ram.h"

// ---- Object run, moves and range tests -----------------------------------------------------
constexpr uint32_t CAMERA_X_COARSE = 0xFFF7DA;         // word: (camera_x - 0x80) & 0xFF80, the range origin
constexpr uint32_t CAMERA_X_COARSE_2 = 0xFFF7DC;       // word: second range origin (nothing writes it)

// ---- Sprite tables ---------------------------------------------------------------------------
constexpr uint32_t SPRITE_MASK_REQUEST = 0xFFEF3A;     // word: nonzero asks the builder for its mask pass
constexpr uint32_t SPRITE_TABLE_2 = 0xFF7880;          // split screen: the top screen's second table
constexpr uint32_t SPRITE_TABLE_LOWER = 0xFF7B00;      // split screen: the bottom screen's first table
constexpr uint32_t SPRITE_TABLE_LOWER_2 = 0xFF7D80;    // split screen: the bottom screen's second table

// ---- Rings finished by the respawn reset -----------------------------------------------------
constexpr uint32_t RING_SPARKLE_LIST = 0xFFEF80;       // count word, then 63 word entries (0 = empty)

// ---- Object placement from the act's layout --------------------------------------------------
constexpr uint32_t OBJECT_LOAD_ROUTINE = 0xFFF76C;     // byte: 0 start-up, 4 (or 8) windowed, 0x0C load-all done
constexpr uint32_t OBJECT_CODE_TABLE = 0xFFEF5A;       // long: the object code table in use
constexpr uint32_t OBJECT_LAYOUT_RIGHT = 0xFFF772;     // long: first layout entry right of the window
constexpr uint32_t OBJECT_LAYOUT_LEFT = 0xFFF776;      // long: first layout entry inside the window on the left
constexpr uint32_t OBJECT_LAYOUT_RIGHT_RESPAWN = 0xFFF77A;  // word: the address word of that entry's respawn byte
constexpr uint32_t OBJECT_LAYOUT_LEFT_RESPAWN = 0xFFF77C;   // word: the same for the left entry
constexpr uint32_t OBJECT_LAYOUT_COARSE_X = 0xFFF76E;  // word: camera_x & 0xFF80 at the last update (0xFFFF after the start-up)
constexpr uint32_t OBJECT_LAYOUT_COARSE_Y = 0xFFF770;  // word: camera_y & 0xFF80 at the last update
constexpr uint32_t CAMERA_Y_COARSE = 0xFFEF64;         // word: (camera_y - 0x80) & 0xFF80
constexpr uint32_t PRELOAD_RESPAWN_BYTE = 0xFFF712;    // byte: the respawn byte of every load-all object
constexpr uint32_t RESPAWN_TABLE = 0xFFEB00;           // 0x300 bytes, one per layout entry; bit 7 = the object exists
constexpr uint32_t RESPAWN_TABLE_ALT = 0xFF8400;       // 0x200 bytes, used in zone 0x14
constexpr uint32_t OBJECT_LAYOUT_INDEX = 0x1E3D98;     // ROM: one layout address per zone and act
constexpr uint32_t OBJECT_CODE_TABLE_A = 0x094EA2;     // ROM: 256 code pointers, zones 0-6 and 0x0E-0x15
constexpr uint32_t OBJECT_CODE_TABLE_B = 0x0952A2;     // ROM: zones 7-0x0D and 0x16 upward

// ---- Object framework library --------------------------------------------------------------
constexpr uint32_t ART_SLOT_BITS = 0xFFFA9A;           // usage bytes of the VRAM art-slot pools, one bit per area
constexpr uint32_t PARTNER_AI_STATE = 0xFFF702;        // word: the computer partner's state

// ---- Enemy defeat, software-drawn images ---------------------------------------------------
constexpr uint32_t ENEMY_CHAIN = 0xFFF7D0;             // word: enemies destroyed in a row, +2 each
constexpr uint32_t SOFT_RENDER_COUNT = 0xFFF740;       // word: the software renderer's count; 16 x it = image words

// ---- Boss fights, palette fades and palette scripts ----------------------------------------
constexpr uint32_t CAMERA_MAX_X_GOAL = 0xFFFA92;       // word: where camera_max_x goes back to after an arena
constexpr uint32_t CAMERA_MIN_X_GOAL = 0xFFFA94;       // word
constexpr uint32_t CAMERA_MIN_Y_GOAL = 0xFFFA96;       // word
constexpr uint32_t CAMERA_MAX_Y_GOAL = 0xFFFA98;       // word
constexpr uint32_t BOSS_DEFEATED_FLAG = 0xFFFAA8;      // byte: $FF from a boss's end until the stage flow clears it
constexpr uint32_t END_OF_ACT_FLAG = 0xFFFAAA;         // byte: nonzero once the act's tally has finished
constexpr uint32_t ARENA_MIN_Y = 0xFFFAB0;             // word: the boss arena's bounds (top, bottom, left, right)
constexpr uint32_t ARENA_MAX_Y = 0xFFFAB2;             // word
constexpr uint32_t ARENA_MIN_X = 0xFFFAB4;             // word
constexpr uint32_t ARENA_MAX_X = 0xFFFAB6;             // word
constexpr uint32_t PAL_FADE_ACTIVE = 0xFFFABF;         // byte: nonzero while a fade or flash object runs
constexpr uint32_t EVENT_POINTER = 0xFFFADA;           // long: routine a palette script's -$30 command calls
constexpr uint32_t PAL_SCRIPT_SLOTS = 0xFFFADE;        // 8-byte palette script records, ended by a zero word
constexpr uint32_t MUSIC_TO_RESUME = 0xFFFF91;         // byte: low byte of level_music, played again after a temporary track
