// The animated-art entry (zone and act to member and script), the members that only gate
// the script, and the script-driven tile animation itself: timers, image lists, wrapping,
// entry sizes, and what a full DMA queue or a long script does.
#include "tests/game/scroll/animated_art_fixture.h"
#include "tests/game/system/vblank_test_util.h"

using namespace art;

namespace {

constexpr uint32_t ENTRY = 0x027758;
constexpr uint32_t TABLE = 0x027778;
constexpr uint32_t SCRIPT = 0x300000;
constexpr uint32_t ART = 0x310000;
constexpr uint32_t STATE = OBJECT_SCRIPT_STATE;

// Runs the script at SCRIPT with its pairs from $FFF7F0 `runs` times; returns, per run,
// the transfers it queued.
std::vector<std::vector<Transfer>> script_runs(int runs) {
    std::vector<std::vector<Transfer>> out;
    for (int i = 0; i < runs; i++) {
        A2 = SCRIPT;
        run(0x0286E4);
        out.push_back(take_queued());
    }
    return out;
}

}  // namespace

TEST(AnimatedArtScript, DurationSetsTheRunsBetweenImagesAndTheListWraps) {
    struct Case {
        uint8_t duration;
        int runs;
        std::vector<int> transfer_runs;
    };
    const Case cases[] = {
        {0, 5, {0, 1, 2, 3, 4}},
        {3, 12, {0, 4, 8}},
        {1, 7, {0, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        new_rom();
        poke_script(SCRIPT, {{c.duration, ART, 0x4000, 2, {0, 2, 5}}});
        reset();
        std::vector<std::vector<Transfer>> runs = script_runs(c.runs);
        const uint32_t offsets[] = {0, 2, 5};
        size_t k = 0;
        for (int r = 0; r < c.runs; r++) {
            bool expected = k < c.transfer_runs.size() && c.transfer_runs[k] == r;
            if (!expected) {
                EXPECT_TRUE(runs[r].empty()) << "duration " << (int)c.duration << " run " << r;
                continue;
            }
            ASSERT_EQ(runs[r].size(), 1u) << "duration " << (int)c.duration << " run " << r;
            // Images 0, 1, 2, then 0 again; t = 2 tiles of 16 words.
            EXPECT_EQ(runs[r][0], (Transfer{ART + 32 * offsets[k % 3], 0x4000, 32})) << "run " << r;
            k++;
        }
        EXPECT_EQ(k, c.transfer_runs.size());
    }
}

TEST(AnimatedArtScript, IndexAtOrPastTheImageCountRestartsAtTheFirstImage) {
    for (uint8_t index : {3, 4, 0xFF}) {
        new_rom();
        poke_script(SCRIPT, {{5, ART, 0x2000, 1, {7, 8, 9}}});
        reset();
        fixture_ram_write8(STATE + 1, index);
        std::vector<std::vector<Transfer>> runs = script_runs(1);
        ASSERT_EQ(runs[0].size(), 1u) << (int)index;
        EXPECT_EQ(runs[0][0], (Transfer{ART + 32 * 7, 0x2000, 16})) << (int)index;
        EXPECT_EQ(fixture_ram_read8(STATE + 1), 1) << "next image";
        EXPECT_EQ(fixture_ram_read8(STATE), 5) << "timer reloaded";
    }
}

TEST(AnimatedArtScript, NegativeCountRunsNothing) {
    new_rom();
    fixture_rom_poke16(SCRIPT, 0xFFFF);
    fixture_rom_poke16(SCRIPT + 2, 0x0000);   // what an entry would start with
    reset();
    A2 = SCRIPT;
    A3 = 0xFFFFF7F4;
    run(0x0286E8);
    EXPECT_EQ(A2, SCRIPT + 2);
    EXPECT_EQ(A3, 0xFFFFF7F4u);
    EXPECT_TRUE(queued().empty());
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(fixture_ram_read8(STATE + i), 0) << i;
}

TEST(AnimatedArtScript, EntrySizesPerImageDurationsAndTheMaskedArtAddress) {
    new_rom();
    // Plain list of 3: 8 + 4 bytes. Pairs of 3 (durations 2, 0, 1): 8 + 6 bytes. Then one
    // plain image. The second entry's duration byte ($80) stands over its art address.
    uint32_t end = poke_script(SCRIPT, {
                                           {0x7F, ART, 0x1000, 1, {1, 2, 3}},
                                           {0x80, ART + 0x1000, 0x2000, 1, {1, 2, 3, 0, 4, 1}},
                                           {0, ART + 0x2000, 0x3000, 1, {6}},
                                       });
    ASSERT_EQ(end, SCRIPT + 2 + 12 + 14 + 10);
    reset();
    std::vector<int> second_runs;
    std::vector<uint32_t> second_sources;
    for (int r = 0; r < 8; r++) {
        A2 = SCRIPT;
        run(0x0286E4);
        EXPECT_EQ(A2, end) << "A2 past the last entry";
        EXPECT_EQ(A3, 0xFFFFF7F6u) << "A3 past the third pair";
        std::vector<Transfer> q = take_queued();
        for (const Transfer& t : q)
            if (t.vram == 0x2000) {
                second_runs.push_back(r);
                second_sources.push_back(t.source);
            }
        if (r == 0) {
            ASSERT_EQ(q.size(), 3u);
            EXPECT_EQ(q[0], (Transfer{ART + 32, 0x1000, 16})) << "duration byte $7F is not part of the address";
            EXPECT_EQ(q[2], (Transfer{ART + 0x2000 + 6 * 32, 0x3000, 16}));
            EXPECT_EQ(fixture_ram_read8(STATE + 2), 2) << "timer from the first image's own duration";
        }
    }
    // Image 0 shown 3 runs, image 1 one run, image 2 two runs, then image 0.
    EXPECT_EQ(second_runs, (std::vector<int>{0, 3, 4, 6}));
    EXPECT_EQ(second_sources, (std::vector<uint32_t>{ART + 0x1000 + 32, ART + 0x1000 + 96, ART + 0x1000 + 128,
                                                     ART + 0x1000 + 32}));
}

TEST(AnimatedArtScript, SingleEntryEntryProcessesOneEntry) {
    new_rom();
    poke_script(SCRIPT, {{0, ART, 0x1000, 1, {0}}, {0, ART, 0x2000, 1, {0}}});
    reset();
    A2 = SCRIPT + 2;
    A3 = 0xFFFFF7F0;
    D6 = 0;
    run(0x0286EE);
    EXPECT_EQ(queued(), (std::vector<Transfer>{{ART, 0x1000, 16}}));
    EXPECT_EQ(A3, 0xFFFFF7F2u);
    EXPECT_EQ(A2, SCRIPT + 2 + 10);
}

// As the game does: a full DMA queue drops the image, but the entry has already moved on.
TEST(AnimatedArtScript, FullQueueDropsTheImageAfterTheIndexAdvanced) {
    new_rom();
    poke_script(SCRIPT, {{2, ART, 0x1000, 1, {0, 1, 2}}});
    reset();
    fill_queue();
    A2 = SCRIPT;
    run(0x0286E4);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFBFCu);
    EXPECT_EQ(fixture_ram_read8(STATE), 2);
    EXPECT_EQ(fixture_ram_read8(STATE + 1), 1);
    clear_queue();
    for (int r = 0; r < 3; r++) {
        A2 = SCRIPT;
        run(0x0286E4);
    }
    EXPECT_EQ(queued(), (std::vector<Transfer>{{ART + 32, 0x1000, 16}})) << "the next image is image 1";
}

// As the game does: nothing keeps a long script's pairs inside $FFF7F0-$FFF7FF; the
// ninth and tenth entries keep their pairs at $FFF800 and $FFF802.
TEST(AnimatedArtScript, PairsOfALongScriptRunPastTheStateArea) {
    new_rom();
    std::vector<ScriptEntry> entries;
    for (uint16_t i = 0; i < 10; i++) entries.push_back({4, ART, (uint16_t)(0x1000 + 0x100 * i), 1, {0}});
    poke_script(SCRIPT, entries);
    reset();
    A2 = SCRIPT;
    run(0x0286E4);
    EXPECT_EQ(queued().size(), 10u);
    EXPECT_EQ(A3, 0xFFFFF804u);
    EXPECT_EQ(fixture_ram_read16(0xFFF800), 0x0401);
    EXPECT_EQ(fixture_ram_read16(0xFFF802), 0x0401);
}

TEST(AnimatedArtEntry, ZoneAndActPickTheMemberAndScript) {
    struct Case {
        uint16_t zone_act;
        uint32_t entry;   // table entry used: zone & 0x1F, act & 1
    };
    const Case cases[] = {
        {0x0000, 0}, {0x0001, 1}, {0x0502, 10}, {0x0503, 11}, {0x1701, 47}, {0x2500, 10}, {0xD703, 47},
    };
    for (const Case& c : cases) {
        new_rom();
        // Every entry: the member that returns at once and a script offset of its own.
        for (uint32_t e = 0; e < 48; e++) {
            fixture_rom_poke16(TABLE + 4 * e, (uint16_t)(0x027838 - TABLE));
            fixture_rom_poke16(TABLE + 4 * e + 2, (uint16_t)(0x100 + 8 * e));
        }
        reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        run(ENTRY);
        EXPECT_EQ(A2, TABLE + 0x100 + 8 * c.entry) << std::hex << c.zone_act;
    }
}

TEST(AnimatedArtEntry, JumpsToTheMemberWithTheScript) {
    new_rom();
    // Zone 3 act 1: the member is the whole-script animation, the script 0x1000 bytes back.
    fixture_rom_poke16(TABLE + 3 * 8 + 4, (uint16_t)(0x0286E4 - TABLE));
    fixture_rom_poke16(TABLE + 3 * 8 + 6, (uint16_t)(int16_t)-0x1000);
    poke_marker_script(TABLE - 0x1000, ART, 0x5000);
    reset();
    fixture_ram_write16(ZONE_ACT, 0x0301);
    run(ENTRY);
    EXPECT_EQ(queued(), (std::vector<Transfer>{{ART, 0x5000, 16}}));
}

// The member is reached through the dispatch table: an address without a routine (here a
// zone past the table's 24 zones, whose entry is whatever follows the table) is a logged
// dispatch miss and the entry returns.
TEST(AnimatedArtEntry, MemberAddressWithoutARoutineReturns) {
    vbt::ScratchDir scratch;
    new_rom();
    reset();
    fixture_ram_write16(ZONE_ACT, 0x1800);
    run(ENTRY);
    EXPECT_EQ(A2, TABLE) << "offsets of 0 from the bytes past the table";
    EXPECT_TRUE(queued().empty());
}

TEST(AnimatedArtMembers, GatesOfTheScriptOnlyMembers) {
    struct Case {
        uint32_t member;
        uint8_t boss, bounds;
        bool script_runs;
    };
    const Case cases[] = {
        {0x027838, 0, 4, false},
        {0x02783A, 0, 4, true}, {0x02783A, 0, 0, false}, {0x02783A, 1, 4, false},
        {0x027C2C, 0, 0, true}, {0x027C2C, 0xFF, 0, false},
    };
    for (const Case& c : cases) {
        new_rom();
        poke_marker_script(SCRIPT, ART, 0x5000);
        reset();
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        fixture_ram_write8(BOUNDS_EVENT_ROUTINE, c.bounds);
        run_member(c.member, SCRIPT);
        EXPECT_EQ(queued().size(), c.script_runs ? 1u : 0u) << std::hex << c.member << " boss " << (int)c.boss;
        EXPECT_EQ(fixture_ram_read8(STATE + 1), c.script_runs ? 1 : 0) << "the script's state stands still";
    }
}

TEST(AnimatedArtMembers, CameraLeftOfTheMarkAnimatesOnlyTheFirstEntry) {
    struct Case {
        uint16_t camera_x;
        uint8_t boss;
    };
    const Case cases[] = {{0x01BF, 0}, {0x0000, 0}, {0x01C0, 0}, {0xFFFF, 0}, {0x0100, 1}};
    for (const Case& c : cases) {
        new_rom();
        poke_script(SCRIPT, {{0, ART, 0x1000, 1, {0}}, {0, ART, 0x2000, 1, {0}}, {0, ART, 0x3000, 1, {0}}});
        reset();
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        fixture_ram_write32(STATE + 2, 0x05030702);   // pairs of entries 2 and 3 mid-cycle
        run_member(0x02784A, SCRIPT);
        std::vector<Transfer> q = queued();
        if (c.boss) {
            EXPECT_TRUE(q.empty());
            EXPECT_EQ(fixture_ram_read32(STATE + 2), 0x05030702u);
        } else if (c.camera_x < 0x01C0) {
            EXPECT_EQ(q, (std::vector<Transfer>{{ART, 0x1000, 16}, {0x2A5880, 0x1940, 0x230}})) << c.camera_x;
            EXPECT_EQ(fixture_ram_read32(STATE + 2), 0u) << "entries 2 and 3 restart";
        } else {
            EXPECT_EQ(q, (std::vector<Transfer>{{ART, 0x1000, 16}})) << "entries 2 and 3 are mid-cycle";
            EXPECT_EQ(fixture_ram_read32(STATE + 2), 0x04030602u);
        }
    }
}
