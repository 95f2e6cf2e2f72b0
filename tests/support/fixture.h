// Shared test fixture: a synthetic ROM image (a zero image with bytes poked at chosen
// addresses), a reset of the register file, work RAM and the runtime's counters, direct
// access to work RAM, and calling a translated routine by 68000 address with the cycles
// and instructions it charged.
#pragma once
#include <cstdint>

// ---- Synthetic ROM image -------------------------------------------------------------

// Starts a new image of `size` zero bytes (at most 4 MiB are handed to the runtime).
void fixture_rom_reset(uint32_t size);
void fixture_rom_poke8(uint32_t address, uint8_t value);
void fixture_rom_poke16(uint32_t address, uint16_t value);   // big-endian
void fixture_rom_poke32(uint32_t address, uint32_t value);   // big-endian
void fixture_rom_poke_bytes(uint32_t address, const uint8_t* bytes, uint32_t count);
const uint8_t* fixture_rom_data(void);
uint32_t fixture_rom_size(void);

// ---- Machine reset ---------------------------------------------------------------------

// Brings up the core with the current image as its cartridge (hard reset, empty callback
// table) and the runtime on it (glue_init), then clears: g_cpu (A7 = 0xFFFE00, SR = 0x2700),
// work RAM, the cycle and instruction counters (threshold back to 109,312), the unwind
// state, the frame count and bus time, the runtime's per-frame flags, pacing "fiber", and
// the wait log (none).
// Call after building the image; an image of 0 bytes is used when none was built.
void fixture_reset(void);

// ---- Work RAM, read and written directly (no bus access) -------------------------------

uint8_t fixture_ram_read8(uint32_t address);
uint16_t fixture_ram_read16(uint32_t address);
uint32_t fixture_ram_read32(uint32_t address);
void fixture_ram_write8(uint32_t address, uint8_t value);
void fixture_ram_write16(uint32_t address, uint16_t value);
void fixture_ram_write32(uint32_t address, uint32_t value);

// ---- Calling routines ------------------------------------------------------------------

struct fixture_call_result {
    uint32_t cycles;         // 68000 cycles charged (g_audio_cycle_counter's growth)
    uint64_t instructions;   // translated instructions executed
    uint32_t a7_before;      // A7 before the call
    int unwound;             // the callee ended this call level (its unwind reached the caller)
};

// Calls the routine at a 68000 address as a JSR from outside would: pushes a return
// address, runs the routine through the dispatch, then pops the return address again
// unless the callee unwound the level. Charges no cycles for the JSR itself.
fixture_call_result fixture_call(uint32_t address, uint32_t return_address = 0);

// ---- Host frames -----------------------------------------------------------------------

// One host frame as the frame loop runs it around the core: glue_reset_frame_sync,
// glue_run_game_frame, VoskODEmu_Iterate (the game fiber runs in the core's 68000 slices),
// glue_service_vblank, glue_end_of_wall_frame.
void fixture_run_frame(void);
