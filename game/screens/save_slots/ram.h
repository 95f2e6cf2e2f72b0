// Work-RAM and object-field names of the save-slot screen: the selector in object slot 1,
// the save-slot objects' own fields and their item-display children, and the ROM tables
// the screen's objects share.
#pragma once
#include <cstdint>

#include "game/scroll/ram.h"
#include "runtime/game_ram.h"

// The selector (object slot 1); the other objects read these three absolute fields.
constexpr uint32_t SELECTOR_SLOT = OBJECT_SLOTS + 1 * OBJECT_SLOT_SIZE;   // object slot 1
constexpr uint32_t SELECTOR_X = 0xFFB05A;              // word: drawn x of the selector
constexpr uint32_t SELECTOR_STEP = 0xFFB078;           // word: -8, 0 or 8 while a move runs
constexpr uint32_t SELECTOR_MOVE_TIMER = 0xFFB07A;     // word: frames of the move still to run
// The selector's fields by offset.
constexpr uint32_t SELECTOR_BASE_X = 0x12;             // word: x before the end offset
constexpr uint32_t SELECTOR_STEP_FIELD = 0x2E;         // word: selector_step
constexpr uint32_t SELECTOR_TIMER_FIELD = 0x30;        // word: selector_move_timer

// Fields of the screen's objects (the object table writes +$12 and +$2E).
constexpr uint32_t STRIP_X = 0x12;                     // word: x on the strip (the screen x adds -plane_a_x)
constexpr uint32_t SUB1_X = 0x18;                      // word: first sub-sprite
constexpr uint32_t SUB1_Y = 0x1A;
constexpr uint32_t SUB1_FRAME = 0x1D;                  // byte
constexpr uint32_t SUB2_X = 0x1E;                      // word: second sub-sprite
constexpr uint32_t SUB2_Y = 0x20;
constexpr uint32_t SUB2_FRAME = 0x23;                  // byte

// Save-slot object fields.
constexpr uint32_t SLOT_INDEX = 0x2E;                  // byte: slot 0-7
constexpr uint32_t SLOT_RECORD_PTR = 0x30;             // long: the slot's save record
constexpr uint32_t SLOT_PLAYER_MODE = 0x34;            // word: 0-3
constexpr uint32_t SLOT_ZONE_CURSOR = 0x36;            // word: zone index chosen on a finished slot
constexpr uint32_t SLOT_ZONE_ARMED = 0x38;             // word: 0, or 0xFFxx once a finished slot was selected
constexpr uint32_t SLOT_PROGRESS_COPY = 0x3A;          // byte: slot_progress at set-up
constexpr uint32_t SLOT_COMPLETION = 0x3B;             // byte: completion level 0-3 at set-up
constexpr uint32_t SLOT_LIVES_COPY = 0x3E;             // byte
constexpr uint32_t SLOT_CONTINUES_COPY = 0x3F;         // byte
// Item-display child: the low word of its parent's address.
constexpr uint32_t ITEM_CHILD_PARENT = 0x48;           // word

// Screen state.
constexpr uint32_t SCREEN_FLASH_PHASE = 0xFFE666;      // word: 0-2, palette line 2 white at 0
constexpr uint32_t PROGRESS_BITS_LOW = 0xFFFF94;       // word: low word of progress_bits
constexpr uint32_t SLOT_PICTURE_BUFFER = WORK_RAM_START;  // 0x8C0 bytes a picture (the levels' chunk table)

// ROM data of the screen.
constexpr uint32_t SLOT_SCREEN_MAPPINGS = 0x00CE0E;    // mapping table of every object of the screen
constexpr uint32_t SLOT_SCREEN_ART_TILE = 0x829F;
constexpr uint32_t SLOT_SCREEN_TEXTS = 0x00DB1C;       // strings: 0 blank, 0x01-0x7F glyph, 0x80+ end

// Panel drawing, game start and erase.
constexpr uint32_t SAVE_SLOT_OBJECTS = OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE;  // the eight save-slot objects, object slots 4-11
constexpr uint32_t DIGIT_BLOCK_BUFFER = COLUMN_VSCROLL;  // four words: one counter's 2 x 2 cells, in the levels' column scroll buffer
// Erase object fields.
constexpr uint32_t ERASE_BLINK_TIMER = 0x25;           // byte: frames to the next prompt step
constexpr uint32_t ERASE_BLINK_STEP = 0x28;            // byte: prompt frame = 8 + (step AND 3)
constexpr uint32_t ERASE_RECORD_PTR = 0x2E;            // long: record chosen for erasing
