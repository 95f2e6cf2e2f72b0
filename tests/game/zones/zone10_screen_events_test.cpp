// Zone 10 act 1 screen events: the start (fresh and from a checkpoint), the ending's
// set-up, the scene change with its layout patch, palette and column pieces, and the
// scene camera.
#include "tests/game/zones/zone0_events_fixture.h"

namespace {

constexpr uint32_t CAM_X = 0xFFEE78, CAM_Y = 0xFFEE7C, PLANE_A_X = 0xFFEE80, PLANE_A_Y = 0xFFEE84;
constexpr uint32_t MAX_Y_TARGET = 0xFFEE12, MAX_X = 0xFFEE16, MAX_Y = 0xFFEE1A, X_LOCKED = 0xFFEE0A;
constexpr uint32_t EVENT_LOCK = 0xFFEED7, CHECKPOINT = 0xFFFE2A, END_FLAG = 0xFFFAAA;
constexpr uint32_t ROUTINE = 0xFFEEC0, TRIGGER_A = 0xFFEEC4, VDP_EFFECT = 0xFFEEA6, SHAKE = 0xFFEECC;
constexpr uint32_t COLUMN_BOUNDS = 0x0577B2;
constexpr uint32_t NEAR_SLOTS = 0xFFA9F6, RECORDS = 0x058758, PALETTE_ROM = 0x0577DA;
constexpr uint32_t SCENE_X = 0xFFEEEA, SCENE_Y = 0xFFEEEE, DRIFT = 0xFFEEF6;
constexpr uint32_t SLOT_4 = 0xFFB128, SLOT_SIZE = 0x4A;

// The near-layer records and the scene palette in the image, then the machine and the
// zone 0 fixture's layout and registers.
void begin() {
    fixture_rom_reset(zone0::ROM_SIZE);
    for (int i = 0; i < 5; i++) {
        fixture_rom_poke16(RECORDS + 8 * i, (uint16_t)(0x80 + i));
        fixture_rom_poke16(RECORDS + 8 * i + 2, (uint16_t)(0x100 + i));
        fixture_rom_poke16(RECORDS + 8 * i + 4, 0x4000);
        fixture_rom_poke16(RECORDS + 8 * i + 6, (uint16_t)(0xAB00 + i));
    }
    for (int i = 0; i < 16; i++) fixture_rom_poke16(PALETTE_ROM + 2 * i, (uint16_t)(0x0E00 + i));
    // Column band widths: the area left of the columns, then ten 32-pixel columns.
    for (int i = 0; i < 10; i++) fixture_rom_poke16(COLUMN_BOUNDS + 2 * i, i == 0 ? 0x19A0 : 0x20);
    fixture_reset();
    zone0::layout_pointers(zone0::LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF8008;
    g_cpu.D[7] = 0xC000;
}

TEST(Zone10ScreenEvents, FreshStartPlacesTheCameraAndCreatesTheOpeningAndNearLayer) {
    begin();
    fixture_ram_write32(0xFFEE98, 0x12345678);
    zone0::call(0x0571F6);
    EXPECT_EQ(fixture_ram_read16(CAM_X), 0x60);
    EXPECT_EQ(fixture_ram_read16(PLANE_A_X), 0x60);
    EXPECT_EQ(fixture_ram_read16(CAM_Y), 0xF49);
    EXPECT_EQ(fixture_ram_read16(MAX_X), 0x200);
    EXPECT_EQ(fixture_ram_read16(MAX_Y), 0xBC0);
    EXPECT_EQ(fixture_ram_read16(MAX_Y_TARGET), 0xBC0);
    EXPECT_EQ(fixture_ram_read8(X_LOCKED), 0xFF);
    EXPECT_EQ(fixture_ram_read8(EVENT_LOCK), 0xFF);
    EXPECT_EQ(fixture_ram_read16(0xFFEE98), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFEE9A), 0x5678);
    // The opening object in the first free slot, the five sprites after it.
    EXPECT_EQ(fixture_ram_read32(SLOT_4), 0x057C1Eu);
    EXPECT_EQ(fixture_ram_read16(SLOT_4 + 0x10), 0x100);
    EXPECT_EQ(fixture_ram_read8(SLOT_4 + 0x2D), 0x6C);
    for (int i = 0; i < 5; i++) {
        uint32_t slot = SLOT_4 + SLOT_SIZE * (i + 1);
        SCOPED_TRACE(i);
        EXPECT_EQ(fixture_ram_read16(NEAR_SLOTS + 2 * i), (uint16_t)slot);
        EXPECT_EQ(fixture_ram_read32(slot), 0x057BB2u);
        EXPECT_EQ(fixture_ram_read16(slot + 0x38), 0x80 + i);
        EXPECT_EQ(fixture_ram_read16(slot + 0x3A), 0x100 + i);
        EXPECT_EQ(fixture_ram_read16(slot + 0x40), 0x4000);
        EXPECT_EQ(fixture_ram_read8(slot + 0x22), i);
        // Placed by the near-layer step from plane A ($60, $F49).
        EXPECT_EQ(fixture_ram_read16(slot + 0x10), ((0x100 + i - 0x78) & 0x1FF) + 0x50);
    }
}

TEST(Zone10ScreenEvents, CheckpointStartLeavesTheCameraButClearsAndBuildsTheNearLayer) {
    begin();
    fixture_ram_write8(CHECKPOINT, 1);
    fixture_ram_write16(CAM_X, 0x1234);
    fixture_ram_write16(0xFFEE9C, 0x40);
    fixture_ram_write16(NEAR_SLOTS + 8, 0xB999);
    zone0::call(0x0571F6);
    EXPECT_EQ(fixture_ram_read16(CAM_X), 0x1234);
    EXPECT_EQ(fixture_ram_read16(MAX_X), 0);
    EXPECT_EQ(fixture_ram_read8(EVENT_LOCK), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFEE9C), 0);
    EXPECT_EQ(fixture_ram_read32(SLOT_4), 0x057BB2u);
    EXPECT_EQ(fixture_ram_read16(NEAR_SLOTS + 8), (uint16_t)(SLOT_4 + 4 * SLOT_SIZE));
}

// With only two slots free the list keeps zero words for the rest.
TEST(Zone10ScreenEvents, NearLayerCreationStopsAtTheFirstFailedSearch) {
    begin();
    fixture_ram_write8(CHECKPOINT, 1);
    for (uint32_t a = SLOT_4 + 2 * SLOT_SIZE; a < 0xFFCAE2 + SLOT_SIZE; a += SLOT_SIZE) fixture_ram_write32(a, 0x01ABB6);
    zone0::call(0x0571F6);
    EXPECT_EQ(fixture_ram_read16(NEAR_SLOTS), (uint16_t)SLOT_4);
    EXPECT_EQ(fixture_ram_read16(NEAR_SLOTS + 2), (uint16_t)(SLOT_4 + SLOT_SIZE));
    for (int i = 2; i < 5; i++) EXPECT_EQ(fixture_ram_read16(NEAR_SLOTS + 2 * i), 0) << i;
}

TEST(Zone10ScreenEvents, EndOfActFlagStartsTheEnding) {
    begin();
    fixture_ram_write8(END_FLAG, 1);
    fixture_ram_write16(PLANE_A_Y, 0x600);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write16(0xFFF602, 0xFFFF);
    fixture_ram_write16(0xFFF66A, 0xFFFF);
    for (int i = 0; i < 10; i++) {
        fixture_ram_write16(0xFFA8E0 + 2 * i, 5);
        fixture_ram_write32(0xFFA900 + 4 * i, 0x1234);
        fixture_ram_write32(0xFFA940 + 4 * i, 0x5678);
    }
    zone0::call(0x05729E);
    EXPECT_EQ(fixture_ram_read32(SLOT_4), 0x057E96u);
    EXPECT_EQ(fixture_ram_read16(SLOT_4 + 0x2E), 30);
    for (int i = 0; i < 10; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fixture_ram_read16(0xFFA8E0 + 2 * i), 0xFFFF);
        EXPECT_EQ(fixture_ram_read32(0xFFA900 + 4 * i), 0u);
        EXPECT_EQ(fixture_ram_read32(0xFFA940 + 4 * i), 0u);
        EXPECT_EQ(fixture_ram_read16(0xFFA880 + 4 * i), 0x600);
        EXPECT_EQ(fixture_ram_read16(0xFFA882 + 4 * i), 0x600);
    }
    EXPECT_EQ(fixture_ram_read16(0xFFF7CA), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(0xFFF602), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFF66A), 0);
    EXPECT_EQ(fixture_ram_read8(X_LOCKED), 0xFF);
    EXPECT_EQ(fixture_ram_read8(SHAKE), 0xFF);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT), 4);
    EXPECT_EQ(fixture_ram_read16(ROUTINE), 4);
}

// Plane A below $580 at the start: every band clamps in the first step and the signal is
// given at once.
TEST(Zone10ScreenEvents, EndingBelow580SignalsInTheFirstFrame) {
    begin();
    fixture_ram_write8(END_FLAG, 1);
    fixture_ram_write16(PLANE_A_Y, 0x500);
    zone0::call(0x05729E);
    EXPECT_NE(fixture_ram_read16(TRIGGER_A), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFA880), 0x580);
}

TEST(Zone10ScreenEvents, SceneChangePatchesTheLayoutAndCreatesTheColumnPieces) {
    begin();
    fixture_ram_write16(zone0::LAYOUT, 0x20);  // row length: columns $1D-$1F
    fixture_ram_write16(ROUTINE, 4);
    fixture_ram_write16(TRIGGER_A, 0x00FF);
    fixture_ram_write16(CAM_Y, 0x190);
    fixture_ram_write16(PLANE_A_X, 0x1A05);
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
    fixture_ram_write32(DRIFT, 0x12345678);
    zone0::call(0x05729E);
    for (int c = 0; c < 3; c++) {
        EXPECT_EQ(fixture_ram_read8(zone0::fg_row(0) + 0x1D + c), 4 + c);
        EXPECT_EQ(fixture_ram_read8(zone0::fg_row(1) + 0x1D + c), 7 + c);
    }
    EXPECT_EQ(fixture_ram_read8(zone0::fg_row(0) + 0x1C), 0);
    for (int i = 0; i < 16; i++) EXPECT_EQ(fixture_ram_read16(0xFFFC20 + 2 * i), 0x0E00 + i);
    EXPECT_EQ(fixture_ram_read16(SCENE_X), 0x1A05);
    EXPECT_EQ(fixture_ram_read16(SCENE_Y), 0x20);
    EXPECT_EQ(fixture_ram_read16(0xFFEEF2), 0x1A00);
    EXPECT_EQ(fixture_ram_read16(0xFFEEF4), 0x20);
    EXPECT_EQ(fixture_ram_read32(DRIFT), 0u);
    EXPECT_EQ(fixture_ram_read8(0xFFEE98), 0xFF);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT), 12);
    EXPECT_EQ(fixture_ram_read16(ROUTINE), 8);

    // 10 + 10 + 9 + 9 pieces, $70 apart.
    struct Kind {
        uint32_t code;
        uint16_t x, first_y;
        int count;
    } kinds[] = {{0x058234, 0x1A38, 0x5A8, 10}, {0x058360, 0x1A80, 0x58C, 10}, {0x0582AC, 0x1A48, 0x570, 9}, {0x0581F2, 0x19F8, 0x554, 9}};
    for (const Kind& k : kinds) {
        int seen = 0;
        for (uint32_t a = SLOT_4; a < 0xFFCAE2 + SLOT_SIZE; a += SLOT_SIZE) {
            if (fixture_ram_read32(a) != k.code) continue;
            EXPECT_EQ(fixture_ram_read16(a + 0x10), k.x);
            EXPECT_EQ(fixture_ram_read16(a + 0x14), (uint16_t)(k.first_y - 0x70 * seen)) << std::hex << k.code;
            seen++;
        }
        EXPECT_EQ(seen, k.count) << std::hex << k.code;
    }
}

TEST(Zone10ScreenEvents, SceneCameraFollowsAQuarterOfTheCameraAndDriftsAt110) {
    const struct {
        uint16_t cam_y;
        uint32_t drift_before;
        uint16_t scene_y;
        uint32_t drift_after;
    } cases[] = {
        {0x190, 0x00010000, 0x20, 0x00010000},
        {0x100, 0, 0xFFFC, 0},
        {0x110, 0x0000C000, 0x0001, 0x00012000},
        {0x110, 0, 0, 0x6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_y << " " << c.drift_before);
        begin();
        fixture_ram_write16(CAM_Y, c.cam_y);
        fixture_ram_write16(PLANE_A_X, 0x321);
        fixture_ram_write32(DRIFT, c.drift_before);
        zone0::call(0x0574DC);
        EXPECT_EQ(fixture_ram_read16(SCENE_X), 0x321);
        EXPECT_EQ(fixture_ram_read16(SCENE_Y), c.scene_y);
        EXPECT_EQ(fixture_ram_read32(DRIFT), c.drift_after);
    }
}

}  // namespace
