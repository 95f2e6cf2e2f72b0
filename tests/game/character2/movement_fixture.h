// The movement tests' world: character 2 in slot 0 (the player fixture's record with char_id
// 2 and the character's half-height 0x13) on the synthetic terrain with its four probe sites
// (tests/game/level/terrain_fixture.h), the sine and arctangent tables in the image, and the
// sound driver running.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/character2/ram.h"
#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace c2move {

constexpr uint32_t SLOT = player::P1;
constexpr uint32_t SLOT_A0 = player::P1_A0;
constexpr uint32_t EFFECT = P1_EFFECT_SLOT;

constexpr uint8_t HELD_LEFT = 0x04, HELD_RIGHT = 0x08;
constexpr uint8_t BUTTON_A = 0x40, BUTTON_B = 0x10, BUTTON_C = 0x20;

// Open space between the probe sites' left wall (ends at x 0x30F) and right wall (from x
// 0x4F0), with nothing above or below within the probes' reach.
constexpr uint16_t OPEN_X = 0x400, OPEN_Y = 0x100;

// The character's pixel position (sub-pixels cleared).
inline void place(uint16_t x, uint16_t y) {
    fixture_ram_write32(SLOT + OBJ_X, (uint32_t)x << 16);
    fixture_ram_write32(SLOT + OBJ_Y, (uint32_t)y << 16);
}
inline uint16_t x() { return fixture_ram_read16(SLOT + OBJ_X); }
inline uint16_t y() { return fixture_ram_read16(SLOT + OBJ_Y); }

// A fixture with test routines put in the program's dispatch table in place of (or beside)
// the program's own; the program's table is given back after each test. Character 2 stands
// in open space.
class Movement : public ::testing::Test {
protected:
    // `image`, when given, adds to the image before the machine reset.
    void begin_with(std::vector<dispatch_entry>& table, std::initializer_list<dispatch_entry> extra,
                    void (*image)() = nullptr) {
        player::install_overrides(table, extra);
        player::begin_image();
        if (image) image();
        fixture_reset();
        g_voskodemu.z80_reset_held = 0;
        player::begin_ram();
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, 2);
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 0x13);
        fixture_ram_write8(SLOT + OBJ_DEFAULT_Y_RADIUS, 0x13);
        place(OPEN_X, OPEN_Y);
        sound_mailbox() = 0;
        music_mailbox() = 0;
    }
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        begin_with(table, {});
    }
    void TearDown() override { player::restore_program_table(); }

public:
    static uint8_t& sound_mailbox() { return player::z80_mailbox(0x1C0B); }
    static uint8_t& music_mailbox() { return player::z80_mailbox(0x1C0A); }
};

inline uint8_t u8(uint32_t field) { return fixture_ram_read8(SLOT + field); }
inline int16_t s16(uint32_t field) { return (int16_t)fixture_ram_read16(SLOT + field); }
inline void put8(uint32_t field, uint8_t v) { fixture_ram_write8(SLOT + field, v); }
inline void put16(uint32_t field, int v) { fixture_ram_write16(SLOT + field, (uint16_t)v); }
inline bool status_bit(int bit) { return (u8(OBJ_STATUS) >> bit) & 1; }
inline void pad(uint8_t held, uint8_t press = 0) {
    fixture_ram_write8(CTRL_P1_HELD, held);
    fixture_ram_write8(CTRL_P1_PRESS, press);
}

// Calls a routine with the character's registers, as its mode would (JSR from outside);
// A7 must balance whether or not the routine ended its caller's level.
inline fixture_call_result call(uint32_t routine) {
    player::load_registers();
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

}  // namespace c2move
