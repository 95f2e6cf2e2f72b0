// Zone 1's water currents: which box holds a character, the carry at the box's velocity
// with the pad's nudges, the characters a current leaves alone, and the flag bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/game/level/water_fixture.h"

using namespace wfx;

namespace {

constexpr uint32_t BOXES_ACT0 = 0x00705C;
constexpr uint32_t BOXES_ACT1 = 0x007130;
constexpr uint32_t FLAG_0 = WATER_CURRENT_FLAGS;
constexpr uint32_t FLAG_1 = WATER_CURRENT_FLAGS + 1;

struct Box {
    uint16_t left, top, right, bottom;
    int16_t xvel, yvel;
    uint8_t steering;
};

void poke_boxes(uint32_t table, std::initializer_list<Box> boxes) {
    fixture_rom_poke16(table, (uint16_t)(boxes.size() - 1));
    uint32_t a = table + 2;
    for (const Box& b : boxes) {
        fixture_rom_poke16(a + 0, b.left);
        fixture_rom_poke16(a + 2, b.top);
        fixture_rom_poke16(a + 4, b.right);
        fixture_rom_poke16(a + 6, b.bottom);
        fixture_rom_poke16(a + 8, (uint16_t)b.xvel);
        fixture_rom_poke16(a + 10, (uint16_t)b.yvel);
        fixture_rom_poke8(a + 12, b.steering);
        a += 14;
    }
}

// Act 0: an up/down box inside a larger left/right box. Act 1: one box of its own.
void poke_current_boxes() {
    poke_boxes(BOXES_ACT0, {{0x0100, 0x0200, 0x0180, 0x0280, 0x0400, -0x0100, 0},
                            {0x0100, 0x0200, 0x0200, 0x0300, -0x0200, 0x0000, 1}});
    poke_boxes(BOXES_ACT1, {{0x0000, 0x0000, 0x0100, 0x0100, 0x0080, 0x0080, 0}});
}

void start_currents(uint16_t za = 0x0100, uint16_t mode = 0) {
    start(poke_current_boxes);
    fixture_ram_write16(ZONE_ACT, za);
    fixture_ram_write16(PLAYER_MODE, mode);
    fixture_ram_write8(PLAYER_1 + OBJ_ANIM, 3);
    fixture_ram_write8(PLAYER_2 + OBJ_ANIM, 3);
    // Both characters far from every box.
    set_position(PLAYER_1, 0x0800, 0x0800);
    set_position(PLAYER_2, 0x0800, 0x0800);
}

}  // namespace

TEST(Currents, CarryAtTheBoxVelocity) {
    start_currents();
    fixture_ram_write32(PLAYER_1 + OBJ_X, 0x01208000);
    fixture_ram_write32(PLAYER_1 + OBJ_Y, 0x02204000);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x01);
    fixture_ram_write8(PLAYER_1 + 0x2F, 0x77);
    call(CURRENTS);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_XVEL), 0x0400);
    EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_YVEL), 0xFF00);
    EXPECT_EQ(fixture_ram_read32(PLAYER_1 + OBJ_X), 0x01248000u);
    EXPECT_EQ(fixture_ram_read32(PLAYER_1 + OBJ_Y), 0x021F4000u);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0x0F);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), 0x03) << "in the air";
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + 0x2F), 0);
    EXPECT_EQ(fixture_ram_read8(FLAG_0), 1);
    EXPECT_EQ(fixture_ram_read8(FLAG_1), 0);
}

TEST(Currents, BoxEdgesAndOrder) {
    // {x, y} -> the x velocity given (0: no box).
    struct Case {
        uint16_t x, y;
        uint16_t xvel;
    };
    const Case cases[] = {
        {0x0100, 0x0200, 0x0400}, {0x017F, 0x027F, 0x0400},   // first box, edges inside
        {0x0180, 0x0220, 0xFE00}, {0x0120, 0x0280, 0xFE00},   // its right and bottom edges: the second box
        {0x01FF, 0x02FF, 0xFE00}, {0x0200, 0x0220, 0x0000},
        {0x0120, 0x0300, 0x0000}, {0x00FF, 0x0220, 0x0000}, {0x0120, 0x01FF, 0x0000},
    };
    for (const Case& c : cases) {
        start_currents();
        set_position(PLAYER_1, c.x, c.y);
        call(CURRENTS);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_XVEL), c.xvel) << std::hex << c.x << "," << c.y;
        EXPECT_EQ(fixture_ram_read8(FLAG_0), c.xvel ? 1 : 0) << std::hex << c.x << "," << c.y;
    }
}

TEST(Currents, PadNudges) {
    // Up 1, down 2, left 4, right 8; the position after the carry and the nudge.
    struct Case {
        uint16_t x, y;
        uint8_t held;
        uint16_t new_x, new_y;
    };
    const Case cases[] = {
        {0x0120, 0x0220, 0x00, 0x0124, 0x021F}, {0x0120, 0x0220, 0x01, 0x0124, 0x021E},
        {0x0120, 0x0220, 0x02, 0x0124, 0x0220}, {0x0120, 0x0220, 0x03, 0x0124, 0x021F},
        {0x0120, 0x0220, 0x0C, 0x0124, 0x021F},   // left/right in an up/down box
        {0x0190, 0x0290, 0x04, 0x018D, 0x0290}, {0x0190, 0x0290, 0x08, 0x018F, 0x0290},
        {0x0190, 0x0290, 0x0C, 0x018E, 0x0290}, {0x0190, 0x0290, 0x03, 0x018E, 0x0290},
    };
    for (const Case& c : cases) {
        start_currents();
        set_position(PLAYER_1, c.x, c.y);
        fixture_ram_write8(CTRL_P1_HELD, c.held);
        call(CURRENTS);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), c.new_x) << std::hex << c.x << " held " << (int)c.held;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), c.new_y) << std::hex << c.y << " held " << (int)c.held;
    }
}

TEST(Currents, CharactersTheCurrentLeavesAlone) {
    struct Case {
        const char* what;
        uint8_t routine, object_bits, control, flag_before;
        uint8_t flag_after;
    };
    const Case cases[] = {
        {"hurt", 4, 0, 0, 1, 0},           {"dying", 6, 0, 0, 1, 0},
        {"held by an object", 2, 1, 0, 1, 1}, {"held, flag clear", 2, 1, 0, 0, 0},
        {"other slot's object bit", 2, 2, 0, 0, 1}, {"object control", 2, 0, 0x81, 1, 0},
    };
    for (const Case& c : cases) {
        start_currents();
        set_position(PLAYER_1, 0x0120, 0x0220);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write8(LEVEL_OBJECT_FLAG_D, c.object_bits);
        fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, c.control);
        fixture_ram_write8(FLAG_0, c.flag_before);
        call(CURRENTS);
        bool carried = c.what == std::string("other slot's object bit");
        EXPECT_EQ(fixture_ram_read8(FLAG_0), c.flag_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), carried ? 0x0124 : 0x0120) << c.what;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), carried ? 0x0F : 3) << c.what;
    }
}

TEST(Currents, LeavingEveryBoxSetsTheAnimationOnce) {
    start_currents();
    set_position(PLAYER_1, 0x0120, 0x0220);
    call(CURRENTS);
    ASSERT_EQ(fixture_ram_read8(FLAG_0), 1);
    set_position(PLAYER_1, 0x0400, 0x0220);
    call(CURRENTS);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0x1A);
    EXPECT_EQ(fixture_ram_read8(FLAG_0), 0);
    fixture_ram_write8(PLAYER_1 + OBJ_ANIM, 3);
    call(CURRENTS);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 3) << "only the first frame out";

    // A character a level object held inside a box keeps its flag, and takes the
    // animation once it is out.
    start_currents();
    fixture_ram_write8(FLAG_0, 1);
    fixture_ram_write8(LEVEL_OBJECT_FLAG_D, 1);
    set_position(PLAYER_1, 0x0120, 0x0220);
    call(CURRENTS);
    EXPECT_EQ(fixture_ram_read8(FLAG_0), 1);
    set_position(PLAYER_1, 0x0400, 0x0220);
    call(CURRENTS);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), 0x1A);
    EXPECT_EQ(fixture_ram_read8(FLAG_0), 0);
}

TEST(Currents, SlotsFlagsAndPadsByPlayerMode) {
    struct Case {
        uint16_t mode;
        bool second_carried;
        uint32_t first_flag;
    };
    const Case cases[] = {{0, true, FLAG_0}, {1, true, FLAG_0}, {3, true, FLAG_0}, {2, false, FLAG_1}};
    for (const Case& c : cases) {
        start_currents(0x0100, c.mode);
        set_position(PLAYER_1, 0x0120, 0x0220);
        set_position(PLAYER_2, 0x0120, 0x0240);
        fixture_ram_write8(CTRL_P1_HELD, 0x01);
        fixture_ram_write8(CTRL_P2_HELD, 0x02);
        call(CURRENTS);
        EXPECT_EQ(fixture_ram_read8(c.first_flag), 1) << c.mode;
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), 0x021E) << c.mode << ": pad 1's up";
        if (c.second_carried) {
            EXPECT_EQ(fixture_ram_read8(FLAG_1), 1) << c.mode;
            EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_Y), 0x0240) << c.mode << ": pad 2's down";
            EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_X), 0x0124) << c.mode;
        } else {
            EXPECT_EQ(fixture_ram_read8(FLAG_0), 0) << c.mode;
            EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_Y), 0x0240) << c.mode;
            EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_X), 0x0120) << c.mode;
        }
    }
}

TEST(Currents, ActZoneAndEditMode) {
    struct Case {
        uint16_t za, edit, x, y;
        uint16_t xvel;
    };
    const Case cases[] = {
        {0x0101, 0, 0x0080, 0x0080, 0x0080},   // act 1's own table
        {0x0101, 0, 0x0120, 0x0220, 0x0000},
        {0x0100, 1, 0x0120, 0x0220, 0x0000},   // edit mode
        {0x0200, 0, 0x0120, 0x0220, 0x0000},   // zone 2
        {0x0000, 0, 0x0120, 0x0220, 0x0000},
    };
    for (const Case& c : cases) {
        start_currents(c.za);
        fixture_ram_write16(EDIT_MODE, c.edit);
        set_position(PLAYER_1, c.x, c.y);
        call(CURRENTS);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_XVEL), c.xvel) << std::hex << c.za << " edit " << c.edit;
    }
}

TEST(Currents, WaterStepCarriesOnlyWhileTheCameraMoves) {
    for (uint8_t frozen : {0, 1}) {
        start_currents();
        fixture_ram_write8(WATER_ON, 1);
        fixture_ram_write16(WATER_LEVEL_MEAN, 0x0100);
        fixture_ram_write16(WATER_LEVEL_TARGET, 0x0100);
        fixture_ram_write8(CAMERA_FROZEN, frozen);
        set_position(PLAYER_1, 0x0120, 0x0220);
        call(WATER_FRAME);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), frozen ? 0x0120 : 0x0124);
        EXPECT_EQ(fixture_ram_read8(FLAG_0), frozen ? 0 : 1);
    }
}
