// Names of the touch machinery: the ROM tables the touch scan and the reactions read, the
// object fields the reactions use (where an offset means something else for another
// object class, that class has its own constant), and the codes they give objects.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

// ---- ROM tables ------------------------------------------------------------------------------
constexpr uint32_t TOUCH_SIZES = 0x00FF62;             // 2 bytes per size index: half width, half height
constexpr uint32_t TOUCH_POINTS = 0x010216;            // 4 words: points of the 1st, 2nd, 3rd, 4th+ enemy of a chain
constexpr uint32_t SWEEP_POINTS = 0x010586;            // 4 words: the same for the screen-wide pass

// ---- Object fields of touched objects -------------------------------------------------------
constexpr uint32_t OBJ_HIT_BY = 0x1C;                  // byte, multi-hit enemies: low byte of the last hitter's slot
constexpr uint32_t OBJ_SAVED_COLLISION_FLAGS = 0x25;   // byte, multi-hit enemies: flags kept at a hit
constexpr uint32_t OBJ_PARENT_BIT = 0x3B;              // byte, enemies: bit (mod 8) cleared in the parent byte
constexpr uint32_t OBJ_PARENT_FLAGS_PTR = 0x3C;        // word, enemies: address word of that byte
constexpr uint32_t OBJ_POINTS_FRAME = 0x3E;            // word, enemies: 0, 2, 4, 6 or 10, the points awarded
constexpr uint32_t OBJ_BUMP_STATE = 0x3C;              // byte, item boxes: 4 after a bump from below
constexpr uint32_t OBJ_BROKEN_BY = 0x42;               // word, item boxes: slot word of the player that broke it
constexpr uint32_t OBJ_SCATTER_OWNER = 0x3E;           // word, ring scatter: slot word of the player losing rings

// ---- Object codes ------------------------------------------------------------------------------
constexpr uint32_t TOUCH_EXPLOSION_CODE = 0x01E5E0;    // a destroyed enemy becomes the explosion
constexpr uint32_t RING_SCATTER_CODE = 0x01A64A;       // throws a hurt player's rings out
constexpr uint32_t SPIKE_CODE_START = 0x023F84;        // codes from here up to SPIKE_CODE_END are the spikes'
constexpr uint32_t SPIKE_CODE_END = 0x024280;

// Sound numbers of a hurt.
constexpr uint8_t SOUND_HURT = 0x35;
constexpr uint8_t SOUND_HURT_SPIKES = 0x37;
