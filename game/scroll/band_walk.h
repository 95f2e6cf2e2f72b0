// The band walks' guard against a band with no lines, shared by the first program's band
// fills and column scroll and the second program's copies (defined with the band fills in
// game/scroll/scroll_buffers.cpp).
#pragma once
#include <cstdint>

// A band (or column strip) after the first visible one with no lines at all: the game's
// walk would take its count of 0 as 65,536 lines. Here it is an empty band: nothing is
// written and the walk goes on; a flat band still takes its value word from A5, a per-line
// band takes none. `lines` is the band's line count, `per_line` the byte holding its
// per-line flag. Returns whether the band is empty (and has been passed over).
bool scroll_band_passed_over(uint32_t lines, uint32_t per_line);
