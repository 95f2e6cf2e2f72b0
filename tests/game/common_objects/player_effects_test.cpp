// The player effect object and its split-screen form: set-up by slot and player mode, the
// water-surface, charge and scene effects, the art streamed through per-frame DMA lists, and
// the spawner's copies with their offsets.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t CODE = 0x018B3E;
constexpr uint32_t SPLIT_CODE = 0x018F86;
constexpr uint32_t DISPLAY_COUNT = 0xFFAC80;  // the display list of priority $80
constexpr uint16_t WATER = 0x0280;

// Animation n shows mapping frame kAnimFrame[n]; the scene animation (4) shares frame 2.
uint8_t anim_frame(uint32_t n) {
    static const uint8_t frames[5] = {0, 1, 2, 3, 2};
    return n < 5 ? frames[n] : 0;
}

class PlayerEffects : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x300000);
        offset_table(PLAYER_EFFECT_ROUTINES, {0x018B54, 0x018BAA, 0x018CB2, 0x018CB6});
        offset_table(PLAYER_EFFECT_ANIM_ROUTINES, {0x018CAA, 0x018BC8, 0x018C20, 0x018C84, 0x018BEC});
        loop_anims(PLAYER_EFFECT_ANIMS, 5, anim_frame);
        offset_table(SPLIT_EFFECT_ROUTINES, {0x018F9C, 0x018FD2, 0x019060, 0x019064});
        offset_table(SPLIT_EFFECT_ANIM_ROUTINES, {0x019058, 0x018FEE, 0x018FF6, 0x01903E});
        loop_anims(SPLIT_EFFECT_ANIMS, 4, anim_frame);
        // DMA lists: frame 2 two runs (3 tiles from tile 5, 1 tile from tile 0x10), frame 3 one
        // run, frame 21 one run, the rest empty.
        uint32_t lists = PLAYER_EFFECT_DMA_LISTS;
        uint32_t empty = lists + 2 * 22, two = empty + 2, one = two + 6, spawn = one + 4;
        for (uint32_t f = 0; f < 22; f++) fixture_rom_poke16(lists + 2 * f, (uint16_t)(empty - lists));
        fixture_rom_poke16(empty, 0);
        fixture_rom_poke16(lists + 2 * 2, (uint16_t)(two - lists));
        fixture_rom_poke16(two, 2);
        fixture_rom_poke16(two + 2, 0x2005);
        fixture_rom_poke16(two + 4, 0x0010);
        fixture_rom_poke16(lists + 2 * 3, (uint16_t)(one - lists));
        fixture_rom_poke16(one, 1);
        fixture_rom_poke16(one + 2, 0x1007);
        fixture_rom_poke16(lists + 2 * 21, (uint16_t)(spawn - lists));
        fixture_rom_poke16(spawn, 1);
        fixture_rom_poke16(spawn + 2, 0xF000);
        reset_machine();
        fixture_ram_write16(WATER_LEVEL, WATER);
        for (uint32_t p : {P1, P2}) {
            fixture_ram_write8(p + OBJ_ROUTINE, 2);
            fixture_ram_write16(p + OBJ_X, p == P1 ? 0x0300 : 0x0500);
            fixture_ram_write16(p + OBJ_Y, 0x0200);
            fixture_ram_write8(p + OBJ_AIR_LEFT, 30);
        }
    }
    void create(uint32_t slot, uint32_t code = CODE) { fixture_ram_write32(slot + OBJ_CODE, code); }
    // Created and run once (set-up and an idle frame).
    void ready(uint32_t slot, uint32_t code = CODE) {
        create(slot, code);
        run_object(slot);
        fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    }
    void request(uint32_t slot, uint8_t anim) { fixture_ram_write16(slot + OBJ_ANIM, (uint16_t)(anim << 8)); }
    uint16_t drawn() { return fixture_ram_read16(DISPLAY_COUNT); }
    std::vector<uint32_t> copies() {
        std::vector<uint32_t> out;
        for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A)
            if (fixture_ram_read32(s)) out.push_back(s);
        return out;
    }
};

TEST_F(PlayerEffects, SetUpBySlotAndPlayerMode) {
    struct Case {
        uint32_t slot;
        uint16_t mode;
        uint16_t art_tile, parent, vram;
        uint8_t char1;
    } cases[] = {
        {P1_EFFECT_SLOT, 0, 0x07E0, 0xB000, 0xFC00, 0},
        {P2_EFFECT_SLOT, 0, 0x07F0, 0xB04A, 0xFE00, 1},
        {P2_EFFECT_SLOT, 2, 0x07E0, 0xB000, 0xFC00, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << std::hex << c.slot << " mode " << c.mode);
        SetUp();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        create(c.slot);
        run_object(c.slot);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_ROUTINE), 2);
        EXPECT_EQ(fixture_ram_read32(c.slot + OBJ_MAPPINGS), 0x018DF4u);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_RENDER_FLAGS), 4);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_PRIORITY), 0x80);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_WIDTH_PIXELS), 0x10);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_ART_TILE), c.art_tile);
        EXPECT_EQ(fixture_ram_read16(c.slot + EFFECT_PARENT), c.parent);
        EXPECT_EQ(fixture_ram_read16(c.slot + EFFECT_ART_VRAM), c.vram);
        EXPECT_EQ(fixture_ram_read8(c.slot + PLAYER_EFFECT_CHAR1), c.char1);
        EXPECT_EQ(drawn(), 0) << "idle: not drawn";
        EXPECT_TRUE(dma_entries().empty());
    }
}

TEST_F(PlayerEffects, WaterSurfaceStaysWhereItStartedOnTheWaterLine) {
    ready(P1_EFFECT_SLOT);
    fixture_ram_write8(P1 + OBJ_STATUS, 1);
    fixture_ram_write16(P1_EFFECT_SLOT + OBJ_ART_TILE, 0x87E0);
    request(P1_EFFECT_SLOT, 1);
    run_object(P1_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_Y), WATER);
    EXPECT_EQ(fixture_ram_read8(P1_EFFECT_SLOT + OBJ_STATUS), 0) << "never mirrored";
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_ART_TILE), 0x07E0);
    EXPECT_EQ(drawn(), 2);
    fixture_ram_write16(P1 + OBJ_X, 0x0340);
    fixture_ram_write16(WATER_LEVEL, WATER - 2);
    run_object(P1_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_Y), WATER - 2);
}

TEST_F(PlayerEffects, ChargeFollowsThePlayerWithFacingGravityAndCharacterOffset) {
    struct Case {
        const char* what;
        uint32_t slot, player;
        uint8_t gravity;
        uint8_t status;
        uint16_t y;
    } cases[] = {
        {"character 0", P1_EFFECT_SLOT, P1, 0, 0x01, 0x0200},
        {"character 0, reversed gravity", P1_EFFECT_SLOT, P1, 1, 0x03, 0x0200},
        {"character 1: 4 pixels up", P2_EFFECT_SLOT, P2, 0, 0x01, 0x0200 - 4},
        {"character 1 reversed: 4 pixels down", P2_EFFECT_SLOT, P2, 1, 0x03, 0x0200 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ready(c.slot);
        fixture_ram_write8(REVERSE_GRAVITY, c.gravity);
        fixture_ram_write8(c.player + OBJ_STATUS, 0x41);
        fixture_ram_write8(c.player + OBJ_SPIN_CHARGE_FLAG, 1);
        fixture_ram_write16(c.player + OBJ_ART_TILE, 0x8680);
        request(c.slot, 2);
        run_object(c.slot);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_ANIM), 2);
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_X), fixture_ram_read16(c.player + OBJ_X));
        EXPECT_EQ(fixture_ram_read16(c.slot + OBJ_Y), c.y);
        EXPECT_EQ(fixture_ram_read8(c.slot + OBJ_STATUS), c.status);
        EXPECT_TRUE(fixture_ram_read16(c.slot + OBJ_ART_TILE) & 0x8000) << "priority on the first frame";
        // Only the first frame takes the player's priority bit.
        fixture_ram_write16(c.player + OBJ_ART_TILE, 0x0680);
        run_object(c.slot);
        EXPECT_TRUE(fixture_ram_read16(c.slot + OBJ_ART_TILE) & 0x8000);
        EXPECT_EQ(drawn(), 4);
    }
}

TEST_F(PlayerEffects, ChargeAndCopiesStopOnTheirConditions) {
    struct Case {
        const char* what;
        uint8_t anim, air, routine, charge;
        bool stops;
    } cases[] = {
        {"charge at 12 seconds", 2, 12, 2, 1, false},
        {"charge below 12 seconds", 2, 11, 2, 1, true},
        {"charge when hurt", 2, 30, 4, 1, true},
        {"charge released", 2, 30, 2, 0, true},
        {"copy at 12 seconds", 3, 12, 4, 0, false},
        {"copy below 12 seconds", 3, 11, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ready(P1_EFFECT_SLOT);
        fixture_ram_write8(P1 + OBJ_AIR_LEFT, c.air);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write8(P1 + OBJ_SPIN_CHARGE_FLAG, c.charge);
        request(P1_EFFECT_SLOT, c.anim);
        run_object(P1_EFFECT_SLOT);
        EXPECT_EQ(fixture_ram_read8(P1_EFFECT_SLOT + OBJ_ANIM), c.stops ? 0 : c.anim);
        EXPECT_EQ(drawn(), c.stops ? 0 : 2);
    }
}

TEST_F(PlayerEffects, ArtStreamsEachNewFrameRunByRunIntoTheObjectsArea) {
    ready(P2_EFFECT_SLOT);
    fixture_ram_write8(P2 + OBJ_SPIN_CHARGE_FLAG, 1);
    request(P2_EFFECT_SLOT, 2);
    run_object(P2_EFFECT_SLOT);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].source, PLAYER_EFFECT_ART + 5 * 32);
    EXPECT_EQ(q[0].vram, 0xFE00u);
    EXPECT_EQ(q[0].words, 3 * 16u);
    EXPECT_EQ(q[1].source, PLAYER_EFFECT_ART + 0x10 * 32);
    EXPECT_EQ(q[1].vram, 0xFE00u + 3 * 32);
    EXPECT_EQ(q[1].words, 16u);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + EFFECT_LOADED_FRAME), 2);
    run_object(P2_EFFECT_SLOT);
    EXPECT_EQ(dma_entries().size(), 2u) << "the same frame is not sent again";
    // The scene animation shows the same frame number from other art: nothing is queued.
    request(P2_EFFECT_SLOT, 4);
    run_object(P2_EFFECT_SLOT);
    EXPECT_EQ(dma_entries().size(), 2u);
    EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT + OBJ_X), 0x0500);
}

TEST_F(PlayerEffects, SceneEffectStreamsFromItsOwnArt) {
    ready(P1_EFFECT_SLOT);
    fixture_ram_write16(P1_EFFECT_SLOT + OBJ_ANIM, 0x0400);
    fixture_ram_write16(P1_EFFECT_SLOT + OBJ_Y, 0x05C0);
    run_object(P1_EFFECT_SLOT);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].source, PLAYER_EFFECT_SCENE_ART + 5 * 32);
    EXPECT_EQ(q[0].vram, 0xFC00u);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_Y), 0x05C0);
    EXPECT_EQ(drawn(), 2);
}

TEST_F(PlayerEffects, SpawnerLeavesACopyEveryFourthFrameWhileTheTriggerHolds) {
    ready(P1_EFFECT_SLOT);
    fixture_ram_write8(P1 + OBJ_ANIM, 13);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x8680);
    fixture_ram_write8(P1_EFFECT_SLOT + OBJ_ROUTINE, 6);
    fixture_ram_write8(P1_EFFECT_SLOT + OBJ_MAPPING_FRAME, 21);
    std::vector<size_t> counts;
    for (int f = 0; f < 9; f++) {
        run_object(P1_EFFECT_SLOT);
        counts.push_back(copies().size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(drawn(), 0) << "the spawner is not drawn";
    // Frame 21's art streamed once for the spawner.
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].vram, 0xFC00u);
    EXPECT_EQ(q[0].words, 16 * 16u);
    uint32_t copy = copies()[0];
    EXPECT_EQ(fixture_ram_read32(copy + OBJ_CODE), CODE);
    EXPECT_EQ(fixture_ram_read8(copy + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(copy + OBJ_ANIM), 3);
    EXPECT_EQ(fixture_ram_read16(copy + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(copy + OBJ_Y), 0x0200 + 16);
    EXPECT_EQ(fixture_ram_read16(copy + OBJ_ART_TILE), 0x87E0);
    EXPECT_EQ(fixture_ram_read16(copy + EFFECT_PARENT), 0xB000);
    EXPECT_EQ(fixture_ram_read8(copy + OBJ_WIDTH_PIXELS), 4);
    EXPECT_EQ(fixture_ram_read16(copy + EFFECT_ART_VRAM), 0) << "a copy has no art area of its own";
    // The trigger ends: back to routine 2 with the timer cleared.
    fixture_ram_write8(P1 + OBJ_ANIM, 0);
    run_object(P1_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read8(P1_EFFECT_SLOT + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(P1_EFFECT_SLOT + PLAYER_EFFECT_SPAWN_TIMER), 0);
}

TEST_F(PlayerEffects, CopyOffsetsByCharacterTriggerAndGravity) {
    struct Case {
        const char* what;
        uint32_t slot, player;
        uint8_t anim, char_id, state, gravity;
        int16_t offset;
    } cases[] = {
        {"animation 13", P1_EFFECT_SLOT, P1, 13, 0, 0, 0, 16},
        {"reversed gravity", P1_EFFECT_SLOT, P1, 13, 0, 0, 1, -16},
        {"character 1's object", P2_EFFECT_SLOT, P2, 13, 1, 0, 0, 12},
        {"character 1's object reversed", P2_EFFECT_SLOT, P2, 13, 1, 0, 1, -12},
        {"character 2's state byte 3", P1_EFFECT_SLOT, P1, 0, 2, 3, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ready(c.slot);
        fixture_ram_write8(REVERSE_GRAVITY, c.gravity);
        fixture_ram_write8(c.player + OBJ_ANIM, c.anim);
        fixture_ram_write8(c.player + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(c.player + OBJ_AIR_ACTION, c.state);
        fixture_ram_write8(c.slot + OBJ_ROUTINE, 6);
        run_object(c.slot);
        ASSERT_EQ(copies().size(), 1u);
        EXPECT_EQ(fixture_ram_read16(copies()[0] + OBJ_Y), (uint16_t)(0x0200 + c.offset));
    }
}

TEST_F(PlayerEffects, NoCopiesUnderWaterButTheTimerRuns) {
    ready(P1_EFFECT_SLOT);
    fixture_ram_write8(P1 + OBJ_ANIM, 13);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    fixture_ram_write8(P1_EFFECT_SLOT + OBJ_ROUTINE, 6);
    run_object(P1_EFFECT_SLOT);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(fixture_ram_read8(P1_EFFECT_SLOT + PLAYER_EFFECT_SPAWN_TIMER), 3);
    fixture_ram_write8(P1 + OBJ_STATUS, 0);
    run_object(P1_EFFECT_SLOT);
    run_object(P1_EFFECT_SLOT);
    run_object(P1_EFFECT_SLOT);
    EXPECT_TRUE(copies().empty());
    run_object(P1_EFFECT_SLOT);
    EXPECT_EQ(copies().size(), 1u);
}

// As the game does: a copy has art area 0 and streamed frame 0, so a frame of its animation
// with a non-empty DMA list sends those tiles to VRAM 0.
TEST_F(PlayerEffects, CopyWithANonEmptyListStreamsToVramZero) {
    ready(P1_EFFECT_SLOT);
    fixture_ram_write8(P1 + OBJ_ANIM, 13);
    fixture_ram_write8(P1_EFFECT_SLOT + OBJ_ROUTINE, 6);
    run_object(P1_EFFECT_SLOT);
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    uint32_t copy = copies()[0];
    run_object(copy);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].vram, 0u);
    EXPECT_EQ(q[0].source, PLAYER_EFFECT_ART + 7 * 32);
    EXPECT_EQ(q[0].words, 2 * 16u);
}

TEST_F(PlayerEffects, SplitScreenFormSharesItsTilesAndStreamsNothing) {
    fixture_ram_write16(P1_EFFECT_SLOT + OBJ_X, 0x0123);
    ready(P1_EFFECT_SLOT, SPLIT_CODE);
    ready(P2_EFFECT_SLOT, SPLIT_CODE);
    for (uint32_t slot : {P1_EFFECT_SLOT, P2_EFFECT_SLOT}) {
        EXPECT_EQ(fixture_ram_read32(slot + OBJ_MAPPINGS), 0x01910Cu);
        EXPECT_EQ(fixture_ram_read16(slot + OBJ_ART_TILE), 0x07E0);
    }
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + EFFECT_PARENT), 0xB000);
    EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT + EFFECT_PARENT), 0xB04A);
    // The water-surface effect is drawn where the object was; the charge follows, unshifted.
    request(P1_EFFECT_SLOT, 1);
    run_object(P1_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read16(P1_EFFECT_SLOT + OBJ_X), 0x0123);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    fixture_ram_write8(P2 + OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write8(P2 + OBJ_STATUS, 1);
    request(P2_EFFECT_SLOT, 2);
    run_object(P2_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT + OBJ_Y), 0x0200);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_STATUS), 1);
    EXPECT_EQ(drawn(), 4);
    EXPECT_TRUE(dma_entries().empty());
}

TEST_F(PlayerEffects, SplitScreenCopiesTwelveBelowEvenReversedAndUnderWater) {
    ready(P2_EFFECT_SLOT, SPLIT_CODE);
    fixture_ram_write8(REVERSE_GRAVITY, 1);
    fixture_ram_write8(P2 + OBJ_ANIM, 13);
    fixture_ram_write8(P2 + OBJ_STATUS, 0x40);
    fixture_ram_write8(P2_EFFECT_SLOT + OBJ_ROUTINE, 6);
    fixture_ram_write8(P2_EFFECT_SLOT + OBJ_MAPPING_FRAME, 21);
    run_object(P2_EFFECT_SLOT);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(fixture_ram_read16(copies()[0] + OBJ_Y), 0x0200 + 12);
    EXPECT_EQ(fixture_ram_read32(copies()[0] + OBJ_CODE), SPLIT_CODE);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_MAPPING_FRAME), 0);
    // Character 2's state byte does not trigger this form.
    fixture_ram_write8(P2 + OBJ_ANIM, 0);
    fixture_ram_write8(P2 + OBJ_CHAR_ID, 2);
    fixture_ram_write8(P2 + OBJ_AIR_ACTION, 3);
    run_object(P2_EFFECT_SLOT);
    EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT + OBJ_ROUTINE), 2);
}

}  // namespace
