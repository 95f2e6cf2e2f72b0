// Display or delete by range: the window around `camera_x_coarse`, the release of the
// respawn entry on the way out, and the members that differ in where x comes from, in
// displaying and in the window.
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t DISPLAY_IN_RANGE = 0x01B588;
constexpr uint32_t DISPLAY_IN_RANGE_OF_D0 = 0x01B5B0;
constexpr uint32_t KEEP_IN_RANGE = 0x01B5D4;
constexpr uint32_t RELEASE_AND_DELETE = 0x01B618;
constexpr uint32_t DISPLAY_IN_EITHER_RANGE = 0x01B628;
constexpr uint32_t TOUCH_AND_DISPLAY = 0x01B662;
constexpr uint32_t TOUCH_AND_DISPLAY_OF_D0 = 0x01B666;

constexpr uint32_t OBJ = 0xFFB000 + 0x4A * 25;
constexpr uint16_t PRIORITY = 0x200;           // list 4

struct Outcome {
    bool kept;
    bool displayed;
};

// Runs `routine` on an object at pixel x `x` whose respawn entry is entry 5 of the
// respawn table (bit 7 set, bits 0-6 = 0x2A, neighbours 0xFF), and reports what became
// of it.
Outcome run(uint32_t routine, uint16_t origin, uint16_t x, uint32_t d0 = 0, uint16_t origin_2 = 0) {
    fixture_rom_reset(0x1000);
    fixture_reset();
    fixture_ram_write16(CAMERA_X_COARSE, origin);
    fixture_ram_write16(CAMERA_X_COARSE_2, origin_2);
    for (uint32_t i = 0; i < 16; i++) fixture_ram_write8(RESPAWN_TABLE + i, 0xFF);
    fixture_ram_write8(RESPAWN_TABLE + 5, 0xAA);
    fixture_ram_write32(OBJ + OBJ_CODE, 0x01B588);
    fixture_ram_write16(OBJ + OBJ_PRIORITY, PRIORITY);
    fixture_ram_write32(OBJ + OBJ_X, (uint32_t)x << 16);
    fixture_ram_write16(OBJ + OBJ_RESPAWN_ENTRY, (RESPAWN_TABLE + 5) & 0xFFFF);
    A0 = 0xFFFF0000u | (OBJ & 0xFFFF);
    D0 = d0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    Outcome o;
    o.kept = fixture_ram_read32(OBJ + OBJ_CODE) != 0;
    o.displayed = fixture_ram_read16(SPRITE_PRIORITY_LISTS + PRIORITY) == 2 &&
                  fixture_ram_read16(SPRITE_PRIORITY_LISTS + PRIORITY + 2) == (OBJ & 0xFFFF);
    // Kept objects keep their respawn bit; deleted ones release it and only it.
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 5), o.kept ? 0xAA : 0x2A);
    for (uint32_t i = 0; i < 16; i++) {
        if (i != 5) {
            EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + i), 0xFF);
        }
    }
    if (!o.kept) {
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) EXPECT_EQ(fixture_ram_read8(OBJ + i), 0) << "deleted";
    }
    return o;
}

}  // namespace

TEST(RangeDespawn, WindowAroundTheCoarseCamera) {
    struct Case {
        uint16_t origin, x;
        bool in_range;
    };
    const Case cases[] = {
        {0x0100, 0x0100, true},  {0x0100, 0x03FF, true},  {0x0100, 0x0400, false},
        {0x0100, 0x00FF, false}, {0x0100, 0x037F, true},  {0x0100, 0x0380, true},
        {0x0000, 0x0280, true},  {0x0000, 0x02FF, true},  {0x0000, 0x0300, false},
        {0xFF80, 0x0000, true},  {0xFF80, 0x027F, true},  {0xFF80, 0x0280, false},
        {0xFF80, 0xFF80, true},
        // x 0x7F00 (animation command 0xFB) is out of range while the origin is below 0x7C80.
        {0x7C00, 0x7F00, false}, {0x7C80, 0x7F00, true},  {0x7D00, 0x7F00, true},
    };
    for (const Case& c : cases) {
        Outcome o = run(DISPLAY_IN_RANGE, c.origin, c.x);
        EXPECT_EQ(o.kept, c.in_range) << std::hex << c.origin << " " << c.x;
        EXPECT_EQ(o.displayed, c.in_range) << std::hex << c.origin << " " << c.x;
    }
}

// The members: where x comes from, display or not, and the two-origin window.
TEST(RangeDespawn, Members) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t origin, x;
        uint32_t d0;
        uint16_t origin_2;
        bool kept, displayed;
    };
    const Case cases[] = {
        {"D0 in range, x out", DISPLAY_IN_RANGE_OF_D0, 0x1000, 0x0000, 0xABCD1200, 0, true, true},
        {"D0 out, x in", DISPLAY_IN_RANGE_OF_D0, 0x1000, 0x1100, 0x00000F00, 0, false, false},
        {"in range, not displayed", KEEP_IN_RANGE, 0x1000, 0x1100, 0, 0, true, false},
        {"out of range", KEEP_IN_RANGE, 0x1000, 0x1300, 0, 0, false, false},
        {"no test", RELEASE_AND_DELETE, 0x1000, 0x1100, 0, 0, false, false},
        {"two origins: first", DISPLAY_IN_EITHER_RANGE, 0x1000, 0x13FF, 0, 0x5000, true, true},
        {"two origins: x 0x1080 is column 0x1000", DISPLAY_IN_EITHER_RANGE, 0x1080, 0x1080, 0, 0x5000, false, false},
        {"two origins: second", DISPLAY_IN_EITHER_RANGE, 0x1000, 0x5300, 0, 0x5000, true, true},
        {"two origins: neither", DISPLAY_IN_EITHER_RANGE, 0x1000, 0x5400, 0, 0x5000, false, false},
        {"second origin 0 keeps x below 0x400", DISPLAY_IN_EITHER_RANGE, 0x7000, 0x03FF, 0, 0, true, true},
        {"touch list, own x", TOUCH_AND_DISPLAY, 0x1000, 0x1280, 0x00001F00, 0, true, true},
        {"touch list, own x out", TOUCH_AND_DISPLAY, 0x1000, 0x1300, 0x00001000, 0, false, false},
        {"touch list, D0", TOUCH_AND_DISPLAY_OF_D0, 0x1000, 0x3000, 0x00001000, 0, true, true},
        {"touch list, D0 out", TOUCH_AND_DISPLAY_OF_D0, 0x1000, 0x1000, 0x00000FFF, 0, false, false},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.routine, c.origin, c.x, c.d0, c.origin_2);
        EXPECT_EQ(o.kept, c.kept) << c.what;
        EXPECT_EQ(o.displayed, c.displayed) << c.what;
    }
}

// An object without a respawn entry is simply deleted; no respawn byte changes.
TEST(RangeDespawn, NoRespawnEntry) {
    fixture_rom_reset(0x1000);
    fixture_reset();
    fixture_ram_write16(CAMERA_X_COARSE, 0x2000);
    for (uint32_t i = 0; i < 0x100; i++) fixture_ram_write8(RESPAWN_TABLE + i, 0x80);
    fixture_ram_write32(OBJ + OBJ_CODE, 0x01B588);
    fixture_ram_write16(OBJ + OBJ_X, 0x0100);
    A0 = 0xFFFF0000u | (OBJ & 0xFFFF);
    fixture_call_result r = fixture_call(DISPLAY_IN_RANGE);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read32(OBJ + OBJ_CODE), 0u);
    for (uint32_t i = 0; i < 0x100; i++) EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + i), 0x80);
}
