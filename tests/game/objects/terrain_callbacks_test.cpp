// Floor and wall checks with callbacks, on terrain probes whose distance the test chooses:
// which distances move the object and hand over to its callback, the probe point of the
// keep-to-floor check, and the stack after a callback jumped to or called.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t SLOT_A0 = 0xFFFFB128;
constexpr uint32_t CALLBACK = 0x3F3200;

int s_probe_calls;
uint32_t s_probe_d3;
uint16_t s_distance;
int s_callback_calls;
uint32_t s_callback_a1;

// The terrain probes: answer the chosen distance in D1 and remember the D3 they got.
uint32_t test_probe(uint32_t) {
    s_probe_calls++;
    s_probe_d3 = D3;
    D1 = (uint32_t)(int32_t)(int16_t)s_distance;
    D3 = 0;
    return 0;
}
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
        fixture_rom_reset(0x1000);
        fixture_reset();
        install_framework_routines(table, {{0x00F938, test_probe},
                                           {0x00F93C, test_probe},
                                           {0x00FAC4, test_probe},
                                           {0x00FE3C, test_probe},
                                           {CALLBACK, test_callback}});
        fixture_ram_write32(SLOT + OBJ_CALLBACK, CALLBACK);
        fixture_ram_write32(SLOT + OBJ_X, 0x01008000);
        fixture_ram_write32(SLOT + OBJ_Y, 0x02000000);
        s_probe_calls = 0;
        s_callback_calls = 0;
        s_callback_a1 = 0;
    }
    void TearDown() override { restore_program_routines(); }
    void call(uint32_t routine, int16_t distance) {
        s_distance = (uint16_t)distance;
        A0 = SLOT_A0;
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
        uint16_t yvel;
        int16_t distance;
        bool probes, lands;
    } cases[] = {{0xFFFF, -5, false, false}, {0x0000, 1, true, false}, {0x0000, 0, true, true},
                 {0x0300, -3, true, true}, {0x0300, 7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        SetUp();
        fixture_ram_write16(SLOT + OBJ_YVEL, c.yvel);
        call(0x084898, c.distance);
        EXPECT_EQ(s_probe_calls, c.probes ? 1 : 0);
        EXPECT_EQ(s_callback_calls, c.lands ? 1 : 0);
        EXPECT_EQ(y(), (uint16_t)(0x0200 + (c.lands ? c.distance : 0)));
        if (c.lands) {
            EXPECT_EQ(s_callback_a1, CALLBACK);
        }
    }
}

// Keeping to the floor: probed at the next frame's x; steps from 1 up to 11 down are
// followed (D0 = 0, Z set); anything else calls the callback, leaves y and returns D0 = 1.
TEST_F(TerrainCallbacks, KeepToFloor) {
    struct Case {
        int16_t distance;
        bool follows;
    } cases[] = {{-1, true}, {0, true}, {11, true}, {-2, false}, {12, false}, {-100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        SetUp();
        fixture_ram_write16(SLOT + OBJ_XVEL, 0x0180);      // +1.5 pixels: 0x0100.8000 -> 0x0102.0000
        call(0x0848B6, c.distance);
        EXPECT_EQ(s_probe_d3 & 0xFFFF, 0x0102u);
        EXPECT_EQ(D0, c.follows ? 0u : 1u);
        EXPECT_EQ(Z(), c.follows);
        EXPECT_EQ(s_callback_calls, c.follows ? 0 : 1);
        EXPECT_EQ(y(), (uint16_t)(0x0200 + (c.follows ? c.distance : 0)));
    }
    // Moving left: the next frame's x is below the pixel word.
    SetUp();
    fixture_ram_write16(SLOT + OBJ_XVEL, 0xFF00);
    call(0x0848B6, 0);
    EXPECT_EQ(s_probe_d3 & 0xFFFF, 0x00FFu);
}

// The wall checks take the caller's probe offset in D3 and ignore a distance of 0; inside
// a wall the object moves out by the overlap and the callback is jumped to.
TEST_F(TerrainCallbacks, WallChecks) {
    struct Case {
        uint32_t routine;
        int16_t distance;
        uint16_t x_after;
        bool calls_back;
    } cases[] = {{0x0848E8, 0, 0x0100, false}, {0x0848E8, 3, 0x0100, false}, {0x0848E8, -4, 0x00FC, true},
                 {0x0848FE, 0, 0x0100, false}, {0x0848FE, -4, 0x0104, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << std::dec << c.distance);
        SetUp();
        D3 = 0xFFF8;
        call(c.routine, c.distance);
        EXPECT_EQ(s_probe_d3, 0xFFF8u);
        EXPECT_EQ(x(), c.x_after);
        EXPECT_EQ(s_callback_calls, c.calls_back ? 1 : 0);
    }
}
