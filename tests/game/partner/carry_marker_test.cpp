// The carry-up marker, on character 1's fixture with the marker in a dynamic slot: its
// line 0x100 below the view's top and 0x40 right of its left edge, the partner brought in
// when off screen, the lead held on the line while not carried, the hand-over to the lift
// after the 0x168-frame wait, and the lone character's own hold and rise.
#include <gtest/gtest.h>

#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t MARKER = 0xFFB128, MARKER_A0 = 0xFFFFB128;
constexpr uint32_t FIRST_FRAME = 0x0162D8, WAITING = 0x016334, HOLDING = 0x016340, ALONE_WAITING = 0x0163F4,
                   ALONE_HOLDING = 0x01640A;
constexpr uint16_t CAM_X = 0x100, CAM_Y = 0x80;
constexpr uint16_t LINE_X = CAM_X + 0x40, LINE_Y = CAM_Y + 0x100;

uint16_t lead16(uint32_t field) { return fixture_ram_read16(PLAYER_1 + field); }
uint8_t lead8(uint32_t field) { return fixture_ram_read8(PLAYER_1 + field); }
uint16_t marker16(uint32_t field) { return fixture_ram_read16(MARKER + field); }

// The marker at `code` with its line set and `wait` frames left; the lead in the air on
// screen at (0x200, `lead_y`) falling, hurt-free; the partner on screen at (0x180, 0x100).
void begin_marker(uint32_t code, uint16_t wait, uint16_t lead_y) {
    begin();
    fixture_ram_write16(CAMERA_X, CAM_X);
    fixture_ram_write16(CAMERA_Y, CAM_Y);
    fixture_ram_write32(MARKER + OBJ_CODE, code);
    fixture_ram_write16(MARKER + OBJ_X, LINE_X);
    fixture_ram_write16(MARKER + OBJ_Y, LINE_Y);
    fixture_ram_write16(MARKER + 0x30, wait);
    fixture_ram_write8(PLAYER_1 + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x02);
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x200);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, lead_y);
    fixture_ram_write16(PLAYER_1 + OBJ_XVEL, 0x111);
    fixture_ram_write16(PLAYER_1 + OBJ_YVEL, 0x222);
    fixture_ram_write16(PLAYER_1 + OBJ_GROUND_VEL, 0x333);
    fixture_ram_write8(PLAYER_1 + OBJ_SPIN_CHARGE_FLAG, 1);
    set16(OBJ_X, 0x180);
    set16(OBJ_Y, 0x100);
    fixture_ram_write16(PARTNER_AI_ROUTINE, 0x06);
}

void run(uint32_t code) { call(code, MARKER_A0); }

// First frame: the line from the camera, the 0x168-frame wait started and its first frame
// counted; a partner off screen is brought in just above the line under the control stage
// and the waiting state with the carry pair cleared; one on screen is left as it is.
TEST(CarryMarker, FirstFrame) {
    for (bool on_screen : {false, true}) {
        SCOPED_TRACE(on_screen ? "partner on screen" : "partner off screen");
        begin_marker(FIRST_FRAME, 0, CAM_Y + 0x40);
        fixture_ram_write16(MARKER + OBJ_X, 0);
        fixture_ram_write16(MARKER + OBJ_Y, 0);
        set8(OBJ_RENDER_FLAGS, on_screen ? 0x84 : 0x04);
        fixture_ram_write32(P2 + OBJ_CODE, 0x013102);
        fixture_ram_write16(PARTNER_CARRY_FLAG, 0x0105);
        run(FIRST_FRAME);
        EXPECT_EQ(marker16(OBJ_X), LINE_X);
        EXPECT_EQ(marker16(OBJ_Y), LINE_Y);
        EXPECT_EQ(fixture_ram_read32(MARKER + OBJ_CODE), WAITING);
        EXPECT_EQ(marker16(0x30), 0x167);
        EXPECT_EQ(s16(OBJ_X), on_screen ? 0x180 : LINE_X);
        EXPECT_EQ(s16(OBJ_Y), on_screen ? 0x100 : LINE_Y - 1);
        EXPECT_EQ(fixture_ram_read32(P2 + OBJ_CODE), on_screen ? 0x013102u : STAGE);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), on_screen ? 0x06 : 0x12);
        EXPECT_EQ(fixture_ram_read16(PARTNER_CARRY_FLAG), on_screen ? 0x0105 : 0);
    }
}

// The hold: a lead below the line (one pixel is enough) while not carried is put on it and
// stopped, its charge cleared and its routine 2; one on the line or carried is left alone.
// From the lift on (state 0x14 and up) the marker's x follows a held lead.
TEST(CarryMarker, HoldsTheLead) {
    struct Case {
        const char* what;
        uint16_t lead_y;
        uint8_t carried;
        uint16_t state;
        bool held;
        uint16_t marker_x;
    } cases[] = {
        {"one pixel below", LINE_Y + 1, 0, 0x12, true, LINE_X},
        {"far below, lift started", LINE_Y + 0x80, 0, 0x14, true, 0x200},
        {"far below, steered flight", LINE_Y + 0x80, 0, 0x18, true, 0x200},
        {"on the line", LINE_Y, 0, 0x14, false, LINE_X},
        {"above", LINE_Y - 0x20, 0, 0x14, false, LINE_X},
        {"below but carried", LINE_Y + 0x20, 1, 0x14, false, LINE_X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_marker(HOLDING, 0, c.lead_y);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, 4);
        fixture_ram_write8(PARTNER_CARRY_FLAG, c.carried);
        fixture_ram_write16(PARTNER_AI_ROUTINE, c.state);
        run(HOLDING);
        EXPECT_EQ(lead16(OBJ_Y), c.held ? LINE_Y : c.lead_y);
        EXPECT_EQ(lead16(OBJ_XVEL), c.held ? 0 : 0x111);
        EXPECT_EQ(lead16(OBJ_YVEL), c.held ? 0 : 0x222);
        EXPECT_EQ(lead16(OBJ_GROUND_VEL), c.held ? 0 : 0x333);
        EXPECT_EQ(lead8(OBJ_SPIN_CHARGE_FLAG), c.held ? 0 : 1);
        EXPECT_EQ(lead8(OBJ_ROUTINE), c.held ? 2 : 4);
        EXPECT_EQ(marker16(OBJ_X), c.marker_x);
        EXPECT_EQ(fixture_ram_read32(MARKER + OBJ_CODE), HOLDING) << "the hold has no end";
    }
}

// The hand-over, with the lead off screen in routine 2: a partner below the line is kept
// waiting during the wait and put on the line at the marker's x to start the lift once it
// is over (also the frame the wait runs out); a lead on screen or in another routine, or a
// partner not below the line, changes nothing.
TEST(CarryMarker, HandOver) {
    struct Case {
        const char* what;
        uint32_t code;
        uint16_t wait;
        uint8_t lead_render, lead_routine;
        uint16_t partner_y;
        uint16_t state;
        bool placed;
    } cases[] = {
        {"during the wait", WAITING, 5, 0x04, 2, LINE_Y + 0x10, 0x12, false},
        {"the wait runs out", WAITING, 1, 0x04, 2, LINE_Y + 0x10, 0x14, true},
        {"after the wait", HOLDING, 0, 0x04, 2, LINE_Y + 1, 0x14, true},
        {"partner on the line", HOLDING, 0, 0x04, 2, LINE_Y, 0x06, false},
        {"lead on screen", HOLDING, 0, 0x84, 2, LINE_Y + 0x10, 0x06, false},
        {"lead hurt", HOLDING, 0, 0x04, 4, LINE_Y + 0x10, 0x06, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_marker(c.code, c.wait, LINE_Y - 0x20);
        fixture_ram_write8(PLAYER_1 + OBJ_RENDER_FLAGS, c.lead_render);
        fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, c.lead_routine);
        set16(OBJ_Y, c.partner_y);
        set8(OBJ_ROUTINE, 4);
        set8(OBJ_OBJECT_CONTROL, 0x81);
        set8(OBJ_SPIN_CHARGE_FLAG, 1);
        run(c.code);
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), c.state);
        EXPECT_EQ(s16(OBJ_X), c.placed ? LINE_X : 0x180);
        EXPECT_EQ(s16(OBJ_Y), c.placed ? LINE_Y : c.partner_y);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.placed ? 2 : 4);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), c.placed ? 0 : 0x81);
        EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), c.placed ? 0 : 1);
        if (c.code == WAITING) {
            EXPECT_EQ(marker16(0x30), c.wait - 1);
            EXPECT_EQ(fixture_ram_read32(MARKER + OBJ_CODE), c.wait == 1 ? HOLDING : WAITING);
        }
    }
}

// Character 1 alone: the line and the wait; during the wait a lead below the line is held
// 8 below it with its velocities kept; when the wait runs out the lead is put at the
// marker's x, and held on the line it starts its rise.
TEST(CarryMarker, Alone) {
    begin_marker(FIRST_FRAME, 0, LINE_Y + 0x40);
    fixture_ram_write16(PLAYER_MODE, 2);
    fixture_ram_write16(MARKER + OBJ_X, 0);
    run(FIRST_FRAME);
    EXPECT_EQ(marker16(OBJ_X), LINE_X);
    EXPECT_EQ(marker16(OBJ_Y), LINE_Y);
    EXPECT_EQ(fixture_ram_read32(MARKER + OBJ_CODE), ALONE_WAITING);
    EXPECT_EQ(marker16(0x30), 0x167);
    EXPECT_EQ(lead16(OBJ_Y), LINE_Y + 8);
    EXPECT_EQ(lead16(OBJ_XVEL), 0x111);
    EXPECT_EQ(lead16(OBJ_YVEL), 0x222);
    EXPECT_EQ(s16(OBJ_X), 0x180) << "no partner is brought in";

    // A lead on or above the line is left alone.
    fixture_ram_write16(PLAYER_1 + OBJ_Y, LINE_Y);
    run(ALONE_WAITING);
    EXPECT_EQ(lead16(OBJ_Y), LINE_Y);

    fixture_ram_write16(MARKER + 0x30, 1);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, LINE_Y + 3);
    fixture_ram_write8(PLAYER_1 + OBJ_ROUTINE, 4);
    fixture_ram_write8(PLAYER_1 + OBJ_OBJECT_CONTROL, 0x81);
    run(ALONE_WAITING);
    EXPECT_EQ(fixture_ram_read32(MARKER + OBJ_CODE), ALONE_HOLDING);
    EXPECT_EQ(lead16(OBJ_X), LINE_X);
    EXPECT_EQ(lead16(OBJ_Y), LINE_Y);
    EXPECT_EQ(lead8(OBJ_ROUTINE), 2);
    EXPECT_EQ(lead8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(lead8(OBJ_SPIN_CHARGE_FLAG), 0);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 0x1A);
    EXPECT_EQ(lead16(OBJ_YVEL), 0x222) << "velocities untouched";

    // Holding: the lead below the line is put back on it, the rise started again.
    fixture_ram_write16(PARTNER_AI_ROUTINE, 0x1C);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, LINE_Y + 0x30);
    run(ALONE_HOLDING);
    EXPECT_EQ(lead16(OBJ_Y), LINE_Y);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), 0x1A);
}

}  // namespace
