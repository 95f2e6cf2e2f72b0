// End-of-play messages: the wait for the pattern-load queue, the slide from both edges,
// the frame without the message on arrival, the hold of 480 frames or a new press of
// A/B/C/Start on either pad (left half only), and what the end of the hold does: game
// mode 0x14 or 0, or a restart at time 0 after a time-out. The lives go to the save slot
// only from the last-life message's left half.
#include "game/hud/ram.h"
#include "game/save/ram.h"
#include "tests/game/stage_flow/restart_fixture.h"

using namespace rsp;

namespace {

constexpr uint32_t WAITING = 0x02D5C6, SLIDING = 0x02D612, HOLDING = 0x02D638;

// Player 1's death has just installed the two halves with frames `first` and first + 1.
void install(uint8_t first, uint8_t continues, bool time_out) {
    build_image();
    reset();
    for (uint32_t n = 2; n <= 3; n++) {
        fixture_ram_write32(slot(n), WAITING);
        fixture_ram_write8(slot(n) + OBJ_MAPPING_FRAME, (uint8_t)(first + n - 2));
    }
    fixture_ram_write8(CONTINUES, continues);
    fixture_ram_write8(LEVEL_FLAG_FE1A, time_out ? 1 : 0);
    fixture_ram_write8(GAME_MODE, 0x0C);
    fixture_ram_write32(SAVED_LEVEL_TIME, 0x00010000);
}

void frame() {
    clear_display_lists();
    run_slot(2);
    run_slot(3);
}

// Runs frames until both halves hold; returns the number of frames run.
int slide_in() {
    int frames = 0;
    while (fixture_ram_read32(slot(2)) != HOLDING && frames < 100) {
        frame();
        frames++;
    }
    return frames;
}

}  // namespace

TEST(EndOfPlay, WaitsForThePatternQueueThenSlidesIn) {
    install(0, 3, false);
    fixture_ram_write32(PLC_QUEUE, 0x00123456);
    frame();
    EXPECT_EQ(fixture_ram_read32(slot(2)), WAITING);
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_X), 0);
    EXPECT_FALSE(displayed(2));
    fixture_ram_write32(PLC_QUEUE, 0);
    frame();
    // Set up and moved once in the same frame.
    EXPECT_EQ(fixture_ram_read32(slot(2)), SLIDING);
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_X), 0x60);
    EXPECT_EQ(fixture_ram_read16(slot(3) + OBJ_X), 0x1E0);
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_Y), 0xF0);
    EXPECT_EQ(fixture_ram_read32(slot(2) + OBJ_MAPPINGS), 0x02EDD0u);
    EXPECT_EQ(fixture_ram_read16(slot(3) + OBJ_ART_TILE), 0x879C);
    EXPECT_TRUE(displayed(2));
    EXPECT_TRUE(displayed(3));
    // 13 moves in all; the arrival frame shows nothing.
    for (int i = 0; i < 12; i++) frame();
    EXPECT_EQ(fixture_ram_read16(slot(2) + OBJ_X), 0x120);
    EXPECT_EQ(fixture_ram_read16(slot(3) + OBJ_X), 0x120);
    EXPECT_EQ(fixture_ram_read32(slot(2)), SLIDING);
    frame();
    EXPECT_EQ(fixture_ram_read32(slot(2)), HOLDING);
    EXPECT_EQ(fixture_ram_read32(slot(3)), HOLDING);
    EXPECT_EQ(fixture_ram_read16(slot(2) + 0x24), 0x1E0);
    EXPECT_FALSE(displayed(2));
    EXPECT_FALSE(displayed(3));
    end();
}

// Without a button the 481st holding frame ends the hold; the right half never does. The
// touch list is emptied in every holding frame.
TEST(EndOfPlay, HoldEndsAfter480Frames) {
    struct Case {
        const char* what;
        uint8_t first, continues;
        bool time_out;
        uint8_t mode;
        uint32_t saved_time;
        uint16_t restart;
    };
    const Case cases[] = {
        {"last life, continues left", 0, 3, false, 0x14, 0x00010000, 0},
        {"last life, no continues", 0, 0, false, 0x00, 0x00010000, 0},
        {"time out", 2, 0, true, 0x0C, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.first, c.continues, c.time_out);
        slide_in();
        int held = 0;
        while (held < 600) {
            fixture_ram_write16(TOUCH_LIST, 4);
            frame();
            held++;
            EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 0);
            if (fixture_ram_read8(GAME_MODE) != 0x0C || fixture_ram_read16(LEVEL_RESTART) != 0) break;
            if (held == 480 && c.time_out) break;
        }
        if (c.time_out) {
            EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0);  // still holding after 480 frames
            frame();
            held++;
        }
        EXPECT_EQ(held, 481);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.mode);
        EXPECT_EQ(fixture_ram_read32(SAVED_LEVEL_TIME), c.saved_time);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), c.restart);
        EXPECT_EQ(fixture_ram_read16(slot(3) + 0x24), 0x1E0);  // the right half never counts
        EXPECT_TRUE(displayed(2));
        end();
    }
}

// Only a new press of A, B, C or Start (bits 4-7) on either pad ends the hold.
TEST(EndOfPlay, ButtonsThatEndTheHold) {
    struct Case {
        const char* what;
        uint32_t address;
        uint8_t bits;
        bool ends;
    };
    const Case cases[] = {
        {"start on pad 1", JOY_PRESS, 0x80, true},
        {"A on pad 2", JOY2_PRESS, 0x40, true},
        {"B on pad 1", JOY_PRESS, 0x10, true},
        {"directions", JOY_PRESS, 0x0F, false},
        {"held, not pressed", JOY_HELD, 0xF0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install(0, 2, false);
        slide_in();
        frame();
        fixture_ram_write8(c.address, c.bits);
        frame();
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.ends ? 0x14 : 0x0C);
        EXPECT_EQ(fixture_ram_read16(slot(2) + 0x24), c.ends ? 0x1DF : 0x1DE);
        end();
    }
    // The right half alone does not read the pads.
    install(0, 2, false);
    slide_in();
    fixture_ram_write8(JOY_PRESS, 0x80);
    run_slot(3);
    EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
    end();
}

// The lives are stored (the save write-back flagged first) only by the last-life
// message's left half.
TEST(EndOfPlay, LivesSavedOnlyByTheLastLifeLeftHalf) {
    for (uint8_t first : {0, 2}) {
        SCOPED_TRACE((int)first);
        install(first, 1, first == 2);
        frame();
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), first == 0 ? 0xFF : 0x00);
        end();
    }
    install(0, 1, false);
    run_slot(3);  // frame 1 alone
    EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0x00);
    end();
}
