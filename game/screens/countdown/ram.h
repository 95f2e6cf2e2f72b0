// Work-RAM names of the continue countdown screen and its objects.
#pragma once
#include <cstdint>

constexpr uint32_t SCREEN_COUNTER_A = 0xFFFA82;        // word: frames left in the current count step
constexpr uint32_t SCREEN_COUNTER_B = 0xFFFA84;        // byte: the number shown, as BCD
constexpr uint32_t EVENT_OBJECT_SLOT = 0xFFFAA4;       // word: low word of the countdown controller's slot
constexpr uint32_t EVENT_STAGE = 0xFFFAA9;             // byte: 1 continue, other non-zero values end the screen

// The countdown controller's own byte: bit 3 Start was pressed, bit 2 the runner passed x 0x120.
constexpr uint32_t OBJ_COUNTDOWN_FLAGS = 0x38;
