// Room in the tile-update queue for the strips the drawers append.
//
// The queue ($FFF100-$FFF57F) is followed by the VDP row buffer and, from $FFF600, by
// game_mode and the rest of the system variables; the game's drawers append without
// looking at what is left. A drawer asks here before it writes an entry: a strip that
// would not fit, together with the 0 word that ends the queue after it, is refused (the 0
// word is written where the strip would have started, when it fits, and nothing else is
// written). The first refusal is logged on stderr; every refusal is counted.
// A write position outside the queue (the second queue that zone code keeps inside
// chunk_table) is the game's own and is not looked at.
#pragma once
#include <cstdint>

// Refusals since start-up (tests may reset it; the log line comes when it goes from 0 to 1).
extern uint32_t g_tile_queue_refusals;

// True when `entries` entries (1, or 2 for a strip split at the name table's edge)
// carrying blocks_word blocks in all (the drawer's D6: its low word, 0 meaning 65,536 as
// the block loop counts it) and the closing 0 word do not fit from `at` to the queue's end.
bool tile_queue_refuses(uint32_t at, uint32_t entries, uint32_t blocks_word);
