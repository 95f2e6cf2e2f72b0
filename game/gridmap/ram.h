// Work-RAM names of the grid-map stage read by its vertical-blank steps: the view frame
// and the one drawn, the turn and walk phase, the exit spin, the counters and their redraw
// flags, and the colour block of the cycle.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

constexpr uint32_t MAP_VIEW_FRAME = 0xFFE420;          // word
constexpr uint32_t MAP_TURN_STEP = 0xFFE42A;           // signed byte
constexpr uint32_t MAP_VIEW_DRAWN = 0xFFE42C;          // byte
constexpr uint32_t MAP_WALK_PHASE = 0xFFE42F;          // byte
constexpr uint32_t SPIN_COUNT = 0xFFE433;              // byte
constexpr uint32_t CELLS_LEFT = 0xFFE438;              // word
constexpr uint32_t MAP_PICKUPS = 0xFFE43A;             // word
constexpr uint32_t CELLS_LEFT_REDRAW = 0xFFE43C;       // byte
constexpr uint32_t MAP_PICKUP_FLAGS = 0xFFE43D;        // byte: bit 7 draws the pickup number
constexpr uint32_t MAP_PICKUPS_LEFT = 0xFFE442;        // word
constexpr uint32_t MAP_CYCLE_COLOURS = 0xFFE446;       // long: ROM address of the colour block
