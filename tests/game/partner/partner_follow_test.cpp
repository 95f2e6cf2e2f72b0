// The partner following player 1 (state 0x06): the pad made from player 1's history entry
// 16 frames back, steering from 0x30 pixels, the one-pixel nudge, the facing at the target,
// its own jumps and their hold, and the cases in which no pad is made.
#include <gtest/gtest.h>

#include "game/scroll/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t FOLLOW = 0x013D4A;
// The history's write index and the entry 0x44 bytes behind it.
constexpr uint16_t INDEX = 0x0048;
constexpr uint32_t ENTRY = 0x04;

class PartnerFollow : public testing::Test {
protected:
    // Player 1 standing still on no object; the partner on the ground, at rest, on screen;
    // player 1's entry 16 frames back at the partner's own place; frame 1.
    void SetUp() override {
        begin();
        fixture_ram_write16(HISTORY_INDEX, INDEX);
        fixture_ram_write16(CTRL_P2_HELD, 0xAAAA);
        fixture_ram_write16(LEVEL_FRAME_WORD, 1);
        fixture_ram_write8(player::P1 + OBJ_STATUS, 0);
        fixture_ram_write16(player::P1 + OBJ_GROUND_VEL, 0);
        target(FLOOR_X + 0x20, FLOOR_Y);
        recorded(0, 0);
    }
    // Player 1's recorded x and y (x before the 0x20 offset of a slow player 1).
    void target(uint16_t x, uint16_t y) {
        fixture_ram_write16(HISTORY_POSITIONS + ENTRY, x);
        fixture_ram_write16(HISTORY_POSITIONS + ENTRY + 2, y);
    }
    void recorded(uint16_t pad_word, uint8_t status) {
        fixture_ram_write16(HISTORY_PAD_STATUS + ENTRY, pad_word);
        fixture_ram_write8(HISTORY_PAD_STATUS + ENTRY + 2, status);
    }
    uint16_t made_pad() { return fixture_ram_read16(CTRL_P2_HELD); }
    void run() {
        A1 = player::P1_A0;
        call(FOLLOW);
    }
};

// Issue example: 0x30 pixels behind, the pad holds and presses right in place of the
// recorded direction; at 0x2F the recorded pad is used unchanged. The same to the left.
TEST_F(PartnerFollow, SteersFromTheDistance) {
    struct Case {
        int distance;  // target x - partner x
        uint16_t recorded;
        uint16_t made;
    } cases[] = {
        {0x30, 0x0474, 0x0878},  {0x2F, 0x0474, 0x0474},  {0x100, 0x0000, 0x0808},
        {-0x30, 0x0830, 0x0434}, {-0x2F, 0x0830, 0x0830}, {0x30, 0x0C0C, 0x0808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        SetUp();
        target((uint16_t)(FLOOR_X + 0x20 + c.distance), FLOOR_Y);
        recorded(c.recorded, 0);
        run();
        EXPECT_EQ(made_pad(), c.made);
    }
}

// The 0x20 offset behind player 1 applies only while player 1 is slower than 0x400 and on
// no object.
TEST_F(PartnerFollow, OffsetBehindASlowLead) {
    struct Case {
        uint8_t status;
        int16_t speed;
    } cases[] = {{0x00, 0x3FF}, {0x08, 0x000}, {0x00, 0x400}, {0x00, -0x400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << (int)c.status << " speed " << c.speed);
        SetUp();
        // 0x30 ahead before the offset: 0x10 after it.
        target(FLOOR_X + 0x30, FLOOR_Y);
        fixture_ram_write8(player::P1 + OBJ_STATUS, c.status);
        fixture_ram_write16(player::P1 + OBJ_GROUND_VEL, (uint16_t)c.speed);
        run();
        bool offset = !(c.status & 0x08) && c.speed < 0x400;
        EXPECT_EQ(made_pad(), offset ? 0x0000 : 0x0808);
    }
}

// Running, the partner is nudged a pixel toward the target when it faces that way and is
// not held in place; at the target it takes player 1's old facing.
TEST_F(PartnerFollow, NudgeAndFacing) {
    struct Case {
        const char* what;
        int distance;
        int16_t speed;
        uint8_t status;
        uint8_t control;
        int moved;
    } cases[] = {
        {"right, facing right", 0x10, 0x100, 0x00, 0, 1},
        {"right, facing left", 0x10, 0x100, 0x01, 0, 0},
        {"left, facing left", -0x10, -0x100, 0x01, 0, -1},
        {"left, facing right", -0x10, 0x100, 0x00, 0, 0},
        {"at rest", 0x10, 0, 0x00, 0, 0},
        {"held in place", 0x10, 0x100, 0x00, 0x01, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        target((uint16_t)(FLOOR_X + 0x20 + c.distance), FLOOR_Y);
        set16(OBJ_GROUND_VEL, c.speed);
        set8(OBJ_STATUS, c.status);
        set8(OBJ_OBJECT_CONTROL, c.control);
        run();
        EXPECT_EQ(s16(OBJ_X), FLOOR_X + c.moved);
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), (c.status & 1) != 0);
    }
    for (uint8_t facing : {0, 1}) {
        SetUp();
        set8(OBJ_STATUS, facing ^ 1);
        recorded(0, facing);
        run();
        EXPECT_EQ(status_bit(STATUS_FACING_LEFT), facing != 0);
    }
}

// Issue example: its own jump comes on the 64-frame mark, not while crouching, only when
// player 1 was 0x20 pixels or more higher and (except on the 256-frame mark) within 0x40.
TEST_F(PartnerFollow, OwnJumps) {
    struct Case {
        const char* what;
        uint16_t frame;
        int higher;
        int distance;
        uint8_t anim;
        bool jumps;
    } cases[] = {
        {"0x20 higher", 0x40, 0x20, 0, 0, true},
        {"0x1F higher", 0x40, 0x1F, 0, 0, false},
        {"lower", 0x40, -0x40, 0, 0, false},
        {"off the mark", 0x41, 0x40, 0, 0, false},
        {"crouching", 0x40, 0x40, 0, 8, false},
        {"0x3F away", 0x40, 0x20, 0x3F, 0, true},
        {"0x40 away", 0x40, 0x20, 0x40, 0, false},
        {"0x40 away on the 256 mark", 0x200, 0x20, 0x40, 0, true},
        {"far left on the 256 mark", 0x100, 0x20, -0x90, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(LEVEL_FRAME_WORD, c.frame);
        target((uint16_t)(FLOOR_X + 0x20 + c.distance), (uint16_t)(FLOOR_Y - c.higher));
        set8(OBJ_ANIM, c.anim);
        run();
        uint16_t steer = c.distance >= 0x30 ? 0x0808 : c.distance <= -0x30 ? 0x0404 : 0;
        EXPECT_EQ(made_pad(), steer | (c.jumps ? 0x7070 : 0));
        EXPECT_EQ(fixture_ram_read8(PARTNER_JUMP_HELD), c.jumps ? 1 : 0);
    }
}

// While its jump is in the air A, B and C stay held; the first frame found on the ground
// still holds them and ends the hold, the next one plays the recorded pad alone.
TEST_F(PartnerFollow, JumpHeldUntilLanding) {
    fixture_ram_write8(PARTNER_JUMP_HELD, 1);
    set8(OBJ_STATUS, 0x02);
    recorded(0x0001, 0);
    run();
    EXPECT_EQ(made_pad(), 0x7001);
    EXPECT_EQ(fixture_ram_read8(PARTNER_JUMP_HELD), 1);
    set8(OBJ_STATUS, 0x00);
    run();
    EXPECT_EQ(made_pad(), 0x7001);
    EXPECT_EQ(fixture_ram_read8(PARTNER_JUMP_HELD), 0);
    run();
    EXPECT_EQ(made_pad(), 0x0001);
}

// Pushing where player 1 was not: a jump at the 64-frame mark whatever the heights, and no
// steering; when player 1 was pushing too, the ordinary rules.
TEST_F(PartnerFollow, PushingTriesAJump) {
    struct Case {
        uint16_t frame;
        uint8_t old_status;
        uint16_t made;
    } cases[] = {
        {0x40, 0x00, 0x7070},
        {0x41, 0x00, 0x0000},
        {0x40, 0x20, 0x0808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " old status " << (int)c.old_status);
        SetUp();
        fixture_ram_write16(LEVEL_FRAME_WORD, c.frame);
        set8(OBJ_STATUS, 0x20);
        target(FLOOR_X + 0x80, FLOOR_Y + 0x40);
        recorded(0, c.old_status);
        run();
        EXPECT_EQ(made_pad(), c.made);
    }
}

// No pad while a person has priority on controller 2 (counted down), while the partner is
// held or while player 1's byte +$37 is negative.
TEST_F(PartnerFollow, NoPad) {
    struct Case {
        const char* what;
        uint16_t human;
        uint8_t control;
        uint8_t lead_flags;
        uint16_t human_after;
    } cases[] = {
        {"person on controller 2", 600, 0, 0, 599},
        {"last frame of priority", 1, 0, 0, 0},
        {"held", 0, 0x81, 0, 0},
        {"player 1 flagged", 0, 0, 0x80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        target(FLOOR_X + 0x100, FLOOR_Y);
        fixture_ram_write16(PARTNER_AI_STATE, c.human);
        set8(OBJ_OBJECT_CONTROL, c.control);
        fixture_ram_write8(player::P1 + OBJ_SOLID_REPORT, c.lead_flags);
        run();
        EXPECT_EQ(made_pad(), 0xAAAA);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), c.human_after);
    }
}

// Issue example: a person on controller 2 keeps the pad for 600 frames; the frame after,
// the partner logic makes it again.
TEST_F(PartnerFollow, ControllerTwoPriority) {
    target(FLOOR_X + 0x100, FLOOR_Y);
    fixture_ram_write16(PARTNER_AI_STATE, 600);
    for (int i = 0; i < 600; i++) run();
    EXPECT_EQ(made_pad(), 0xAAAA);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
    run();
    EXPECT_EQ(made_pad(), 0x0808);
}

// Off screen for its 300th frame: the watchdog parks the partner and this frame makes no
// pad.
TEST_F(PartnerFollow, ParkedByTheWatchdog) {
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    fixture_ram_write16(PARTNER_AI_TIMER, 299);
    set8(OBJ_RENDER_FLAGS, 0x04);
    target(FLOOR_X + 0x100, FLOOR_Y);
    run();
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 2);
    EXPECT_EQ(s16(OBJ_X), 0x7F00);
    EXPECT_EQ(made_pad(), 0xAAAA);
}

// Stuck (a move lock with no ground speed): the recovery state follows, and this frame's
// pad is still made. A move lock while running changes nothing.
TEST_F(PartnerFollow, Stuck) {
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    set16(OBJ_CONTROL_LOCK_TIMER, 30);
    target(FLOOR_X + 0x100, FLOOR_Y);
    run();
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 8);
    EXPECT_EQ(made_pad(), 0x0808);

    SetUp();
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    set16(OBJ_CONTROL_LOCK_TIMER, 30);
    set16(OBJ_GROUND_VEL, 0x80);
    run();
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 6);
}

// Player 1 dying or dead: the partner flies in again in a flight animation, its charged
// roll dropped, and makes no pad.
TEST_F(PartnerFollow, LeadDying) {
    fixture_ram_write8(player::P1 + OBJ_ROUTINE, 6);
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    set8(OBJ_SPIN_CHARGE_FLAG, 1);
    set16(OBJ_SPIN_CHARGE_COUNTER, 0x400);
    set8(OBJ_STATUS, 0x25);
    run();
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 4);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
    EXPECT_EQ(s16(OBJ_SPIN_CHARGE_COUNTER), 0);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
    EXPECT_EQ(u8(OBJ_STATUS), 0x02);
    EXPECT_EQ(u8(OBJ_ANIM), 0x20);
    EXPECT_EQ(made_pad(), 0xAAAA);
}

}  // namespace
