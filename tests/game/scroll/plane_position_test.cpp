// Plane positions around drawing: the block-grid copies of both planes, the plane offset,
// the wrap accumulator and the second screen's plane position and vertical-scroll pair.
#include <gtest/gtest.h>

#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t ROUND_PLANE_A = 0x04F2DA;
constexpr uint32_t ROUND_PLANE_B = 0x04F2F6;
constexpr uint32_t PLANE_OFFSET = 0x04F386;
constexpr uint32_t WRAP_ACCUMULATE = 0x04F368;
constexpr uint32_t P2_PLANE_FROM_CAMERA = 0x04F314;
constexpr uint32_t P2_VSCROLL_PAIR = 0x04F322;
constexpr uint32_t ACCUMULATOR = 0xFFEEB4;   // where the zones keep the record

void start() {
    fixture_rom_reset(0x060000);
    fixture_reset();
}

}  // namespace

TEST(PlaneRounding, XToSixteenYByTheMaskOnly) {
    struct Case {
        uint16_t x, y, mask;
        uint16_t x_redraw, y_redraw;
    };
    const Case cases[] = {
        {0xFFF7, 0x1234, 0x0FF0, 0xFFF0, 0x0230},   // negative x keeps its bits; y wraps at 4096
        {0x0120, 0x0100, 0x0FF0, 0x0120, 0x0100},   // already on the grid
        {0x001F, 0x1237, 0x0FFF, 0x0010, 0x0237},   // a mask without the row rounding leaves y's low bits
    };
    for (const Case& c : cases) {
        struct Plane {
            uint32_t routine, x, y, x_redraw, y_redraw;
        };
        const Plane planes[] = {{ROUND_PLANE_A, PLANE_A_X, PLANE_A_Y, PLANE_A_X_REDRAW, PLANE_A_Y_REDRAW},
                                {ROUND_PLANE_B, PLANE_B_X, PLANE_B_Y, PLANE_B_X_REDRAW, PLANE_B_Y_REDRAW}};
        for (const Plane& p : planes) {
            start();
            fixture_ram_write16(p.x, c.x);
            fixture_ram_write16(p.y, c.y);
            fixture_ram_write16(REDRAW_Y_MASK, c.mask);
            D2 = 0xCAFEBABE;
            fixture_call(p.routine);
            EXPECT_EQ(fixture_ram_read16(p.x_redraw), c.x_redraw) << std::hex << p.routine << " " << c.x;
            EXPECT_EQ(fixture_ram_read16(p.y_redraw), c.y_redraw) << std::hex << p.routine << " " << c.y;
            EXPECT_EQ(D0 & 0xFFFF, c.y_redraw);
            EXPECT_EQ(D1 & 0xFFFF, c.x);
            // Plane A leaves D2 alone; plane B returns its rounded x there.
            EXPECT_EQ(D2, p.routine == ROUND_PLANE_A ? 0xCAFEBABE : (0xCAFE0000u | c.x_redraw));
        }
    }
}

TEST(PlaneOffset, PlaneAMinusPlaneB) {
    start();
    fixture_ram_write16(PLANE_A_X, 0x0100);
    fixture_ram_write16(PLANE_B_X, 0x0180);
    fixture_ram_write16(PLANE_A_Y, 0x0050);
    fixture_ram_write16(PLANE_B_Y, 0x0010);
    fixture_call(PLANE_OFFSET);
    EXPECT_EQ(fixture_ram_read16(PLANE_OFFSET_X), 0xFF80u);
    EXPECT_EQ(fixture_ram_read16(PLANE_OFFSET_Y), 0x0040u);
    EXPECT_EQ(D0 & 0xFFFF, 0x0040u);
}

TEST(WrapAccumulator, ChangesAtTheThresholdCountOnePeriodLess) {
    struct Case {
        const char* what;
        uint16_t previous, source, threshold, period;
        int16_t accumulated_change;   // what the accumulated word gains
        uint16_t applied;             // D0 afterwards
    };
    const Case cases[] = {
        {"500 to 10 wraps forward", 500, 10, 256, 512, 22, 0xFFEA},
        {"10 to 500 wraps back", 10, 500, 256, 512, -22, 0xFFEA},
        {"a rise of exactly the threshold is corrected", 0, 256, 256, 512, -256, 0xFF00},
        {"a rise just under the threshold is added", 0, 255, 256, 512, 255, 0x00FF},
        {"a fall just under the threshold is subtracted", 255, 0, 256, 512, -255, 0x00FF},
        {"no change", 0x1234, 0x1234, 256, 512, 0, 0x0000},
        {"a fall of 32768 counts unsigned and is corrected", 0x8000, 0x0000, 1024, 2048, -0x7800, 0x7800},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(ACCUMULATOR, c.previous);
        fixture_ram_write16(ACCUMULATOR + 2, 0x4000);
        A1 = ACCUMULATOR;
        D0 = c.source;
        D2 = c.threshold;
        D3 = c.period;
        fixture_call(WRAP_ACCUMULATE);
        EXPECT_EQ(fixture_ram_read16(ACCUMULATOR), c.source) << c.what;
        EXPECT_EQ(fixture_ram_read16(ACCUMULATOR + 2), (uint16_t)(0x4000 + c.accumulated_change)) << c.what;
        EXPECT_EQ(A1, ACCUMULATOR + 4) << c.what;
        EXPECT_EQ(D1 & 0xFFFF, c.previous) << c.what;
        EXPECT_EQ(D0 & 0xFFFF, c.applied) << c.what;
    }
}

TEST(SecondScreen, PlaneFromCameraAndVscrollPair) {
    start();
    fixture_ram_write16(CAMERA_X_P2, 0x0345);
    fixture_ram_write16(CAMERA_Y_P2, 0x0234);
    fixture_ram_write16(PLANE_B_Y_P2, 0x0010);
    fixture_call(P2_PLANE_FROM_CAMERA);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_X_P2), 0x0345u);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_Y_P2), 0x0234u);
    fixture_call(P2_VSCROLL_PAIR);
    EXPECT_EQ(fixture_ram_read32(VSCROLL_FACTOR_LOWER), 0x01C4FFA0u);   // 0x234 - 0x70, 0x10 - 0x70
    EXPECT_EQ(D0 & 0xFFFF, 0xFFA0u);
}
