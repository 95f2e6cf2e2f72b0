// Work-RAM names of the title screen's picture sequence.
#pragma once
#include <cstdint>

constexpr uint32_t TITLE_BACK_BUFFER = 0xFFFFBC;       // byte: 0 = next picture to 0xC000, else 0xE000
constexpr uint32_t TITLE_FLIP_TIMER = 0xFFFFBD;        // byte: blanks until the next flip
constexpr uint32_t TITLE_SEQUENCE_INDEX = 0xFFFFBE;    // word: next entry of the picture sequence

// Title screen and its menu (shared by both title screens).
constexpr uint32_t TITLE_MENU_CHOICE = 0xFFFF86;       // byte: 0, 1 or 2; kept across visits
constexpr uint32_t TITLE_MENU_EXTRA = 0xFFFFE0;        // byte: nonzero, the menu has a third entry
constexpr uint32_t DEMO_COUNTER = 0xFFFFD2;            // word: number of the next demo
constexpr uint32_t BUTTON_SEQUENCE_INDEX = 0xFFFFE6;   // word: matched bytes of the title button sequence
constexpr uint32_t TITLE_WORD_FFE4 = 0xFFFFE4;         // word: cleared by the title set-up
constexpr uint32_t TITLE_BUTTON_SEQUENCE = 0x004A12;   // ROM: 0-terminated list of held-pad bytes
constexpr uint32_t DEMO_ZONE_TABLE = 0x004344;         // ROM: 8 zone_act words; negative = grid-map demo
