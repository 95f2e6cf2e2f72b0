// Work-RAM names of the second title screen. Several of its variables share their
// addresses with the scroll engine's words; the names here stand for them on this screen.
#pragma once
#include <cstdint>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"

constexpr uint32_t TITLE_PLANE_B_X = CAMERA_X_P2;       // word: background x (nothing on the screen moves it)
constexpr uint32_t TITLE_PLANE_B_Y = CAMERA_Y_P2;       // long 16.16: background y; word = pixels
constexpr uint32_t TITLE_SHAKE_X = PLANE_A_X_P2;        // word: horizontal shake offset
constexpr uint32_t TITLE_SHAKE_Y = PLANE_A_Y_P2;        // word: vertical shake offset
constexpr uint32_t TITLE_SPLIT_TIMER = EVENT_SCRATCH_F; // word: frames left of the line split

constexpr uint32_t TITLE_PLANE_B_Y_FRACTION = 0xFFEE66; // word: fraction of the background y
constexpr uint32_t PALETTE_TARGET_LINE_1 = 0xFFFCA0;    // palette_target line 1

// Object slots the screen fills by address.
constexpr uint32_t TITLE_SLOT_1 = OBJECT_SLOTS + 1 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_2 = OBJECT_SLOTS + 2 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_3 = OBJECT_SLOTS + 3 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_4 = OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_5 = OBJECT_SLOTS + 5 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_6 = OBJECT_SLOTS + 6 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_7 = OBJECT_SLOTS + 7 * OBJECT_SLOT_SIZE;
constexpr uint32_t TITLE_SLOT_8 = OBJECT_SLOTS + 8 * OBJECT_SLOT_SIZE;

// RAM buffers the set-up fills.
constexpr uint32_t TITLE_ART_STAGING = WORK_RAM_START;  // the start of work RAM, the levels' chunk table
constexpr uint32_t TITLE_IMAGE_ART = 0xFF4800;          // art of the animated-art channels; channel 1's first frame (also called CHANNEL_1_ART, TITLE_CHANNEL_1_FIRST_FRAME)
constexpr uint32_t TITLE_PLANE_A_MAP0 = 0xFF7400;       // 40 x 28 tile words each
constexpr uint32_t TITLE_PLANE_B_MAP = 0xFF7CC0;
constexpr uint32_t TITLE_PLANE_A_MAP1 = 0xFF8580;
constexpr uint32_t TITLE_PLANE_A_MAP2 = 0xFF8E40;
constexpr uint32_t TITLE_PLANE_A_MAP3 = 0xFF9700;
constexpr uint32_t TITLE_PLANE_A_MAP4 = 0xFF9FC0;

// ROM data of the screen.
constexpr uint32_t TITLE_SHAKE_TABLE = 0x005E96;        // byte pairs: y offset, x offset
constexpr uint32_t TITLE_FINAL_COLOURS = 0x005608;      // 16 colours of palette line 1, final picture
constexpr uint32_t TITLE_SCENE_PALETTE = 0x005588;      // 64 colours of the scene
constexpr uint32_t TITLE_FIRST_COLOURS = 0x0055A8;      // 16 colours of the first picture's line 1

// Fields of the restart record that have no name elsewhere yet (the demo of zone 7 writes
// the record itself).

// Object fields of the screen's own objects.
constexpr uint32_t OBJ_HOME_X = 0x2E;                   // long 16.16, slot 1: position the shake is applied to
constexpr uint32_t OBJ_HOME_Y = 0x32;                   // long 16.16, slot 1
constexpr uint32_t OBJ_SPRING_POSITION = 0x30;          // long 16.16, slot 3: 0 at rest
constexpr uint32_t OBJ_SPRING_SIDE = 0x34;              // byte, slot 3: 0 below 0, 0xFF at 0 or above
constexpr uint32_t OBJ_ART_CHANNELS = 0x30;             // slot 4: timer and index byte of channels 1-4
constexpr uint32_t OBJ_SUB_SPRITE_1 = 0x18;             // slot 5: two sub-sprite entries (x, y, byte, frame)
constexpr uint32_t OBJ_SUB_SPRITE_2 = 0x1E;
constexpr uint32_t OBJ_TURN_STEP = 0x27;                // signed byte, slot 5: +8 or -8
constexpr uint32_t OBJ_CENTRE_X = 0x44;                 // word, slot 5: centre of the two parts
constexpr uint32_t OBJ_CENTRE_Y = 0x46;                 // word, slot 5
