// Work-RAM and ROM names of the level select and its sound test.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

constexpr uint32_t LEVEL_SELECT_REPEAT = 0xFFFF80;     // word (signed): hold-to-repeat counter of up/down
constexpr uint32_t LEVEL_SELECT_LINE = 0xFFFF82;       // word: current line 0x00-0x20; 0x20 is the sound test
constexpr uint32_t LEVEL_SELECT_WORD_FF02 = 0xFFFF02;  // word: cleared by the level select set-up
constexpr uint32_t MENU_STATE_A = 0xFFFF8A;            // word: cleared when the level select starts a level
constexpr uint32_t LEVEL_SELECT_MAP = WORK_RAM_START;   // 40 x 28 tile words: plane A picture of the list (the levels' chunk table)

// ROM data of the screen.
constexpr uint32_t LEVEL_SELECT_ZONE_TABLE = 0x007D22;    // 33 words: what Start does on each line
constexpr uint32_t LEVEL_SELECT_COLUMN_TABLE = 0x007F22;  // 32 bytes: line a left/right press moves to
constexpr uint32_t LEVEL_SELECT_LINE_TABLE = 0x008040;    // 33 records of 4 bytes: where each line is drawn
constexpr uint32_t LEVEL_SELECT_TEXT_OFFSETS = 0x0080C4;  // 17 signed words: map offsets of the names
constexpr uint32_t LEVEL_SELECT_TEXTS = 0x0080E6;         // 17 records: count - 1, then tile bytes
constexpr uint32_t LEVEL_SELECT_ANIM_SCRIPT = 0x0081B0;   // tile-animation script of the screen
constexpr uint32_t LEVEL_SELECT_ART = 0x0CA5E0;           // compressed tiles, loaded to VRAM 0x0200
constexpr uint32_t LEVEL_SELECT_BACKGROUND_MAP = 0x0CAB54; // compressed 40 x 28 map of plane B
