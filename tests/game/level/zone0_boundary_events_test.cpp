// Zone 0's camera-boundary events. Act 0: the palette cycle held until x 0x1000, the left
// limit following the camera, the in-place art change and the restart point, the bottom
// limit from its list with the colour changes, the boss art and the act-change art. Act 1:
// the two paths by player mode, the boss unless apparent_zone_act is 0x0001, the limits,
// the art swaps and the end.
//
// The level-state save belongs to the stage flow; its copy of the point number into the
// restart record shows that it ran.
#include "tests/game/level/camera_fixture.h"

using namespace camfx;

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;
using Words = std::vector<uint32_t>;

constexpr uint32_t WORKING_COLOUR = PALETTE + 0x5E;
constexpr uint32_t FADE_TARGET_COLOUR = PALETTE_TARGET + 0x5E;
constexpr uint16_t MODE3_COLOURS[4] = {0x0E0E, 0x0C0C, 0x0A0A, 0x0808};

// Zone 0, act `act`, in `state`, camera at x (y 0x0400); limits settled at 0x0700.
void prepare(uint16_t act, uint8_t state, uint16_t x, uint16_t player_mode = 0) {
    build_image();
    set_act_events(0, 0, ZONE0_ACT0);
    set_act_events(0, 1, ZONE0_ACT1);
    for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(0x04FAE4 + 2 * i, MODE3_COLOURS[i]);
    // Act 0's bottom-limit list: 0x0700 up to x 0x2000, then 0x0600 at once.
    const uint16_t list[] = {0x0700, 0x2000, 0x8600, 0xFFFF};
    for (uint32_t i = 0; i < 4; i++) fixture_rom_poke16(BOTTOM_BOUND_X_LIST + 2 * i, list[i]);
    reset();
    fixture_ram_write16(ZONE_ACT, act);
    fixture_ram_write16(PLAYER_MODE, player_mode);
    fixture_ram_write8(BOUNDS_EVENT_ROUTINE, state);
    fixture_ram_write16(CAMERA_X, x);
    fixture_ram_write16(CAMERA_Y, 0x0400);
    fixture_ram_write16(CAMERA_MAX_Y, 0x0700);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0700);
    fixture_ram_write16(CAMERA_MIN_X, 0x0100);
    fixture_ram_write16(CAMERA_MIN_Y, 0x0050);
    fixture_ram_write16(CAMERA_MIN_Y_TARGET, 0x0050);
    fixture_ram_write16(WATER_LEVEL_TARGET, 0x0111);
    fixture_ram_write16(WORKING_COLOUR, 0x0EEE);
}

uint8_t state() { return fixture_ram_read8(BOUNDS_EVENT_ROUTINE); }

Words line3_colours() {
    Words c;
    for (uint32_t i = 0; i < 4; i++) c.push_back(fixture_ram_read16(PALETTE + 0x70 + 2 * i));
    return c;
}

}  // namespace

// State 0 of act 0: palette_cycle_hold is 1 below x 0x1000 and 0 from there on, where the
// left limit follows the camera; at 0x1308 the art list 11 (only on a fresh start for one
// character or the pair), palette 42, the mode-3 colours and the partner's routine.
TEST(Zone0BoundaryEvents, Act0PaletteHoldAndLeftLimit) {
    struct Case {
        const char* what;
        uint16_t x, player_mode;
        uint8_t checkpoint;
        uint8_t hold;
        uint16_t min_x;
        uint8_t state_after;
        Words lists, colours;
    };
    const Words untouched = {0, 0, 0, 0}, mode3 = {0x0E0E, 0x0C0C, 0x0A0A, 0x0808};
    const Case cases[] = {
        {"below x 0x1000: held, no left limit", 0x0FFF, 0, 0, 1, 0x0100, 0, {}, untouched},
        {"x 0x1000: running, the left limit follows", 0x1000, 0, 0, 0, 0x1000, 0, {}, untouched},
        {"x 0x1307", 0x1307, 0, 0, 0, 0x1307, 0, {}, untouched},
        {"x 0x1308: list 11, palette 42", 0x1308, 1, 0, 0, 0x1308, 2, {0x10000B}, untouched},
        {"x 0x1308 on a restart: no list 11", 0x1308, 0, 1, 0, 0x1308, 2, {}, untouched},
        {"x 0x1308 in mode 2: no list 11", 0x1308, 2, 0, 0, 0x1308, 2, {}, untouched},
        {"x 0x1308 in mode 3: the mode-3 colours", 0x1400, 3, 0, 0, 0x1400, 2, {}, mode3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0000, 0, c.x, c.player_mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write8(PALETTE_CYCLE_HOLD, 7);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read8(PALETTE_CYCLE_HOLD), c.hold);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(queued_plc_sources(), c.lists);
        EXPECT_EQ(line3_colours(), c.colours);
        bool done = c.state_after == 2;
        EXPECT_EQ(fixture_ram_read32(PALETTE + 0x20), done ? 0x04200420u : 0u) << "palette 42";
        EXPECT_EQ(fixture_ram_read16(PARTNER_AI_ROUTINE), done ? 2 : 0);
    }
}

// Camera x 0x1000 reached in a run of frames: the hold drops in that frame and from then
// on camera_min_x is camera_x, frame by frame.
TEST(Zone0BoundaryEvents, Act0LeftLimitFollowsFromX1000) {
    prepare(0x0000, 0, 0x0F00);
    for (uint16_t x : {0x0FF0, 0x0FFF, 0x1000, 0x1010, 0x1008, 0x1100}) {
        SCOPED_TRACE(x);
        fixture_ram_write16(CAMERA_X, x);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read8(PALETTE_CYCLE_HOLD), x < 0x1000 ? 1 : 0);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), x < 0x1000 ? 0x0100 : x);
    }
}

// State 2 of act 0: the left limit 0x1308 every frame; at 0x1400 the in-place art change
// (fresh start, one character or the pair only), then the restart point and list 8.
TEST(Zone0BoundaryEvents, Act0RestartPoint) {
    struct Case {
        const char* what;
        uint16_t x, player_mode;
        uint8_t checkpoint;
        bool art, restart;
    };
    const Case cases[] = {
        {"short of x 0x1400", 0x13FF, 0, 0, false, false},
        {"fresh start", 0x1400, 1, 0, true, true},
        {"restart from this point", 0x1400, 0, 1, false, true},
        {"mode 2", 0x1400, 2, 0, false, true},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0000, 2, c.x, c.player_mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write32(SAVED_LEVEL_TIME, 0x00010203);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x1308);
        EXPECT_EQ(ram_jobs(), (c.art ? Pairs{{0x3A458A, BLOCK_TABLE + 0x268}} : Pairs{}));
        EXPECT_EQ(module_art(), (c.art ? Pairs{{0x3A944E, 0x17C0}} : Pairs{}));
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), c.art ? 0xFF : 0);
        for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(fixture_ram_read16(OBJECT_SCRIPT_STATE + 2 * i), c.art ? 0x0500 : 0) << i;
        EXPECT_EQ(fixture_ram_read16(OBJECT_SCRIPT_STATE + 6), 0);
        EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), c.restart ? 1 : c.checkpoint);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), c.restart ? 0x13A0 : 0);
        EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), c.restart ? 0x041A : 0);
        EXPECT_EQ(fixture_ram_read32(SAVED_LEVEL_TIME), c.restart ? 0u : 0x00010203u);
        EXPECT_EQ(missed(), std::vector<uint32_t>{});
        EXPECT_EQ(fixture_ram_read8(0xFFFE2B), c.restart ? 1 : 0);  // the restart record took the point
        EXPECT_EQ(queued_plc_sources(), c.restart ? Words{0x100008} : Words{});
        EXPECT_EQ(state(), c.restart ? 4 : 2);
    }
}

// State 4 of act 0, every frame: the bottom limit from the list, the top limit 0, the
// colour of line 2 (the working copy only when no fade runs); the colour changes and the
// top limit on the way; at 0x2D80 the boss art and the left limit.
TEST(Zone0BoundaryEvents, Act0BottomLimitAndColours) {
    struct Case {
        const char* what;
        uint16_t x, player_mode;
        uint8_t game_mode;
        uint16_t fade_steps;
        uint16_t max_y, min_y, colour, min_x;
        uint8_t state_after;
        Words lists;
    };
    const Case cases[] = {
        {"first stretch", 0x1500, 0, 0x0C, 0, 0x0700, 0, 0x020E, 0x0100, 4, {}},
        {"a mode initialising: the working colour kept", 0x1500, 0, 0x8C, 0, 0x0700, 0, 0x0EEE, 0x0100, 4, {}},
        {"a fade running: the working colour kept", 0x1500, 0, 0x0C, 3, 0x0700, 0, 0x0EEE, 0x0100, 4, {}},
        {"past the list's first entry: its limit at once", 0x2001, 0, 0x0C, 0, 0x0600, 0, 0x020E, 0x0100, 4, {}},
        {"x 0x2B00", 0x2B00, 0, 0x8C, 0, 0x0600, 0, 0x0004, 0x0100, 4, {}},
        {"x 0x2C00", 0x2C00, 0, 0x0C, 0, 0x0600, 0x02E0, 0x0004, 0x0100, 4, {}},
        {"x 0x2D80", 0x2D80, 0, 0x0C, 0, 0x0600, 0x02E0, 0x0C02, 0x2D80, 6, {0x10005A}},
        {"x 0x2D80 in mode 3", 0x2D80, 3, 0x0C, 0, 0x0600, 0x02E0, 0x0808, 0x2D80, 6, {0x10005A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0000, 4, c.x, c.player_mode);
        fixture_ram_write8(GAME_MODE, c.game_mode);
        fixture_ram_write16(FADE_STEPS_LEFT, c.fade_steps);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.max_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.max_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.min_y);
        EXPECT_EQ(fixture_ram_read16(FADE_TARGET_COLOUR), 0x020E);
        EXPECT_EQ(fixture_ram_read16(WORKING_COLOUR), c.colour);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(queued_plc_sources(), c.lists);
    }
}

// States 6 and 8 of act 0: the left limit follows the camera; the act-change art waits at
// x 0x2E00 until the module-art queue is idle.
TEST(Zone0BoundaryEvents, Act0ActChangeArtWaitsForTheQueue) {
    prepare(0x0000, 6, 0x2DFF);
    call(BOUNDARY_EVENTS);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x2DFF);
    EXPECT_EQ(state(), 6);

    fixture_ram_write8(MODULE_ART_STATE, 1);
    fixture_ram_write16(CAMERA_X, 0x2E10);
    call(BOUNDARY_EVENTS);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x2E10);
    EXPECT_EQ(state(), 6);
    EXPECT_TRUE(module_art().empty());

    fixture_ram_write8(MODULE_ART_STATE, 0);
    call(BOUNDARY_EVENTS);
    EXPECT_EQ(state(), 8);
    EXPECT_EQ(module_art(), (Pairs{{0x3AF5D0, 0xA000}}));
    EXPECT_EQ(queued_plc_sources(), Words{0x10000C});

    fixture_ram_write16(CAMERA_X, 0x3000);
    call(BOUNDARY_EVENTS);
    EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x3000);
    EXPECT_EQ(state(), 8);
}

// State 0 of act 1 picks the path and runs its first state in the same frame.
TEST(Zone0BoundaryEvents, Act1PathChoiceRunsAtOnce) {
    struct Case {
        uint16_t player_mode, x;
        uint8_t state_after;
        uint16_t max_y;
    };
    const Case cases[] = {{0, 0x02DF, 2, 0x0700}, {0, 0x02E0, 4, 0x0590}, {3, 0x02DF, 18, 0x0700}, {3, 0x02E0, 20, 0x0590}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_mode * 0x10000 + c.x);
        prepare(0x0001, 0, c.x, c.player_mode);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.max_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.max_y);
    }
}

// Act 1's states one frame at a time, on both paths.
TEST(Zone0BoundaryEvents, Act1States) {
    struct Case {
        const char* what;
        uint8_t state;
        uint16_t x, apparent, edit_mode;
        bool slots_full;
        uint8_t state_after;
        uint16_t max_y, max_y_target, min_x, min_y, boss_x, boss_y, water_target;
        uint8_t trigger_a;
    };
    const Case cases[] = {
        {"2: short of x 0x2E0", 2, 0x02DF, 0, 0, false, 2, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"2: x 0x2E0", 2, 0x02E0, 0, 0, false, 4, 0x0590, 0x0590, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"2: apparent act 0x0001 skips the boss", 2, 0x02E0, 1, 0, false, 6, 0x0590, 0x0590, 0x0F50, 0x0050, 0, 0, 0x0111, 0},
        {"2: another apparent act", 2, 0x02E0, 0x0101, 0, false, 4, 0x0590, 0x0590, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"4: before x 0xED0", 4, 0x0ECF, 0, 0, false, 4, 0x0590, 0x0590, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"4: from x 0xED0", 4, 0x0ED0, 0, 0, false, 4, 0x02B8, 0x02B8, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"4: the boss at x 0xF50", 4, 0x0F50, 0, 0, false, 6, 0x02B8, 0x02B8, 0x0F50, 0x0050, 0x11F0, 0x0289, 0x0111, 0},
        {"4: edit mode, no boss", 4, 0x0F50, 0, 1, false, 6, 0x02B8, 0x02B8, 0x0F50, 0x0050, 0, 0, 0x0111, 0},
        {"4: no free slot, no boss", 4, 0x0F50, 0, 0, true, 6, 0x02B8, 0x02B8, 0x0F50, 0x0050, 0, 0, 0x0111, 0},
        {"6: x 0x1500", 6, 0x1500, 0, 0, false, 8, 0x0630, 0x0630, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"6: short", 6, 0x14FF, 0, 0, false, 6, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"10: x 0x3F00", 10, 0x3F00, 0, 0, false, 12, 0x0700, 0x0700, 0x0100, 0x015A, 0, 0, 0x0111, 0},
        {"12: x 0x4000", 12, 0x4000, 0, 0, false, 14, 0x015A, 0x015A, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"14: x 0x4160", 14, 0x4160, 0, 0, false, 16, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0xFF},
        {"14: short", 14, 0x415F, 0, 0, false, 14, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"16: the end", 16, 0x7000, 0, 0, false, 16, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"18: x 0x2E0", 18, 0x02E0, 0, 0, false, 20, 0x0590, 0x0590, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"18: apparent act 0x0001", 18, 0x02E0, 1, 0, false, 22, 0x0590, 0x0590, 0x1040, 0x0050, 0, 0, 0x0111, 0},
        {"20: before x 0xE80", 20, 0x0E7F, 0, 0, false, 20, 0x0590, 0x0590, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"20: from x 0xE80", 20, 0x0E80, 0, 0, false, 20, 0x0450, 0x0450, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"20: the boss at x 0x1040, the water", 20, 0x1040, 0, 0, false, 22, 0x0450, 0x0450, 0x1040, 0x0050, 0x11D0, 0x0420, 0x0F80, 0},
        {"20: edit mode, the water all the same", 20, 0x1040, 0, 1, false, 22, 0x0450, 0x0450, 0x1040, 0x0050, 0, 0, 0x0F80, 0},
        {"22: x 0x11A0, the target eased toward", 22, 0x11A0, 0, 0, false, 24, 0x0702, 0x0820, 0x0100, 0x0050, 0, 0, 0x0111, 0},
        {"26: x 0x3F80", 26, 0x3F80, 0, 0, false, 28, 0x0700, 0x0700, 0x3F80, 0x0050, 0, 0, 0x0111, 0},
        {"28: the end", 28, 0x7000, 0, 0, false, 28, 0x0700, 0x0700, 0x0100, 0x0050, 0, 0, 0x0111, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0001, c.state, c.x);
        fixture_ram_write16(APPARENT_ZONE_ACT, c.apparent);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        if (c.slots_full) take_every_free_slot();
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.max_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.max_y_target);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.min_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y_TARGET), c.min_y);
        EXPECT_EQ(fixture_ram_read16(WATER_LEVEL_TARGET), c.water_target);
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_A), c.trigger_a);
        if (!c.slots_full) expect_started(c.boss_x ? 0x068A24u : 0u, c.boss_x, c.boss_y);
    }
}

// Act 1's art swaps wait for the module-art queue: the main path's at x 0x3C00 (a RAM job,
// two art loads, palette 48, trigger b), the mode-3 path's at 0x3B80 (one art load, the
// left limit and a lower target besides).
TEST(Zone0BoundaryEvents, Act1ArtSwaps) {
    for (uint8_t st : {8, 24}) {
        SCOPED_TRACE(st);
        uint16_t at = st == 8 ? 0x3C00 : 0x3B80;
        prepare(0x0001, st, (uint16_t)(at - 1));
        call(BOUNDARY_EVENTS);
        fixture_ram_write16(CAMERA_X, at);
        fixture_ram_write8(MODULE_ART_STATE, 2);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), st);
        EXPECT_TRUE(ram_jobs().empty());
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), 0);

        fixture_ram_write8(MODULE_ART_STATE, 0);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), st + 2);
        EXPECT_EQ(ram_jobs(), (Pairs{{0x3B1372, BLOCK_TABLE + 0xAB8}}));
        if (st == 8) {
            EXPECT_EQ(module_art(), (Pairs{{0x3B48C6, 0x3F80}, {0x399CC4, 0xA000}}));
            EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x0100);
            EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), 0x0700);
        } else {
            EXPECT_EQ(module_art(), (Pairs{{0x3B48C6, 0x3F80}}));
            EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), 0x3B80);
            EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), 0x05DA);
            EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), 0x06FE) << "eased in the same frame";
        }
        EXPECT_EQ(fixture_ram_read32(PALETTE + 0x24), 0x04800480u) << "palette 48";
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), 0xFF);
    }
}
