// Zone 10 act 1 collapsing columns: timers, the fall, the clamp at $580, the rider and the
// signal once all ten columns have stopped.
#include "tests/game/zones/zone0_events_fixture.h"

namespace {

constexpr uint32_t BAND_Y = 0xFFA880;
constexpr uint32_t VSCROLL = 0xFFA8C0;
constexpr uint32_t TIMER = 0xFFA8E0;
constexpr uint32_t SPEED = 0xFFA900;
constexpr uint32_t OFFSET = 0xFFA940;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t TRIGGER_A = 0xFFEEC4;
constexpr uint32_t RIDER_SLOT_WORD = 0xFFFAA4;
constexpr uint32_t RIDER = 0xFFB128;
constexpr uint32_t RIDER_CODE = 0x061D4C;

// Every column idle with offset 0 at plane A y `plane_y`, and a rider at x `rider_x`.
void setup(uint16_t plane_y, uint16_t rider_x = 0x19A0) {
    zone0::begin();
    for (int i = 0; i < 10; i++) fixture_ram_write16(TIMER + 2 * i, 0xFFFF);
    fixture_ram_write16(PLANE_A_Y, plane_y);
    fixture_ram_write16(RIDER_SLOT_WORD, (uint16_t)RIDER);
    fixture_ram_write32(RIDER, RIDER_CODE);
    fixture_ram_write16(RIDER + 0x10, rider_x);
}

void step() { zone0::call(0x05750C); }
int16_t offset_px(int i) { return (int16_t)fixture_ram_read16(OFFSET + 4 * i); }
uint16_t column_y(int i) { return fixture_ram_read16(BAND_Y + 4 * i); }

TEST(Zone10Columns, TimerOneHoldsThenTheOffsetFallsByGrowingSteps) {
    setup(0x5C0);
    fixture_ram_write16(TIMER + 6, 1);
    step();
    EXPECT_EQ(fixture_ram_read16(TIMER + 6), 0);
    EXPECT_EQ(fixture_ram_read32(OFFSET + 12), 0u);
    EXPECT_EQ(fixture_ram_read32(SPEED + 12), 0u);
    const uint32_t offsets[] = {0, 0xFFFFF800u, 0xFFFFE800u, 0xFFFFD000u};
    for (uint32_t expected : offsets) {
        step();
        EXPECT_EQ(fixture_ram_read32(OFFSET + 12), expected);
    }
    EXPECT_EQ(fixture_ram_read32(SPEED + 12), 0x2000u);
    // Idle columns never move.
    EXPECT_EQ(fixture_ram_read32(OFFSET + 8), 0u);
    EXPECT_EQ(fixture_ram_read16(TIMER + 8), 0xFFFF);
}

TEST(Zone10Columns, TwelveFallingFramesMoveThreePixels) {
    setup(0x5C0);
    fixture_ram_write16(TIMER, 0);
    for (int n = 0; n < 12; n++) step();
    EXPECT_EQ(fixture_ram_read32(OFFSET), (uint32_t)-0x21000);
    EXPECT_EQ(column_y(0), 0x5BD);
    EXPECT_EQ(fixture_ram_read16(VSCROLL), 0x5BD);
    EXPECT_EQ(column_y(1), 0x5C0);
    EXPECT_EQ(fixture_ram_read8(TRIGGER_A + 1), 0);
}

// $580 itself stays; below it the y is held, the speed cleared (it climbs again next
// call) and the column counted; the offset keeps its value.
TEST(Zone10Columns, ClampsBelow580AndKeepsTheOffset) {
    const struct {
        uint16_t plane_y;
        uint16_t y;
        uint32_t speed;
    } cases[] = {{0x580, 0x580, 0x1800}, {0x57F, 0x580, 0}, {0x400, 0x580, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.plane_y);
        setup(c.plane_y);
        fixture_ram_write16(TIMER, 0);
        fixture_ram_write32(SPEED, 0x1000);
        fixture_ram_write32(OFFSET, 0xFFFF8000u);  // high word -1
        fixture_ram_write16(PLANE_A_Y, (uint16_t)(c.plane_y + 1));
        step();
        EXPECT_EQ(column_y(0), c.y);
        EXPECT_EQ(fixture_ram_read16(VSCROLL), c.y);
        EXPECT_EQ(fixture_ram_read32(SPEED), c.speed);
        EXPECT_EQ(fixture_ram_read32(OFFSET), 0xFFFF7000u);
    }
}

TEST(Zone10Columns, NineClampedGiveNoSignalTheTenthGivesItAndRemovesTheRider) {
    setup(0x700, 0x1ADF);
    for (int i = 0; i < 10; i++) fixture_ram_write32(OFFSET + 4 * i, (uint32_t)-0x1C00000);  // -$1C0
    fixture_ram_write32(OFFSET + 4 * 9, 0xFFC00000u);                                        // -$40
    step();
    EXPECT_EQ(fixture_ram_read8(TRIGGER_A + 1), 0);
    EXPECT_EQ(fixture_ram_read32(RIDER), RIDER_CODE);
    EXPECT_EQ(fixture_ram_read16(RIDER + 0x14), 0x6A0);  // rides column 9
    EXPECT_EQ(column_y(0), 0x580);
    EXPECT_EQ(column_y(9), 0x6C0);

    fixture_ram_write16(PLANE_A_Y, 0x5BF);
    step();
    EXPECT_EQ(fixture_ram_read8(TRIGGER_A + 1), 0xFF);
    EXPECT_EQ(fixture_ram_read8(TRIGGER_A), 0);
    EXPECT_EQ(fixture_ram_read32(RIDER), 0x01ABB6u);
    for (int i = 0; i < 10; i++) EXPECT_EQ(column_y(i), 0x580) << i;
}

TEST(Zone10Columns, TheRiderFollowsItsOwnColumn) {
    const struct {
        uint16_t x;
        int column;
    } cases[] = {{0x19A0, 0}, {0x19BF, 0}, {0x19C0, 1}, {0x1A40, 5}, {0x1ADF, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x);
        setup(0x700, c.x);
        for (int i = 0; i < 10; i++) fixture_ram_write32(OFFSET + 4 * i, (uint32_t)(-(i + 1)) << 16);
        step();
        EXPECT_EQ(fixture_ram_read16(RIDER + 0x14), 0x660 + c.column + 1);
        EXPECT_EQ(offset_px(c.column), -(c.column + 1));
    }
}

// Beyond the last column the rider reads whatever word lies at that offset, as the game
// does; here the word two longs after the offsets.
TEST(Zone10Columns, ARiderBeyondTheColumnsReadsTheWordPastTheOffsets) {
    setup(0x700, 0x1B20);
    fixture_ram_write16(OFFSET + 4 * 12, 0x0010);
    step();
    EXPECT_EQ(fixture_ram_read16(RIDER + 0x14), 0x650);
}

TEST(Zone10Columns, EndsInTheNearLayerStep) {
    setup(0x580);
    fixture_ram_write16(0xFFA9F6, 0xB172);
    fixture_ram_write16(0xFFB172 + 0x3A, 0x120);
    step();
    EXPECT_EQ(fixture_ram_read16(0xFFB172 + 0x10), 0x170);
}

}  // namespace
