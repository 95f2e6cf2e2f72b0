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
