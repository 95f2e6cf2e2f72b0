// The save-slot objects: the set-up from the record (with the repair of a slot without
// lives and continues, written back), the item-display child, the item unpacking, the
// zone choice of a finished slot with its markers, the empty slot's player-mode choice,
// the placement, the picture and palette of the selected slot, and the item sub-sprites.
#include <gtest/gtest.h>

#include "tests/game/screens/save_slots/slot_start_fixture.h"

using namespace ssb;

namespace {

constexpr uint32_t PICTURE_PALETTES = 0x00CB18, CLEAR_PALETTES = 0x00CAB8;
constexpr uint32_t PALETTE_LINE3 = PALETTE + 0x60;

class SlotObject : public ::testing::Test {
protected:
    void SetUp() override {
        build_rom();
        // Palette entry k of both tables: colour words 0x0100 x k + c (c = 0-15), told apart by table.
        for (uint32_t k = 0; k < 18; k++)
            for (uint32_t c = 0; c < 16; c++) fixture_rom_poke16(PICTURE_PALETTES + 32 * k + 2 * c, (uint16_t)(0x100 * k + c));
        for (uint32_t k = 0; k < 3; k++)
            for (uint32_t c = 0; c < 16; c++) fixture_rom_poke16(CLEAR_PALETTES + 32 * k + 2 * c, (uint16_t)(0x800 + 0x100 * k + c));
        reset();
        fixture_ram_write32(DMA_QUEUE_PTR, DMA_QUEUE);
    }
    // Object for slot n in object slot 4 + n, set up from its record (which the test has set).
    void setup_slot(uint32_t n, uint8_t selector_place = 0, uint16_t strip_x = 0x120) {
        uint32_t o = slot_object(n);
        fixture_ram_write8(SLOT_SELECTOR_POS, selector_place);
        fixture_ram_write32(o, 0x00D39E);
        fixture_ram_write8(o + SLOT_INDEX, (uint8_t)n);
        fixture_ram_write16(o + STRIP_X, strip_x);
        fixture_ram_write16(o + OBJ_Y, 0x100);
        call(0x00D39E, o);
    }
    void frame(uint32_t n, uint8_t press) {
        fixture_ram_write8(JOY_PRESS, press);
        call(0x00D42C, slot_object(n));
    }
    uint8_t field8(uint32_t n, uint32_t f) { return fixture_ram_read8(slot_object(n) + f); }
    uint16_t field16(uint32_t n, uint32_t f) { return fixture_ram_read16(slot_object(n) + f); }
    uint32_t dma_count() { return (fixture_ram_read32(DMA_QUEUE_PTR) - DMA_QUEUE) / 14; }
    // Source, VRAM address and length in words of queued DMA entry i.
    void dma_entry(uint32_t i, uint32_t& source, uint32_t& vram, uint32_t& words) {
        uint32_t e = DMA_QUEUE + 14 * i;
        uint16_t w[7];
        for (int k = 0; k < 7; k++) w[k] = fixture_ram_read16(e + 2 * k);
        words = (w[1] & 0xFF) << 8 | (w[0] & 0xFF);
        source = 0xFF000000u | (w[4] & 0x7Fu) << 17 | (w[3] & 0xFFu) << 9 | (w[2] & 0xFFu) << 1;
        vram = (w[5] & 0x3FFFu) | (w[6] & 3u) << 14;
    }
};

// The set-up copies the record into the object: player mode from the high nibble, the
// cursor and progress copy, the completion level, the counters; the items are unpacked
// into item_states with the high flag; the frame routine follows in the same frame.
TEST_F(SlotObject, SetUpReadsTheRecord) {
    set_record(3, {0x02, 0x77, 0x35, 0x07, 0x12, 0x34, 0x6C, 0x6C, 5, 2});
    setup_slot(3);
    uint32_t o = slot_object(3);
    EXPECT_EQ(fixture_ram_read32(o + SLOT_RECORD_PTR), 0xFF000000u | record(3)) << "LEA of a short address sign-extends";
    EXPECT_EQ(field16(3, SLOT_PLAYER_MODE), 3);
    EXPECT_EQ(field16(3, SLOT_ZONE_CURSOR), 7);
    EXPECT_EQ(field8(3, SLOT_PROGRESS_COPY), 7);
    EXPECT_EQ(field8(3, SLOT_COMPLETION), 2);
    EXPECT_EQ(field8(3, SLOT_LIVES_COPY), 5);
    EXPECT_EQ(field8(3, SLOT_CONTINUES_COPY), 2);
    EXPECT_EQ(fixture_ram_read32(o), 0x00D42Cu);
    const uint8_t items[7] = {1, 2, 3, 0, 1, 2, 3};
    for (int i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(ITEM_STATES + i), items[i]) << i;
    EXPECT_EQ(fixture_ram_read8(ITEM_HIGH_FLAG), 0xFF);
    EXPECT_EQ(field8(3, OBJ_MAPPING_FRAME), 7);
    EXPECT_TRUE(save_ram_untouched());
    // The child in the next slot, linked by the low word of the parent's address.
    EXPECT_EQ(fixture_ram_read32(slot_object(4)), 0x00D70Cu);
    EXPECT_EQ(fixture_ram_read16(slot_object(4) + ITEM_CHILD_PARENT), (uint16_t)o);
}

// Unpacking: the counts of states not 0 and at 3, and the high flag for a state of 2 or 3.
TEST_F(SlotObject, ItemUnpacking) {
    struct Case { uint16_t items; uint8_t states[7]; uint16_t nonzero, full; uint8_t flag; };
    const Case cases[] = {
        {0xFFFC, {3, 3, 3, 3, 3, 3, 3}, 7, 7, 0xFF},
        {0x4000, {1, 0, 0, 0, 0, 0, 0}, 1, 0, 0},
        {0x6C6C, {1, 2, 3, 0, 1, 2, 3}, 6, 2, 0xFF},
        {0x0008, {0, 0, 0, 0, 0, 0, 2}, 1, 0, 0xFF},
        {0x0003, {0, 0, 0, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write8(ITEM_HIGH_FLAG, 0x55);
        fixture_ram_write8(ITEM_STATES + 7, 0x99);
        D0 = c.items;
        A2 = ITEM_STATES;
        fixture_call(0x00DA1E);
        SCOPED_TRACE(testing::Message() << std::hex << c.items);
        for (int i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(ITEM_STATES + i), c.states[i]) << i;
        EXPECT_EQ(fixture_ram_read8(ITEM_STATES + 7), 0x99);
        EXPECT_EQ(D1 & 0xFFFF, c.nonzero);
        EXPECT_EQ(D2 & 0xFFFF, c.full);
        EXPECT_EQ(fixture_ram_read8(ITEM_HIGH_FLAG), c.flag);
        EXPECT_EQ(A2, ITEM_STATES + 7);
    }
}

// A slot with no continue and fewer than 3 lives (an empty slot too) gets 3 lives and is
// written to both save RAM copies; any other slot is left alone.
TEST_F(SlotObject, RepairOfASlotWithoutLives) {
    struct Case { Record rec; bool repaired; };
    const Case cases[] = {
        {{0x00, 0, 0x10, 4, 0, 0, 0, 0, 1, 0}, true},
        {{0x00, 0, 0x10, 4, 0, 0, 0, 0, 0, 0}, true},
        {{0x80, 0, 0x00, 0, 0, 0, 0, 0, 0, 0}, true},
        {{0x00, 0, 0x10, 4, 0, 0, 0, 0, 2, 1}, false},
        {{0x00, 0, 0x10, 4, 0, 0, 0, 0, 3, 0}, false},
        {{0x00, 0, 0x10, 4, 0, 0, 0, 0, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        set_record(6, c.rec);
        setup_slot(6);
        SCOPED_TRACE(testing::Message() << int(c.rec[8]) << " lives " << int(c.rec[9]) << " continues");
        Record want = c.rec;
        if (c.repaired) want[8] = 3;
        EXPECT_EQ(ram_record(6), want);
        EXPECT_EQ(field8(6, SLOT_LIVES_COPY), want[8]);
        EXPECT_EQ(field8(6, SLOT_CONTINUES_COPY), want[9]);
        if (c.repaired) {
            EXPECT_EQ(saved_record(SLOT_COPY1, 6), want);
            EXPECT_EQ(saved_record(SLOT_COPY2, 6), want);
            EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0xFF);
        } else {
            EXPECT_TRUE(save_ram_untouched());
        }
    }
}

// No free slot after the object: no child, the object still set up and running.
TEST_F(SlotObject, NoFreeSlotMeansNoItemDisplay) {
    fixture_ram_write32(slot_object(1), 0x00ABCDEF);
    set_record(0, {0x00, 0, 0x20, 2, 0, 0, 0, 0, 4, 0});
    setup_slot(0);
    EXPECT_EQ(fixture_ram_read32(slot_object(1)), 0x00ABCDEFu);
    EXPECT_EQ(fixture_ram_read32(slot_object(0)), 0x00D42Cu);
    EXPECT_EQ(field16(0, SLOT_PLAYER_MODE), 2);
}

// Zone choice on a selected finished slot: down from 0 wraps to the highest index of the
// player mode and completion, up past it wraps to 0, each change sounds 0x5B.
TEST_F(SlotObject, ZoneChoiceWrapsByPlayerModeAndCompletion) {
    struct Case { uint8_t mode_entry; uint8_t state; uint8_t progress; uint8_t press; uint16_t want; };
    const Case cases[] = {
        {0x00, 0x01, 0, PAD_DOWN, 12}, {0x10, 0x01, 0, PAD_DOWN, 12}, {0x30, 0x01, 0, PAD_DOWN, 11},
        {0x20, 0x01, 0, PAD_DOWN, 12}, {0x00, 0x02, 0, PAD_DOWN, 13}, {0x20, 0x03, 0, PAD_DOWN, 12},
        {0x00, 0x01, 12, PAD_UP, 0},   {0x00, 0x02, 12, PAD_UP, 13},  {0x30, 0x01, 11, PAD_UP, 0},
        {0x00, 0x01, 5, PAD_UP | PAD_DOWN, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        set_record(2, {c.state, 0, c.mode_entry, c.progress, 0, 0, 0, 0, 3, 0});
        setup_slot(2, 3);   // selected: the first frame arms the choice
        EXPECT_EQ(sound(), 0);
        frame(2, c.press);
        SCOPED_TRACE(testing::Message() << std::hex << int(c.mode_entry) << " state " << int(c.state)
                                        << " from " << int(c.progress));
        EXPECT_EQ(field16(2, SLOT_ZONE_CURSOR), c.want);
        EXPECT_EQ(field8(2, SLOT_ZONE_ARMED), 0xFF);
        EXPECT_EQ(sound(), 0x5B);
        EXPECT_EQ(field16(2, OBJ_SUB_SPRITE_COUNT), 2);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
    }
}

// The markers of a selected used slot: the completion marker by level and player mode on
// the saved progress, 0x17 elsewhere; the zone marker blinks 16 frames in 32 and is drawn
// 8 pixels higher; moving the selector away resets cursor and arming.
TEST_F(SlotObject, MarkersAndCursorReset) {
    struct Case { uint8_t state, mode_entry; uint8_t marker; };
    const Case cases[] = {
        {0x00, 0x00, 0x17}, {0x01, 0x00, 0x18}, {0x02, 0x10, 0x19}, {0x03, 0x00, 0x1B},
        {0x01, 0x20, 0x23}, {0x02, 0x30, 0x23}, {0x03, 0x30, 0x1B},
    };
    for (const Case& c : cases) {
        SetUp();
        set_record(1, {c.state, 0, c.mode_entry, 6, 0, 0, 0, 0, 3, 0});
        fixture_ram_write16(LEVEL_FRAME_WORD, 0x10);
        setup_slot(1, 2, 0x200);
        fixture_ram_write16(PLANE_A_X, 0x58);
        frame(1, 0);
        SCOPED_TRACE(testing::Message() << std::hex << int(c.state) << " " << int(c.mode_entry));
        EXPECT_EQ(field8(1, SUB2_FRAME), c.marker);
        EXPECT_EQ(field16(1, OBJ_SUB_SPRITE_COUNT), 2);
        EXPECT_EQ(field16(1, OBJ_X), 0x200 - 0x58);
        EXPECT_EQ(field16(1, SUB2_X), 0x200 - 0x58);
        EXPECT_EQ(field16(1, SUB2_Y), 0x100);
        if (c.state & 3) {
            EXPECT_EQ(field8(1, SUB1_FRAME), 0x1A);
            EXPECT_EQ(field16(1, SUB1_Y), 0x100 - 8);
            fixture_ram_write16(LEVEL_FRAME_WORD, 0x20);
            frame(1, PAD_DOWN);
            EXPECT_EQ(field8(1, SUB1_FRAME), 0);
            EXPECT_EQ(field16(1, SUB1_Y), 0x100);
            EXPECT_EQ(field16(1, SLOT_ZONE_CURSOR), 5);
            EXPECT_EQ(field8(1, SUB2_FRAME), c.marker) << "the marker was chosen before the move";
            frame(1, 0);
            EXPECT_EQ(field8(1, SUB2_FRAME), 0x17) << "off the saved progress";
            fixture_ram_write8(SLOT_SELECTOR_POS, 3);
            frame(1, 0);
            EXPECT_EQ(field16(1, SLOT_ZONE_CURSOR), 6);
            EXPECT_EQ(field16(1, SLOT_ZONE_ARMED), 0);
            EXPECT_EQ(field16(1, OBJ_SUB_SPRITE_COUNT), 0);
        } else {
            EXPECT_EQ(field8(1, SUB1_FRAME), 0);
            EXPECT_EQ(field16(1, SLOT_ZONE_ARMED), 0);
        }
    }
}

// While the strip scrolls no sub-sprite is drawn and no input is taken; in erase mode the
// completion marker stays but the zone choice and the start wait.
TEST_F(SlotObject, NoInputWhileScrollingOrErasing) {
    for (uint16_t step : {8, 0}) {
        SetUp();
        set_record(0, {0x01, 0, 0x00, 6, 0, 0, 0, 0, 3, 0});
        setup_slot(0, 1);
        if (step) fixture_ram_write16(SELECTOR_STEP, step);
        else fixture_ram_write16(EVENT_SCRATCH_O, 0xFF00);
        frame(0, PAD_DOWN | PAD_START);
        SCOPED_TRACE(step);
        EXPECT_EQ(field16(0, SLOT_ZONE_CURSOR), 6);
        EXPECT_EQ(sound(), 0);
        EXPECT_EQ(fixture_ram_read8(GAME_MODE), 0);
        EXPECT_EQ(field16(0, OBJ_SUB_SPRITE_COUNT), step ? 0 : 2);
        EXPECT_EQ(field8(0, SUB2_FRAME), 0x18);
        EXPECT_EQ(field8(0, OBJ_MAPPING_FRAME), 4);
    }
}

// An empty slot, selected: the player-mode choice (up wraps 3 to 0, down 0 to 3), its
// picture frame, the blinking new-slot marker.
TEST_F(SlotObject, EmptySlotPlayerModeChoice) {
    set_record(5, EMPTY_RECORD);
    fixture_ram_write16(LEVEL_FRAME_WORD, 0x10);
    setup_slot(5, 6);
    EXPECT_EQ(field8(5, SUB1_FRAME), 0x0F);
    EXPECT_EQ(field8(5, SUB2_FRAME), 0);
    EXPECT_EQ(field16(5, OBJ_SUB_SPRITE_COUNT), 1);
    struct Step { uint8_t press; uint16_t want; uint8_t sound; };
    for (Step s : {Step{PAD_DOWN, 3, 0x5B}, Step{PAD_UP, 0, 0x5B}, Step{PAD_UP, 1, 0x5B}, Step{0, 1, 0}}) {
        frame(5, s.press);
        EXPECT_EQ(field16(5, SLOT_PLAYER_MODE), s.want);
        EXPECT_EQ(field8(5, OBJ_MAPPING_FRAME), s.want + 4);
        EXPECT_EQ(sound(), s.sound);
    }
    fixture_ram_write16(LEVEL_FRAME_WORD, 0x20);
    frame(5, 0);
    EXPECT_EQ(field16(5, OBJ_SUB_SPRITE_COUNT), 0);
    // The selector's glide timer holds the choice.
    fixture_ram_write16(SELECTOR_MOVE_TIMER, 3);
    frame(5, PAD_UP);
    EXPECT_EQ(field16(5, SLOT_PLAYER_MODE), 1);
}

// The selected used slot's picture: a zone picture by cursor, the completion pictures of
// player modes 2 and 3, and only the completion colours otherwise.
TEST_F(SlotObject, PictureAndPaletteOfTheSelectedSlot) {
    struct Case { uint16_t mode; uint8_t completion, progress, cursor; bool dma; uint32_t picture, vram; uint32_t palette; };
    const Case cases[] = {
        {2, 2, 9, 9, true, 17, 0xA380, PICTURE_PALETTES + 32 * 17},
        {3, 1, 9, 9, true, 14, 0xA380, PICTURE_PALETTES + 32 * 14},
        {3, 2, 9, 9, true, 15, 0xA380, PICTURE_PALETTES + 32 * 15},
        {2, 1, 9, 9, true, 16, 0xA380, PICTURE_PALETTES + 32 * 16},
        {1, 2, 9, 9, false, 0, 0, CLEAR_PALETTES + 32},
        {0, 1, 9, 9, false, 0, 0, CLEAR_PALETTES},
        {3, 3, 9, 9, false, 0, 0, CLEAR_PALETTES + 64},
        {0, 2, 9, 5, true, 5, 0xB740, PICTURE_PALETTES + 32 * 5},
        {3, 0, 9, 9, true, 9, 0xB740, PICTURE_PALETTES + 32 * 9},
    };
    for (const Case& c : cases) {
        SetUp();
        uint32_t o = slot_object(0);
        fixture_ram_write16(o + SLOT_PLAYER_MODE, c.mode);
        fixture_ram_write8(o + SLOT_COMPLETION, c.completion);
        fixture_ram_write8(o + SLOT_PROGRESS_COPY, c.progress);
        A0 = o;
        A1 = 0x00123456;
        D1 = c.cursor;
        uint32_t a7 = A7;
        fixture_call(0x00D96A);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " completion " << int(c.completion) << " cursor "
                                        << int(c.cursor));
        EXPECT_EQ(A7, a7);
        EXPECT_EQ(A1, 0x00123456u);
        ASSERT_EQ(dma_count(), c.dma ? 1u : 0u);
        if (c.dma) {
            uint32_t source, vram, words;
            dma_entry(0, source, vram, words);
            EXPECT_EQ(source, 0xFFFF0000u + 0x8C0 * c.picture);
            EXPECT_EQ(vram, c.vram);
            EXPECT_EQ(words, 0x460u);
        }
        for (uint32_t k = 0; k < 16; k++)
            EXPECT_EQ(fixture_ram_read16(PALETTE_LINE3 + 2 * k), fixture_rom_data()[c.palette + 2 * k] << 8 |
                                                                   fixture_rom_data()[c.palette + 2 * k + 1]) << k;
    }
}

// The item display child: one sub-sprite per item on the parent, frame 0 for state 0,
// 0x10 + i for states 1 and 2, 0x1C + i for state 3; an entry at state 0 keeps its place.
TEST_F(SlotObject, ItemSubSprites) {
    struct Case { uint16_t items; uint8_t frames[7]; };
    const Case cases[] = {
        {0x0000, {0, 0, 0, 0, 0, 0, 0}},
        {0x4000, {0x10, 0, 0, 0, 0, 0, 0}},
        {0x0030, {0, 0, 0, 0, 0, 0x21, 0}},
        {0x6C6C, {0x10, 0x11, 0x1E, 0, 0x14, 0x15, 0x22}},
    };
    for (const Case& c : cases) {
        SetUp();
        set_record(7, {0x00, 0, 0x00, 1, 0, 0, (uint8_t)(c.items >> 8), (uint8_t)c.items, 3, 0});
        setup_slot(7, 0, 0x1A0);
        uint32_t child = slot_object(8);
        ASSERT_EQ(fixture_ram_read32(child), 0x00D70Cu);
        for (int i = 0; i < 7; i++) fixture_ram_write32(child + 0x18 + 6 * i, 0x77777777);
        fixture_ram_write16(PLANE_A_X, 0x20);
        frame(7, 0);
        call(0x00D70C, child);
        SCOPED_TRACE(testing::Message() << std::hex << c.items);
        EXPECT_EQ(fixture_ram_read8(child + OBJ_RENDER_FLAGS), 0x40);
        EXPECT_EQ(fixture_ram_read8(child + OBJ_WIDTH_PIXELS), 0x40);
        EXPECT_EQ(fixture_ram_read16(child + OBJ_ART_TILE), 0x829F);
        EXPECT_EQ(fixture_ram_read32(child + OBJ_MAPPINGS), 0x0000CE0Eu);
        EXPECT_EQ(fixture_ram_read16(child + OBJ_SUB_SPRITE_COUNT), 7);
        EXPECT_EQ(fixture_ram_read16(child + OBJ_X), 0x180);
        EXPECT_EQ(fixture_ram_read16(child + OBJ_Y), 0x100);
        for (int i = 0; i < 7; i++) {
            uint32_t e = child + 0x18 + 6 * i;
            EXPECT_EQ(fixture_ram_read8(e + 5), c.frames[i]) << i;
            EXPECT_EQ(fixture_ram_read16(e), c.frames[i] ? 0x180 : 0x7777) << i;
            EXPECT_EQ(fixture_ram_read16(e + 2), c.frames[i] ? 0x100 : 0x7777) << i;
        }
        // An erase that clears the items shows frame 0 everywhere on the next frame.
        fixture_ram_write16(record(7) + SLOT_ITEMS, 0);
        call(0x00D70C, child);
        for (int i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(child + 0x18 + 6 * i + 5), 0) << i;
    }
}

}  // namespace
