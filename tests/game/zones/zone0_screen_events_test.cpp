// Zone 0 act 1 foreground events: the fill redraw that event_trigger_a drives (rows per
// frame, the first row's y, the flag set by the counter's parity, the layout rows copied
// down as the fill passes them, the three ways the fill ends) and the chunk and colour
// patch of the character-2-alone mode.
#include <map>

#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t TRIGGER_A = 0xFFEEC4;
constexpr uint32_t ROW_COUNT = 0xFFEED2;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t PLANE_A_Y_REDRAW = 0xFFEE8A;
constexpr uint32_t FLAGS = 0x23AC4A;

// Marks in the source rows 0-3 (columns 0 and 1) and the targets (rows 5-8, columns
// 0x59 and 0x5A) still clear.
void mark_source_rows() {
    for (uint32_t n = 0; n < 4; n++) {
        fixture_ram_write8(fg_row(n), (uint8_t)(0x10 + n));
        fixture_ram_write8(fg_row(n) + 1, (uint8_t)(0x20 + n));
    }
}

// How many of the target rows 5-8 hold their source's bytes, counted from row 8 upward
// (the fill copies from the bottom row up).
int rows_copied() {
    int copied = 0;
    for (int n = 3; n >= 0; n--) {
        bool here = fixture_ram_read8(fg_row(5 + n) + 0x59) == 0x10 + n &&
                    fixture_ram_read8(fg_row(5 + n) + 0x5A) == 0x20 + n;
        bool clear = fixture_ram_read8(fg_row(5 + n) + 0x59) == 0 && fixture_ram_read8(fg_row(5 + n) + 0x5A) == 0;
        EXPECT_TRUE(here || clear) << "row " << 5 + n;
        if (!here) break;
        copied++;
    }
    return copied;
}

void frame(uint16_t trigger, uint16_t camera_x = 0x2C00, uint16_t redraw_y = 0x200) {
    begin();
    mark_source_rows();
    fixture_ram_write16(TRIGGER_A, trigger);
    fixture_ram_write16(CAMERA_X, camera_x);
    fixture_ram_write16(PLANE_A_Y_REDRAW, redraw_y);
    fixture_ram_write16(0xFFEE84, redraw_y);  // plane A y, already drawn there
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    g_cpu.A[6] = 0;
    call(0x04F912);
}

uint32_t idle_a0() {
    frame(0);
    return g_cpu.A[0];
}

// Rows drawn in a frame, read back from where the loop left D0 (16 pixels past the last
// row) and A6 (32 flag bytes a row: the overlay reads 16, the loop passes the other set's
// 16), and from the queue: one entry of 16 blocks (0x84 bytes) a row.
struct FillCase {
    uint16_t trigger;
    uint32_t rows;
    uint16_t first_y;
    int copied;
};

TEST(Zone0Fill, RowsPerFrameFirstRowAndLayoutCopiesFollowTheCounter) {
    const FillCase cases[] = {
        {1, 1, 0x470, 0},    {2, 1, 0x470, 0},    {3, 2, 0x460, 0},    {4, 2, 0x460, 0},
        {5, 3, 0x450, 0},    {6, 3, 0x450, 0},    {0x13, 3, 0x3E0, 0}, {0x14, 3, 0x3E0, 1},
        {0x23, 3, 0x360, 1}, {0x24, 3, 0x360, 2}, {0x33, 3, 0x2E0, 2}, {0x34, 3, 0x2E0, 3},
        {0x38, 3, 0x2C0, 3},
    };
    const uint32_t idle = idle_a0();
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger 0x" << std::hex << c.trigger);
        frame(c.trigger);
        EXPECT_EQ(g_cpu.A[0], idle + 0x84 * c.rows);
        uint32_t parity_set = (c.trigger & 1) ? 0 : 0x10;
        EXPECT_EQ(g_cpu.A[6], FLAGS + parity_set + 0x20 * c.rows);
        EXPECT_EQ(g_cpu.D[0] & 0xFFFF, (uint32_t)c.first_y + 0x10 * c.rows);
        EXPECT_EQ(fixture_ram_read16(ROW_COUNT), 0xFFFF);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_A), c.trigger);
        EXPECT_EQ(rows_copied(), c.copied);
    }
}

// The fill ends: counter back to 0, all four rows copied, nothing drawn (A6 untouched).
TEST(Zone0Fill, EndsAtCounter0x39OrCameraX0x2D30CopyingAllRows) {
    const struct {
        uint16_t trigger, camera_x;
    } cases[] = {{0x39, 0x2C00}, {0x80, 0x2C00}, {5, 0x2D30}, {5, 0x2F00}};
    const uint32_t idle = idle_a0();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.trigger << " " << c.camera_x);
        frame(c.trigger, c.camera_x);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0);
        EXPECT_EQ(rows_copied(), 4);
        EXPECT_EQ(g_cpu.A[0], idle);
    }
    // One below each limit still draws.
    frame(0x38, 0x2D2F);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0x38);
    EXPECT_EQ(rows_copied(), 3);
}

TEST(Zone0Fill, RowsAboveTheDrawnAreaAreSkippedAndAllAboveEndsTheFill) {
    // Rows 0x450, 0x460, 0x470 with the drawn area from 0x460: the first is skipped.
    frame(0, 0x2C00, 0x460);
    const uint32_t idle = g_cpu.A[0];
    frame(5, 0x2C00, 0x460);
    EXPECT_EQ(g_cpu.A[0], idle + 0x84 * 2);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 5);
    EXPECT_EQ(g_cpu.A[6], FLAGS + 0x20 + 0x20 * 2);
    EXPECT_EQ(g_cpu.D[0] & 0xFFFF, 0x480u);
    EXPECT_EQ(rows_copied(), 0);

    // All three above it: the fill ends as at its limits.
    frame(0, 0x2C00, 0x480);
    const uint32_t idle_low = g_cpu.A[0];
    frame(5, 0x2C00, 0x480);
    EXPECT_EQ(g_cpu.A[0], idle_low);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0);
    EXPECT_EQ(rows_copied(), 4);
}

TEST(Zone0Fill, IdleCounterOnlyUpdatesThePlane) {
    frame(0);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0);
    EXPECT_EQ(rows_copied(), 0);
}

// Chunk words the character-2-alone patch writes.
std::map<uint32_t, uint16_t> mode3_words() {
    std::map<uint32_t, uint16_t> w;
    auto run = [&](uint32_t a, int n, uint16_t v) {
        for (int i = 0; i < n; i++) w[a + 2 * i] = v;
    };
    for (uint32_t a : {0xFF4C70u, 0xFF4CF0u, 0xFF4D70u, 0xFF52F0u, 0xFF4980u, 0xFF4D80u, 0xFF3420u, 0xFF3FA0u})
        run(a, 8, 0x004B);
    w[0xFF3430] = 0x0402;
    run(0xFF3432, 6, 0x004B);
    w[0xFF343E] = 0x0002;
    for (uint32_t a : {0xFF3FB4u, 0xFF5834u}) {
        w[a] = 0x000C;
        w[a + 2] = 0x0406;
        w[a + 4] = 0x004B;
        w[a + 6] = 0x004B;
    }
    w[0xFF3FBE] = 0x040A;
    w[0xFF5820] = 0x040B;
    run(0xFF5822, 6, 0x004B);
    return w;
}

TEST(Zone0Fill, CharacterTwoAlonePatchesChunksAndFourColoursOnlyInMode3) {
    for (uint16_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        begin();
        const uint8_t colours[8] = {0x0E, 0xEE, 0x0A, 0xAA, 0x06, 0x66, 0x02, 0x22};
        fixture_rom_poke_bytes(0x04FAE4, colours, 8);
        fixture_reset();
        for (uint32_t a = 0xFF3000; a < 0xFF6000; a += 2) fixture_ram_write16(a, 0xEEEE);
        fixture_ram_write16(0xFFFF08, mode);
        call(0x04FA42);
        std::map<uint32_t, uint16_t> want = mode == 3 ? mode3_words() : std::map<uint32_t, uint16_t>{};
        int wrong = 0;
        for (uint32_t a = 0xFF3000; a < 0xFF6000; a += 2) {
            uint16_t expect = want.count(a) ? want[a] : 0xEEEE;
            if (fixture_ram_read16(a) != expect && wrong++ < 5)
                ADD_FAILURE() << std::hex << a << ": " << fixture_ram_read16(a) << ", want " << expect;
        }
        for (uint32_t i = 0; i < 8; i++)
            EXPECT_EQ(fixture_ram_read8(0xFFFCF0 + i), mode == 3 ? colours[i] : 0) << i;
    }
}

}  // namespace
