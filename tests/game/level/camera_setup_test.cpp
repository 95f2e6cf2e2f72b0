// The camera set-up at level start: the act's bounds into the three bounds blocks, the
// offsets and masks, player 1's start (table, mode-3 table, checkpoint, the fixed starts
// of four acts) and both cameras placed around player 1 within the bounds.
//
// The checkpoint restore belongs to the stage flow; while it is not in the build its call
// is a dispatch miss, so the tests put player 1 where the restore would (the saved
// position) before the set-up runs.
#include "tests/game/level/camera_fixture.h"

using namespace camfx;

namespace {

struct Bounds {
    uint16_t min_x, max_x, min_y, max_y;
};

void poke_bounds(uint16_t zone_act, Bounds b) {
    uint32_t at = CAMERA_BOUNDS_TABLE + 16 * (zone_act >> 8) + 8 * (zone_act & 1);
    fixture_rom_poke16(at, b.min_x);
    fixture_rom_poke16(at + 2, b.max_x);
    fixture_rom_poke16(at + 4, b.min_y);
    fixture_rom_poke16(at + 6, b.max_y);
}

void poke_start(uint32_t table, uint16_t zone_act, uint16_t x, uint16_t y) {
    uint32_t at = table + 8 * (zone_act >> 8) + 4 * (zone_act & 1);
    fixture_rom_poke16(at, x);
    fixture_rom_poke16(at + 2, y);
}

}  // namespace

TEST(CameraSetup, StartPositionsAndCameraPlacement) {
    struct Case {
        const char* what;
        uint16_t zone_act, player_mode;
        uint8_t checkpoint;
        uint16_t split, cartridge;
        uint16_t start_x, start_y;   // the act's table entry (and the mode-3 table's, + 0x100)
        Bounds bounds;
        uint16_t player_x, player_y, camera_x, camera_y, min_x, min_y;
    };
    const Bounds wide = {0x0100, 0x4000, 0x0000, 0x0800};
    const Case cases[] = {
        {"zone 0 act 0 alone: fixed start, no left bound, x borrows to 0", 0x0000, 0, 0, 0, 0, 0x0200, 0x0300, wide,
         0x0040, 0x0420, 0x0000, 0x03C0, 0x0000, 0x0000},
        {"zone 0 act 0 with a low bottom bound", 0x0000, 1, 0, 0, 0, 0x0200, 0x0300, {0x0100, 0x4000, 0, 0x0300},
         0x0040, 0x0420, 0x0000, 0x0300, 0x0000, 0x0000},
        {"zone 0 act 0 in mode 2: the table's start, the left bound kept", 0x0000, 2, 0, 0, 0, 0x0200, 0x0300, wide,
         0x0200, 0x0300, 0x0160, 0x02A0, 0x0100, 0x0000},
        {"mode 3 reads the second table", 0x0000, 3, 0, 0, 0, 0x0200, 0x0300, wide,
         0x0300, 0x0400, 0x0260, 0x03A0, 0x0100, 0x0000},
        {"checkpoint restart: player 1 where the restore left it", 0x0000, 0, 1, 0, 0, 0x0200, 0x0300, wide,
         0x1000, 0x0500, 0x0F60, 0x04A0, 0x0100, 0x0000},
        {"zone 5 act 0 in mode 2: all fixed, not clamped", 0x0500, 2, 0, 0, 0, 0x0200, 0x0300, {0x0100, 0x0200, 0, 0x0100},
         0x3780, 0x01E0, 0x36F0, 0x0200, 0x35A0, 0x0200},
        {"zone 5 act 0 in mode 0: the table", 0x0500, 0, 0, 0, 0, 0x0200, 0x0300, wide,
         0x0200, 0x0300, 0x0160, 0x02A0, 0x0100, 0x0000},
        {"zone 11 act 0: the camera 0xB0 further right", 0x0B00, 0, 0, 0, 0, 0x0400, 0x0200, wide,
         0x0400, 0x0200, 0x0410, 0x01A0, 0x0100, 0x0000},
        {"zone 22 act 1: the same shift", 0x1601, 2, 0, 0, 0, 0x0400, 0x0200, wide,
         0x0400, 0x0200, 0x0410, 0x01A0, 0x0100, 0x0000},
        {"zone 9 act 0 in mode 3: shifted", 0x0900, 3, 0, 0, 0, 0x0400, 0x0200, wide,
         0x0500, 0x0300, 0x0510, 0x02A0, 0x0100, 0x0000},
        {"zone 9 act 0 in mode 0: not shifted", 0x0900, 0, 0, 0, 0, 0x0400, 0x0200, wide,
         0x0400, 0x0200, 0x0360, 0x01A0, 0x0100, 0x0000},
        {"zone 3 act 0 in mode 3: shifted", 0x0300, 3, 0, 0, 0, 0x0400, 0x0200, wide,
         0x0500, 0x0300, 0x0510, 0x02A0, 0x0100, 0x0000},
        {"zone 7 act 0: left bound 0xC0, camera placed by x 0x160", 0x0700, 0, 0, 0, 0, 0x0500, 0x0200, wide,
         0x0500, 0x0200, 0x00C0, 0x01A0, 0x00C0, 0x0000},
        {"zone 7 act 0 with a cartridge attached: the table", 0x0700, 0, 0, 0, 1, 0x0500, 0x0200, wide,
         0x0500, 0x0200, 0x0460, 0x01A0, 0x0100, 0x0000},
        {"zone 7 act 0 in mode 3: the table", 0x0700, 3, 0, 0, 0, 0x0500, 0x0200, wide,
         0x0600, 0x0300, 0x0560, 0x02A0, 0x0100, 0x0000},
        {"far right: the camera on the right bound (unsigned)", 0x0200, 0, 0, 0, 0, 0xF000, 0x0200, wide,
         0xF000, 0x0200, 0x4000, 0x01A0, 0x0100, 0x0000},
        {"far right in split screen: not clamped", 0x0200, 0, 0, 1, 0, 0xF000, 0x0200, wide,
         0xF000, 0x0200, 0xEF60, 0x01A0, 0x0100, 0x0000},
        {"y below 0x60: the camera at 0", 0x0200, 0, 0, 0, 0, 0x0400, 0x0050, wide,
         0x0400, 0x0050, 0x0360, 0x0000, 0x0100, 0x0000},
        {"the bottom bound compared signed", 0x0200, 0, 0, 0, 0, 0x0400, 0x0100, {0x0100, 0x4000, 0xFF00, 0xFF00},
         0x0400, 0x0100, 0x0360, 0xFF00, 0x0100, 0xFF00},
        {"act 1 takes the second entry of the zone's pair", 0x0301, 0, 0, 0, 0, 0x0400, 0x0200, {0x0180, 0x3000, 0x40, 0x0700},
         0x0400, 0x0200, 0x0360, 0x01A0, 0x0180, 0x0040},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build_image();
        poke_bounds(c.zone_act, c.bounds);
        poke_bounds(c.zone_act ^ 1, {0x7777, 0x7777, 0x7777, 0x7777});
        poke_start(START_POSITION_TABLE, c.zone_act, c.start_x, c.start_y);
        poke_start(START_POSITION_TABLE_MODE3, c.zone_act, (uint16_t)(c.start_x + 0x100), (uint16_t)(c.start_y + 0x100));
        poke_start(START_POSITION_TABLE, c.zone_act ^ 1, 0x7777, 0x7777);
        reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        fixture_ram_write16(PLAYER_MODE, c.player_mode);
        fixture_ram_write8(CHECKPOINT_STATE, c.checkpoint);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write16(BOOT_CONFIG, c.cartridge);
        if (c.checkpoint) {
            fixture_ram_write16(SAVED_PLAYER_X, 0x1000);
            fixture_ram_write16(SAVED_PLAYER_Y, 0x0500);
            fixture_ram_write16(PLAYER_1 + OBJ_X, 0x1000);
            fixture_ram_write16(PLAYER_1 + OBJ_Y, 0x0500);
            fixture_ram_write16(0xFFFE44, c.bounds.max_y);  // the restart record's bottom bound
        }

        call(CAMERA_SETUP);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_X), c.player_x);
        EXPECT_EQ(fixture_ram_read16(PLAYER_1 + OBJ_Y), c.player_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X), c.camera_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_P2), c.camera_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y), c.camera_y);
        EXPECT_EQ(fixture_ram_read16(CAMERA_Y_P2), c.camera_y);
        for (uint32_t block : {CAMERA_MIN_X, CAMERA_MIN_X_TARGET, CAMERA_BOUNDS_COPY}) {
            EXPECT_EQ(fixture_ram_read16(block), c.min_x) << std::hex << block;
            EXPECT_EQ(fixture_ram_read16(block + 4), c.min_y) << std::hex << block;
        }
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_X), c.bounds.max_x);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MAX_Y_TARGET), c.bounds.max_y);
        EXPECT_EQ(missed(), std::vector<uint32_t>{});
    }
}

// The control bytes and words are cleared, the bounds entry lands in the current bounds,
// their targets and camera 2's block, and the offsets and masks are set; the fraction
// words of the camera y longs and the lag words are left alone.
TEST(CameraSetup, ClearsControlStateAndCopiesTheBounds) {
    build_image();
    poke_bounds(0x0401, {0x0120, 0x3450, 0x0040, 0x0670});
    reset();
    fixture_ram_write16(ZONE_ACT, 0x0401);
    for (uint32_t a : {CAMERA_FROZEN, CAMERA_FLAGS, CAMERA_X_LOCKED, CAMERA_Y_LOCKED, CAMERA_AUX_FLAG, BOUNDS_EVENT_ROUTINE})
        fixture_ram_write8(a, 0xFF);
    for (uint32_t a : {CAMERA_SETUP_WORD_2, CAMERA_SETUP_WORD_3, CAMERA_Y + 2, CAMERA_Y_P2 + 2, CAMERA_TRACK_WORD, HISTORY_INDEX})
        fixture_ram_write16(a, 0x5555);

    call(CAMERA_SETUP);
    for (uint32_t a : {CAMERA_FROZEN, CAMERA_FLAGS, CAMERA_X_LOCKED, CAMERA_Y_LOCKED, CAMERA_AUX_FLAG, BOUNDS_EVENT_ROUTINE})
        EXPECT_EQ(fixture_ram_read8(a), 0) << std::hex << a;
    EXPECT_EQ(fixture_ram_read16(CAMERA_SETUP_WORD_2), 0);
    EXPECT_EQ(fixture_ram_read16(CAMERA_SETUP_WORD_3), 0);
    for (uint32_t a : {CAMERA_Y + 2, CAMERA_Y_P2 + 2, CAMERA_TRACK_WORD, HISTORY_INDEX})
        EXPECT_EQ(fixture_ram_read16(a), 0x5555) << std::hex << a;
    for (uint32_t block : {CAMERA_MIN_X, CAMERA_MIN_X_TARGET, CAMERA_BOUNDS_COPY}) {
        EXPECT_EQ(fixture_ram_read32(block), 0x01203450u) << std::hex << block;
        EXPECT_EQ(fixture_ram_read32(block + 4), 0x00400670u) << std::hex << block;
    }
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET), 0x60);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y_OFFSET_DEFAULT), 0x60);
    EXPECT_EQ(fixture_ram_read16(CAMERA_SETUP_WORD), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_Y_MASK), 0xFFFF);
}
