// The two script animators on synthetic animation tables: display times, new animations,
// the commands of each, the flip bits, and the edge cases of restarts and back steps.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t ANIMATE = 0x01ABE8;
constexpr uint32_t ANIMATE_TIMED = 0x01AC88;
constexpr uint32_t ANIM_TABLE = 0x018000;
constexpr uint32_t OBJ = 0xFFB000 + 0x4A * 30;

// Script n at ANIM_TABLE + 0x400 * (n + 1); script 9 lies before the table (negative offset).
uint32_t script_address(uint32_t n) { return n == 9 ? ANIM_TABLE - 0x300 : ANIM_TABLE + 0x400 * (n + 1); }

void build_rom(const std::vector<std::vector<uint8_t>>& scripts) {
    fixture_rom_reset(0x20000);
    for (uint32_t n = 0; n < 10; n++) fixture_rom_poke16(ANIM_TABLE + 2 * n, (uint16_t)(script_address(n) - ANIM_TABLE));
    for (uint32_t n = 0; n < scripts.size(); n++)
        fixture_rom_poke_bytes(script_address(n), scripts[n].data(), (uint32_t)scripts[n].size());
    fixture_reset();
}

// An object that starts animation `anim` on its next animator call.
void start_animation(uint8_t anim) {
    fixture_ram_write8(OBJ + OBJ_ANIM, anim);
    fixture_ram_write8(OBJ + OBJ_PREV_ANIM, (uint8_t)(anim + 1));
}

uint8_t field(uint32_t offset) { return fixture_ram_read8(OBJ + offset); }

uint8_t animate(uint32_t routine) {
    A0 = 0xFFFF0000u | (OBJ & 0xFFFF);
    A1 = ANIM_TABLE;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return field(OBJ_MAPPING_FRAME);
}

}  // namespace

// Display time 3: a new entry on calls 1, 5, 9 ...; the 0xFF at the end shows entry 0 in
// the same call. A changed animation number shows entry 0 of the new script at once.
TEST(Animate, DisplayTimeRestartAndNewAnimation) {
    build_rom({{}, {3, 0x10, 0x11, 0x12, 0xFF}, {5, 0x20, 0x21, 0xFF}});
    start_animation(1);
    std::vector<uint8_t> frames;
    for (int call = 0; call < 17; call++) frames.push_back(animate(ANIMATE));
    EXPECT_EQ(frames, (std::vector<uint8_t>{0x10, 0x10, 0x10, 0x10, 0x11, 0x11, 0x11, 0x11, 0x12, 0x12, 0x12,
                                             0x12, 0x10, 0x10, 0x10, 0x10, 0x11}));
    EXPECT_EQ(A1, script_address(1)) << "A1 ends at the script";

    fixture_ram_write8(OBJ + OBJ_ANIM, 2);
    EXPECT_EQ(animate(ANIMATE), 0x20);
    EXPECT_EQ(field(OBJ_ANIM_FRAME), 1);
    EXPECT_EQ(field(OBJ_PREV_ANIM), 2);
    EXPECT_EQ(field(OBJ_ANIM_TIMER), 5);
}

TEST(Animate, BackStepsAndRestartsThatLandOnHighBytes) {
    build_rom({{0, 0, 1, 2, 0xFE, 2},       // frames 0, 1, 2, then back 2
               {0, 0x90, 0xFF},             // restart onto a byte of 0x80 or more
               {0, 0x85, 0x01, 0xFE, 0x02}, // step back onto one
               {}, {}, {}, {}, {}, {},
               {1, 0x31, 0x32}});           // a script before the table
    start_animation(0);
    std::vector<uint8_t> frames;
    for (int call = 0; call < 7; call++) frames.push_back(animate(ANIMATE));
    EXPECT_EQ(frames, (std::vector<uint8_t>{0, 1, 2, 1, 2, 1, 2}));

    struct Case {
        uint8_t anim, anim_frame, mapping_frame;
    };
    for (const Case& c : {Case{1, 1, 0x90}, Case{2, 2, 0x85}}) {
        fixture_ram_write8(OBJ + OBJ_ANIM, c.anim);
        fixture_ram_write8(OBJ + OBJ_PREV_ANIM, c.anim);
        fixture_ram_write8(OBJ + OBJ_ANIM_FRAME, c.anim_frame);
        fixture_ram_write8(OBJ + OBJ_ANIM_TIMER, 0);
        fixture_ram_write8(OBJ + OBJ_ROUTINE, 2);
        EXPECT_EQ(animate(ANIMATE), c.mapping_frame) << "no command runs";
        EXPECT_EQ(field(OBJ_ANIM_FRAME), 1);
        EXPECT_EQ(field(OBJ_ANIM), c.anim);
        EXPECT_EQ(field(OBJ_ROUTINE), 2);
    }

    start_animation(9);
    EXPECT_EQ(animate(ANIMATE), 0x31);
}

// Every frame shown copies status bits 0-1 into render_flags bits 0-1; commands leave them.
TEST(Animate, FlipBitsFollowStatusOnShownFrames) {
    for (uint32_t routine : {ANIMATE, ANIMATE_TIMED}) {
        build_rom({{0, 0x07, 0xFD}, {0x07, 0, 0xFD, 0}});
        fixture_ram_write8(OBJ + OBJ_STATUS, 0xF1);
        fixture_ram_write8(OBJ + OBJ_RENDER_FLAGS, 0x86);
        start_animation(routine == ANIMATE ? 0 : 1);
        EXPECT_EQ(animate(routine), 0x07);
        EXPECT_EQ(field(OBJ_RENDER_FLAGS), 0x85);
        // The next entry is 0xFD (with argument 0): no frame, flips untouched.
        fixture_ram_write8(OBJ + OBJ_STATUS, 0x02);
        fixture_ram_write8(OBJ + OBJ_ANIM_TIMER, 0);
        animate(routine);
        EXPECT_EQ(field(OBJ_RENDER_FLAGS), 0x85);
        EXPECT_EQ(field(OBJ_ANIM), 0);
    }
}

// The commands of the first animator, each met as entry 0 of a new animation (display
// time 2).
TEST(Animate, Commands) {
    struct Case {
        uint8_t command, argument;
        uint8_t anim, routine, anim_frame, anim_timer;
        uint16_t x;
    };
    const Case cases[] = {
        {0xFD, 0x07, 0x07, 0x04, 0, 2, 0x1234},   // switch animation
        {0xFC, 0x00, 0x01, 0x06, 1, 0, 0x1234},   // next routine, next entry at once
        {0xFB, 0x00, 0x01, 0x04, 0, 2, 0x7F00},   // out of range
        {0xFA, 0x00, 0x01, 0x04, 0, 2, 0x1234},   // ignored
        {0x80, 0x00, 0x01, 0x04, 0, 2, 0x1234},   // ignored
    };
    for (const Case& c : cases) {
        build_rom({{}, {2, c.command, c.argument, 0x09}});
        fixture_ram_write8(OBJ + OBJ_ROUTINE, 4);
        fixture_ram_write32(OBJ + OBJ_X, 0x12345678);
        fixture_ram_write8(OBJ + OBJ_MAPPING_FRAME, 0x55);
        fixture_ram_write8(OBJ + OBJ_RENDER_FLAGS, 0x03);
        start_animation(1);
        EXPECT_EQ(animate(ANIMATE), 0x55) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM), c.anim) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ROUTINE), c.routine) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM_FRAME), c.anim_frame) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM_TIMER), c.anim_timer) << std::hex << (int)c.command;
        EXPECT_EQ(fixture_ram_read16(OBJ + OBJ_X), c.x) << std::hex << (int)c.command;
        EXPECT_EQ(fixture_ram_read16(OBJ + OBJ_X + 2), 0x5678) << "fraction kept";
        EXPECT_EQ(field(OBJ_RENDER_FLAGS), 0x03);
    }
    // An ignored command is met again after d + 1 calls; after 0xFC the next call shows
    // the following entry.
    build_rom({{}, {2, 0x80}});
    start_animation(1);
    std::vector<uint8_t> timers;
    for (int call = 0; call < 5; call++) {
        animate(ANIMATE);
        timers.push_back(field(OBJ_ANIM_TIMER));
    }
    EXPECT_EQ(timers, (std::vector<uint8_t>{2, 1, 0, 2, 1}));
    build_rom({{}, {2, 0xFC, 0x09}});
    start_animation(1);
    animate(ANIMATE);
    EXPECT_EQ(animate(ANIMATE), 0x09);
}

// The second animator: a display time per entry, restart and back steps.
TEST(AnimateTimed, EntriesWithTheirOwnDisplayTimes) {
    build_rom({{0x10, 1, 0x11, 0, 0xFF, 0}, {0x10, 0, 0x11, 0, 0xFE, 2}});
    start_animation(0);
    std::vector<uint8_t> frames, timers;
    for (int call = 0; call < 7; call++) {
        frames.push_back(animate(ANIMATE_TIMED));
        timers.push_back(field(OBJ_ANIM_TIMER));
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{0x10, 0x10, 0x11, 0x10, 0x10, 0x11, 0x10}));
    EXPECT_EQ(timers, (std::vector<uint8_t>{1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(A1, script_address(0));

    start_animation(1);
    frames.clear();
    for (int call = 0; call < 5; call++) frames.push_back(animate(ANIMATE_TIMED));
    EXPECT_EQ(frames, (std::vector<uint8_t>{0x10, 0x11, 0x10, 0x11, 0x10}));
}

// A back step whose entry offset is 0x100 or more steps back only the offset's low byte.
TEST(AnimateTimed, BackStepKeepsTheOffsetsHighByte) {
    std::vector<uint8_t> script(0x200, 0);
    script[0x0FE] = 0x66;   // entry 0x7F by the whole offset
    script[0x0FF] = 0x07;
    script[0x100] = 0xFE;   // entry 0x80: back 1
    script[0x101] = 0x01;
    script[0x1FE] = 0x33;   // where the low byte's step lands
    script[0x1FF] = 0x05;
    build_rom({script});
    fixture_ram_write8(OBJ + OBJ_ANIM, 0);
    fixture_ram_write8(OBJ + OBJ_PREV_ANIM, 0);
    fixture_ram_write8(OBJ + OBJ_ANIM_FRAME, 0x80);
    fixture_ram_write8(OBJ + OBJ_ANIM_TIMER, 0);
    EXPECT_EQ(animate(ANIMATE_TIMED), 0x33);
    EXPECT_EQ(field(OBJ_ANIM_TIMER), 5);
    EXPECT_EQ(field(OBJ_ANIM_FRAME), 0x80);
}

// The commands of the second animator; 0xFB is no command there. Ignored entries leave
// the timer at 0xFF, so they are met again after 256 calls.
TEST(AnimateTimed, Commands) {
    struct Case {
        uint8_t command, argument;
        uint8_t anim, routine, anim_frame, anim_timer;
    };
    const Case cases[] = {
        {0xFD, 0x07, 0x07, 0x04, 0, 0xFF},
        {0xFC, 0x00, 0x01, 0x06, 1, 0x00},
        {0xFB, 0x00, 0x01, 0x04, 0, 0xFF},
        {0x80, 0x00, 0x01, 0x04, 0, 0xFF},
    };
    for (const Case& c : cases) {
        build_rom({{}, {c.command, c.argument, 0x09, 0x00}});
        fixture_ram_write8(OBJ + OBJ_ROUTINE, 4);
        fixture_ram_write16(OBJ + OBJ_X, 0x1234);
        fixture_ram_write8(OBJ + OBJ_MAPPING_FRAME, 0x55);
        start_animation(1);
        EXPECT_EQ(animate(ANIMATE_TIMED), 0x55) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM), c.anim) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ROUTINE), c.routine) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM_FRAME), c.anim_frame) << std::hex << (int)c.command;
        EXPECT_EQ(field(OBJ_ANIM_TIMER), c.anim_timer) << std::hex << (int)c.command;
        EXPECT_EQ(fixture_ram_read16(OBJ + OBJ_X), 0x1234) << std::hex << (int)c.command;
    }
    build_rom({{}, {0x80, 0x00}});
    start_animation(1);
    animate(ANIMATE_TIMED);
    for (int call = 0; call < 255; call++) animate(ANIMATE_TIMED);
    EXPECT_EQ(field(OBJ_ANIM_TIMER), 0);
    animate(ANIMATE_TIMED);
    EXPECT_EQ(field(OBJ_ANIM_TIMER), 0xFF) << "the entry is taken again";
}
