// Work-RAM names of the save data: the RAM images of the two save blocks, the current
// slot's record, the interrupt policy of the block routines and the save-slot screen's
// selector state that the boot load sets.
#pragma once
#include <cstdint>

constexpr uint32_t SAVE_BLOCK_MAIN = 0xFFE600;         // RAM image of the main save block, 0x54 bytes
constexpr uint32_t SAVE_SLOT_PTR = 0xFFE660;           // long: current slot record, 0 for none
constexpr uint32_t SAVE_BLOCK_B = 0xFFE6AC;            // RAM image of the slot block, 0x54 bytes
constexpr uint32_t SLOT_SELECTOR_POS = 0xFFEF4B;       // byte: selected panel of the save-slot screen
constexpr uint32_t NO_SAVE_PLAYER_MODE = 0xFFEF4C;     // word: player mode of the no-save panel
constexpr uint32_t SAVE_KEEP_SR = 0xFFEF56;            // word: non-zero, save-RAM access leaves SR alone
constexpr uint32_t PROGRESS_BITS = 0xFFFF92;           // long: its low word is a slot's slot_bits
constexpr uint32_t ZONE_PROGRESS_TABLE = 0x00C404;     // ROM: progress byte by zone x 2 + (act AND 1)

// Fields of a save slot record (10 bytes, eight from SAVE_BLOCK_B).
constexpr uint32_t SLOT_STATE = 0;                     // byte: bit 7 empty, else bits 0-1 completion level
constexpr uint32_t SLOT_MODE_ENTRY = 2;                // byte: player mode (high nibble), grid-map entry (low)
constexpr uint32_t SLOT_PROGRESS = 3;                  // byte
constexpr uint32_t SLOT_BITS = 4;                      // word
constexpr uint32_t SLOT_ITEMS = 6;                     // word: item_states two bits each, from bit 15
constexpr uint32_t SLOT_LIVES = 8;                     // byte
constexpr uint32_t SLOT_CONTINUES = 9;                 // byte
