// Work-RAM names of the level's rings: the window the ring manager keeps over the act's ring
// layout, one status word per layout entry, the list of sparkling rings and the act's ring
// count. The sparkle list's first word is RING_SPARKLE_LIST (game/objects/ram.h); the ring
// counters shown on the HUD are in runtime/game_ram.h and game/hud/ram.h. Names are added,
// never renamed.
#pragma once
#include <cstdint>

#include "game/level/ram.h"

// ---- Ring manager ------------------------------------------------------------------------------
constexpr uint32_t RING_MANAGER_ROUTINE = 0xFFF710;    // byte: 0 load, 2 follow camera_x, 4 follow camera_y
constexpr uint32_t RING_LAYOUT_LEFT = 0xFFEE42;        // long: ROM address of the first layout entry in the window
constexpr uint32_t RING_LAYOUT_RIGHT = 0xFFEE46;       // long: ROM address of the first entry past the window
constexpr uint32_t RING_STATUS_LEFT = 0xFFEE4A;        // word: address word of the left entry's status word
constexpr uint32_t RING_STATUS_TABLE = 0xFFE700;       // 512 words, one per layout entry: 0 present, 0xFFFF gone
constexpr uint32_t RING_STATUS_TABLE_VERT = 0xFF8600;  // the same for the y-sorted layout (zone 0x14), inside level_layout
constexpr uint32_t RING_SPARKLE_SLOTS = 0xFFEF82;      // 63 words after the count: address words of sparkling status words
constexpr uint32_t RING_SPARKLE_LIST_END = RING_SPARKLE_SLOTS + 2 * 63;  // first address past the sparkle list (PALETTE_WATER_TARGET starts there)
constexpr uint32_t ACT_RINGS_LEFT = 0xFFFF04;          // word: rings of the act's layout not yet collected
constexpr uint32_t ACT_RINGS_AUX = 0xFFFF06;           // word: cleared whenever a layout is loaded

// ---- ROM tables of the rings ------------------------------------------------------------------
constexpr uint32_t RING_MANAGER_ROUTINES = 0x00E8B8;   // three word offsets by ring_manager_routine
constexpr uint32_t RING_LAYOUT_INDEX = 0x1E3E58;       // one layout address per zone and act
constexpr uint32_t RING_SPRITE_TABLE = 0x00EBEE;       // eight 8-byte one-sprite frames: 0-3 turning, 4-7 sparkle

// ---- What the collection uses of a player and of a moving ring object ---------------------------
constexpr int STATUS2_RING_ATTRACTION = 5;             // bit of status_secondary (+$2B): the large box, touched rings fly off
constexpr uint32_t OBJ_RING_STATUS_WORD = 0x30;        // word, moving ring objects: address word of the layout ring's status word
constexpr uint32_t MOVING_RING_CODE = 0x01A84E;        // code pointer of a moving (attracted) ring object
