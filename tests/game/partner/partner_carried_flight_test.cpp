// Partner state 0x18, the flight steered by controller 1, on the carry fixture: the flap
// periods chosen by up and down, left and right passed to the held byte only, a person on
// controller 2 taking priority; without the lead the hover, the start of the homing (lead
// off screen or falling fast) with its fixed steps, and the homing pushes.
#include <gtest/gtest.h>

#include "tests/game/partner/carry_fixture.h"

namespace {

using namespace carry;

constexpr uint32_t STEERED = 0x01414C;

uint16_t pad_word() { return fixture_ram_read16(CTRL_P2_HELD); }
uint8_t flaps() { return fixture_ram_read8(PARTNER_FLAP_COUNTER); }

void run() {
    fixture_ram_write16(PARTNER_AI_ROUTINE, 0x18);
    A1 = abs_w(PLAYER_1);
    call(STEERED);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 0x18) << "the state has no exit of its own";
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
}

// Carried: a flap when the counter reaches the period (down 0xC0 before up 0x20, else
// 0x58), the counter then restarted; left and right held reach the held byte only.
TEST(PartnerSteeredFlight, FlapPeriods) {
    struct Case {
        const char* what;
        uint8_t held, counter;
        bool flap;
    } cases[] = {
        {"down, one short", 0x02, 0xBE, false}, {"down, at the period", 0x02, 0xBF, true},
        {"up, one short", 0x01, 0x1E, false},   {"up, at the period", 0x01, 0x1F, true},
        {"up, above the period", 0x01, 0x50, true}, {"up and down", 0x03, 0x50, false},
        {"neither, one short", 0x00, 0x56, false}, {"neither, at the period", 0x00, 0x57, true},
        {"left and right", 0x0C, 0x10, false},  {"right with a flap", 0x08, 0x57, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air();
        grabbed();
        fixture_ram_write8(PARTNER_HOMING_FLAG, 0xFF);
        fixture_ram_write8(PARTNER_FLAP_COUNTER, c.counter);
        fixture_ram_write8(JOY_HELD, c.held);
        fixture_ram_write8(JOY_PRESS, 0x0C);
        fixture_ram_write16(CTRL_P2_HELD, 0x4444);
        run();
        uint16_t pad = (uint16_t)((c.flap ? 0x7070 : 0) | ((c.held & 0x0C) << 8));
        EXPECT_EQ(pad_word(), pad);
        EXPECT_EQ(flaps(), c.flap ? 0 : c.counter + 1);
        EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
        EXPECT_EQ(lead16(OBJ_Y), AIR_Y + 0x1C);
    }
}

// A person on controller 2 has priority: the carried flight keeps its pad and the homing
// flag, the carry step still runs; without the lead and on screen the partner is not made
// to hover.
TEST(PartnerSteeredFlight, PersonHasPriority) {
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "carried" : "alone");
        begin_in_air(0, carried ? 0x20 : 0x40);
        if (carried) grabbed();
        fixture_ram_write16(PARTNER_AI_STATE, 300);
        fixture_ram_write8(PARTNER_HOMING_FLAG, carried ? 0xFF : 0);
        fixture_ram_write8(PARTNER_FLAP_COUNTER, 0x57);
        fixture_ram_write16(CTRL_P2_HELD, 0x0808);
        set_lead8(OBJ_RENDER_FLAGS, 0x84);
        set16(OBJ_X, AIR_X + 3);
        run();
        EXPECT_EQ(pad_word(), 0x0808);
        EXPECT_EQ(flaps(), 0x57);
        EXPECT_EQ(s16(OBJ_XVEL), 0x120);
        EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), carried ? 0xFF : 0);
        if (carried) {
            EXPECT_EQ(lead16(OBJ_X), AIR_X + 3);
        }
    }
}

// Alone and the lead on screen, falling slower than 0x300: the partner hovers (no x speed,
// a flap when the counter comes to 0x58 (from above it only after wrapping round), or at
// once while it sinks at 0x200 or more, the counter then left alone); the carry step may
// catch the lead.
TEST(PartnerSteeredFlight, Hover) {
    struct Case {
        int16_t own_yvel;
        uint8_t counter;
        uint16_t pad;
        uint8_t counter_after;
    } cases[] = {
        {0x100, 0x10, 0x0000, 0x11}, {0x100, 0x57, 0x7070, 0x00}, {0x200, 0x10, 0x7070, 0x10}, {0x1FF, 0x10, 0, 0x11},
        {0x100, 0x80, 0x0000, 0x81}, {0x100, 0xFF, 0x0000, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "own yvel " << c.own_yvel << " counter " << (int)c.counter);
        begin_in_air(0x40, 0x40);
        set_lead8(OBJ_RENDER_FLAGS, 0x84);
        set_lead16(OBJ_YVEL, 0x2FF);
        set16(OBJ_YVEL, c.own_yvel);
        fixture_ram_write8(PARTNER_FLAP_COUNTER, c.counter);
        fixture_ram_write16(CTRL_P2_HELD, 0x0C0C);
        run();
        EXPECT_EQ(s16(OBJ_XVEL), 0);
        EXPECT_EQ(pad_word(), c.pad);
        EXPECT_EQ(flaps(), c.counter_after);
        EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), 0);
    }
    // Inside the window the hover ends in a grab.
    begin_in_air(0, 0x20);
    set_lead8(OBJ_RENDER_FLAGS, 0x84);
    run();
    EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
}

// The homing starts with the lead off screen or falling at 0x300 or more (also while a
// person has priority, for the off-screen lead): steps fixed at 3/8 of the height apart and
// 1/4 of the width apart; the partner is not moved in that frame.
TEST(PartnerSteeredFlight, HomingStart) {
    struct Case {
        const char* what;
        uint8_t render;
        int16_t lead_yvel;
        uint16_t human;
        int dx, dy;
        bool starts;
    } cases[] = {
        {"off screen, right and below", 0x04, 0, 0, 0x100, 0x100, true},
        {"off screen, left and above", 0x04, 0, 0, -0x80, -0x40, true},
        {"off screen with a person", 0x04, 0, 600, 0x100, 0x100, true},
        {"falling fast", 0x84, 0x300, 0, 0x100, 0x100, true},
        {"falling fast with a person", 0x84, 0x300, 600, 0x100, 0x100, false},
        {"falling at 0x2FF", 0x84, 0x2FF, 0, 0x100, 0x100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_in_air(c.dx, c.dy);
        set_lead8(OBJ_RENDER_FLAGS, c.render);
        set_lead16(OBJ_YVEL, c.lead_yvel);
        fixture_ram_write16(PARTNER_AI_STATE, c.human);
        fixture_ram_write16(CTRL_P2_HELD, 0x0404);
        fixture_ram_write16(CAMERA_MAX_X_GOAL, 0x1111);
        fixture_ram_write16(CAMERA_MIN_X_GOAL, 0x2222);
        run();
        EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), c.starts ? 0xFF : 0);
        if (!c.starts) continue;
        uint16_t ady = (uint16_t)(c.dy < 0 ? -c.dy : c.dy), adx = (uint16_t)(c.dx < 0 ? -c.dx : c.dx);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X_GOAL), (ady >> 2) + (ady >> 3));
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X_GOAL), adx >> 2);
        EXPECT_EQ(s16(OBJ_XVEL), 0x120);
        EXPECT_EQ(s16(OBJ_YVEL), -0x80);
        // The steering writes the idle pad first; with a person it keeps controller 2's.
        EXPECT_EQ(pad_word(), c.human ? 0x0404 : 0);
    }
}

// Homing: the pad thrown away (also with a person), the x step toward the lead with the
// partner facing it (left when level), the y step only while the partner is higher than 0x10
// below the lead.
TEST(PartnerSteeredFlight, HomingStep) {
    struct Case {
        const char* what;
        int dx, dy;
        int16_t xvel, yvel;
        int facing_left;
    } cases[] = {
        {"lead right and below", 0x40, 0x40, 0x120 + 0x30, -0x80 + 0x18, 0},
        {"lead left and above", -0x40, -0x40, 0x120 - 0x30, -0x80, 1},
        {"level with the lead", 0, 0, 0x120 - 0x30, -0x80 + 0x18, 1},
        {"0x0F above the lead", 0x40, -0x0F, 0x120 + 0x30, -0x80 + 0x18, 0},
        {"0x10 below the lead", 0x40, -0x10, 0x120 + 0x30, -0x80, 0},
        {"lead left and below", -0x40, 0x40, 0x120 - 0x30, -0x80 + 0x18, 1},
    };
    for (const Case& c : cases) {
        for (uint16_t human : {0, 600}) {
            SCOPED_TRACE(testing::Message() << c.what << (human ? ", person" : ""));
            begin_in_air(c.dx, c.dy);
            set8(OBJ_STATUS, c.facing_left ? 0x02 : 0x03);
            set_lead8(OBJ_RENDER_FLAGS, 0x84);
            fixture_ram_write8(PARTNER_HOMING_FLAG, 0xFF);
            fixture_ram_write16(PARTNER_AI_STATE, human);
            fixture_ram_write16(CAMERA_MAX_X_GOAL, 0x30);
            fixture_ram_write16(CAMERA_MIN_X_GOAL, 0x18);
            fixture_ram_write16(CTRL_P2_HELD, 0x7070);
            run();
            EXPECT_EQ(pad_word(), 0);
            EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
            EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
            EXPECT_EQ(status_bit(0), c.facing_left == 1);
            EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), 0xFF);
            EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X_GOAL), 0x30) << "the steps stay fixed";
        }
    }
}

// Homing into the window: the carry step grabs; the homing flag goes only with the next
// frame's carried flight.
TEST(PartnerSteeredFlight, HomingEndsInAGrab) {
    begin_in_air(4, 0x24);
    set_lead8(OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(PARTNER_HOMING_FLAG, 0xFF);
    run();
    EXPECT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
    EXPECT_EQ(sound_effect(), 0x4A);
    EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), 0xFF);
    run();
    EXPECT_EQ(fixture_ram_read8(PARTNER_HOMING_FLAG), 0);
}

}  // namespace
