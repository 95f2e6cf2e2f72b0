// This program's game record and work-RAM layout.
#include "runtime/game_record.h"
#include "runtime/dispatch.h"

void tsl_call_entry_point(void) { recomp_call_addr(0x000206); }
void tsl_call_vblank(void) { recomp_call_addr(0x000584); }
void tsl_call_hblank(void) { recomp_call_addr(0x000D0C); }

const game_spec g_game_spec = {
    "Tessaline",             // title
    "Tesslin",               // short name
    0x400000,                // ROM size for miss reports
    tsl_call_entry_point,
    tsl_call_vblank,
    tsl_call_hblank,
    0,                       // restart address: none
    0x0004B6,                // dispatcher: the game-mode main loop
    nullptr,                 // after-wait hook: none
    tsl_fill_frame_record,
    tsl_commands,
    2,
};

const game_layout g_game_layout = {
    0xFFF600,                // game_mode
    0xFFFE0C,                // internal_frame
    0xFFF62A,                // vint_routine
    0,                       // after-wait flag: none
    0xFFFE00,                // stack top
    0xFFFE00,                // vertical-blank stack
    0xFFFE00,                // interrupt stack
    0xFFB000,                // player object (slot 0)
    {0x08, 0x0C},            // gameplay modes
    2,
};
