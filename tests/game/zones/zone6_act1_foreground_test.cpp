// Zone 6 act 1's foreground init and frame routine: the level-start layout patch and chunk
// 0xDB's rotation, the bands at rest with their masked copies, the wall object and block 3
// by player mode and camera x, the top-limit spot, the 0x55 patch skipping the block check,
// and the frame's block check and column step.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t EVENT_TRIGGER_A = 0xFFEEC4;
constexpr uint32_t REDRAW_Y_MASK = 0xFFEEAC;
constexpr uint32_t BAND_POS = 0xFFA900;
constexpr uint32_t PHASE = 0xFFA97C;
constexpr uint32_t CHUNK_DB = 0xFF6D80;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t P1_Y = 0xFFB014;
constexpr uint32_t WALL = 0x054164;

void begin() {
    zone6::begin([] {
        // All four boxes far away at x 0xF000-0xF100, so the box search installs nothing
        // unless a test puts player 1 there; box 0 is the first to match.
        for (uint32_t k = 0; k < 4; k++) {
            fixture_rom_poke16(0x23E5B0 + 8 * k, 0xF000);
            fixture_rom_poke16(0x23E5B2 + 8 * k, 0xF100);
            fixture_rom_poke16(0x23E5B6 + 8 * k, 0xFFFF);
        }
    });
    fixture_ram_write16(PLANE_A_Y, 0x0123);
    fixture_ram_write16(REDRAW_Y_MASK, 0x0FF0);
    for (uint32_t i = 0; i < 64; i++) fixture_ram_write16(CHUNK_DB + 2 * i, (uint16_t)(0x100 + i));
}

bool has_wall() {
    for (uint32_t a = 0xFFB000; a < 0xFFB000 + 110 * 0x4A; a += 0x4A)
        if (fixture_ram_read32(a) == WALL) return true;
    return false;
}

TEST(Zone6Act1Foreground, InitPatchesTheLayoutAndRotatesChunkDB) {
    begin();
    fixture_ram_write16(CAMERA_X, 0x1000);
    for (uint32_t a = 0xFFA948; a < 0xFFA980; a += 4) fixture_ram_write32(a, 0xDEADBEEF);
    const uint8_t row18 = fixture_ram_read8(row(18) + 0x79);
    call(0x053E96);
    for (uint32_t n = 28; n < 32; n++) EXPECT_EQ(fixture_ram_read16(0xFF8008 + 4 * n), (uint16_t)(row(1) - 0x76)) << n;
    EXPECT_EQ(fixture_ram_read8(row(19) + 0x79), row18);
    EXPECT_EQ(fixture_ram_read8(row(18) + 0x79), 0xDB);
    for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(fixture_ram_read16(CHUNK_DB + 2 * i), 0x100 + (i + 64 - 24) % 64) << i;
    for (uint32_t a = 0xFFA948; a < 0xFFA980; a += 4) EXPECT_EQ(fixture_ram_read32(a), 0u) << std::hex << a;
    for (uint32_t i = 0; i < 12; i++) {
        EXPECT_EQ(fixture_ram_read16(BAND_POS + 4 * i), 0x0123) << i;
        EXPECT_EQ(fixture_ram_read16(BAND_POS + 4 * i + 2), 0x0120) << i;
    }
    EXPECT_FALSE(has_wall());
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_G), 0);
}

TEST(Zone6Act1Foreground, InitWallAndBlockThreeByModeAndCamera) {
    struct Case { uint16_t mode, camera; bool wall, block3; } cases[] = {
        {0, 0x3B5F, false, false}, {0, 0x3B60, true, true}, {3, 0x0000, false, true}, {3, 0x3C00, false, true},
    };
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(CAMERA_X, c.camera);
        call(0x053E96);
        EXPECT_EQ(has_wall(), c.wall) << c.mode << " " << std::hex << c.camera;
        EXPECT_EQ(fixture_ram_read8(EVENT_SCRATCH_G), c.block3 ? 0xFF : 0x00) << c.mode << " " << std::hex << c.camera;
    }
}

TEST(Zone6Act1Foreground, TopLimitSpotForCharacterTwoAlone) {
    struct Case { uint16_t mode, x, y, limit; } cases[] = {
        {3, 0x3800, 0x063F, 0x040C}, {3, 0x37C0, 0x0600, 0x040C}, {3, 0x3800, 0x0640, 0x0000},
        {3, 0x3800, 0x0680, 0x0000}, {3, 0x3801, 0x063F, 0x5555}, {3, 0x37BF, 0x063F, 0x5555},
        {3, 0x3800, 0x05FF, 0x5555}, {3, 0x3800, 0x0681, 0x5555}, {0, 0x3800, 0x063F, 0x5555},
    };
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(P1_X, c.x);
        fixture_ram_write16(P1_Y, c.y);
        fixture_ram_write16(CAMERA_MIN_Y, 0x5555);
        call(0x05410C);
        EXPECT_EQ(fixture_ram_read16(CAMERA_MIN_Y), c.limit) << c.mode << std::hex << " " << c.x << "," << c.y;
    }
}

TEST(Zone6Act1Foreground, PatchRequestSkipsTheBlockCheckForOneFrame) {
    for (uint16_t mode : {0, 3}) {
        begin();
        fixture_ram_write16(PLAYER_MODE, mode);
        fixture_ram_write16(SHAKE_OFFSET, 0xFFFE);
        fixture_ram_write16(EVENT_TRIGGER_A, 0x55);
        std::vector<uint8_t> want = layout();
        if (mode == 3) {
            for (uint32_t c = 0x78; c <= 0x7A; c++) want[20 * ROW_LENGTH + c] = want[19 * ROW_LENGTH + 0x78];
        } else {
            want[2 * ROW_LENGTH + 0x7D] = 0xDA;
        }
        call(0x053F22);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x0121) << mode;
        EXPECT_EQ(fixture_ram_read16(EVENT_TRIGGER_A), 0) << mode;
        EXPECT_EQ(layout(), want) << mode;
        EXPECT_EQ(fixture_ram_read16(BAND_POS), 0) << mode << ": no column step";
        // The next frame runs the column step again.
        call(0x053F22);
        EXPECT_EQ(fixture_ram_read16(BAND_POS), 0x011F) << mode;
    }
}

TEST(Zone6Act1Foreground, FrameRunsTheColumnStepOrInstallsABlock) {
    begin();
    fixture_ram_write16(EVENT_TRIGGER_A, 1);
    call(0x053F22);
    EXPECT_EQ(fixture_ram_read16(PHASE), 1);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 0);
    // Player 1 in box 0: block 1 goes in, and the column step waits for the next frame.
    fixture_ram_write16(P1_X, 0xF010);
    call(0x053F22);
    EXPECT_EQ(fixture_ram_read16(EVENT_SCRATCH_F), 4);
    EXPECT_EQ(fixture_ram_read16(PHASE), 1);
}

}  // namespace
