// The per-act camera-boundary events: the act's entry by zone mod 16 and act bit 0, the
// easing of the bottom limit (+2, +8 in the air near the limit, -2, the push of a camera
// below a raised target, the odd distance that never settles), the bottom-limit list, a
// state outside its machine's table, and the six machines of the acts other than zone 0's.
#include "tests/game/level/camera_fixture.h"

using namespace camfx;

namespace {

// Camera at (x, y), the act's machine in `state`, bottom limit settled unless a test says.
void prepare(uint16_t zone_act, uint32_t machine, uint8_t state, uint16_t x, uint16_t y) {
    build_image();
    set_act_events(zone_act >> 8, zone_act & 0xFF, machine);
    reset();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write8(BOUNDS_EVENT_ROUTINE, state);
    fixture_ram_write16(CAMERA_X, x);
    fixture_ram_write16(CAMERA_Y, y);
}

// Moves the camera and runs one frame's events.
void frame(uint16_t x, uint16_t y) {
    fixture_ram_write16(CAMERA_X, x);
    fixture_ram_write16(CAMERA_Y, y);
    call(BOUNDARY_EVENTS);
}

uint8_t state() { return fixture_ram_read8(BOUNDS_EVENT_ROUTINE); }

std::vector<uint16_t> line3_colours() {
    std::vector<uint16_t> c;
    for (uint32_t i = 0; i < 4; i++) c.push_back(fixture_ram_read16(PALETTE + 0x70 + 2 * i));
    return c;
}

}  // namespace

// Only zone mod 16 and act bit 0 choose the entry: zone 21 runs zone 5's events, acts 2
// and 3 those of acts 0 and 1. Zone 5 act 0 leads to the left-limit machine, act 1 to
// the trigger machine; zone 6 to bare returns.
TEST(BoundaryEvents, ActEntryByZoneModSixteenAndActBit) {
    struct Case {
        uint16_t zone_act;
        bool left_limit, trigger;
    };
    const Case cases[] = {
        {0x0500, true, false}, {0x0501, false, true}, {0x1500, true, false}, {0x1501, false, true},
        {0x0502, true, false}, {0x0503, false, true}, {0x0600, false, false}, {0x1600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone_act);
        build_image();
        set_act_events(5, 0, LEFT_LIMIT);
        set_act_events(5, 1, TRIGGER_AT_C00);
        reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        frame(0x0C00, 0x0100);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.left_limit ? 0x0740 : 0);
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), c.trigger ? 0xFF : 0);
        EXPECT_EQ(state(), c.left_limit || c.trigger ? 2 : 0);
    }
}

TEST(BoundaryEvents, BottomLimitEasing) {
    struct Case {
        const char* what;
        uint16_t target, limit, camera_y;
        uint8_t status, track_state;
        uint16_t limit_after;
        uint8_t track_after;
    };
    const Case cases[] = {
        {"settled: nothing, the track state kept (0)", 0x0400, 0x0400, 0x0300, 2, 0, 0x0400, 0},
        {"settled: nothing, the track state kept (1)", 0x0400, 0x0400, 0x0300, 2, 1, 0x0400, 1},
        {"opening on the ground: +2", 0x0500, 0x0400, 0x03F8, 0, 0, 0x0402, 1},
        {"opening in the air near the limit: +8", 0x0500, 0x0400, 0x03F8, 2, 0, 0x0408, 1},
        {"opening in the air further up: +2", 0x0500, 0x0400, 0x03F7, 2, 0, 0x0402, 1},
        {"camera_y + 8 wraps in 16 bits: +2", 0x0500, 0x0400, 0xFFFC, 2, 0, 0x0402, 1},
        {"compared unsigned: 0x8000 lies below 0x7000", 0x8000, 0x7000, 0x0100, 0, 0, 0x7002, 1},
        {"closing: -2", 0x0400, 0x0500, 0x0300, 0, 0, 0x04FE, 1},
        {"closing, camera at the target: -2 from the limit", 0x0400, 0x0500, 0x0400, 0, 0, 0x04FE, 1},
        {"closing over a camera below the target: from the camera's even y", 0x0400, 0x0500, 0x0481, 0, 0, 0x047E, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0600, BARE_RETURN, 0, 0x0100, c.camera_y);
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, c.target);
        fixture_ram_write16(CAMERA_MAX_Y, c.limit);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
        fixture_ram_write8(CAMERA_TRACK_STATE, c.track_state);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.limit_after);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.target);
        EXPECT_EQ(fixture_ram_read8(CAMERA_TRACK_STATE), c.track_after);
    }
}

// An odd distance never settles: the limit swings one pixel either side of its target and
// raises the track state every frame. A jump of 8 in the air passes the target, and the
// limit comes back 2 pixels a frame.
TEST(BoundaryEvents, OddDistanceNeverSettlesAndOvershootComesBack) {
    prepare(0x0600, BARE_RETURN, 0, 0x0100, 0x0100);
    fixture_ram_write16(CAMERA_MAX_Y, 0x0400);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0405);
    const uint16_t swing[] = {0x0402, 0x0404, 0x0406, 0x0404, 0x0406, 0x0404, 0x0406};
    for (uint16_t expected : swing) {
        fixture_ram_write8(CAMERA_TRACK_STATE, 0);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), expected);
        EXPECT_EQ(fixture_ram_read8(CAMERA_TRACK_STATE), 1);
    }

    fixture_ram_write16(CAMERA_MAX_Y, 0x0400);
    fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0402);
    fixture_ram_write16(CAMERA_Y, 0x03F8);
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 2);
    const uint16_t overshoot[] = {0x0408, 0x0406, 0x0404, 0x0402, 0x0402};
    for (uint16_t expected : overshoot) {
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), expected);
    }
}

// The list walk: the first entry whose x reaches camera_x; bit 15 applies the limit at once.
TEST(BoundaryEvents, BottomLimitListWalk) {
    struct Case {
        uint16_t camera_x, target, limit;
    };
    const Case cases[] = {
        {0x0000, 0x0300, 0x0999}, {0x0400, 0x0300, 0x0999}, {0x0401, 0x0350, 0x0350},
        {0x0800, 0x0350, 0x0350}, {0x0801, 0x0380, 0x0999}, {0xFFFF, 0x0123, 0x0123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera_x);
        build_image();
        const uint16_t list[] = {0x0300, 0x0400, 0x8350, 0x0800, 0x0380, 0x1000, 0x8123, 0xFFFF};
        for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(0x150000 + 2 * i, list[i]);
        reset();
        fixture_ram_write16(CAMERA_X, c.camera_x);
        fixture_ram_write16(CAMERA_MAX_Y, 0x0999);
        A1 = 0x150000;
        call(BOTTOM_LIMIT_LIST);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.target);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), c.limit);
    }
}

// The dispatchers do not check the state against their tables: a garbage state reads a
// word past the table through the bus and jumps where it leads, a dispatch miss when no
// routine is there; the easing runs after it all the same and the stack balances.
TEST(BoundaryEvents, GarbageStateStaysInsideTheBus) {
    struct Case {
        uint8_t state;
        uint16_t word;      // the word the state reads past the table
        uint32_t target;
    };
    // 0x8002 reaches almost as far back as a word can (0x8000 itself now lands on a
    // routine of the second character's flight, 0x01488C); 0x01488E is inside it.
    const Case cases[] = {{0x40, 0x0000, 0x01C88C}, {0xFE, 0x8002, 0x01488E}, {0x10, 0x7FFE, 0x02488A}};
    ScratchDir scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        prepare(0x0600, REGION_COLOURS, c.state, 0x0100, 0x0100);
        if (c.word) {
            build_image();
            set_act_events(6, 0, REGION_COLOURS);
            fixture_rom_poke16(0x01C88C + c.state, c.word);
            reset();
            fixture_ram_write16(ZONE_ACT, 0x0600);
            fixture_ram_write8(BOUNDS_EVENT_ROUTINE, c.state);
        }
        fixture_ram_write16(CAMERA_MAX_Y_TARGET, 0x0500);
        fixture_ram_write16(CAMERA_MAX_Y, 0x0400);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(missed(), std::vector<uint32_t>{c.target});
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y), 0x0402);
        EXPECT_EQ(state(), c.state);
    }
}

// Two colour sets for a region: in at x < 0x360 and y >= 0x3E0, out again upward (which
// re-arms the machine), and the end at y 0x500 and x 0x900; colour 11 is never touched.
TEST(BoundaryEvents, RegionColours) {
    using C = std::vector<uint16_t>;
    const C region = {0x0B80, 0x0240, 0x0220, 0x1111}, normal = {0x0CEE, 0x0ACE, 0x008A, 0x1111},
            before = {0x1111, 0x1111, 0x1111, 0x1111};
    struct Step {
        const char* what;
        uint16_t x, y;
        uint8_t state;
        C colours;
    };
    const Step steps[] = {
        {"above the region", 0x0300, 0x03DF, 0, before},
        {"right of the region", 0x0360, 0x0400, 0, before},
        {"into the region", 0x035F, 0x03E0, 2, region},
        {"right of it at any height: the region's colours stay", 0x0500, 0x0100, 2, region},
        {"right, low, but short of x 0x900", 0x08FF, 0x0500, 2, region},
        {"back up on the left: normal colours, re-armed", 0x0300, 0x03DF, 0, normal},
        {"in again", 0x0300, 0x0400, 2, region},
        {"the far end", 0x0900, 0x0500, 4, normal},
        {"the end state does nothing", 0x0300, 0x0400, 4, normal},
    };
    prepare(0x0200, REGION_COLOURS, 0, 0, 0);
    for (uint32_t i = 0; i < 4; i++) fixture_ram_write16(PALETTE + 0x70 + 2 * i, 0x1111);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        frame(s.x, s.y);
        EXPECT_EQ(state(), s.state);
        EXPECT_EQ(line3_colours(), s.colours);
    }
}

// The signal machines and the left limit: each condition at its threshold and one short.
TEST(BoundaryEvents, TriggersAndLeftLimit) {
    struct Case {
        const char* what;
        uint32_t machine;
        uint8_t state;
        uint16_t x, y;
        uint8_t state_after, trigger;
        uint16_t min_x;
    };
    const Case cases[] = {
        {"x 0xC00: signal", TRIGGER_AT_C00, 0, 0x0C00, 0, 2, 0xFF, 0},
        {"x 0xBFF: nothing", TRIGGER_AT_C00, 0, 0x0BFF, 0, 0, 0, 0},
        {"end state", TRIGGER_AT_C00, 2, 0x0C00, 0, 2, 0, 0},
        {"x 0x3700, y 0x68C: first signal", TWO_TRIGGERS, 0, 0x3700, 0x068C, 2, 0xFF, 0},
        {"x 0x3700, y 0x68B: nothing", TWO_TRIGGERS, 0, 0x3700, 0x068B, 0, 0, 0},
        {"x 0x36FF: nothing", TWO_TRIGGERS, 0, 0x36FF, 0x0700, 0, 0, 0},
        {"x 0x3940: second signal", TWO_TRIGGERS, 2, 0x3940, 0, 4, 0xFF, 0},
        {"x 0x393F: nothing", TWO_TRIGGERS, 2, 0x393F, 0x0700, 2, 0, 0},
        {"end state", TWO_TRIGGERS, 4, 0x3940, 0x0700, 4, 0, 0},
        {"x 0x740 above y 0x400: left limit", LEFT_LIMIT, 0, 0x0740, 0x03FF, 2, 0, 0x0740},
        {"y 0x400: nothing", LEFT_LIMIT, 0, 0x0740, 0x0400, 0, 0, 0},
        {"x 0x73F: nothing", LEFT_LIMIT, 0, 0x073F, 0x0000, 0, 0, 0},
        {"end state", LEFT_LIMIT, 2, 0x0740, 0x0000, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0301, c.machine, c.state, c.x, c.y);
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(fixture_ram_read8(EVENT_TRIGGER_B), c.trigger);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
    }
}

// The boss arena: closed at x 0x3A00 for y 0x600-0x6FF, opened again when the camera goes
// back, and at x 0x3C80 the left limit and the boss (started in edit mode too; not at all
// without a free slot, the machine ends all the same).
TEST(BoundaryEvents, BossArena) {
    struct Case {
        const char* what;
        uint8_t state;
        uint16_t x, y;
        bool edit_mode, slots_full;
        uint8_t state_after;
        uint32_t vertical, vertical_targets;   // min y and max y, their targets
        uint16_t max_x, min_x;
        uint32_t boss_code;
    };
    const uint32_t open = 0x00001000, closed = 0x06A006A0, before = 0x01000800;
    const Case cases[] = {
        {"above the arena's band", 0, 0x3A00, 0x05FF, false, false, 0, before, before, 0x7000, 0x0100, 0},
        {"below the arena's band", 0, 0x3A00, 0x0700, false, false, 0, before, before, 0x7000, 0x0100, 0},
        {"short of x 0x3A00", 0, 0x39FF, 0x0600, false, false, 0, before, before, 0x7000, 0x0100, 0},
        {"closed", 0, 0x3A00, 0x06FF, false, false, 2, closed, closed, 0x3C80, 0x0100, 0},
        {"inside, short of the boss", 2, 0x3C7F, 0x06A0, false, false, 2, before, before, 0x7000, 0x0100, 0},
        {"back out: opened, re-armed", 2, 0x39FF, 0x06A0, false, false, 0, open, open, 0x6000, 0x0100, 0},
        {"the boss", 2, 0x3C80, 0x06A0, false, false, 4, before, before, 0x7000, 0x3C80, 0x06C31A},
        {"the boss in edit mode", 2, 0x3C80, 0x06A0, true, false, 4, before, before, 0x7000, 0x3C80, 0x06C31A},
        {"no free slot: no boss, the machine ends", 2, 0x3C80, 0x06A0, false, true, 4, before, before, 0x7000, 0x3C80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(0x0201, BOSS_ARENA, c.state, c.x, c.y);
        fixture_ram_write32(CAMERA_MIN_Y, before);
        fixture_ram_write32(CAMERA_MIN_Y_TARGET, before);
        fixture_ram_write16(CAMERA_MAX_X, 0x7000);
        fixture_ram_write16(CAMERA_MAX_X_TARGET, 0x7000);
        fixture_ram_write16(CAMERA_MIN_X, 0x0100);
        fixture_ram_write16(CAMERA_MIN_X_TARGET, 0x0100);
        fixture_ram_write16(EDIT_MODE, c.edit_mode);
        if (c.slots_full) take_every_free_slot();
        call(BOUNDARY_EVENTS);
        EXPECT_EQ(state(), c.state_after);
        EXPECT_EQ(fixture_ram_read32(CAMERA_MIN_Y), c.vertical);
        EXPECT_EQ(fixture_ram_read32(CAMERA_MIN_Y_TARGET), c.vertical_targets);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X), c.max_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X_TARGET), c.max_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X), c.min_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_X_TARGET), c.min_x);
        if (!c.slots_full) expect_started(c.boss_code, c.boss_code ? 0x3D20 : 0, c.boss_code ? 0x0668 : 0);
    }
}

// The level-art change waits for the camera to be low enough, then queues two RAM jobs
// (blocks, chunks) and two module-art loads, once.
TEST(BoundaryEvents, LevelArtChangeOnce) {
    using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;
    prepare(0x0401, LEVEL_ART, 0, 0x3BBF, 0x0600);
    call(BOUNDARY_EVENTS);
    fixture_ram_write16(CAMERA_X, 0x3BC0);
    fixture_ram_write16(CAMERA_Y, 0x04FF);
    call(BOUNDARY_EVENTS);
    EXPECT_EQ(state(), 0);
    EXPECT_TRUE(ram_jobs().empty());
    EXPECT_TRUE(module_art().empty());

    for (int i = 0; i < 2; i++) frame(0x3BC0, 0x0500);
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(ram_jobs(), (Pairs{{0x3E69B0, BLOCK_TABLE}, {0x3ED3D4, CHUNK_TABLE}}));
    EXPECT_EQ(module_art(), (Pairs{{0x3E8F72, 0x0000}, {0x37F6EE, 0xB400}}));
}
