// Work-RAM names of the HUD and its counters: the extra-life threshold, the bytes of the
// level clock and the redraw flags that game code raises for the vertical-blank update.
#pragma once
#include <cstdint>

constexpr uint32_t NEXT_EXTRA_LIFE_SCORE = 0xFFFFC0;   // long
constexpr uint32_t LEVEL_TIME_MINUTES = 0xFFFE23;      // the bytes of level_time
constexpr uint32_t LEVEL_TIME_SECONDS = 0xFFFE24;
constexpr uint32_t LEVEL_TIME_FRAMES = 0xFFFE25;
constexpr uint32_t LEVEL_FLAG_FE1A = 0xFFFE1A;         // byte: set when the time ran out
constexpr uint32_t HUD_LIVES_UPDATE = 0xFFFE1C;        // byte
constexpr uint32_t HUD_RINGS_UPDATE = 0xFFFE1D;        // byte: bit 7 blanks the ring cells first
constexpr uint32_t HUD_TIMER_RUNNING = 0xFFFE1E;       // byte: 0 stands, >0 runs, <0 draw now
constexpr uint32_t HUD_SCORE_UPDATE = 0xFFFE1F;        // byte
