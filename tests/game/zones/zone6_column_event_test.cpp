// Zone 6 act 1's column event: the start (trigger, VDP write 4, the wall object), the bands'
// movement by the wobble and by the speed before its increase, bands 0 and 11 at rest, the
// clamp at -0x300 keeping the fraction, the sound every 16 level frames while a band still
// moves, the end (block 3 replaced, closing sound, bands back at rest), and the wall.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t EVENT_TRIGGER_A = 0xFFEEC4;
constexpr uint32_t VDP_EFFECT_STATE = 0xFFEEA6;
constexpr uint32_t SCREEN_SHAKE = 0xFFEECC;
constexpr uint32_t LEVEL_FRAME = 0xFFFE04;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t BAND_POS = 0xFFA900;
constexpr uint32_t BAND_VSCROLL = 0xFFA930;
constexpr uint32_t BAND_OFFSET = 0xFFA948;
constexpr uint32_t SPEED = 0xFFA978;
constexpr uint32_t PHASE = 0xFFA97C;
constexpr uint32_t WOBBLE = 0x23E5E0;
constexpr uint32_t WALL = 0x054164;

// Wobble word j is j pixels (0x1000 << 4 = one pixel in 16.16).
void begin() {
    zone6::begin([] {
        for (uint32_t j = 0; j < 8; j++) fixture_rom_poke16(WOBBLE + 2 * j, (uint16_t)(0x1000 * j));
    });
    fixture_ram_write16(PLANE_A_Y, 0x0200);
    fixture_ram_write16(LEVEL_FRAME, 0x0002);
}

int32_t offset(uint32_t band) { return (int32_t)fixture_ram_read32(BAND_OFFSET + 4 * band); }
uint16_t band_y(uint32_t band) { return fixture_ram_read16(BAND_POS + 4 * band); }

uint32_t find_wall() {
    for (uint32_t a = 0xFFB000; a < 0xFFB000 + 110 * 0x4A; a += 0x4A)
        if (fixture_ram_read32(a) == WALL) return a;
    return 0;
}

TEST(Zone6ColumnEvent, StartMakesTheWallAndFirstFrameMovesByTheWobbleAlone) {
    begin();
    fixture_ram_write16(EVENT_TRIGGER_A, 0x8000);
    fixture_ram_write32(SPEED, 0x00012345);
    call(0x053FF8);
    EXPECT_EQ(fixture_ram_read16(EVENT_TRIGGER_A), 1);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 4);
    EXPECT_NE(find_wall(), 0u);
    EXPECT_EQ(fixture_ram_read32(SPEED), 0x00012445u);
    EXPECT_EQ(fixture_ram_read16(PHASE), 1);
    // Phase 0: band i reads wobble word (2i AND 0xE) / 2, and moves by it and the speed.
    for (uint32_t i = 1; i <= 10; i++) {
        int32_t j = (int32_t)((2 * i) & 0xE) / 2;
        EXPECT_EQ(offset(i), -(j << 16) - 0x12345) << i;
        uint16_t y = (uint16_t)(0x200 + (uint16_t)((-(j << 16) - 0x12345) >> 16));
        EXPECT_EQ(band_y(i), y) << i;
        EXPECT_EQ(fixture_ram_read16(BAND_VSCROLL + 2 * i), y) << i;
    }
    for (uint32_t i : {0u, 11u}) {
        EXPECT_EQ(offset(i), 0) << i;
        EXPECT_EQ(band_y(i), 0x200) << i;
        EXPECT_EQ(fixture_ram_read16(BAND_VSCROLL + 2 * i), 0x200) << i;
    }
}

TEST(Zone6ColumnEvent, PhaseChoosesWhereTheWobbleWalkStarts) {
    begin();
    fixture_ram_write16(EVENT_TRIGGER_A, 1);
    fixture_ram_write16(PHASE, 0x0040 * 3);  // 0xC0 >> 6 = 3
    call(0x053FF8);
    for (uint32_t i = 1; i <= 10; i++) {
        int32_t j = (int32_t)((3 + 2 * i) & 0xE) / 2;
        EXPECT_EQ(offset(i), -(j << 16)) << i;
    }
    EXPECT_EQ(find_wall(), 0u);
}

TEST(Zone6ColumnEvent, ClampKeepsTheFractionAndTheSoundWaitsForLevelFrames) {
    struct Case { uint16_t level_frame; bool last_moving; uint8_t sound; } cases[] = {
        {0x0011, true, 0xCC}, {0x0001, true, 0xCC}, {0x0012, true, 0x00}, {0x0011, false, 0x5F},
    };
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(LEVEL_FRAME, c.level_frame);
        fixture_ram_write16(EVENT_TRIGGER_A, 1);
        for (uint32_t i = 1; i <= 10; i++) fixture_ram_write32(BAND_OFFSET + 4 * i, 0xFD008000);
        if (c.last_moving) fixture_ram_write32(BAND_OFFSET + 4 * 8, 0xFD010000);  // wobble word 0
        call(0x053FF8);
        if (c.last_moving) {
            EXPECT_EQ(fixture_ram_read16(EVENT_TRIGGER_A), 1);
            EXPECT_EQ(offset(1), (int32_t)0xFD008000) << "clamped, fraction kept";
            EXPECT_EQ(offset(8), (int32_t)0xFD010000);
            EXPECT_EQ(band_y(8), (uint16_t)(0x200 - 0x2FF));
        }
        EXPECT_EQ(sound_mailbox(), c.sound) << std::hex << c.level_frame;
    }
}

TEST(Zone6ColumnEvent, AllTenArrivedEndsTheEventAndReplacesBlockThree) {
    begin();
    fixture_ram_write16(EVENT_TRIGGER_A, 1);
    fixture_ram_write16(SCREEN_SHAKE, 0x0010);
    for (uint32_t i = 1; i <= 10; i++) fixture_ram_write32(BAND_OFFSET + 4 * i, 0xFD000000);
    std::vector<uint8_t> want = layout();
    replace_block3(want);
    call(0x053FF8);
    EXPECT_EQ(fixture_ram_read16(EVENT_TRIGGER_A), 0);
    EXPECT_EQ(fixture_ram_read16(VDP_EFFECT_STATE), 12);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0);
    EXPECT_EQ(fixture_ram_read8(EVENT_SCRATCH_G), 0xFF);
    EXPECT_EQ(layout(), want);
    for (uint32_t a = BAND_OFFSET; a < 0xFFA980; a += 4) EXPECT_EQ(fixture_ram_read32(a), 0u) << std::hex << a;
    for (uint32_t i = 0; i < 12; i++) EXPECT_EQ(band_y(i), 0x200) << i;
    EXPECT_EQ(sound_mailbox(), 0x5F);
}

TEST(Zone6ColumnEvent, IdleOnlyWritesTheBandPositions) {
    begin();
    fixture_ram_write32(BAND_OFFSET + 4 * 11, 0xFFF0FFFF);
    call(0x053FF8);
    EXPECT_EQ(band_y(11), 0x1F0);
    EXPECT_EQ(band_y(0), 0x200);
    EXPECT_EQ(fixture_ram_read16(PHASE), 0);
    EXPECT_EQ(fixture_ram_read32(SPEED), 0u);
}

TEST(Zone6ColumnEvent, WallIsSolidUntilTheCameraPassesThenDeletesItself) {
    for (uint16_t camera : {(uint16_t)0x3D7F, (uint16_t)0x3D80}) {
        begin();
        fixture_ram_write16(CAMERA_X, camera);
        const uint32_t slot = 0xFFB000 + 10 * 0x4A;
        fixture_ram_write32(slot, WALL);
        g_cpu.A[0] = slot;
        call(WALL);
        if (camera < 0x3D80) {
            EXPECT_EQ(fixture_ram_read16(slot + 0x10), 0x3BC0);
            EXPECT_EQ(fixture_ram_read16(slot + 0x14), 0x0100);
            EXPECT_EQ(fixture_ram_read8(slot + 0x07), 0x40);
            EXPECT_EQ(fixture_ram_read8(slot + 0x2A) & 0x80, 0x80);
            EXPECT_EQ(fixture_ram_read32(slot), WALL);
        } else {
            EXPECT_EQ(fixture_ram_read32(slot), 0u);
        }
    }
}

}  // namespace
