// Character 1 in the competition presentation: its interpreter's frame-byte limit, walking,
// rolling, pushing and the direction animation with their own lists, and the art loaders
// that queue the current frame on every call into the slot of the object.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/game/partner/char1_anim_fixture.h"

using namespace art_fx;
using namespace c1anim_fx;

namespace {

constexpr uint32_t ANIMATE = 0x015CD0;
constexpr uint32_t ANIMATE_AND_LOAD = 0x015842;
constexpr uint32_t CHAR1_ART = 0x016050, ATTACHED_ART = 0x016022;
constexpr uint32_t TABLE = 0x015F60;
constexpr uint32_t SCRIPTS = 0x017000;
constexpr uint32_t CHAR1_PIECES = 0x2A013E, ATTACHED_PIECES = 0x2A024C;

enum : uint8_t { A_WALK = 0, A_ROLL = 1, A_DIRECTION = 2, A_LIMIT = 3 };

// Lists: walking from 0x10, running 0x40, rolling 0x70, fast rolling 0x78, pushing 0x80,
// direction 0x90 (then a 0xFC); character 1's art frames 0x21 and 0xEF are one tile each,
// tile f; the attached sprite's frame 3 three pieces, frame 4 none.
void begin(uint8_t anim) {
    fixture_rom_reset(0x400000);
    script_table(TABLE, SCRIPTS, {{0xFF, 0x01, 0xFF}, {0xFE, 0x01, 0xFF}, {0x81, 0x01, 0xFF}, {0, 0xEF, 0xF5, 0x11, 0xFF}});
    bytes(0x015FA2, {0xEE, 0x10, 0x11, 0x12, 0x13, 0xFF});
    bytes(0x015FA8, {0xEE, 0x40, 0x41, 0x42, 0x43, 0xFF});
    bytes(0x015FAE, {0xEE, 0x70, 0x71, 0x72, 0xFF});
    bytes(0x015FB3, {0xEE, 0x78, 0x79, 0x7A, 0xFF});
    bytes(0x015FB8, {0xEE, 0x80, 0x81, 0x82, 0x83, 0xFF});
    bytes(0x0162D2, {0xEE, 0x90, 0x91, 0xFC});
    // The two offset tables overlap in this layout: only frames whose entries stay apart.
    pieces(CHAR1_PIECES, 0x21, {0x21});
    pieces(CHAR1_PIECES, 0xEF, {0xEF});
    pieces(ATTACHED_PIECES, 3, {0x1002, 0x0000, 0x2008});
    pieces(ATTACHED_PIECES, 4, {});
    start(anim);
}

}  // namespace

// Frame bytes stop at 0xEF: a byte 0xF5 holds the script on its position for ever.
TEST(Char1SplitAnimation, FrameBytesBelow0xF0) {
    begin(A_LIMIT);
    std::vector<uint8_t> seen;
    for (int i = 0; i < 4; i++) {
        step(ANIMATE);
        seen.push_back(get(OBJ_MAPPING_FRAME));
    }
    EXPECT_EQ(seen, (std::vector<uint8_t>{0xEF, 0xEF, 0xEF, 0xEF}));
    EXPECT_EQ(get(OBJ_ANIM_FRAME), 1);
}

// Walking (3 x the sector) below 0x600, running (2 x) from it, doubled speed included;
// rolling by speed with the fast list from 0x600; pushing (0x800 - speed) >> 6 for every
// character, with the flips by the facing only.
TEST(Char1SplitAnimation, WalkRollPush) {
    struct Case {
        const char* what;
        uint8_t anim, status, secondary, angle;
        int16_t speed;
        uint8_t frame, timer, flips;
    } cases[] = {
        {"walk 0x5FF, sector 2", A_WALK, 0, 0, 0x40, 0x5FF, 0x10 + 6, 2, 3},
        {"run 0x600", A_WALK, 0, 0, 0x40, 0x600, 0x40 + 4, 2, 3},
        {"doubled 0x300", A_WALK, 0, 0x80, 0x00, 0x300, 0x40, 2, 0},
        {"roll 0x5FF", A_ROLL, 1, 0, 0x40, 0x5FF, 0x70, 0, 1},
        {"roll 0x600", A_ROLL, 0, 0, 0x40, -0x600, 0x78, 0, 0},
        {"roll 0x100", A_ROLL, 0, 0, 0x40, 0x100, 0x70, 3, 0},
        {"push at 0", A_WALK, 0x20, 0, 0x40, 0, 0x80, 0x20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.anim);
        set(OBJ_PREV_ANIM, c.anim);
        set(OBJ_CHAR_ID, 1);
        set(OBJ_STATUS, c.status);
        set(OBJ_STATUS_SECONDARY, c.secondary);
        set(OBJ_ANGLE, c.angle);
        set_speed(c.speed);
        step(ANIMATE);
        EXPECT_EQ(get(OBJ_MAPPING_FRAME), c.frame);
        EXPECT_EQ(get(OBJ_ANIM_TIMER), c.timer);
        EXPECT_EQ(flips(), c.flips);
    }
}

// Direction animation: 3 x the sector of the turned angle as the offset, a step every 4
// calls, and a command byte still adds the offset.
TEST(Char1SplitAnimation, DirectionAnimation) {
    begin(A_DIRECTION);
    fixture_ram_write16(OTHER + OBJ_XVEL, 0);   // angle 0x40: NOT 0x40 + 0x10 = 0xCF, sector 2
    std::vector<uint8_t> seen;
    for (int i = 0; i < 9; i++) {
        step(ANIMATE);
        seen.push_back(get(OBJ_MAPPING_FRAME));
    }
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x96, 0x96, 0x96, 0x96, 0x97, 0x97, 0x97, 0x97, 0x9D}));
    EXPECT_EQ(flips(), 3);
    begin(A_DIRECTION);
    fixture_ram_write16(OTHER + OBJ_XVEL, 0x100);   // angle 0, facing left: 0x90, sector 0
    set(OBJ_STATUS, 1);
    step(ANIMATE);
    EXPECT_EQ(get(OBJ_MAPPING_FRAME), 0x90);
    EXPECT_EQ(flips(), 2);
}

// The loaders queue the current frame on every call: character 1 into 0xD000 in slot 0 and
// 0xD400 elsewhere, the attached sprite into 0xD600 in slot 97 and 0xD200 elsewhere.
TEST(Char1SplitAnimation, ArtLoaders) {
    struct Case {
        uint32_t routine, slot;
        uint8_t frame;
        std::vector<transfer> once;
    } cases[] = {
        {CHAR1_ART, 0xFFFFB000, 0x21, {{0x33A840 + 0x21 * 0x20, 0xD000, 0x10}}},
        {CHAR1_ART, 0xFFFFB04A, 0x21, {{0x33A840 + 0x21 * 0x20, 0xD400, 0x10}}},
        {ATTACHED_ART, 0xFFFFCC0A, 3,
         {{0x33D5E0 + 0x40, 0xD600, 0x20}, {0x33D5E0, 0xD640, 0x10}, {0x33D5E0 + 0x100, 0xD660, 0x30}}},
        {ATTACHED_ART, 0xFFFFCBC0, 3,
         {{0x33D5E0 + 0x40, 0xD200, 0x20}, {0x33D5E0, 0xD240, 0x10}, {0x33D5E0 + 0x100, 0xD260, 0x30}}},
        {ATTACHED_ART, 0xFFFFCC0A, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " slot " << c.slot << " frame " << (int)c.frame);
        begin(A_WALK);
        fixture_ram_write8(c.slot + OBJ_MAPPING_FRAME, c.frame);
        call_with(c.routine, c.slot);
        call_with(c.routine, c.slot);
        std::vector<transfer> twice = c.once;
        twice.insert(twice.end(), c.once.begin(), c.once.end());
        EXPECT_EQ(queued(), twice);
    }
}

// In the competition, character 1's per-frame step runs this animation and loader instead
// of the full-screen ones: no loaded-frame byte, no gravity flip.
TEST(Char1SplitAnimation, AnimateAndLoadInTheCompetition) {
    begin(A_LIMIT);
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    step(ANIMATE_AND_LOAD);
    step(ANIMATE_AND_LOAD);
    EXPECT_EQ(get(OBJ_MAPPING_FRAME), 0xEF);
    EXPECT_EQ(flips(), 0);
    const transfer t{0x33A840 + 0xEF * 0x20, 0xD400, 0x10};
    EXPECT_EQ(queued(), (std::vector<transfer>{t, t}));
    EXPECT_EQ(fixture_ram_read8(P2_LOADED_ART_FRAME), 0);
}
