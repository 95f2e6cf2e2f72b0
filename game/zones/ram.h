// Work-RAM names of the zone events: the plane B band tables and the event words each
// zone gives its own meaning. The plane cameras, event states, triggers and redraw
// requests every zone shares are in game/scroll/ram.h.
#pragma once
#include <cstdint>

// ---- Event words ---------------------------------------------------------------------------
constexpr uint32_t DRAW_FLAGS_A = 0xFFEEB4;            // word: plane A x copy of the act-switch redraw
constexpr uint32_t DRAW_FLAGS_B = 0xFFEEB6;            // word
constexpr uint32_t EVENT_SCRATCH_G = 0xFFEED4;         // word: zone 0 act 1, plane B fall speed
constexpr uint32_t EVENT_SCRATCH_H = 0xFFEED6;         // word: zone 3 act 1, empty block-row pairs x 0x20
constexpr uint32_t EVENT_SCRATCH_I = 0xFFEED8;         // word: zone 3 act 1, redraw plane A at once
constexpr uint32_t EVENT_SCRATCH_J = 0xFFEEDA;         // long, 16.16: zone 3 act 1, the lift's position (plane B y offset)
constexpr uint32_t EVENT_SCRATCH_A = 0xFFEEA0;         // word: zone 6 act 2, background y lift
constexpr uint32_t BG_Y_OFFSET = 0xFFEEBE;             // word: zone 6 act 2, background y offset
constexpr uint32_t RUMBLE_SOUND_FLAG = 0xFFEF40;       // word: zone 6 act 2; time-shared with the stage flow's bcd_result
constexpr uint32_t EVENT_SCRATCH_B = 0xFFEEA2;         // word: zone 6 act 2, the scene's position A speed (1/65536 px)
constexpr uint32_t EVENT_SCRATCH_K = 0xFFEEDC;         // word: zone 6 act 2, position A's whole pixels last frame
constexpr uint32_t ZONE_ACT_ACT = 0xFFFE11;            // byte: the act byte of zone_act

// ---- Plane B band tables -------------------------------------------------------------------
constexpr uint32_t SCROLL_TABLE = 0xFFA800;            // per-band word pairs {x, x rounded to 16}, then band values

// ---- Zone 0 act 1 background of the second program ------------------------------------------
constexpr uint32_t PLANE_B_X_STEP = 0xFFEE8E;          // word after plane_b_x: step counter, +6 a frame
constexpr uint32_t ZONE0_BG_DRIFT = 0xFFA83C;          // long, 16.16: drift of the act 1 background top
constexpr uint32_t ZONE0_RIPPLE_PLANE_A = 0xFFA840;    // up to 224 words: plane A scroll under water

// ---- Zone 8 act 1 background ----------------------------------------------------------------
constexpr uint32_t PLANE_POS_D = 0xFFEE9C;             // long, 16.16: zone 8 act 1, rise of the attached layer (high word)
constexpr uint32_t ZONE8_ACT1_FG_LINE_SCROLL = 0xFFA810; // 224 words: plane A word of each line for the band fill

// ---- Zone 10 act 1 ---------------------------------------------------------------------------
constexpr uint32_t ZONE10_NEAR_LAYER_SLOTS = 0xFFA9F6; // 5 words: slot address words of the near-layer sprites, 0 = none
constexpr uint32_t ZONE10_BAND_Y = 0xFFA880;           // 10 word pairs: a column's plane A y, the y last drawn
constexpr uint32_t ZONE10_BAND_VSCROLL = 0xFFA8C0;     // 10 words: the columns' plane A y for the column scroll
constexpr uint32_t ZONE10_COLUMN_TIMER = 0xFFA8E0;     // 10 words: <0 idle, >0 frames to wait, 0 falling
constexpr uint32_t ZONE10_COLUMN_SPEED = 0xFFA900;     // 10 longs, 16.16: fall speed
constexpr uint32_t ZONE10_COLUMN_OFFSET = 0xFFA940;    // 10 longs, 16.16: fall offset (high word the pixels)
constexpr uint32_t ZONE10_ARENA1_LOCKED = 0xFFEED3;    // byte: $FF from the lower arena's lock to its boss (low byte of event_scratch_f)
constexpr uint32_t ZONE10_ARENA2_LOCKED = 0xFFEED5;    // byte: the same for the upper arena (low byte of event_scratch_g)
constexpr uint32_t ZONE10_EVENT_LOCK = 0xFFEED7;       // byte: non-zero, the bounds step stops after the final-area test
constexpr uint32_t PLANE_POS_C = 0xFFEE98;             // long: zone 10 act 1, high word non-zero once the scene has changed
constexpr uint32_t ZONE10_SCENE_Y = 0xFFEEEE;          // word: y plane A is drawn from after the scene change (inside column_vscroll)
constexpr uint32_t ZONE10_SCENE_X_REDRAW = 0xFFEEF2;   // word: column redraw tracking of the scene x
constexpr uint32_t ZONE10_SCENE_Y_REDRAW = 0xFFEEF4;   // word: row redraw tracking of the scene y
constexpr uint32_t ZONE10_SCENE_DRIFT = 0xFFEEF6;      // long, 16.16: added to the scene y while camera y is $110
constexpr uint32_t ZONE10_BG_ERASE_REQUEST = 0xFFEEFA; // word: background erase asked by the collapse
constexpr uint32_t EVENT_SCRATCH_L = 0xFFEEDE;         // word: zone 10 act 1, plane_b_x kept while the upper background is redrawn
constexpr uint32_t EVENT_SCRATCH_M = 0xFFEEE0;         // word: zone 10 act 1, plane_b_y kept likewise

// Per-act names shared by more than one file of the act.
constexpr uint32_t ZONE8_ACT1_PANEL_REQUEST = 0xFFEED4;  // word: the sliding panel asked to move, cleared on arrival
constexpr uint32_t ZONE9_ACT2_SPRITE_SLOT = 0xFFEED8;    // word: the background sprite's slot, 0 none
