// The lead character's object code: the base registers, the state dispatch through the ROM
// word table, the object-placement edit mode and the mapping-frame viewer that run instead
// of the player; and the init of state 0 with its fresh-start, checkpoint and return-from-
// the-play-area cases and the partner history it fills.
#include <gtest/gtest.h>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

constexpr uint32_t EDIT_MODE_ROUTINE = 0x092A0E;
constexpr uint32_t DISPLAY_LIST_2 = 0xFFAD00;

// Test states: the synthetic state table leads routine 2n to the address STATE_TABLE + 2n,
// inside the table itself, where the game has no code.
struct Seen {
    uint32_t routine_address, a0, a4, a5, a6;
};
std::vector<Seen> s_seen;
uint32_t record_at(uint32_t address) {
    s_seen.push_back({address, A0, A4, A5, A6});
    return 0;
}
uint32_t state_0(uint32_t) { return record_at(STATE_TABLE + 0); }
uint32_t state_2(uint32_t) { return record_at(STATE_TABLE + 2); }
uint32_t state_4(uint32_t) { return record_at(STATE_TABLE + 4); }
uint32_t state_6(uint32_t) { return record_at(STATE_TABLE + 6); }
uint32_t state_8(uint32_t) { return record_at(STATE_TABLE + 8); }
uint32_t state_10(uint32_t) { return record_at(STATE_TABLE + 10); }
uint32_t state_12(uint32_t) { return record_at(STATE_TABLE + 12); }
uint32_t edit_mode(uint32_t) { return record_at(EDIT_MODE_ROUTINE); }

class PlayerObject : public ::testing::Test {
protected:
    void SetUp() override {
        static std::vector<dispatch_entry> table;
        install_overrides(table, {{STATE_TABLE + 0, state_0}, {STATE_TABLE + 2, state_2}, {STATE_TABLE + 4, state_4},
                                  {STATE_TABLE + 6, state_6}, {STATE_TABLE + 8, state_8}, {STATE_TABLE + 10, state_10},
                                  {STATE_TABLE + 12, state_12}, {EDIT_MODE_ROUTINE, edit_mode}});
        begin_image();
        offset_table(STATE_TABLE, {STATE_TABLE + 0, STATE_TABLE + 2, STATE_TABLE + 4, STATE_TABLE + 6, STATE_TABLE + 8,
                                   STATE_TABLE + 10, STATE_TABLE + 12});
        fixture_reset();
        begin_ram();
        s_seen.clear();
    }
    void TearDown() override { restore_program_table(); }
    // One frame of the object code as the object run calls it: A0 = slot 0, the other
    // registers whatever they were.
    void frame() {
        A0 = P1_A0;
        A4 = A5 = A6 = 0;
        fixture_call_result r = fixture_call(OBJECT_CODE);
        EXPECT_EQ(A7, r.a7_before);
    }
};

TEST_F(PlayerObject, DispatchesOnTheStateWithTheBaseRegistersLoaded) {
    for (uint8_t routine = 0; routine <= 12; routine += 2) {
        SCOPED_TRACE(testing::Message() << "routine " << (int)routine);
        s_seen.clear();
        fixture_ram_write8(P1 + OBJ_ROUTINE, routine);
        frame();
        ASSERT_EQ(s_seen.size(), 1u);
        EXPECT_EQ(s_seen[0].routine_address, STATE_TABLE + routine);
        EXPECT_EQ(s_seen[0].a0, P1_A0);
        EXPECT_EQ(s_seen[0].a4, 0xFFFFF760u);
        EXPECT_EQ(s_seen[0].a5, 0xFFFFEE2Cu);
        EXPECT_EQ(s_seen[0].a6, 0xFFFFCC54u);
    }
}

TEST_F(PlayerObject, TheEditModeRunsInsteadOfThePlayer) {
    fixture_ram_write16(EDIT_MODE, 0x0001);
    fixture_ram_write8(P1 + OBJ_MAPPING_FRAME, 7);
    frame();
    ASSERT_EQ(s_seen.size(), 1u);
    EXPECT_EQ(s_seen[0].routine_address, EDIT_MODE_ROUTINE);
    EXPECT_EQ(s_seen[0].a4, 0xFFFFF760u);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_MAPPING_FRAME), 7);
    EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), 0) << "the player is not drawn by its own code";
}

TEST_F(PlayerObject, TheViewerStepsThroughTheMappingFramesUntilB) {
    fixture_ram_write16(EDIT_MODE, 0x0002);
    fixture_ram_write8(P1 + OBJ_MAPPING_FRAME, 0xF9);
    const uint8_t expected[] = {0xFA, 0x00, 0x01};
    for (uint8_t want : expected) {
        fixture_ram_write16(DISPLAY_LIST_2, 0);
        frame();
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_MAPPING_FRAME), want);
        EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2), 2) << "drawn every frame";
        EXPECT_EQ(fixture_ram_read16(DISPLAY_LIST_2 + 2), 0xB000);
    }
    EXPECT_TRUE(s_seen.empty()) << "no state runs while the viewer does";
    EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0x0002);

    // B: this frame still shows the next frame; play resumes on the next.
    fixture_ram_write8(JOY_PRESS, 0x10);
    frame();
    EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_MAPPING_FRAME), 0x02);
    EXPECT_TRUE(s_seen.empty());
    fixture_ram_write8(JOY_PRESS, 0);
    frame();
    ASSERT_EQ(s_seen.size(), 1u);
    EXPECT_EQ(s_seen[0].routine_address, STATE_TABLE + 2);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_MAPPING_FRAME), 0x02) << "left at the last frame shown";
}

class PlayerInit : public ::testing::Test {
protected:
    void SetUp() override {
        begin();
        for (uint32_t a = P1 + OBJ_RENDER_FLAGS; a < P1 + OBJECT_SLOT_SIZE; a++) fixture_ram_write8(a, 0xA5);
        fixture_ram_write8(P1 + OBJ_ROUTINE, 0);
        fixture_ram_write16(P1 + OBJ_X, 0x0400);
        fixture_ram_write16(P1 + OBJ_Y, 0x0300);
        fixture_ram_write16(P1 + OBJ_ART_TILE, 0x8123);
        fixture_ram_write16(P1 + OBJ_TOP_SOLID_BIT, 0x0E0F);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 0xFF);
        for (uint32_t a = SAVED_PLAYER_X; a < SAVED_PLAYER_LAYER + 2; a += 2) fixture_ram_write16(a, 0x7777);
        fixture_ram_write16(HISTORY_INDEX, 0x0040);
        fixture_ram_write16(P1_TOP_SPEED, 0);
    }
    void run() {
        load_registers();
        fixture_call_result r = fixture_call(INIT);
        EXPECT_EQ(A7, r.a7_before);
    }
};

TEST_F(PlayerInit, SetsUpTheLeadCharacter) {
    run();
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_Y_RADIUS), 19);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_X_RADIUS), 9);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_DEFAULT_Y_RADIUS), 19);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_DEFAULT_X_RADIUS), 9);
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_MAPPINGS), 0x146620u);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_PRIORITY), 0x0100);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_WIDTH_PIXELS), 24);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_HEIGHT_PIXELS), 24);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_RENDER_FLAGS), 4);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_CHAR_ID), 0);
    EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), 0x0600);
    EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), 0x000C);
    EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), 0x0080);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_FLIPS_LEFT), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_FLIP_SPEED), 4);
    EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), 30);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_X), 0x0400) << "position restored after the history fill";
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_Y), 0x0300);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0xA5) << "status is not the init's";
    // The partner starts 32 pixels left of and 4 below the character, with an empty pad.
    for (uint32_t at = 0; at < 0x100; at += 4) {
        ASSERT_EQ(fixture_ram_read32(HISTORY_POSITIONS + at), 0x03E00304u) << at;
        ASSERT_EQ(fixture_ram_read32(HISTORY_PAD_STATUS + at), 0u) << at;
    }
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 0);
}

TEST_F(PlayerInit, RestartDataByCheckpointAndReturn) {
    struct Case {
        const char* what;
        uint8_t checkpoint, special_return;
        uint16_t art, layer;
        uint16_t saved_x, saved_y, saved_art, saved_layer;
    } cases[] = {
        {"fresh start", 0, 0, 0x0680, 0x0C0D, 0x0400, 0x0300, 0x0680, 0x0C0D},
        {"checkpoint: art, layer and restart data kept", 1, 0, 0x8123, 0x0E0F, 0x7777, 0x7777, 0x7777, 0x7777},
        {"back from the play area: art and layer set, restart data kept", 0, 2, 0x0680, 0x0C0D, 0x7777, 0x7777, 0x7777, 0x7777},
        {"another return value saves", 0, 1, 0x0680, 0x0C0D, 0x0400, 0x0300, 0x0680, 0x0C0D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, c.special_return);
        run();
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_ART_TILE), c.art);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_TOP_SOLID_BIT), c.layer);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), c.saved_x);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), c.saved_y);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_ART), c.saved_art);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_LAYER), c.saved_layer);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), 30) << "the rest of the init runs in every case";
        EXPECT_EQ(fixture_ram_read32(HISTORY_POSITIONS), 0x03E00304u);
    }
}

}  // namespace
