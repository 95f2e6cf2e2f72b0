// The landing reset and the landing bounce: radii and the end of a roll with the y
// correction by surface and gravity, the cleared air state, the two entries, the hand-over
// of characters 1 and 2, the bounce decision and the bounce itself.
#include <gtest/gtest.h>

#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;

constexpr uint32_t AIR_LANDING = 0x012172;   // the airborne collision's entry
constexpr uint32_t LANDING = 0x01217E;
constexpr uint32_t BOUNCE = 0x012232;
constexpr uint32_t AIR_COLLISION = 0x011EEC;
constexpr uint32_t CHARACTER_1_LANDING = 0x015618;
constexpr uint32_t CHARACTER_2_LANDING = 0x017B24;

int s_character_landings[3];
uint32_t character_1_landing(uint32_t) {
    s_character_landings[1]++;
    RTS();
}
uint32_t character_2_landing(uint32_t) {
    s_character_landings[2]++;
    RTS();
}
std::vector<dispatch_entry> s_table;

class Landing : public testing::Test {
protected:
    void SetUp() override {
        begin();
        player::install_overrides(s_table, {{CHARACTER_1_LANDING, character_1_landing},
                                            {CHARACTER_2_LANDING, character_2_landing}});
        s_character_landings[1] = s_character_landings[2] = 0;
        place(0x380, 0x100, 0x100, 0x200);
    }
    void TearDown() override { player::restore_program_table(); }
    // The air state a jump leaves, with every field the landing clears set.
    void in_the_air(bool rolling) {
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x01 | 0x02 | 0x10 | 0x20 | 0x40 | (rolling ? 0x04 : 0)));
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, rolling ? 14 : 19);
        fixture_ram_write8(SLOT + OBJ_X_RADIUS, rolling ? 7 : 9);
        fixture_ram_write8(SLOT + OBJ_ANIM, 5);
        fixture_ram_write8(SLOT + OBJ_JUMPING, 1);
        fixture_ram_write8(SLOT + OBJ_FLIP_ANGLE, 0x40);
        fixture_ram_write8(SLOT + OBJ_FLIP_FLAGS, 1);
        fixture_ram_write8(SLOT + OBJ_FLIPS_LEFT, 2);
        fixture_ram_write8(SLOT + OBJ_LOOK_DELAY, 30);
        fixture_ram_write16(ENEMY_CHAIN, 6);
    }
    void expect_air_state_cleared() {
        EXPECT_EQ(u8(OBJ_STATUS) & 0x72, 0x40) << "air, roll-jump and push cleared, water kept";
        EXPECT_TRUE(status_bit(STATUS_FACING_LEFT));
        EXPECT_EQ(u8(OBJ_JUMPING), 0);
        EXPECT_EQ(fixture_ram_read16(ENEMY_CHAIN), 0);
        EXPECT_EQ(u8(OBJ_FLIP_ANGLE), 0);
        EXPECT_EQ(u8(OBJ_FLIP_FLAGS), 0);
        EXPECT_EQ(u8(OBJ_FLIPS_LEFT), 0);
        EXPECT_EQ(u8(OBJ_LOOK_DELAY), 0);
    }
};

// The landing of character 0: standing radii back; after a roll the rolling bit and anim
// go and y moves by the radius change (14 - 19 = -5: up on a floor, down on a wall or
// ceiling, angle 0x40-0xBF, the other way again under reversed gravity). The air entry
// sets anim 0 first; with a charged spin on it keeps radii, anim, roll and y. D1 and D2
// come back as they were.
TEST_F(Landing, Reset) {
    struct Case {
        uint32_t entry;
        bool rolling, reverse, spin_charge;
        uint8_t angle;
        int dy;
        uint8_t anim;
    } cases[] = {
        {LANDING, true, false, false, 0x00, -5, 0},    {LANDING, true, false, false, 0x80, 5, 0},
        {LANDING, true, true, false, 0x00, 5, 0},      {LANDING, true, true, false, 0x80, -5, 0},
        {LANDING, true, false, false, 0x3F, -5, 0},    {LANDING, true, false, false, 0x40, 5, 0},
        {LANDING, true, false, false, 0xBF, 5, 0},     {LANDING, true, false, false, 0xC0, -5, 0},
        {LANDING, false, false, false, 0x00, 0, 5},    {AIR_LANDING, false, false, false, 0x00, 0, 0},
        {AIR_LANDING, true, false, false, 0x00, -5, 0}, {AIR_LANDING, true, false, true, 0x00, 0, 5},
        {LANDING, true, false, true, 0x00, -5, 0},   // the flag counts on the air entry only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " rolling " << c.rolling << " reverse " << c.reverse
                                        << " spin " << c.spin_charge << " angle " << (int)c.angle);
        SetUp();
        in_the_air(c.rolling);
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, c.spin_charge ? 1 : 0);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        D1 = 0x11112222;
        D2 = 0x33334444;
        call(c.entry);
        bool kept = c.entry == AIR_LANDING && c.spin_charge;
        EXPECT_EQ(s16(OBJ_Y), 0x100 + c.dy);
        EXPECT_EQ(u8(OBJ_ANIM), c.anim);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), kept && c.rolling ? 14 : 19);
        EXPECT_EQ(u8(OBJ_X_RADIUS), kept && c.rolling ? 7 : 9);
        EXPECT_EQ(status_bit(STATUS_ROLLING), kept && c.rolling);
        expect_air_state_cleared();
        EXPECT_EQ(D1, 0x11112222u);
        EXPECT_EQ(D2, 0x33334444u);
    }
    // A roll whose radius is already the standing one ends without a correction.
    SetUp();
    in_the_air(true);
    fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 19);
    call(LANDING);
    EXPECT_EQ(s16(OBJ_Y), 0x100);
    EXPECT_FALSE(status_bit(STATUS_ROLLING));
}

// A roll that ends on a flat floor through the airborne collision: the rolling body (radius
// 14) is put on the floor, then grows to 19 with its feet where they were, and the enemy
// chain starts anew.
TEST_F(Landing, FromARollOntoTheFloor) {
    terrain::fg_fill(0x300, 0x120, 0x3FF, 0x13F, terrain::SOLID_ALL | terrain::FULL);
    in_the_air(true);
    place(0x380, 0x120 - 1 - 14 + 3, 0x100, 0x400);
    call(AIR_COLLISION);
    EXPECT_EQ(s16(OBJ_Y), 0x120 - 1 - 19);
    EXPECT_EQ(u8(OBJ_Y_RADIUS), 19);
    EXPECT_FALSE(status_bit(STATUS_ROLLING));
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0x100);
    expect_air_state_cleared();
}

// Characters 1 and 2 are handed to their own landing routines, which return to the
// caller; any other character is landed as character 0. With a charged spin on, the air
// entry clears the air state of any character without the hand-over.
TEST_F(Landing, CharacterHandOver) {
    struct Case {
        uint32_t entry;
        uint8_t char_id;
        bool spin_charge;
        int handed_to;   // 0: landed here
    } cases[] = {{LANDING, 1, false, 1},     {LANDING, 2, false, 2},     {AIR_LANDING, 1, false, 1},
                 {AIR_LANDING, 2, false, 2}, {LANDING, 3, false, 0},     {AIR_LANDING, 1, true, 0},
                 {AIR_LANDING, 2, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " character " << (int)c.char_id << " spin "
                                        << c.spin_charge);
        SetUp();
        in_the_air(true);
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, c.spin_charge ? 1 : 0);
        fixture_call_result r = call(c.entry);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s_character_landings[1], c.handed_to == 1 ? 1 : 0);
        EXPECT_EQ(s_character_landings[2], c.handed_to == 2 ? 1 : 0);
        if (c.handed_to) {
            EXPECT_TRUE(status_bit(STATUS_IN_AIR));
            EXPECT_EQ(u8(OBJ_Y_RADIUS), 14);
            EXPECT_EQ(s16(OBJ_Y), 0x100);
        } else {
            expect_air_state_cleared();
        }
    }
}

// The bounce after a used mid-air action: only character 0 with the bounce shield
// (status_secondary bit 6) outside the special forms; air_action is cleared whatever
// happens. The bounce leaves the player in the air again, curled, 0x780 upward.
TEST_F(Landing, BounceDecision) {
    struct Case {
        uint32_t entry;
        uint8_t char_id, special, secondary, air_action;
        bool spin_charge, bounces;
    } cases[] = {
        {LANDING, 0, 0, 0x41, 1, false, true},      {AIR_LANDING, 0, 0, 0x40, 1, false, true},
        {AIR_LANDING, 0, 0, 0x40, 1, true, true},   {LANDING, 0, 1, 0x41, 1, false, false},
        {LANDING, 0, 0xFF, 0x41, 1, false, false},  {LANDING, 0, 0, 0x31, 1, false, false},
        {LANDING, 0, 0, 0x41, 0, false, false},     {AIR_LANDING, 1, 0, 0x41, 1, true, false},
        {AIR_LANDING, 2, 0, 0x41, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " character " << (int)c.char_id << " special "
                                        << (int)c.special << " secondary " << (int)c.secondary << " action "
                                        << (int)c.air_action);
        SetUp();
        in_the_air(false);
        fixture_ram_write8(SLOT + OBJ_STATUS, 0x02);
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, c.secondary);
        fixture_ram_write8(SLOT + OBJ_AIR_ACTION, c.air_action);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, c.spin_charge ? 1 : 0);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        call(c.entry);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
        EXPECT_EQ(s16(OBJ_YVEL), c.bounces ? 0x200 - 0x780 : 0x200);
        EXPECT_EQ(status_bit(STATUS_IN_AIR), c.bounces);
        EXPECT_EQ(u8(OBJ_JUMPING), c.bounces ? 1 : 0);
        EXPECT_EQ(sound_effect(), c.bounces ? 0x44 : 0x00);
    }
}

// The bounce: 0x780 (0x400 under water) along (angle - 0x40) added to the velocity
// (products shifted arithmetically: at 0x20, 181 x 0x780 / 256 = 1357.5 gives +0x54D and
// -0x54E), not mirrored under reversed gravity; curled up with y moved by the radius
// change (none for a standing radius of 14); the shield's bounce animation; sound 0x44.
TEST_F(Landing, Bounce) {
    struct Case {
        uint8_t angle;
        bool underwater, reverse;
        uint8_t default_y_radius;
        int16_t dxvel, dyvel;
        int dy;
    } cases[] = {
        {0x00, false, false, 19, 0, -0x780, 5}, {0x00, true, false, 19, 0, -0x400, 5},
        {0x40, false, false, 19, 0x780, 0, 5},  {0xC0, false, false, 19, -0x780, 0, 5},
        {0x00, false, true, 19, 0, -0x780, -5}, {0x00, false, false, 14, 0, -0x780, 0},
        {0x20, false, false, 19, 0x54D, -0x54E, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " water " << c.underwater << " reverse "
                                        << c.reverse << " radius " << (int)c.default_y_radius);
        SetUp();
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x20 | (c.underwater ? 0x40 : 0)));
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_DEFAULT_Y_RADIUS, c.default_y_radius);
        fixture_ram_write8(SLOT + OBJ_SURFACE_LOCK, 1);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse ? 1 : 0);
        D1 = 0x11112222;
        D2 = 0x33334444;
        fixture_call_result r = call(BOUNCE);
        EXPECT_EQ(r.unwound, 0);
        EXPECT_EQ(s16(OBJ_XVEL), 0x100 + c.dxvel);
        EXPECT_EQ(s16(OBJ_YVEL), 0x200 + c.dyvel);
        EXPECT_EQ(s16(OBJ_Y), 0x100 + c.dy);
        EXPECT_EQ(u8(OBJ_Y_RADIUS), 14);
        EXPECT_EQ(u8(OBJ_X_RADIUS), 7);
        EXPECT_EQ(u8(OBJ_ANIM), 2);
        EXPECT_EQ(u8(OBJ_STATUS) & 0x26, 0x06) << "in the air, rolling, not pushing";
        EXPECT_EQ(u8(OBJ_JUMPING), 1);
        EXPECT_EQ(u8(OBJ_SURFACE_LOCK), 0);
        EXPECT_EQ(fixture_ram_read8(ITEM_EFFECT_SLOT + OBJ_ANIM), 2);
        EXPECT_EQ(sound_effect(), 0x44);
        EXPECT_EQ(D1, 0x11112222u);
        EXPECT_EQ(D2, 0x33334444u);
    }
}

}  // namespace
