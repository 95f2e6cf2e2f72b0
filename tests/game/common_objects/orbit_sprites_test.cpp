// The special-state orbit sprites: the group's set-up and staggered start, the arcs out of
// player 1's centre reset every six frames and mirrored with its facing, the end with the
// special state, the special move's request with its four thrown children and the flash.
#include <cmath>

#include "tests/game/common_objects/effects_fixture.h"
#include "tests/game/objects/framework_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t FIRST = P1_INVULNERABILITY_SPRITES;  // slot 102
constexpr uint32_t CHILD = 0x019874;

uint32_t slot(uint32_t i) { return FIRST + i * 0x4A; }

class OrbitSprites : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        poke_sine_table();
        const int16_t v[8] = {-0x200, -0x400, 0x200, -0x400, -0x100, -0x300, 0x100, -0x300};
        for (int i = 0; i < 8; i++) fixture_rom_poke16(ORBIT_CHILD_VELOCITIES + 2 * i, (uint16_t)v[i]);
        // Child animations: show frame 1, then the next routine.
        for (uint32_t n = 0; n < 3; n++) {
            fixture_rom_poke16(ORBIT_CHILD_ANIMS + 2 * n, 6);
        }
        const uint8_t script[] = {0, 1, 0xFC};
        fixture_rom_poke_bytes(ORBIT_CHILD_ANIMS + 6, script, sizeof script);
        reset_machine();
        fixture_ram_write16(P1 + OBJ_X, 0x0300);
        fixture_ram_write16(P1 + OBJ_Y, 0x0200);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 0xFF);
        fixture_ram_write32(FIRST + OBJ_CODE, 0x019348);
    }
    void pass() {
        for (uint32_t i = 0; i < 4; i++)
            if (fixture_ram_read32(slot(i))) run_object(slot(i));
    }
    std::vector<uint32_t> children() {
        std::vector<uint32_t> out;
        for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A)
            if (fixture_ram_read32(s) == CHILD) out.push_back(s);
        return out;
    }
    int16_t x_offset(uint32_t s) { return (int16_t)(fixture_ram_read16(s + OBJ_X) - 0x0300); }
    int16_t y_offset(uint32_t s) { return (int16_t)(fixture_ram_read16(s + OBJ_Y) - 0x0200); }
};

TEST_F(OrbitSprites, GroupStartsOneSpriteAFrameOnceTheArtIsIn) {
    pass();
    EXPECT_EQ(fixture_ram_read32(slot(0)), 0x0193CAu);
    for (uint32_t i = 1; i < 4; i++) {
        EXPECT_EQ(fixture_ram_read32(slot(i)), 0x01937Cu);
        EXPECT_EQ(fixture_ram_read8(slot(i) + OBJ_ANGLE), 0x40 * i);
        EXPECT_EQ(fixture_ram_read8(slot(i) + OBJ_ANIM_TIMER), i) << "counted down once in the same pass";
    }
    EXPECT_EQ(fixture_ram_read32(slot(0) + OBJ_MAPPINGS), 0x01948Cu);
    EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_ART_TILE), 0x079C);
    EXPECT_EQ(fixture_ram_read8(slot(0) + OBJ_WIDTH_PIXELS), 24);
    // First orbiting frame: offsets reset, then the angle-0 step (straight down, 8 pixels).
    EXPECT_EQ(x_offset(slot(0)), 0);
    EXPECT_EQ(y_offset(slot(0)), 8);
    EXPECT_EQ(fixture_ram_read8(slot(0) + OBJ_ANGLE), 0xF0);
    EXPECT_EQ(fixture_ram_read8(slot(0) + OBJ_MAPPING_FRAME), 0);
    // A module-art job holds the others back.
    fixture_ram_write8(MODULE_ART_STATE, 2);
    pass();
    EXPECT_EQ(fixture_ram_read8(slot(1) + OBJ_ANIM_TIMER), 1);
    fixture_ram_write8(MODULE_ART_STATE, 0);
    std::vector<uint32_t> started;
    for (int f = 0; f < 3; f++) {
        pass();
        for (uint32_t i = 1; i < 4; i++)
            if (fixture_ram_read32(slot(i)) == 0x0193ECu && fixture_ram_read8(slot(i) + OBJ_MAPPING_FRAME) == 0 &&
                fixture_ram_read8(slot(i) + OBJ_ANGLE) == (uint8_t)(0x40 * i - 0x10))
                started.push_back(i);
    }
    EXPECT_EQ(started, (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(OrbitSprites, ArcsOutAndBackEverySixFramesMirroredByFacing) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing left" : "facing right");
        SetUp();
        fixture_ram_write8(P1 + OBJ_STATUS, facing);
        uint16_t dx = 0, dy = 0;
        uint8_t angle = 0;
        for (int f = 0; f < 14; f++) {
            run_object(FIRST);
            if (f % 6 == 0) dx = dy = 0;
            dx = (uint16_t)(dx + (uint16_t)(table_sine(angle) << 3));
            dy = (uint16_t)(dy + (uint16_t)(table_cosine(angle) << 3));
            angle = (uint8_t)(angle - 0x10);
            int16_t px = (int8_t)(dx >> 8);
            ASSERT_EQ(x_offset(FIRST), facing ? -px : px) << "frame " << f;
            ASSERT_EQ(y_offset(FIRST), (int8_t)(dy >> 8)) << "frame " << f;
            ASSERT_EQ(fixture_ram_read16(FIRST + OBJ_XVEL), (uint16_t)(table_sine((uint8_t)(angle + 0x10)) << 3));
        }
    }
}

TEST_F(OrbitSprites, PriorityFollowsPlayerOneAndTheEndComesWithTheState) {
    pass();
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x8680);
    run_object(FIRST);
    EXPECT_EQ(fixture_ram_read16(FIRST + OBJ_ART_TILE), 0x879C);
    EXPECT_EQ(fixture_ram_read16(0xFFAC80), 4) << "drawn both frames";
    // The orbiting sprite goes at once, a waiting one when its wait ends (slot 103 now),
    // the others still wait, undrawn.
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 0);
    pass();
    EXPECT_EQ(fixture_ram_read32(slot(0)), 0u);
    EXPECT_EQ(fixture_ram_read32(slot(1)), 0u);
    EXPECT_EQ(fixture_ram_read32(slot(2)), 0x01937Cu);
    EXPECT_EQ(fixture_ram_read32(slot(3)), 0x01937Cu);
    EXPECT_EQ(fixture_ram_read16(0xFFAC80), 4);
}

TEST_F(OrbitSprites, RequestThrowsFourChildrenAndFlashes) {
    fixture_ram_write8(FIRST + OBJ_ANIM, 1);  // written while waiting: served on the first orbit
    run_object(FIRST);
    EXPECT_EQ(fixture_ram_read8(FIRST + OBJ_ANIM), 0);
    EXPECT_EQ(fixture_ram_read8(SCREEN_FLASH_FRAMES), 4);
    std::vector<uint32_t> c = children();
    ASSERT_EQ(c.size(), 4u);
    const int16_t v[8] = {-0x200, -0x400, 0x200, -0x400, -0x100, -0x300, 0x100, -0x300};
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(fixture_ram_read16(c[i] + OBJ_X), 0x0300);
        EXPECT_EQ(fixture_ram_read16(c[i] + OBJ_Y), 0x0200);
        EXPECT_EQ(fixture_ram_read32(c[i] + OBJ_MAPPINGS), 0x01948Cu);
        EXPECT_EQ(fixture_ram_read16(c[i] + OBJ_ART_TILE), 0x079C);
        EXPECT_EQ(fixture_ram_read8(c[i] + OBJ_ANIM), 2);
        EXPECT_EQ(fixture_ram_read8(c[i] + OBJ_WIDTH_PIXELS), 8);
        EXPECT_EQ((int16_t)fixture_ram_read16(c[i] + OBJ_XVEL), v[2 * i]);
        EXPECT_EQ((int16_t)fixture_ram_read16(c[i] + OBJ_YVEL), v[2 * i + 1]);
    }
    // A child falls, shows its frame, and goes when its script moves the routine on.
    run_object(c[0]);
    EXPECT_EQ(fixture_ram_read16(c[0] + OBJ_X), 0x0300 - 2);
    EXPECT_EQ(fixture_ram_read16(c[0] + OBJ_Y), 0x0200 - 4);
    EXPECT_EQ(fixture_ram_read16(c[0] + OBJ_YVEL), (uint16_t)(-0x400 + 0x18));
    EXPECT_EQ(fixture_ram_read8(c[0] + OBJ_MAPPING_FRAME), 1);
    run_object(c[0]);
    EXPECT_EQ(fixture_ram_read32(c[0]), 0u);
}

TEST_F(OrbitSprites, FewerChildrenWithFewerFreeSlotsAndTheOtherEntrysAnimation) {
    for (uint32_t s = 0xFFB000 + 6 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) fixture_ram_write32(s, 0x01E5E0);
    run_object(FIRST);
    fixture_ram_write8(FIRST + OBJ_ANIM, 1);
    run_object(FIRST);
    EXPECT_EQ(children().size(), 2u);
    EXPECT_EQ(fixture_ram_read8(SCREEN_FLASH_FRAMES), 4);
    // The entry before the spawner gives animation 1.
    for (uint32_t s : children()) fixture_ram_write32(s, 0);
    A0 = 0xFF000000u | FIRST;
    fixture_call_result r = fixture_call(0x01980C);
    EXPECT_EQ(A7, r.a7_before);
    ASSERT_EQ(children().size(), 2u);
    EXPECT_EQ(fixture_ram_read8(children()[0] + OBJ_ANIM), 1);
}

}  // namespace
