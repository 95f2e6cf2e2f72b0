// The special form: the higher form's dash by the held directions (and the screen-wide
// touch pass it runs), the per-frame gates of the characters, the ring drain every 61
// frames with the ring counter's redraw bits, and the way back to the normal form at 0
// rings or when the level timer stops.
#include <gtest/gtest.h>

#include <vector>

#include "game/hud/ram.h"
#include "game/scroll/ram.h"
#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;

constexpr uint32_t HIGHER_DASH = 0x011A96;
constexpr uint32_t DASH_SPEEDS = 0x011AFA;
// The screen-wide touch pass hands an on-screen special object (class $C0) to this
// routine; a test routine there counts the objects the dash reached.
constexpr uint32_t SPECIAL_TOUCHED = 0x01059C;
constexpr uint32_t TOUCH_LIST_WORDS = 0xFFE380;   // byte count, then slot addresses
constexpr uint32_t SPECIAL_OBJECT = 0xFFB800;
constexpr uint32_t GATE_P1 = 0x011B30;
constexpr uint32_t GATE_P2 = 0x011B26;

int s_screen_touches;
uint32_t screen_touch(uint32_t) {
    s_screen_touches++;
    RTS();
}
std::vector<dispatch_entry> s_table;

struct ProgramTable {
    ~ProgramTable() { player::restore_program_table(); }
};

// Dash speeds: entry n is {$100 n, -$10 n}.
void dash_image() {
    player::begin_image();
    for (uint32_t n = 0; n < 11; n++) {
        fixture_rom_poke16(DASH_SPEEDS + 4 * n, (uint16_t)(0x100 * n));
        fixture_rom_poke16(DASH_SPEEDS + 4 * n + 2, (uint16_t)(-0x10 * (int)n));
    }
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
    player::install_overrides(s_table, {{SPECIAL_TOUCHED, screen_touch}});
    fixture_ram_write16(TOUCH_LIST_WORDS, 2);
    fixture_ram_write16(TOUCH_LIST_WORDS + 2, (uint16_t)SPECIAL_OBJECT);
    fixture_ram_write8(SPECIAL_OBJECT + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(SPECIAL_OBJECT + OBJ_COLLISION_FLAGS, 0xC1);
    s_screen_touches = 0;
}

// In the special form with the level timer running.
void begin_form(uint8_t state, uint16_t rings, int16_t drain_timer) {
    begin();
    fixture_ram_write8(PLAYER_SPECIAL_STATE, state);
    fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    fixture_ram_write16(RINGS, rings);
    fixture_ram_write16(SPECIAL_RING_DRAIN_TIMER, (uint16_t)drain_timer);
    fixture_ram_write16(P1_TOP_SPEED, 0x0A00);
    fixture_ram_write16(P1_ACCELERATION, 0x0030);
    fixture_ram_write16(P1_DECELERATION, 0x0100);
    fixture_ram_write32(SLOT + OBJ_MAPPINGS, 0x146816);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 0x1F);
    fixture_ram_write8(SLOT + OBJ_INVINCIBILITY_TIMER, 0);
    fixture_ram_write8(P1_LOADED_ART_FRAME, 0x12);
}

// One frame of the lead character's gate with its registers.
void gate(uint32_t routine = GATE_P1) {
    player::load_registers();
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

bool reverted() { return fixture_ram_read8(PAL_EFFECT_B) == 2; }

}  // namespace

// The direction bits pick entries 1 to 10 of the table; no direction and the five
// impossible combinations (11 to 15) dash ahead at $800. Every dash runs the screen-wide
// touch pass once, lags the camera and sets the orbiting sprites' animation.
TEST(SpecialForm, HigherFormDash) {
    ProgramTable restore;
    struct Case {
        uint8_t held;
        bool facing_left;
        int16_t xvel, yvel;
    } cases[] = {
        {0x00, true, -0x0800, 0},   {0x00, false, 0x0800, 0},   {0x0C, false, 0x0800, 0},
        {0x0C, true, -0x0800, 0},   {0x0F, false, 0x0800, 0},   {0x0B, false, 0x0800, 0},
        {0x01, true, 0x0100, -0x10}, {0x0A, false, 0x0A00, -0xA0}, {0x7A, true, 0x0A00, -0xA0},
        {0x04, false, 0x0400, -0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "held " << (int)c.held << " left " << c.facing_left);
        dash_image();
        place(0x180, 0x80, 0x0123, 0x0456);
        fixture_ram_write8(SLOT + OBJ_STATUS, (uint8_t)(0x02 | (c.facing_left ? 1 : 0)));
        fixture_ram_write8(CTRL_P1_HELD, c.held);
        call(HIGHER_DASH);
        EXPECT_EQ(s16(OBJ_XVEL), c.xvel);
        EXPECT_EQ(s16(OBJ_GROUND_VEL), c.xvel);
        EXPECT_EQ(s16(OBJ_YVEL), c.yvel);
        EXPECT_EQ(u8(OBJ_AIR_ACTION), 1);
        EXPECT_EQ(fixture_ram_read8(FORM_ORBIT_SLOTS + OBJ_ANIM), 1);
        EXPECT_EQ(fixture_ram_read16(CAMERA_TRACK_WORD), 0x2000);
        EXPECT_EQ(sound_effect(), 0xB6);
        EXPECT_EQ(s_screen_touches, 1);
    }
}

// The lead's gate runs the step only with player_special_state set, the second
// character's only with its own flag.
TEST(SpecialForm, PerFrameGates) {
    struct Case {
        uint32_t routine;
        uint8_t p1_state, p2_state;
        bool runs;
    } cases[] = {
        {GATE_P1, 0, 0, false}, {GATE_P1, 0, 1, false}, {GATE_P1, 1, 0, true}, {GATE_P1, 0xFF, 0, true},
        {GATE_P2, 0, 0, false}, {GATE_P2, 1, 0, false}, {GATE_P2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << (int)c.p1_state << " " << (int)c.p2_state);
        begin_form(c.p1_state, 20, 30);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.p2_state);
        gate(c.routine);
        EXPECT_EQ(fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), c.runs ? 29 : 30);
    }
}

// From a fresh count of 60 the first ring goes in the 61st frame, every further one 61
// frames later.
TEST(SpecialForm, RingEvery61Frames) {
    begin_form(1, 5, 60);
    std::vector<int> drains;
    for (int frame = 1; frame <= 200; frame++) {
        uint16_t before = fixture_ram_read16(RINGS);
        gate();
        if (fixture_ram_read16(RINGS) != before) drains.push_back(frame);
    }
    EXPECT_EQ(drains, (std::vector<int>{61, 122, 183}));
    EXPECT_EQ(fixture_ram_read16(RINGS), 2);
    EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 1);
}

// The drain when due: bit 0 of the ring counter's update, bit 7 too when the digits change
// (1, 10, 100); the last ring, no ring at all, or a stopped timer end the form (the timer
// without a drain and whatever the count).
TEST(SpecialForm, DrainAndRevert) {
    struct Case {
        uint16_t rings;
        uint8_t timer;
        int16_t drain_timer;
        uint16_t rings_after;
        uint8_t hud_bits;
        bool reverts;
        int16_t drain_timer_after;
    } cases[] = {
        {10, 1, 0, 9, 0x81, false, 60},  {11, 1, 0, 10, 0x01, false, 60}, {100, 1, 0, 99, 0x81, false, 60},
        {101, 1, 0, 100, 0x01, false, 60}, {2, 1, 0, 1, 0x01, false, 60}, {1, 1, 0, 0, 0x81, true, 60},
        {0, 1, 0, 0, 0x00, true, 60},     {5, 1, 1, 5, 0x00, false, 0},   {30, 0, 0, 30, 0x00, true, 0},
        {0, 0, 7, 0, 0x00, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rings " << c.rings << " timer " << (int)c.timer << " drain " << c.drain_timer);
        begin_form(0xFF, c.rings, c.drain_timer);
        fixture_ram_write8(HUD_TIMER_RUNNING, c.timer);
        gate();
        EXPECT_EQ(fixture_ram_read16(RINGS), c.rings_after);
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), c.hud_bits);
        EXPECT_EQ(reverted(), c.reverts);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.reverts ? 0 : 0xFF);
        EXPECT_EQ((int16_t)fixture_ram_read16(SPECIAL_RING_DRAIN_TIMER), c.drain_timer_after);
    }
}

// The way back: the colours fade (effect 2 from 30), both form flags clear, the art is
// reloaded and the animation restarted, the invincibility ends at its next step; the
// normal mappings only for character 0, and the normal speeds (the underwater ones under
// water) in the block that A4 points to.
TEST(SpecialForm, RevertRestoresTheNormalForm) {
    struct Case {
        uint32_t routine;
        uint8_t char_id;
        bool underwater;
        uint32_t mappings;
        uint16_t top, accel, decel;
    } cases[] = {
        {GATE_P1, 0, false, 0x146620, 0x0600, 0x000C, 0x0080},
        {GATE_P1, 0, true, 0x146620, 0x0300, 0x0006, 0x0040},
        {GATE_P2, 1, false, 0x146816, 0x0600, 0x000C, 0x0080},
        {GATE_P1, 2, true, 0x146816, 0x0300, 0x0006, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "char " << (int)c.char_id << " underwater " << c.underwater);
        begin_form(1, 0, 0);
        fixture_ram_write8(PLAYER_STATE_FLAGS, 1);
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(SLOT + OBJ_STATUS, c.underwater ? 0x40 : 0);
        gate(c.routine);
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 2);
        EXPECT_EQ(fixture_ram_read16(PAL_EFFECT_FRAME), 30);
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0);
        EXPECT_EQ(fixture_ram_read8(PLAYER_STATE_FLAGS), 0);
        EXPECT_EQ(fixture_ram_read8(P1_LOADED_ART_FRAME), 0xFF);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), c.mappings);
        EXPECT_EQ(u8(OBJ_PREV_ANIM), 1);
        EXPECT_EQ(u8(OBJ_INVINCIBILITY_TIMER), 1);
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), c.top);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), c.accel);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), c.decel);
    }
}
