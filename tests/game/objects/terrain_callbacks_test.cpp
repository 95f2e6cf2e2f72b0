// Floor and wall checks with callbacks, on the real terrain probes over a synthetic level:
// a floor of solid blocks from y = $100 and a wall of solid blocks from x = $100 (y $80 to
// $FF). Each case places the object where the probe answers a chosen distance (checked by
// calling the probe itself), then runs the check: which distances move the object and hand
// over to its callback, the probe point of the keep-to-floor check, and the stack after a
// callback jumped to or called.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/level/terrain_fixture.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t SLOT_A0 = 0xFFFFB128;
constexpr uint32_t CALLBACK = 0x3F3200;

int s_callback_calls;
uint32_t s_callback_a1;

uint32_t test_callback(uint32_t) {
    s_callback_calls++;
    s_callback_a1 = A1;
    D0 = 0x7777;
    return 0;
}

class TerrainCallbacks : public ::testing::Test {
protected:
    std::vector<dispatch_entry> table;
    void SetUp() override {
        terrain::begin_image();
        fixture_reset();
        terrain::begin_ram();
        const uint16_t solid = terrain::SOLID_ALL | terrain::FULL;
        terrain::fg_fill(0x000, 0x100, 0x1FF, 0x10F, solid);     // the floor: surface y = $100
        terrain::fg_fill(0x100, 0x080, 0x10F, 0x0FF, solid);     // the wall: surface x = $100
        terrain::fg_fill(0x080, 0x0F0, 0x0BF, 0x0FF, solid);     // a step up to y = $F0 at x $80-$BF
        install_framework_routines(table, {{CALLBACK, test_callback}});
        fixture_ram_write32(SLOT + OBJ_CALLBACK, CALLBACK);
        fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 0x10);
    }
    void TearDown() override { restore_program_routines(); }
    void place(uint16_t x, uint16_t y) {
        fixture_ram_write32(SLOT + OBJ_X, (uint32_t)x << 16);
        fixture_ram_write32(SLOT + OBJ_Y, (uint32_t)y << 16);
    }
    // The distance the probe answers for the object where it is (D3 = the probe's x or
    // offset).
    int16_t probe(uint32_t routine, uint32_t d3) {
        A0 = SLOT_A0;
        D3 = d3;
        fixture_call(routine);
        return (int16_t)D1;
    }
    void check(uint32_t routine, uint32_t d3 = 0) {
        s_callback_calls = 0;
        s_callback_a1 = 0;
        A0 = SLOT_A0;
        D3 = d3;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(A0, SLOT_A0);
    }
    uint16_t x() { return fixture_ram_read16(SLOT + OBJ_X); }
    uint16_t y() { return fixture_ram_read16(SLOT + OBJ_Y); }
};

}  // namespace

// Landing: only while not rising; a distance of 0 or less lands (y moved by it, callback
// jumped to with A1 = its address).
TEST_F(TerrainCallbacks, LandOnFloor) {
    struct Case {
        uint16_t y, yvel;
        int16_t distance;
        bool lands;
    } cases[] = {{0xF4, 0xFFFF, -5, false}, {0xEE, 0x0000, 1, false}, {0xEF, 0x0000, 0, true},
                 {0xF2, 0x0300, -3, true}, {0xE8, 0x0300, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        place(0x40, c.y);
        ASSERT_EQ(probe(0x00F938, 0), c.distance);
        fixture_ram_write16(SLOT + OBJ_YVEL, c.yvel);
        check(0x084898);
        EXPECT_EQ(s_callback_calls, c.lands ? 1 : 0);
        EXPECT_EQ(y(), (uint16_t)(c.y + (c.lands ? c.distance : 0)));
        if (c.lands) {
            EXPECT_EQ(s_callback_a1, CALLBACK);
        }
    }
}

// Keeping to the floor: steps from 1 up to 11 down are followed (D0 = 0, Z set); anything
// else calls the callback, leaves y and returns D0 = 1.
TEST_F(TerrainCallbacks, KeepToFloor) {
    struct Case {
        uint16_t y;
        int16_t distance;
        bool follows;
    } cases[] = {{0xF0, -1, true}, {0xEF, 0, true}, {0xE4, 11, true}, {0xF1, -2, false},
                 {0xE3, 12, false}, {0xF8, -9, false}, {0xD0, 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        place(0x40, c.y);
        ASSERT_EQ(probe(0x00F93C, 0x40), c.distance);
        fixture_ram_write16(SLOT + OBJ_XVEL, 0);
        check(0x0848B6);
        EXPECT_EQ(D0, c.follows ? 0u : 1u);
        EXPECT_EQ(Z(), c.follows);
        EXPECT_EQ(s_callback_calls, c.follows ? 0 : 1);
        EXPECT_EQ(y(), (uint16_t)(c.y + (c.follows ? c.distance : 0)));
    }
}

// The keep-to-floor check probes at the next frame's x: at x $7F.8000 moving 1.5 pixels
// right it meets the step at x $81 (5 pixels below the point), not the floor under itself
// (21 below, an edge).
TEST_F(TerrainCallbacks, KeepToFloorProbesAtTheNextX) {
    place(0x7F, 0xDA);
    ASSERT_EQ(probe(0x00F93C, 0x7F), 21);
    ASSERT_EQ(probe(0x00F93C, 0x80), 5);
    fixture_ram_write32(SLOT + OBJ_X, 0x007F8000);
    fixture_ram_write16(SLOT + OBJ_XVEL, 0x0180);
    check(0x0848B6);
    EXPECT_EQ(D0, 0u);
    EXPECT_EQ(y(), 0xDFu);
    // Moving left from x $80 the next x is $7F: the edge.
    place(0x80, 0xDA);
    fixture_ram_write16(SLOT + OBJ_XVEL, 0xFF00);
    check(0x0848B6);
    EXPECT_EQ(D0, 1u);
    EXPECT_EQ(s_callback_calls, 1);
}

// The wall checks probe at x + D3 and ignore a distance of 0 or more; inside a wall the
// object moves out by the overlap and the callback is jumped to.
TEST_F(TerrainCallbacks, WallChecks) {
    struct Case {
        uint32_t routine, probe_routine;
        uint16_t x;
        uint32_t d3;
        int16_t distance;
        uint16_t x_after;
    } cases[] = {
        {0x0848E8, 0x00FAC4, 0x0F7, 8, 0, 0x0F7},          // right: touching, not inside
        {0x0848E8, 0x00FAC4, 0x0F3, 8, 4, 0x0F3},
        {0x0848E8, 0x00FAC4, 0x0FC, 8, -5, 0x0F7},         // 5 pixels in: out to the left
        {0x0848FE, 0x00FE3C, 0x118, 0xFFF8, 0, 0x118},     // left: touching
        {0x0848FE, 0x00FE3C, 0x114, 0xFFF8, -4, 0x118},    // 4 pixels in: out to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " x " << c.x);
        place(c.x, 0xC0);
        ASSERT_EQ(probe(c.probe_routine, c.d3), c.distance);
        check(c.routine, c.d3);
        EXPECT_EQ(x(), c.x_after);
        EXPECT_EQ(s_callback_calls, c.distance < 0 ? 1 : 0);
        if (c.distance < 0) {
            EXPECT_EQ(s_callback_a1, CALLBACK);
        }
    }
}
