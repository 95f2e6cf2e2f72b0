// Work-RAM names of the continue countdown screen and its objects.
#pragma once
#include <cstdint>

// EVENT_OBJECT_SLOT (the countdown controller's slot) and EVENT_STAGE (1 continue, other
// non-zero values end the screen) are shared with the zone events: runtime/game_ram.h.
#include "runtime/game_ram.h"

constexpr uint32_t SCREEN_COUNTER_A = 0xFFFA82;        // word: frames left in the current count step
constexpr uint32_t SCREEN_COUNTER_B = 0xFFFA84;        // byte: the number shown, as BCD

// The countdown controller's own byte: bit 3 Start was pressed, bit 2 the runner passed x 0x120.
constexpr uint32_t OBJ_COUNTDOWN_FLAGS = 0x38;
