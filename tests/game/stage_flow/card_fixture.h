// Shared pieces of the title card and tally tests: a synthetic image with both routine
// tables, the free-slot count table, small element record lists, the zone name art table,
// the BCD powers of two and a time bonus table; the machine with the Z80 out of reset so
// sounds and music commands reach its mailboxes; and a frame of the owner and its
// elements with a stand-in for the sprite builder's on-screen bit.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/voskodemu.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/save/ram.h"
#include "game/scroll/ram.h"
#include "game/stage_flow/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/support/fixture.h"

namespace card {

constexpr uint32_t TITLE_CARD = 0x02D690;
constexpr uint32_t TALLY = 0x02DAD0;
constexpr uint32_t CARD_ROUTINES = 0x02D69E;
constexpr uint32_t TALLY_ROUTINES = 0x02DADE;
constexpr uint32_t NAME_ART_TABLE = 0x02DA16;
constexpr uint32_t CARD_LIST = 0x02DA6E;
constexpr uint32_t CARD_LIST_SHORT = 0x02DAA6;
constexpr uint32_t CARD_LIST_LATE = 0x02DAB4;
constexpr uint32_t TALLY_LIST = 0x02DEBA;
constexpr uint32_t TIME_BONUS_TABLE = 0x02DEAA;
constexpr uint32_t BCD_TABLE = 0x02DE7A;
constexpr uint32_t CARD_END_PLC = 0x08399A;
constexpr uint32_t MUSIC_TABLE = 0x005F82;
constexpr uint32_t FREE_SLOT_COUNT_TABLE = 0x01BB16;
constexpr uint32_t VERTICAL = 0x02D8E2, NAME = 0x02D92C, HORIZONTAL = 0x02D95C, OPTIONAL = 0x02D9A0,
                   LIMITED = 0x02D9CC;
constexpr uint32_t TALLY_NAME = 0x02DD3E, PLAIN = 0x02DD98, TIME_NUMBER = 0x02DDA2, RING_NUMBER = 0x02DDAC,
                   TOTAL_NUMBER = 0x02DDB6;
constexpr uint32_t OWNER_SLOT = 8;
constexpr uint16_t TIME_BONUSES[8] = {5000, 4000, 3000, 2000, 1000, 500, 100, 10};

struct Record {
    uint32_t code;
    uint16_t target, x, y;
    uint8_t frame, width;
    uint16_t delay;
};

inline void poke_records(uint32_t at, const Record* r, uint32_t n) {
    for (uint32_t i = 0; i < n; i++, at += 14) {
        fixture_rom_poke32(at, r[i].code);
        fixture_rom_poke16(at + 4, r[i].target);
        fixture_rom_poke16(at + 6, r[i].x);
        fixture_rom_poke16(at + 8, r[i].y);
        fixture_rom_poke8(at + 10, r[i].frame);
        fixture_rom_poke8(at + 11, r[i].width);
        fixture_rom_poke16(at + 12, r[i].delay);
    }
}

// The normal card: a vertical element 4 steps above its place, the zone name 6 steps to
// the right, the element some zones leave out 4 steps, the x-limited one 6 steps. The
// delay word's high byte is never used.
const Record CARD_RECORDS[4] = {
    {VERTICAL, 0x0100, 0x0120, 0x00C0, 0, 0x40, 0xFF01},
    {NAME, 0x0100, 0x0160, 0x0100, 4, 0x30, 0x0002},
    {OPTIONAL, 0x0140, 0x0180, 0x0110, 3, 0x20, 0x0003},
    {LIMITED, 0x0150, 0x01B0, 0x0120, 2, 0x10, 0x0004},
};
const Record SHORT_RECORD = {HORIZONTAL, 0x0100, 0x0120, 0x0100, 1, 0x20, 0x0001};
const Record LATE_RECORDS[2] = {
    {HORIZONTAL, 0x0100, 0x0120, 0x0100, 1, 0x20, 0x0001},
    {VERTICAL, 0x0100, 0x0120, 0x00F0, 0, 0x20, 0x0002},
};

// The tally: the name, three lines (one from the left, start x negative), the three
// numbers, and five more plain lines; all 2 to 4 steps from their places.
inline void poke_tally_records() {
    const Record r[12] = {
        {TALLY_NAME, 0x0100, 0x0140, 0x00A0, 0x10, 0x40, 1},
        {PLAIN, 0x00E0, 0xFFC0, 0x00B0, 0x01, 0x30, 1},
        {PLAIN, 0x0100, 0x0140, 0x00C0, 0x02, 0x30, 2},
        {PLAIN, 0x0100, 0x0140, 0x00D0, 0x03, 0x30, 2},
        {TIME_NUMBER, 0x0160, 0x01A0, 0x00C0, 0x00, 0x40, 3},
        {RING_NUMBER, 0x0160, 0x01A0, 0x00D0, 0x00, 0x40, 3},
        {TOTAL_NUMBER, 0x0160, 0x01A0, 0x00E0, 0x00, 0x40, 4},
        {PLAIN, 0x0100, 0x0120, 0x0100, 0x04, 0x10, 5},
        {PLAIN, 0x0100, 0x0120, 0x0108, 0x04, 0x10, 5},
        {PLAIN, 0x0100, 0x0120, 0x0110, 0x04, 0x10, 5},
        {PLAIN, 0x0100, 0x0120, 0x0118, 0x04, 0x10, 6},
        {PLAIN, 0x0100, 0x0120, 0x0120, 0x04, 0x10, 6},
    };
    poke_records(TALLY_LIST, r, 12);
}

// BCD digits of 2^n, three bytes, the entry for bit n 3 * (n + 1) bytes below the end.
inline void poke_bcd_table() {
    for (uint32_t n = 0; n < 16; n++) {
        uint32_t v = 1u << n, bcd = 0;
        for (uint32_t shift = 0; v; shift += 4, v /= 10) bcd |= (v % 10) << shift;
        uint32_t at = TIME_BONUS_TABLE - 3 * (n + 1);
        fixture_rom_poke8(at, (uint8_t)(bcd >> 16));
        fixture_rom_poke8(at + 1, (uint8_t)(bcd >> 8));
        fixture_rom_poke8(at + 2, (uint8_t)bcd);
    }
}

inline void begin_image() {
    fixture_rom_reset(0x400000);
    const uint32_t card_routines[4] = {0x02D6A6, 0x02D76A, 0x02D804, 0x02D856};
    const uint32_t tally_routines[4] = {0x02DAE6, 0x02DBCA, 0x02DC36, 0x02DCCA};
    for (uint32_t i = 0; i < 4; i++) {
        fixture_rom_poke16(CARD_ROUTINES + 2 * i, (uint16_t)(card_routines[i] - CARD_ROUTINES));
        fixture_rom_poke16(TALLY_ROUTINES + 2 * i, (uint16_t)(tally_routines[i] - TALLY_ROUTINES));
    }
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(FREE_SLOT_COUNT_TABLE + (((93 - k) * 0x4A) >> 6), (uint8_t)(93 - k - 1));
    for (uint32_t i = 0; i < 22; i++) fixture_rom_poke32(NAME_ART_TABLE + 4 * i, 0x300000 + 0x100 * i);
    poke_records(CARD_LIST, CARD_RECORDS, 4);
    poke_records(CARD_LIST_SHORT, &SHORT_RECORD, 1);
    poke_records(CARD_LIST_LATE, LATE_RECORDS, 2);
    poke_tally_records();
    poke_bcd_table();
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(TIME_BONUS_TABLE + 2 * i, TIME_BONUSES[i]);
    // The list queued when a fresh act's card ends: one entry.
    fixture_rom_poke16(CARD_END_PLC, 0);
    fixture_rom_poke32(CARD_END_PLC + 2, 0x123456);
    fixture_rom_poke16(CARD_END_PLC + 6, 0x4000);
    for (uint32_t i = 0; i < 0x40; i++) fixture_rom_poke8(MUSIC_TABLE + i, (uint8_t)(0x80 + i));
}

inline void start_machine() {
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    g_voskodemu.z80_reset_held = 0;
}

inline uint8_t sound_sent() { return g_voskodemu.z80_ram[0x1C0B]; }
inline uint8_t command_sent() { return g_voskodemu.z80_ram[0x1C0A]; }
inline void clear_mailboxes() {
    g_voskodemu.z80_ram[0x1C0B] = 0;
    g_voskodemu.z80_ram[0x1C0A] = 0;
}

inline uint16_t word(uint32_t n, uint32_t field) { return fixture_ram_read16(slot(n) + field); }
inline uint8_t byte(uint32_t n, uint32_t field) { return fixture_ram_read8(slot(n) + field); }
inline uint32_t code(uint32_t n) { return fixture_ram_read32(slot(n) + OBJ_CODE); }

// Slot n filled by something else, so that the free-slot search passes it.
inline void occupy(uint32_t n) { fixture_ram_write32(slot(n) + OBJ_CODE, 0x000001); }

// Creates the owner in slot 8 with only its code pointer (and +$3E for an act change).
inline void create_owner(uint32_t owner_code, bool act_change = false) {
    fixture_ram_write32(slot(OWNER_SLOT) + OBJ_CODE, owner_code);
    if (act_change) fixture_ram_write8(slot(OWNER_SLOT) + OBJ_CARD_ACT_CHANGE, 0xFF);
}

// The sprite builder's on-screen bit for the elements after the owner: set when the
// element's box (half-width, and height_pixels for the vertical ones) reaches the screen
// 0x80-0x1BF by 0x80-0x15F; the x-limited elements clear their flags themselves.
inline void mark_on_screen() {
    for (uint32_t n = OWNER_SLOT + 1; n < 94; n++) {
        if (code(n) == 0 || code(n) == 1) continue;
        int32_t x = (int16_t)word(n, OBJ_X), y = (int16_t)word(n, OBJ_Y);
        int32_t w = byte(n, OBJ_WIDTH_PIXELS), h = byte(n, OBJ_HEIGHT_PIXELS);
        bool on = x + w > 0x80 && x - w < 0x1C0 && y + h > 0x80 && y - h < 0x160;
        uint8_t f = byte(n, OBJ_RENDER_FLAGS);
        fixture_ram_write8(slot(n) + OBJ_RENDER_FLAGS, on ? (f | 0x80) : (f & 0x7F));
    }
}

// One frame: the owner, then every object after it in slot order (a slot filled during
// the pass runs in the same pass), then the sprite builder's bit.
inline void run_frame() {
    for (uint32_t n = OWNER_SLOT; n < 94; n++) {
        uint32_t c = code(n);
        if (c == 0 || c == 1) continue;
        call_for_slot(c, n);
    }
    mark_on_screen();
}

// Runs frames until `done`, with a bound only against a hang; returns the frames run.
template <typename Done>
uint32_t run_until(Done done, uint32_t bound = 3000) {
    uint32_t frames = 0;
    while (!done() && frames < bound) {
        run_frame();
        frames++;
    }
    EXPECT_LT(frames, bound);
    return frames;
}

// Elements of the owner alive now.
inline uint32_t elements_present() {
    uint32_t count = 0;
    for (uint32_t n = OWNER_SLOT + 1; n < 94; n++)
        if (code(n) > 1 && word(n, OBJ_ELEMENT_OWNER) == (slot(OWNER_SLOT) & 0xFFFF)) count++;
    return count;
}

}  // namespace card
