// Boss fight start and arena lock: the start's sound command, music timer, saved goals
// and arena record; the lock step frame by frame up to the boss music on step 121 and the
// jump to the callback; each approach direction of the two axes one step at a time; and
// the camera-follow step.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ram.h"
#include "tests/game/objects/boss_palette_support.h"
#include "tests/game/objects/framework_routines.h"

namespace {

constexpr uint32_t BOSS_START = 0x085D6A;
constexpr uint32_t ARENA_LOCK = 0x085CA4;
constexpr uint32_t ARENA_FOLLOW = 0x085C7E;
constexpr uint32_t CALLBACK = 0x3F0400;   // test routine: the boss's next stage
constexpr uint32_t ARENA_RECORD = 0x000800;
constexpr uint32_t BOSS_SLOT = 50;
constexpr uint8_t BOSS_TRACK = 0x19;

constexpr uint16_t ARENA_TOP = 0x0180, ARENA_BOTTOM = 0x0280, ARENA_LEFT = 0x0F00, ARENA_RIGHT = 0x1100;

std::vector<uint32_t> s_callback_a1;

uint32_t boss_callback(uint32_t) {
    s_callback_a1.push_back(A1);
    RTS();
}

std::vector<dispatch_entry> s_table;

uint16_t word(uint32_t address) { return fixture_ram_read16(address); }
uint8_t arena_state() { return fixture_ram_read8(slot(BOSS_SLOT) + 0x27); }

// The level's camera before the fight, the arena record in ROM, the boss in its slot.
void start_machine(uint16_t camera_x, uint16_t camera_y) {
    fixture_rom_reset(0x1000);
    fixture_rom_poke16(ARENA_RECORD, ARENA_TOP);
    fixture_rom_poke16(ARENA_RECORD + 2, ARENA_BOTTOM);
    fixture_rom_poke16(ARENA_RECORD + 4, ARENA_LEFT);
    fixture_rom_poke16(ARENA_RECORD + 6, ARENA_RIGHT);
    effects_machine_reset();
    install_framework_routines(s_table, {{CALLBACK, boss_callback}});
    s_callback_a1.clear();
    fixture_ram_write16(CAMERA_X, camera_x);
    fixture_ram_write16(CAMERA_Y, camera_y);
    fixture_ram_write16(CAMERA_MIN_X, 0x0040);
    fixture_ram_write16(CAMERA_MAX_X, 0x4000);
    fixture_ram_write16(CAMERA_MIN_Y, 0x0010);
    fixture_ram_write16(CAMERA_MAX_Y, 0x0600);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0580);
    uint32_t s = slot(BOSS_SLOT);
    fixture_ram_write8(s + 0x26, BOSS_TRACK);
    fixture_ram_write16(s + OBJ_GROUND_VEL, 0x1234);
    fixture_ram_write32(s + OBJ_CALLBACK, CALLBACK);
    fixture_ram_write32(s + OBJ_CODE, ARENA_LOCK);
}

}  // namespace

// A start through the full entry with the camera already inside the arena: command $E1
// in the music mailbox, timer 120, the goals from the bounds (the bottom one from the
// target), the arena recorded; both axes lock on the first step; the boss music reaches
// the mailbox on step 121 and the object continues at its callback in the same step.
TEST(BossStart, StartLocksTheArenaAndStartsTheMusicOnStep121) {
    start_machine(0x1000, 0x0200);
    A1 = ARENA_RECORD;
    call_with_slot(BOSS_START, BOSS_SLOT);
    EXPECT_EQ(fixture_ram_read8(BOSS_ACTIVE), 1u);
    EXPECT_EQ(music_mailbox(), 0xE1u);
    EXPECT_EQ(A1, ARENA_RECORD + 8);
    EXPECT_EQ(word(slot(BOSS_SLOT) + OBJ_TIMER), 120u);
    EXPECT_EQ(word(CAMERA_MIN_X_GOAL), 0x0040u);
    EXPECT_EQ(word(CAMERA_MAX_X_GOAL), 0x4000u);
    EXPECT_EQ(word(CAMERA_MIN_Y_GOAL), 0x0010u);
    EXPECT_EQ(word(CAMERA_MAX_Y_GOAL), 0x0580u);
    EXPECT_EQ(word(ARENA_MIN_Y), ARENA_TOP);
    EXPECT_EQ(word(ARENA_MAX_Y), ARENA_BOTTOM);
    EXPECT_EQ(word(ARENA_MIN_X), ARENA_LEFT);
    EXPECT_EQ(word(ARENA_MAX_X), ARENA_RIGHT);

    for (int step = 1; step <= 121; step++) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        run_slot(BOSS_SLOT);
        if (step < 121) {
            ASSERT_EQ(arena_state(), 0x06u);
            ASSERT_EQ(music_mailbox(), 0xE1u);
            ASSERT_TRUE(s_callback_a1.empty());
        }
        if (step == 1) {
            EXPECT_EQ(word(CAMERA_MIN_Y), ARENA_TOP);
            EXPECT_EQ(word(CAMERA_MAX_Y_TARGET), ARENA_BOTTOM);
            EXPECT_EQ(word(CAMERA_MIN_X), ARENA_LEFT);
            EXPECT_EQ(word(CAMERA_MAX_X), ARENA_RIGHT);
            EXPECT_EQ(word(CAMERA_MAX_Y), 0x0600u) << "the bottom bound eases toward its target elsewhere";
        }
    }
    EXPECT_EQ(music_mailbox(), BOSS_TRACK);
    EXPECT_EQ(fixture_ram_read8(MUSIC_TO_RESUME), BOSS_TRACK);
    EXPECT_EQ(s_callback_a1, std::vector<uint32_t>{CALLBACK});
    uint32_t s = slot(BOSS_SLOT);
    EXPECT_EQ(arena_state(), 0u);
    EXPECT_EQ(word(s + OBJ_GROUND_VEL), 0u);
    EXPECT_EQ(fixture_ram_read8(s + 0x26), 0u);
    restore_program_routines();
}

// One lock step from each side: the bounds that follow the camera, the $60 allowance when
// coming from below, edges that count as reached, the music timer counting only until the
// music has started, and the callback once music and both axes are settled.
TEST(BossStart, ArenaLockStepByApproach) {
    struct Case {
        const char* what;
        uint8_t state;           // +$27 before (bit 0 music started)
        uint16_t camera_x, camera_y;
        uint8_t state_after;     // +$27 after (0 when settled)
        uint16_t min_x, max_x, min_y, max_y_target;
        bool callback;
    };
    const uint16_t X0 = 0x0040, X1 = 0x4000, Y0 = 0x0010, T = 0x0580;
    const Case cases[] = {
        {"from above-left, outside", 0x01, 0x0E00, 0x0100, 0x01, 0x0E00, X1, 0x0100, T, false},
        {"from above-left, on the edges", 0x01, ARENA_LEFT, ARENA_TOP, 0x00, ARENA_LEFT, ARENA_RIGHT, ARENA_TOP, ARENA_BOTTOM, true},
        {"from below: within $60", 0x80, 0x1000, ARENA_BOTTOM + 0x60, 0x86, ARENA_LEFT, ARENA_RIGHT, ARENA_TOP, ARENA_BOTTOM, false},
        {"from below: $61 away, no bound follows", 0x80, 0x1000, ARENA_BOTTOM + 0x61, 0x84, ARENA_LEFT, ARENA_RIGHT, Y0, T, false},
        {"from the right, outside", 0x43, 0x1200, 0x0200, 0x43, X0, 0x1200, Y0, T, false},
        {"from the right, on the edge", 0x43, ARENA_RIGHT, 0x0200, 0x00, ARENA_LEFT, ARENA_RIGHT, Y0, T, true},
        {"vertical already locked", 0x03, 0x0E00, 0x0000, 0x03, 0x0E00, X1, Y0, T, false},
        {"music not started yet", 0x00, 0x1000, 0x0200, 0x06, ARENA_LEFT, ARENA_RIGHT, ARENA_TOP, ARENA_BOTTOM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_machine(c.camera_x, c.camera_y);
        fixture_ram_write16(ARENA_MIN_Y, ARENA_TOP);
        fixture_ram_write16(ARENA_MAX_Y, ARENA_BOTTOM);
        fixture_ram_write16(ARENA_MIN_X, ARENA_LEFT);
        fixture_ram_write16(ARENA_MAX_X, ARENA_RIGHT);
        fixture_ram_write8(slot(BOSS_SLOT) + 0x27, c.state);
        fixture_ram_write16(slot(BOSS_SLOT) + OBJ_TIMER, 50);
        run_slot(BOSS_SLOT);
        EXPECT_EQ(arena_state(), c.state_after);
        EXPECT_EQ(word(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(word(CAMERA_MAX_X), c.max_x);
        EXPECT_EQ(word(CAMERA_MIN_Y), c.min_y);
        EXPECT_EQ(word(CAMERA_MAX_Y_TARGET), c.max_y_target);
        EXPECT_EQ(s_callback_a1.size(), c.callback ? 1u : 0u);
        EXPECT_EQ(word(slot(BOSS_SLOT) + OBJ_TIMER), c.state & 1 ? 50u : 49u);
    }
    restore_program_routines();
}

// The camera-follow step: the left bound is the camera's x on every call; only once
// camera_max_y has come down to its target is the top bound set to it and the x mark
// tested; the callback returns into the step, which then returns.
TEST(BossStart, CameraFollowStep) {
    struct Case {
        const char* what;
        uint16_t max_y, camera_x, mark;
        uint16_t min_y;
        bool callback;
    };
    const Case cases[] = {
        {"bottom still above its target", 0x0600, 0x2000, 0x1000, 0x0010, false},
        {"bottom at its target, mark ahead", 0x0580, 0x0FFF, 0x1000, 0x0580, false},
        {"bottom at its target, mark reached", 0x0580, 0x1000, 0x1000, 0x0580, true},
        {"bottom below its target, mark passed", 0x0500, 0x1800, 0x1000, 0x0580, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_machine(c.camera_x, 0x0300);
        fixture_ram_write16(CAMERA_MAX_Y, c.max_y);
        fixture_ram_write16(slot(BOSS_SLOT) + 0x3A, c.mark);
        fixture_ram_write32(slot(BOSS_SLOT) + OBJ_CODE, ARENA_FOLLOW);
        run_slot(BOSS_SLOT);
        EXPECT_EQ(word(CAMERA_MIN_X), c.camera_x);
        EXPECT_EQ(word(CAMERA_MIN_Y), c.min_y);
        EXPECT_EQ(s_callback_a1.size(), c.callback ? 1u : 0u);
    }
    restore_program_routines();
}
