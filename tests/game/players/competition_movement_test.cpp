// The competition player's movement: the walking mode's idle pose and its way round it,
// the charged spin ending the walking mode's frame by exactly one return address (the
// control routine goes on, the stack balances), its charge and release with the camera lag
// of each slot, the roll start's conditions, and the airborne mode's water gravity.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t WALKING = 0x0107F6;
constexpr uint32_t AIRBORNE = 0x010868;
constexpr uint32_t ROLL_START = 0x0108E6;
constexpr uint32_t SPIN = 0x01094C;
constexpr uint32_t SPIN_SPEEDS = 0x010A14;

// Stand-ins for the control routine (the caller of a mode) and for a walking mode that
// runs the charged spin first, at addresses the game leaves free.
constexpr uint32_t CONTROL = 0x3F0400;
constexpr uint32_t SPIN_WALK = 0x3F0410;
uint32_t s_mode = WALKING;
int s_control_went_on;
int s_walk_went_on;

uint32_t control(uint32_t) {
    JSR_ADDR(0x3F0406, s_mode, 20);
    s_control_went_on++;
    RTS();
}
uint32_t spin_walk(uint32_t) {
    JSR_ADDR(0x3F0416, SPIN, 20);
    s_walk_went_on++;
    RTS();
}

std::vector<dispatch_entry> s_table;
constexpr uint16_t FLOOR_X_PIXEL = 0x180;

struct ProgramTable {
    ~ProgramTable() { player::restore_program_table(); }
};

// Release speeds $600, $800, $B00, $C00 for charges 0 to 3, then $D00 up.
void spin_speeds() {
    const uint16_t speeds[9] = {0x0600, 0x0800, 0x0B00, 0x0C00, 0x0D00, 0x0E00, 0x0F00, 0x1000, 0x1100};
    for (uint32_t n = 0; n < 9; n++) fixture_rom_poke16(SPIN_SPEEDS + 2 * n, speeds[n]);
}

// The competition player (radii 11 and 5) standing on the floor site.
void begin_competition() {
    begin(spin_speeds);
    fixture_ram_write8(SLOT + OBJ_Y_RADIUS, 11);
    fixture_ram_write8(SLOT + OBJ_X_RADIUS, 5);
    fixture_ram_write8(SLOT + OBJ_DEFAULT_Y_RADIUS, 11);
    fixture_ram_write8(SLOT + OBJ_DEFAULT_X_RADIUS, 5);
    place(FLOOR_X_PIXEL, 0x120 - 1 - 11);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    player::install_overrides(s_table, {{CONTROL, control}, {SPIN_WALK, spin_walk}});
    s_control_went_on = s_walk_went_on = 0;
}

// One frame of `mode` under the control stand-in with the pad given; the stack balances
// and the control routine goes on exactly once whatever the mode dropped.
void frame(uint32_t mode, uint8_t held, uint8_t press = 0, uint32_t a0 = SLOT_A0) {
    pad(held, press);
    sound_mailbox() = 0;
    s_mode = mode;
    int went_on = s_control_went_on;
    load_registers();
    A0 = a0;
    fixture_call_result r = fixture_call(CONTROL);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_FALSE(r.unwound);
    EXPECT_EQ(s_control_went_on, went_on + 1) << "exactly one frame dropped";
}

uint16_t counter() { return fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER); }
uint16_t y_pixel() { return fixture_ram_read16(SLOT + OBJ_Y); }

}  // namespace

// Crouching and a new press starts the spin and ends the walking mode's frame: the stand-in
// walking mode does not go on, the control routine does, and the stack balances; without
// the crouch or the press the walking mode goes on. Dust only with 12 or more air.
TEST(CompetitionMovement, SpinStartEndsTheWalkingFrameOnce) {
    ProgramTable restore;
    struct Case {
        uint8_t anim, press, air;
        bool starts, dust;
    } cases[] = {
        {8, PRESS_A, 30, true, true}, {8, PRESS_B, 12, true, true}, {8, PRESS_C, 11, true, false},
        {8, 0, 30, false, false},     {5, PRESS_A, 30, false, false}, {8, 0x80, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anim " << (int)c.anim << " press " << (int)c.press << " air " << (int)c.air);
        begin_competition();
        fixture_ram_write8(SLOT + OBJ_ANIM, c.anim);
        fixture_ram_write8(SLOT + OBJ_AIR_LEFT, c.air);
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, 0x1234);
        frame(SPIN_WALK, HELD_DOWN, c.press);
        EXPECT_EQ(s_walk_went_on, c.starts ? 0 : 1);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_SPIN_CHARGE_FLAG), c.starts ? 1 : 0);
        EXPECT_EQ(counter(), c.starts ? 0 : 0x1234);
        EXPECT_EQ(anim(), c.starts ? 9 : c.anim);
        EXPECT_EQ(sound_mailbox(), c.starts ? 0xAB : 0);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ANIM), c.dust ? 2 : 0);
    }
}

// In the real walking mode the spin's start skips the rest of the mode: the same press does
// not also jump.
TEST(CompetitionMovement, SpinStartSkipsTheJump) {
    ProgramTable restore;
    begin_competition();
    fixture_ram_write8(SLOT + OBJ_ANIM, 8);
    frame(WALKING, HELD_DOWN, PRESS_A);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_SPIN_CHARGE_FLAG), 1);
    EXPECT_FALSE(status() & (1 << STATUS_IN_AIR));
    EXPECT_EQ(yvel(), 0);
}

// Charging with down held: the leak of 1/32, a press adding $200 up to $800; the frame is
// the spin's, and the camera offset eases toward 96 by 2.
TEST(CompetitionMovement, ChargeAndCameraEase) {
    ProgramTable restore;
    struct Case {
        uint16_t before;
        uint8_t press;
        uint16_t after;
        uint16_t offset, offset_after;
    } cases[] = {
        {0x0800, 0, 0x07C0, 0x70, 0x6E}, {0x0700, PRESS_A, 0x0800, 0x50, 0x52},
        {0x0300, PRESS_B, 0x04E8, 0x60, 0x60}, {0x001F, 0, 0x001F, 0x61, 0x5F}, {0x0000, PRESS_C, 0x0200, 0x5F, 0x61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << " press " << (int)c.press);
        begin_competition();
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write8(SLOT + OBJ_ANIM, 9);
        fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 9);
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, c.before);
        fixture_ram_write16(CAMERA_Y_OFFSET, c.offset);
        frame(SPIN_WALK, HELD_DOWN, c.press);
        EXPECT_EQ(s_walk_went_on, 0);
        EXPECT_EQ(counter(), c.after);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_PREV_ANIM), c.press ? 0 : 9);
        EXPECT_EQ(sound_mailbox(), c.press ? 0xAB : 0);
        EXPECT_EQ(camera_offset(), c.offset_after);
    }
}

// Down let go: a roll (radii 7 and 3, y 4 lower, anim 2) at the table's speed for the
// charge's high byte, negated facing left, with the camera lag in the player's own slot's
// word, the dust off and sound $B6.
TEST(CompetitionMovement, Release) {
    ProgramTable restore;
    struct Case {
        uint16_t charge;
        bool left, slot1;
        int16_t ground_vel;
        uint16_t lag;
    } cases[] = {
        {0x0000, false, false, 0x0600, 0x0400}, {0x00FF, false, false, 0x0600, 0x0400},
        {0x0100, true, false, -0x0800, 0x2000}, {0x0200, false, true, 0x0B00, 0x1A00},
        {0x0300, true, true, -0x0C00, 0x1800},  {0x0800, false, false, 0x1100, 0x0E00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.charge << " left " << c.left << " slot1 " << c.slot1);
        begin_competition();
        uint32_t slot = c.slot1 ? (uint32_t)PLAYER_2 : SLOT;
        if (c.slot1) {
            // Slot 1 stands where slot 0 did, with slot 1's registers.
            for (uint32_t off = 0; off < 0x4A; off += 2) fixture_ram_write16(slot + off, fixture_ram_read16(SLOT + off));
            fixture_ram_write16(SLOT + OBJ_X, 0x1F0);
        }
        fixture_ram_write8(slot + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write8(slot + OBJ_ANIM, 9);
        fixture_ram_write8(slot + OBJ_STATUS, c.left ? 1 : 0);
        fixture_ram_write16(slot + OBJ_SPIN_CHARGE_COUNTER, c.charge);
        fixture_ram_write8(EFFECT + OBJ_ANIM, 2);
        uint16_t y = fixture_ram_read16(slot + OBJ_Y);
        frame(SPIN_WALK, 0, 0, c.slot1 ? player::P2_A0 : SLOT_A0);
        EXPECT_EQ(s_walk_went_on, 0);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot + OBJ_GROUND_VEL), c.ground_vel);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.slot1 ? 0 : c.lag);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD_P2), c.slot1 ? c.lag : 0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_SPIN_CHARGE_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_Y_RADIUS), 7);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_X_RADIUS), 3);
        EXPECT_EQ(fixture_ram_read8(slot + OBJ_ANIM), 2);
        EXPECT_TRUE(fixture_ram_read8(slot + OBJ_STATUS) & (1 << STATUS_ROLLING));
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ANIM), 0);
        EXPECT_EQ(sound_mailbox(), 0xB6);
        // 4 lower: the rolled-up feet stay on the floor.
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_Y), y + 4);
    }
}

// The idle pose: standing in anim 5 from position 30 on, a held button (but start) becomes
// the stand-up animation (11 from position $AC) without moving; anims 10 and 11 freeze the
// player (not even the floor sensors run); a jump press, or a pose not yet at 30, walks
// (and takes the walking animation).
TEST(CompetitionMovement, IdlePose) {
    ProgramTable restore;
    struct Case {
        uint8_t anim, frame, held, press;
        uint8_t anim_after;
        int16_t ground_vel;
        bool sensors, jumps;
    } cases[] = {
        {5, 30, HELD_RIGHT, 0, 10, 0, true, false},   {5, 0xAC, HELD_RIGHT, 0, 11, 0, true, false},
        {5, 0xAB, 0x40, 0, 10, 0, true, false},       {5, 30, 0x80, 0, 5, 0, true, false},
        {5, 30, 0, 0, 5, 0, true, false},             {10, 0, HELD_RIGHT, 0, 10, 0, false, false},
        {11, 0, HELD_RIGHT, 0, 11, 0, false, false},  {5, 29, HELD_RIGHT, 0, 0, 0x0C, true, false},
        {5, 30, HELD_RIGHT, PRESS_A, 5, 0, true, true}, {10, 0, 0, PRESS_B, 10, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anim " << (int)c.anim << " frame " << (int)c.frame << " held "
                                        << (int)c.held << " press " << (int)c.press);
        begin_competition();
        fixture_ram_write8(SLOT + OBJ_ANIM, c.anim);
        fixture_ram_write8(SLOT + OBJ_ANIM_FRAME, c.frame);
        fixture_ram_write8(SENSOR_ANGLE_A, 0x55);
        uint16_t x = fixture_ram_read16(SLOT + OBJ_X);
        frame(WALKING, c.held, c.press);
        EXPECT_EQ(anim(), c.jumps ? 2 : c.anim_after);
        EXPECT_EQ(fixture_ram_read8(SENSOR_ANGLE_A) != 0x55, c.sensors);
        EXPECT_EQ((status() >> STATUS_IN_AIR) & 1, c.jumps ? 1 : 0);
        if (!c.jumps) {
            EXPECT_EQ(ground_vel(), c.ground_vel);
            if (c.ground_vel == 0) {
                EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), x);
            }
        }
    }
}

// The roll start: from $80 either way, with down alone held (no left or right), not with
// status_secondary bit 7 and not when already rolling.
TEST(CompetitionMovement, RollStart) {
    ProgramTable restore;
    struct Case {
        int16_t ground_vel;
        uint8_t held, status, status2;
        bool rolls;
    } cases[] = {
        {0x0080, HELD_DOWN, 0, 0, true},          {-0x0080, HELD_DOWN, 0, 0, true},
        {0x007F, HELD_DOWN, 0, 0, false},         {-0x007F, HELD_DOWN, 0, 0, false},
        {0x0400, HELD_DOWN | HELD_LEFT, 0, 0, false}, {0x0400, HELD_DOWN | HELD_RIGHT, 0, 0, false},
        {0x0400, 0, 0, 0, false},                 {0x0400, HELD_DOWN, 0, 0x80, false},
        {0x0400, HELD_DOWN | 0x70, 0, 0, true},   {0x0400, HELD_DOWN, 1 << STATUS_ROLLING, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ground_vel << " held " << (int)c.held);
        begin_competition();
        set_ground_vel(c.ground_vel);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.status);
        fixture_ram_write8(SLOT + OBJ_STATUS_SECONDARY, c.status2);
        fixture_ram_write8(SLOT + OBJ_ANIM, 5);
        uint16_t y = y_pixel();
        pad(c.held);
        sound_mailbox() = 0;
        call(ROLL_START);
        EXPECT_EQ(y_pixel(), c.rolls ? y + 4 : y);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_Y_RADIUS), c.rolls ? 7 : 11);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_X_RADIUS), c.rolls ? 3 : 5);
        EXPECT_EQ(anim(), c.rolls ? 2 : 5);
        EXPECT_EQ(sound_mailbox(), c.rolls ? 0x3C : 0);
        EXPECT_EQ((status() >> STATUS_ROLLING) & 1, (c.rolls || c.status) ? 1 : 0);
        EXPECT_EQ(ground_vel(), c.ground_vel);
    }
}

// In the air: gravity $38 a frame, $10 net under water.
TEST(CompetitionMovement, AirGravity) {
    ProgramTable restore;
    for (bool underwater : {false, true}) {
        SCOPED_TRACE(underwater);
        begin_competition();
        place(0x180, 0x60);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x02 | (underwater ? 0x40 : 0)));
        frame(AIRBORNE, 0);
        EXPECT_EQ(yvel(), underwater ? 0x10 : 0x38);
        EXPECT_EQ(xvel(), 0);
    }
}
