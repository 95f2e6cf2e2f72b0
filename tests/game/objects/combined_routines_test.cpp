// Combined per-frame routines: which steps each chain takes and in which order (the timer
// callback sees the steps before it), what it ends with (display, touch list, window), and
// the two timer waits: display while the timer lasts, then the callback with a fresh
// timer, with or without a music-restore object (also when no slot is free).
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 12, PARENT = 11;
constexpr uint32_t CALLBACK = 0x3F0100;      // test routine: records what it sees
constexpr uint32_t FRAME_SCRIPT = 0x002000;  // delay 3, frames 1 2 3, restart
constexpr uint32_t PAIR_SCRIPT = 0x002100;   // (1,5) (4,5) (6,5)

struct Seen {
    uint32_t a0, a1;
    uint16_t x, yvel, timer;
    uint8_t frame, render;
};
std::vector<Seen> s_seen;

uint32_t test_callback(uint32_t) {
    uint32_t s = A0 & 0xFFFFFF;
    s_seen.push_back({A0, A1, (uint16_t)read16(s + OBJ_X), (uint16_t)read16(s + OBJ_YVEL),
                      (uint16_t)read16(s + OBJ_TIMER), (uint8_t)read8(s + OBJ_MAPPING_FRAME),
                      (uint8_t)read8(s + OBJ_RENDER_FLAGS)});
    return recomp_rts();
}

class CombinedRoutines : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        const uint8_t frames[] = {0x03, 0x01, 0x02, 0x03, 0xFC};
        fixture_rom_poke_bytes(FRAME_SCRIPT, frames, sizeof frames);
        const uint8_t pairs[] = {0x01, 0x05, 0x04, 0x05, 0x06, 0x05};
        fixture_rom_poke_bytes(PAIR_SCRIPT, pairs, sizeof pairs);
        start_machine();
        install(s_table, {{CALLBACK, test_callback}});
        s_seen.clear();
    }
    void TearDown() override { restore_program_table(); }
    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> CombinedRoutines::s_table;

// An object that every step can work on: moving right one pixel a frame, a frame script
// at its start, a timer about to run out, a parent, a bob at rest.
void put_subject(uint32_t code, uint16_t timer) {
    put_object(OBJ, code, 0x100, 0x100);
    fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write16(slot(OBJ) + OBJ_XVEL, 0x0100);
    fixture_ram_write32(slot(OBJ) + OBJ_SCRIPT_PTR, FRAME_SCRIPT);
    fixture_ram_write16(slot(OBJ) + OBJ_TIMER, timer);
    fixture_ram_write32(slot(OBJ) + OBJ_CALLBACK, CALLBACK);
    fixture_ram_write16(slot(OBJ) + OBJ_PARENT, slot_word(PARENT));
    fixture_ram_write8(slot(OBJ) + OBJ_CHILD_DX, 0x20);
    fixture_ram_write16(slot(OBJ) + 0x3E, 0x0100);   // y bob limit
    fixture_ram_write16(slot(OBJ) + 0x40, 0x0010);   // y bob acceleration
    put_object(PARENT, 0x3F0000, 0x180, 0x100);
}

}  // namespace

TEST_F(CombinedRoutines, StepsOfEachChainInOrder) {
    enum : uint8_t { MOVE = 1, FALL_38 = 2, FALL_20 = 4, ANIMATE = 8, ANIMATE_PAIRS = 16, FOLLOW = 32, COUNT = 64, BOB = 128 };
    struct Case {
        uint32_t routine;
        uint8_t steps;
        bool display, touch;
    };
    const Case cases[] = {
        {0x08562C, MOVE | FALL_38 | ANIMATE, false, false},
        {0x085636, MOVE | ANIMATE, false, false},
        {0x085640, MOVE | FALL_20 | ANIMATE, false, false},
        {0x08564C, MOVE | ANIMATE | COUNT, false, false},
        {0x085652, ANIMATE | COUNT, false, false},
        {0x08565A, FOLLOW | COUNT, true, false},
        {0x08565E, COUNT, true, false},
        {0x0856B2, MOVE | COUNT, true, true},
        {0x0856C0, FOLLOW | ANIMATE_PAIRS, true, true},
        {0x0856C4, ANIMATE_PAIRS, true, true},
        {0x0856CC, ANIMATE | MOVE | FALL_38, true, false},
        {0x0856D0, MOVE | FALL_38, true, false},
        {0x0856DE, MOVE | FALL_38, true, true},
        {0x0856E8, MOVE | COUNT, false, false},
        {0x0856F2, BOB | MOVE | COUNT, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        put_subject(0x3F0004, 0);
        if (c.steps & ANIMATE_PAIRS) fixture_ram_write32(slot(OBJ) + OBJ_SCRIPT_PTR, PAIR_SCRIPT);
        clear_lists();
        run_on(c.routine, OBJ);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);

        uint16_t x = fixture_ram_read16(slot(OBJ) + OBJ_X);
        uint16_t want_x = (c.steps & FOLLOW) ? 0x1A0 : (c.steps & MOVE) ? 0x101 : 0x100;
        EXPECT_EQ(x, want_x);
        uint16_t want_yvel = (c.steps & FALL_38) ? 0x38 : (c.steps & FALL_20) ? 0x20 : (c.steps & BOB) ? 0xFFF0 : 0;
        EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_YVEL), want_yvel);
        // The bob comes before the move: the object moved by the new velocity.
        EXPECT_EQ(fixture_ram_read32(slot(OBJ) + OBJ_Y), (c.steps & BOB) ? 0x00FFF000u : 0x01000000u);
        uint8_t want_frame = (c.steps & ANIMATE) ? 2 : (c.steps & ANIMATE_PAIRS) ? 4 : 0;
        EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_MAPPING_FRAME), want_frame);
        EXPECT_EQ(displayed(OBJ), c.display);
        EXPECT_EQ(touched(OBJ), c.touch);
        ASSERT_EQ(s_seen.size(), (c.steps & COUNT) ? 1u : 0u);
        if (c.steps & COUNT) {
            // The timer step comes after every other step but the last jump.
            EXPECT_EQ(s_seen[0].a0, slot_a0(OBJ));
            EXPECT_EQ(s_seen[0].a1, CALLBACK);
            EXPECT_EQ(s_seen[0].x, want_x);
            EXPECT_EQ(s_seen[0].frame, want_frame);
            EXPECT_EQ(s_seen[0].yvel, want_yvel);
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 0xFFFFu);
        } else {
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 0u);
        }
    }
}

// The timer waits: displayed while the timer lasts; when it runs out (a timer of 0 on the
// first run) the callback runs in that frame with the screen flag cleared and the timer at
// 0x77, the object not displayed; the first wait also puts a music-restore object into
// the first free dynamic slot, when there is one.
TEST_F(CombinedRoutines, TimerWaits) {
    for (uint32_t wait : {0x085668u, 0x085694u}) {
        for (bool slots_full : {false, true}) {
            SetUp();
            put_subject(wait, 2);
            for (uint32_t n = 4; n <= 93; n++)
                if (slots_full && fixture_ram_read32(slot(n)) == 0) fixture_ram_write32(slot(n), 0x3F0000);
            for (int run = 1; run <= 2; run++) {
                clear_lists();
                run_on(wait, OBJ);
                EXPECT_TRUE(displayed(OBJ));
                EXPECT_TRUE(s_seen.empty());
            }
            clear_lists();
            run_on(wait, OBJ);
            SCOPED_TRACE(testing::Message() << std::hex << wait << " full " << slots_full);
            ASSERT_EQ(s_seen.size(), 1u);
            EXPECT_EQ(s_seen[0].timer, 0x77u);
            EXPECT_EQ(s_seen[0].render, 0x04);
            EXPECT_EQ(s_seen[0].a1, CALLBACK);
            EXPECT_FALSE(displayed(OBJ));
            EXPECT_EQ(fixture_ram_read32(slot(OBJ)), wait);
            // Slot 4 is the first free dynamic slot (the subject is in 12, its parent in 11).
            uint32_t music = fixture_ram_read32(slot(4));
            if (slots_full) {
                EXPECT_EQ(music, 0x3F0000u);
            } else {
                EXPECT_EQ(music, wait == 0x085668 ? 0x085B0Au : 0u);
                EXPECT_EQ(fixture_ram_read32(slot(5)), 0u);
            }
        }
    }
}
