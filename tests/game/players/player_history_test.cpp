// The partner history: one entry a frame of player 1's position and of its pad, status and
// art byte, in two 64-entry rings whose index steps by 4 and wraps; nothing from a partner
// outside split screen; the reset that fills the rings; and split screen, where both rings
// hold positions, one per competing slot.
#include <gtest/gtest.h>

#include "tests/game/players/player_fixture.h"

namespace {

using namespace player;

constexpr uint32_t P2 = PLAYER_2;

class PartnerHistory : public ::testing::Test {
protected:
    void SetUp() override { begin(); }
    void call(uint32_t routine, uint32_t a0) {
        load_registers(a0);
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
    }
    void place(uint32_t slot, uint16_t x, uint16_t y) {
        fixture_ram_write16(slot + OBJ_X, x);
        fixture_ram_write16(slot + OBJ_Y, y);
    }
    // Entry at byte offset `at` of the ring at `ring`.
    uint32_t entry(uint32_t ring, uint32_t at) { return fixture_ram_read32(ring + at); }
};

TEST_F(PartnerHistory, RecordsPositionPadStatusAndArtOfPlayerOne) {
    fixture_ram_write16(HISTORY_INDEX, 0x0008);
    place(P1, 0x1234, 0x0567);
    fixture_ram_write16(CTRL_P1_HELD, 0x4C08);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x45);
    fixture_ram_write16(P1 + OBJ_ART_TILE, 0xA680);
    call(HISTORY_RECORD, P1_A0);
    EXPECT_EQ(entry(HISTORY_POSITIONS, 8), 0x12340567u);
    EXPECT_EQ(entry(HISTORY_PAD_STATUS, 8), 0x4C0845A6u);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 0x000C);
    EXPECT_EQ(entry(HISTORY_POSITIONS, 4), 0u) << "neighbours untouched";
    EXPECT_EQ(entry(HISTORY_POSITIONS, 12), 0u);
}

TEST_F(PartnerHistory, TheIndexWrapsAfterSixtyFourEntries) {
    for (uint16_t n = 0; n < 65; n++) {
        place(P1, (uint16_t)(0x100 + n), (uint16_t)(0x200 + n));
        call(HISTORY_RECORD, P1_A0);
    }
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 0x0004) << "high byte stays 0";
    EXPECT_EQ(entry(HISTORY_POSITIONS, 0), 0x01400240u) << "the 65th record overwrote entry 0";
    EXPECT_EQ(entry(HISTORY_POSITIONS, 4), 0x01010201u);
    EXPECT_EQ(entry(HISTORY_POSITIONS, 0xFC), 0x013F023Fu);
    EXPECT_EQ(fixture_ram_read32(HISTORY_POSITIONS + 0x100), 0u) << "nothing past the ring";
}

TEST_F(PartnerHistory, APartnerOutsideSplitScreenRecordsNothing) {
    place(P2, 0x1111, 0x2222);
    fixture_ram_write16(HISTORY_INDEX, 0x0010);
    fixture_ram_write16(HISTORY_INDEX_P2, 0x0010);
    call(HISTORY_RECORD, P2_A0);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 0x0010);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX_P2), 0x0010);
    for (uint32_t at = 0; at < 0x100; at += 4) {
        ASSERT_EQ(entry(HISTORY_POSITIONS, at), 0u);
        ASSERT_EQ(entry(HISTORY_PAD_STATUS, at), 0u);
    }
}

TEST_F(PartnerHistory, SplitScreenKeepsAPositionRingPerSlot) {
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(HISTORY_INDEX, 0x00FC);
    fixture_ram_write16(HISTORY_INDEX_P2, 0x0020);
    fixture_ram_write16(CTRL_P1_HELD, 0xFFFF);
    place(P1, 0x0AAA, 0x0BBB);
    place(P2, 0x0CCC, 0x0DDD);
    call(HISTORY_RECORD, P1_A0);
    call(HISTORY_RECORD, P2_A0);
    EXPECT_EQ(entry(HISTORY_POSITIONS, 0xFC), 0x0AAA0BBBu);
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), 0x0000) << "wrapped";
    EXPECT_EQ(entry(HISTORY_PAD_STATUS, 0x20), 0x0CCC0DDDu) << "slot 1's position, no pad";
    EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX_P2), 0x0024);
    EXPECT_EQ(entry(HISTORY_PAD_STATUS, 0xFC), 0u) << "slot 0 writes no pad in split screen";
}

TEST_F(PartnerHistory, ResetFillsTheRings) {
    struct Case {
        const char* what;
        uint16_t split;
        uint32_t a0;
        uint32_t positions, pad_status;   // every entry after the reset
        uint16_t index, index_p2;
    } cases[] = {
        {"slot 0", 0, P1_A0, 0x01230456u, 0u, 0, 0x0030},
        {"slot 0 in split screen", 1, P1_A0, 0x01230456u, 0x01230456u, 0, 0},
        {"slot 1 outside split screen: nothing", 0, P2_A0, 0x55555555u, 0x66666666u, 0x0040, 0x0030},
        {"slot 1 in split screen: its own ring", 1, P2_A0, 0x55555555u, 0x07890ABCu, 0x0040, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        for (uint32_t at = 0; at < 0x100; at += 4) {
            fixture_ram_write32(HISTORY_POSITIONS + at, 0x55555555u);
            fixture_ram_write32(HISTORY_PAD_STATUS + at, 0x66666666u);
        }
        fixture_ram_write16(HISTORY_INDEX, 0x0040);
        fixture_ram_write16(HISTORY_INDEX_P2, 0x0030);
        place(P1, 0x0123, 0x0456);
        place(P2, 0x0789, 0x0ABC);
        call(HISTORY_RESET, c.a0);
        for (uint32_t at = 0; at < 0x100; at += 4) {
            ASSERT_EQ(entry(HISTORY_POSITIONS, at), c.positions) << at;
            ASSERT_EQ(entry(HISTORY_PAD_STATUS, at), c.pad_status) << at;
        }
        EXPECT_EQ(fixture_ram_read32(HISTORY_POSITIONS + 0x100), 0u) << "nothing past the ring";
        EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX), c.index);
        EXPECT_EQ(fixture_ram_read16(HISTORY_INDEX_P2), c.index_p2);
    }
}

}  // namespace
