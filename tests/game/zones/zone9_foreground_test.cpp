// Zone 9 foreground: the shake added to plane A's y in both acts, and act 1's scenery
// patches, each changing only its own layout cells and clearing the request word (so a
// patch B request made with a patch A one is dropped).
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t REQUEST = 0xFFEEDE;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;

void level() {
    begin();
    for (uint32_t n = 0; n < 17; n++)
        for (uint32_t c = 0; c < 0x20; c++) fixture_ram_write8(fg_row(n) + c, 0x11);
    fixture_ram_write16(0xFFEE80, 0x0400);
    fixture_ram_write16(PLANE_A_Y, 0x0300);
    fixture_ram_write16(0xFFEE78, 0x0400);
    fixture_ram_write16(0xFFEE7C, 0x0300);
}

TEST(Zone9Foreground, PatchRequestsChangeOnlyTheirCells) {
    struct Cell {
        uint32_t row, column;
        uint8_t value;
    };
    const Cell patch_a[] = {{14, 0x1D, 0x44}, {14, 0x1E, 0x00}, {14, 0x1F, 0x4A},
                            {15, 0x1D, 0x3E}, {15, 0x1E, 0x00}, {15, 0x1F, 0x4B}};
    const Cell patch_b[] = {{16, 0x0A, 0x9C}};
    const struct {
        uint16_t request;
        const Cell* cells;
        size_t count;
    } cases[] = {{0x0000, nullptr, 0}, {0x00FF, patch_b, 1}, {0xFF00, patch_a, 6}, {0xFFFF, patch_a, 6}};
    for (auto c : cases) {
        SCOPED_TRACE(c.request);
        level();
        fixture_ram_write16(REQUEST, c.request);
        call(0x056B10);
        EXPECT_EQ(fixture_ram_read16(REQUEST), 0);
        for (uint32_t n = 0; n < 17; n++) {
            for (uint32_t col = 0; col < 0x20; col++) {
                uint8_t want = 0x11;
                for (size_t i = 0; i < c.count; i++)
                    if (c.cells[i].row == n && c.cells[i].column == col) want = c.cells[i].value;
                ASSERT_EQ(fixture_ram_read8(fg_row(n) + col), want) << "row " << n << " column " << col;
            }
        }
    }
}

TEST(Zone9Foreground, ShakeMovesPlaneABeforeDrawingInBothActs) {
    for (uint32_t routine : {0x056B10u, 0x056FB2u}) {
        for (uint16_t request : {0x0000, 0x00FF}) {
            if (routine == 0x056FB2u && request) continue;
            SCOPED_TRACE(testing::Message() << std::hex << routine << " " << request);
            level();
            fixture_ram_write16(REQUEST, request);
            fixture_ram_write16(SHAKE_OFFSET, 0xFFFD);
            call(routine);
            EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x02FD);
        }
    }
    // Act 2 never reads the request.
    level();
    fixture_ram_write16(REQUEST, 0xFF00);
    call(0x056FB2);
    EXPECT_EQ(fixture_ram_read16(REQUEST), 0xFF00);
    EXPECT_EQ(fixture_ram_read8(fg_row(14) + 0x1D), 0x11);
}

TEST(Zone9Foreground, InitDrawsPlaneAWhole) {
    for (uint32_t routine : {0x056B04u, 0x056FA6u}) {
        SCOPED_TRACE(routine);
        level();
        fixture_ram_write16(0xFFEE80, 0x0407);
        fixture_ram_write16(0xFFEE84, 0x030B);
        fixture_ram_write16(0xFFEEAC, 0x0FF0);
        call(routine);
        // The drawing copies of plane A's position, rounded to 16.
        EXPECT_EQ(fixture_ram_read16(0xFFEE88), 0x0400);
        EXPECT_EQ(fixture_ram_read16(0xFFEE8A), 0x0300);
    }
}

}  // namespace
