// Character 1's animation on a synthetic image: walking in three speed tiers, the shared
// somersault pose, pushing and rolling, the direction animation that follows another
// object's velocity, and the per-frame step that animates and loads the frame's art.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/game/partner/char1_anim_fixture.h"

using namespace art_fx;
using namespace c1anim_fx;

namespace {

constexpr uint32_t ANIMATE = 0x015862;           // character 1's table, then the interpreter
constexpr uint32_t ANIMATE_AND_LOAD = 0x015842;
constexpr uint32_t TABLE = 0x015AB0;
constexpr uint32_t SCRIPTS = 0x017000;
constexpr uint32_t CHAR1_PIECES = 0x14A08A;

enum : uint8_t { A_WALK = 0, A_ROLL = 1, A_DIRECTION = 2, A_TIMED = 3 };

// The image: scripts, the fixed frame lists (walking from 0x10, running from 0x40, fast
// running from 0x60, rolling 0x70, fast rolling 0x78, pushing 0x80, direction 0x90), and
// character 1's transfer lists (frame f: one tile, tile f).
void image() {
    fixture_rom_reset(0x400000);
    script_table(TABLE, SCRIPTS, {{0xFF, 0x01, 0xFF}, {0xFE, 0x01, 0xFF}, {0x80, 0x01, 0xFF}, {1, 0x30, 0x31, 0xFF}});
    bytes(0x015B04, {0xEE, 0x10, 0x11, 0x12, 0x13, 0xFF});
    bytes(0x015B0E, {0xEE, 0x40, 0x41, 0x42, 0x43, 0xFF});
    bytes(0x015BFE, {0xEE, 0x60, 0x61, 0x62, 0x63, 0xFF});
    bytes(0x015B18, {0xEE, 0x70, 0x71, 0x72, 0xFF});
    bytes(0x015B1D, {0xEE, 0x78, 0x79, 0x7A, 0xFF});
    bytes(0x015B22, {0xEE, 0x80, 0x81, 0x82, 0x83, 0xFF});
    bytes(0x0161C2, {0xEE, 0x90, 0x91, 0xFC});
    for (uint32_t f = 0; f < 0x100; f++) pieces(CHAR1_PIECES, f, {(uint16_t)f});
}

void begin(uint8_t anim) {
    image();
    start(anim);
}

}  // namespace

// Walking tiers: below 0x600 the walking list (offset 4 x twice the sector), to 0x6FF the
// running list (2 x), from 0x700 the fast list (1 x); the doubled speed picks the tier too.
TEST(Char1Animation, WalkingTiers) {
    struct Case {
        int16_t speed;
        uint8_t secondary, angle, status;
        uint8_t frame, flips;
    } cases[] = {
        {0x5FF, 0, 0x40, 0, 0x10 + 0x10, 3},   // sector 2: twice it is 4
        {0x600, 0, 0x40, 0, 0x40 + 8, 3},
        {0x6FF, 0, 0x40, 0, 0x40 + 8, 3},
        {0x700, 0, 0x40, 0, 0x60 + 4, 3},
        {0x380, 0x80, 0x40, 0, 0x60 + 4, 3},
        {-0x380, 0x80, 0x40, 0, 0x60 + 4, 3},
        {0x37F, 0x80, 0x40, 0, 0x40 + 8, 3},
        {0x100, 0, 0x00, 1, 0x10, 1},
        {0x100, 0, 0x20, 0, 0x10 + 0x18, 3},   // NOT 0x1F + 0x10 = 0xF0: upside down, twice the sector 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "speed " << c.speed << " angle " << (int)c.angle);
        begin(A_WALK);
        set_speed(c.speed);
        set(OBJ_STATUS_SECONDARY, c.secondary);
        set(OBJ_ANGLE, c.angle);
        set(OBJ_STATUS, c.status);
        step(ANIMATE);
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(flips(), c.flips);
    }
}

// flip_mode bit 7 gives the shared somersault pose even with no somersault running.
TEST(Char1Animation, FlipModeGivesTheSomersaultPose) {
    begin(A_WALK);
    set(OBJ_FLIP_FLAGS, 0x80);
    set(OBJ_ANIM_FRAME, 2);
    set(OBJ_PREV_ANIM, A_WALK);
    set(OBJ_ANIM_TIMER, 5);
    step(ANIMATE);
    EXPECT_EQ(get(OBJ_MAPPING_FRAME), 0x37);
    EXPECT_EQ(flips(), 2);
    EXPECT_EQ(get(OBJ_ANIM_TIMER), 0);
    EXPECT_EQ(get(OBJ_ANIM_FRAME), 2);
}

// Pushing: (0x800 - speed) >> 6 for every character, the flips of the walking angle kept;
// rolling: the x-flip by the facing on every call, the list and the frame time by speed.
TEST(Char1Animation, PushingAndRolling) {
    struct Case {
        const char* what;
        uint8_t anim, status, angle, timer_before;
        int16_t speed;
        uint8_t frame, timer, flips;
    } cases[] = {
        {"push at 0", A_WALK, 0x20, 0x40, 0, 0, 0x80, 0x20, 3},
        {"push at 0x400", A_WALK, 0x21, 0x00, 0, -0x400, 0x80, 0x10, 1},
        {"roll at 0x3FF", A_ROLL, 0x01, 0x40, 0, 0x3FF, 0x70, 0, 1},
        {"roll at 0x100", A_ROLL, 0x00, 0x40, 0, 0x100, 0x70, 3, 0},
        {"roll at 0x600", A_ROLL, 0x01, 0x40, 0, -0x600, 0x78, 0, 1},
        {"roll between steps", A_ROLL, 0x01, 0x40, 2, 0x100, 0xEE, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.anim);
        set(OBJ_PREV_ANIM, c.anim);
        set(OBJ_STATUS, c.status);
        set(OBJ_ANGLE, c.angle);
        set(OBJ_ANIM_TIMER, c.timer_before);
        set(OBJ_MAPPING_FRAME, 0xEE);
        set(OBJ_RENDER_FLAGS, 0x86);
        set_speed(c.speed);
        step(ANIMATE);
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(get(OBJ_ANIM_TIMER), c.timer);
        EXPECT_EQ(flips(), c.flips);
    }
}

// Direction animation: the angle of the velocity of the object in A2 (plus the bonus area's
// angle in zone 0x15), mirrored by the facing; flips and an offset of 0, 4, 8 or 0xC by the
// turned angle; the y-flip toggled under reversed gravity.
TEST(Char1Animation, DirectionAnimation) {
    struct Case {
        const char* what;
        int16_t xvel, yvel;
        uint8_t zone, bonus, status, reverse;
        uint8_t frame, flips;
    } cases[] = {
        {"right, facing right", 0x100, 0, 0, 0, 0, 0, 0x90, 0},
        {"right, facing left", 0x100, 0, 0, 0, 1, 0, 0x90, 2},
        {"bonus area turned 0x40", 0x100, 0, 0x15, 0x40, 0, 0, 0x98, 3},
        {"the turn only in the bonus area", 0x100, 0, 0x14, 0x40, 0, 0, 0x90, 0},
        {"no velocity: angle 0x40", 0, 0, 0, 0, 0, 0, 0x98, 3},
        {"reversed gravity", 0x100, 0, 0, 0, 0, 1, 0x90, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(A_DIRECTION);
        fixture_ram_write16(OTHER + OBJ_XVEL, (uint16_t)c.xvel);
        fixture_ram_write16(OTHER + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write16(ZONE_ACT, (uint16_t)(c.zone << 8));
        fixture_ram_write8(BONUS_AREA_ANGLE, c.bonus);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        set(OBJ_STATUS, c.status);
        step(ANIMATE);
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(flips(), c.flips);
        EXPECT_EQ(get(OBJ_ANIM_TIMER), 3);
    }
}

// A step every 4 calls; between steps nothing changes even when the direction does; a
// command byte leaves the frame and still adds the offset.
TEST(Char1Animation, DirectionTimingAndCommands) {
    begin(A_DIRECTION);
    fixture_ram_write16(OTHER + OBJ_XVEL, 0);
    std::vector<uint8_t> seen;
    for (int i = 0; i < 9; i++) {
        if (i == 2) fixture_ram_write16(OTHER + OBJ_XVEL, 0x100);   // offset 0 from the next step
        if (i == 4) fixture_ram_write16(OTHER + OBJ_XVEL, 0);       // offset 8 again
        step(ANIMATE);
        seen.push_back(get(OBJ_MAPPING_FRAME));
    }
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x98, 0x98, 0x98, 0x98, 0x99, 0x99, 0x99, 0x99, 0xA1}));
}

// The per-frame step: animation, then the art of the new frame into 0xD400; under reversed
// gravity the y-flip the animation wrote is inverted.
TEST(Char1Animation, AnimateAndLoad) {
    for (uint8_t reverse : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "reverse " << (int)reverse);
        begin(A_TIMED);
        fixture_ram_write8(REVERSE_GRAVITY, reverse);
        set(OBJ_STATUS, 1);
        step(ANIMATE_AND_LOAD);
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), 0x30);
        EXPECT_EQ(flips(), reverse ? 3 : 1);
        EXPECT_EQ(queued(), (std::vector<transfer>{{0x3200E0 + 0x30 * 0x20, 0xD400, 0x10}}));
        EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), 0x30);
    }
}
