// Work-RAM names of the scroll engine: the tile-update queue and its companions, and the
// state and buffers of the vertical-blank VDP effects.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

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

// ---- Animated level art ----------------------------------------------------------------------
constexpr uint32_t OBJECT_SCRIPT_STATE = 0xFFF7F0;     // $FFF7F0-$FFF7FF: 8 byte pairs (strip values, script timers)
constexpr uint32_t EVENT_SCRATCH_N = 0xFFEEE2;         // word: zone event and background values the art follows
constexpr uint32_t EVENT_SCRATCH_O = 0xFFEEE4;
constexpr uint32_t EVENT_SCRATCH_P = 0xFFEEE6;
constexpr uint32_t LAYER_C_X = 0xFFEE70;               // word: a third layer's x
constexpr uint32_t ANIM_ART_BUFFER = 0xFF7C00;         // 0x300 bytes: computed row art (two halves of 12 tiles)
constexpr uint32_t ROW_ART_BUFFER = 0xFF7E00;          // 0x200 bytes: zone 6 row art (two halves of 8 tiles)
constexpr uint32_t ZONE20_OVERLAY = 0xFF1000;          // 32 overlay patterns of 640 bytes
constexpr uint32_t ZONE20_TEXTURE = 0xFF6000;          // 12 rows of 256 bytes (each 128 bytes twice)
constexpr uint32_t ZONE20_ART_BUFFER = 0xFF7000;       // 60 tiles: texture source at level start, then the output
constexpr uint32_t ZONE20_EXTRA_ART = 0xFF7800;

// ---- Level picture, plane set-up and the strip drawers -----------------------------------
constexpr uint32_t CHUNK_TABLE = WORK_RAM_START;        // 256 chunks of 8 x 8 block words
constexpr uint32_t LEVEL_LAYOUT = 0xFF8000;            // header, then row pointers (foreground, background)
constexpr uint32_t LAYOUT_FG_ROWS = 0xFF8008;          // word per layout row, every 4 bytes
constexpr uint32_t LAYOUT_BG_ROWS = 0xFF800A;
constexpr uint32_t BLOCK_TABLE = 0xFF9000;             // 4 name-table words per block
constexpr uint32_t TILE_UPDATE_QUEUE_END = TILE_UPDATE_QUEUE + 0x480;  // first byte past the tile-update queue (VDP_ROW_BUFFER starts there)
constexpr uint32_t REDRAW_SECOND_STRIP = 0xFFEEA4;     // byte: 0xFF while a redraw owes a second strip (also redraw_two_strips)
constexpr uint32_t PLANE_A_Y_MASK = 0xFFEEAA;          // word: level y wrap, 0x0FFF
constexpr uint32_t LAYOUT_ROW_MASK = 0xFFEEAE;         // word: layout row offset mask, 0x007C (also event_scratch_d)
constexpr uint32_t BG_ROUTINE = 0xFFEEB2;              // word: camera handler offset, a multiple of 4
constexpr uint32_t EVENT_SCRATCH_E = 0xFFEEBC;
constexpr uint32_t SCREEN_EVENT_ROUTINE = 0xFFEEC0;
constexpr uint32_t BG_EVENT_ROUTINE = 0xFFEEC2;
constexpr uint32_t EVENT_TRIGGER_A = 0xFFEEC4;
constexpr uint32_t EVENT_TRIGGER_B = 0xFFEEC6;
constexpr uint32_t EVENT_SCRATCH_F = 0xFFEED2;         // the first of four longs up to event_scratch_m
constexpr uint32_t X_SHAKE_TIMER = 0xFFEF66;           // word: frames of plane A's horizontal jolt
constexpr uint32_t RESULTS_MARKER = 0xFFEF6C;          // word
constexpr uint32_t MODE34_ENTRY_OVERRIDE = 0xFFEF70;   // word (also map_repeat_marker)
constexpr uint32_t VSCROLL_PLANE_B = 0xFFF618;         // word: low half of vscroll_factor
constexpr uint32_t BG_COLLISION = 0xFFF664;            // byte: non-zero, background terrain is solid
constexpr uint32_t CHAR2_WALL_LOCK = 0xFFF74F;         // byte: bit 7, character 2 cannot hold walls (also char2_move_timer)
constexpr uint32_t EVENT_MARKER_A = 0xFFFAC0;          // word
constexpr uint32_t ZONE_PLANE_ROUTINES = 0x04E458;     // ROM: 8 routine longs per zone (inits, then frame routines)
constexpr uint32_t CAMERA_HANDLERS = 0x04F34E;         // ROM: 6 handler longs, by bg_routine
constexpr uint32_t JOLT_OFFSETS = 0x04F424;            // ROM: signed bytes, by the jolt frames left
