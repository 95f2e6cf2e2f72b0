// Shared set-up of the camera and boundary-event tests: a synthetic image whose state
// tables lead every machine's states to their routines (the layout the code is built for)
// and whose act table sends every act to a bare return unless a test says otherwise;
// pattern-load lists, palettes and art headers the events request, read back as what
// landed in the queues.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/game/system/game_frames.h"
#include "tests/support/fixture.h"

namespace camfx {

constexpr uint32_t CAMERA_SETUP = 0x01BC60;
constexpr uint32_t CAMERA_STEP = 0x01BFB0;
constexpr uint32_t HORIZONTAL_FOLLOW = 0x01C0A8;
constexpr uint32_t VERTICAL_FOLLOW = 0x01C11E;
constexpr uint32_t BOUNDARY_EVENTS = 0x01C38A;
constexpr uint32_t BOTTOM_LIMIT_LIST = 0x01CAAE;
constexpr uint32_t BARE_RETURN = 0x01CAAC;

// The state machines by dispatcher: their state tables and their states' routines.
constexpr uint32_t ZONE0_ACT0 = 0x01C456;
constexpr uint32_t ZONE0_ACT1 = 0x01C622;
constexpr uint32_t REGION_COLOURS = 0x01C87E;
constexpr uint32_t TRIGGER_AT_C00 = 0x01C8F6;
constexpr uint32_t BOSS_ARENA = 0x01C91C;
constexpr uint32_t TWO_TRIGGERS = 0x01C9CC;
constexpr uint32_t LEFT_LIMIT = 0x01CA0E;
constexpr uint32_t LEVEL_ART = 0x01CA40;

struct Machine {
    uint32_t table;
    std::vector<uint32_t> states;
};
inline const std::vector<Machine>& machines() {
    static const std::vector<Machine> m = {
        {0x01C464, {0x01C46E, 0x01C4D0, 0x01C550, 0x01C5C6, 0x01C602}},
        {0x01C630, {0x01C64E, 0x01C664, 0x01C690, 0x01C6DC, 0x01C6F6, 0x01C746, 0x01C760, 0x01C77A, 0x01C87C,
                    0x01C78C, 0x01C7B8, 0x01C80A, 0x01C81E, 0x01C86A, 0x01C87C}},
        {0x01C88C, {0x01C892, 0x01C8B8, 0x01C8F4}},
        {0x01C904, {0x01C908, 0x01C91A}},
        {0x01C92A, {0x01C930, 0x01C96E, 0x01C9C8}},
        {0x01C9DA, {0x01C9E0, 0x01C9FA, 0x01CA0C}},
        {0x01CA1C, {0x01CA20, 0x01CA3C}},
        {0x01CA4E, {0x01CA52, 0x01CAAA}},
    };
    return m;
}

// The act table entry of zone z (0-15), act bit a, leads to `routine`.
inline void set_act_events(uint32_t zone, uint32_t act, uint32_t routine) {
    fixture_rom_poke16(BOUNDS_EVENT_TABLE + 4 * (zone & 15) + 2 * (act & 1), (uint16_t)(routine - BOUNDS_EVENT_TABLE));
}

// Pattern-load list `id`: one cue of `source` to VRAM 0.
constexpr uint32_t PLC_LISTS = 0x093000;
inline void poke_plc_list(uint32_t id, uint32_t source) {
    uint32_t list = PLC_LISTS + 8 * id;
    fixture_rom_poke16(PLC_LIST_TABLE + 2 * id, (uint16_t)(list - PLC_LIST_TABLE));
    fixture_rom_poke16(list, 0);
    fixture_rom_poke32(list + 2, source);
}

// Palette `id`: one long from ROM `source` to the work-RAM address `dest`.
inline void poke_palette(uint32_t id, uint32_t source, uint32_t dest, uint32_t value) {
    fixture_rom_poke32(PALETTE_TABLE + 8 * id, source);
    fixture_rom_poke16(PALETTE_TABLE + 8 * id + 4, (uint16_t)dest);
    fixture_rom_poke16(PALETTE_TABLE + 8 * id + 6, 0);
    fixture_rom_poke32(source, value);
}

// The image: every machine's state table, every act to a bare return, the lists 8, 11, 12
// and 90 (sources 0x100000 + id), the palettes 42 and 48 (one long each into line 1).
inline void build_image() {
    fixture_rom_reset(0x400000);
    for (const Machine& m : machines())
        for (size_t i = 0; i < m.states.size(); i++) fixture_rom_poke16(m.table + 2 * (uint32_t)i, (uint16_t)(m.states[i] - m.table));
    for (uint32_t zone = 0; zone < 24; zone++) {
        fixture_rom_poke16(BOUNDS_EVENT_TABLE + 4 * zone, (uint16_t)(BARE_RETURN - BOUNDS_EVENT_TABLE));
        fixture_rom_poke16(BOUNDS_EVENT_TABLE + 4 * zone + 2, (uint16_t)(BARE_RETURN - BOUNDS_EVENT_TABLE));
    }
    for (uint32_t id : {8u, 11u, 12u, 90u}) poke_plc_list(id, 0x100000 + id);
    poke_palette(42, 0x120000, PALETTE + 0x20, 0x04200420);
    poke_palette(48, 0x120010, PALETTE + 0x24, 0x04800480);
}

// What the requests left behind.
inline std::vector<uint32_t> queued_plc_sources() {
    std::vector<uint32_t> s;
    for (uint32_t a = PLC_QUEUE; a < PLC_QUEUE + 16 * 6 && fixture_ram_read32(a) != 0; a += 6) s.push_back(fixture_ram_read32(a));
    return s;
}
inline std::vector<std::pair<uint32_t, uint32_t>> ram_jobs() {
    std::vector<std::pair<uint32_t, uint32_t>> j;
    for (uint32_t i = 0; i < fixture_ram_read16(RAM_DECOMP_COUNT); i++)
        j.push_back({fixture_ram_read32(RAM_DECOMP_JOBS + 8 * i), fixture_ram_read32(RAM_DECOMP_JOBS + 8 * i + 4) & 0xFFFFFF});
    return j;
}
// Module art as {source, VRAM}: the art in progress (its source advanced past the header
// word) and the waiting places.
inline std::vector<std::pair<uint32_t, uint32_t>> module_art() {
    std::vector<std::pair<uint32_t, uint32_t>> m;
    if (fixture_ram_read32(MODULE_ART_QUEUE) != 0) m.push_back({fixture_ram_read32(MODULE_ART_QUEUE) - 2, fixture_ram_read16(MODULE_ART_QUEUE + 4)});
    for (uint32_t a = MODULE_ART_QUEUE + 6; a < MODULE_ART_QUEUE + 24 && fixture_ram_read32(a) != 0; a += 6)
        m.push_back({fixture_ram_read32(a), fixture_ram_read16(a + 4)});
    return m;
}

// Every slot the free-slot search hands out (4-93) taken.
inline void take_every_free_slot() {
    for (uint32_t s = 4; s <= 93; s++) fixture_ram_write32(OBJECT_SLOTS + OBJECT_SLOT_SIZE * s, 0x0A0A0A);
}

// The object an event started in slot 4 (the first the search hands out): code, x and y,
// all 0 when none was started.
inline void expect_started(uint32_t code, uint16_t x, uint16_t y) {
    uint32_t slot4 = OBJECT_SLOTS + OBJECT_SLOT_SIZE * 4;
    EXPECT_EQ(fixture_ram_read32(slot4 + OBJ_CODE), code);
    EXPECT_EQ(fixture_ram_read16(slot4 + OBJ_X), x);
    EXPECT_EQ(fixture_ram_read16(slot4 + OBJ_Y), y);
}

// Calls the routine at `address`; the test fails when the stack does not balance.
inline void call(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(A7, r.a7_before) << "A7 after $" << std::hex << address;
}

// Distinct routines reached that are not in the build, in order.
inline std::vector<uint32_t> missed() {
    return std::vector<uint32_t>(g_miss_unique_addrs, g_miss_unique_addrs + g_miss_unique_count);
}

// A fresh machine on the image (build it first), with no misses recorded.
inline void reset() {
    fixture_reset();
    g_miss_unique_count = 0;
}

}  // namespace camfx
