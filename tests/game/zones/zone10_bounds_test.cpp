// Zone 10 act 1 camera bounds: the final-area lock, the vertical bounds from the two ROM
// tables, the three bands, both arenas' locks and bosses (retried without a free slot).
#include "tests/game/zones/zone0_events_fixture.h"

namespace {

constexpr uint32_t CAM_X = 0xFFEE78, CAM_Y = 0xFFEE7C;
constexpr uint32_t MAX_Y_TARGET = 0xFFEE12, MIN_X = 0xFFEE14, MAX_X = 0xFFEE16, MIN_Y = 0xFFEE18,
                   MAX_Y = 0xFFEE1A;
constexpr uint32_t P1_X = 0xFFB010, P1_Y = 0xFFB014, P1_STATUS = 0xFFB02A;
constexpr uint32_t BOSS1 = 0xFFEED2, LOCK1 = 0xFFEED3, BOSS2 = 0xFFEED4, LOCK2 = 0xFFEED5, EVENT_LOCK = 0xFFEED7,
                   FINAL = 0xFFEED8;
constexpr uint32_t TOP_TABLE = 0x05778A, BOTTOM_TABLE = 0x05779A;
constexpr uint32_t FIRST_FREE = 0xFFB128;  // slot 4

// Tables: top bound $500 below x $1000, $200 beyond; bottom bound $700 below x $800,
// $A00 beyond. Camera y $600 (inside the table range), player on the ground.
void setup(uint16_t cam_x, uint16_t cam_y, uint16_t p1_x, uint16_t p1_y) {
    fixture_rom_reset(zone0::ROM_SIZE);
    const uint16_t top[] = {0x1000, 0x500, 0xFFFF, 0x200};
    const uint16_t bottom[] = {0x800, 0x700, 0xFFFF, 0xA00};
    for (int i = 0; i < 4; i++) {
        fixture_rom_poke16(TOP_TABLE + 2 * i, top[i]);
        fixture_rom_poke16(BOTTOM_TABLE + 2 * i, bottom[i]);
    }
    fixture_reset();
    fixture_ram_write16(CAM_X, cam_x);
    fixture_ram_write16(CAM_Y, cam_y);
    fixture_ram_write16(P1_X, p1_x);
    fixture_ram_write16(P1_Y, p1_y);
    for (uint32_t a : {MIN_X, MAX_X, MIN_Y, MAX_Y, MAX_Y_TARGET}) fixture_ram_write16(a, 0x1234);
}

void step() { zone0::call(0x0575EA); }

TEST(Zone10Bounds, FinalAreaLocksOnceWithPlayerAbove680) {
    setup(0x19A0, 0x600, 0x1A00, 0x67F);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x19A0);
    EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x5C0);
    EXPECT_EQ(fixture_ram_read16(MAX_Y_TARGET), 0x5C0);
    EXPECT_EQ(fixture_ram_read16(MAX_X), 0x1234);
    EXPECT_EQ(fixture_ram_read8(FINAL), 0xFF);
    // Inert afterwards, whatever else holds.
    fixture_ram_write16(MIN_X, 0x1234);
    fixture_ram_write16(P1_Y, 0x900);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x1234);

    // y $680 or camera left of $19A0: the bands instead (open bounds from y $880... here the
    // middle band's bounds).
    setup(0x19A0, 0x600, 0x1A00, 0x680);
    step();
    EXPECT_EQ(fixture_ram_read8(FINAL), 0);
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x160);
    setup(0x199F, 0x600, 0x1A00, 0x600);
    step();
    EXPECT_EQ(fixture_ram_read8(FINAL), 0);
}

TEST(Zone10Bounds, EventLockLeavesOnlyTheFinalAreaTest) {
    setup(0x100, 0x600, 0x100, 0x600);
    fixture_ram_write8(EVENT_LOCK, 1);
    step();
    for (uint32_t a : {MIN_X, MAX_X, MIN_Y, MAX_Y, MAX_Y_TARGET}) EXPECT_EQ(fixture_ram_read16(a), 0x1234) << std::hex << a;
    setup(0x19A0, 0x600, 0x1A00, 0x600);
    fixture_ram_write8(EVENT_LOCK, 1);
    step();
    EXPECT_EQ(fixture_ram_read8(FINAL), 0xFF);
}

// Vertical bounds: outside camera y $100..$DFF open; inside, the table entries apply only
// where the camera allows them (top bound <= camera y, bottom bound >= camera y).
TEST(Zone10Bounds, VerticalBoundsFromTheTables) {
    const struct {
        uint16_t cam_y, p1_x, min_y, max_y;
    } cases[] = {
        {0xFF, 0x100, 0xFF00, 0x1000},   {0xE00, 0x100, 0xFF00, 0x1000}, {0x100, 0x100, 0x1234, 0x700},
        {0x4FF, 0x100, 0x1234, 0x700},   {0x500, 0x100, 0x500, 0x700},   {0x700, 0x100, 0x500, 0x700},
        {0x701, 0x100, 0x500, 0x1234},   {0x701, 0x800, 0x500, 0xA00},   {0x600, 0xFFF, 0x500, 0xA00},
        {0x600, 0x1000, 0x200, 0xA00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_y << " " << c.p1_x);
        setup(0x100, c.cam_y, c.p1_x, 0x900);
        step();
        EXPECT_EQ(fixture_ram_read16(MIN_Y), c.min_y);
        EXPECT_EQ(fixture_ram_read16(MAX_Y), c.max_y);
        EXPECT_EQ(fixture_ram_read16(MAX_Y_TARGET), c.max_y);
    }
    // A locked arena skips the vertical bounds.
    setup(0x100, 0x600, 0x100, 0x900);
    fixture_ram_write8(LOCK2, 0xFF);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x1234);
    EXPECT_EQ(fixture_ram_read16(MAX_Y), 0x1234);
}

TEST(Zone10Bounds, BandsByPlayerY) {
    const struct {
        uint16_t p1_y;
        uint16_t min_x, max_x;
    } cases[] = {{0x43F, 0x160, 0x1660}, {0x440, 0x160, 0x19A0}, {0x87F, 0x160, 0x19A0}, {0x880, 0, 0x19A0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.p1_y);
        setup(0x500, 0x600, 0x100, c.p1_y);
        step();
        EXPECT_EQ(fixture_ram_read16(MIN_X), c.min_x);
        EXPECT_EQ(fixture_ram_read16(MAX_X), c.max_x);
    }
    // From $880 the bounds are open whatever the arena bytes hold.
    setup(0x500, 0x600, 0x100, 0x880);
    fixture_ram_write16(BOSS1, 0x7F00);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0);
}

TEST(Zone10Bounds, LowerArenaLocksOnlyAtX160OnTheGround) {
    const struct {
        uint16_t cam_x, p1_y;
        uint8_t status;
        bool locks;
    } cases[] = {
        {0x160, 0x7C0, 0, true}, {0x160, 0x7BF, 0, false}, {0x161, 0x7C0, 0, false}, {0x160, 0x7C0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_x << " " << c.p1_y << " " << (int)c.status);
        setup(c.cam_x, 0x600, 0x100, c.p1_y);
        fixture_ram_write8(P1_STATUS, c.status);
        step();
        EXPECT_EQ(fixture_ram_read8(LOCK1), c.locks ? 0xFF : 0);
        EXPECT_EQ(fixture_ram_read16(MAX_X), c.locks ? 0x160 : 0x19A0);
        EXPECT_EQ(fixture_ram_read16(MIN_X), 0x160);
        if (c.locks) {
            EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x7C0);
            EXPECT_EQ(fixture_ram_read16(MAX_Y_TARGET), 0x7C0);
        }
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE), 0u);
    }
}

// The boss comes when camera y reaches $7C0 (in the lock's own frame if it already is),
// and is tried again each frame while no slot is free.
TEST(Zone10Bounds, LowerBossComesAtCameraY7C0AndIsRetriedWithoutASlot) {
    setup(0x160, 0x7C0, 0x100, 0x7C0);
    step();
    EXPECT_EQ(fixture_ram_read32(FIRST_FREE), 0x07A20Eu);
    EXPECT_EQ(fixture_ram_read16(BOSS1), 0x7F00);
    EXPECT_EQ(fixture_ram_read8(EVENT_LOCK), 0xFF);

    setup(0x160, 0x7BF, 0x100, 0x7C0);
    fixture_ram_write8(LOCK1, 0xFF);
    for (uint32_t a = 0xFFB128; a < 0xFFCAE2 + 0x4A; a += 0x4A) fixture_ram_write32(a, 0x01ABB6);
    step();
    EXPECT_EQ(fixture_ram_read8(LOCK1), 0xFF);
    fixture_ram_write16(CAM_Y, 0x7C0);
    step();  // no free slot
    EXPECT_EQ(fixture_ram_read16(BOSS1), 0x00FF);
    EXPECT_EQ(fixture_ram_read8(EVENT_LOCK), 0);
    fixture_ram_write32(0xFFB1BC, 0);  // slot 6 frees up
    step();
    EXPECT_EQ(fixture_ram_read32(0xFFB1BC), 0x07A20Eu);
    EXPECT_EQ(fixture_ram_read16(BOSS1), 0x7F00);

    // Fight running: nothing; fight over: open bounds.
    fixture_ram_write8(EVENT_LOCK, 0);
    fixture_ram_write16(MIN_X, 0x1234);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x1234);
    fixture_ram_write8(BOSS1, 0xFF);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0);
    EXPECT_EQ(fixture_ram_read16(MAX_X), 0x19A0);
}

TEST(Zone10Bounds, UpperArenaLeftBoundLockAndBoss) {
    setup(0x500, 0x600, 0x100, 0x400);
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x160);
    fixture_ram_write16(BOSS1, 0xFF00);  // the lower arena has been fought
    step();
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0);
    EXPECT_EQ(fixture_ram_read16(MAX_X), 0x1660);

    // y $41F is too high for the lock; $420 at camera x $1660 on the ground locks.
    fixture_ram_write16(CAM_X, 0x1660);
    fixture_ram_write16(P1_Y, 0x41F);
    step();
    EXPECT_EQ(fixture_ram_read8(LOCK2), 0);
    fixture_ram_write16(P1_Y, 0x420);
    step();
    EXPECT_EQ(fixture_ram_read8(LOCK2), 0xFF);
    EXPECT_EQ(fixture_ram_read16(MIN_X), 0x1660);
    EXPECT_EQ(fixture_ram_read16(MIN_Y), 0x380);
    EXPECT_EQ(fixture_ram_read16(MAX_Y_TARGET), 0x380);
    EXPECT_EQ(fixture_ram_read32(FIRST_FREE), 0u);
    fixture_ram_write16(CAM_Y, 0x380);
    step();
    EXPECT_EQ(fixture_ram_read32(FIRST_FREE), 0x07A6A6u);
    EXPECT_EQ(fixture_ram_read16(BOSS2), 0x7F00);
    EXPECT_EQ(fixture_ram_read8(EVENT_LOCK), 0xFF);
}

}  // namespace
