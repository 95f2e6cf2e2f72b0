// The launch scene object on a synthetic image: the entry's early ends (character 2 in
// the lead, restart point 7), the camera trigger and its continuation with the set-up in
// the same frame, no free art slot, the left bound that follows the camera, the landing
// wait, the animation with its particle, sound and pose steps, the script's end with the
// launch carriers, and the ending once off screen. The section's routines not translated
// yet (hold pose, spawner, music change, delete, shared ending) are test routines that
// count their calls.
#include <gtest/gtest.h>

#include <vector>

#include "core/voskodemu.h"
#include "game/object_banks_15_16/ram.h"
#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t ENTRY = 0x0630E0, CONTINUATION = 0x0630FC;
constexpr uint32_t ROUTINE_0 = 0x063134, ROUTINE_2 = 0x063170, ROUTINE_4 = 0x0631A4, ROUTINE_6 = 0x063220,
                   ROUTINE_8 = 0x0632AE;
constexpr uint32_t HOLD_POSE = 0x065E62, SPAWNER = 0x065EB4, MUSIC_CHANGE = 0x065DD6, DELETE = 0x062158,
                   SHARED_ENDING = 0x062422;
constexpr uint32_t DECORATION_CODE = 0x0632CA;
constexpr uint32_t ART_FRAMES = 0x067000, ART_SOURCE = 0x080000;
constexpr uint32_t OBJ = 10;                    // the scene object's slot
constexpr uint16_t X_MARK = 0x0500;

int s_calls[5];
enum { POSE, SPAWN, MUSIC, DELETED, ENDED };
uint32_t count_pose(uint32_t) { s_calls[POSE]++; return recomp_rts(); }
uint32_t count_spawn(uint32_t) { s_calls[SPAWN]++; return recomp_rts(); }
uint32_t count_music(uint32_t) { s_calls[MUSIC]++; return recomp_rts(); }
uint32_t count_delete(uint32_t) { s_calls[DELETED]++; return recomp_rts(); }
uint32_t count_ending(uint32_t) { s_calls[ENDED]++; return recomp_rts(); }

void poke_words(uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        fixture_rom_poke16(at, w);
        at += 2;
    }
}

uint8_t u8(uint32_t field) { return fixture_ram_read8(slot(OBJ) + field); }
uint8_t p1(uint32_t field) { return fixture_ram_read8(PLAYER_1 + field); }
uint8_t p2(uint32_t field) { return fixture_ram_read8(PLAYER_2 + field); }
uint8_t sound_effect() { return g_voskodemu.z80_ram[0x1C0B]; }

// The slots after the scene object that hold the given code pointer.
std::vector<uint32_t> slots_with(uint32_t code) {
    std::vector<uint32_t> found;
    for (uint32_t n = 4; n < 94; n++)
        if (fixture_ram_read32(slot(n)) == code) found.push_back(n);
    return found;
}

class LaunchScene : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        // Camera box: y 0x100-0x200, x 0x300-0x400, y mark 0x180, x mark 0x500.
        poke_words(LAUNCH_CAMERA_BOX, {0x100, 0x200, 0x300, 0x400, 0x180, 0xFFFF, X_MARK});
        poke_words(LAUNCH_ROUTINES, {ROUTINE_0 - LAUNCH_ROUTINES, ROUTINE_2 - LAUNCH_ROUTINES,
                                     ROUTINE_4 - LAUNCH_ROUTINES, ROUTINE_6 - LAUNCH_ROUTINES,
                                     ROUTINE_8 - LAUNCH_ROUTINES});
        // One art area from tile 0x400 in pool byte 0; mappings, priority 0x180, 32 x 32.
        poke_words(LAUNCH_SETUP, {0, 0x0400, 0x0020, 0});
        fixture_rom_poke32(LAUNCH_SETUP + 8, 0x070000);
        poke_words(LAUNCH_SETUP + 12, {PRIORITY, 0x2020, 0x0000});
        // One child, the decoration, 8 pixels up.
        poke_words(LAUNCH_CHILDREN, {0});
        fixture_rom_poke32(LAUNCH_CHILDREN + 2, DECORATION_CODE);
        poke_words(LAUNCH_CHILDREN + 6, {0x00F8});
        // Per-frame art: every frame one tile.
        fixture_rom_poke32(LAUNCH_ART_LIST, ART_SOURCE);
        fixture_rom_poke32(LAUNCH_ART_LIST + 4, ART_FRAMES);
        for (uint32_t f = 0; f < 4; f++) fixture_rom_poke16(ART_FRAMES + 2 * f, 0x20);
        poke_words(ART_FRAMES + 0x20, {0, 0x0010});
        for (uint32_t c = 0; c < 16; c++) fixture_rom_poke16(LAUNCH_PALETTE + 2 * c, (uint16_t)(0x0100 + c));
        // The script: frames 1, 2, 1, 2, 1, 2 one frame each (from the second pair), then stop.
        const uint8_t script[] = {0, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 0, 0xF4, 0};
        fixture_rom_poke_bytes(LAUNCH_SCRIPT, script, sizeof script);
        start_machine();
        g_voskodemu.z80_reset_held = 0;
        install(s_table, {{HOLD_POSE, count_pose},
                          {SPAWNER, count_spawn},
                          {MUSIC_CHANGE, count_music},
                          {DELETE, count_delete},
                          {SHARED_ENDING, count_ending}});
        for (int& c : s_calls) c = 0;
        put_object(OBJ, ENTRY, 0x380, 0x180);
        fixture_ram_write16(CAMERA_X, 0x380);
        fixture_ram_write16(CAMERA_Y, 0x180);
        fixture_ram_write16(CAMERA_X_COARSE, 0x300);
        fixture_ram_write16(CAMERA_MIN_X, 0x0120);
        fixture_ram_write32(PLAYER_1 + OBJ_CODE, 0x010A94);
        fixture_ram_write32(PLAYER_2 + OBJ_CODE, 0x013000);
        fixture_ram_write8(PLAYER_2 + OBJ_RENDER_FLAGS, 0x80);
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
        clear_lists();
    }
    void TearDown() override { restore_program_table(); }

    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> LaunchScene::s_table;

}  // namespace

// Character 2 in the lead: only the decoration is made and the object marks itself
// deleted; the camera trigger is not reached.
TEST_F(LaunchScene, Character2LeadMakesOnlyTheDecoration) {
    fixture_ram_write8(PLAYER_1 + OBJ_CHAR_ID, 2);
    run_on(ENTRY, OBJ);
    EXPECT_EQ(slots_with(DECORATION_CODE), std::vector<uint32_t>{OBJ + 1});
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), DELETE_ROUTINE);
    EXPECT_EQ(u8(OBJ_ROUTINE), 0);
    EXPECT_EQ(s_calls[MUSIC], 0);
}

// A restart point of 7 or more deletes the object at once; below 7 the trigger runs.
TEST_F(LaunchScene, RestartPointSevenDeletes) {
    for (uint8_t checkpoint : {6, 7, 8}) {
        SCOPED_TRACE(checkpoint);
        SetUp();
        fixture_ram_write8(CHECKPOINT_STATE, checkpoint);
        run_on(ENTRY, OBJ);
        EXPECT_EQ(s_calls[DELETED], checkpoint >= 7 ? 1 : 0);
        EXPECT_EQ(fixture_ram_read32(slot(OBJ)), checkpoint >= 7 ? ENTRY : CONTINUATION);
    }
}

// Outside the camera box the frame ends in the trigger (nothing set up, the stack
// balanced); inside, the continuation becomes the code pointer and runs at once: the
// set-up with the art slot, the bounds, the music change, the scene flag, palette line 1,
// the decoration, then the frame's art and the display.
TEST_F(LaunchScene, CameraTriggerAndSetUp) {
    fixture_ram_write16(CAMERA_X, 0x401);
    run_on(ENTRY, OBJ);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), ENTRY);
    EXPECT_EQ(u8(OBJ_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read8(ART_SLOT_BITS), 0);
    EXPECT_FALSE(displayed(OBJ));

    fixture_ram_write16(CAMERA_X, 0x400);
    run_on(ENTRY, OBJ);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), CONTINUATION);
    EXPECT_EQ(u8(OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(ART_SLOT_BITS), 1);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_ART_TILE), 0x0400);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X_GOAL), 0x0120);
    EXPECT_EQ(fixture_ram_read16(ARENA_MIN_X), X_MARK);
    EXPECT_EQ(fixture_ram_read8(EVENT_SCRATCH_Q), 0xFF);
    EXPECT_EQ(s_calls[MUSIC], 1);
    for (uint32_t c = 0; c < 16; c++) EXPECT_EQ(fixture_ram_read16(PALETTE_LINE_1 + 2 * c), 0x0100 + c);
    EXPECT_EQ(slots_with(DECORATION_CODE), std::vector<uint32_t>{OBJ + 1});
    EXPECT_EQ(u8(OBJ_ART_FRAME_LOADED), 0) << "frame 0's art queued";
    EXPECT_NE(fixture_ram_read32(DMA_QUEUE_PTR) & 0xFFFFFF, DMA_QUEUE);
    EXPECT_TRUE(displayed(OBJ));
}

// With every area of the pool in use the object is cleared and both levels end: nothing
// after the set-up call runs and the stack balances.
TEST_F(LaunchScene, NoFreeArtSlotEndsTheObject) {
    fixture_ram_write8(ART_SLOT_BITS, 0xFF);
    fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 0);
    fixture_ram_write32(slot(OBJ), CONTINUATION);
    run_on(CONTINUATION, OBJ);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0u);
    EXPECT_EQ(fixture_ram_read16(ARENA_MIN_X), 0);
    EXPECT_EQ(s_calls[MUSIC], 0);
    EXPECT_FALSE(displayed(OBJ));
}

// Routine 2: the left bound follows the camera below the mark; at the mark it stays
// there, both pads are locked and cleared and the landing wait starts (timer 59).
TEST_F(LaunchScene, LeftBoundFollowsToTheMark) {
    fixture_ram_write16(ARENA_MIN_X, X_MARK);
    fixture_ram_write16(CTRL_P1_HELD, 0x0808);
    fixture_ram_write16(CTRL_P2_HELD, 0x0404);
    fixture_ram_write16(CAMERA_X, X_MARK - 1);
    run_on(ROUTINE_2, OBJ);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), X_MARK - 1);
    EXPECT_EQ(u8(OBJ_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), 0);
    fixture_ram_write16(CAMERA_X, X_MARK + 0x10);
    run_on(ROUTINE_2, OBJ);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), X_MARK);
    EXPECT_EQ(u8(OBJ_ROUTINE), 4);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 59);
    EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), 0xFF);
    EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P2), 0xFF);
    EXPECT_EQ(fixture_ram_read16(CTRL_P1_HELD), 0);
    EXPECT_EQ(fixture_ram_read16(CTRL_P2_HELD), 0);
}

// Routine 4: the animation starts once the lead character stands and the second one
// stands, is absent or is off screen; a character still in the air holds it back.
TEST_F(LaunchScene, LandingWait) {
    struct Case {
        const char* what;
        uint8_t p1_status;
        uint32_t p2_code;
        uint8_t p2_render, p2_status;
        bool starts;
    } cases[] = {
        {"both standing", 0, 0x013000, 0x80, 0, true},
        {"second absent, in the air", 0, 0, 0x80, 2, true},
        {"second off screen, in the air", 0, 0x013000, 0x00, 2, true},
        {"second in the air", 0, 0x013000, 0x80, 2, false},
        {"lead in the air", 2, 0x013000, 0x80, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 4);
        fixture_ram_write16(slot(OBJ) + OBJ_TIMER, 59);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.p1_status);
        fixture_ram_write32(PLAYER_2, c.p2_code);
        fixture_ram_write8(PLAYER_2 + OBJ_RENDER_FLAGS, c.p2_render);
        fixture_ram_write8(PLAYER_2 + OBJ_STATUS, c.p2_status);
        run_on(ROUTINE_4, OBJ);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.starts ? 6 : 4);
        EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), c.starts ? 0 : 58);
    }
}

// The wait ends on its 60th frame however the characters are; routine 6 starts with the
// script's end callback, period 16, step 1, and both characters posed under object control
// with their speeds cleared (the second one only when present).
TEST_F(LaunchScene, WaitRunsOutAndTheAnimationStarts) {
    fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 4);
    fixture_ram_write16(slot(OBJ) + OBJ_TIMER, 59);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 2);
    for (uint32_t f : {OBJ_XVEL, OBJ_YVEL, OBJ_GROUND_VEL}) {
        fixture_ram_write16(PLAYER_1 + f, 0x0300);
        fixture_ram_write16(PLAYER_2 + f, 0x0300);
    }
    for (int frame = 1; frame <= 59; frame++) run_on(ROUTINE_4, OBJ);
    EXPECT_EQ(u8(OBJ_ROUTINE), 4);
    run_on(ROUTINE_4, OBJ);
    EXPECT_EQ(u8(OBJ_ROUTINE), 6);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ) + OBJ_CALLBACK), LAUNCH_SCRIPT_END);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_SPAWN_PERIOD), 16);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_TIMER), 0);
    EXPECT_EQ(u8(OBJ_STEP_COUNT), 1);
    for (uint32_t who : {PLAYER_1, PLAYER_2}) {
        EXPECT_EQ(fixture_ram_read8(who + OBJ_OBJECT_CONTROL), 0x81);
        EXPECT_EQ(fixture_ram_read8(who + OBJ_ANIM), 5);
        for (uint32_t f : {OBJ_XVEL, OBJ_YVEL, OBJ_GROUND_VEL}) EXPECT_EQ(fixture_ram_read16(who + f), 0);
    }
    // An absent second character is left alone.
    SetUp();
    fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 4);
    fixture_ram_write32(PLAYER_2, 0);
    fixture_ram_write16(PLAYER_2 + OBJ_XVEL, 0x0300);
    run_on(ROUTINE_4, OBJ);
    EXPECT_EQ(u8(OBJ_ROUTINE), 6);
    EXPECT_EQ(p1(OBJ_OBJECT_CONTROL), 0x81);
    EXPECT_EQ(p2(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(fixture_ram_read16(PLAYER_2 + OBJ_XVEL), 0x0300);
}

// Routine 6 through the whole script: the pose every frame; particles (and the sound
// 0xDA on every 16th frame) from script index 8 on; each frame 2 raises the step counter,
// shortens the period by 4 and plays 0x5B; at index 12 the characters take animation 20
// (the second only on screen); the stop command makes routine 8 with launch carriers (the
// second's only on screen), and routine 8 runs at once.
TEST_F(LaunchScene, AnimationToTheLaunch) {
    for (uint8_t p2_render : {0x80, 0x00}) {
        SCOPED_TRACE(p2_render);
        SetUp();
        fixture_ram_write8(PLAYER_2 + OBJ_RENDER_FLAGS, p2_render);
        fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 4);
        run_on(ROUTINE_4, OBJ);   // both standing: routine 6 starts
        fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x84);
        fixture_ram_write8(INTERNAL_FRAME + 3, 0x10);
        struct Step {
            int spawns;
            uint8_t steps;
            uint16_t period;
            uint8_t p1_anim;
        } expected[] = {
            {0, 1, 16, 5}, {0, 2, 12, 5}, {0, 2, 12, 5}, {0, 3, 8, 5}, {1, 3, 8, 5}, {2, 4, 4, 20},
        };
        for (size_t i = 0; i < 6; i++) {
            SCOPED_TRACE(i);
            g_voskodemu.z80_ram[0x1C0B] = 0;
            run_on(ROUTINE_6, OBJ);
            EXPECT_EQ(s_calls[POSE], (int)i + 1);
            EXPECT_EQ(s_calls[SPAWN], expected[i].spawns);
            EXPECT_EQ(u8(OBJ_STEP_COUNT), expected[i].steps);
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_SPAWN_PERIOD), expected[i].period);
            EXPECT_EQ(p1(OBJ_ANIM), expected[i].p1_anim);
            EXPECT_EQ(u8(OBJ_ROUTINE), 6);
            if (i == 1) {
                EXPECT_EQ(sound_effect(), 0x5B);
            }
            if (i == 4) {
                EXPECT_EQ(sound_effect(), 0xDA) << "the 16th frame's sound";
            }
        }
        EXPECT_EQ(p2(OBJ_ANIM), p2_render ? 20 : 5);
        EXPECT_TRUE(slots_with(LAUNCH_CARRIER_CODE).empty());
        run_on(ROUTINE_6, OBJ);   // the stop command
        EXPECT_EQ(u8(OBJ_ROUTINE), 8);
        const std::vector<uint32_t> carriers = slots_with(LAUNCH_CARRIER_CODE);
        ASSERT_EQ(carriers.size(), p2_render ? 2u : 1u);
        EXPECT_EQ(fixture_ram_read8(slot(carriers[0]) + OBJ_SUBTYPE), 0);
        if (p2_render) {
            EXPECT_EQ(fixture_ram_read8(slot(carriers[1]) + OBJ_SUBTYPE), 2);
        }
        EXPECT_EQ(s_calls[SPAWN], 4) << "the frame before and routine 8 in the stop frame";
        EXPECT_EQ(s_calls[ENDED], 0);
    }
}

// Routine 8: particles while the object is on screen; off screen the shared ending.
TEST_F(LaunchScene, EndingOffScreen) {
    fixture_ram_write8(slot(OBJ) + OBJ_ROUTINE, 8);
    fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x84);
    run_on(ROUTINE_8, OBJ);
    EXPECT_EQ(s_calls[SPAWN], 1);
    EXPECT_EQ(s_calls[ENDED], 0);
    fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x04);
    run_on(ROUTINE_8, OBJ);
    EXPECT_EQ(s_calls[SPAWN], 1);
    EXPECT_EQ(s_calls[ENDED], 1);
}

// The launch carrier's first frame picks its character by subtype before its grab (not
// translated yet: a logged miss that returns).
TEST_F(LaunchScene, CarrierPicksItsCharacter) {
    for (uint8_t subtype : {0, 2}) {
        SetUp();
        put_object(OBJ + 1, LAUNCH_CARRIER_CODE);
        fixture_ram_write8(slot(OBJ + 1) + OBJ_SUBTYPE, subtype);
        run_on(LAUNCH_CARRIER_CODE, OBJ + 1);
        EXPECT_EQ(A1, subtype ? 0xFFFFB04Au : 0xFFFFB000u);
    }
}
