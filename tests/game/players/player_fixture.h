// A lead character in slot 0 on the synthetic terrain of tests/game/level/terrain_fixture.h:
// the player's ROM tables (state table, movement-mode table, competition speed rows) in the
// image, the player record as the init leaves it, the camera bounds wide open, and the
// registers every player routine runs with (A0 the slot, A4 the speed block, A5 the camera
// offset word, A6 the effect object). Also a dispatch table that replaces chosen routines
// of the program by test routines, so a test can watch calls that go through the dispatch.
//
// The terrain has the four probe sites of terrain::four_sites(); standing() places the
// player on the floor site (floor from y 0x120, x 0x100-0x1FF).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/voskodemu.h"
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/dispatch.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/support/fixture.h"

namespace player {

constexpr uint32_t P1 = PLAYER_1;                      // slot 0, as the test reads RAM
constexpr uint32_t P1_A0 = 0xFFFFB000;                 // slot 0, as LEA ($B000).w leaves A0
constexpr uint32_t P2_A0 = 0xFFFFB04A;

// The lead character's routines and tables.
constexpr uint32_t OBJECT_CODE = 0x010A94;
constexpr uint32_t STATE_TABLE = 0x010AEC;
constexpr uint32_t INIT = 0x010AFA;
constexpr uint32_t CONTROL = 0x010BBA;
constexpr uint32_t MODE_TABLE = 0x010C90;
constexpr uint32_t WALKING = 0x010F2C;
constexpr uint32_t AIRBORNE = 0x010FB6;
constexpr uint32_t ROLLING = 0x010FE0;
constexpr uint32_t ROLLED_AIRBORNE = 0x011036;
constexpr uint32_t TIMERS = 0x010C98;
constexpr uint32_t HISTORY_RECORD = 0x010D66;
constexpr uint32_t HISTORY_RESET = 0x010DDA;
constexpr uint32_t WATER = 0x010E26;
constexpr uint32_t FLOOR_FOLLOW_GRAVITY = 0x010F84;
constexpr uint32_t LEVEL_BOUNDS = 0x0116DE;

// The states of the table at 0x010AEC, in routine order (0, 2, ... 12).
constexpr uint32_t STATE_ROUTINES[7] = {0x010AFA, 0x010BBA, 0x0122BE, 0x012390, 0x01257C, 0x012590, 0x0125AC};

// Standing on the floor site: feet (y + 19) on the floor's top row 0x120.
constexpr uint16_t FLOOR_X = 0x180;
constexpr uint16_t FLOOR_Y = 0x120 - 1 - 19;

// A word table of offsets from its own address.
inline void offset_table(uint32_t table, std::initializer_list<uint32_t> targets) {
    uint32_t a = table;
    for (uint32_t t : targets) {
        fixture_rom_poke16(a, (uint16_t)(t - table));
        a += 2;
    }
}

// The movement-mode table (status AND 6: walking, air, rolling, rolled in the air).
inline void mode_table(uint32_t walking, uint32_t air, uint32_t rolling, uint32_t rolled_air) {
    offset_table(MODE_TABLE, {walking, air, rolling, rolled_air});
}

// The image: the synthetic terrain, the sine and arctangent tables, the state and mode
// tables leading to the game's routines, and a competition speed row per character
// (0x0100 n + 0x10, 2 n + 1, 0x20 n + 3).
inline void begin_image() {
    terrain::begin_image();
    poke_sine_table();
    poke_atan_table();
    offset_table(STATE_TABLE, {STATE_ROUTINES[0], STATE_ROUTINES[1], STATE_ROUTINES[2], STATE_ROUTINES[3],
                               STATE_ROUTINES[4], STATE_ROUTINES[5], STATE_ROUTINES[6]});
    mode_table(WALKING, AIRBORNE, ROLLING, ROLLED_AIRBORNE);
    for (uint32_t n = 0; n < 3; n++) {
        fixture_rom_poke16(PLAYER_SPEED_ROWS + 8 * n, (uint16_t)(0x0100 * n + 0x10));
        fixture_rom_poke16(PLAYER_SPEED_ROWS + 8 * n + 2, (uint16_t)(2 * n + 1));
        fixture_rom_poke16(PLAYER_SPEED_ROWS + 8 * n + 4, (uint16_t)(0x20 * n + 3));
        fixture_rom_poke16(PLAYER_SPEED_ROWS + 8 * n + 6, 0xDEAD);
    }
}

// The registers of slot 0 (or of `a0` with slot 0's speed block, camera word and effect).
inline void load_registers(uint32_t a0 = P1_A0) {
    A0 = a0;
    A4 = abs_w(P1_TOP_SPEED);
    A5 = abs_w(CAMERA_Y_OFFSET);
    A6 = abs_w(P1_EFFECT_SLOT);
}

// After fixture_reset: the terrain RAM with the four sites, the camera open over the whole
// terrain (bounds 0 to 0x1000 both ways), and slot 0 as the init leaves it (state 2, code
// 0x010A94, radii 19 and 9, first layer, normal speeds, 30 air) standing still on the floor
// site; the registers loaded.
inline void begin_ram() {
    terrain::begin_ram();
    terrain::four_sites();
    fixture_ram_write16(CAMERA_MIN_X, 0);
    fixture_ram_write16(CAMERA_MAX_X, 0x1000);
    fixture_ram_write16(CAMERA_MIN_Y, 0);
    fixture_ram_write16(CAMERA_MAX_Y, 0x1000);
    fixture_ram_write32(P1 + OBJ_CODE, OBJECT_CODE);
    fixture_ram_write8(P1 + OBJ_ROUTINE, 2);
    fixture_ram_write8(P1 + OBJ_RENDER_FLAGS, 4);
    fixture_ram_write16(P1 + OBJ_PRIORITY, 0x0100);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x0680);
    fixture_ram_write32(P1 + OBJ_MAPPINGS, PLAYER_MAPPINGS);
    fixture_ram_write16(P1 + OBJ_X, FLOOR_X);
    fixture_ram_write16(P1 + OBJ_Y, FLOOR_Y);
    fixture_ram_write8(P1 + OBJ_Y_RADIUS, 19);
    fixture_ram_write8(P1 + OBJ_X_RADIUS, 9);
    fixture_ram_write8(P1 + OBJ_DEFAULT_Y_RADIUS, 19);
    fixture_ram_write8(P1 + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write8(P1 + OBJ_TOP_SOLID_BIT, 0x0C);
    fixture_ram_write8(P1 + OBJ_SIDE_SOLID_BIT, 0x0D);
    fixture_ram_write8(P1 + OBJ_FLIP_SPEED, 4);
    fixture_ram_write8(P1 + OBJ_AIR_LEFT, 30);
    fixture_ram_write16(P1_TOP_SPEED, 0x0600);
    fixture_ram_write16(P1_ACCELERATION, 0x000C);
    fixture_ram_write16(P1_DECELERATION, 0x0080);
    fixture_ram_write16(CAMERA_Y_OFFSET, 0x60);
    load_registers();
}

// Image, machine reset and RAM in one; the Z80 out of reset as after the boot's driver
// load, so the sound commands find their mailboxes.
inline void begin() {
    begin_image();
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    begin_ram();
}

// The sound driver's mailboxes in Z80 RAM: music ($1C0A), effects ($1C0B, $1C0C), the third
// mailbox ($1C08).
inline uint8_t& z80_mailbox(uint32_t address) { return g_voskodemu.z80_ram[address & 0x1FFF]; }

// The program's dispatch table with the routines at the given addresses replaced by (or
// added as) test routines. `table` is the caller's own storage, filled on first use.
inline void install_overrides(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> routines) {
    if (table.empty()) {
        const dispatch_entry* program = game_dispatch_table();
        for (uint32_t i = 0; i < game_dispatch_table_size(); i++) {
            bool replaced = false;
            for (const dispatch_entry& r : routines) replaced = replaced || r.addr == program[i].addr;
            if (!replaced) table.push_back(program[i]);
        }
        table.insert(table.end(), routines.begin(), routines.end());
        std::sort(table.begin(), table.end(),
                  [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
        table.push_back({0, nullptr});
    }
    recomp_set_dispatch_table(table.data(), (uint32_t)table.size() - 1);
}

// Back to the program's own table.
inline void restore_program_table() { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }

// The death body that the kill routine (0x010366) runs on into, as a test routine that
// records the player it was given: install {DEATH_BODY, record_death} and read s_killed
// (0 until a kill). The kill routine itself is the game's: nothing in the edit mode.
constexpr uint32_t DEATH_BODY = 0x01036E;
inline uint32_t s_killed = 0;
inline uint32_t record_death(uint32_t) {
    s_killed = A0;
    return 0;
}

// A test on the player fixture whose kills are recorded (s_killed), the program's table
// given back after it.
class KillsRecorded : public ::testing::Test {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        install_overrides(table, {{DEATH_BODY, record_death}});
        begin();
        s_killed = 0;
    }
    void TearDown() override { restore_program_table(); }
};

}  // namespace player
