// Frame scripts: the step routines of every form on synthetic ROM scripts (timing, the
// three commands, the flips, what D2 reports), the start and stop companions, animating a
// character from a pair script, the speed animators, and command bytes without a handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/frame_scripts.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;            // slot 4
constexpr uint32_t SLOT_A0 = 0xFFFFB128;
constexpr uint32_t SCRIPT = 0x002000;
constexpr uint32_t OTHER_SCRIPT = 0x002100;
constexpr uint32_t CALLBACK = 0x3F3000;        // test routine: records, then changes anim_frame
constexpr uint32_t CHAR_ROUTINE = 0x3F3010;    // test routine: a character's own routine
constexpr uint32_t CHAR_TABLE = 0x085FB8;

struct Seen {
    int calls = 0;
    uint32_t a0 = 0, a1 = 0;
    uint8_t anim_frame = 0, anim_timer = 0, mapping_frame = 0;
};
Seen s_callback, s_character;
std::vector<std::string> s_order;
bool s_callback_moves_script;   // the callback sets anim_frame to 7

uint32_t test_callback(uint32_t) {
    s_callback.calls++;
    s_callback.a0 = A0;
    s_callback.a1 = A1;
    s_callback.anim_frame = read8(A0 + OBJ_ANIM_FRAME);
    s_callback.anim_timer = read8(A0 + OBJ_ANIM_TIMER);
    if (s_callback_moves_script) write8(A0 + OBJ_ANIM_FRAME, 7);
    s_order.push_back("callback");
    return 0;
}
uint32_t test_character(uint32_t) {
    s_character.calls++;
    s_character.a0 = A0;
    s_character.mapping_frame = read8(A0 + OBJ_MAPPING_FRAME);
    s_order.push_back("character");
    return 0;
}

class FrameScripts : public ::testing::Test {
protected:
    std::vector<dispatch_entry> table;
    void SetUp() override {
        fixture_rom_reset(0x90000);
        fixture_rom_poke32(CHAR_TABLE, CHAR_ROUTINE);
        fixture_rom_poke32(CHAR_TABLE + 4, CHAR_ROUTINE);
        fixture_rom_poke32(CHAR_TABLE + 8, CHAR_ROUTINE);
        frame_script_bad_command_log_reset();
    }
    void TearDown() override { restore_program_routines(); }
    // Call after poking the scripts: resets the machine, the test routines and what they saw.
    void reset() {
        s_callback = Seen();
        s_character = Seen();
        s_order.clear();
        s_callback_moves_script = false;
        fixture_reset();
        install_framework_routines(table, {{CALLBACK, test_callback}, {CHAR_ROUTINE, test_character}});
        fixture_ram_write32(SLOT + OBJ_CALLBACK, CALLBACK);
        A0 = SLOT_A0;
    }
    void poke(uint32_t at, std::initializer_list<uint8_t> bytes) {
        uint32_t a = at;
        for (uint8_t b : bytes) fixture_rom_poke8(a++, b);
    }
    void start(uint32_t script) {
        A0 = SLOT_A0;
        A1 = script;
        fixture_call(0x084580);
    }
    // One step through a routine with A0 = the slot; D2 starts with a marker. Returns the
    // call's result; the stack must balance.
    fixture_call_result step(uint32_t routine) {
        A0 = SLOT_A0;
        D2 = 0x5A5A5A5A;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(A0, SLOT_A0);
        return r;
    }
    uint8_t frame() { return fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME); }
    uint8_t anim_frame() { return fixture_ram_read8(SLOT + OBJ_ANIM_FRAME); }
    uint8_t anim_timer() { return fixture_ram_read8(SLOT + OBJ_ANIM_TIMER); }
};

}  // namespace

// The one-byte script 03 10 11 12 FC, just started: step 1 at the first call, each step for
// four calls, the restart at call 9 shows the first entry, the loop goes on.
TEST_F(FrameScripts, OneByteScriptTimingAndRestart) {
    poke(SCRIPT, {0x03, 0x10, 0x11, 0x12, 0xFC});
    reset();
    fixture_ram_write8(SLOT + OBJ_MAPPING_FRAME, 0x33);
    start(SCRIPT);
    EXPECT_EQ(frame(), 0x33u);                   // starting leaves the frame
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_SCRIPT_PTR), SCRIPT);
    const uint8_t expected[] = {0x11, 0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x12, 0x10, 0x10, 0x10, 0x10, 0x11};
    for (int call = 1; call <= 13; call++) {
        step(0x084400);
        SCOPED_TRACE(call);
        EXPECT_EQ(frame(), expected[call - 1]);
        EXPECT_EQ(A1, SCRIPT);
        if (call == 9) {
            EXPECT_EQ(anim_timer(), 3u);
            EXPECT_EQ(anim_frame(), 0u);
        }
    }
    EXPECT_EQ(D2, 0x5A5A5A5Au);                  // the plain form reports nothing
}

// The entry without a loader steps the script in A1, whatever script_ptr holds.
TEST_F(FrameScripts, DirectEntryUsesA1) {
    poke(SCRIPT, {0x00, 0x10, 0x11, 0x12, 0xFC});
    poke(OTHER_SCRIPT, {0x00, 0x20, 0x21});
    reset();
    start(SCRIPT);
    A1 = OTHER_SCRIPT;
    step(0x084404);
    EXPECT_EQ(frame(), 0x21u);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_SCRIPT_PTR), SCRIPT);
}

// A delay of 0xFF lasts one call like 0; 0x80 holds a step for 129 calls.
TEST_F(FrameScripts, DelayIsASignedByte) {
    struct Case {
        uint8_t delay;
        int calls_per_step;
    } cases[] = {{0x00, 1}, {0xFF, 1}, {0x81, 1}, {0x7F, 128}, {0x80, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        poke(SCRIPT, {c.delay, 0x10, 0x11, 0x12, 0xFC});
        reset();
        start(SCRIPT);
        step(0x084400);
        ASSERT_EQ(frame(), 0x11u);
        int calls = 0;
        while (frame() == 0x11 && calls < 1000) {
            step(0x084400);
            calls++;
        }
        EXPECT_EQ(calls, c.calls_per_step);
        EXPECT_EQ(frame(), 0x12u);
    }
}

// The jump moves the script by its operand from the script's start, not from the command,
// and shows the new script's first entry; the stop command runs the callback (A0 the
// object, A1 the callback) with anim_timer 0, and anim_frame is 0 after it whatever the
// callback did. Every form, with the D2 it reports.
TEST_F(FrameScripts, CommandsOfEveryForm) {
    struct Form {
        uint32_t routine;
        bool pairs;        // frame_pair_script
        bool escape;       // commands behind 0xFF
        uint32_t d2_restart, d2_jump, d2_stop;   // 0x5A5A5A5A: not written
    };
    const uint32_t none = 0x5A5A5A5A, minus1 = 0xFFFFFFFF;
    const Form forms[] = {
        {0x084400, false, false, none, none, none},
        {0x084464, false, false, none, none, none},
        {0x084498, false, false, none, none, none},
        {0x08450E, false, true, minus1, minus1, minus1},
        {0x08459C, true, false, 1, 1, minus1},
        {0x08460E, true, false, 1, 1, minus1},
        {0x08464A, true, false, 1, 1, minus1},
        {0x084688, true, true, minus1, minus1, minus1},
    };
    // The new script lies 6 bytes before the current one.
    const uint32_t target = SCRIPT - 6;
    for (const Form& f : forms) {
        SCOPED_TRACE(testing::Message() << std::hex << f.routine);
        for (int command = 0; command < 3; command++) {
            SCOPED_TRACE(command);
            if (f.pairs) {
                poke(target, {0x30, 0x05});
                if (!f.escape) {
                    const uint8_t cmd[3][2] = {{0xFC, 0x00}, {0xF8, 0xFA}, {0xF4, 0x00}};
                    poke(SCRIPT, {0x20, 0x02, 0x21, 0x00, cmd[command][0], cmd[command][1]});
                } else {
                    const uint8_t cmd[3][3] = {{0xFF, 0xFC, 0x00}, {0xFF, 0xF8, 0xFA}, {0xFF, 0xF4, 0x00}};
                    poke(SCRIPT, {0x20, 0x02, 0x21, 0x00, cmd[command][0], cmd[command][1], cmd[command][2]});
                }
            } else {
                poke(target, {0x05, 0x30});
                if (!f.escape) {
                    const uint8_t cmd[3][2] = {{0xFC, 0x00}, {0xF8, 0xFA}, {0xF4, 0x00}};
                    poke(SCRIPT, {0x00, 0x20, 0x21, cmd[command][0], cmd[command][1]});
                } else {
                    const uint8_t cmd[3][3] = {{0xFF, 0xFC, 0x00}, {0xFF, 0xF8, 0xFA}, {0xFF, 0xF4, 0x00}};
                    poke(SCRIPT, {0x00, 0x20, 0x21, cmd[command][0], cmd[command][1], cmd[command][2]});
                }
            }
            reset();
            s_callback_moves_script = true;
            fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
            step(f.routine);                     // step 1: 0x21
            ASSERT_EQ(frame(), 0x21u);
            step(f.routine);                     // the command
            EXPECT_EQ(anim_frame(), 0u);
            if (command == 0) {
                EXPECT_EQ(frame(), 0x20u);
                EXPECT_EQ(anim_timer(), f.pairs ? 0x02u : 0x00u);
                EXPECT_EQ(D2, f.d2_restart);
                EXPECT_EQ(s_callback.calls, 0);
            } else if (command == 1) {
                EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_SCRIPT_PTR), target);
                EXPECT_EQ(A1, target);
                EXPECT_EQ(frame(), 0x30u);
                EXPECT_EQ(anim_timer(), 0x05u);
                EXPECT_EQ(D2, f.d2_jump);
            } else {
                EXPECT_EQ(s_callback.calls, 1);
                EXPECT_EQ(s_callback.a0, SLOT_A0);
                EXPECT_EQ(s_callback.a1, CALLBACK);
                EXPECT_EQ(s_callback.anim_timer, 0u);
                EXPECT_EQ(s_callback.anim_frame, f.pairs ? 4u : 2u);   // the command's position
                EXPECT_EQ(anim_timer(), 0u);
                EXPECT_EQ(frame(), 0x21u);
                EXPECT_EQ(D2, f.d2_stop);
            }
        }
    }
}

// After a stop, the next call plays the script from step 1 again.
TEST_F(FrameScripts, StopThenStepOneAgain) {
    poke(SCRIPT, {0x00, 0x10, 0x11, 0xF4});
    reset();
    start(SCRIPT);
    step(0x084400);
    step(0x084400);
    ASSERT_EQ(s_callback.calls, 1);
    step(0x084400);
    EXPECT_EQ(frame(), 0x11u);
    EXPECT_EQ(anim_frame(), 1u);
}

// The flip forms: bit 6 of a frame byte shows the frame without it and inverts the flip
// bit of their axis; two such frames in a row leave the flip as it was.
TEST_F(FrameScripts, FlipForms) {
    struct Form {
        uint32_t routine;
        bool pairs;
        uint8_t flip_bit;
    } forms[] = {{0x084464, false, 0x01}, {0x084498, false, 0x02}, {0x08460E, true, 0x01}, {0x08464A, true, 0x02}};
    for (const Form& f : forms) {
        SCOPED_TRACE(testing::Message() << std::hex << f.routine);
        if (f.pairs) poke(SCRIPT, {0x00, 0x00, 0x45, 0x00, 0x46, 0x00, 0x07, 0x00, 0xFC, 0x00});
        else poke(SCRIPT, {0x00, 0x00, 0x45, 0x46, 0x07, 0xFC});
        reset();
        fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x84);
        fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
        step(f.routine);
        EXPECT_EQ(frame(), 0x05u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x84u | f.flip_bit);
        if (f.pairs) {
            EXPECT_EQ(D2, 1u);
        }
        step(f.routine);
        EXPECT_EQ(frame(), 0x06u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x84u);
        step(f.routine);
        EXPECT_EQ(frame(), 0x07u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x84u);
    }
}

// The 0xFF forms show every other byte as a frame (0x85 included) and report 0 while
// waiting, 1 for a new frame; the pair forms read each pair's own delay.
TEST_F(FrameScripts, EscapeFormsAndPairDelays) {
    poke(SCRIPT, {0x01, 0x10, 0x85, 0xFE, 0xFF, 0xFC});
    poke(OTHER_SCRIPT, {0x10, 0x00, 0x85, 0x02, 0xFE, 0x00, 0xFF, 0xFC});
    reset();
    start(SCRIPT);
    step(0x08450E);
    EXPECT_EQ(frame(), 0x85u);
    EXPECT_EQ(D2, 1u);
    EXPECT_EQ(A2, SCRIPT + 3);
    step(0x08450E);
    EXPECT_EQ(D2, 0u);
    step(0x08450E);
    EXPECT_EQ(frame(), 0xFEu);
    EXPECT_EQ(D2, 1u);

    start(OTHER_SCRIPT);
    const struct {
        uint8_t frame;
        uint32_t d2;
    } calls[] = {{0x85, 1}, {0x85, 0}, {0x85, 0}, {0xFE, 1}, {0x10, 0xFFFFFFFF}};
    for (const auto& c : calls) {
        step(0x084688);
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(D2, c.d2);
    }
}

// The start and stop companions.
TEST_F(FrameScripts, StartAndStopMotion) {
    reset();
    fixture_ram_write8(SLOT + OBJ_ANIM_FRAME, 9);
    fixture_ram_write8(SLOT + OBJ_ANIM_TIMER, 9);
    start(OTHER_SCRIPT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_SCRIPT_PTR), OTHER_SCRIPT);
    EXPECT_EQ(anim_frame(), 0u);
    EXPECT_EQ(anim_timer(), 0u);

    const uint32_t other = 0xFFB172;             // slot 5
    fixture_ram_write32(other + OBJ_XVEL, 0x12345678);
    fixture_ram_write16(other + OBJ_GROUND_VEL, 0x9ABC);
    fixture_ram_write16(SLOT + OBJ_XVEL, 0x1111);
    A0 = SLOT_A0;
    A1 = 0xFFFFB172;
    fixture_call(0x08458E);
    EXPECT_EQ(fixture_ram_read32(other + OBJ_XVEL), 0u);
    EXPECT_EQ(fixture_ram_read16(other + OBJ_GROUND_VEL), 0u);
    EXPECT_TRUE(Z());
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_XVEL), 0x1111u);
}

// Animating a character from a (frame, flip) pair script: its own routine runs on every
// call; a new pair sets the frame and the x-flip; the 0 frame runs the character's routine
// and then the caller's callback, which returns to the caller.
TEST_F(FrameScripts, AnimateCharacter) {
    const uint32_t character = 0xFFB000;
    poke(SCRIPT, {0x01, 0x00, 0x00, 0x08, 0x01, 0x09, 0x00, 0x00, 0x00});
    reset();
    fixture_ram_write32(character + OBJ_CODE, 0x3F0000);
    fixture_ram_write8(character + OBJ_RENDER_FLAGS, 0x80);
    auto call = [&]() {
        A0 = SLOT_A0;
        A1 = 0xFFFFB000;
        A2 = SCRIPT;
        fixture_call_result r = fixture_call(0x0844CE);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A0, SLOT_A0);
    };
    call();   // timer 0 -> -1: pair at 2: frame 8, flipped
    EXPECT_EQ(fixture_ram_read8(character + OBJ_MAPPING_FRAME), 8u);
    EXPECT_EQ(fixture_ram_read8(character + OBJ_RENDER_FLAGS), 0x81u);
    EXPECT_EQ(fixture_ram_read8(character + OBJ_ANIM_TIMER), 1u);
    EXPECT_EQ(s_character.calls, 1);
    EXPECT_EQ(s_character.a0, 0xFFFFB000u);
    EXPECT_EQ(s_character.mapping_frame, 8u);
    call();   // waiting: the character's routine still runs
    EXPECT_EQ(s_character.calls, 2);
    call();   // frame 9, not flipped
    EXPECT_EQ(fixture_ram_read8(character + OBJ_MAPPING_FRAME), 9u);
    EXPECT_EQ(fixture_ram_read8(character + OBJ_RENDER_FLAGS), 0x80u);
    call();
    s_order.clear();
    call();   // the 0 frame
    EXPECT_EQ(s_order, (std::vector<std::string>{"character", "callback"}));
    EXPECT_EQ(s_callback.a0, SLOT_A0);
    EXPECT_EQ(fixture_ram_read8(character + OBJ_MAPPING_FRAME), 9u);
    EXPECT_EQ(fixture_ram_read8(character + OBJ_ANIM_TIMER), 1u);   // reloaded
    EXPECT_EQ(fixture_ram_read8(character + OBJ_ANIM_FRAME), 6u);   // advanced
}

// The accelerating animator: start delay 1, one pass at delay 0, frames 0x0A 0x0B: the
// callback at the end of the first pass at delay 0, then a fresh start.
TEST_F(FrameScripts, AcceleratingAnimation) {
    struct Case {
        uint8_t passes;
        std::vector<std::pair<uint8_t, uint32_t>> calls;   // frame shown, D2
        int callback_at;                                   // call number, 0 = none
    };
    const uint32_t m1 = 0xFFFFFFFF;
    const Case cases[] = {
        {1, {{0x0B, 1}, {0x0B, 0}, {0x0A, 1}, {0x0B, 1}, {0x0A, m1}, {0x0B, 1}}, 5},
        {2, {{0x0B, 1}, {0x0B, 0}, {0x0A, 1}, {0x0B, 1}, {0x0A, m1}, {0x0B, 1}, {0x0A, m1}}, 7},
        {0, {{0x0B, 1}, {0x0B, 0}, {0x0A, 1}, {0x0B, 1}, {0x0A, m1}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        poke(SCRIPT, {0x01, c.passes, 0x0A, 0x0B, 0x80});
        reset();
        fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
        for (size_t i = 0; i < c.calls.size(); i++) {
            SCOPED_TRACE(i + 1);
            step(0x084700);
            EXPECT_EQ(frame(), c.calls[i].first);
            EXPECT_EQ(D2, c.calls[i].second);
            EXPECT_EQ(s_callback.calls, (int)(i + 1) >= c.callback_at ? 1 : 0);
        }
        EXPECT_EQ(s_callback.a0, SLOT_A0);
    }
    // Start delay 0: one frame per step from the start, a pass at every list end.
    poke(SCRIPT, {0x00, 0x03, 0x0A, 0x0B, 0x80});
    reset();
    fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
    step(0x084700);
    EXPECT_EQ(frame(), 0x0Bu);
    step(0x084700);
    EXPECT_EQ(frame(), 0x0Au);
    EXPECT_EQ(D2, 0xFFFFFFFFu);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_TIMER + 1), 1u);
}

// The decelerating animator: maximum delay 2, frames 0x02 0x03 (the first frame byte is
// also the pass limit, 2): the delay grows by one per pass until it would reach 2; each
// list end at the maximum counts a pass; the second jumps to the callback. D2 is left as
// it was on a call that only counts down.
TEST_F(FrameScripts, DeceleratingAnimation) {
    poke(SCRIPT, {0x02, 0x02, 0x03, 0x80});
    reset();
    fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
    const uint32_t w = 0x5A5A5A5A;
    const struct {
        uint8_t frame;
        uint32_t d2;
    } calls[] = {{3, 0}, {2, 1}, {2, w}, {3, 1}, {3, w}, {2, 2}, {2, w}, {2, w}, {3, 1}, {3, w}, {2, 2}};
    for (size_t i = 0; i < sizeof calls / sizeof calls[0]; i++) {
        SCOPED_TRACE(i + 1);
        step(0x084780);
        EXPECT_EQ(frame(), calls[i].frame);
        EXPECT_EQ(D2 & 0xFF, calls[i].d2 & 0xFF);
        EXPECT_EQ(s_callback.calls, i + 1 == 11 ? 1 : 0);
    }
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_FRAMEWORK_FLAGS) & 0x20, 0u);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_TIMER + 1), 0u);

    // Maximum delay 0: every frame step counts a pass.
    poke(SCRIPT, {0x00, 0x02, 0x03, 0x80});
    reset();
    fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
    step(0x084780);
    EXPECT_EQ(s_callback.calls, 0);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_TIMER + 1), 1u);
    step(0x084780);
    EXPECT_EQ(s_callback.calls, 1);
}

// A command byte with no handler runs no handler: the step ends as after a command
// (anim_frame 0, D2 = -1 in the reporting forms, nothing else changed), and each script
// is logged once.
TEST_F(FrameScripts, CommandWithoutHandlerEndsTheStep) {
    struct Form {
        uint32_t routine;
        std::vector<uint8_t> script;     // step 1 is the bad command
        uint32_t d2;
    };
    const uint32_t none = 0x5A5A5A5A, minus1 = 0xFFFFFFFF;
    const Form forms[] = {
        {0x084400, {0x00, 0x10, 0x85, 0x00}, none},
        {0x084464, {0x00, 0x10, 0xC0, 0x00}, none},
        {0x084498, {0x00, 0x10, 0xFF, 0x00}, none},
        {0x08450E, {0x00, 0x10, 0xFF, 0x80, 0x00}, minus1},
        {0x08459C, {0x10, 0x00, 0xFA, 0x00}, minus1},
        {0x08460E, {0x10, 0x00, 0x80, 0x00}, minus1},
        {0x08464A, {0x10, 0x00, 0xF0, 0x00}, minus1},
        {0x084688, {0x10, 0x00, 0xFF, 0x00, 0x00}, minus1},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(testing::Message() << std::hex << f.routine);
        fixture_rom_reset(0x90000);
        for (size_t i = 0; i < f.script.size(); i++) fixture_rom_poke8(SCRIPT + (uint32_t)i, f.script[i]);
        frame_script_bad_command_log_reset();
        reset();
        fixture_ram_write32(SLOT + OBJ_SCRIPT_PTR, SCRIPT);
        fixture_ram_write8(SLOT + OBJ_MAPPING_FRAME, 0x44);
        testing::internal::CaptureStderr();
        step(f.routine);
        step(f.routine);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(anim_frame(), 0u);
        EXPECT_EQ(frame(), 0x44u);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_SCRIPT_PTR), SCRIPT);
        EXPECT_EQ(s_callback.calls, 0);
        EXPECT_EQ(D2, f.d2);
        EXPECT_EQ(g_frame_script_bad_commands, 2u);
        EXPECT_NE(log.find("$002000"), std::string::npos) << log;
        EXPECT_EQ(log.find('\n'), log.rfind('\n')) << "one line per script: " << log;
    }
    // Another script is logged on its own.
    fixture_rom_reset(0x90000);
    poke(SCRIPT, {0x00, 0x10, 0x85});
    poke(OTHER_SCRIPT, {0x00, 0x10, 0x86});
    frame_script_bad_command_log_reset();
    reset();
    testing::internal::CaptureStderr();
    A1 = SCRIPT;
    start(SCRIPT);
    step(0x084400);
    step(0x084400);
    start(OTHER_SCRIPT);
    step(0x084400);
    step(0x084400);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("$002000"), std::string::npos);
    EXPECT_NE(log.find("$002100"), std::string::npos);
    EXPECT_EQ(g_frame_script_bad_commands, 4u);
}
