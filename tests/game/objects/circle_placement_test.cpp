// Children placed on a circle around their parent: the radius-word circle (pixel words
// only, byte offsets added), the radius-shift circle (whole 16.16 longs) and its
// mirrored form, on a true sine table.
#include <gtest/gtest.h>

#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t PARENT = 10;
constexpr uint32_t CHILD = 20;
constexpr uint32_t PARENT_X = 0x02408000;   // 16.16
constexpr uint32_t PARENT_Y = 0x01204000;

void build(uint8_t parent_flags = 0) {
    fixture_rom_reset(0x90000);
    poke_sine_table();
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    fixture_ram_write8(slot(PARENT) + OBJ_RENDER_FLAGS, parent_flags);
    fixture_ram_write32(slot(PARENT) + OBJ_X, PARENT_X);
    fixture_ram_write32(slot(PARENT) + OBJ_Y, PARENT_Y);
    fixture_ram_write16(slot(CHILD) + OBJ_PARENT, (uint16_t)slot(PARENT));
    fixture_ram_write32(slot(CHILD) + OBJ_X, 0x0000ABCD);
    fixture_ram_write32(slot(CHILD) + OBJ_Y, 0x00001234);
}

void place(uint32_t routine, uint8_t angle, uint32_t d2 = 0) {
    fixture_ram_write8(slot(CHILD) + 0x3C, angle);
    D2 = d2;
    call_for_slot(routine, CHILD);
    EXPECT_EQ(A1, slot_a0(PARENT));
}

int16_t x_px() { return (int16_t)(fixture_ram_read16(slot(CHILD) + OBJ_X) - (PARENT_X >> 16)); }
int16_t y_px() { return (int16_t)(fixture_ram_read16(slot(CHILD) + OBJ_Y) - (PARENT_Y >> 16)); }

}  // namespace

// Radius word in 8.8 pixels: the offset is sine x radius / 65536 (x) and cosine x radius
// (y), plus the byte offsets; the child's own fraction words are kept.
TEST(CirclePlacement, RadiusWordCircle) {
    struct Case {
        uint8_t angle;
        uint16_t radius;
        int8_t dx, dy;
        int16_t want_x, want_y;
    };
    const Case cases[] = {
        {0x00, 0x2000, 0, 0, 0, 32},     // sine 0, cosine 1.0: straight below
        {0x40, 0x2000, 0, 0, 32, 0},     // sine 1.0, cosine 0: to the right
        {0x80, 0x2000, 3, -2, 3, -34},   // above, with the byte offsets
        {0xC0, 0x1000, -5, 4, -21, 4},   // left
        {0x20, 0x2000, 0, 0, 22, 22},    // 181 x $2000 / 65536 = 22.6, the high word of the product
        {0x37, 0x0000, 7, -9, 7, -9},    // radius 0: the parent's pixel position plus the offsets
    };
    for (const Case& c : cases) {
        build();
        fixture_ram_write16(slot(CHILD) + 0x3A, c.radius);
        fixture_ram_write8(slot(CHILD) + OBJ_CHILD_DX, (uint8_t)c.dx);
        fixture_ram_write8(slot(CHILD) + OBJ_CHILD_DY, (uint8_t)c.dy);
        place(0x084C00, c.angle);
        EXPECT_EQ(x_px(), c.want_x) << std::hex << (int)c.angle;
        EXPECT_EQ(y_px(), c.want_y) << std::hex << (int)c.angle;
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_X + 2), 0xABCDu);
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_Y + 2), 0x1234u);
    }
}

// Radius 256 >> D2 pixels, added to the parent's whole 16.16 position: D2 = 4 is 16
// pixels, 8 one pixel, 0 256 pixels; a 45-degree point keeps its sub-pixel part.
TEST(CirclePlacement, RadiusShiftCircle) {
    struct Case {
        uint8_t angle;
        uint32_t shift;
        int32_t want_dx, want_dy;   // 16.16 offsets from the parent
    };
    const Case cases[] = {
        {0x40, 4, 16 << 16, 0},
        {0x00, 4, 0, 16 << 16},
        {0x40, 8, 1 << 16, 0},
        {0x00, 0, 0, 256 << 16},
        {0x80, 4, 0, -(16 << 16)},
        {0x20, 4, 181 << 12, 181 << 12},
        {0x40, 32, 0, 0},            // 32 or more leaves only the sign bits (0 here)
        {0xC0, 40, -1, 0},           // and -1 for a negative sine
    };
    for (const Case& c : cases) {
        for (uint32_t routine : {0x084C42u, 0x084C72u}) {
            build();
            place(routine, c.angle, c.shift);
            EXPECT_EQ(fixture_ram_read32(slot(CHILD) + OBJ_X), PARENT_X + (uint32_t)c.want_dx)
                << std::hex << routine << " angle " << (int)c.angle << " shift " << c.shift;
            EXPECT_EQ(fixture_ram_read32(slot(CHILD) + OBJ_Y), PARENT_Y + (uint32_t)c.want_dy)
                << std::hex << routine << " angle " << (int)c.angle << " shift " << c.shift;
        }
    }
}

// An x-flipped parent takes the x offset to its other side; y is unchanged, and the
// plain radius-shift circle ignores the flip.
TEST(CirclePlacement, MirroredCircleFollowsTheParentsFlip) {
    build(0x01);
    place(0x084C72, 0x20, 4);
    EXPECT_EQ(fixture_ram_read32(slot(CHILD) + OBJ_X), PARENT_X - (181u << 12));
    EXPECT_EQ(fixture_ram_read32(slot(CHILD) + OBJ_Y), PARENT_Y + (181u << 12));
    build(0x01);
    place(0x084C42, 0x20, 4);
    EXPECT_EQ(fixture_ram_read32(slot(CHILD) + OBJ_X), PARENT_X + (181u << 12));
}
