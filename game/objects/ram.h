// Work-RAM names of the object manager, the sprite-table builders, the object placement and
// the object framework library. The slot table and the object record's fields are common
// names (runtime/game_ram.h); the display lists and the single-screen sprite table are in
// game/system/ram.h. Names are added, never renamed.
#pragma once
#include <cstdint>

#include "game/system/ram.h"

// ---- Object run, moves and range tests -----------------------------------------------------
constexpr uint32_t OBJECTS_FROZEN = 0xFFF623;          // byte: nonzero, the object run does nothing
constexpr uint32_t REVERSE_GRAVITY = 0xFFF7C6;         // byte: nonzero, objects' y motion is mirrored
constexpr uint32_t CAMERA_X_COARSE = 0xFFF7DA;         // word: (camera_x - 0x80) & 0xFF80, the range origin
constexpr uint32_t CAMERA_X_COARSE_2 = 0xFFF7DC;       // word: second range origin (nothing writes it)

// ---- Sprite tables ---------------------------------------------------------------------------
constexpr uint32_t SPRITE_MASK_REQUEST = 0xFFEF3A;     // word: nonzero asks the builder for its mask pass
constexpr uint32_t SPRITE_TABLE_2 = 0xFF7880;          // split screen: the top screen's second table
constexpr uint32_t SPRITE_TABLE_LOWER = 0xFF7B00;      // split screen: the bottom screen's first table
constexpr uint32_t SPRITE_TABLE_LOWER_2 = 0xFF7D80;    // split screen: the bottom screen's second table

// ---- Rings finished by the respawn reset -----------------------------------------------------
constexpr uint32_t RING_SPARKLE_LIST = 0xFFEF80;       // count word, then 63 word entries (0 = empty)
