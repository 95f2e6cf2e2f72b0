// Starting the game from a save slot: the continue of a used slot (lives rule, zone by
// index and player mode, chosen zone below the progress, items and progress bits, record
// written back to both copies), a new game in an empty slot, the frames in which nothing
// starts, and damaged records that are refused.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"

using namespace ssb;

extern uint32_t g_slot_start_refusals;

namespace {

constexpr uint32_t SLOT = 2;

class SlotGameStart : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        reset();
    }

    // A used slot 2 as the save-slot object's set-up leaves it, selected.
    void used_slot(const Record& r, uint8_t completion = 0, uint8_t cursor = 0) {
        set_record(SLOT, r);
        uint32_t o = slot_object(SLOT);
        fixture_ram_write16(o + SLOT_PLAYER_MODE, r[2] >> 4);
        fixture_ram_write16(o + SLOT_ZONE_CURSOR, completion ? cursor : r[3]);
        fixture_ram_write8(o + SLOT_PROGRESS_COPY, r[3]);
        fixture_ram_write8(o + SLOT_COMPLETION, completion);
        fixture_ram_write8(SLOT_SELECTOR_POS, SLOT + 1);
    }
    void start(uint8_t buttons = PAD_START) {
        fixture_ram_write8(JOY_PRESS, buttons);
        A1 = 0xFF000000u | record(SLOT);
        call(0x00D540, slot_object(SLOT));
    }
};

// Lives rule: no lives, or fewer than 3 with no continue, gives 3 lives for a continue (or
// for none when none is left); the record keeps the result and both copies hold it.
TEST_F(SlotGameStart, ContinueLivesRuleAndWriteBack) {
    struct Case { uint8_t lives, continues, want_lives, want_continues; };
    const Case cases[] = {{0, 2, 3, 1}, {2, 1, 2, 1}, {1, 0, 3, 0}, {0, 0, 3, 0}, {2, 0, 3, 0}, {3, 0, 3, 0}, {99, 99, 99, 99}};
    for (const Case& c : cases) {
        SetUp();
        used_slot({0x00, 0, 0x10, 4, 0x12, 0x34, 0, 0, c.lives, c.continues});
        start();
        SCOPED_TRACE(testing::Message() << "lives " << int(c.lives) << " continues " << int(c.continues));
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.want_lives);
        EXPECT_EQ(fixture_ram_read8(CONTINUES), c.want_continues);
        Record want = {0x00, 0, 0x10, 4, 0x12, 0x34, 0, 0, c.want_lives, c.want_continues};
        EXPECT_EQ(ram_record(SLOT), want);
        EXPECT_EQ(saved_record(SLOT_COPY1, SLOT), want);
        EXPECT_EQ(saved_record(SLOT_COPY2, SLOT), want);
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0xFF);
        EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), record(SLOT) | 0xFF000000u);
    }
}

// What a continue hands to the level: zone from the index, player mode and grid-map entry
// from the record, the items unpacked, the progress bits' low word from the record.
TEST_F(SlotGameStart, ContinueLoadsTheSavedGame) {
    used_slot({0x00, 0, 0x27, 5, 0xBE, 0xEF, 0x6C, 0x6C, 4, 1});
    fixture_ram_write32(PROGRESS_BITS, 0x12340000);
    fixture_ram_write32(SCORE, 777);
    start(PAD_A);
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), table_zone_act(5));
    EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), table_zone_act(5));
    EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), 2);
    EXPECT_EQ(fixture_ram_read8(MODE34_ENTRY), 7);
    const uint8_t items[7] = {1, 2, 3, 0, 1, 2, 3};
    for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(ITEM_STATES + i), items[i]) << i;
    EXPECT_EQ(fixture_ram_read8(PROGRESS_COUNT), 6);
    EXPECT_EQ(fixture_ram_read8(PROGRESS_FULL_COUNT), 2);
    EXPECT_EQ(fixture_ram_read8(ITEM_HIGH_FLAG), 0xFF);
    EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0x1234BEEFu) << "high word kept without a zone choice";
    EXPECT_EQ(fixture_ram_read32(SCORE), 0u) << "fresh counters";
    EXPECT_EQ(fixture_ram_read8(LIVES), 4);
    EXPECT_EQ(fixture_ram_read8(CONTINUES), 1);
}

// Zone index to zone_act: player mode 3 has its own zone 11; otherwise the table word of
// (index AND 15).
TEST_F(SlotGameStart, ZoneIndexToZoneAct) {
    struct Case { uint16_t player_mode; uint8_t index; uint16_t want; };
    const Case cases[] = {{3, 11, 0x0A01}, {2, 11, table_zone_act(11)}, {3, 10, table_zone_act(10)},
                          {0, 0x13, table_zone_act(3)}, {1, 0, table_zone_act(0)}};
    for (const Case& c : cases) {
        fixture_ram_write16(slot_object(SLOT) + SLOT_PLAYER_MODE, c.player_mode);
        D0 = 0xABCD0000u | c.index;
        call(0x00DA4E, slot_object(SLOT));
        EXPECT_EQ(D0 & 0xFFFF, c.want) << "mode " << c.player_mode << " index " << int(c.index);
    }
    // Through a continue: progress 0x13 on a slot of completion 0 takes word 3.
    used_slot({0x00, 0, 0x00, 0x13, 0, 0, 0, 0, 3, 0});
    start();
    EXPECT_EQ(fixture_ram_read16(ZONE_ACT), table_zone_act(3));
}

// A completed slot starts at the chosen zone, below its progress, with no progress bits; a
// zone at or past the progress is refused without a write.
TEST_F(SlotGameStart, ChosenZoneMustLieBelowTheProgress) {
    struct Case { uint8_t cursor; bool starts; };
    for (Case c : {Case{4, true}, Case{0, true}, Case{8, false}, Case{9, false}}) {
        SetUp();
        used_slot({0x01, 0, 0x00, 8, 0xAA, 0xBB, 0, 0, 3, 0}, 1, c.cursor);
        fixture_ram_write32(PROGRESS_BITS, 0x12345678);
        start();
        SCOPED_TRACE(int(c.cursor));
        if (c.starts) {
            EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0x0C);
            EXPECT_EQ(fixture_ram_read16(ZONE_ACT), table_zone_act(c.cursor));
            EXPECT_EQ(fixture_ram_read32(PROGRESS_BITS), 0u);
        } else {
            EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
            EXPECT_TRUE(save_ram_untouched());
            EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0);
            EXPECT_EQ(sound(), 0) << "refused without a sound";
        }
        EXPECT_EQ(fixture_ram_read16(slot_object(SLOT) + OBJ_SUB_SPRITE_COUNT), 2);
    }
}

// No start without a start button, or in erase mode.
TEST_F(SlotGameStart, NothingStartsWithoutAStartButtonOrInEraseMode) {
    struct Case { uint8_t buttons; uint16_t erase; };
    for (Case c : {Case{0, 0}, Case{PAD_UP | PAD_B, 0}, Case{PAD_START, 0xFF00}}) {
        SetUp();
        used_slot({0x00, 0, 0x10, 4, 0, 0, 0, 0, 0, 2});
        fixture_ram_write16(EVENT_SCRATCH_O, c.erase);
        start(c.buttons);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
        EXPECT_EQ(ram_record(SLOT)[8], 0) << "no lives rule";
        EXPECT_TRUE(save_ram_untouched());
    }
}

// A damaged record (player mode above 3, a zone index past the table, lives or continues
// above 109) is refused: nothing starts, nothing is written, the refusal is counted.
TEST_F(SlotGameStart, DamagedRecordIsRefused) {
    struct Case { const char* what; Record r; bool starts; };
    const Case cases[] = {
        {"player mode 4", {0x00, 0, 0x40, 2, 0, 0, 0, 0, 3, 0}, false},
        {"player mode 15", {0x00, 0, 0xF0, 2, 0, 0, 0, 0, 3, 0}, false},
        {"zone index 14", {0x00, 0, 0x00, 14, 0, 0, 0, 0, 3, 0}, false},
        {"zone index 0x1F", {0x00, 0, 0x00, 0x1F, 0, 0, 0, 0, 3, 0}, false},
        {"lives 110", {0x00, 0, 0x00, 2, 0, 0, 0, 0, 110, 0}, false},
        {"continues 200", {0x00, 0, 0x00, 2, 0, 0, 0, 0, 3, 200}, false},
        {"lives and continues 109", {0x00, 0, 0x30, 13, 0, 0, 0, 0, 109, 109}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        used_slot(c.r);
        uint32_t refusals = g_slot_start_refusals;
        start();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), c.starts ? 0x0C : 0);
        EXPECT_EQ(g_slot_start_refusals, refusals + (c.starts ? 0 : 1));
        if (!c.starts) {
            EXPECT_TRUE(save_ram_untouched());
            EXPECT_EQ(ram_record(SLOT), c.r);
            EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0);
        }
    }
}

class SlotNewGame : public SlotGameStart {
protected:
    void empty_slot(uint16_t player_mode) {
        set_record(SLOT, EMPTY_RECORD);
        fixture_ram_write16(slot_object(SLOT) + SLOT_PLAYER_MODE, player_mode);
        fixture_ram_write8(SLOT_SELECTOR_POS, SLOT + 1);
    }
    void frame(uint8_t buttons) {
        fixture_ram_write8(JOY_PRESS, buttons);
        A1 = 0xFF000000u | record(SLOT);
        call(0x00D5FE, slot_object(SLOT));
    }
};

// A new game in an empty slot: the record becomes a used slot at zone 0 with 3 lives, is
// written back at once, and the game gets fresh progress with this slot as its own.
TEST_F(SlotNewGame, StartsAndStoresTheSlot) {
    for (uint16_t mode : {0, 2, 3}) {
        SetUp();
        empty_slot(mode);
        dirty_progress();
        frame(PAD_C);
        SCOPED_TRACE(mode);
        Record want = {0, 0, (uint8_t)(mode << 4), 0, 0, 0, 0, 0, 3, 0};
        EXPECT_EQ(ram_record(SLOT), want);
        EXPECT_EQ(saved_record(SLOT_COPY1, SLOT), want);
        EXPECT_EQ(saved_record(SLOT_COPY2, SLOT), want);
        expect_fresh_game();
        EXPECT_EQ(fixture_ram_read16(REQUESTED_PLAYER_MODE), mode);
        EXPECT_EQ(fixture_ram_read32(SAVE_SLOT_PTR), record(SLOT) | 0xFF000000u);
        EXPECT_EQ(fixture_ram_read8(slot_object(SLOT) + SUB1_FRAME), 0x0F);
    }
}

// No new game while the strip scrolls, in erase mode, or with a player mode above 3 (a
// damaged record's nibble that the choice has not yet replaced).
TEST_F(SlotNewGame, NothingStartsWhileScrollingInEraseModeOrWithABadMode) {
    struct Case { uint16_t step, erase, mode; };
    for (Case c : {Case{8, 0, 1}, Case{0, 0xFF00, 1}, Case{0, 0, 9}}) {
        SetUp();
        empty_slot(c.mode);
        fixture_ram_write16(SELECTOR_STEP, c.step);
        fixture_ram_write16(EVENT_SCRATCH_O, c.erase);
        frame(PAD_START);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0) << c.step << " " << c.erase << " " << c.mode;
        EXPECT_EQ(ram_record(SLOT), EMPTY_RECORD);
        EXPECT_TRUE(save_ram_untouched());
        EXPECT_EQ(fixture_ram_read8(slot_object(SLOT) + SUB1_FRAME), 0x0F);
    }
}

}  // namespace
