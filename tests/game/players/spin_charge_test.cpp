// The charged spin, called from a stand-in for the walking mode that a stand-in for the mode
// dispatcher calls: when it starts, charges or releases it ends the walking mode's frame by
// dropping exactly one return address (the dispatcher goes on, the stack balances), and
// otherwise returns normally. Then the start (sound, dust), the charge with its leak, its
// press and its cap, the release speed from the image's tables with the camera lag, the
// facing and the special form, and the frame's end in the second plane (death inside it,
// push out of its walls).
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/framework_routines.h"
#include "tests/game/players/ground_fixture.h"

namespace {

using namespace ground;

constexpr uint32_t SPIN_CHARGE = 0x011BDE;
constexpr uint32_t SPEED_TABLE = 0x011CF2;
constexpr uint32_t SPEED_TABLE_SPECIAL = 0x011D04;
constexpr uint32_t DEATH_BODY = 0x01036E;

// Test routines at addresses the game leaves free.
constexpr uint32_t WALKING_MODE = 0x3F0300;
constexpr uint32_t DISPATCHER = 0x3F0310;

int s_walking_went_on;
int s_dispatcher_went_on;
int s_deaths;

uint32_t walking_mode(uint32_t) {
    JSR_ADDR(0x3F0306, SPIN_CHARGE, 20);
    s_walking_went_on++;
    RTS();
}
uint32_t dispatcher(uint32_t) {
    JSR_ADDR(0x3F0316, WALKING_MODE, 20);
    s_dispatcher_went_on++;
    RTS();
}
uint32_t death_body(uint32_t) {
    s_deaths++;
    RTS();
}

std::vector<dispatch_entry> s_table;

// Release speeds: entry n is $800 + $100 n, the special form's $C00 + $80 n.
void speed_tables() {
    for (uint32_t n = 0; n < 9; n++) {
        fixture_rom_poke16(SPEED_TABLE + 2 * n, (uint16_t)(0x800 + 0x100 * n));
        fixture_rom_poke16(SPEED_TABLE_SPECIAL + 2 * n, (uint16_t)(0xC00 + 0x80 * n));
    }
}

// The player crouching on the floor site.
void begin_spin() {
    begin(speed_tables);
    fixture_ram_write8(SLOT + OBJ_ANIM, 8);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 8);
    install_framework_routines(s_table, {{WALKING_MODE, walking_mode}, {DISPATCHER, dispatcher}, {DEATH_BODY, death_body}});
    s_walking_went_on = s_dispatcher_went_on = s_deaths = 0;
}

// One frame of the walking mode as the dispatcher runs it; true when the spin took the
// frame over. The stack balances and the dispatcher goes on either way.
bool frame(uint8_t held, uint8_t press = 0, uint32_t slot_a0 = SLOT_A0) {
    pad(held, press);
    sound_mailbox() = 0;
    int walking = s_walking_went_on, dispatcher_went_on = s_dispatcher_went_on;
    load_registers();
    A0 = slot_a0;
    fixture_call_result r = fixture_call(DISPATCHER);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_FALSE(r.unwound);
    EXPECT_EQ(s_dispatcher_went_on, dispatcher_went_on + 1) << "exactly one frame dropped";
    return s_walking_went_on == walking;
}

uint16_t counter() { return fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER); }

struct Restore {
    ~Restore() { restore_program_routines(); }
};

}  // namespace

// The start ends the walking mode's frame (one return address dropped: the dispatcher goes
// on and A7 balances); no press, or no crouch, leaves the walking mode running.
TEST(SpinCharge, StartTakesOverExactlyOneFrame) {
    Restore restore;
    struct Case {
        uint8_t anim, press, air;
        bool starts, dust;
    } cases[] = {
        {8, PRESS_A, 30, true, true}, {8, PRESS_B, 12, true, true}, {8, PRESS_C, 11, true, false},
        {8, 0, 30, false, false},     {5, PRESS_A, 30, false, false}, {8, 0x80, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anim " << (int)c.anim << " press " << (int)c.press << " air " << (int)c.air);
        begin_spin();
        fixture_ram_write8(SLOT + OBJ_ANIM, c.anim);
        fixture_ram_write8(SLOT + OBJ_AIR_LEFT, c.air);
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, 0x1234);
        bool took_over = frame(HELD_DOWN, c.press);
        EXPECT_EQ(took_over, c.starts);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_SPIN_CHARGE_FLAG), c.starts ? 1 : 0);
        EXPECT_EQ(counter(), c.starts ? 0 : 0x1234);
        EXPECT_EQ(anim(), c.starts ? 9 : c.anim);
        EXPECT_EQ(sound_mailbox(), c.starts ? 0xAB : 0);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ANIM), c.dust ? 2 : 0);
    }
}

// Charging: every frame with down held the charge leaks by 1/32 (nothing below $20) and
// takes the frame; a press adds $200 (capped at $800), restarts the charging animation
// (anim word $0900) and plays $AB.
TEST(SpinCharge, ChargeLeakPressAndCap) {
    Restore restore;
    struct Case {
        uint16_t before;
        uint8_t press;
        uint16_t after;
    } cases[] = {
        {0x0800, 0, 0x07C0}, {0x0700, PRESS_A, 0x0800}, {0x0300, PRESS_B, 0x04E8},
        {0x001F, 0, 0x001F}, {0x0020, 0, 0x001F},       {0x0000, PRESS_C, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << " press " << (int)c.press);
        begin_spin();
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write8(SLOT + OBJ_ANIM, 9);
        fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 9);
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, c.before);
        fixture_ram_write16(CAMERA_Y_OFFSET, 0x70);
        EXPECT_TRUE(frame(HELD_DOWN, c.press));
        EXPECT_EQ(counter(), c.after);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_PREV_ANIM), c.press ? 0 : 9);
        EXPECT_EQ(anim(), 9);
        EXPECT_EQ(sound_mailbox(), c.press ? 0xAB : 0);
        EXPECT_EQ(camera_offset(), 0x6E);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_SPIN_CHARGE_FLAG), 1);
    }
}

// The release: radii 14/7, anim 2, y 5 toward the ground, rolling, the dust off, sound $B6
// and the flag cleared; the speed is the table entry of the charge's high byte (the special
// form's table in the special form), negated facing left; the camera lag is $2000 less
// twice the speed beyond $800 (in $100 steps), taken from the table value, for the camera
// of the player's slot.
TEST(SpinCharge, Release) {
    Restore restore;
    struct Case {
        uint16_t charge;
        uint8_t facing, special, reverse;
        int16_t speed;
        uint16_t lag;
    } cases[] = {
        {0x0000, 0, 0, 0, 0x0800, 0x2000}, {0x0800, 0, 0, 0, 0x1000, 0x1000}, {0x07C0, 0, 0, 0, 0x0F00, 0x1200},
        {0x04E8, 1, 0, 0, -0x0C00, 0x1800}, {0x0300, 0, 0, 1, 0x0B00, 0x1A00}, {0x0000, 0, 1, 0, 0x0C00, 0x1800},
        {0x0800, 1, 1, 0, -0x1000, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.charge << " facing " << (int)c.facing << " special "
                                        << (int)c.special << " reverse " << (int)c.reverse);
        begin_spin();
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write8(SLOT + OBJ_ANIM, 9);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.facing);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(EFFECT + OBJ_ANIM, 2);
        fixture_ram_write16(SLOT + OBJ_SPIN_CHARGE_COUNTER, c.charge);
        fixture_ram_write16(CAMERA_TRACK_WORD_P2, 0x5555);
        place(0x180, 0x300);                   // nothing above or below: the floor follow leaves y
        EXPECT_TRUE(frame(0));
        EXPECT_EQ(ground_vel(), c.speed);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), c.lag);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD_P2), 0x5555);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_Y_RADIUS), 14);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_X_RADIUS), 7);
        EXPECT_EQ(anim(), 2);
        EXPECT_EQ(status() & 0x05, 0x04 | c.facing);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_SPIN_CHARGE_FLAG), 0);
        EXPECT_EQ(fixture_ram_read8(EFFECT + OBJ_ANIM), 0);
        EXPECT_EQ(sound_mailbox(), 0xB6);
        EXPECT_EQ(s16(SLOT + OBJ_Y), c.reverse ? 0x300 - 5 : 0x300 + 5);
    }
    // Another slot's release sets the second camera's lag.
    begin_spin();
    uint32_t slot1 = PLAYER_2;
    fixture_ram_write8(slot1 + OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write8(slot1 + OBJ_ANIM, 9);
    fixture_ram_write8(slot1 + OBJ_Y_RADIUS, 19);
    fixture_ram_write8(slot1 + OBJ_X_RADIUS, 9);
    fixture_ram_write8(slot1 + OBJ_TOP_SOLID_BIT, 0x0C);
    fixture_ram_write8(slot1 + OBJ_SIDE_SOLID_BIT, 0x0D);
    fixture_ram_write32(slot1 + OBJ_X, 0x01800000);
    fixture_ram_write32(slot1 + OBJ_Y, (uint32_t)(0x120 - 20) << 16);
    fixture_ram_write16(slot1 + OBJ_SPIN_CHARGE_COUNTER, 0x0300);
    fixture_ram_write16(CAMERA_TRACK_WORD, 0x5555);
    EXPECT_TRUE(frame(0, 0, 0xFFFFB04A));
    EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD_P2), 0x1A00);
    EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), 0x5555);
}

// A whole charge: crouch, start, two presses, a frame of leak, release at entry 3.
TEST(SpinCharge, WholeCharge) {
    Restore restore;
    begin_spin();
    EXPECT_TRUE(frame(HELD_DOWN, PRESS_A));        // start: 0
    EXPECT_TRUE(frame(HELD_DOWN, PRESS_A));        // $200
    EXPECT_TRUE(frame(HELD_DOWN, PRESS_B));        // $200 - $10 + $200 = $3F0
    EXPECT_TRUE(frame(HELD_DOWN));                 // $3F0 - $1F = $3D1
    EXPECT_EQ(counter(), 0x03D1);
    EXPECT_EQ(s_walking_went_on, 0);
    EXPECT_TRUE(frame(0));                         // release at entry 3
    EXPECT_EQ(ground_vel(), 0x0B00);
    EXPECT_EQ(s16(SLOT + OBJ_Y), 0x120 - 15) << "5 lower with the rolling radius: still on the floor";
    EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), 0x1A00);
    EXPECT_FALSE(frame(0)) << "idle again: the walking mode runs";
    EXPECT_EQ(s_walking_went_on, 1);
}

// With the second plane solid: the origin inside its terrain kills the player (and its
// walls are not probed); a wall of it beside the player pushes the player out.
TEST(SpinCharge, SecondPlane) {
    Restore restore;
    struct Case {
        uint8_t bg_collision;
        uint16_t block_x;    // a full background block over y 0x0F0-0x10F
        int deaths;
        bool pushed;
    } cases[] = {
        {1, 0x380, 1, false},   // around the origin: killed, the walls not probed
        {1, 0x370, 0, true},    // beside it on the left: pushed out to the right
        {0, 0x380, 0, false},   // the second plane not solid: nothing of it is probed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bg " << (int)c.bg_collision << " block " << std::hex << c.block_x);
        begin_spin();
        place(0x380, 0x100);
        fixture_ram_write8(BG_COLLISION, c.bg_collision);
        terrain::bg(c.block_x, 0x0F0, terrain::SOLID_ALL | terrain::FULL);
        terrain::bg(c.block_x, 0x100, terrain::SOLID_ALL | terrain::FULL);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
        EXPECT_TRUE(frame(HELD_DOWN));
        EXPECT_EQ(s_deaths, c.deaths);
        if (c.pushed) {
            EXPECT_GT(s16(SLOT + OBJ_X), 0x380);
        } else {
            EXPECT_EQ(s16(SLOT + OBJ_X), 0x380);
        }
    }
}
