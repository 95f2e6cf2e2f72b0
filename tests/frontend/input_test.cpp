// The input callback's sources and their priority.
#include "frontend/frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

int s_pad_held_x;  // the fake controller holds button 7 (X) only
int fake_gamepad(int button) { return button == 7 ? s_pad_held_x : 0; }

TEST(Input, PadBitLayout)
{
    const int bits[12] = {0, 1, 2, 3, 6, 4, 5, -1, -1, -1, 7, -1};
    for (int b = 0; b < 12; b++) EXPECT_EQ(input_pad_bit(b), bits[b]) << b;
}

TEST(Input, SourcesInPriorityOrder)
{
    uint8_t keys[SDL_NUM_SCANCODES] = {0};
    keys[SDL_SCANCODE_LEFT] = 1;
    keys[SDL_SCANCODE_Z] = 1;  // A
    s_pad_held_x = 1;
    input_sources base = {};
    base.keys = keys;
    base.gamepad = fake_gamepad;

    struct row {
        const char* what;
        int script_active; uint8_t mask;
        uint32_t frame, start, right;
        int override_active; uint8_t pad;
        int player, button, expect;
    };
    const row rows[] = {
        {"player 1 never", 0, 0, 0, 0, 0, 0, 0, 1, 2, 0},
        {"player 1 even with a script", 1, 0xFF, 0, 0, 0, 0, 0, 1, 0, 0},
        {"keyboard left", 0, 0, 0, 0, 0, 0, 0, 0, 2, 1},
        {"keyboard A", 0, 0, 0, 0, 0, 0, 0, 0, 4, 1},
        {"X only from the controller", 0, 0, 0, 0, 0, 0, 0, 0, 7, 1},
        {"script decides alone: key ignored", 1, 0x00, 0, 0, 0, 0, 0, 0, 2, 0},
        {"script bit 6 is A", 1, 0x40, 0, 0, 0, 0, 0, 0, 4, 1},
        {"script: X has no bit", 1, 0xFF, 0, 0, 0, 0, 0, 0, 7, 0},
        {"start at S", 0, 0, 100, 100, 0, 0, 0, 0, 10, 1},
        {"start at S+1", 0, 0, 101, 100, 0, 0, 0, 0, 10, 1},
        {"no start at S+2", 0, 0, 102, 100, 0, 0, 0, 0, 10, 0},
        {"no start before S", 0, 0, 99, 100, 0, 0, 0, 0, 10, 0},
        {"A at S+700", 0, 0, 800, 100, 0, 0, 0, 0, 4, 1},
        {"A at S+751", 0, 0, 851, 100, 0, 0, 0, 0, 4, 1},
        {"A at S+801", 0, 0, 901, 100, 0, 0, 0, 0, 4, 1},
        {"A falls back to the key at S+702", 0, 0, 802, 100, 0, 0, 0, 0, 4, 1},
        {"right from R", 0, 0, 50, 0, 50, 0, 0, 0, 3, 1},
        {"right long after R", 0, 0, 5000, 0, 50, 0, 0, 0, 3, 1},
        {"no right before R", 0, 0, 49, 0, 50, 0, 0, 0, 3, 0},
        {"synthetic beats override", 0, 0, 60, 0, 50, 1, 0x00, 0, 3, 1},
        {"override 0 silences keys", 0, 0, 0, 0, 0, 1, 0x00, 0, 2, 0},
        {"override bit 2 is left", 0, 0, 0, 0, 0, 1, 0x04, 0, 2, 1},
        {"override silences controller", 0, 0, 0, 0, 0, 1, 0xFF, 0, 7, 0},
        {"override start bit", 0, 0, 0, 0, 0, 1, 0x80, 0, 10, 1},
    };
    for (const row& r : rows) {
        input_sources s = base;
        s.script_active = r.script_active;
        s.script_mask = r.mask;
        s.frame = r.frame;
        s.script_start = r.start;
        s.script_right = r.right;
        s.pad_override_active = r.override_active;
        s.pad_override = r.pad;
        EXPECT_EQ(input_answer(&s, r.player, r.button), r.expect) << r.what;
    }
    // Released key, synthetic start active elsewhere: the keyboard still answers "no".
    keys[SDL_SCANCODE_Z] = 0;
    input_sources s = base;
    s.frame = 802;
    s.script_start = 100;
    EXPECT_EQ(input_answer(&s, 0, 4), 0);
}

}  // namespace
