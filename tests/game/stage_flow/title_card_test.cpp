// Zone title card and its elements: the zones without a card, the art it queues, the
// slide in and the hand-back to the level start two frames after the last move, the hold,
// the exit and the end loads; the act-change card's reset; fewer free slots than records.
#include <gtest/gtest.h>

#include "tests/game/stage_flow/card_fixture.h"

using namespace card;

namespace {

void start_card(uint16_t zone_act, uint16_t apparent, bool act_change = false) {
    begin_image();
    start_machine();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write16(APPARENT_ZONE_ACT, apparent);
    create_owner(TITLE_CARD, act_change);
}

uint32_t plc_entry_source(uint32_t i) { return fixture_ram_read32(PLC_QUEUE + 6 * i); }
bool plc_holds(uint32_t source) {
    for (uint32_t i = 0; i < 16; i++)
        if (plc_entry_source(i) == source) return true;
    return false;
}

}  // namespace

TEST(TitleCard, NoCardForZoneAct0D01AndZones0EThrough12) {
    const struct {
        uint16_t zone_act;
        bool shown;
    } cases[] = {{0x0D01, false}, {0x0E00, false}, {0x1201, false}, {0x1000, false},
                 {0x0D00, true},  {0x1300, true},  {0x0101, true}};
    for (const auto& c : cases) {
        start_card(c.zone_act, 0x0100);
        run_frame();
        if (!c.shown) {
            EXPECT_EQ(code(OWNER_SLOT), 0u) << std::hex << c.zone_act;
            EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_BUSY), 0) << "the level start's wait ends at once";
        } else {
            EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 2) << std::hex << c.zone_act;
            EXPECT_EQ(byte(OWNER_SLOT, OBJ_CARD_BUSY), 0xFF);
            EXPECT_EQ(word(OWNER_SLOT, OBJ_TIMER), 90);
        }
    }
}

// The module-art queue after routine 0: the fixed art started at once (its source after
// the size word), then the frame, the act number and the zone name waiting in order.
TEST(TitleCard, ArtByCartridgeActAndNameNumber) {
    const struct {
        uint16_t zone_act, apparent, attached;
        uint32_t frame_art, act_art, name_number;
    } cases[] = {
        {0x0300, 0x0300, 0, 0x15C3A2, 0x0D6D84, 3},
        {0x0300, 0x0301, 1, 0x15C2E0, 0x0D6E46, 3},
        {0x1600, 0x0500, 0, 0x15C3A2, 0x0D6E46, 9},
        {0x1601, 0x0500, 0, 0x15C3A2, 0x0D6D84, 0x0D},
        {0x1700, 0x0500, 0, 0x15C3A2, 0x0D6E46, 0x0B},
        {0x1300, 0x1300, 0, 0x15C3A2, 0x0D6D84, 0x13},
    };
    for (const auto& c : cases) {
        start_card(c.zone_act, c.apparent);
        fixture_ram_write16(BOOT_CONFIG, c.attached);
        run_frame();
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x0D6F28u + 2) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), 0xA000);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), c.frame_art) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 10), 0xA200);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 12), c.act_art) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 16), 0xA7A0);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 18), 0x300000u + 0x100 * c.name_number) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 22), 0xA9A0);
    }
}

// A fresh act's card from start to end: it waits for the art, creates its four elements,
// clears card_busy two frames after the last element moved, holds 90 frames, lets the
// elements leave by their delays and ends with the pattern-load list and the boss art.
TEST(TitleCard, WholeCardOfAFreshAct) {
    start_card(0x0100, 0x0100);
    run_frame();
    fixture_ram_write8(MODULE_ART_STATE, 3);
    run_frame();
    EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 2) << "waits while the art is sent";
    EXPECT_EQ(code(OWNER_SLOT + 1), 0u);
    fixture_ram_write8(MODULE_ART_STATE, 0);
    fixture_ram_write32(MODULE_ART_QUEUE, 0);

    // Frames until card_busy is 0, noting the last frame in which an element moved.
    uint32_t frame = 0, last_move = 0;
    uint16_t positions[4] = {};
    while (word(OWNER_SLOT, OBJ_CARD_BUSY) != 0 && frame < 100) {
        run_frame();
        frame++;
        for (uint32_t i = 0; i < 4; i++) {
            uint16_t p = word(OWNER_SLOT + 1 + i, i == 0 ? OBJ_Y : OBJ_X);
            if (p != positions[i]) last_move = frame;
            positions[i] = p;
        }
        if (frame == 1) {
            EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 4);
            EXPECT_EQ(code(OWNER_SLOT + 2), HORIZONTAL) << "the name set-up becomes a plain element";
            EXPECT_EQ(byte(OWNER_SLOT + 2, OBJ_MAPPING_FRAME), 4 + 1) << "record frame + apparent zone";
            EXPECT_EQ(byte(OWNER_SLOT + 1, OBJ_ELEMENT_EXIT_DELAY), 1) << "the delay word's low byte";
            EXPECT_EQ(fixture_ram_read32(slot(OWNER_SLOT + 1) + OBJ_MAPPINGS), 0x02EE10u);
        }
    }
    EXPECT_EQ(frame - last_move, 2u) << "card_busy clears two frames after the last move";
    EXPECT_EQ(last_move, 6u) << "six steps of 16, the first in the creation frame";
    EXPECT_EQ(word(OWNER_SLOT + 1, OBJ_Y), 0x0100);
    EXPECT_EQ(word(OWNER_SLOT + 2, OBJ_X), 0x0100);
    EXPECT_EQ(word(OWNER_SLOT + 4, OBJ_X), 0x0150);
    EXPECT_EQ(byte(OWNER_SLOT + 1, OBJ_HEIGHT_PIXELS), 0x70);
    EXPECT_EQ(byte(OWNER_SLOT + 4, OBJ_RENDER_FLAGS) & 0x7F, 0) << "the x-limited element draws one sprite";
    EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 6);

    // The hold: 90 frames with exit_clock 0, then it counts.
    for (uint32_t i = 0; i < 90; i++) run_frame();
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_EXIT_CLOCK), 0);
    run_frame();
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_EXIT_CLOCK), 1);
    EXPECT_EQ(word(OWNER_SLOT + 1, OBJ_Y), 0x0100 - 0x20) << "delay 1 leaves in the clock's first frame";
    EXPECT_EQ(word(OWNER_SLOT + 2, OBJ_X), 0x0100) << "delay 2 waits";

    run_until([] { return code(OWNER_SLOT) == 0; });
    EXPECT_EQ(elements_present(), 0u);
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT_FLAG), 0);
    EXPECT_TRUE(plc_holds(0x123456)) << "the fresh act's end list";
}

// An act-change card in zone 6: list 0x25 with the elements, the act's counters reset and
// the zone music restarted once the elements are in place, end_of_act_flag at the end and
// never the fresh act's list.
TEST(TitleCard, ActChangeCardResetsTheActAndSetsTheEndFlag) {
    begin_image();
    constexpr uint32_t PLC_TABLE = 0x09238C;
    fixture_rom_poke16(PLC_TABLE + 2 * 0x25, 0x0100);
    fixture_rom_poke16(PLC_TABLE + 0x100, 0);
    fixture_rom_poke32(PLC_TABLE + 0x102, 0x654321);
    start_machine();
    fixture_ram_write16(ZONE_ACT, 0x0601);
    fixture_ram_write16(APPARENT_ZONE_ACT, 0x0601);
    create_owner(TITLE_CARD, true);
    fixture_ram_write32(LEVEL_TIME, 0x00020304);
    fixture_ram_write16(RINGS, 55);
    fixture_ram_write16(RINGS_COLLECTED_P1, 60);
    fixture_ram_write8(RING_AWARD_FLAGS, 2);
    fixture_ram_write32(P2_LEVEL_TIME, 0x00010101);
    fixture_ram_write16(P2_RINGS, 7);
    fixture_ram_write16(RINGS_COLLECTED_P2, 8);
    run_frame();
    fixture_ram_write8(MODULE_ART_STATE, 0);
    run_frame();
    EXPECT_TRUE(plc_holds(0x654321));
    EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), 0x00020304u) << "nothing reset while elements slide";
    clear_mailboxes();
    run_until([] { return word(OWNER_SLOT, OBJ_CARD_BUSY) == 0; });
    EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), 0u);
    EXPECT_EQ(fixture_ram_read16(RINGS), 0);
    EXPECT_EQ(fixture_ram_read16(RINGS_COLLECTED_P1), 0);
    EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 0);
    EXPECT_EQ(fixture_ram_read32(P2_LEVEL_TIME), 0u);
    EXPECT_EQ(fixture_ram_read16(P2_RINGS), 0);
    EXPECT_EQ(fixture_ram_read16(RINGS_COLLECTED_P2), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0xFF);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0xFF);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_SUBTYPE), 0x1E);
    EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_SUBTYPE), 0x1E);
    EXPECT_EQ(command_sent(), 0x80 + 6 * 2 + 1) << "the zone's music";
    for (uint32_t i = 0; i < 16; i++) fixture_ram_write32(PLC_QUEUE + 6 * i, 0);
    run_until([] { return code(OWNER_SLOT) == 0; });
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT_FLAG), 0xFF);
    EXPECT_FALSE(plc_holds(0x123456));
}

// With two free slots after the card only two elements come; the card counts two and
// still ends.
TEST(TitleCard, FewerFreeSlotsThanRecords) {
    start_card(0x0100, 0x0100);
    for (uint32_t n = OWNER_SLOT + 3; n < 94; n++) occupy(n);
    run_frame();
    fixture_ram_write8(MODULE_ART_STATE, 0);
    run_frame();
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 2);
    EXPECT_EQ(elements_present(), 2u);
    run_until([] { return code(OWNER_SLOT) == 0; });
}

// Which records a zone gets and how it ends: the 2-record list from zone 0x13 (no end
// loads), the 4-record list for zone 0x16, the element zone 0x0A leaves out, the short
// card, the object of zone_act 0x0801.
TEST(TitleCard, RecordListsAndEnds) {
    struct Case {
        const char* what;
        uint16_t zone_act;
        bool short_card;
        uint16_t alive_after_first_frame;
        bool end_list;
    };
    const Case cases[] = {
        {"zone 0x13: two records, no end loads", 0x1300, false, 2, false},
        {"zone 0x16: four records", 0x1601, false, 3, true},
        {"zone 0x0A: the optional element leaves at once", 0x0A00, false, 3, true},
        {"zone 0x0C: no end list", 0x0C00, false, 3, false},
        {"zone_act 0x1700: four records, no end loads", 0x1700, false, 4, false},
        {"short card: one element, no end loads", 0x0200, true, 1, false},
        {"zone_act 0x0801", 0x0801, false, 4, true},
    };
    for (const Case& c : cases) {
        start_card(c.zone_act, c.zone_act);
        if (c.short_card) fixture_ram_write8(slot(OWNER_SLOT) + OBJ_CARD_SHORT, 1);
        run_frame();
        fixture_ram_write8(MODULE_ART_STATE, 0);
        run_frame();
        EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), c.alive_after_first_frame) << c.what;
        run_until([] { return code(OWNER_SLOT) == 0; });
        EXPECT_EQ(plc_holds(0x123456), c.end_list) << c.what;
        bool installed = false;
        for (uint32_t n = 4; n < 94; n++) installed |= code(n) == 0x08F0B8;
        EXPECT_EQ(installed, c.zone_act == 0x0801) << c.what;
    }
}

// The name element's fixed frames and the element zone_act 0x1601 leaves out.
TEST(TitleCardElements, NameFramesAndLeftOutElement) {
    const struct {
        uint16_t zone_act, apparent;
        uint8_t name_frame;
        bool optional_shown;
    } cases[] = {{0x0300, 0x0300, 4 + 3, true}, {0x1600, 0x0500, 0x0D, true}, {0x1601, 0x0500, 0x11, false},
                 {0x1700, 0x0500, 0x0F, true},  {0x0C01, 0x0C01, 4 + 0x0C, false}};
    for (const auto& c : cases) {
        start_card(c.zone_act, c.apparent);
        run_frame();
        fixture_ram_write8(MODULE_ART_STATE, 0);
        run_frame();
        EXPECT_EQ(byte(OWNER_SLOT + 2, OBJ_MAPPING_FRAME), c.name_frame) << std::hex << c.zone_act;
        EXPECT_EQ(code(OWNER_SLOT + 3) != 0, c.optional_shown) << std::hex << c.zone_act;
    }
}

// Leaving: an element never drawn on the screen is removed in the first frame of the exit
// clock whatever its delay; the x-limited one only once x reaches 0x20C.
TEST(TitleCardElements, RemovalOffScreenAndAtTheXLimit) {
    start_card(0x0100, 0x0100);
    run_frame();
    fixture_ram_write8(MODULE_ART_STATE, 0);
    run_until([] { return byte(OWNER_SLOT, OBJ_ROUTINE) == 6; });
    // The vertical element is moved out of the sprite builder's sight.
    fixture_ram_write16(slot(OWNER_SLOT + 1) + OBJ_X, 0x0300);
    for (uint32_t i = 0; i < 90; i++) run_frame();
    EXPECT_NE(code(OWNER_SLOT + 1), 0u);
    run_frame();
    EXPECT_EQ(code(OWNER_SLOT + 1), 0u) << "off the screen: gone in the clock's first frame";
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 3);
    // The x-limited element (delay 4) moves 32 a frame from 0x150 and goes at 0x210.
    uint32_t frames = 0;
    while (code(OWNER_SLOT + 4) != 0 && frames < 50) {
        uint16_t x = word(OWNER_SLOT + 4, OBJ_X);
        run_frame();
        frames++;
        if (code(OWNER_SLOT + 4) == 0) EXPECT_GE(x, 0x020C);
        else EXPECT_LT(x, 0x020C);
    }
    EXPECT_LT(frames, 50u);
}
