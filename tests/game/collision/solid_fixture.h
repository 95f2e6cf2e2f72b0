// Solid objects and platforms against the players: both player records as the level leaves
// them (grounded, radii 19 and 9, control state), a solid object in slot 4 and a second
// one in slot 5, profiles in the ROM image, and the kill routine's death body replaced by
// a recorder (player::s_killed), so a crush can be watched.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/game/players/player_fixture.h"
#include "tests/support/fixture.h"

namespace solid {

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t P1_A1 = 0xFFFFB000;                 // as LEA ($B000).w leaves A1
constexpr uint32_t P2_A1 = 0xFFFFB04A;
constexpr uint32_t OBJ = 0xFFB128;                     // slot 4: the solid object
constexpr uint32_t OBJ_A0 = 0xFFFFB128;
constexpr uint32_t OBJ2 = 0xFFB172;                    // slot 5: another one
constexpr uint32_t OBJ2_A0 = 0xFFFFB172;

// The object: centre (0x200, 0x140), half width 16, half height 12, drawn on screen. The
// callers' usual registers: D1 = width + 11, D2 = height, D3 = height + 1.
constexpr uint16_t OX = 0x200, OY = 0x140;
constexpr uint16_t HALF_W = 16 + 11, HALF_H = 12, STAND = 13;
constexpr uint16_t RADIUS = 19;
// A player standing on the object's top (the carry's height) and one whose bottom lies
// `above` pixels above the top.
constexpr uint16_t ON_TOP_Y = OY - STAND - RADIUS;
constexpr uint16_t above_top(int above) { return (uint16_t)(OY - HALF_H - RADIUS - above); }

// The routines.
constexpr uint32_t SOLID_ON_SCREEN = 0x01DC56, SOLID = 0x01DCB6, SOLID_ONE = 0x01DCCC;
constexpr uint32_t SOLID_PROFILE = 0x01DD0E, SOLID_PROFILE_WALK_OFF = 0x01DDC6, SOLID_PAIRED_ONE = 0x01DD84;
constexpr uint32_t SOLID_OFFSET = 0x01DE20;
constexpr uint32_t BOX_TEST = 0x01DF90;
constexpr uint32_t CARRY = 0x01E19C, CARRY_AT_9 = 0x01E1C2, PUT_ON = 0x01E490;
constexpr uint32_t PROFILE_CARRY = 0x01E240, PIXEL_PROFILE_CARRY = 0x01E21E, PAIRED_CARRY = 0x01E282;
constexpr uint32_t PLATFORM = 0x01E2A6, PLATFORM_ONE = 0x01E2BC, PLATFORM_REFUSING = 0x01E3C4;
constexpr uint32_t PLATFORM_RANGE = 0x01E410;
constexpr uint32_t PROFILE_PLATFORM = 0x01E2FE, PIXEL_PROFILE_PLATFORM = 0x01E356;

// Profiles in the ROM image.
constexpr uint32_t PROFILE = 0x4000;

inline void set_player(uint32_t p, uint16_t x, uint16_t y, bool in_air) {
    fixture_ram_write8(p + OBJ_ROUTINE, PLAYER_ROUTINE_CONTROL);
    fixture_ram_write8(p + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write16(p + OBJ_X, x);
    fixture_ram_write16(p + OBJ_Y, y);
    fixture_ram_write8(p + OBJ_Y_RADIUS, RADIUS);
    fixture_ram_write8(p + OBJ_X_RADIUS, 9);
    fixture_ram_write8(p + OBJ_DEFAULT_Y_RADIUS, RADIUS);
    fixture_ram_write8(p + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write8(p + OBJ_STATUS, in_air ? 1 << STATUS_IN_AIR : 0);
}

inline void set_object(uint32_t o, uint16_t x, uint16_t y) {
    fixture_ram_write8(o + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(o + OBJ_WIDTH_PIXELS, 16);
    fixture_ram_write8(o + OBJ_HEIGHT_PIXELS, HALF_H);
    fixture_ram_write16(o + OBJ_X, x);
    fixture_ram_write16(o + OBJ_Y, y);
}

// Player 1 stands on the object: the three links agree.
inline void standing_on(uint32_t p, uint32_t o, int bit) {
    fixture_ram_write8(p + OBJ_STATUS, (uint8_t)(fixture_ram_read8(p + OBJ_STATUS) | 1 << STATUS_ON_OBJECT));
    fixture_ram_write16(p + OBJ_STANDING_ON, (uint16_t)o);
    fixture_ram_write8(o + OBJ_STATUS, (uint8_t)(fixture_ram_read8(o + OBJ_STATUS) | 1 << bit));
}

// The box solid's registers for the object in slot 4.
inline void box_registers(uint16_t old_x = OX) {
    A0 = OBJ_A0;
    D1 = HALF_W;
    D2 = HALF_H;
    D3 = STAND;
    D4 = old_x;
}

// Image, machine reset, death recorder; player 1 in the air far above, player 2 on the
// ground far to the left (out of every range), the object in slot 4.
class Solid : public ::testing::Test {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        player::install_overrides(table, {{player::DEATH_BODY, player::record_death}});
        begin();
    }
    void TearDown() override { player::restore_program_table(); }

    // Runs of bytes the image holds (profiles), from their addresses.
    struct RomBytes {
        uint32_t at;
        std::vector<int> bytes;
    };
    // The image with those bytes, machine reset, the players and the objects.
    void begin(std::initializer_list<RomBytes> rom = {}) {
        fixture_rom_reset(0x10000);
        for (const RomBytes& r : rom) {
            uint32_t a = r.at;
            for (int b : r.bytes) fixture_rom_poke8(a++, (uint8_t)b);
        }
        fixture_reset();
        player::s_killed = 0;
        set_player(P1, OX, 0x40, true);
        set_player(P2, 0x40, OY, false);
        set_object(OBJ, OX, OY);
        set_object(OBJ2, 0x300, OY);
        box_registers();
    }

    // Calls a routine with A0 = the object (and the registers set by the test) and checks
    // that A0, A2 and A7 come back.
    void call(uint32_t address) {
        uint32_t a0 = A0, a2 = A2;
        fixture_call_result r = fixture_call(address);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A0, a0);
        EXPECT_EQ(A2, a2);
    }
    static uint16_t x_of(uint32_t p) { return fixture_ram_read16(p + OBJ_X); }
    static uint16_t y_of(uint32_t p) { return fixture_ram_read16(p + OBJ_Y); }
    static uint8_t status_of(uint32_t p) { return fixture_ram_read8(p + OBJ_STATUS); }
    static bool bit(uint32_t p, int n) { return (status_of(p) >> n) & 1; }
};

}  // namespace solid
