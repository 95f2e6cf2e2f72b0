// Progress stored in the current save slot during play: the zone's progress value with the
// end test by player mode and the completion level, the grid-map results with the packed
// item states, and lives and continues capped at 99; every store is written back to both
// copies of the slot block in save RAM; no slot (or the attached cartridge) stores nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/save/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT_COPY1 = 0x200281, SLOT_COPY2 = 0x20032D;
constexpr uint32_t RECORD = SAVE_BLOCK_B + 10 * 3;   // slot 3
constexpr uint32_t MODE34_ENTRY_ADDR = 0xFFFE16;
constexpr uint32_t SPECIAL_MODE_FLAG_ADDR = 0xFFFFBB;
constexpr uint32_t PROGRESS_COUNT_ADDR = 0xFFFFB0;
constexpr uint32_t PROGRESS_FULL_ADDR = 0xFFFFB1;

// The table gives every act of zone z the value z, except the zones named by the tests.
void build_progress_rom(std::vector<std::pair<uint16_t, uint8_t>> values = {}) {
    fixture_rom_reset(0x10000);
    for (uint32_t z = 0; z < 0x18; z++)
        for (uint32_t a = 0; a < 2; a++) fixture_rom_poke8(ZONE_PROGRESS_TABLE + 2 * z + a, (uint8_t)(z));
    for (auto& v : values)
        fixture_rom_poke8(ZONE_PROGRESS_TABLE + 2 * (v.first >> 8) + (v.first & 1), v.second);
    fixture_reset();
    memset(g_voskodemu.external_ram, 0, sizeof g_voskodemu.external_ram);
    g_voskodemu.external_ram_info.size = 0x10000;
    g_voskodemu.external_ram_info.data_width = 3;
    g_voskodemu.external_ram_info.mapped = 0;
    // A slot block image with recognisable records, slot 3 current.
    for (uint32_t i = 0; i < 0x50; i++) fixture_ram_write8(SAVE_BLOCK_B + i, (uint8_t)(0x20 + i));
    fixture_ram_write16(SAVE_BLOCK_B + 0x50, 0x4244);
    fixture_ram_write32(SAVE_SLOT_PTR, RECORD);
    fixture_ram_write16(SAVE_KEEP_SR, 0xFF00);
}

void set_record(uint8_t state, uint8_t mode_entry, uint8_t progress, uint16_t bits, uint16_t items,
                uint8_t lives, uint8_t continues) {
    fixture_ram_write8(RECORD + SLOT_STATE, state);
    fixture_ram_write8(RECORD + SLOT_MODE_ENTRY, mode_entry);
    fixture_ram_write8(RECORD + SLOT_PROGRESS, progress);
    fixture_ram_write16(RECORD + SLOT_BITS, bits);
    fixture_ram_write16(RECORD + SLOT_ITEMS, items);
    fixture_ram_write8(RECORD + SLOT_LIVES, lives);
    fixture_ram_write8(RECORD + SLOT_CONTINUES, continues);
}

// Word k of a save RAM copy.
uint16_t saved_word(uint32_t copy, uint32_t k) {
    return (uint16_t)(g_voskodemu.external_ram[(copy - 0x200000) + 4 * k] << 8 |
                      g_voskodemu.external_ram[(copy - 0x200000) + 4 * k + 2]);
}

// Both copies hold the RAM image of the slot block (data and signature).
void expect_written_back(const char* what) {
    for (uint32_t k = 0; k < 41; k++) {
        uint16_t image = fixture_ram_read16(SAVE_BLOCK_B + 2 * k);
        ASSERT_EQ(saved_word(SLOT_COPY1, k), image) << what << ": copy 1 word " << k;
        ASSERT_EQ(saved_word(SLOT_COPY2, k), image) << what << ": copy 2 word " << k;
    }
}

bool save_ram_untouched() {
    for (uint32_t i = 0; i < 0x400; i++)
        if (g_voskodemu.external_ram[i]) return false;
    return true;
}

void call_balanced(uint32_t routine) {
    uint32_t a7 = A7;
    A0 = 0x00ABCDEF;
    D7 = 0x76543210;
    fixture_call(routine);
    ASSERT_EQ(A7, a7);
    EXPECT_EQ(A0, 0x00ABCDEFu);
    EXPECT_EQ(D7, 0x76543210u);
}

TEST(SlotProgress, NothingStoredWithoutASlotOrWithTheAttachedCartridge) {
    for (int attached = 0; attached < 2; attached++) {
        for (uint32_t routine : {0x00C434u, 0x00C4D2u, 0x00C532u}) {
            build_progress_rom();
            if (attached) fixture_ram_write16(BOOT_CONFIG, 1);
            else fixture_ram_write32(SAVE_SLOT_PTR, 0);
            set_record(0, 0x10, 2, 0x1234, 0x5678, 5, 6);
            fixture_ram_write8(LIVES, 120);
            fixture_ram_write8(0xFFFE18, 0x80);
            fixture_ram_write32(PROGRESS_BITS, 0xDEADBEEF);
            call_balanced(routine);
            EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_LIVES), 5) << std::hex << routine;
            EXPECT_EQ(fixture_ram_read8(LIVES), 120) << std::hex << routine;
            EXPECT_EQ(fixture_ram_read8(0xFFFE18), 0x80) << std::hex << routine;
            EXPECT_TRUE(save_ram_untouched()) << std::hex << routine;
            EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), routine == 0x00C434u ? 0u : 0xDEADBEEFu)
                << std::hex << routine << ": only the zone record clears the progress bits";
        }
    }
}

// The end test by player mode and the completion level by the progress counts.
TEST(SlotProgress, ZoneProgressEndTestAndCompletionLevel) {
    struct Case {
        const char* what;
        uint16_t player_mode;
        uint8_t p;
        uint8_t count, full;
        uint8_t state_after;
        bool bits_cleared;
    };
    const Case cases[] = {
        {"mode 0, P 12", 0, 12, 7, 7, 0x00, true},
        {"mode 0, P 13, count 6: finished", 0, 13, 6, 0, 0x01, true},
        {"mode 1, P 13, count 7: goes on", 1, 13, 7, 7, 0x00, true},
        {"mode 0, P 14, count 7", 0, 14, 7, 6, 0x02, true},
        {"mode 1, P 14, counts 7 and 7", 1, 14, 7, 7, 0x03, true},
        {"mode 3, P 12: finished", 3, 12, 0, 0, 0x01, true},
        {"mode 3, P 11", 3, 11, 9, 9, 0x00, true},
        {"mode 2, P 12", 2, 12, 9, 9, 0x00, true},
        {"mode 2, P 13: finished", 2, 13, 9, 9, 0x03, true},
    };
    for (const Case& c : cases) {
        build_progress_rom({{0x0501, c.p}});
        set_record(0x00, 0x10, 0x09, 0x1234, 0x5678, 5, 6);
        fixture_ram_write16(ZONE_ACT, 0x0503);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write8(PROGRESS_COUNT_ADDR, c.count);
        fixture_ram_write8(PROGRESS_FULL_ADDR, c.full);
        fixture_ram_write8(LIVES, 4);
        fixture_ram_write32(PROGRESS_BITS, 0xFFFFFFFF);
        call_balanced(0x00C434);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_PROGRESS), c.p) << c.what << " (act 3 reads act 1)";
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_STATE), c.state_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(RECORD + SLOT_BITS), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_LIVES), 4) << c.what;
        EXPECT_EQ(fixture_ram_read16(RECORD + SLOT_ITEMS), 0x5678) << c.what;
        EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0u) << c.what;
        expect_written_back(c.what);
    }
}

// A game in progress takes every zone, a lower one too; a finished game keeps its state
// for an earlier zone (only the lives change) and starts over from the stored value up.
TEST(SlotProgress, FinishedSlotKeepsItsStateForAnEarlierZone) {
    struct Case {
        const char* what;
        uint8_t state, stored, p;
        uint8_t state_after, progress_after;
        uint16_t bits_after;
    };
    const Case cases[] = {
        {"in progress, lower zone", 0x00, 9, 4, 0x00, 4, 0},
        {"finished, lower zone", 0x02, 9, 4, 0x02, 9, 0x1234},
        {"finished, same zone", 0x02, 9, 9, 0x00, 9, 0},
        {"finished, upper bits kept", 0x42, 9, 10, 0x40, 10, 0},
    };
    for (const Case& c : cases) {
        build_progress_rom({{0x0200, c.p}});
        set_record(c.state, 0x10, c.stored, 0x1234, 0x5678, 5, 6);
        fixture_ram_write16(ZONE_ACT, 0x0200);
        fixture_ram_write16(PLAYER_MODE, 0);
        fixture_ram_write8(LIVES, 120);
        call_balanced(0x00C434);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_STATE), c.state_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_PROGRESS), c.progress_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(RECORD + SLOT_BITS), c.bits_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_LIVES), 99) << c.what;
        EXPECT_EQ(fixture_ram_read8(LIVES), 99) << c.what;
        expect_written_back(c.what);
    }
}

TEST(SlotProgress, GridMapResultsPackTheItemsAndCapTheContinues) {
    struct Case {
        const char* what;
        uint8_t special, entry;
        uint8_t items[7];
        uint8_t continues;
        uint8_t mode_entry_after;
        uint16_t items_after;
        uint8_t continues_after;
    };
    const Case cases[] = {
        {"items 1 2 3 0 1 2 3", 0, 0x25, {1, 2, 3, 0, 1, 2, 3}, 0x80, 0x35, 0x6C6C, 99},
        {"high bits of the states ignored", 0, 0x0F, {0xFF, 0, 0, 0, 0, 0, 0xFE}, 99, 0x3F, 0xC008, 99},
        {"special mode keeps the entry", 1, 0x07, {0, 0, 0, 0, 0, 0, 0}, 12, 0x3A, 0x0000, 12},
    };
    for (const Case& c : cases) {
        build_progress_rom();
        set_record(0x01, 0x3A, 7, 0x1111, 0x2222, 5, 6);
        fixture_ram_write8(SPECIAL_MODE_FLAG_ADDR, c.special);
        fixture_ram_write8(MODE34_ENTRY_ADDR, c.entry);
        for (uint32_t i = 0; i < 7; i++) fixture_ram_write8(ITEM_STATES + i, c.items[i]);
        fixture_ram_write32(PROGRESS_BITS, 0xAAAA5555);
        fixture_ram_write8(0xFFFE18, c.continues);
        call_balanced(0x00C4D2);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_MODE_ENTRY), c.mode_entry_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(RECORD + SLOT_ITEMS), c.items_after) << c.what;
        EXPECT_EQ(fixture_ram_read16(RECORD + SLOT_BITS), 0x5555) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_CONTINUES), c.continues_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(0xFFFE18), c.continues_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_STATE), 0x01) << c.what;
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_LIVES), 5) << c.what;
        expect_written_back(c.what);
    }
}

TEST(SlotProgress, LivesAndContinuesCappedAt99) {
    struct Case {
        uint8_t lives, continues;
        uint8_t lives_after, continues_after;
    };
    const Case cases[] = {{120, 0x80, 99, 99}, {99, 99, 99, 99}, {3, 0, 3, 0}, {100, 255, 99, 99}};
    for (const Case& c : cases) {
        build_progress_rom();
        set_record(0x00, 0x10, 7, 0x1111, 0x2222, 1, 1);
        fixture_ram_write8(LIVES, c.lives);
        fixture_ram_write8(0xFFFE18, c.continues);
        call_balanced(0x00C532);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_LIVES), c.lives_after);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.lives_after);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_CONTINUES), c.continues_after);
        EXPECT_EQ(fixture_ram_read8(0xFFFE18), c.continues_after);
        EXPECT_EQ(fixture_ram_read8(RECORD + SLOT_PROGRESS), 7);
        expect_written_back("lives and continues");
    }
}

}  // namespace
