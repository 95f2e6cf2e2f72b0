// The competition animation scripts on a synthetic image: timed scripts and their commands,
// walking and running by speed and angle, the somersault pose, rolling and pushing, each
// call made as the lead character's competition step makes it (A1 = the script table).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/players/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t INTERPRETER = 0x012D48;
constexpr uint32_t TABLE = 0x012F84;
constexpr uint32_t SCRIPTS = 0x013800;
constexpr uint32_t SLOT = 0xFFB000, SLOT_A0 = 0xFFFFB000;

enum : uint8_t {
    A_WALK = 0,     // 0xFF
    A_ROLL = 1,     // 0x80
    A_TIMED3 = 2,   // 3: 0x20 0x21 0x22 0xFF
    A_BACK = 3,     // 5: 0x10 0x11 0xFE 1
    A_HOLD = 4,     // 0: 0x27 0x28 0xFC
    A_SWITCH = 5,   // 0: 0x26 0xFD 6
    A_NEXT = 6,     // 1: 0x30 0x31 0xFF
    A_ROLL_FE = 7,  // 0xFE
    A_FAST = 8,     // 0: 0x33 0x34 0xFF
};

void bytes(uint32_t at, std::initializer_list<uint8_t> b) {
    for (uint8_t v : b) fixture_rom_poke8(at++, v);
}

void begin(uint8_t anim, uint8_t char_id = 0) {
    fixture_rom_reset(0x100000);
    const std::initializer_list<std::initializer_list<uint8_t>> scripts = {
        {0xFF, 0x01, 0xFF},           {0x80, 0x01, 0xFF},       {3, 0x20, 0x21, 0x22, 0xFF},
        {5, 0x10, 0x11, 0xFE, 1},     {0, 0x27, 0x28, 0xFC},    {0, 0x26, 0xFD, A_NEXT},
        {1, 0x30, 0x31, 0xFF},        {0xFE, 0x01, 0xFF},       {0, 0x33, 0x34, 0xFF},
    };
    uint32_t at = SCRIPTS, n = 0;
    for (const auto& s : scripts) {
        fixture_rom_poke16(TABLE + 2 * n++, (uint16_t)(at - TABLE));
        bytes(at, s);
        at += 0x10;
    }
    bytes(0x013014, {0xEE, 0x40, 0x41, 0x42, 0x43, 0xFF});   // walking
    bytes(0x01301A, {0xEE, 0x50, 0x51, 0x52, 0x53, 0xFF});   // running
    bytes(0x013020, {0xEE, 0x70, 0x71, 0x72, 0x73, 0xFF});   // rolling
    bytes(0x013026, {0xEE, 0x78, 0x79, 0x7A, 0x7B, 0xFF});   // fast rolling
    bytes(0x01302C, {0xEE, 0x80, 0x81, 0x82, 0x83, 0xFF});   // pushing, character 0
    bytes(0x013032, {0xEE, 0x88, 0x89, 0x8A, 0x8B, 0xFF});   // pushing, others
    fixture_reset();
    fixture_ram_write8(SLOT + OBJ_ANIM, anim);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, 0x7F);
    fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(SLOT + OBJ_CHAR_ID, char_id);
}

uint8_t get(uint32_t off) { return fixture_ram_read8(SLOT + off); }
void set(uint32_t off, uint8_t v) { fixture_ram_write8(SLOT + off, v); }
void set_speed(int16_t v) { fixture_ram_write16(SLOT + OBJ_GROUND_VEL, (uint16_t)v); }
uint8_t flips() { return get(OBJ_RENDER_FLAGS) & 3; }

void step() {
    A0 = SLOT_A0;
    A1 = TABLE;
    fixture_call_result r = fixture_call(INTERPRETER);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
    EXPECT_EQ(get(OBJ_RENDER_FLAGS) & 0xFC, 0x84) << "only the two flip bits change";
}

std::vector<uint8_t> frames(int calls) {
    std::vector<uint8_t> out;
    for (int i = 0; i < calls; i++) {
        step();
        out.push_back(get(OBJ_MAPPING_FRAME));
    }
    return out;
}

}  // namespace

// Timed scripts: each frame stays head byte + 1 calls from the first call on; 0xFE 1 goes
// back one position for ever; 0xFC holds on its own position; 0xFD changes nothing in its
// call and the new animation shows its first frame in the next.
TEST(AnimationScripts, TimedScriptsAndCommands) {
    struct Case {
        const char* what;
        uint8_t anim;
        int calls;
        std::vector<uint8_t> expect;
    } cases[] = {
        {"head 3", A_TIMED3, 13, {0x20, 0x20, 0x20, 0x20, 0x21, 0x21, 0x21, 0x21, 0x22, 0x22, 0x22, 0x22, 0x20}},
        {"back one", A_BACK, 18, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                  0x11, 0x11, 0x11, 0x11, 0x11, 0x11}},
        {"hold", A_HOLD, 5, {0x27, 0x28, 0x28, 0x28, 0x28}},
        {"switch", A_SWITCH, 4, {0x26, 0x26, 0x30, 0x30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.anim);
        set(OBJ_STATUS, 0x21);   // facing left and pushing: a new animation ends the push
        EXPECT_EQ(frames(c.calls), c.expect);
        EXPECT_EQ(get(OBJ_STATUS), 0x01);
        EXPECT_EQ(flips(), 1);
    }
    begin(A_HOLD);
    frames(6);
    EXPECT_EQ(get(OBJ_ANIM_FRAME), 2) << "the position stays on the 0xFC";
    begin(A_SWITCH);
    frames(2);
    EXPECT_EQ(get(OBJ_ANIM), A_NEXT);
    EXPECT_EQ(get(OBJ_PREV_ANIM), A_SWITCH) << "the new animation starts on the next call";
}

// Walking and running: the list by speed (doubled with status_secondary bit 7), the offset by
// angle sector (3 x sector walking, 2 x running), the flips by angle and facing.
TEST(AnimationScripts, WalkingListsAndAngles) {
    struct Case {
        int16_t speed;
        uint8_t secondary, angle, status;
        uint8_t frame, flips;
    } cases[] = {
        {0x5FF, 0, 0x00, 0, 0x40, 0},
        {-0x5FF, 0, 0x00, 0, 0x40, 0},
        {0x600, 0, 0x00, 0, 0x50, 0},
        {0x300, 0x80, 0x00, 0, 0x50, 0},
        {-0x300, 0x80, 0x00, 0, 0x50, 0},
        {0x2FF, 0x80, 0x00, 0, 0x40, 0},
        {0x100, 0, 0x40, 0, 0x40 + 6, 3},   // NOT 0x3F + 0x10 = 0xD0: both flips, sector 2
        {0x700, 0, 0x40, 0, 0x50 + 4, 3},
        {0x100, 0, 0x40, 1, 0x40 + 6, 1},   // 0x3F + 0x10 = 0x4F: sector 2, x-flip only
        {0x100, 0, 0x00, 1, 0x40, 1},
        {0x100, 0, 0x01, 0, 0x40, 0},       // 0x01 counts as 0x00
        {0x100, 0, 0x80, 0, 0x40, 3},       // NOT 0x80 + 0x10 = 0x8F: both flips, sector 0
        {0x100, 0, 0xE0, 0, 0x40 + 3, 0},   // NOT 0xE0 + 0x10 = 0x2F: sector 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "speed " << c.speed << " angle " << (int)c.angle
                                        << " status " << (int)c.status);
        begin(A_WALK);
        set_speed(c.speed);
        set(OBJ_STATUS_SECONDARY, c.secondary);
        set(OBJ_ANGLE, c.angle);
        set(OBJ_STATUS, c.status);
        step();
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(flips(), c.flips);
    }
}

// The frame time of walking: (0x800 - speed) >> 8, 0 from 0x800 on; a new walking animation
// shows its first frame one call only; the position runs on across the list change at 0x600.
TEST(AnimationScripts, WalkingTiming) {
    struct Case {
        int16_t speed;
        uint8_t timer;
    } cases[] = {{0, 8}, {0x400, 4}, {0x7FF, 0}, {0x800, 0}, {0x1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "speed " << c.speed);
        begin(A_WALK);
        set_speed(c.speed);
        step();
        EXPECT_EQ(get(OBJ_ANIM_TIMER), c.timer);
        EXPECT_EQ(get(OBJ_ANIM_FRAME), 1);
    }
    begin(A_WALK);
    set_speed(0x400);
    EXPECT_EQ(frames(7), (std::vector<uint8_t>{0x40, 0x41, 0x41, 0x41, 0x41, 0x41, 0x42}));
    set_speed(0x600);
    step();
    EXPECT_EQ(get(OBJ_MAPPING_FRAME), 0x52) << "the same position in the running list";
    begin(A_WALK);
    set_speed(0x900);
    EXPECT_EQ(frames(5), (std::vector<uint8_t>{0x50, 0x51, 0x52, 0x53, 0x50}));
}

// The somersault pose while flip_angle is nonzero: frame (v / 0x2C) + 0x15, v = angle + 0x16
// or, facing left without flip_mode bit 7, 0x9A - angle with both flips.
TEST(AnimationScripts, SomersaultPose) {
    struct Case {
        uint8_t flip_angle, status, flip_mode;
        uint8_t frame, flips;
    } cases[] = {
        {0x01, 0, 0x00, 0x15, 0},
        {0x80, 0, 0x00, 0x18, 0},
        {0xFF, 0, 0x00, 0x15, 0},
        {0x80, 1, 0x80, 0x18, 1},
        {0x01, 1, 0x00, 0x18, 3},   // 0x99 / 0x2C = 3
        {0x80, 1, 0x00, 0x15, 3},   // 0x1A / 0x2C = 0
        {0x00, 1, 0x80, 0x42, 1},   // no somersault: flip_mode alone does not pose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << (int)c.flip_angle << " status " << (int)c.status);
        begin(A_WALK);
        set(OBJ_FLIP_ANGLE, c.flip_angle);
        set(OBJ_STATUS, c.status);
        set(OBJ_FLIP_FLAGS, c.flip_mode);
        set(OBJ_ANIM_FRAME, 2);
        set(OBJ_PREV_ANIM, A_WALK);
        set(OBJ_ANIM_TIMER, 5);
        step();
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(flips(), c.flips);
        if (c.flip_angle) {
            EXPECT_EQ(get(OBJ_ANIM_TIMER), 0);
            EXPECT_EQ(get(OBJ_ANIM_FRAME), 2);
        }
    }
}

// Rolling: the list by speed, the frame time (0x400 - speed) >> 8, the x-flip written only
// when the frame steps; pushing: (0x800 - speed) >> 6, a quarter of it and other frames for
// characters other than 0.
TEST(AnimationScripts, RollingAndPushing) {
    struct Case {
        const char* what;
        uint8_t anim, char_id, status;
        int16_t speed;
        uint8_t frame, timer;
    } cases[] = {
        {"roll slow", A_ROLL, 0, 0, 0x3FF, 0x70, 0},
        {"roll 0x100", A_ROLL_FE, 0, 0, -0x100, 0x70, 3},
        {"roll fast", A_ROLL, 0, 0, 0x600, 0x78, 0},
        {"push char 0", A_WALK, 0, 0x20, 0, 0x80, 0x20},
        {"push char 1", A_WALK, 1, 0x20, 0, 0x88, 8},
        {"push char 0 at 0x400", A_WALK, 0, 0x20, -0x400, 0x80, 0x10},
        {"push at 0x800", A_WALK, 2, 0x20, 0x800, 0x88, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.anim, c.char_id);
        set(OBJ_PREV_ANIM, c.anim);   // already running, so the push bit stays
        set(OBJ_STATUS, c.status | 1);
        set_speed(c.speed);
        step();
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(get(OBJ_ANIM_TIMER), c.timer);
        EXPECT_EQ(flips(), 1);
    }
    // Between steps the roll keeps the flips it had.
    begin(A_ROLL);
    set(OBJ_PREV_ANIM, A_ROLL);
    set(OBJ_ANIM_TIMER, 2);
    set(OBJ_RENDER_FLAGS, 0x86);
    set(OBJ_STATUS, 1);
    A0 = SLOT_A0;
    A1 = TABLE;
    fixture_call(INTERPRETER);
    EXPECT_EQ(get(OBJ_RENDER_FLAGS), 0x86);
    EXPECT_EQ(get(OBJ_ANIM_TIMER), 1);
}
