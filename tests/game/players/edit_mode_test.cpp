// The object-placement edit mode on a synthetic list of three entries: the entry step (the
// step word, what is saved, the wrap, the water exit, the list index kept or reset, the
// cursor's look), the cursor's movement (one step, the pause, the ramp to 16 pixels a frame,
// a second direction, the limits), the selection in both directions, placing (the free slot,
// subtype 9 for an item box, the code's top byte, no free slot) and leaving.
#include <gtest/gtest.h>

#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/players/player_fixture.h"

namespace {

using player::P1;
using player::P1_A0;

constexpr uint32_t EDIT = 0x092A0E;
constexpr uint32_t STEP_TABLE = 0x092A1C;
constexpr uint32_t LISTS = 0x092CAA;
constexpr uint32_t LIST_Z0A0 = 0x092D00;  // zone 0 act 0: three entries
constexpr uint32_t LIST_Z1A1 = 0x092D40;  // zone 1 act 1: one entry
constexpr uint32_t FIRST_FREE = 0xFFB128;  // slot 4
constexpr uint32_t HUD_PLACE_VALUES = 0x00E040;  // the HUD's decimal place values, for its redraw on leaving

struct Entry {
    uint8_t frame;
    uint32_t code;
    uint8_t subtype;
    uint32_t mappings;
    uint16_t art;
};
constexpr Entry ENTRIES[3] = {
    {5, 0x02ABCD, 7, 0x200000, 0x0555},
    {6, 0x01D566, 1, 0x200100, 0x0666},
    {7, 0x034567, 0x11, 0x200200, 0x0777},
};

void poke_entry(uint32_t at, const Entry& e) {
    fixture_rom_poke32(at, (uint32_t)e.frame << 24 | e.code);
    fixture_rom_poke32(at + 4, (uint32_t)e.subtype << 24 | e.mappings);
    fixture_rom_poke16(at + 8, e.art);
}

void begin_edit() {
    player::begin_image();
    player::offset_table(STEP_TABLE, {0x092A20, 0x092AB0});
    fixture_rom_poke16(LISTS + 0, (uint16_t)(LIST_Z0A0 - LISTS));
    fixture_rom_poke16(LISTS + 6, (uint16_t)(LIST_Z1A1 - LISTS));
    fixture_rom_poke16(LIST_Z0A0, 3);
    for (uint32_t i = 0; i < 3; i++) poke_entry(LIST_Z0A0 + 2 + 10 * i, ENTRIES[i]);
    fixture_rom_poke16(LIST_Z1A1, 1);
    poke_entry(LIST_Z1A1 + 2, ENTRIES[2]);
    const uint32_t places[6] = {100000, 10000, 1000, 100, 10, 1};
    for (uint32_t i = 0; i < 6; i++) fixture_rom_poke32(HUD_PLACE_VALUES + 4 * i, places[i]);
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    player::begin_ram();
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0300);
}

void joy(uint8_t held, uint8_t press = 0) {
    fixture_ram_write8(JOY_HELD, held);
    fixture_ram_write8(JOY_PRESS, press);
}

// One frame of the mode with A0 = slot 0; the stack balances.
void run() {
    A0 = P1_A0;
    fixture_call_result r = fixture_call(EDIT);
    EXPECT_EQ(A7, r.a7_before);
}

// Switched on and through its entry frame with nothing pressed.
void enter() {
    fixture_ram_write16(EDIT_MODE, 1);
    joy(0);
    run();
}

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, B = 0x10, C = 0x20, A = 0x40;

uint32_t x32() { return fixture_ram_read32(P1 + OBJ_X); }
uint32_t y32() { return fixture_ram_read32(P1 + OBJ_Y); }

void expect_look(const Entry& e) {
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_MAPPINGS), (uint32_t)e.subtype << 24 | e.mappings);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_ART_TILE), e.art);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_MAPPING_FRAME), e.frame);
}

// The entry: 0x0001 becomes 0x0201; mappings always saved, the art tile only below routine
// 6; y and the camera into the wrap; the camera lock and the current flags let go; the
// selection kept while the act's list is longer, else 0; the cursor's look; then the
// per-frame step in the same frame (no direction: pause 0x0C, speed 0x0F).
TEST(EditMode, Entry) {
    struct Case {
        const char* what;
        uint16_t zone_act;
        uint8_t routine, item, want_item;
        uint16_t want_saved_art;
    } cases[] = {
        {"item 2 of 3 kept", 0x0000, 2, 2, 2, 0x0680},
        {"item 3 of 3 reset", 0x0000, 2, 3, 0, 0x0680},
        {"zone 1 act 1, one entry", 0x0101, 2, 1, 0, 0x0680},
        {"zone 1 act 3 reads act 1's list", 0x0103, 2, 0, 0, 0x0680},
        {"dying: art tile not saved", 0x0000, 6, 0, 0, 0x1111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_edit();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write8(P1 + OBJ_ROUTINE, c.routine);
        fixture_ram_write8(P1 + OBJ_ANIM, 3);
        fixture_ram_write8(EDIT_ITEM, c.item);
        fixture_ram_write16(EDIT_SAVED_ART_TILE, 0x1111);
        fixture_ram_write16(P1 + OBJ_Y, 0x0900);
        fixture_ram_write16(CAMERA_Y, 0x0A00);
        fixture_ram_write8(CAMERA_X_LOCKED, 1);
        fixture_ram_write16(WATER_CURRENT_FLAGS, 0x0101);
        enter();
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0x0201);
        EXPECT_EQ(fixture_ram_read32(EDIT_SAVED_MAPPINGS), PLAYER_MAPPINGS);
        EXPECT_EQ(fixture_ram_read16(EDIT_SAVED_ART_TILE), c.want_saved_art);
        EXPECT_EQ(fixture_ram_read16(P1 + OBJ_Y), 0x0100);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x0200);
        EXPECT_EQ(fixture_ram_read8(CAMERA_X_LOCKED), 0);
        EXPECT_EQ(fixture_ram_read16(WATER_CURRENT_FLAGS), 0);
        EXPECT_EQ(fixture_ram_read8(EDIT_ITEM), c.want_item);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANIM), 0);
        expect_look(c.zone_act == 0 ? ENTRIES[c.want_item] : ENTRIES[2]);
        EXPECT_EQ(fixture_ram_read8(EDIT_MOVE_DELAY), 0x0C);
        EXPECT_EQ(fixture_ram_read8(EDIT_MOVE_SPEED), 0x0F);
    }
}

// Entering under water leaves the water: the bit cleared, the air refilled, the dry speeds;
// out of the water the speeds are left alone.
TEST(EditMode, EntryUnderWater) {
    for (uint8_t status : {0x41, 0x01}) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)status);
        begin_edit();
        fixture_ram_write8(P1 + OBJ_STATUS, status);
        fixture_ram_write8(P1 + OBJ_AIR_LEFT, 5);
        fixture_ram_write16(P1_TOP_SPEED, 0x300);
        fixture_ram_write16(P1_ACCELERATION, 6);
        fixture_ram_write16(P1_DECELERATION, 0x40);
        enter();
        bool wet = status & 0x40;
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0x01);
        EXPECT_EQ(fixture_ram_read8(P1 + OBJ_AIR_LEFT), wet ? 30 : 5);
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), wet ? 0x600 : 0x300);
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), wet ? 0x0C : 6);
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), wet ? 0x80 : 0x40);
    }
}

// Holding right from rest: the press frame moves 1 pixel, the next 11 frames nothing, then
// every frame 1/16 pixel faster, up to 16 pixels a frame. In the mode's first frame the
// speed is 1: a press there moves 2/16 pixel.
TEST(EditMode, CursorRamp) {
    begin_edit();
    fixture_ram_write32(P1 + OBJ_X, 0x01000000);
    fixture_ram_write16(EDIT_MODE, 1);
    joy(RIGHT, RIGHT);
    run();
    EXPECT_EQ(x32(), 0x01002000u);

    begin_edit();
    enter();
    fixture_ram_write32(P1 + OBJ_X, 0x01000000);
    joy(RIGHT, RIGHT);
    run();
    EXPECT_EQ(x32(), 0x01010000u);
    for (int i = 0; i < 11; i++) {
        joy(RIGHT);
        run();
    }
    EXPECT_EQ(x32(), 0x01010000u);
    uint32_t step = 0x11000;
    for (int i = 0; i < 300; i++) {
        uint32_t before = x32();
        joy(RIGHT);
        run();
        EXPECT_EQ(x32() - before, step);
        if (step < 0x100000) step += 0x1000;
    }
    EXPECT_EQ(fixture_ram_read8(EDIT_MOVE_SPEED), 0xFF);
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_Y), (uint32_t)player::FLOOR_Y << 16);
    // Letting go resets the pause and the speed.
    joy(0);
    run();
    EXPECT_EQ(fixture_ram_read8(EDIT_MOVE_DELAY), 0x0C);
    EXPECT_EQ(fixture_ram_read8(EDIT_MOVE_SPEED), 0x0F);
}

// A second direction pressed while one is held moves at once, in both, at the speed the
// held one has reached.
TEST(EditMode, SecondDirection) {
    begin_edit();
    enter();
    fixture_ram_write32(P1 + OBJ_X, 0x01000000);
    fixture_ram_write32(P1 + OBJ_Y, 0x01000000);
    fixture_ram_write8(EDIT_MOVE_SPEED, 0x1F);
    fixture_ram_write8(EDIT_MOVE_DELAY, 5);
    joy(RIGHT | DOWN, DOWN);
    run();
    EXPECT_EQ(x32(), 0x01020000u);
    EXPECT_EQ(y32(), 0x01020000u);
}

// The limits: left stops at 0 (fraction too), up at camera_min_y, down at the bottom target
// + 0xDF; right has none.
TEST(EditMode, Limits) {
    struct Case {
        const char* what;
        uint8_t dir;
        uint32_t x, y, want_x, want_y;
    } cases[] = {
        {"left past 0", LEFT, 0x00000800, 0x01000000, 0, 0x01000000},
        {"up past the top", UP, 0x01000000, 0x00400800, 0x01000000, 0x00400000},
        {"down past the bottom", DOWN, 0x01000000, 0x03DEF800, 0x01000000, 0x03DF0000},
        {"right far out", RIGHT, 0xFFFF0000, 0x01000000, 0xFFFF1000, 0x01000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin_edit();
        enter();
        fixture_ram_write16(CAMERA_MIN_Y, 0x0040);
        fixture_ram_write32(P1 + OBJ_X, c.x);
        fixture_ram_write32(P1 + OBJ_Y, c.y);
        fixture_ram_write8(EDIT_MOVE_SPEED, 0);
        joy(c.dir, c.dir);
        run();
        EXPECT_EQ(x32(), c.want_x);
        EXPECT_EQ(y32(), c.want_y);
    }
}

// With three entries, A held: A steps 0, 1, 2, 0 and C steps 0, 2, 1, 0, each with the
// cursor's look; A with B changes the selection and stays in the mode.
TEST(EditMode, Selection) {
    begin_edit();
    enter();
    for (uint8_t want : {1, 2, 0}) {
        joy(A, A);
        run();
        EXPECT_EQ(fixture_ram_read8(EDIT_ITEM), want);
        expect_look(ENTRIES[want]);
    }
    for (uint8_t want : {2, 1, 0}) {
        joy(A, C);
        run();
        EXPECT_EQ(fixture_ram_read8(EDIT_ITEM), want);
        expect_look(ENTRIES[want]);
    }
    joy(A, A | B);
    run();
    EXPECT_EQ(fixture_ram_read8(EDIT_ITEM), 1);
    EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0x0201);
}

// C places the selected entry into the first free slot at the cursor's pixel position: its
// render flags, status without bit 7, subtype, and code with the top byte cleared; an item
// box always gets subtype 9. C with B and a free slot places and stays.
TEST(EditMode, Place) {
    for (uint8_t item : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "item " << (int)item);
        begin_edit();
        fixture_ram_write8(EDIT_ITEM, item);
        enter();
        fixture_ram_write32(P1 + OBJ_X, 0x0123ABCD);
        fixture_ram_write32(P1 + OBJ_Y, 0x0234ABCD);
        fixture_ram_write8(P1 + OBJ_RENDER_FLAGS, 0x85);
        joy(0, C | B);
        run();
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE + OBJ_CODE), ENTRIES[item].code);
        EXPECT_EQ(fixture_ram_read8(FIRST_FREE + OBJ_SUBTYPE), item == 1 ? 9 : ENTRIES[item].subtype);
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE + OBJ_X), 0x01230000u);
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE + OBJ_Y), 0x02340000u);
        EXPECT_EQ(fixture_ram_read8(FIRST_FREE + OBJ_STATUS), 0x05);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0x0201);
        EXPECT_EQ(fixture_ram_read32(FIRST_FREE + OBJECT_SLOT_SIZE), 0u);
    }
}

// With every slot from 4 to 93 taken C places nothing; with B as well the mode is left.
TEST(EditMode, NoFreeSlot) {
    for (uint8_t press : {C, (uint8_t)(C | B)}) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)press);
        begin_edit();
        enter();
        for (uint32_t slot = 4; slot <= 93; slot++) fixture_ram_write32(P1 + slot * OBJECT_SLOT_SIZE, 0x0000ABCD);
        fixture_ram_write32(P1 + 94 * OBJECT_SLOT_SIZE, 0);
        joy(0, press);
        run();
        EXPECT_EQ(fixture_ram_read32(P1 + 94 * OBJECT_SLOT_SIZE), 0u);
        EXPECT_EQ(fixture_ram_read8(FIRST_FREE + OBJ_SUBTYPE), 0);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), press & B ? 0 : 0x0201);
    }
}

// B leaves: the mode off, the HUD redrawn (score and the ring counter whole), interrupts
// open again, the character's look back, no motion, in the air with its facing kept and
// radii 0x13/9, under its control routine.
TEST(EditMode, Leave) {
    begin_edit();
    fixture_ram_write8(P1 + OBJ_ROUTINE, 4);
    enter();
    fixture_ram_write32(P1 + OBJ_X, 0x0123ABCD);
    fixture_ram_write32(P1 + OBJ_Y, 0x0234ABCD);
    fixture_ram_write8(P1 + OBJ_STATUS, 0x25);
    fixture_ram_write8(P1 + OBJ_OBJECT_CONTROL, 0x81);
    fixture_ram_write8(P1 + OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write16(P1 + OBJ_XVEL, 0x100);
    fixture_ram_write16(P1 + OBJ_YVEL, 0x200);
    fixture_ram_write16(P1 + OBJ_GROUND_VEL, 0x300);
    fixture_ram_write8(P1 + OBJ_ANIM, 4);
    joy(0, B);
    run();
    EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0);
    EXPECT_EQ(fixture_ram_read8(HUD_SCORE_UPDATE), 1);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0x80);
    EXPECT_EQ(SR & 0x0700, 0x0300);
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_MAPPINGS), PLAYER_MAPPINGS);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_ART_TILE), 0x0680);
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_X), 0x01230000u);
    EXPECT_EQ(fixture_ram_read32(P1 + OBJ_Y), 0x02340000u);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_STATUS), 0x03);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_SPIN_CHARGE_FLAG), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_XVEL), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_YVEL), 0);
    EXPECT_EQ(fixture_ram_read16(P1 + OBJ_GROUND_VEL), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_ANIM), 0);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_Y_RADIUS), 0x13);
    EXPECT_EQ(fixture_ram_read8(P1 + OBJ_X_RADIUS), 9);
}

}  // namespace
