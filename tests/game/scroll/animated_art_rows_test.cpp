// Art built pixel row by pixel row from a table of row choices: the computed row art
// (24 tiles per side, buffer $FF7C00) and zone 6's row art (16 tiles per side, buffer
// $FF7E00): which row and side a value builds, the buffer's contents, the transfers, the
// side word that puts the other side back once, the value-0 cases and the set-up entries.
#include "tests/game/scroll/animated_art_fixture.h"

using namespace art;

namespace {

constexpr uint32_t MARK_ART = 0x320000;   // the act script's marker transfer
constexpr uint16_t MARK_VRAM = 0x7000;
const Transfer MARK{MARK_ART, MARK_VRAM, 16};

// One method, two sets of tables and sizes.
struct RowArt {
    uint32_t table;        // rows of `width` choice bytes
    uint32_t width;        // longs per half (rows per choice row)
    uint32_t side_a, side_b;
    uint32_t second_half;  // offset of the second half's rows from a side's base
    uint32_t buffer;
    uint32_t vram_a, vram_b;
    uint32_t words;        // of the built frame
};
const RowArt COMPUTED{0x26D000, 0x60, 0x2A6A60, 0x2A6D60, 0x600, 0xFF7C00, 0x5B80, 0x5E80, 0x180};
const RowArt ZONE6{0x26F460, 0x40, 0x2BBB40, 0x2BBF40, 0x100, 0xFF7E00, 0x5860, 0x5A60, 0x100};

uint8_t choice(const RowArt& a, uint32_t k, uint32_t i) { return (uint8_t)((k * 5 + i * 3) % a.width); }
uint32_t pixel_row(uint32_t side, uint32_t half, uint32_t b) { return side << 24 | half << 16 | b; }

// Choice rows and the rows of both sides' art, each long naming its side, half and index.
void poke_row_art(const RowArt& a) {
    for (uint32_t k = 0; k < a.width; k++)
        for (uint32_t i = 0; i < a.width; i++) fixture_rom_poke8(a.table + a.width * k + i, choice(a, k, i));
    for (uint32_t b = 0; b < a.width; b++) {
        fixture_rom_poke32(a.side_a + 4 * b, pixel_row(0xA, 0, b));
        fixture_rom_poke32(a.side_a + a.second_half + 4 * b, pixel_row(0xA, 1, b));
        fixture_rom_poke32(a.side_b + 4 * b, pixel_row(0xB, 0, b));
        fixture_rom_poke32(a.side_b + a.second_half + 4 * b, pixel_row(0xB, 1, b));
    }
}

// Does the buffer hold row k of the side's art?
::testing::AssertionResult buffer_holds(const RowArt& a, uint32_t k, uint32_t side) {
    for (uint32_t i = 0; i < a.width; i++)
        for (uint32_t half = 0; half < 2; half++) {
            uint32_t got = fixture_ram_read32(a.buffer + 4 * a.width * half + 4 * i);
            uint32_t want = pixel_row(side, half, choice(a, k, i));
            if (got != want)
                return ::testing::AssertionFailure() << std::hex << "long " << i << " of half " << half << ": " << got
                                                     << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

// Still art transfers.
const std::vector<Transfer> COMPUTED_STILL_A{{0x2A6BE0, 0x5B80, 0xC0}, {0x2A71E0, 0x5D00, 0xC0}};
const std::vector<Transfer> COMPUTED_STILL_B{{0x2A6EE0, 0x5E80, 0xC0}, {0x2A74E0, 0x6000, 0xC0}};
const std::vector<Transfer> ZONE6_STILL_A{{0x2BBD40, 0x5860, 0x100}};
const std::vector<Transfer> ZONE6_STILL_B{{0x2BC140, 0x5A60, 0x100}};

std::vector<Transfer> cat(std::vector<Transfer> a, const std::vector<Transfer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void computed_machine() {
    new_rom();
    poke_row_art(COMPUTED);
    poke_marker_script(0x300000, MARK_ART, MARK_VRAM);
    poke_marker_script(0x0287F4, MARK_ART, MARK_VRAM);   // zone/act $0100's script
    reset();
}

// The computed row art's member, once, with the marker as the act's script.
std::vector<Transfer> computed_frame(int16_t v) {
    fixture_ram_write16(EVENT_SCRATCH_N, (uint16_t)v);
    fixture_ram_write16(OBJECT_SCRIPT_STATE, 0);   // the marker's pair, so it transfers
    run_member(0x027880, 0x300000);
    return take_queued();
}

void zone6_machine() {
    new_rom();
    poke_row_art(ZONE6);
    reset();
}

std::vector<Transfer> zone6_step(int16_t v) {
    fixture_ram_write16(EVENT_SCRATCH_N, (uint16_t)v);
    A3 = 0xFFFFF7F4;
    run(0x027F66);
    return take_queued();
}

}  // namespace

TEST(ComputedRowArt, ValueBuildsItsRowIntoItsSideAndQueuesTheBuffer) {
    struct Case {
        int16_t v;
        uint32_t row;
        bool side_a;
    };
    const Case cases[] = {{-0x60, 0, true}, {-1, 0x5F, true}, {-0x21, 0x3F, true},
                          {0x60, 0, false}, {1, 0x5F, false}, {0x21, 0x3F, false}};
    for (const Case& c : cases) {
        computed_machine();
        std::vector<Transfer> q = computed_frame(c.v);
        EXPECT_TRUE(buffer_holds(COMPUTED, c.row, c.side_a ? 0xA : 0xB)) << c.v;
        // 0x180 words: 0x300 bytes, the 12 tiles of each half. The side word starts at 0:
        // side A in use puts side B back (and sets it), side B in use leaves side A alone.
        Transfer frame{0xFF7C00, c.side_a ? 0x5B80u : 0x5E80u, 0x180};
        std::vector<Transfer> want = c.side_a ? cat(cat({frame}, COMPUTED_STILL_B), {MARK}) : cat({frame}, {MARK});
        EXPECT_EQ(q, want) << c.v;
        EXPECT_EQ((int16_t)fixture_ram_read16(0xFFF7F4), c.v);
        EXPECT_EQ(fixture_ram_read16(0xFFF7F6), c.side_a ? 0xFFFF : 0);
    }
}

TEST(ComputedRowArt, ValuesBeyondTheTableOnlyRunTheScript) {
    for (int16_t v : {-0x61, 0x61, -0x7FFF, 0x7FFF}) {
        computed_machine();
        EXPECT_EQ(computed_frame(v), (std::vector<Transfer>{MARK})) << v;
        EXPECT_EQ((int16_t)fixture_ram_read16(0xFFF7F4), v);
        EXPECT_EQ(fixture_ram_read32(0xFF7C00), 0u) << "nothing built";
    }
}

TEST(ComputedRowArt, ValueZeroQueuesBothStillSetsEveryFrameWithoutTheScript) {
    computed_machine();
    fixture_ram_write16(0xFFF7F4, 5);
    for (int frame = 0; frame < 3; frame++) {
        EXPECT_EQ(computed_frame(0), cat(COMPUTED_STILL_B, COMPUTED_STILL_A)) << frame;
        EXPECT_EQ(fixture_ram_read16(0xFFF7F4), 1);
    }
    // After an act switch's clear the stored 0 matches: nothing but the script.
    fixture_ram_write16(0xFFF7F4, 0);
    EXPECT_EQ(computed_frame(0), (std::vector<Transfer>{MARK}));
    // An unchanged value runs only the script.
    computed_frame(-5);
    EXPECT_EQ(computed_frame(-5), (std::vector<Transfer>{MARK}));
}

TEST(ComputedRowArt, ChangingSidesPutsTheOtherSideBackOnce) {
    computed_machine();
    const Transfer a{0xFF7C00, 0x5B80, 0x180}, b{0xFF7C00, 0x5E80, 0x180};
    EXPECT_EQ(computed_frame(-5), cat(cat({a}, COMPUTED_STILL_B), {MARK}));
    EXPECT_EQ(computed_frame(-6), cat({a}, {MARK})) << "same side: no still art";
    EXPECT_EQ(computed_frame(5), cat(cat({b}, COMPUTED_STILL_A), {MARK}));
    EXPECT_EQ(computed_frame(6), cat({b}, {MARK}));
    EXPECT_EQ(computed_frame(-5), cat(cat({a}, COMPUTED_STILL_B), {MARK}));
    EXPECT_TRUE(buffer_holds(COMPUTED, 0x60 - 5, 0xA));
}

TEST(ComputedRowArt, HighByteOfTheQueueWordStopsEverything) {
    computed_machine();
    fixture_ram_write8(EVENT_SCRATCH_Q, 1);
    EXPECT_TRUE(computed_frame(-5).empty());
    EXPECT_TRUE(computed_frame(0).empty());
    EXPECT_EQ(fixture_ram_read16(0xFFF7F4), 0);
}

TEST(ComputedRowArt, LevelStartEntryPrimesBothSides) {
    const Transfer a{0xFF7C00, 0x5B80, 0x180}, b{0xFF7C00, 0x5E80, 0x180};
    const std::vector<Transfer> END_A{{0x2A6A60, 0x5B80, 0xC0}, {0x2A7060, 0x5D00, 0xC0}};
    const std::vector<Transfer> END_B{{0x2A6D60, 0x5E80, 0xC0}, {0x2A7360, 0x6000, 0xC0}};
    struct Case {
        int16_t v;
        int16_t stored;
        std::vector<Transfer> want;
    };
    const Case cases[] = {
        {0, 0, cat(COMPUTED_STILL_B, COMPUTED_STILL_A)},
        {-0x20, 0, cat(cat(cat(COMPUTED_STILL_B, {a}), COMPUTED_STILL_B), {MARK})},
        {-0x20, -0x20, cat(COMPUTED_STILL_B, {MARK})},
        {-0x61, 0, cat(COMPUTED_STILL_B, END_A)},
        {0x20, 0, cat(cat(COMPUTED_STILL_A, {b}), {MARK})},
        {0x61, 0, cat(COMPUTED_STILL_A, END_B)},
    };
    for (const Case& c : cases) {
        computed_machine();
        fixture_ram_write16(EVENT_SCRATCH_N, (uint16_t)c.v);
        fixture_ram_write16(0xFFF7F4, (uint16_t)c.stored);
        run(0x0279D4);
        EXPECT_EQ(take_queued(), c.want) << c.v << " stored " << c.stored;
    }
}

TEST(Zone6RowArt, ValueBuildsItsRowIntoItsSideAndQueuesTheBuffer) {
    struct Case {
        int16_t v;
        uint32_t row;
        bool side_a;
    };
    const Case cases[] = {{-0x40, 0, true}, {-1, 0x3F, true}, {0x40, 0, false}, {1, 0x3F, false}, {0x11, 0x2F, false}};
    for (const Case& c : cases) {
        for (uint16_t side_word : {0x0000, 0x0001, 0xFFFF}) {
            zone6_machine();
            fixture_ram_write16(0xFFF7F6, side_word);
            std::vector<Transfer> q = zone6_step(c.v);
            EXPECT_TRUE(buffer_holds(ZONE6, c.row, c.side_a ? 0xA : 0xB)) << c.v;
            Transfer frame{0xFF7E00, c.side_a ? 0x5860u : 0x5A60u, 0x100};
            // Side A puts side B back unless the word is 0; side B puts side A back unless
            // the word is negative.
            bool other = c.side_a ? side_word != 0 : (side_word & 0x8000) == 0;
            std::vector<Transfer> want{frame};
            if (other) want = cat(want, c.side_a ? ZONE6_STILL_B : ZONE6_STILL_A);
            EXPECT_EQ(q, want) << c.v << " side word " << side_word;
            uint16_t word_after = other ? (c.side_a ? 0 : 0xFFFF) : side_word;
            EXPECT_EQ(fixture_ram_read16(0xFFF7F6), word_after);
        }
    }
}

TEST(Zone6RowArt, ValuesBeyondTheTableAndUnchangedValuesQueueNothing) {
    for (int16_t v : {-0x41, 0x41, -0x8000}) {
        zone6_machine();
        EXPECT_TRUE(zone6_step(v).empty()) << v;
        EXPECT_EQ((int16_t)fixture_ram_read16(0xFFF7F4), v);
    }
    zone6_machine();
    zone6_step(-9);
    EXPECT_TRUE(zone6_step(-9).empty());
}

TEST(Zone6RowArt, ValueZeroPutsBothSidesBackOnce) {
    zone6_machine();
    zone6_step(5);
    EXPECT_EQ(zone6_step(0), cat(ZONE6_STILL_B, ZONE6_STILL_A));
    EXPECT_EQ(fixture_ram_read16(0xFFF7F6), 1);
    EXPECT_TRUE(zone6_step(0).empty()) << "the stored 0 matches";
    // From side word 1 the first value of either sign puts the other side back.
    EXPECT_EQ(zone6_step(-5), cat({{0xFF7E00, 0x5860, 0x100}}, ZONE6_STILL_B));
    EXPECT_EQ(zone6_step(5), cat({{0xFF7E00, 0x5A60, 0x100}}, ZONE6_STILL_A));
    EXPECT_EQ(zone6_step(-5), cat({{0xFF7E00, 0x5860, 0x100}}, ZONE6_STILL_B));
    EXPECT_EQ(zone6_step(-4), (std::vector<Transfer>{{0xFF7E00, 0x5860, 0x100}}));
}

TEST(Zone6RowArt, SetUpEntry) {
    const Transfer rows_a{0x2BBB40, 0x5860, 0x100};
    struct Case {
        int16_t v;
        int16_t stored;
        std::vector<Transfer> want;
    };
    const Case cases[] = {
        {0, 7, cat(ZONE6_STILL_B, ZONE6_STILL_A)},
        {-0x20, -0x20, cat(ZONE6_STILL_B, {rows_a})},
        // Side word 1: the step's side A frame puts side B back once more.
        {-0x20, 0, cat(cat(cat(ZONE6_STILL_B, {rows_a}), {{0xFF7E00, 0x5860, 0x100}}), ZONE6_STILL_B)},
        {0x20, 0, cat(cat(ZONE6_STILL_A, {{0xFF7E00, 0x5A60, 0x100}}), ZONE6_STILL_A)},
        {0x41, 0, ZONE6_STILL_A},
    };
    for (const Case& c : cases) {
        zone6_machine();
        fixture_ram_write16(EVENT_SCRATCH_N, (uint16_t)c.v);
        fixture_ram_write16(0xFFF7F4, (uint16_t)c.stored);
        run(0x02807A);
        EXPECT_EQ(take_queued(), c.want) << c.v << " stored " << c.stored;
        EXPECT_EQ(A3, 0xFFFFF7F4u);
    }
}
