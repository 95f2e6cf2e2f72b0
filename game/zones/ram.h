// Work-RAM names of the zone events: the plane B band tables and the event words each
// zone gives its own meaning. The plane cameras, event states, triggers and redraw
// requests every zone shares are in game/scroll/ram.h.
#pragma once
#include <cstdint>

// ---- Event words ---------------------------------------------------------------------------
constexpr uint32_t DRAW_FLAGS_A = 0xFFEEB4;            // word: plane A x copy of the act-switch redraw
constexpr uint32_t DRAW_FLAGS_B = 0xFFEEB6;            // word
constexpr uint32_t EVENT_SCRATCH_G = 0xFFEED4;         // word: zone 0 act 1, plane B fall speed
constexpr uint32_t ZONE_ACT_ACT = 0xFFFE11;            // byte: the act byte of zone_act

// ---- Plane B band tables -------------------------------------------------------------------
constexpr uint32_t SCROLL_TABLE = 0xFFA800;            // per-band word pairs {x, x rounded to 16}, then band values

// ---- Zone 0 act 1 background of the second program ------------------------------------------
constexpr uint32_t PLANE_B_X_STEP = 0xFFEE8E;          // word after plane_b_x: step counter, +6 a frame
constexpr uint32_t ZONE0_BG_DRIFT = 0xFFA83C;          // long, 16.16: drift of the act 1 background top
constexpr uint32_t ZONE0_RIPPLE_PLANE_A = 0xFFA840;    // up to 224 words: plane A scroll under water
