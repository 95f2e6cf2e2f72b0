// The two game-specific records through which the runtime is told about the game: the
// game record (title, hooks, restart and dispatcher addresses) and the layout of the
// game's work RAM that the runtime and the tooling rely on. The game's own commands of
// the command server and its frame record are the tooling's (tools/cmd_server.h,
// tools/frame_history.h).
#pragma once
#include <cstdint>

struct game_spec {
    const char* title;                    // window title; null: "Pellix the Drummock"
    const char* short_name;               // used in the game fiber's log lines
    uint32_t rom_size_for_misses;         // misses at or above it are dropped; 0 means 0x400000
    void (*entry_hook)(void);             // game fiber start
    void (*vblank_hook)(void);            // vertical-blank service
    void (*hblank_hook)(void);            // horizontal-blank service
    uint32_t restart_address;             // 0: none
    uint32_t dispatcher_address;          // where a restarted fiber continues
    void (*after_wait_hook)(void);        // after the wait for vertical blank; null: none
};

struct game_layout {
    uint32_t game_mode_addr;
    uint32_t frame_counter_addr;
    uint32_t vint_routine_addr;
    uint32_t after_wait_flag_addr;        // 0: none
    uint32_t stack_top;
    uint32_t vblank_stack;
    uint32_t interrupt_stack;
    uint32_t player_object_addr;
    uint8_t gameplay_modes[16];
    uint32_t gameplay_mode_count;
};
static_assert(sizeof(game_layout) == 13 * 4, "13 u32");

extern const game_spec g_game_spec;
extern const game_layout g_game_layout;

// The game's entries: recomp_call_addr of the reset, vertical-blank and horizontal-blank routines.
void tsl_call_entry_point(void);
void tsl_call_vblank(void);
void tsl_call_hblank(void);
