// The rising bubbles and count-down numbers of a player under water: set-up by owner, the
// surface switch, the wobble and the current drift, the freeze of a number still under
// water on the screen, its removal on a refill, and the number art streamed once per frame.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t BUBBLE = 0xFFB000 + 10 * 0x4A;
constexpr uint16_t WATER = 0x0100;

uint8_t same_frame(uint32_t n) { return (uint8_t)n; }

class AirBubbles : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        offset_table(AIR_BUBBLE_ROUTINES,
                     {0x018184, 0x0181DC, 0x01824E, 0x018254, 0x01826C, 0x018466, 0x018272, 0x018254, 0x0182AC});
        loop_anims(AIR_BUBBLE_ANIMS, 24, same_frame);
        // Wobble entry i is i - 64: the index shows in x.
        for (uint32_t i = 0; i < 128; i++) fixture_rom_poke8(AIR_BUBBLE_WOBBLE + i, (uint8_t)(i - 64));
        reset_machine();
        fixture_ram_write16(WATER_LEVEL, WATER);
        fixture_ram_write8(P1 + OBJ_AIR_LEFT, 10);
        fixture_ram_write8(P2 + OBJ_AIR_LEFT, 10);
    }
    // What the controller writes into a free slot.
    void spawn(uint32_t player, uint8_t subtype, uint16_t x, uint16_t y, uint16_t number_timer = 0, uint8_t angle = 0) {
        fixture_ram_write32(BUBBLE + OBJ_CODE, AIR_BUBBLE_CODE);
        fixture_ram_write16(BUBBLE + OBJ_X, x);
        fixture_ram_write16(BUBBLE + OBJ_Y, y);
        fixture_ram_write32(BUBBLE + AIR_PLAYER, 0xFF000000u | player);
        fixture_ram_write8(BUBBLE + OBJ_SUBTYPE, subtype);
        fixture_ram_write16(BUBBLE + BUBBLE_NUMBER_TIMER, number_timer);
        fixture_ram_write8(BUBBLE + OBJ_ANGLE, angle);
    }
    void frame() { run_object(BUBBLE); }
    uint8_t routine() { return fixture_ram_read8(BUBBLE + OBJ_ROUTINE); }
    uint8_t anim() { return fixture_ram_read8(BUBBLE + OBJ_ANIM); }
    bool gone() { return fixture_ram_read32(BUBBLE + OBJ_CODE) == 0; }
};

TEST_F(AirBubbles, SetUpByOwnerThenRising) {
    struct Case {
        uint32_t player;
        uint32_t mappings;
    } cases[] = {{P1, 0x02FCB2}, {P2, 0x02FCE0}};
    for (const Case& c : cases) {
        SetUp();
        spawn(c.player, 6, 0x0180, 0x0200);
        frame();
        EXPECT_EQ(routine(), 2);
        EXPECT_EQ(fixture_ram_read32(BUBBLE + OBJ_MAPPINGS), c.mappings);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_ART_TILE), 0x045C);
        EXPECT_EQ(fixture_ram_read8(BUBBLE + OBJ_RENDER_FLAGS), 0x84);
        EXPECT_EQ(fixture_ram_read8(BUBBLE + OBJ_WIDTH_PIXELS), 0x10);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_PRIORITY), 0x80);
        EXPECT_EQ(anim(), 6);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + BUBBLE_WOBBLE_BASE_X), 0x0180);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_YVEL), 0xFF00);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_Y), 0x01FF) << "a pixel up in the set-up frame";
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_X), 0x0180 - 64) << "wobble entry 0";
        EXPECT_EQ(fixture_ram_read8(BUBBLE + OBJ_ANGLE), 1);
    }
}

TEST_F(AirBubbles, WobbleReadsTheAngleBeforeItsStepAndACurrentDriftsTheBubble) {
    spawn(P1, 6, 0x0180, 0x0200, 0, 0x40);
    frame();
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_X), 0x0180);
    EXPECT_EQ(fixture_ram_read8(BUBBLE + OBJ_ANGLE), 0x41);
    fixture_ram_write8(WATER_CURRENT_FLAGS + 1, 1);
    frame();
    frame();
    EXPECT_EQ(fixture_ram_read16(BUBBLE + BUBBLE_WOBBLE_BASE_X), 0x0188);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_X), 0x0188 + 2);
}

TEST_F(AirBubbles, SurfaceSwitchTheFrameAfterReachingTheWaterLevel) {
    struct Case {
        uint8_t subtype, surface_anim;
    } cases[] = {{6, 13}, {14, 13}, {0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subtype " << int(c.subtype));
        SetUp();
        spawn(P1, c.subtype, 0x0180, WATER + 1);
        frame();
        EXPECT_EQ(routine(), 2);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_Y), WATER);
        frame();
        EXPECT_EQ(routine(), 6);
        EXPECT_EQ(anim(), c.surface_anim);
        EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_Y), WATER) << "no move at the surface";
    }
}

TEST_F(AirBubbles, OffScreenRisingBubbleIsDeleted) {
    spawn(P1, 6, 0x0180, 0x0200);
    frame();
    fixture_ram_write8(BUBBLE + OBJ_RENDER_FLAGS, 0x04);
    frame();
    EXPECT_TRUE(gone());
}

TEST_F(AirBubbles, NumberFreezesOnTheScreenThenCloses) {
    fixture_ram_write16(CAMERA_X, 0x0100);
    fixture_ram_write16(CAMERA_Y, 0x0080);
    spawn(P1, 3, 0x0180, 0x0300, 28, 0x40);
    for (int f = 0; f < 27; f++) frame();
    EXPECT_EQ(routine(), 2);
    uint16_t y = fixture_ram_read16(BUBBLE + OBJ_Y);
    frame();
    EXPECT_EQ(routine(), 0x0C);
    EXPECT_EQ(fixture_ram_read8(BUBBLE + OBJ_RENDER_FLAGS), 0x80);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_YVEL), 0);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + BUBBLE_NUMBER_TIMER), 15);
    uint16_t sx = fixture_ram_read16(BUBBLE + OBJ_X);
    uint16_t sy = fixture_ram_read16(BUBBLE + OBJ_Y);
    // The number check runs before the move: x has this frame's wobble (angle 0x40 + 27),
    // y is where the last frame left it; both less the camera, plus 0x80.
    EXPECT_EQ(sx, 0x0180 + 27 - 0x100 + 0x80);
    EXPECT_EQ(sy, y - 0x80 + 0x80);
    // Frozen: the camera moves, the number stays where it is on the screen.
    fixture_ram_write16(CAMERA_X, 0x0400);
    for (int f = 0; f < 14; f++) frame();
    EXPECT_EQ(routine(), 0x0C);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_X), sx);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_Y), sy);
    frame();
    EXPECT_EQ(routine(), 0x0E);
    EXPECT_EQ(anim(), 3 + 7);
    EXPECT_FALSE(gone());
}

TEST_F(AirBubbles, NumberAtTheSurfaceNeverFreezes) {
    spawn(P1, 2, 0x0180, WATER + 3, 28);
    for (int f = 0; f < 40; f++) frame();
    EXPECT_EQ(routine(), 6);
    EXPECT_EQ(anim(), 9);
    EXPECT_EQ(fixture_ram_read16(BUBBLE + OBJ_Y), WATER);
}

TEST_F(AirBubbles, RefillRemovesAFrozenNumber) {
    spawn(P1, 1, 0x0180, 0x0300, 1);
    frame();
    ASSERT_EQ(routine(), 0x0C);
    frame();
    EXPECT_FALSE(gone()) << "12 seconds keep it";
    fixture_ram_write8(P1 + OBJ_AIR_LEFT, 13);
    frame();
    EXPECT_TRUE(gone());
}

TEST_F(AirBubbles, NumberArtQueuedOncePerFrameToTheOwnersVram) {
    struct Case {
        uint32_t player;
        uint8_t anim;  // shows mapping frame `anim`
        bool queued;
        uint32_t vram;
    } cases[] = {
        {P1, 13, true, 0xFC00}, {P2, 13, true, 0xFE00}, {P1, 9, true, 0xFC00},
        {P1, 18, true, 0xFC00}, {P1, 8, false, 0},      {P1, 19, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << int(c.anim));
        SetUp();
        spawn(c.player, 6, 0x0180, 0x0200);
        fixture_ram_write8(BUBBLE + OBJ_ROUTINE, 6);
        fixture_ram_write8(BUBBLE + OBJ_ANIM, c.anim);
        frame();
        frame();
        std::vector<dma_entry> q = dma_entries();
        if (!c.queued) {
            EXPECT_TRUE(q.empty());
            continue;
        }
        ASSERT_EQ(q.size(), 1u) << "the same frame is queued once";
        EXPECT_EQ(q[0].source, AIR_NUMBER_ART + (c.anim - 9u) * 192u);
        EXPECT_EQ(q[0].vram, c.vram);
        EXPECT_EQ(q[0].words, 0x60u);
    }
}

}  // namespace
