// Slope force and sliding off on the true sine table: the running force (sine x $20, a
// standing player moves only from 13 on), the rolling force (sine x $50, quartered against
// the roll, rounding toward minus infinity), neither on a ceiling, and the slide-off test
// with its control lock, slide and drop.
#include <gtest/gtest.h>

#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t RUNNING_SLOPE = 0x011DA6;
constexpr uint32_t ROLLING_SLOPE = 0x011DEE;
constexpr uint32_t SLIDE_OFF = 0x011E2A;

int16_t after(uint32_t routine, uint8_t angle, int16_t gv) {
    begin();
    fixture_ram_write8(SLOT + OBJ_ANGLE, angle);
    set_ground_vel(gv);
    call(routine);
    return ground_vel();
}

}  // namespace

// Forces of the table (sine of angle n: round(256 sin(2 pi n / 256))): angle $40 gives
// $20 running and $50 rolling; angle $1A gives sine 152, running 19; the last floor-side
// angles before the ceiling ($5F, sine 185) and after it ($A0, sine -181) give 23 and -23.
TEST(Slopes, RunningForce) {
    struct Case {
        uint8_t angle;
        int16_t gv, after;
    } cases[] = {
        {0x40, 0x0100, 0x0120}, {0xC0, 0x0100, 0x00E0}, {0x40, -0x0100, -0x00E0}, {0x1A, -0x0100, -0x0100 + 19},
        {0x00, 0x0100, 0x0100}, {0x5F, 0x0100, 0x0100 + 23}, {0x60, 0x0100, 0x0100}, {0x9F, 0x0100, 0x0100},
        {0xA0, 0x0100, 0x0100 - 23},
        // Standing still: only a force of 13 or more either way moves the player (angle $10:
        // sine 98, force 12; angle $11: sine 104, force 13; angle $F1: sine -92, force -12).
        {0x0A, 0, 0}, {0x10, 0, 0}, {0x11, 0, 13}, {0xEE, 0, -14}, {0xEF, 0, -13}, {0xF0, 0, -13}, {0xF1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " " << c.gv);
        EXPECT_EQ(after(RUNNING_SLOPE, c.angle, c.gv), c.after);
    }
}

// Rolling: the full force along the roll, a quarter against it (rounding toward minus
// infinity: the force +1 of angle 1 becomes 0, the force -2 of angle $FF becomes -1); zero
// speed counts as rolling forward.
TEST(Slopes, RollingForce) {
    struct Case {
        uint8_t angle;
        int16_t gv, after;
    } cases[] = {
        {0xC0, 0x0400, 0x03EC}, {0x40, 0x0400, 0x0450}, {0x40, -0x0400, -0x0400 + 0x14},
        {0xC0, -0x0400, -0x0450}, {0xC0, 0, -0x14}, {0x40, 0, 0x50},
        {0x01, -0x0400, -0x0400}, {0xFF, 0x0400, 0x0400 - 1}, {0x01, 0x0400, 0x0401},
        {0x70, 0x0400, 0x0400},                                        // ceiling: no force
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " " << c.gv);
        EXPECT_EQ(after(ROLLING_SLOPE, c.angle, c.gv), c.after);
    }
}

// Slide-off: within $18 of level, fast enough ($280), an inhibited player or a running
// lock (only counted down) do nothing; otherwise the lock is set to 30 and the player
// slides by $80 down the slope or, past $30, drops off (airborne bit, speed kept).
TEST(Slopes, SlideOff) {
    struct Case {
        uint8_t angle, inhibit;
        int16_t gv;
        uint16_t lock;
        int16_t gv_after;
        uint16_t lock_after;
        uint8_t status_after;
    } cases[] = {
        {0x20, 0, 0x027F, 0, 0x02FF, 30, 0x00}, {0x20, 0, -0x027F, 0, -0x01FF, 30, 0x00},
        {0x20, 0, 0x0280, 0, 0x0280, 0, 0x00},  {0x20, 0, -0x0280, 0, -0x0280, 0, 0x00},
        {0xE0, 0, 0x0100, 0, 0x0080, 30, 0x00}, {0x18, 0, 0x0000, 0, 0x0080, 30, 0x00},
        {0x17, 0, 0x0000, 0, 0x0000, 0, 0x00},  {0xE8, 0, 0x0000, 0, 0x0000, 0, 0x00},
        {0xE7, 0, 0x0000, 0, -0x0080, 30, 0x00}, {0x2F, 0, 0x0000, 0, 0x0080, 30, 0x00},
        {0x30, 0, 0x0010, 0, 0x0010, 30, 0x02}, {0x40, 0, 0x0010, 0, 0x0010, 30, 0x02},
        {0xCF, 0, 0x0010, 0, 0x0010, 30, 0x02}, {0xD0, 0, 0x0010, 0, -0x0070, 30, 0x00},
        {0x40, 1, 0x0010, 0, 0x0010, 0, 0x00},  {0x40, 0, 0x0010, 7, 0x0010, 6, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.angle << " " << c.gv << " lock " << c.lock);
        begin();
        fixture_ram_write8(SLOT + OBJ_ANGLE, c.angle);
        fixture_ram_write8(SLOT + OBJ_SURFACE_LOCK, c.inhibit);
        fixture_ram_write16(SLOT + OBJ_CONTROL_LOCK_TIMER, c.lock);
        set_ground_vel(c.gv);
        call(SLIDE_OFF);
        EXPECT_EQ(ground_vel(), c.gv_after);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), c.lock_after);
        EXPECT_EQ(status(), c.status_after);
    }
    // After a slide the next 30 calls only count the lock down.
    begin();
    fixture_ram_write8(SLOT + OBJ_ANGLE, 0x20);
    set_ground_vel(0x0100);
    call(SLIDE_OFF);
    for (int n = 29; n >= 0; n--) {
        call(SLIDE_OFF);
        ASSERT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), n);
        ASSERT_EQ(ground_vel(), 0x0180);
    }
    call(SLIDE_OFF);
    EXPECT_EQ(ground_vel(), 0x0200);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), 30);
}
