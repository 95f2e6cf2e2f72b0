// The effects of a player's effect slot: the default effect (following, hiding while the
// player is invulnerable, streaming only frames 0 and 3, the special move's second phase at
// frame 7) with the shared art streaming, and the kind-4 protection effect with its hand-over
// to the default effect when the protection is lost or the player goes under water.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t SLOT = ITEM_EFFECT_SLOT;
constexpr uint32_t DEFAULT_CODE = 0x0194CE;
constexpr uint32_t DEFAULT_FRAME = 0x01952A;
constexpr uint32_t KIND4_CODE = 0x0195A6;
constexpr uint32_t KIND4_FRAME = 0x019602;
constexpr uint32_t PUFF = 0x01E68E;

// A script table of `scripts` (each a byte string ending in a command), one per animation.
void scripts(uint32_t table, std::initializer_list<std::initializer_list<uint8_t>> list) {
    uint32_t at = table + 2 * (uint32_t)list.size();
    uint32_t n = 0;
    for (const auto& s : list) {
        fixture_rom_poke16(table + 2 * n++, (uint16_t)(at - table));
        for (uint8_t b : s) fixture_rom_poke8(at++, b);
    }
}

// Frame f's list: one run of 2 tiles from tile 4f.
void lists(uint32_t table, uint32_t frames) {
    for (uint32_t f = 0; f < frames; f++) {
        uint32_t list = table + 2 * frames + 4 * f;
        fixture_rom_poke16(table + 2 * f, (uint16_t)(list - table));
        fixture_rom_poke16(list, 1);
        fixture_rom_poke16(list + 2, (uint16_t)(0x1000 | (4 * f)));
    }
}

class ProtectionEffects : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        scripts(DEFAULT_EFFECT_ANIMS, {{0, 0, 5, 3, 7, 0xFF}, {0, 7, 0xFF}});
        lists(DEFAULT_EFFECT_DMA_LISTS, 8);
        scripts(KIND4_EFFECT_ANIMS, {{0, 1, 2, 15, 0xFF}, {0, 4, 0xFF}});
        lists(KIND4_EFFECT_DMA_LISTS, 16);
        scripts(KIND5_EFFECT_ANIMS, {{0, 1, 14, 0xFF}, {0, 2, 0xFC}});
        lists(KIND5_EFFECT_DMA_LISTS, 16);
        scripts(KIND6_EFFECT_ANIMS, {{0, 0, 0xFF}, {0, 5, 0xFF}, {0, 6, 0xFF}});
        lists(KIND6_EFFECT_DMA_LISTS, 8);
        reset_machine();
        for (uint32_t p : {P1, P2}) {
            fixture_ram_write16(p + OBJ_X, p == P1 ? 0x0300 : 0x0500);
            fixture_ram_write16(p + OBJ_Y, 0x0200);
            fixture_ram_write8(p + OBJ_STATUS_SECONDARY, 0x11);
        }
    }
    void create(uint32_t slot, uint32_t code, uint16_t parent) {
        fixture_ram_write32(slot + OBJ_CODE, code);
        fixture_ram_write16(slot + EFFECT_PARENT, parent);
    }
    uint16_t drawn(uint16_t priority = 0x80) { return fixture_ram_read16(0xFFAC00 + priority); }
    std::vector<uint32_t> queued_sources() {
        std::vector<uint32_t> out;
        for (const dma_entry& e : dma_entries()) out.push_back(e.source);
        return out;
    }
};

TEST_F(ProtectionEffects, DefaultEffectSetUpAndFollow) {
    fixture_ram_write8(P1 + OBJ_STATUS, 0x41);
    create(SLOT, DEFAULT_CODE, 0xB000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_FRAME);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x01A0D0u);
    EXPECT_EQ(fixture_ram_read32(SLOT + EFFECT_DMA_LISTS), DEFAULT_EFFECT_DMA_LISTS);
    EXPECT_EQ(fixture_ram_read32(SLOT + EFFECT_ART_SOURCE), DEFAULT_EFFECT_ART);
    EXPECT_EQ(fixture_ram_read16(SLOT + EFFECT_ART_VRAM), 0xF380);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_WIDTH_PIXELS), 24);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_HEIGHT_PIXELS), 24);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x079C);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_Y), 0x0200);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_STATUS), 0x01);
    EXPECT_EQ(drawn(), 2);
    // The first frame shown after the set-up streams (loaded_frame was 0xFF).
    EXPECT_EQ(queued_sources(), (std::vector<uint32_t>{DEFAULT_EFFECT_ART}));
    EXPECT_EQ(dma_entries()[0].vram, 0xF380u);
    EXPECT_EQ(dma_entries()[0].words, 32u);
}

TEST_F(ProtectionEffects, DefaultEffectStreamsOnlyFramesZeroAndThree) {
    create(SLOT, DEFAULT_CODE, 0xB000);
    std::vector<uint8_t> frames;
    for (int f = 0; f < 4; f++) {
        run_object(SLOT);
        frames.push_back(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME));
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{0, 5, 3, 7}));
    EXPECT_EQ(queued_sources(), (std::vector<uint32_t>{DEFAULT_EFFECT_ART, DEFAULT_EFFECT_ART + 3 * 4 * 32}));
}

TEST_F(ProtectionEffects, FrameSevenMovesTheSpecialMoveToItsSecondPhase) {
    for (uint8_t phase : {0, 1, 5}) {
        SCOPED_TRACE(int(phase));
        SetUp();
        fixture_ram_write8(P1 + OBJ_AIR_ACTION, phase);
        create(SLOT, DEFAULT_CODE, 0xB000);
        run_object(SLOT);
        fixture_ram_write8(SLOT + OBJ_ANIM, 1);
        run_object(SLOT);
        ASSERT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 7);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_ACTION), phase ? 2 : 0);
    }
}

TEST_F(ProtectionEffects, DefaultEffectHidesWhileInvulnerableAndResumes) {
    create(SLOT, DEFAULT_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x02);
    fixture_ram_write16(P1 + OBJ_X, 0x0340);
    run_object(SLOT);
    run_object(SLOT);
    EXPECT_EQ(drawn(), 2) << "only the first frame was drawn";
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0300);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 0) << "the script waits";
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0340);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 5);
}

TEST_F(ProtectionEffects, FlipsAndPriorityFromTheParent) {
    struct Case {
        const char* what;
        uint8_t gravity, status;
        uint16_t p1_art, parent_art;
        uint8_t flips;
        uint16_t art_tile;
    } cases[] = {
        {"plain", 0, 0x00, 0x0680, 0x0680, 0, 0x079C},
        {"facing left", 0, 0x01, 0x0680, 0x0680, 1, 0x079C},
        {"reversed gravity", 1, 0x00, 0x0680, 0x0680, 2, 0x079C},
        {"player 2 in front while player 1 is behind", 0, 0x00, 0x0680, 0x8680, 0, 0x879C},
        {"player 1 in front, player 2 behind: corrected at once", 0, 0x00, 0x8680, 0x0680, 0, 0x079C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, c.gravity);
        fixture_ram_write8(P2 + OBJ_STATUS, c.status);
        fixture_ram_write16(P1 + OBJ_ART_TILE, c.p1_art);
        fixture_ram_write16(P2 + OBJ_ART_TILE, c.parent_art);
        create(P2_EFFECT_SLOT_101, DEFAULT_CODE, 0xB04A);
        run_object(P2_EFFECT_SLOT_101);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT_101 + OBJ_STATUS), c.flips);
        EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT_101 + OBJ_ART_TILE), c.art_tile);
        EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT_101 + OBJ_X), 0x0500);
    }
}

// As the game does: a full DMA queue drops the transfer and the frame counts as loaded.
TEST_F(ProtectionEffects, FullDmaQueueDropsTheFrameForGood) {
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFBFC);
    create(SLOT, DEFAULT_CODE, 0xB000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + EFFECT_LOADED_FRAME), 0);
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    fixture_ram_write8(SLOT + OBJ_ANIM_TIMER, 1);  // frame 0 shown once more
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 0);
    EXPECT_TRUE(dma_entries().empty()) << "not sent again";
}

TEST_F(ProtectionEffects, StreamingListEdgeCases) {
    // A list of 0 entries, and one whose count is above 0x8000, queue nothing but count as loaded.
    for (uint16_t count : {0x0000, 0x8001}) {
        SCOPED_TRACE(count);
        SetUp();
        fixture_rom_poke16(DEFAULT_EFFECT_DMA_LISTS + 2 * 8, count);
        reset_machine();
        fixture_ram_write8(SLOT + OBJ_MAPPING_FRAME, 0);
        fixture_ram_write8(SLOT + EFFECT_LOADED_FRAME, 0xFF);
        fixture_ram_write32(SLOT + EFFECT_DMA_LISTS, DEFAULT_EFFECT_DMA_LISTS);
        A0 = 0xFF000000u | SLOT;
        fixture_call_result r = fixture_call(0x01999A);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_TRUE(dma_entries().empty());
        EXPECT_EQ(fixture_ram_read8(SLOT + EFFECT_LOADED_FRAME), 0);
    }
    // Runs of one list follow one another in VRAM, whatever tiles they take.
    SetUp();
    uint32_t list = DEFAULT_EFFECT_DMA_LISTS + 2 * 8;
    fixture_rom_poke16(list, 3);
    fixture_rom_poke16(list + 2, 0xF000);
    fixture_rom_poke16(list + 4, 0x0123);
    fixture_rom_poke16(list + 6, 0x2010);
    reset_machine();
    fixture_ram_write8(SLOT + EFFECT_LOADED_FRAME, 0xFF);
    fixture_ram_write32(SLOT + EFFECT_DMA_LISTS, DEFAULT_EFFECT_DMA_LISTS);
    fixture_ram_write32(SLOT + EFFECT_ART_SOURCE, 0x100000);
    fixture_ram_write16(SLOT + EFFECT_ART_VRAM, 0xF380);
    A0 = 0xFF000000u | SLOT;
    fixture_call(0x01999A);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].source, 0x100000u);
    EXPECT_EQ(q[0].words, 256u);
    EXPECT_EQ(q[1].source, 0x100000u + 0x123 * 32);
    EXPECT_EQ(q[1].vram, 0xF380u + 16 * 32);
    EXPECT_EQ(q[2].source, 0x100000u + 0x10 * 32);
    EXPECT_EQ(q[2].vram, 0xF380u + 17 * 32);
    EXPECT_EQ(q[2].words, 48u);
}

TEST_F(ProtectionEffects, KindFourFollowsStreamsEveryFrameAndRaisesItsPriority) {
    create(SLOT, KIND4_CODE, 0xB000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), KIND4_FRAME);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x019AC6u);
    EXPECT_EQ(fixture_ram_read32(SLOT + EFFECT_ART_SOURCE), KIND4_EFFECT_ART);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x80);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 15);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x200);
    EXPECT_EQ(drawn(0x80), 4);
    EXPECT_EQ(drawn(0x200), 2);
    EXPECT_EQ(queued_sources(), (std::vector<uint32_t>{KIND4_EFFECT_ART + 4 * 32, KIND4_EFFECT_ART + 8 * 32,
                                                        KIND4_EFFECT_ART + 60 * 32}));
}

TEST_F(ProtectionEffects, KindFourKeepsFlipsWhileItsAnimationPlays) {
    create(SLOT, KIND4_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write8(SLOT + OBJ_ANIM, 1);
    fixture_ram_write8(P1 + OBJ_STATUS, 1);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0x8000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_STATUS), 0);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x079C);
    fixture_ram_write8(SLOT + OBJ_ANIM, 0);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_STATUS), 1);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x879C);
}

TEST_F(ProtectionEffects, KindFourHandsTheSlotBackWhenTheProtectionIsLost) {
    create(SLOT, KIND4_CODE, 0xB000);
    run_object(SLOT);
    // Lost while invulnerable, and during animation 0x1C: nothing happens yet.
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x72);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), KIND4_FRAME);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0x70);
    fixture_ram_write8(P1 + OBJ_ANIM, 0x1C);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), KIND4_FRAME);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0x70);
    EXPECT_EQ(drawn(), 2) << "drawn only in the set-up frame";
    fixture_ram_write8(P1 + OBJ_ANIM, 0);
    fixture_ram_write8(P1 + OBJ_STATUS_SECONDARY, 0xFC);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_CODE);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0x8C);
    EXPECT_EQ(drawn(), 2);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_FRAME);
}

TEST_F(ProtectionEffects, KindFourUnderWaterPuffsWhereItWas) {
    create(SLOT, KIND4_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write16(P1 + OBJ_X, 0x0340);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_CODE);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0x01 & 0x8E);
    uint32_t puff = 0xFFB000 + 4 * 0x4A;
    EXPECT_EQ(fixture_ram_read32(puff + OBJ_CODE), PUFF);
    EXPECT_EQ(fixture_ram_read16(puff + OBJ_X), 0x0300) << "last frame's position";
    EXPECT_EQ(fixture_ram_read16(puff + OBJ_Y), 0x0200);
    // No free slot: the protection still ends, without the puff.
    SetUp();
    for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) fixture_ram_write32(s, 0x01E5E0);
    create(SLOT, KIND4_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_CODE);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0);
}

constexpr uint32_t KIND5_CODE = 0x0196C2;
constexpr uint32_t KIND5_FRAME = 0x019732;
constexpr uint32_t KIND6_CODE = 0x0198BE;
constexpr uint32_t KIND6_FRAME = 0x019922;
constexpr uint32_t FLASH = 0x01989E;

TEST_F(ProtectionEffects, KindFiveSetUpSendsItsExtraTilesAndRaisesPriorityFromFrameFourteen) {
    create(SLOT, KIND5_CODE, 0xB000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), KIND5_FRAME);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x019DC8u);
    std::vector<dma_entry> q = dma_entries();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].source, KIND5_EXTRA_TILES);
    EXPECT_EQ(q[0].vram, 0xF760u);
    EXPECT_EQ(q[0].words, 0x50u);
    EXPECT_EQ(q[1].source, KIND5_EFFECT_ART + 4 * 32);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x80);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 14);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x200);
}

TEST_F(ProtectionEffects, KindFiveRequestThrowsChildrenAndKeepsItsAnimation) {
    create(SLOT, KIND5_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write16(P1 + OBJ_X, 0x0320);
    fixture_ram_write8(SLOT + OBJ_ANIM, 2);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ANIM), 0);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 14) << "animation 0 goes on";
    int children = 0;
    for (uint32_t s = 0xFFB000 + 4 * 0x4A; s < 0xFFB000 + 94 * 0x4A; s += 0x4A) {
        if (fixture_ram_read32(s) != 0x019874) continue;
        children++;
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ANIM), 1);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_X), 0x0320) << "the effect's place of this frame";
        EXPECT_EQ(fixture_ram_read32(s + OBJ_MAPPINGS), 0x019DC8u);
    }
    EXPECT_EQ(children, 4);
}

TEST_F(ProtectionEffects, KindFiveUnderWaterFlashesThePaletteForFourFrames) {
    for (uint32_t i = 0; i < 64; i++) fixture_ram_write16(PALETTE_WATER + 2 * i, (uint16_t)(0x0100 + i));
    create(SLOT, KIND5_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), FLASH);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0x01 & 0x8E);
    for (uint32_t i = 0; i < 64; i++) {
        ASSERT_EQ(fixture_ram_read16(PALETTE_WATER_TARGET + 2 * i), 0x0100 + i);
        ASSERT_EQ(fixture_ram_read16(PALETTE_WATER + 2 * i), i == 32 ? 0 : 0x0EEE) << i;
    }
    for (int f = 0; f < 3; f++) {
        run_object(SLOT);
        ASSERT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), FLASH);
        ASSERT_EQ(fixture_ram_read16(PALETTE_WATER), 0x0EEE);
    }
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_CODE);
    for (uint32_t i = 0; i < 64; i++) {
        ASSERT_EQ(fixture_ram_read16(PALETTE_WATER + 2 * i), 0x0100 + i);
        ASSERT_EQ(fixture_ram_read16(PALETTE_WATER_TARGET + 2 * i), 0x0100 + i);
    }
    EXPECT_EQ(drawn(), 2) << "only the set-up frame was drawn";
}

TEST_F(ProtectionEffects, KindFiveUnderWaterDuringAFadeEndsWithoutFlash) {
    fixture_ram_write16(PALETTE_WATER, 0x0123);
    fixture_ram_write16(FADE_STEPS_LEFT, 5);
    create(SLOT, KIND5_CODE, 0xB000);
    run_object(SLOT);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x40);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), DEFAULT_CODE);
    EXPECT_EQ(fixture_ram_read16(PALETTE_WATER), 0x0123);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS_SECONDARY), 0);
}

TEST_F(ProtectionEffects, KindSixRefillsAirAndPlaysItsOwnAnimations) {
    fixture_ram_write8(P2 + OBJ_AIR_LEFT, 5);
    fixture_ram_write8(P2 + OBJ_STATUS, 0x40);
    create(P2_EFFECT_SLOT_101, KIND6_CODE, 0xB04A);
    run_object(P2_EFFECT_SLOT_101);
    EXPECT_EQ(fixture_ram_read32(P2_EFFECT_SLOT_101 + OBJ_CODE), KIND6_FRAME);
    EXPECT_EQ(fixture_ram_read8(P2 + OBJ_AIR_LEFT), 30);
    EXPECT_EQ(fixture_ram_read32(P2_EFFECT_SLOT_101 + OBJ_MAPPINGS), 0x019F82u);
    EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT_101 + OBJ_X), 0x0500) << "no water test";
    for (uint8_t anim : {1, 2}) {
        fixture_ram_write8(P2_EFFECT_SLOT_101 + OBJ_ANIM, anim);
        run_object(P2_EFFECT_SLOT_101);
        EXPECT_EQ(fixture_ram_read8(P2_EFFECT_SLOT_101 + OBJ_MAPPING_FRAME), 4 + anim);
        EXPECT_EQ(fixture_ram_read16(P2_EFFECT_SLOT_101 + OBJ_PRIORITY), 0x80);
    }
    fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x40);
    run_object(P2_EFFECT_SLOT_101);
    EXPECT_EQ(fixture_ram_read32(P2_EFFECT_SLOT_101 + OBJ_CODE), DEFAULT_CODE);
    EXPECT_EQ(fixture_ram_read8(P2 + OBJ_STATUS_SECONDARY), 0);
}

}  // namespace
