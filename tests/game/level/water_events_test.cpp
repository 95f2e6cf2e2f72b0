// The acts' water events: the height lists by camera x, the draining act with its shake
// timer, the drained-water hold of the third character, and the far-end target.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/water_fixture.h"

using namespace wfx;

namespace {

constexpr uint32_t LIST_A = 0x006E8C;
constexpr uint32_t LIST_B = 0x006EBA;
constexpr uint32_t LIST_B_MODE3 = 0x006EC2;
constexpr uint32_t LIST_C = 0x006ED4;
constexpr uint32_t LIST_D = 0x006F12;
constexpr uint32_t DRAIN = 0x006DDE;
constexpr uint32_t DRAIN_TIMER = 0x006E6E;
constexpr uint32_t DRAINED_HOLD = 0x006EE8;
constexpr uint32_t FAR_TARGET = 0x006F1C;

void poke_list(uint32_t address, const std::vector<std::pair<uint16_t, uint16_t>>& entries) {
    for (size_t i = 0; i < entries.size(); i++) {
        fixture_rom_poke16(address + 4 * (uint32_t)i, entries[i].first);
        fixture_rom_poke16(address + 4 * (uint32_t)i + 2, entries[i].second);
    }
}

// One entry per list, each with a height of its own, good for any camera x.
void poke_marker_lists() {
    poke_list(LIST_A, {{0x0111, 0xFFFF}});
    poke_list(LIST_B, {{0x0222, 0xFFFF}});
    poke_list(LIST_B_MODE3, {{0x0333, 0xFFFF}});
    poke_list(LIST_C, {{0x0444, 0xFFFF}});
    poke_list(LIST_D, {{0x0555, 0xFFFF}});
}

// The drained chunks: column 0x4E of layout rows 7 to 10.
uint32_t drain_chunk(uint32_t row) {
    return LAYOUT_ROW_BASE + row * 0x40 + 0x4E;
}

void start_drain(uint16_t mode, uint16_t camera_x, uint16_t target, uint8_t trigger) {
    start();
    fixture_ram_write16(ZONE_ACT, 0x0600);
    fixture_ram_write16(PLAYER_MODE, mode);
    fixture_ram_write16(CAMERA_X, camera_x);
    fixture_ram_write16(WATER_LEVEL_TARGET, target);
    fixture_ram_write8(WATER_SPEED, 1);
    fixture_ram_write8(LEVEL_TRIGGER_BITS, trigger);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0700);
    for (uint32_t row = 6; row <= 11; row++) fixture_ram_write8(drain_chunk(row), 0x55);
}

}  // namespace

TEST(WaterEvents, HeightListByCameraX) {
    struct Case {
        uint16_t camera_x, target, mean;
    };
    const Case cases[] = {
        {0x0000, 0x0300, 0x0777}, {0x0100, 0x0300, 0x0777},  // a bound selects its entry
        {0x0101, 0x0400, 0x0400}, {0x0200, 0x0400, 0x0400},  // bit 15: the mean jumps too
        {0x0201, 0x0500, 0x0777}, {0xFFFF, 0x0600, 0x0777},
    };
    for (const Case& c : cases) {
        start([] { poke_list(LIST_A, {{0x0300, 0x0100}, {0x8400, 0x0200}, {0x0500, 0x0300}, {0x0600, 0xFFFF}}); });
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(WATER_LEVEL_MEAN, 0x0777);
        call(0x006E82);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), c.target) << std::hex << c.camera_x;
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), c.mean) << std::hex << c.camera_x;
    }
}

TEST(WaterEvents, EachEntryItsList) {
    struct Case {
        uint32_t entry;
        uint16_t mode;
        uint8_t boss, drained;
        uint16_t target;   // 0x0999: untouched
    };
    const Case cases[] = {
        {0x006E82, 0, 0, 0, 0x0111}, {0x006E9C, 0, 0, 0, 0x0222}, {0x006E9C, 3, 0, 0, 0x0333},
        {0x006E9C, 0, 1, 0, 0x0999}, {0x006E9C, 3, 1, 0, 0x0999}, {0x006ECC, 3, 0, 0, 0x0444},
        {0x006EE8, 3, 0, 0, 0x0555}, {0x006EE8, 0, 0, 0, 0x0999}, {0x006EE8, 2, 0, 1, 0x0999},
        {0x006DDC, 0, 0, 0, 0x0999}, {0x006ECA, 0, 0, 0, 0x0999}, {0x006F1A, 0, 0, 0, 0x0999},
    };
    for (const Case& c : cases) {
        start(poke_marker_lists);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(BOSS_FLAG_A, c.boss);
        fixture_ram_write8(WATER_DRAINED, c.drained);
        fixture_ram_write16(CAMERA_X, 0x1234);
        fixture_ram_write16(WATER_LEVEL_TARGET, 0x0999);
        fixture_ram_write16(WATER_LEVEL_MEAN, 0x0999);
        call(c.entry);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), c.target) << std::hex << c.entry << " mode " << c.mode;
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), 0x0999);
    }
}

TEST(WaterEvents, DrainAndRefill) {
    struct Case {
        const char* what;
        uint16_t mode, camera_x, target;
        uint8_t trigger;
        uint16_t max_y;
        uint16_t new_target;
        uint8_t speed, new_trigger;
        bool shake, timer, cleared;
    };
    const Case cases[] = {
        {"first reach", 0, 0x2850, 0x0528, 0, 0x0700, 0x0618, 1, 1, true, true, true},
        {"not yet", 0, 0x284F, 0x0528, 0, 0x0700, 0x0528, 1, 0, false, false, false},
        {"trigger kept", 0, 0x2440, 0x0528, 1, 0x0700, 0x0618, 1, 1, true, true, true},
        {"arrive at 0x2900", 0, 0x2900, 0x0528, 0, 0x0700, 0x0618, 1, 1, false, false, true},
        {"already drained", 0, 0x2850, 0x0618, 1, 0x0700, 0x0618, 1, 1, false, false, false},
        {"refill", 0, 0x243F, 0x0618, 1, 0x0700, 0x0528, 2, 1, false, false, false},
        {"full", 0, 0x243F, 0x0600, 1, 0x0700, 0x0600, 1, 1, false, false, false},
        {"mode 3 bottom 0x820", 3, 0x2850, 0x0528, 0, 0x0820, 0x0528, 1, 0, false, false, false},
        {"mode 3 right end", 3, 0x3B60, 0x0528, 0, 0x0700, 0x0528, 1, 0, false, false, false},
        {"mode 3 drains", 3, 0x3B5F, 0x0528, 1, 0x0821, 0x0618, 1, 1, false, false, true},
    };
    for (const Case& c : cases) {
        start_drain(c.mode, c.camera_x, c.target, c.trigger);
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, c.max_y);
        call(DRAIN);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), c.new_target) << c.what;
        EXPECT_EQ(fixture_ram_read8(WATER_SPEED), c.speed) << c.what;
        EXPECT_EQ(fixture_ram_read8(LEVEL_TRIGGER_BITS), c.new_trigger) << c.what;
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), c.shake ? 0xFFFF : 0x0000) << c.what;
        EXPECT_EQ(fixture_ram_read32(DYNAMIC_SLOTS), c.timer ? DRAIN_TIMER : 0u) << c.what;
        if (c.timer) {
            EXPECT_EQ(fixture_ram_read8(DYNAMIC_SLOTS + 0x24), 180) << c.what;
        }
        for (uint32_t row = 7; row <= 10; row++)
            EXPECT_EQ(fixture_ram_read8(drain_chunk(row)), c.cleared ? 0x00 : 0x55) << c.what << " row " << row;
        EXPECT_EQ(fixture_ram_read8(drain_chunk(6)), 0x55) << c.what;
        EXPECT_EQ(fixture_ram_read8(drain_chunk(11)), 0x55) << c.what;
    }
}

TEST(WaterEvents, DrainWithoutFreeSlotShakesOnWithoutTimer) {
    start_drain(0, 0x2850, 0x0528, 0);
    for (uint32_t slot = DYNAMIC_SLOTS; slot <= LAST_DYNAMIC_SLOT; slot += OBJECT_SLOT_SIZE)
        fixture_ram_write32(slot, 0x00ABCD);
    call(DRAIN);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), 0x0618);
    EXPECT_EQ(fixture_ram_read8(drain_chunk(7)), 0x00);
    for (uint32_t slot = DYNAMIC_SLOTS; slot <= LAST_DYNAMIC_SLOT; slot += OBJECT_SLOT_SIZE)
        ASSERT_EQ(fixture_ram_read32(slot), 0x00ABCDu);
}

TEST(WaterEvents, TimerEndsTheShakeAfter180Frames) {
    start_drain(0, 0x2850, 0x0528, 0);
    call(DRAIN);
    ASSERT_EQ(fixture_ram_read32(DYNAMIC_SLOTS), DRAIN_TIMER);
    fixture_ram_write16(DYNAMIC_SLOTS + OBJ_X, 0x1234);
    for (int frame = 1; frame < 180; frame++) {
        A0 = DYNAMIC_SLOTS;
        call(DRAIN_TIMER);
        ASSERT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0xFFFF) << frame;
        ASSERT_EQ(fixture_ram_read32(DYNAMIC_SLOTS), DRAIN_TIMER) << frame;
    }
    A0 = DYNAMIC_SLOTS;
    call(DRAIN_TIMER);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0x0000);
    EXPECT_EQ(fixture_ram_read32(DYNAMIC_SLOTS), 0u) << "the timer deleted itself";
    EXPECT_EQ(fixture_ram_read16(DYNAMIC_SLOTS + OBJ_X), 0);
}

TEST(WaterEvents, DrainedWaterHoldDropsTheMean) {
    struct Case {
        uint8_t drained;
        uint16_t camera_y, mean, new_mean, new_target;
    };
    const Case cases[] = {
        {1, 0x0500, 0x0500, 0x0660, 0x0700},   // screen top at the mean
        {1, 0x0600, 0x0500, 0x0660, 0x0700},   // below it
        {1, 0x04FF, 0x0500, 0x0500, 0x0700},   // above it: the mean is left to move
        {0, 0x0600, 0x0500, 0x0500, 0x0555},   // not drained: the list
    };
    for (const Case& c : cases) {
        start(poke_marker_lists);
        fixture_ram_write16(PLAYER_MODE, 3);
        fixture_ram_write8(WATER_DRAINED, c.drained);
        fixture_ram_write16(CAMERA_Y, c.camera_y);
        fixture_ram_write16(WATER_LEVEL_MEAN, c.mean);
        fixture_ram_write16(WATER_LEVEL_TARGET, 0x0700);
        call(DRAINED_HOLD);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_MEAN), c.new_mean) << std::hex << c.camera_y;
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), c.new_target) << std::hex << c.camera_y;
    }
}

TEST(WaterEvents, FarTarget) {
    for (uint16_t camera_x : {0x0000, 0x1DDF, 0x1DE0, 0xFFFF}) {
        start();
        fixture_ram_write16(CAMERA_X, camera_x);
        fixture_ram_write16(WATER_LEVEL_TARGET, 0x0400);
        call(FAR_TARGET);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), camera_x >= 0x1DE0 ? 0x0510 : 0x0400) << camera_x;
    }
}
