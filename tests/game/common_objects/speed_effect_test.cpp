// The special-state speed effect: cycles started by ground speed, the first following the
// player and later ones left behind, its end with the special state; and the circular burst
// of 16 mirrored sprites with their flight and end.
#include <cmath>

#include "tests/game/common_objects/effects_fixture.h"
#include "tests/game/objects/framework_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t SLOT = SPEED_EFFECT_SLOT;
constexpr uint32_t BURST_SPRITE = 0x0192C0;


class SpeedEffect : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        poke_sine_table();
        reset_machine();
        fixture_ram_write16(P1 + OBJ_X, 0x0300);
        fixture_ram_write16(P1 + OBJ_Y, 0x0200);
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x0900);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 1);
        fixture_ram_write32(SLOT + OBJ_CODE, 0x019156);
    }
    // One frame; returns the mapping frame drawn, or -1 when nothing was drawn.
    int frame() {
        uint16_t before = fixture_ram_read16(0xFFAC80);
        run_object(SLOT);
        return fixture_ram_read16(0xFFAC80) != before ? fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME) : -1;
    }
    std::vector<uint32_t> sprites() {
        std::vector<uint32_t> out;
        for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A)
            if (fixture_ram_read32(s) == BURST_SPRITE) out.push_back(s);
        return out;
    }
};

TEST_F(SpeedEffect, SetUpSendsTheArtAndTakesPlayerOnesPriorityOnce) {
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x8680);
    frame();
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), 0x0191A4u);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x0192DEu);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x879C);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].source, SPEED_EFFECT_ART);
    EXPECT_EQ(q[0].vram, 0xF380u);
    EXPECT_EQ(q[0].words, 0x1A0u);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x0680);
    frame();
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x879C);
}

TEST_F(SpeedEffect, CyclesRepeatEveryThirteenFramesAndFallBehind) {
    // The first cycle (the fresh slot's timer is 0) follows the player.
    std::vector<int> first;
    for (int f = 0; f < 12; f++) {
        fixture_ram_write16(P1 + OBJ_X, (uint16_t)(0x0300 + 8 * f));
        first.push_back(frame());
        if (first.back() >= 0) {
            ASSERT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0300 + 8 * f);
        }
    }
    EXPECT_EQ(first, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, -1}));
    // Later cycles: placed at their first frame, then left there.
    std::vector<int> later;
    for (int f = 0; f < 26; f++) {
        fixture_ram_write16(P1 + OBJ_X, (uint16_t)(0x0400 + 8 * f));
        later.push_back(frame());
        int start = f < 13 ? 0 : 13;
        if (later.back() >= 0) {
            ASSERT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0400 + 8 * start) << f;
        }
    }
    std::vector<int> cycle = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, -1};
    std::vector<int> two = cycle;
    two.insert(two.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(later, two);
}

TEST_F(SpeedEffect, SpeedAndControlDecideTheStart) {
    struct Case {
        int16_t speed;
        uint8_t control;
        bool starts;
    } cases[] = {{0x0800, 0, true}, {0x07FF, 0, false}, {-0x0800, 0, true}, {-0x07FF, 0, false},
                 {-0x8000, 0, true}, {0x0900, 0x81, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " control " << int(c.control));
        SetUp();
        fixture_ram_write16(P1 + OBJ_GROUND_VEL, (uint16_t)c.speed);
        fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, c.control);
        EXPECT_EQ(frame(), c.starts ? 0 : -1);
    }
    // A cycle already playing runs to its end while the player is held; the idle frame after
    // it forgets the fixed state, so the next cycle follows again.
    SetUp();
    frame();
    fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, 0x81);
    int drawn = 0;
    for (int f = 0; f < 10; f++) drawn += frame() >= 0;
    EXPECT_EQ(drawn, 10);
    EXPECT_EQ(frame(), -1);
    EXPECT_EQ(fixture_ram_read8(SLOT + SPEED_CYCLE_FIXED), 1);
    EXPECT_EQ(frame(), -1);
    EXPECT_EQ(fixture_ram_read8(SLOT + SPEED_CYCLE_FIXED), 0);
}

TEST_F(SpeedEffect, EndsWithTheSpecialState) {
    frame();
    frame();
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 0);
    frame();
    EXPECT_EQ(fixture_ram_read32(SLOT), 0u);
}

// As the game does: the set-up leaves the anim byte as the slot held it, so a stale nonzero
// byte in slot 96 throws the burst in the first frame.
TEST_F(SpeedEffect, RequestThrowsSixteenMirroredSprites) {
    fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0);
    fixture_ram_write8(SLOT + OBJ_ANIM, 1);
    EXPECT_EQ(frame(), -1) << "served while idle";
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ANIM), 0);
    std::vector<uint32_t> s = sprites();
    ASSERT_EQ(s.size(), 16u);
    for (uint32_t k = 0; k < 8; k++) {
        uint8_t angle = (uint8_t)(0x88 + 0x10 * k);
        int16_t xv = (int16_t)(table_sine(angle) << 4), yv = (int16_t)(table_cosine(angle) << 4);
        SCOPED_TRACE(k);
        EXPECT_EQ((int16_t)fixture_ram_read16(s[2 * k] + OBJ_XVEL), xv);
        EXPECT_EQ((int16_t)fixture_ram_read16(s[2 * k] + OBJ_YVEL), yv);
        EXPECT_EQ((int16_t)fixture_ram_read16(s[2 * k + 1] + OBJ_XVEL), (int16_t)-xv);
        EXPECT_EQ((int16_t)fixture_ram_read16(s[2 * k + 1] + OBJ_YVEL), yv);
    }
    EXPECT_EQ(fixture_ram_read16(s[0] + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(s[0] + OBJ_ART_TILE), 0x879C);
    EXPECT_EQ(fixture_ram_read16(s[0] + OBJ_PRIORITY), 0x380);
    EXPECT_EQ(fixture_ram_read8(s[0] + OBJ_RENDER_FLAGS), 0x84);
    // A sprite flies, cycles its frames, and goes when it is no longer marked on screen.
    run_object(s[0]);
    EXPECT_EQ(fixture_ram_read8(s[0] + OBJ_MAPPING_FRAME), 1);
    EXPECT_EQ(fixture_ram_read16(s[0] + OBJ_X), (uint16_t)(0x0300 + ((int16_t)fixture_ram_read16(s[0] + OBJ_XVEL) >> 8)));
    for (int f = 0; f < 3; f++) run_object(s[0]);
    EXPECT_EQ(fixture_ram_read8(s[0] + OBJ_MAPPING_FRAME), 0);
    fixture_ram_write8(s[0] + OBJ_RENDER_FLAGS, 0x04);
    run_object(s[0]);
    EXPECT_EQ(fixture_ram_read32(s[0]), 0u);
}

TEST_F(SpeedEffect, BurstStopsAtTheFirstMissingSlot) {
    for (uint32_t s = 0xFFB000 + 9 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) fixture_ram_write32(s, 0x01E5E0);
    fixture_ram_write8(SLOT + OBJ_ANIM, 1);
    frame();
    std::vector<uint32_t> s = sprites();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(fixture_ram_read16(s[4] + OBJ_XVEL), (uint16_t)(table_sine(0xA8) << 4)) << "the last has no mirror";
}

}  // namespace
