// This program's game record and work-RAM layout.
#include "runtime/game_record.h"
#include "runtime/dispatch.h"
#include "runtime/game_ram.h"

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
};

const game_layout g_game_layout = {
    GAME_MODE,
    INTERNAL_FRAME,
    VINT_ROUTINE,
    0,                       // after-wait flag: none
    STACK_TOP,               // stack top
    STACK_TOP,               // vertical-blank stack
    STACK_TOP,               // interrupt stack
    PLAYER_1,                // player object (slot 0)
    {0x08, 0x0C},            // gameplay modes
    2,
};
