// Character 1's rolling ground speed and charged roll: braking to -0x80 and the unroll in
// the same frame, the kick back to 0x400 while a charged roll is on, both buttons, the
// frozen speed under status_secondary bit 7, the x cap; then the charged roll's start (one
// frame of the ground mode dropped through the unwind record, A7 balanced), the charge with
// its leak, press and cap, the release speed and camera lag (the lag wraps below 0x800, as
// the game has it), and the slot's own camera word.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

TEST(Char1Rolling, BrakeFrictionAndUnroll) {
    struct Case {
        const char* what;
        uint8_t held, status, status2, charge;
        int16_t speed, want;
        bool unrolled;
        bool facing_left;
    } cases[] = {
        {"0x10 braked by left: -0x80, unrolls", HELD_LEFT, 0x04, 0, 0, 0x10, -0x7A, true, false},
        {"the same with a charged roll: 0x400", HELD_LEFT, 0x04, 0, 1, 0x10, 0x400, false, false},
        {"both held from 0", HELD_LEFT | HELD_RIGHT, 0x04, 0, 0, 0, 0, true, false},
        {"0x85 slows to 0x7F: unrolls", 0, 0x04, 0, 0, 0x85, 0x7F, true, false},
        {"0x85, charged roll facing left", 0, 0x05, 0, 1, 0x85, -0x400, false, true},
        {"status_secondary bit 7", HELD_LEFT, 0x04, 0x80, 0, 0x10, 0x10, false, false},
        {"charge flag bit 7", HELD_LEFT, 0x04, 0, 0x80, 0x10, 0x10, false, false},
        {"0x1800 on level ground", 0, 0x04, 0, 0, 0x1800, 0x17FA, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(P2 + OBJ_Y, 0x100);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_STATUS_SECONDARY, c.status2);
        set8(OBJ_SPIN_CHARGE_FLAG, c.charge);
        set8(OBJ_Y_RADIUS, 0x0E);
        set8(OBJ_X_RADIUS, 7);
        set8(OBJ_ANIM, 2);
        set16(OBJ_GROUND_VEL, c.speed);
        pad(c.held);
        call(ROLLING_SPEED);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.want);
        EXPECT_EQ(status_bit(STATUS_ROLLING), !c.unrolled);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), c.facing_left);
        if (c.unrolled) {
            EXPECT_EQ(u8(OBJ_ANIM), 5);
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 0x0F);
            EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), 0x100 - 1);
        }
        EXPECT_EQ(s16(OBJ_XVEL), c.want > 0x1000 ? 0x1000 : c.want);
    }
}

// Release speeds in the image: entry n is 0x700 + 0x100 n, the powered-up form's
// 0xC00 + 0x80 n.
void speed_tables() {
    for (uint32_t n = 0; n < 9; n++) {
        fixture_rom_poke16(CHAR1_ROLL_SPEEDS + 2 * n, (uint16_t)(0x700 + 0x100 * n));
        fixture_rom_poke16(CHAR1_ROLL_SPEEDS_POWERED + 2 * n, (uint16_t)(0xC00 + 0x80 * n));
    }
}

// A ground mode and the dispatch above it, standing in for the game's.
constexpr uint32_t TEST_MODE = 0x3F0600;
constexpr uint32_t TEST_DISPATCH = 0x3F0610;
int s_mode_rest;
int s_after_mode;
uint32_t test_mode(uint32_t) {
    JSR_ADDR(0x3F0606, CHARGED_ROLL, 20);
    s_mode_rest++;
    RTS();
}
uint32_t test_dispatch(uint32_t) {
    JSR_ADDR(0x3F0616, TEST_MODE, 20);
    s_after_mode++;
    RTS();
}

class Char1ChargedRoll : public testing::Test {
protected:
    void SetUp() override {
        player::install_overrides(s_table, {{TEST_MODE, test_mode}, {TEST_DISPATCH, test_dispatch}});
        begin(speed_tables);
        s_mode_rest = s_after_mode = 0;
        set8(OBJ_ANIM, 8);
    }
    void TearDown() override { player::restore_program_table(); }
    // One frame through the stand-ins; the ground mode's frame ends when `ends`.
    void frame(bool ends) {
        s_mode_rest = s_after_mode = 0;
        fixture_call_result r = call(TEST_DISPATCH);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_after_mode, 1);
        EXPECT_EQ(s_mode_rest, ends ? 0 : 1);
    }
    static inline std::vector<dispatch_entry> s_table;
};

// The start needs a duck and a press; it ends the mode's frame, adds no charge, plays
// 0xAB and starts the dust unless short of air. Without a press, or without a duck, the
// mode runs on.
TEST_F(Char1ChargedRoll, Start) {
    pad(HELD_DOWN, 0);
    frame(false);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
    set8(OBJ_ANIM, 0);
    pad(HELD_DOWN, PRESS_A);
    frame(false);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);

    for (uint8_t air : {30, 11}) {
        SCOPED_TRACE(testing::Message() << "air " << (int)air);
        SetUp();
        set8(OBJ_AIR_LEFT, air);
        sound_effect() = 0;
        pad(HELD_DOWN, PRESS_B);
        frame(true);
        EXPECT_EQ(u8(OBJ_ANIM), 9);
        EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 1);
        EXPECT_EQ(s16(OBJ_SPIN_CHARGE_COUNTER), 0);
        EXPECT_EQ(sound_effect(), 0xAB);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ANIM), air >= 12 ? 2 : 0);
        TearDown();
    }
}

// Charging: the leak of a thirty-second, a press adding 0x200 up to 0x800 and restarting
// the animation (word +$20 = 0x0900); 0x700 plus a press gives 0x800.
TEST_F(Char1ChargedRoll, Charge) {
    struct Case {
        uint16_t counter;
        uint8_t press;
        uint16_t want;
    } cases[] = {{0x700, PRESS_A, 0x800}, {0x800, 0, 0x7C0}, {0x7C0, 0, 0x782}, {0x1F, 0, 0x1F}, {0, PRESS_C, 0x200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.counter);
        SetUp();
        set8(OBJ_SPIN_CHARGE_FLAG, 1);
        set16(OBJ_SPIN_CHARGE_COUNTER, c.counter);
        set8(OBJ_ANIM, 9);
        set8(OBJ_PREV_ANIM, 9);
        pad(HELD_DOWN, c.press);
        frame(true);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_SPIN_CHARGE_COUNTER), c.want);
        EXPECT_EQ(u8(OBJ_PREV_ANIM), c.press ? 0 : 9);
        TearDown();
    }
}

// The release: the speed from the table by the charge's high byte (the powered-up form's
// own table), negative facing left; the camera lag 0x2000 - ((speed - 0x800) x 2 & 0x1F00)
// into the word of the character's camera (slot 0: camera_track_word, slot 1 the second),
// 0x700 wrapping to 0x200; rolling with the curled radii, y + 1, sound 0xB6.
TEST_F(Char1ChargedRoll, Release) {
    struct Case {
        const char* what;
        uint16_t counter;
        uint8_t facing, powered;
        bool slot0;
        int16_t speed;
        uint16_t lag;
    } cases[] = {
        {"charge 0: 0x700 wraps the lag", 0x0000, 0, 0, false, 0x700, 0x0200},
        {"0x1FF uses entry 1", 0x01FF, 0, 0, false, 0x800, 0x2000},
        {"0x800 uses entry 8", 0x0800, 0, 0, false, 0xF00, 0x1200},
        {"facing left", 0x0100, 1, 0, false, -0x800, 0x2000},
        {"powered-up form", 0x0400, 0, 1, false, 0xE00, 0x1400},
        {"in slot 0", 0x0200, 0, 0, true, 0x900, 0x1E00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint32_t slot = c.slot0 ? player::P1 : P2;
        if (c.slot0) place_char1(player::P1);
        fixture_ram_write8(slot + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write16(slot + OBJ_SPIN_CHARGE_COUNTER, c.counter);
        fixture_ram_write8(slot + OBJ_STATUS, c.facing);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.powered);
        fixture_ram_write16(CAMERA_TRACK_WORD, 0x1111);
        fixture_ram_write16(CAMERA_TRACK_WORD_P2, 0x2222);
        fixture_ram_write8(P2_EFFECT_SLOT + OBJ_ANIM, 2);
        sound_effect() = 0;
        pad(0, 0);
        s_mode_rest = s_after_mode = 0;
        fixture_call_result r = call(TEST_DISPATCH, c.slot0 ? player::P1_A0 : P2_A0);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_mode_rest, 0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_SPIN_CHARGE_FLAG), 0);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot + OBJ_GROUND_VEL), c.speed);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.slot0 ? c.lag : 0x1111);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD_P2), c.slot0 ? 0x2222 : c.lag);
        EXPECT_TRUE((fixture_ram_read8(slot + OBJ_STATUS) >> STATUS_ROLLING) & 1);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_Y_RADIUS), 0x0E);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_ANIM), 2);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ANIM), 0);
        EXPECT_EQ(sound_effect(), 0xB6);
        TearDown();
    }
}

}  // namespace
