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

// ---- Plane cameras, redraw copies and the scroll buffers' inputs --------------------------
constexpr uint32_t PLANE_OFFSET_X = 0xFFEE3E;          // word: plane A x minus plane B x
constexpr uint32_t PLANE_OFFSET_Y = 0xFFEE40;          // word: plane A y minus plane B y
constexpr uint32_t CAMERA_X_P2 = 0xFFEE60;             // word: the second screen's camera
constexpr uint32_t CAMERA_Y_P2 = 0xFFEE64;
constexpr uint32_t PLANE_A_X_P2 = 0xFFEE68;            // word: the second screen's plane A
constexpr uint32_t PLANE_A_Y_P2 = 0xFFEE6C;
constexpr uint32_t PLANE_B_Y_P2 = 0xFFEE74;            // word: the second screen's plane B y
constexpr uint32_t PLANE_A_X = 0xFFEE80;               // word: plane A (foreground) position
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_A_X_REDRAW = 0xFFEE88;        // word: plane A x rounded to 16 for drawing
constexpr uint32_t PLANE_A_Y_REDRAW = 0xFFEE8A;        // word: plane A y rounded with REDRAW_Y_MASK
constexpr uint32_t PLANE_B_X = 0xFFEE8C;               // word: plane B (background) position
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t PLANE_B_X_REDRAW = 0xFFEE94;
constexpr uint32_t PLANE_B_Y_REDRAW = 0xFFEE96;
constexpr uint32_t REDRAW_Y_MASK = 0xFFEEAC;           // word: row mask of both planes' drawing y, 0x0FF0 (also plane_b_y_mask)
constexpr uint32_t DRAW_REQUEST_A = 0xFFEEC8;          // word: row or column of a progressive redraw

// ---- Screen shake, object shifts and the event area ----------------------------------------
constexpr uint32_t SCREEN_SHAKE = 0xFFEECC;            // word: 0 none, 1-32767 frames left, negative endless
constexpr uint32_t SCREEN_SHAKE_OFFSET = 0xFFEECE;     // word: this frame's vertical shake
constexpr uint32_t SCREEN_SHAKE_OFFSET_PREV = 0xFFEED0;
constexpr uint32_t PLAYER_STATE_FLAGS = 0xFFF667;      // byte: nonzero, act switches also shift slots 102-105
constexpr uint32_t LEVEL_TRIGGER_BITS = 0xFFF7E0;      // $FFF7E0-$FFF7FF, object and event flags
constexpr uint32_t LEVEL_FRAME_WORD = 0xFFFE04;        // word: level_frame (its low byte is LEVEL_FRAME)
