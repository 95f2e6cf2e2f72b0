// Work-RAM names of the scroll engine: the tile-update queue and its companions, and the
// state and buffers of the vertical-blank VDP effects.
#pragma once
#include <cstdint>

// ---- Tile-update queue -------------------------------------------------------------------
constexpr uint32_t TILE_UPDATE_QUEUE = 0xFFF100;       // $FFF100-$FFF57F, entries ended by a 0 word
constexpr uint32_t EXTRA_TILE_QUEUE_PTR = 0xFFEF74;    // long: a second queue, 0 = none
constexpr uint32_t PLANE_ROW_PITCH = 0xFFEEB0;         // word: name-table row bytes of the wide plane

// ---- Vertical-blank VDP effects ----------------------------------------------------------
constexpr uint32_t VDP_EFFECT_STATE = 0xFFEEA6;        // word: 0 or a multiple of 4 up to 28
constexpr uint32_t COLUMN_VSCROLL = 0xFFEEEA;          // 20 longs: plane A (high), plane B (low)
constexpr uint32_t VDP_ROW_BUFFER = 0xFFF580;          // 32 longs
constexpr uint32_t DRAW_REQUEST_B = 0xFFEECA;          // word: rows left of a progressive redraw
