// Item box: set-up and the marked respawn byte, the break (payload and explosion in the
// free slots after the box, players freed, respawn bit 0), the breaking animation to the
// remains, the solid-contact rules of both players, the standing span and the falling
// step on floor and ceiling.
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

constexpr uint32_t BOX = 10;
constexpr uint16_t BX = 0x150, BY = 0x100;
constexpr uint32_t RESPAWN_BYTE = RESPAWN_TABLE + 3;

void start() {
    begin_image();
    start_machine();
    fixture_ram_write16(CAMERA_X_COARSE, 0x100);
}

// A box from the layout: routine 0, its subtype, and its respawn byte (0: none).
void put_box(uint8_t subtype, uint32_t respawn_byte) {
    for (uint32_t f = 0; f < OBJECT_SLOT_SIZE; f += 2) fixture_ram_write16(slot(BOX) + f, 0);
    fixture_ram_write32(slot(BOX) + OBJ_CODE, ITEM_BOX);
    fixture_ram_write16(slot(BOX) + OBJ_X, BX);
    fixture_ram_write16(slot(BOX) + OBJ_Y, BY);
    fixture_ram_write8(slot(BOX) + OBJ_SUBTYPE, subtype);
    fixture_ram_write16(slot(BOX) + OBJ_RESPAWN_ENTRY, (uint16_t)respawn_byte);
}

// A player record near the box: grounded or in the air, radii 19 and 9.
void put_player(uint32_t p, uint16_t x, uint16_t y, bool in_air) {
    fixture_ram_write8(p + OBJ_ROUTINE, PLAYER_ROUTINE_CONTROL);
    fixture_ram_write8(p + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write16(p + OBJ_X, x);
    fixture_ram_write16(p + OBJ_Y, y);
    fixture_ram_write8(p + OBJ_Y_RADIUS, 19);
    fixture_ram_write8(p + OBJ_X_RADIUS, 9);
    fixture_ram_write8(p + OBJ_DEFAULT_Y_RADIUS, 19);
    fixture_ram_write8(p + OBJ_DEFAULT_X_RADIUS, 9);
    fixture_ram_write8(p + OBJ_STATUS, in_air ? 1 << STATUS_IN_AIR : 0);
}

}  // namespace

// Set-up of a whole box, the break by the touch response's routine 4, the breaking
// animation to the remains, and the box re-created from the layout as remains.
TEST(ItemBox, SetUpBreakAndComeBackBroken) {
    start();
    fixture_ram_write8(RESPAWN_BYTE, 0x80);
    put_box(5, RESPAWN_BYTE);
    run_slot(BOX);
    EXPECT_EQ(byte(BOX, OBJ_ROUTINE), 2);
    EXPECT_EQ(byte(BOX, OBJ_COLLISION_FLAGS), 0x46);
    EXPECT_EQ(byte(BOX, OBJ_ANIM), 5);
    EXPECT_EQ(byte(BOX, OBJ_Y_RADIUS), 0x0F);
    EXPECT_EQ(byte(BOX, OBJ_X_RADIUS), 0x0F);
    EXPECT_EQ(fixture_ram_read32(slot(BOX) + OBJ_MAPPINGS), ITEM_BOX_MAPPINGS);
    EXPECT_EQ(word(BOX, OBJ_ART_TILE), 0x04C4);
    EXPECT_EQ(byte(BOX, OBJ_RENDER_FLAGS) & 4, 4);
    EXPECT_EQ(word(BOX, OBJ_PRIORITY), 0x180);
    EXPECT_EQ(byte(BOX, OBJ_WIDTH_PIXELS), 0x0E);
    EXPECT_EQ(byte(BOX, OBJ_HEIGHT_PIXELS), 0x10);
    EXPECT_EQ(byte(BOX, OBJ_MAPPING_FRAME), 1) << "the main routine ran in the same frame";
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 2);

    // Broken by player 1; slot 11 is free, slot 12 taken, slot 13 free.
    fixture_ram_write32(slot(12) + OBJ_CODE, 0x0FFF00);
    fixture_ram_write8(slot(BOX) + OBJ_STATUS, 0x01);
    fixture_ram_write8(slot(BOX) + OBJ_ROUTINE, 4);
    fixture_ram_write16(slot(BOX) + 0x42, 0xB000);
    run_slot(BOX);
    EXPECT_EQ(code(11), 0x01D7BAu) << "the payload";
    EXPECT_EQ(word(11, OBJ_X), BX);
    EXPECT_EQ(word(11, OBJ_Y), BY);
    EXPECT_EQ(byte(11, OBJ_ANIM), 5);
    EXPECT_EQ(byte(11, OBJ_RENDER_FLAGS), byte(BOX, OBJ_RENDER_FLAGS));
    EXPECT_EQ(byte(11, OBJ_STATUS), 0x01);
    EXPECT_EQ(word(11, 0x42), 0xB000);
    EXPECT_EQ(code(13), 0x01E5E0u) << "the explosion";
    EXPECT_EQ(byte(13, OBJ_ROUTINE), 2);
    EXPECT_EQ(word(13, OBJ_X), BX);
    EXPECT_EQ(word(13, OBJ_Y), BY);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0x81);
    EXPECT_EQ(byte(BOX, OBJ_COLLISION_FLAGS), 0);
    EXPECT_EQ(byte(BOX, OBJ_ANIM), 0x0A);
    EXPECT_EQ(code(BOX), 0x01D61Eu);

    // The breaking animation reaches frame 0x0B; the run after that makes it remains.
    run_slot(BOX);
    EXPECT_EQ(byte(BOX, OBJ_MAPPING_FRAME), 0x0C);
    run_slot(BOX);
    EXPECT_EQ(byte(BOX, OBJ_MAPPING_FRAME), 0x0B);
    EXPECT_EQ(code(BOX), 0x01D61Eu);
    run_slot(BOX);
    EXPECT_EQ(code(BOX), 0x01D61Au);
    run_slot(BOX);
    EXPECT_EQ(code(BOX), 0x01D61Au) << "in range: shown";

    // Out of range and back: the layout creates it again, and it is remains at once.
    put_box(5, RESPAWN_BYTE);
    run_slot(BOX);
    EXPECT_EQ(byte(BOX, OBJ_MAPPING_FRAME), 0x0B);
    EXPECT_EQ(code(BOX), 0x01B588u);
    EXPECT_EQ(byte(BOX, OBJ_COLLISION_FLAGS), 0) << "no touch box";

    // Without a respawn byte it comes back whole.
    put_box(5, 0);
    run_slot(BOX);
    EXPECT_EQ(byte(BOX, OBJ_COLLISION_FLAGS), 0x46);
    EXPECT_EQ(code(BOX), ITEM_BOX);
}

// No free slot after the box: no payload and no explosion, but the box still breaks and
// marks its respawn byte.
TEST(ItemBox, BreakWithoutFreeSlots) {
    start();
    for (uint32_t n = BOX + 1; n <= 93; n++) fixture_ram_write32(slot(n) + OBJ_CODE, 0x0FFF00);
    put_box(3, RESPAWN_BYTE);
    fixture_ram_write8(RESPAWN_BYTE, 0x80);
    run_slot(BOX);
    fixture_ram_write8(slot(BOX) + OBJ_ROUTINE, 4);
    run_slot(BOX);
    for (uint32_t n = 4; n <= 93; n++) {
        EXPECT_NE(code(n), 0x01D7BAu) << n;
        EXPECT_NE(code(n), 0x01E5E0u) << n;
    }
    EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0x81);
    EXPECT_EQ(code(BOX), 0x01D61Eu);
}

// Players standing on or pushing the box when it breaks are put in the air; the box keeps
// only its flip bits.
TEST(ItemBox, BreakFreesThePlayersOnIt) {
    struct Case {
        const char* what;
        uint8_t box_status;
        uint8_t want_p1, want_p2;
    };
    const Case cases[] = {
        {"both standing and pushing", 0x79, 0x02, 0x02},
        {"player 1 standing", 0x08, 0x02, 0x28},
        {"player 2 pushing", 0x42, 0x28, 0x02},
        {"nobody", 0x03, 0x28, 0x28},
    };
    for (const Case& c : cases) {
        start();
        put_box(1, 0);
        run_slot(BOX);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x28);
        fixture_ram_write8(PLAYER_2 + OBJ_STATUS, 0x28);
        fixture_ram_write8(slot(BOX) + OBJ_STATUS, c.box_status);
        fixture_ram_write8(slot(BOX) + OBJ_ROUTINE, 4);
        run_slot(BOX);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), c.want_p1) << c.what;
        EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_STATUS), c.want_p2) << c.what;
        EXPECT_EQ(byte(BOX, OBJ_STATUS), c.box_status & 3) << c.what;
    }
}

// Who is solid against the box: a falling player just above it lands on it unless it may
// pass into it to break it (player 1 rolling, character 2 in its phases 1 and 3; player 2
// rolling only in split screen).
TEST(ItemBox, SolidContactRules) {
    struct Case {
        const char* what;
        bool second, split;
        uint8_t anim, char_id, phase;
        bool lands;
    };
    const Case cases[] = {
        {"player 1", false, false, 0, 0, 0, true},
        {"player 1 rolling", false, false, 2, 0, 0, false},
        {"character 2, phase 1", false, false, 0, 2, 1, false},
        {"character 2, phase 3", false, false, 0, 2, 3, false},
        {"character 2, phase 2", false, false, 0, 2, 2, true},
        {"character 1, phase 1", false, false, 0, 1, 1, true},
        {"player 2 rolling outside split screen", true, false, 2, 0, 0, true},
        {"player 2 rolling in split screen", true, true, 2, 0, 0, false},
        {"player 2 in split screen", true, true, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(SPLIT_SCREEN, c.split ? 1 : 0);
        put_box(1, 0);
        run_slot(BOX);
        uint32_t p = c.second ? PLAYER_2 : PLAYER_1;
        put_player(p, BX + 4, (uint16_t)(BY - 0x10 - 19 - 2), true);
        fixture_ram_write16(p + OBJ_YVEL, 0x200);
        fixture_ram_write8(p + OBJ_ANIM, c.anim);
        fixture_ram_write8(p + OBJ_CHAR_ID, c.char_id);
        fixture_ram_write8(p + 0x2F, c.phase);
        run_slot(BOX);
        int bit = c.second ? 4 : 3;
        EXPECT_EQ((byte(BOX, OBJ_STATUS) >> bit) & 1, c.lands ? 1 : 0) << c.what;
        EXPECT_EQ((fixture_ram_read8(p + OBJ_STATUS) >> STATUS_ON_OBJECT) & 1, c.lands ? 1 : 0) << c.what;
    }
}

// A standing player stays on from box x - 25 up to box x + 24 while grounded; at x + 25 or
// in the air it is released into the air.
TEST(ItemBox, StandingSpan) {
    struct Case {
        const char* what;
        int dx;
        bool in_air, kept;
    };
    const Case cases[] = {
        {"left end", -25, false, true},
        {"right end", 24, false, true},
        {"past the right end", 25, false, false},
        {"past the left end", -26, false, false},
        {"in the air", 0, true, false},
    };
    for (const Case& c : cases) {
        start();
        put_box(1, 0);
        run_slot(BOX);
        put_player(PLAYER_1, (uint16_t)(BX + c.dx), (uint16_t)(BY - 0x11 - 19), c.in_air);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS,
                           (uint8_t)(fixture_ram_read8(PLAYER_1 + OBJ_STATUS) | 1 << STATUS_ON_OBJECT));
        fixture_ram_write16(PLAYER_1 + OBJ_STANDING_ON, (uint16_t)slot(BOX));
        fixture_ram_write8(slot(BOX) + OBJ_STATUS, 1 << 3);
        run_slot(BOX);
        uint8_t ps = fixture_ram_read8(PLAYER_1 + OBJ_STATUS);
        EXPECT_EQ((byte(BOX, OBJ_STATUS) >> 3) & 1, c.kept ? 1 : 0) << c.what;
        EXPECT_EQ((ps >> STATUS_ON_OBJECT) & 1, c.kept ? 1 : 0) << c.what;
        EXPECT_EQ((ps >> STATUS_IN_AIR) & 1, c.kept ? 0 : 1) << c.what;
    }
}

// A falling box probes only while its y velocity is not negative and lands on the
// surface; a flipped box falls upward and stops against the ceiling.
TEST(ItemBox, FallsOntoFloorOrCeiling) {
    struct Case {
        const char* what;
        bool flipped;
        uint16_t x, y;
        int16_t yvel;
        uint16_t want_y;
    };
    const Case cases[] = {
        {"thrown up, lands on the floor", false, 0x150, 0x100, -0x300, 0x110},
        {"flipped, onto the ceiling", true, 0x250, 0x0F0, 0, 0x0DF},
    };
    for (const Case& c : cases) {
        start();
        terrain::four_sites();
        put_box(1, 0);
        fixture_ram_write16(slot(BOX) + OBJ_X, c.x);
        fixture_ram_write16(slot(BOX) + OBJ_Y, c.y);
        // The layout's y flip goes into both; the animation copies status into render_flags.
        fixture_ram_write8(slot(BOX) + OBJ_RENDER_FLAGS, c.flipped ? 2 : 0);
        fixture_ram_write8(slot(BOX) + OBJ_STATUS, c.flipped ? 2 : 0);
        fixture_ram_write16(CAMERA_X_COARSE, c.x & 0xFF80);
        run_slot(BOX);
        fixture_ram_write8(slot(BOX) + 0x3C, 4);
        fixture_ram_write16(slot(BOX) + OBJ_YVEL, (uint16_t)c.yvel);
        bool rose = false;
        for (int frame = 0; frame < 100 && byte(BOX, 0x3C) != 0; frame++) {
            run_slot(BOX);
            if (!c.flipped && word(BOX, OBJ_Y) < c.y) rose = true;
        }
        EXPECT_EQ(byte(BOX, 0x3C), 0) << c.what;
        EXPECT_EQ(word(BOX, OBJ_Y), c.want_y) << c.what;
        EXPECT_EQ(word(BOX, OBJ_YVEL), 0) << c.what;
        if (!c.flipped) {
            EXPECT_TRUE(rose) << c.what;
        }
    }
}
