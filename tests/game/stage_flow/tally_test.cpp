// End-of-act tally, its elements and the number display: the time bonus by total
// seconds (10000 at 9:59), the count-down into the score with its tick, the save call,
// the end of a second act and of a first act (act 2 state, the zone events' cue, the slot
// turned into an act-change card), the count of the elements created, the slide and the
// seven digit sprites.
#include <gtest/gtest.h>

#include "tests/game/stage_flow/card_fixture.h"

using namespace card;

namespace {

void start_tally(uint16_t zone_act, uint16_t apparent, uint8_t minutes = 1, uint8_t seconds = 0,
                 uint16_t rings = 0) {
    begin_image();
    start_machine();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write16(APPARENT_ZONE_ACT, apparent);
    fixture_ram_write32(LEVEL_TIME, ((uint32_t)minutes << 16) | ((uint32_t)seconds << 8));
    fixture_ram_write16(RINGS, rings);
    fixture_ram_write8(HUD_TIMER_RUNNING, 1);
    fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 50000);
    create_owner(TALLY);
}

// Routine 0, then the art sent and the elements created.
void tally_in_place() {
    run_frame();
    fixture_ram_write8(MODULE_ART_STATE, 0);
    run_frame();
}

}  // namespace

TEST(Tally, TimeBonusBySeconds) {
    const struct {
        uint8_t minutes, seconds;
        uint16_t bonus;
    } cases[] = {{0, 0, TIME_BONUSES[0]}, {0, 29, TIME_BONUSES[0]}, {0, 30, TIME_BONUSES[1]},
                 {3, 29, TIME_BONUSES[6]}, {3, 30, TIME_BONUSES[7]}, {9, 58, TIME_BONUSES[7]},
                 {9, 59, 10000}};
    for (const auto& c : cases) {
        start_tally(0x0101, 0x0101, c.minutes, c.seconds, 37);
        run_frame();
        EXPECT_EQ(fixture_ram_read16(TIME_BONUS), c.bonus) << (int)c.minutes << ":" << (int)c.seconds;
        EXPECT_EQ(fixture_ram_read16(RING_BONUS), 370);
        EXPECT_EQ(fixture_ram_read16(TALLY_TOTAL), 0);
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0) << "the level timer stops";
        EXPECT_EQ(word(OWNER_SLOT, OBJ_TIMER), 360);
        EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 2);
    }
}

// Art: the act number and tally_act2, the character name's art and place.
TEST(Tally, ArtByActAndPlayerMode) {
    const struct {
        uint16_t zone_act, apparent, mode;
        uint8_t console;
        uint32_t act_art, name_art;
        uint16_t name_vram, act2;
    } cases[] = {
        {0x0100, 0x0100, 0, 0, 0x0D6D84, 0x15B95C, 0xAF00, 0},
        {0x0101, 0x0101, 1, 0, 0x0D6E46, 0x15B95C, 0xB400, 0xFFFF},
        {0x1600, 0x1600, 3, 0, 0x0D6E46, 0x0D67F0, 0xB400, 0xFFFF},
        {0x0200, 0x0200, 2, 0, 0x0D6D84, 0x39AA18, 0xAF00, 0},
        {0x0200, 0x0200, 2, 0x80, 0x0D6D84, 0x39AB6A, 0xAF00, 0},
    };
    for (const auto& c : cases) {
        start_tally(c.zone_act, c.apparent);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(CONSOLE_VERSION, c.console);
        clear_mailboxes();
        run_frame();
        EXPECT_EQ(command_sent(), 0xE1) << "driver command first";
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x0D6A62u + 2);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), c.act_art);
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 10), 0xAD00);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 12), c.name_art);
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 16), c.name_vram);
        EXPECT_EQ(word(OWNER_SLOT, OBJ_TALLY_ACT2), c.act2);
    }
}

// The count-down: 20 a frame while both bonuses last, then 10; the score follows; the tick
// on frames whose level_frame is a multiple of 4; 0xB0 and the second wait at the end.
TEST(Tally, CountDownIntoTheScore) {
    start_tally(0x0101, 0x0101, 3, 40, 5);   // time bonus TIME_BONUSES[7] = 10, ring bonus 50
    fixture_ram_write32(SCORE, 1000);
    tally_in_place();
    // Music 0x29 and the players' +$2C bytes when 289 frames of the wait are left.
    clear_mailboxes();
    run_until([] { return word(OWNER_SLOT, OBJ_TIMER) == 0x121; });
    EXPECT_EQ(command_sent(), 0x29);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_SUBTYPE), 0x1E);
    EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_SUBTYPE), 0x1E);
    run_until([] { return word(OWNER_SLOT, OBJ_TIMER) == 0; });
    const struct {
        uint16_t level_frame;
        uint32_t score;
        uint16_t total;
        uint8_t sound;
    } steps[] = {{1, 1020, 20, 0}, {4, 1030, 30, 0x5B}, {5, 1040, 40, 0}, {6, 1050, 50, 0}, {8, 1060, 60, 0x5B}};
    for (const auto& s : steps) {
        fixture_ram_write16(LEVEL_FRAME_WORD, s.level_frame);
        clear_mailboxes();
        run_frame();
        EXPECT_EQ(fixture_ram_read32(SCORE), s.score);
        EXPECT_EQ(fixture_ram_read16(TALLY_TOTAL), s.total);
        EXPECT_EQ(sound_sent(), s.sound) << s.level_frame;
    }
    EXPECT_EQ(fixture_ram_read16(TIME_BONUS), 0);
    EXPECT_EQ(fixture_ram_read16(RING_BONUS), 0);
    clear_mailboxes();
    run_frame();
    EXPECT_EQ(sound_sent(), 0xB0);
    EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 6);
    EXPECT_EQ(word(OWNER_SLOT, OBJ_TIMER), 89) << "routine 6 ran in the same frame";
    EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), 0xFF) << "saved after a second act";
}

// The ends: a second act (or zones 0x0A and 0x16) sets end_of_act_flag; a first act sets
// the act 2 state and, outside zones 8 and 0x0B, turns into an act-change title card; the
// zone events' cue comes with the elements outside zones 0 and 5; the save call after a
// second act and at 0x0A00.
TEST(Tally, EndsOfFirstAndSecondActs) {
    struct Case {
        const char* what;
        uint16_t zone_act, apparent;
        bool cue, card, save;
    };
    const Case cases[] = {
        {"zone 1 act 1", 0x0100, 0x0100, true, true, false},
        {"zone 1 act 2", 0x0101, 0x0101, false, false, true},
        {"zone 0 act 1", 0x0000, 0x0000, false, true, false},
        {"zone 5 act 1", 0x0500, 0x0500, false, true, false},
        {"zone 8 act 1: deleted", 0x0800, 0x0800, true, false, false},
        {"zone 0x0B act 1: deleted", 0x0B00, 0x0B00, true, false, false},
        {"zone 0x0A act 1 ends the act, saved", 0x0A00, 0x0A00, true, false, true},
        {"zone_act 0x1600 counts as act 2", 0x1600, 0x1600, true, false, true},
    };
    for (const Case& c : cases) {
        start_tally(c.zone_act, c.apparent);
        fixture_ram_write8(CHECKPOINT_STATE, 1);
        fixture_ram_write8(SPECIAL_RETURN_FLAG, 1);
        fixture_ram_write8(BOSS_DEFEATED_FLAG, 0xFF);
        tally_in_place();
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), c.cue ? 0xFF : 0) << c.what;
        run_until([] { return code(OWNER_SLOT) != TALLY; });
        bool first_act_switch = c.card || c.zone_act == 0x0800 || c.zone_act == 0x0B00;
        EXPECT_EQ(fixture_ram_read8(SAVE_KEEP_SR), c.save ? 0xFF : 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(BOSS_DEFEATED_FLAG), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(END_OF_ACT_FLAG), first_act_switch ? 0 : 0xFF) << c.what;
        if (first_act_switch) {
            EXPECT_EQ(fixture_ram_read8(APPARENT_ZONE_ACT + 1), 1) << c.what;
            EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0) << c.what;
            EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0) << c.what;
        }
        if (c.card) {
            EXPECT_EQ(code(OWNER_SLOT), TITLE_CARD) << c.what;
            EXPECT_EQ(byte(OWNER_SLOT, OBJ_ROUTINE), 0) << c.what;
            EXPECT_EQ(byte(OWNER_SLOT, OBJ_CARD_ACT_CHANGE), 0xFF) << c.what;
            EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 0) << c.what;
        } else {
            EXPECT_EQ(code(OWNER_SLOT), 0u) << c.what;
        }
    }
}

// With only five free slots after the tally, five elements come and the tally counts five,
// so it still comes to its end.
TEST(Tally, CountsOnlyTheElementsCreated) {
    start_tally(0x0101, 0x0101);
    for (uint32_t n = OWNER_SLOT + 6; n < 94; n++) occupy(n);
    tally_in_place();
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 5);
    EXPECT_EQ(elements_present(), 5u);
    run_until([] { return code(OWNER_SLOT) == 0; });
    EXPECT_EQ(fixture_ram_read8(END_OF_ACT_FLAG), 0xFF);
}

// The elements: exit side from the start x, the name element's place by player mode and
// its art offset after a second act, the numbers' digits while counting.
TEST(TallyElements, SetUpAndSides) {
    const struct {
        uint16_t mode;
        uint8_t console;
        uint16_t apparent;
        uint8_t frame, width;
        uint16_t target, art;
    } cases[] = {{0, 0, 0x0100, 0x10, 0x40, 0x0100, 0}, {2, 0, 0x0100, 0x11, 0x40, 0x0100, 0},
                 {2, 0x80, 0x0101, 0x12, 0x38, 0x0108, 0x28}, {3, 0, 0x0100, 0x13, 0x70, 0x00D0, 0}};
    for (const auto& c : cases) {
        start_tally(0x0100, c.apparent);
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(CONSOLE_VERSION, c.console);
        tally_in_place();
        EXPECT_EQ(code(OWNER_SLOT + 1), PLAIN);
        EXPECT_EQ(byte(OWNER_SLOT + 1, OBJ_MAPPING_FRAME), c.frame) << c.mode;
        EXPECT_EQ(byte(OWNER_SLOT + 1, OBJ_WIDTH_PIXELS), c.width) << c.mode;
        EXPECT_EQ(word(OWNER_SLOT + 1, OBJ_ELEMENT_TARGET), c.target) << c.mode;
        EXPECT_EQ(word(OWNER_SLOT + 1, OBJ_ART_TILE), c.art) << c.mode;
        EXPECT_EQ(byte(OWNER_SLOT + 1, OBJ_ELEMENT_EXIT_RIGHT), 0xFF);
        EXPECT_EQ(byte(OWNER_SLOT + 2, OBJ_ELEMENT_EXIT_RIGHT), 0) << "negative start x leaves left";
        EXPECT_EQ(word(OWNER_SLOT + 2, OBJ_X), 0xFFC0 + 0x10) << "slides toward the target from the left";
        EXPECT_EQ(fixture_ram_read32(slot(OWNER_SLOT + 3) + OBJ_MAPPINGS), 0x02F26Au);
        EXPECT_EQ(byte(OWNER_SLOT + 3, OBJ_RENDER_FLAGS) & 0x7F, 0x40);
    }
}

// Leaving: the left element moves left, the others right, each from its own delay; the
// number elements draw the current value; a removed element's caller does not display it.
TEST(TallyElements, LeavingAndNumbers) {
    start_tally(0x0101, 0x0101, 0, 10, 12);   // time bonus 5000, ring bonus 120
    tally_in_place();
    run_frame();
    // The time bonus element's digits: 0 0 0 5 0 0 0 with leading zeros blank.
    const uint32_t time_slot = slot(OWNER_SLOT + 5);
    EXPECT_EQ(fixture_ram_read16(time_slot + OBJ_SUB_SPRITE_COUNT), 7);
    const uint8_t frames[7] = {0, 0, 0, 6, 1, 1, 1};
    for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read8(time_slot + 0x18 + 6 * i + 5), frames[i]) << i;
    run_until([] { return byte(OWNER_SLOT, OBJ_ROUTINE) == 6; });
    run_until([] { return word(OWNER_SLOT, OBJ_TIMER) == 0; });
    uint16_t left = word(OWNER_SLOT + 2, OBJ_X), right = word(OWNER_SLOT + 3, OBJ_X);
    run_frame();
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_EXIT_CLOCK), 1);
    EXPECT_EQ(word(OWNER_SLOT + 2, OBJ_X), (uint16_t)(left - 0x20)) << "delay 1: leaves to the left";
    EXPECT_EQ(word(OWNER_SLOT + 3, OBJ_X), right) << "delay 2 waits";
    run_frame();
    EXPECT_EQ(word(OWNER_SLOT + 3, OBJ_X), (uint16_t)(right + 0x20));
    run_until([] { return code(OWNER_SLOT) == 0; });
}

// The slide's removal drops the caller's return address and deletes the element; its
// display step does not run.
TEST(TallyElements, RemovalEndsTheCallingRoutine) {
    begin_image();
    start_machine();
    create_owner(TALLY);
    fixture_ram_write16(slot(OWNER_SLOT) + OBJ_CARD_EXIT_CLOCK, 5);
    fixture_ram_write16(slot(OWNER_SLOT) + OBJ_CARD_ELEMENTS_ALIVE, 3);
    const uint32_t e = OWNER_SLOT + 1;
    fixture_ram_write32(slot(e) + OBJ_CODE, TOTAL_NUMBER);
    fixture_ram_write16(slot(e) + OBJ_ELEMENT_OWNER, (uint16_t)slot(OWNER_SLOT));
    fixture_ram_write16(slot(e) + OBJ_X, 0x0300);
    const uint16_t display_count = fixture_ram_read16(0xFFAC00);
    fixture_call_result r = call_for_slot(TOTAL_NUMBER, e);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(code(e), 0u);
    EXPECT_EQ(word(OWNER_SLOT, OBJ_CARD_ELEMENTS_ALIVE), 2);
    EXPECT_EQ(fixture_ram_read16(0xFFAC00), display_count) << "not displayed";
}

TEST(NumberDisplay, DigitFramesAndBcd) {
    const struct {
        uint16_t value;
        uint32_t bcd;
        uint8_t frames[7];
    } cases[] = {{0, 0, {0, 0, 0, 0, 0, 0, 0}},
                 {10000, 0x010000, {0, 0, 2, 1, 1, 1, 1}},
                 {0xFFFF, 0x065535, {0, 0, 7, 6, 6, 4, 6}},
                 {305, 0x000305, {0, 0, 0, 0, 4, 1, 6}}};
    for (const auto& c : cases) {
        begin_image();
        start_machine();
        const uint32_t s = slot(20);
        fixture_ram_write16(s + OBJ_X, 0x0100);
        fixture_ram_write16(s + OBJ_Y, 0x00C8);
        D0 = 0xABCD0000u | c.value;
        call_for_slot(0x02DDC6, 20);
        EXPECT_EQ(fixture_ram_read32(BCD_RESULT), c.bcd) << c.value;
        EXPECT_EQ(D0 & 0xFFFF0000u, 0xABCD0000u);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_SUB_SPRITE_COUNT), 7);
        for (uint32_t i = 0; i < 7; i++) {
            EXPECT_EQ(fixture_ram_read16(s + 0x18 + 6 * i), 0x0100 - 0x38 + 8 * i);
            EXPECT_EQ(fixture_ram_read16(s + 0x18 + 6 * i + 2), 0x00C8);
            EXPECT_EQ(fixture_ram_read8(s + 0x18 + 6 * i + 5), c.frames[i]) << c.value << " entry " << i;
        }
        // The conversion alone gives D0.w back and the digits in D1.
        D0 = c.value;
        fixture_call(0x02DE50);
        EXPECT_EQ(D0 & 0xFFFF, c.value);
        EXPECT_EQ(D1, c.bcd);
    }
}
