// The partner's carry step and grab set-up, on character 1's fixture in the open air: the
// grab window and what keeps a lead from being grabbed, the regrab wait, the lead hanging
// below (above under reversed gravity) with the partner's velocity and its hanging frames,
// the jump-off with its direction and waits, and every release.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/partner/carry_fixture.h"

namespace {

using namespace carry;

// The window: 0x10 to the left to 0x0F to the right, 0x20-0x2F below (0x21-0x30 above
// under reversed gravity). A grab hangs the lead under the carry's control with the
// partner's place, facing and velocity, and plays the grab sound.
TEST(PartnerCarry, GrabWindow) {
    struct Case {
        int dx, dy;
        bool reversed, grabbed;
    } cases[] = {
        {-0x10, 0x20, false, true},  {0x0F, 0x2F, false, true},  {0x10, 0x20, false, false},
        {-0x11, 0x20, false, false}, {0, 0x30, false, false},    {0, 0x1F, false, false},
        {0, -0x21, true, true},      {0, -0x30, true, true},     {0, -0x20, true, false},
        {0, -0x31, true, false},     {0, 0x20, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy << (c.reversed ? " reversed" : ""));
        begin_in_air(c.dx, c.dy);
        fixture_ram_write8(REVERSE_GRAVITY, c.reversed ? 1 : 0);
        set8(OBJ_STATUS, 0x03);  // facing left
        set_lead8(OBJ_RENDER_FLAGS, 0x06);
        set_lead8(OBJ_STATUS, 0x12);  // in the air after a roll-jump
        set_lead8(OBJ_MAPPING_FRAME, 0x55);
        set_lead16(OBJ_GROUND_VEL, 0x300);
        set_lead16(OBJ_ANGLE, 0x1234);
        step();
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), c.grabbed ? 1 : 0);
        EXPECT_EQ(sound_effect(), c.grabbed ? 0x4A : 0);
        if (!c.grabbed) {
            EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), 0);
            EXPECT_EQ(lead16(OBJ_X), AIR_X + c.dx);
            continue;
        }
        EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), 3);
        EXPECT_EQ(lead16(OBJ_X), AIR_X);
        EXPECT_EQ(lead16(OBJ_Y), c.reversed ? AIR_Y - 0x1C : AIR_Y + 0x1C);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_ANIM), 0x2200);
        EXPECT_EQ(lead8(OBJ_ANIM_FRAME), 0);
        EXPECT_EQ(lead8(OBJ_ANIM_TIMER), 0);
        EXPECT_EQ(lead8(OBJ_MAPPING_FRAME), 0x55) << "the set-up leaves the frame to the step";
        EXPECT_EQ(lead8(OBJ_STATUS), 0x03) << "in the air, facing as the partner, no roll-jump";
        EXPECT_EQ(lead8(OBJ_RENDER_FLAGS), c.reversed ? 0x07 : 0x05);
        EXPECT_EQ(lead16(OBJ_XVEL), 0x120);
        EXPECT_EQ(lead16(OBJ_YVEL), -0x80);
        EXPECT_EQ(lead16(OBJ_GROUND_VEL), 0);
        EXPECT_EQ(lead16(OBJ_ANGLE), 0);
        EXPECT_EQ(fixture_ram_read16(CARRY_XVEL), 0x120);
        EXPECT_EQ(fixture_ram_read16(CARRY_YVEL), 0xFF80);
    }
}

// A lead charging a roll, controlled by an object or hurt is not grabbed, nor any lead in
// edit mode.
TEST(PartnerCarry, NoGrab) {
    struct Case {
        const char* what;
        uint32_t address;
        uint8_t value;
    } cases[] = {
        {"charging a roll", PLAYER_1 + OBJ_SPIN_CHARGE_FLAG, 1},
        {"controlled by an object", PLAYER_1 + OBJ_OBJECT_CONTROL, 0x01},
        {"hurt", PLAYER_1 + OBJ_ROUTINE, 4},
        {"dying", PLAYER_1 + OBJ_ROUTINE, 6},
        {"edit mode", EDIT_MODE + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air();
        fixture_ram_write8(c.address, c.value);
        step();
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0);
        EXPECT_EQ(sound_effect(), 0);
        EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 0x20);
    }
}

// The regrab wait counts one per step while nothing hangs; the step that counts it from 1
// to 0 already grabs.
TEST(PartnerCarry, RegrabWait) {
    struct Case {
        uint8_t wait, left;
        bool grabbed;
    } cases[] = {{1, 0, true}, {2, 1, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wait " << (int)c.wait);
        begin_in_air();
        fixture_ram_write8(PARTNER_REGRAB_TIMER, c.wait);
        step();
        EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), c.left);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), c.grabbed ? 1 : 0);
    }
}

// Carried: glued 0x1C below the partner, facing as it, moving with its velocity (recorded),
// and the hanging frames a (at once), b, a, a, b, a, a, ... 12 steps each.
TEST(PartnerCarry, Hanging) {
    begin_in_air(-4, 0x24);
    step();  // the grab
    std::vector<uint8_t> frames;
    for (int n = 0; n < 12 * 6; n++) {
        set16(OBJ_X, AIR_X + n);
        set16(OBJ_Y, AIR_Y - n);
        set16(OBJ_XVEL, 0x100 + n);
        set16(OBJ_YVEL, -0x40 - n);
        set8(OBJ_STATUS, (n & 1) ? 0x03 : 0x02);
        step();
        ASSERT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1) << "step " << n;
        EXPECT_EQ(lead16(OBJ_X), AIR_X + n);
        EXPECT_EQ(lead16(OBJ_Y), AIR_Y - n + 0x1C);
        EXPECT_EQ(lead8(OBJ_STATUS) & 1, n & 1);
        EXPECT_EQ(lead8(OBJ_RENDER_FLAGS) & 3, n & 1);
        EXPECT_EQ(lead16(OBJ_XVEL), 0x100 + n);
        EXPECT_EQ(lead16(OBJ_YVEL), -0x40 - n);
        EXPECT_EQ(fixture_ram_read16(CARRY_XVEL), 0x100 + n);
        EXPECT_EQ((int16_t)fixture_ram_read16(CARRY_YVEL), -0x40 - n);
        if (n % 12 == 0) frames.push_back(lead8(OBJ_MAPPING_FRAME));
        EXPECT_EQ(lead8(OBJ_MAPPING_FRAME), frames.back()) << "step " << n;
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{FRAME_A, FRAME_B, FRAME_A, FRAME_A, FRAME_B, FRAME_A}));
}

// Under reversed gravity the lead hangs 0x1C above and is drawn upside down.
TEST(PartnerCarry, HangingReversed) {
    begin_in_air(0, -0x24);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    step();
    set16(OBJ_Y, AIR_Y + 8);
    step();
    EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 8 - 0x1C);
    EXPECT_EQ(lead8(OBJ_RENDER_FLAGS) & 3, 2);
    EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
}

// A jump lets go: up and away at -0x380 curled, the pushed direction (right wins), and a
// wait of 18 steps, or 60 with any direction held.
TEST(PartnerCarry, JumpOff) {
    struct Case {
        const char* what;
        uint16_t pad;
        int16_t xvel;
        uint8_t wait;
    } cases[] = {
        {"A alone", 0x0040, 0x120, 0x12},     {"C with left", 0x0420, -0x200, 0x3C},
        {"B with right", 0x0810, 0x200, 0x3C}, {"both sides", 0x0C40, 0x200, 0x3C},
        {"with up", 0x0140, 0x120, 0x3C},      {"with down pressed", 0x0242, 0x120, 0x3C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air();
        grabbed();
        step(c.pad);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), c.wait);
        EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), 0);
        EXPECT_EQ(lead16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(lead16(OBJ_YVEL), -0x380);
        EXPECT_EQ(lead8(OBJ_STATUS), 0x06) << "in the air, rolling, no roll-jump";
        EXPECT_EQ(lead8(OBJ_JUMPING), 1);
        EXPECT_EQ(lead8(OBJ_Y_RADIUS), 0x0E);
        EXPECT_EQ(lead8(OBJ_X_RADIUS), 7);
        EXPECT_EQ(lead8(OBJ_ANIM), 2);
    }
}

// Releases: a landed lead or one whose x velocity changed is pushed up at -0x100; one whose
// y velocity changed keeps it; both lose the jump flag and the carry's control. A hurt lead
// only loses the control; one taken by another object keeps that object's control. Each
// waits 60 steps before a new grab.
TEST(PartnerCarry, Releases) {
    struct Case {
        const char* what;
        uint32_t address;
        uint16_t value;
        bool word;
        int16_t yvel;
        uint8_t control, jumping;
    } cases[] = {
        {"landed", PLAYER_1 + OBJ_STATUS, 0x00, false, -0x100, 0, 0},
        {"stopped sideways", PLAYER_1 + OBJ_XVEL, 0, true, -0x100, 0, 0},
        {"stopped falling", PLAYER_1 + OBJ_YVEL, 0x40, true, 0x40, 0, 0},
        {"hurt", PLAYER_1 + OBJ_ROUTINE, 4, false, -0x80, 0, 1},
        {"taken by an object", PLAYER_1 + OBJ_OBJECT_CONTROL, 0x81, false, -0x80, 0x81, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air();
        grabbed();
        set_lead8(OBJ_JUMPING, 1);
        if (c.word)
            fixture_ram_write16(c.address, c.value);
        else
            fixture_ram_write8(c.address, (uint8_t)c.value);
        step(0x0070);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), 0x3C);
        EXPECT_EQ(lead16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), c.control);
        EXPECT_EQ(lead8(OBJ_JUMPING), c.jumping);
        EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 0x1C) << "not moved by the release";
    }
}

// Carried down onto the floor site, the lead lands through its own terrain collision; the
// next step lets it go.
TEST(PartnerCarry, LandsOnTheFloor) {
    begin_in_air();
    grabbed();
    set16(OBJ_YVEL, 0x400);
    int n = 0;
    for (; n < 200 && fixture_ram_read8(PARTNER_CARRY_FLAG) != 0; n++) {
        // The partner falls with the velocity the step hands the lead.
        set16(OBJ_Y, s16(OBJ_Y) + 4);
        step();
    }
    ASSERT_LT(n, 200);
    EXPECT_EQ(lead8(OBJ_STATUS) & 2, 0) << "landed";
    EXPECT_EQ(lead16(OBJ_YVEL), -0x100);
    EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), 0x3C);
    EXPECT_LE(lead16(OBJ_Y) + 19, 0x120);
}

}  // namespace

namespace {

// In the steered flight with both characters playing, the state's carry step and the flying
// mode's both run in a frame, so the hanging timer and the regrab wait count twice; with
// character 1 as player 2's character only the state's runs.
TEST(PartnerCarry, TwicePerFrameInFlight) {
    for (uint16_t mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "player_mode " << mode);
        begin_in_air();
        grabbed();
        fixture_ram_write16(PLAYER_MODE, mode);
        fixture_ram_write16(PARTNER_AI_ROUTINE, 0x18);
        ASSERT_EQ(lead8(OBJ_ANIM_TIMER), 0);
        A1 = abs_w(PLAYER_1);
        call(0x01414C);
        call(AIR_MODE);
        // The first step draws the first frame and reloads the timer with 0x0B.
        EXPECT_EQ(lead8(OBJ_ANIM_TIMER), mode == 0 ? 0x0A : 0x0B);
        EXPECT_EQ(lead8(OBJ_MAPPING_FRAME), FRAME_A);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
        if (mode == 0) {
            EXPECT_EQ(lead16(OBJ_X), s16(OBJ_X)) << "glued after the partner's own move";
            EXPECT_EQ(lead16(OBJ_Y), s16(OBJ_Y) + 0x1C);
        }

        // Let go with no direction: 18 steps are 9 frames.
        step(0x0040);
        ASSERT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), 0x12);
        set_lead16(OBJ_X, 0x400);
        A1 = abs_w(PLAYER_1);
        call(0x01414C);
        call(AIR_MODE);
        EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), mode == 0 ? 0x10 : 0x11);
    }
}

}  // namespace
