// Shared set-up of the vertical- and horizontal-blank tests: a synthetic image with the
// vertical-blank routine table and a water swap list, pads answered from a button mask,
// recognisable data in every buffer the transfers read, and views of the VDP's memories.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace vbt {

constexpr uint32_t VINT_TABLE = 0x0005E6;
constexpr uint32_t SWAP_LIST = 0x0074E0;

inline VDP_State& vdp() { return g_voskodemu.vdp.state; }

inline uint16_t vram_word(uint32_t address) {
    return (uint16_t)(vdp().vram[address & 0xFFFF] << 8 | vdp().vram[(address + 1) & 0xFFFF]);
}

// Pad 1 buttons held, as the core's button bits.
inline uint32_t g_pad1_held;
inline VoskODEmu_Callbacks g_callbacks;

inline bool input_requested(void*, uint8_t player, uint8_t button) {
    return player == 0 && ((g_pad1_held >> button) & 1);
}

// The table entry of a vint_routine value names the routine at `routine`.
inline void set_vint_entry(uint32_t value, uint32_t routine) {
    fixture_rom_poke16(VINT_TABLE + (value & 0x3E), (uint16_t)(routine - VINT_TABLE));
}

// Work RAM buffers filled with words that tell them apart: high byte = the buffer's tag,
// low byte = the word's index (colours masked to the VDP's 0x0EEE).
inline uint16_t pattern(uint8_t tag, uint32_t i) { return (uint16_t)(tag << 8 | (i & 0xFF)); }
inline uint16_t colour(uint8_t tag, uint32_t i) { return (uint16_t)(pattern(tag, i) & 0x0EEE); }

enum : uint8_t {
    TAG_PALETTE = 0x02,
    TAG_WATER = 0x0C,
    TAG_SPRITES = 0x51,
    TAG_SPLIT_UPPER = 0x52,
    TAG_SPLIT_LOWER_0 = 0x53,
    TAG_SPLIT_LOWER_1 = 0x54,
    TAG_HSCROLL = 0x61,
    TAG_PLANE = 0x71,
    TAG_QUEUED = 0x81,
};

inline void fill_words(uint32_t address, uint32_t words, uint8_t tag, bool as_colour = false) {
    for (uint32_t i = 0; i < words; i++)
        fixture_ram_write16(address + 2 * i, as_colour ? colour(tag, i) : pattern(tag, i));
}

// Does VRAM from `address` hold `words` words of the buffer tagged `tag`?
inline bool vram_holds(uint32_t address, uint32_t words, uint8_t tag) {
    for (uint32_t i = 0; i < words; i++)
        if (vram_word(address + 2 * i) != pattern(tag, i)) return false;
    return true;
}

// Does CRAM hold colours of the buffer tagged `tag` (all 64, or those listed)?
inline bool cram_holds(uint8_t tag) {
    for (uint32_t i = 0; i < 64; i++)
        if (vdp().cram[i] != colour(tag, i)) return false;
    return true;
}

// Runs a test in a scratch directory: dispatch misses of routines that other parts of the
// program provide are logged to files beside the program.
struct ScratchDir {
    std::string previous;
    std::string dir;
    ScratchDir() {
        char buf[4096];
        previous = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/tsl_vblank_XXXXXX";
        if (mkdtemp(tmpl)) dir = tmpl;
        if (!dir.empty() && chdir(dir.c_str()) != 0) dir.clear();
    }
    ~ScratchDir() {
        if (chdir(previous.c_str()) != 0) {}
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
};

// The image: every vint_routine value runs the common work unless a test says otherwise,
// and a water swap list of `groups` colour offsets (0x02, 0x08, 0x0E ... per group).
inline void build_rom() {
    fixture_rom_reset(0x80000);
    for (uint32_t value = 0; value < 0x40; value += 2) set_vint_entry(value, 0x0007DA);
    set_vint_entry(0, 0x000606);
}

inline void poke_swap_list(uint16_t count_word, uint32_t entries) {
    fixture_rom_poke16(SWAP_LIST, count_word);
    for (uint32_t i = 0; i < entries; i++) fixture_rom_poke16(SWAP_LIST + 2 + 2 * i, (uint16_t)(2 + 6 * i));
}

// Machine reset on the current image, pads set up, buffers filled, an empty DMA queue, the
// VDP in its vertical blank, the display set up like the game's VDP set-up.
inline void reset_machine() {
    fixture_reset();
    memset(&g_callbacks, 0, sizeof g_callbacks);
    g_callbacks.input_requested = input_requested;
    g_voskodemu.callbacks = &g_callbacks;
    g_pad1_held = 0;
    fixture_call(0x0010AE);   // pad ports

    // Mode 5, H40, DMA enabled, auto-increment 2.
    const uint16_t regs[] = {0x8004, 0x8174, 0x8C81, 0x8F02};
    for (uint16_t r : regs) m68k_write16(VDP_CTRL, r);
    fixture_ram_write16(VDP_REG1_CACHE, 0x8174);
    vdp().in_vblank = 1;

    fill_words(PALETTE, 64, TAG_PALETTE, true);
    fill_words(PALETTE_WATER, 64, TAG_WATER, true);
    fill_words(SPRITE_TABLE, 0x140, TAG_SPRITES);
    fill_words(0xFF7880, 0x140, TAG_SPLIT_UPPER);
    fill_words(0xFF7D80, 0x140, TAG_SPLIT_LOWER_0);
    fill_words(0xFF7B00, 0x140, TAG_SPLIT_LOWER_1);
    fill_words(HSCROLL_BUFFER, 0x1C0, TAG_HSCROLL);
    fill_words(PLANE_BUFFER, 0x1000, TAG_PLANE);
    fixture_ram_write16(DMA_QUEUE, 0);
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    g_cycle_accumulator = 0;
}

// Queue one DMA through the add routine: `words` words from work RAM at `source` to VRAM.
inline void queue_dma(uint32_t source, uint16_t vram, uint16_t words) {
    D1 = source;
    D2 = vram;
    D3 = words;
    fixture_call(0x001526);
}

}  // namespace vbt
