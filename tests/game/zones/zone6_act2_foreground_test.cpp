// Zone 6 act 2's foreground: patch A (rows 7, 8, 18-20 and chunk 0xDB's rotation), patch B
// (rows 0-5, columns 0x94-0x99 to 6-11), the init making both and starting in state 4, and
// state 0 waiting for player 1's x 0x60A (at once for character 2 alone), the shake first.
#include "tests/game/zones/zone6_fixture.h"

using namespace zone6;

namespace {

constexpr uint32_t SCREEN_EVENT_ROUTINE = 0xFFEEC0;
constexpr uint32_t PLAYER_MODE = 0xFFFF08;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t SHAKE_OFFSET = 0xFFEECE;
constexpr uint32_t P1_X = 0xFFB010;
constexpr uint32_t CHUNK_DB = 0xFF6D80;

void begin() {
    zone6::begin([] {});
    for (uint32_t i = 0; i < 64; i++) fixture_ram_write16(CHUNK_DB + 2 * i, (uint16_t)(0x100 + i));
    fixture_ram_write16(0xFFEEAC, 0x0FF0);
}

void patch_a(std::vector<uint8_t>& v) {
    auto at = [&v](uint32_t r, uint32_t c) -> uint8_t& { return v[r * ROW_LENGTH + c]; };
    at(19, 5) = at(18, 5);
    at(18, 5) = 0xDB;
    for (uint32_t c = 4; c <= 6; c++) at(20, c) = at(19, 4);
    at(7, 0x8A) = 0x58;
    at(8, 0x8A) = 0x55;
}

void patch_b(std::vector<uint8_t>& v) {
    for (uint32_t r = 0; r < 6; r++)
        for (uint32_t i = 0; i < 6; i++) v[r * ROW_LENGTH + 6 + i] = v[r * ROW_LENGTH + 0x94 + i];
}

void expect_rotated() {
    for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(fixture_ram_read16(CHUNK_DB + 2 * i), 0x100 + (i + 40) % 64) << i;
}

TEST(Zone6Act2Foreground, PatchesChangeExactlyTheirChunks) {
    begin();
    std::vector<uint8_t> want = layout();
    patch_a(want);
    call(0x0543CC);
    EXPECT_EQ(layout(), want);
    expect_rotated();
    patch_b(want);
    call(0x0543A2);
    EXPECT_EQ(layout(), want);
}

TEST(Zone6Act2Foreground, InitMakesBothPatchesAndStartsInStateFour) {
    begin();
    for (uint32_t a : {0xFFEEE6u, 0xFFEEE8u, 0xFFEEA0u, 0xFFEF40u, 0xFFEEBEu}) fixture_ram_write16(a, 0x1234);
    std::vector<uint8_t> want = layout();
    patch_a(want);
    patch_b(want);
    call(0x054348);
    EXPECT_EQ(layout(), want);
    expect_rotated();
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 4);
    for (uint32_t a : {0xFFEEE6u, 0xFFEEE8u, 0xFFEEA0u, 0xFFEF40u, 0xFFEEBEu}) EXPECT_EQ(fixture_ram_read16(a), 0) << std::hex << a;
}

TEST(Zone6Act2Foreground, StateZeroWaitsForPlayerOneOrCharacterTwoAlone) {
    struct Case { uint16_t mode, x; bool patched; } cases[] = {
        {0, 0x0609, false}, {0, 0x060A, true}, {3, 0x0000, true}, {1, 0xFFFF, true},
    };
    for (const Case& c : cases) {
        begin();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(P1_X, c.x);
        fixture_ram_write16(PLANE_A_Y, 0x0100);
        fixture_ram_write16(SHAKE_OFFSET, 0x0003);
        std::vector<uint8_t> want = layout();
        if (c.patched) patch_b(want);
        call(0x05436C);
        EXPECT_EQ(layout(), want) << c.mode << std::hex << " " << c.x;
        EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), c.patched ? 4 : 0) << c.mode << std::hex << " " << c.x;
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x0103);
        // State 4 only keeps the tiles up to date.
        std::vector<uint8_t> now = layout();
        fixture_ram_write16(P1_X, 0x0700);
        call(0x05436C);
        if (c.patched) {
            EXPECT_EQ(layout(), now) << c.mode;
        }
        EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 4);
        EXPECT_EQ(fixture_ram_read16(PLANE_A_Y), 0x0106);
    }
}

}  // namespace
