// Timed movers, the timer that raises the boss flag, the palette flash, the velocity
// table and the eight directions toward the nearer player.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 60;
constexpr uint32_t VELOCITY_TABLE = 0x0852F4;
constexpr uint32_t FLASH_COLOUR = PALETTE + 0x22;

class TimedMovers : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        for (uint32_t i = 0; i < 38; i++) {
            fixture_rom_poke16(VELOCITY_TABLE + 4 * i, (uint16_t)(0x10 * (i + 1)));
            fixture_rom_poke16(VELOCITY_TABLE + 4 * i + 2, (uint16_t)(0x8000 | i));
        }
        start_machine();
        install(s_table);
    }
    void TearDown() override { restore_program_table(); }
    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> TimedMovers::s_table;

void put_mover(uint32_t code, uint16_t timer) {
    put_object(OBJ, code);
    fixture_ram_write32(slot(OBJ) + OBJ_X, 0x02000000);
    fixture_ram_write16(slot(OBJ) + OBJ_XVEL, 0x0100);
    fixture_ram_write16(slot(OBJ) + OBJ_TIMER, timer);
}

}  // namespace

// A timer of T moves and displays the object on T runs; the next run marks it deleted
// without moving it. The gravity mover also falls and enters the touch list.
TEST_F(TimedMovers, MoveForTheTimerThenMarkDeleted) {
    for (uint32_t code : {0x084F5Au, 0x084F6Eu}) {
        for (uint16_t timer : {0, 1, 3}) {
            SetUp();
            put_mover(code, timer);
            for (uint32_t run = 1; run <= timer; run++) {
                clear_lists();
                run_on(code, OBJ);
                EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_X), 0x200 + run);
                EXPECT_TRUE(displayed(OBJ));
                EXPECT_EQ(touched(OBJ), code == 0x084F6E);
                EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_YVEL), code == 0x084F6E ? 0x20 * run : 0u);
                EXPECT_EQ(fixture_ram_read32(slot(OBJ)), code);
            }
            clear_lists();
            run_on(code, OBJ);
            SCOPED_TRACE(testing::Message() << std::hex << code << " timer " << timer);
            EXPECT_EQ(fixture_ram_read32(slot(OBJ)), DELETE_ROUTINE);
            EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_STATUS), 0x80);
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_X), 0x200 + timer);
            EXPECT_FALSE(displayed(OBJ));
            EXPECT_FALSE(touched(OBJ));
        }
    }
}

// The boss-flag timer: counts down and returns; when it runs out the boss flag is raised
// and the object marked with the children's signal, still returning to the caller.
TEST_F(TimedMovers, TimerThenBossFlag) {
    put_mover(0x3F0000, 1);
    run_on(0x084F80, OBJ);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 0u);
    EXPECT_EQ(fixture_ram_read8(BOSS_ACTIVE), 0);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x3F0000u);
    fixture_call_result r = run_on(0x084F80, OBJ);
    EXPECT_EQ(r.unwound, 0);
    EXPECT_EQ(fixture_ram_read8(BOSS_ACTIVE), 1);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), DELETE_ROUTINE);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_FRAMEWORK_FLAGS), 0x10);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_STATUS), 0);
}

// The flash colour: black becomes white; any other colour becomes black.
TEST_F(TimedMovers, PaletteFlash) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {{0x0000, 0x0EEE}, {0x0EEE, 0x0000}, {0x0246, 0x0000}};
    for (const Case& c : cases) {
        fixture_ram_write16(FLASH_COLOUR, c.before);
        fixture_ram_write16(FLASH_COLOUR - 2, 0x1111);
        fixture_ram_write16(FLASH_COLOUR + 2, 0x2222);
        fixture_call(0x084F92);
        EXPECT_EQ(fixture_ram_read16(FLASH_COLOUR), c.after);
        EXPECT_EQ(fixture_ram_read16(FLASH_COLOUR - 2), 0x1111);
        EXPECT_EQ(fixture_ram_read16(FLASH_COLOUR + 2), 0x2222);
        EXPECT_EQ(D0, c.after);
        EXPECT_EQ(A1 & 0xFFFFFF, FLASH_COLOUR);
    }
}

// Velocity from the table at byte offset D0.w + 2 x subtype (D0 signed), the x velocity
// negated for an x-flipped object.
TEST_F(TimedMovers, VelocityFromTheTable) {
    struct Case {
        uint16_t d0;
        uint8_t subtype, flags;
        uint32_t entry;
    };
    const Case cases[] = {{8, 4, 0x05, 4}, {8, 4, 0x04, 4}, {0, 0, 0, 0}, {0x20, 6, 0, 11}, {0xFFFC, 2, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        put_mover(0x3F0000, 0);
        fixture_ram_write8(slot(OBJ) + OBJ_SUBTYPE, c.subtype);
        fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, c.flags);
        D0 = c.d0;
        run_on(0x0852D0, OBJ);
        int16_t x = (int16_t)(0x10 * (c.entry + 1));
        EXPECT_EQ((int16_t)fixture_ram_read16(slot(OBJ) + OBJ_XVEL), (c.flags & 1) ? -x : x);
        EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_YVEL), 0x8000 | c.entry);
        EXPECT_EQ(A1, VELOCITY_TABLE + 4 * c.entry + 4);
    }
}

// Directions 0-7 clockwise from up toward the nearer player: the smaller distance over the
// larger picks a diagonal from one half on; equal distances are diagonal.
TEST_F(TimedMovers, DirectionToTheNearerPlayer) {
    struct Case {
        int dx, dy;   // player minus object (y grows downward)
        uint32_t direction;
    };
    const Case cases[] = {
        {100, -100, 1}, {-100, 0, 6},  {100, 60, 3},   {100, 40, 2},  {0, 5, 4},     {0, 0, 7},
        {0, -5, 0},     {-100, -100, 7}, {-100, 100, 5}, {100, 100, 3}, {-60, -100, 7}, {60, -100, 1},
        {-60, 100, 5},  {60, 100, 3},  {-100, -60, 7}, {-100, 60, 5}, {100, -40, 2},  {-40, 100, 4},
        {40, -100, 0},  {100, 50, 3},  {50, -100, 1},  {100, -60, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(slot(OBJ) + OBJ_X, 0x1000);
        fixture_ram_write16(slot(OBJ) + OBJ_Y, 0x0800);
        fixture_ram_write16(slot(0) + OBJ_X, (uint16_t)(0x1000 + c.dx));
        fixture_ram_write16(slot(0) + OBJ_Y, (uint16_t)(0x0800 + c.dy));
        fixture_ram_write16(slot(1) + OBJ_X, 0x5000);
        D4 = 0xFFFFFFFF;
        run_on(0x08538C, OBJ);
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(D4, c.direction);
        EXPECT_EQ(A1, slot_a0(0));
        EXPECT_EQ(D0, c.dx > 0 ? 2u : 0u);
        EXPECT_EQ(D1, c.dy > 0 ? 2u : 0u);
    }
    // The fraction stays in the register divided: dy / dx = 60 / 100 gives 0x9999, the
    // remainder 60 in the high word.
    SetUp();
    fixture_ram_write16(slot(OBJ) + OBJ_X, 0x1000);
    fixture_ram_write16(slot(0) + OBJ_X, 0x1000 + 100);
    fixture_ram_write16(slot(0) + OBJ_Y, 60);
    fixture_ram_write16(slot(1) + OBJ_X, 0x5000);
    run_on(0x08538C, OBJ);
    EXPECT_EQ(D3, 0x003C9999u);
    EXPECT_EQ(D2 & 0xFFFF, 100u);
}
