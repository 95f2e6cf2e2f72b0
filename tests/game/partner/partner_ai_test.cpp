// The partner states beyond following, on the carry fixture: the stuck partner's charged
// roll and its give-up, the act-start carry to the right with its landing and flight away,
// the lift with the lead and the lone rise to 0x90 below the view's top, the wait, the hover
// and the lone flight right. The set-up states run their follow-on state in the same frame.
#include <gtest/gtest.h>

#include "tests/game/partner/carry_fixture.h"

namespace {

using namespace carry;

constexpr uint32_t STUCK = 0x013F40, IDLE = 0x013FC0, CARRY_START = 0x013FC2, CARRY_RIGHT = 0x013FFA,
                   FLY_AWAY = 0x01408A, WAIT = 0x0140C6, LIFT_START = 0x0140CE, LIFT = 0x014106,
                   RISE_START = 0x0141F2, RISE = 0x01421C, HOVER = 0x014254, RIGHT_START = 0x01425C,
                   RIGHT = 0x014286;

uint16_t pad_word() { return fixture_ram_read16(CTRL_P2_HELD); }
uint16_t state() { return fixture_ram_read16(PARTNER_AI_ROUTINE); }

// Runs a state handler as the dispatcher does (A1 = player 1).
void run(uint32_t handler, uint16_t state_number) {
    fixture_ram_write16(PARTNER_AI_ROUTINE, state_number);
    A1 = abs_w(PLAYER_1);
    call(handler);
}

// State 0x08: nothing while a person has priority or the movement is locked; standing, the
// partner faces the lead and ducks, a duck starts the charged roll, charging it presses
// every 32 frames; the 128-frame tick gives up (down let go) back to following, also for
// a partner that never ducked. A moving partner is left alone.
TEST(PartnerAi, StuckRecovery) {
    struct Case {
        const char* what;
        uint16_t human, lock, ground_vel;
        uint8_t charging, anim, frame;
        int lead_dx;
        uint16_t pad, state;
        int facing_left;  // -1: not changed from right
    } cases[] = {
        {"person has priority", 600, 0, 0, 0, 8, 0x00, 8, 0x1111, 8, -1},
        {"movement locked", 0, 5, 0, 0, 8, 0x00, 8, 0x1111, 8, -1},
        {"moving", 0, 0, 0x100, 0, 0, 0x01, 8, 0x1111, 8, -1},
        {"standing, lead to the right", 0, 0, 0, 0, 0, 0x01, 8, 0x0202, 8, 0},
        {"standing, lead to the left", 0, 0, 0, 0, 0, 0x01, -8, 0x0202, 8, 1},
        {"standing, lead level", 0, 0, 0, 0, 0, 0x01, 0, 0x0202, 8, 1},
        {"ducking", 0, 0, 0, 0, 8, 0x41, 8, 0x7272, 8, 0},
        {"standing at the tick", 0, 0, 0, 0, 8, 0x80, 8, 0x0000, 6, 0},
        {"charging", 0, 0, 0x100, 1, 8, 0x21, 8, 0x0202, 8, -1},
        {"charging, 32-frame tick", 0, 0, 0, 1, 8, 0x20, 8, 0x7272, 8, -1},
        {"charging at the tick", 0, 0, 0, 1, 8, 0x00, 8, 0x0000, 6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air();
        set8(OBJ_STATUS, 0x00);
        set16(OBJ_X, FLOOR_X);
        set16(OBJ_Y, FLOOR_Y);
        fixture_ram_write16(PLAYER_1 + OBJ_X, FLOOR_X + c.lead_dx);
        fixture_ram_write16(PARTNER_AI_STATE, c.human);
        set16(OBJ_CONTROL_LOCK_TIMER, c.lock);
        set16(OBJ_GROUND_VEL, c.ground_vel);
        set8(OBJ_SPIN_CHARGE_FLAG, c.charging);
        set8(OBJ_ANIM, c.anim);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        fixture_ram_write16(CTRL_P2_HELD, 0x1111);
        run(STUCK, 8);
        EXPECT_EQ(pad_word(), c.pad);
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(status_bit(0), c.facing_left == 1);
    }
}

TEST(PartnerAi, Idle) {
    begin_in_air();
    fixture_ram_write16(CTRL_P2_HELD, 0x1234);
    run(IDLE, 0x0A);
    EXPECT_EQ(pad_word(), 0x1234);
    EXPECT_EQ(state(), 0x0A);
}

// State 0x0C: in flight heading right, the lead grabbed wherever it is, and the carry to
// the right in the same frame (the lead hangs and shows its first hanging frame).
TEST(PartnerAi, ActStartCarry) {
    begin_in_air();
    set8(OBJ_STATUS, 0x01);
    set_lead8(OBJ_STATUS, 0x00);
    fixture_ram_write16(PLAYER_1 + OBJ_X, FLOOR_X);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, FLOOR_Y);
    fixture_ram_write16(PARTNER_AI_STATE, 600);
    fixture_ram_write8(LEVEL_FRAME, 0x01);
    run(CARRY_START, 0x0C);
    EXPECT_EQ(state(), 0x0E);
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
    EXPECT_EQ(u8(OBJ_STATUS), 0x02);
    EXPECT_EQ(s16(OBJ_XVEL), 0x100);
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0) << "no person takes over the carry";
    EXPECT_EQ(pad_word(), 0);
    EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), 3);
    EXPECT_EQ(lead16(OBJ_X), AIR_X);
    EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 0x1C);
    EXPECT_EQ(lead8(OBJ_MAPPING_FRAME), FRAME_A);
}

// State 0x0E: a nudge right every 32 frames; when the lead stands on something the partner
// is put in the air facing right without speed, with the lead's priority and layer, and goes
// back to following (flies away when it is player 2's character); the carry step lets the
// landed lead go in that frame.
TEST(PartnerAi, CarryRightLands) {
    struct Case {
        uint16_t mode;
        uint16_t lead_art;
        uint16_t next;
    } cases[] = {{0, 0x8680, 0x06}, {1, 0x0680, 0x10}, {2, 0x8680, 0x06}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player_mode " << c.mode);
        begin_in_air();
        grabbed();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(LEVEL_FRAME, 0x20);
        fixture_ram_write16(PARTNER_AI_STATE, 600);
        set8(OBJ_STATUS, 0x03);
        set8(OBJ_OBJECT_CONTROL, 1);
        set8(OBJ_ANIM, 0x1F);
        set16(OBJ_CONTROL_LOCK_TIMER, 9);
        set16(OBJ_GROUND_VEL, 0x33);
        set16(OBJ_ART_TILE, 0x86A0 ^ (c.lead_art & 0x8000));
        fixture_ram_write16(PLAYER_1 + OBJ_ART_TILE, c.lead_art);
        set_lead8(OBJ_TOP_SOLID_BIT, 0x0E);
        set_lead8(OBJ_SIDE_SOLID_BIT, 0x0F);
        set_lead8(OBJ_STATUS, 0x00);
        run(CARRY_RIGHT, 0x0E);
        EXPECT_EQ(state(), c.next);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
        EXPECT_EQ(pad_word(), 0x0808);
        EXPECT_EQ(u8(OBJ_STATUS), 0x02);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
        EXPECT_EQ(u8(OBJ_ANIM), 0);
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(s16(OBJ_YVEL), 0);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
        EXPECT_EQ(s16(OBJ_CONTROL_LOCK_TIMER), 0);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_ART_TILE), 0x06A0 | (c.lead_art & 0x8000));
        EXPECT_EQ(u8(OBJ_TOP_SOLID_BIT), 0x0E);
        EXPECT_EQ(u8(OBJ_SIDE_SOLID_BIT), 0x0F);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0) << "the carry step let the lead go";
        EXPECT_EQ(fixture_ram_read8(PARTNER_REGRAB_TIMER), 0x3C);
        EXPECT_EQ(lead16(OBJ_YVEL), -0x100);
    }
}

// State 0x0E while the lead still hangs: the pad idle off the 32-frame tick, the partner's
// state and speed left alone, and the lead carried along.
TEST(PartnerAi, CarryRightFlying) {
    begin_in_air();
    grabbed();
    fixture_ram_write8(LEVEL_FRAME, 0x21);
    fixture_ram_write16(CTRL_P2_HELD, 0x7070);
    set16(OBJ_X, AIR_X + 5);
    run(CARRY_RIGHT, 0x0E);
    EXPECT_EQ(state(), 0x0E);
    EXPECT_EQ(pad_word(), 0);
    EXPECT_EQ(s16(OBJ_XVEL), 0x120);
    EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
    EXPECT_EQ(lead16(OBJ_X), AIR_X + 5);
}

// State 0x10: right and a flap every 16 frames; removed in the first frame it is off
// screen (code and position cleared), the logic then idle.
TEST(PartnerAi, FlyAway) {
    struct Case {
        uint8_t render, frame;
        uint16_t pad;
        bool removed;
    } cases[] = {{0x84, 0x10, 0x7878, false}, {0x84, 0x11, 0, false}, {0x04, 0x11, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "render " << (int)c.render << " frame " << (int)c.frame);
        begin_in_air();
        fixture_ram_write16(PARTNER_AI_STATE, 600);
        set8(OBJ_FLIGHT_TIMER, 3);
        set8(OBJ_RENDER_FLAGS, c.render);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        run(FLY_AWAY, 0x10);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
        EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
        EXPECT_EQ(pad_word(), c.pad);
        EXPECT_EQ(fixture_ram_read32(P2 + OBJ_CODE), c.removed ? 0u : STAGE);
        EXPECT_EQ(s16(OBJ_X), c.removed ? 0 : AIR_X);
        EXPECT_EQ(s16(OBJ_Y), c.removed ? 0 : AIR_Y);
        EXPECT_EQ(state(), c.removed ? 0x0A : 0x10);
    }
}

TEST(PartnerAi, Wait) {
    begin_in_air();
    fixture_ram_write16(CTRL_P2_HELD, 0x7878);
    run(WAIT, 0x12);
    EXPECT_EQ(pad_word(), 0);
    EXPECT_EQ(state(), 0x12);
}

// The rises (0x14 with the lead grabbed, 0x1A alone): in flight without speed, a flap every
// 8 frames, the next state once the partner is at most 0x90 below the top of the view, in
// the set-up's own frame when it is already that high.
TEST(PartnerAi, Rises) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint16_t state, next;
        bool with_lead;
    } kinds[] = {
        {"lift", LIFT_START, 0x14, 0x18, true},
        {"lift under way", LIFT, 0x16, 0x18, true},
        {"lone rise", RISE_START, 0x1A, 0x1E, false},
        {"lone rise under way", RISE, 0x1C, 0x1E, false},
    };
    const uint16_t camera_y = 0x20;
    for (const Case& k : kinds) {
        for (int below : {0x90, 0x91, 0x8F}) {
            for (uint8_t frame : {0x08, 0x09}) {
                SCOPED_TRACE(testing::Message() << k.what << ", 0x" << std::hex << below << " below, frame " << (int)frame);
                begin_in_air();
                fixture_ram_write16(CAMERA_Y, camera_y);
                set16(OBJ_Y, camera_y + below);
                set_lead16(OBJ_Y, camera_y + below + 0x20);
                fixture_ram_write16(PARTNER_AI_STATE, 600);
                fixture_ram_write8(LEVEL_FRAME, frame);
                run(k.handler, k.state);
                uint16_t pad = frame == 0x08 ? 0x7070 : 0;
                EXPECT_EQ(pad_word(), pad);
                EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
                EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
                EXPECT_EQ(state(), below <= 0x90 ? k.next : k.state + (k.handler == LIFT_START || k.handler == RISE_START ? 2 : 0));
                if (k.handler == LIFT_START || k.handler == RISE_START) {
                    EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
                    EXPECT_EQ(u8(OBJ_STATUS), 0x02);
                    EXPECT_EQ(s16(OBJ_XVEL), 0);
                    EXPECT_EQ(s16(OBJ_YVEL), 0);
                }
                // The lift grabs the lead and carries it; the lone rise leaves it be.
                EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), k.with_lead ? 1 : 0);
                EXPECT_EQ(lead16(OBJ_Y), camera_y + below + (k.with_lead ? 0x1C : 0x20));
            }
        }
    }
}

// State 0x1E: hovering alone, the flight kept from tiring and nothing else.
TEST(PartnerAi, HoverAlone) {
    begin_in_air();
    set8(OBJ_FLIGHT_TIMER, 1);
    fixture_ram_write16(CTRL_P2_HELD, 0x0404);
    run(HOVER, 0x1E);
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
    EXPECT_EQ(pad_word(), 0x0404);
    EXPECT_EQ(state(), 0x1E);
}

// The lone flight right (0x20 set-up, 0x22): a nudge right every 32 frames until the
// partner itself lands; then in the air facing right without speed or priority, back to
// following. The lead is not looked at.
TEST(PartnerAi, LoneFlightRight) {
    struct Case {
        uint32_t handler;
        uint16_t state;
        uint8_t status, frame;
        uint16_t next, pad;
    } cases[] = {
        {RIGHT_START, 0x20, 0x03, 0x40, 0x22, 0x0808},
        {RIGHT, 0x22, 0x02, 0x41, 0x22, 0x0000},
        {RIGHT, 0x22, 0x01, 0x40, 0x06, 0x0808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " status " << (int)c.status);
        begin_in_air();
        set8(OBJ_STATUS, c.status);
        set16(OBJ_ART_TILE, 0x86A0);
        set16(OBJ_XVEL, 0x180);
        set8(OBJ_ANIM, 0x1F);
        fixture_ram_write8(LEVEL_FRAME, c.frame);
        fixture_ram_write16(PARTNER_AI_STATE, 600);
        set_lead8(OBJ_STATUS, 0x00);
        run(c.handler, c.state);
        EXPECT_EQ(state(), c.next);
        EXPECT_EQ(pad_word(), c.pad);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
        bool landed = c.next == 0x06;
        bool started = c.handler == RIGHT_START;
        EXPECT_EQ(u8(OBJ_STATUS), landed || started ? 0x02 : c.status);
        EXPECT_EQ(s16(OBJ_XVEL), landed ? 0 : started ? 0x100 : 0x180);
        EXPECT_EQ(u8(OBJ_ANIM), landed ? 0 : 0x1F);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_ART_TILE), landed ? 0x06A0 : 0x86A0);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 0);
        EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 0x20);
    }
}

}  // namespace
