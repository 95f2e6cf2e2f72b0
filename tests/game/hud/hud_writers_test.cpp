// The HUD's digit and text writers, read back from the VDP's video memory: leading zeros
// left undrawn for the score and rings, every digit for the time, the lives with a blank
// tens tile, the text line and the ring blanking, the edit mode's hex position display,
// and the two writer loops that draw at the current address.
#include "tests/game/hud/hud_fixture.h"

using namespace hud_fixture;

namespace {

constexpr uint32_t RINGS_WRITER = 0x00DF80;
constexpr uint32_t SCORE_WRITER = 0x00DF8A;
constexpr uint32_t MINUTES_WRITER = 0x00E058;
constexpr uint32_t SECONDS_WRITER = 0x00E062;
constexpr uint32_t LIVES_WRITER = 0x00E11E;
constexpr uint32_t RING_BLANKING = 0x00DE88;
constexpr uint32_t TEXT_WRITER = 0x00DEBE;
constexpr uint32_t HEX_DISPLAY = 0x00DEFC;
constexpr uint32_t SEQUENTIAL = 0x00E006;
constexpr uint32_t SEQUENTIAL_BLANKS = 0x00E0CA;

void start() {
    build_hud_rom();
    reset_machine();
    mark_hud();
    A6 = VDP_DATA;
}

void call(uint32_t routine) {
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
}

}  // namespace

TEST(HudWriters, NumbersReachTheirCells) {
    struct Case {
        const char* what;
        uint32_t writer, command, value;
        const char* line;
        uint32_t cells_passed;
    };
    const Case cases[] = {
        {"score 0 writes nothing", SCORE_WRITER, 0x5C800003, 0, "...............", 6},
        {"score 1200: cells 3-6", SCORE_WRITER, 0x5C800003, 1200, "...1200........", 6},
        {"score 100000: zeros after the first digit drawn", SCORE_WRITER, 0x5C800003, 100000, ".100000........", 6},
        {"score 999999", SCORE_WRITER, 0x5C800003, 999999, ".999999........", 6},
        {"score past 999999: the first digit selects entry 10", SCORE_WRITER, 0x5C800003, 1000000, ".A00000........", 6},
        {"rings 0 write nothing", RINGS_WRITER, 0x5F400003, 0, "...............", 3},
        {"rings 9: units only", RINGS_WRITER, 0x5F400003, 9, "..............9", 3},
        {"rings 10", RINGS_WRITER, 0x5F400003, 10, ".............10", 3},
        {"rings 1030", RINGS_WRITER, 0x5F400003, 1030, "............A30", 3},
        {"minutes 0 drawn", MINUTES_WRITER, 0x5E400003, 0, "........0......", 1},
        {"minutes 9", MINUTES_WRITER, 0x5E400003, 9, "........9......", 1},
        {"lag count 12 selects entry 12", MINUTES_WRITER, 0x5E400003, 12, "........C......", 1},
        {"seconds 5 with its leading zero", SECONDS_WRITER, 0x5EC00003, 5, "..........05...", 2},
        {"seconds 59", SECONDS_WRITER, 0x5EC00003, 59, "..........59...", 2},
    };
    for (const Case& c : cases) {
        start();
        D0 = c.command;
        D1 = c.value;
        call(c.writer);
        EXPECT_EQ(hud_line(), c.line) << c.what;
        EXPECT_EQ(lives_line(), "..") << c.what;
        EXPECT_EQ(D0, c.command + 0x400000 * c.cells_passed) << c.what;
        EXPECT_EQ(D1, 0u) << c.what;
        EXPECT_EQ(D6 & 0xFFFF, 0xFFFFu) << c.what;
    }
}

// The undrawn leading cells keep what they showed, and the suppressed writer sets the VDP
// address only for the cells it draws: a score of 0 leaves the address where it was.
TEST(HudWriters, UndrawnCellsKeepTheLine) {
    start();
    set_vram_write(LINE_VRAM);
    A2 = LINE_TEXT;
    D2 = 14;
    call(TEXT_WRITER);
    ASSERT_EQ(hud_line(), LINE_AS_DRAWN);

    set_vram_write(0x1000);
    D0 = 0x5C800003;
    D1 = 0;
    call(SCORE_WRITER);
    EXPECT_EQ(hud_line(), LINE_AS_DRAWN);
    EXPECT_EQ(vdp().access_addr, 0x1000u);

    D0 = 0x5C800003;
    D1 = 1200;
    call(SCORE_WRITER);
    EXPECT_EQ(hud_line(), "A  1200~0B00  0");
}

TEST(HudWriters, Lives) {
    struct Case {
        uint8_t lives;
        const char* tiles;
    };
    // 100 or more: the tens digit is 10 or more and selects a tile past the ten digits.
    const Case cases[] = {{0, " 0"}, {5, " 5"}, {10, "10"}, {99, "99"}, {100, "A0"}, {255, "P5"}};
    for (const Case& c : cases) {
        start();
        fixture_ram_write8(LIVES, c.lives);
        call(LIVES_WRITER);
        EXPECT_EQ(lives_line(), c.tiles) << int(c.lives);
        EXPECT_TRUE(vram_all(LIVES_TENS_VRAM + 32, 32, MARKER)) << "the tile between them";
        EXPECT_EQ(hud_line(), "...............") << int(c.lives);
        EXPECT_EQ(D0, 0x7BA00003u + 2 * 0x400000) << int(c.lives);
        EXPECT_EQ(D1, 0u) << int(c.lives);
    }
}

// The first drawing's text, and the ring blanking that writes only the ring cells.
TEST(HudWriters, TextLineAndRingBlanking) {
    start();
    set_vram_write(LINE_VRAM);
    A2 = LINE_TEXT;
    D2 = 14;
    call(TEXT_WRITER);
    EXPECT_EQ(hud_line(), LINE_AS_DRAWN);
    EXPECT_EQ(A2, LINE_TEXT + 15);
    EXPECT_EQ(D2 & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(D0 & 0xFF, 0u);   // the last byte read: digit 0

    start();
    call(RING_BLANKING);
    EXPECT_EQ(hud_line(), "............  0");
    EXPECT_EQ(A2, LINE_TEXT + 15);
    EXPECT_EQ(D0 & 0xFFFF, 0u);

    // A blank last byte is left in D0's low byte.
    start();
    set_vram_write(LINE_VRAM + 64);
    A2 = LINE_TEXT + 1;
    D2 = 0;
    D0 = 0x12345678;
    call(TEXT_WRITER);
    EXPECT_EQ(hud_line(), ". .............");
    EXPECT_EQ(D0, 0x123456FFu);
}

// Cells 0-3 show x, cells 4-7 y, most significant digit first: player 1's in the first
// tile of each cell, the camera's in the second. D1 ends as the last pair began.
TEST(HudWriters, HexPositionDisplay) {
    start();
    fixture_ram_write16(PLAYER_1 + OBJ_X, 0x1234);
    fixture_ram_write16(CAMERA_X, 0x0100);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, 0xABCD);
    fixture_ram_write16(CAMERA_Y, 0x00F0);
    call(HEX_DISPLAY);
    const uint32_t player[8] = {1, 2, 3, 4, 0xA, 0xB, 0xC, 0xD};
    const uint32_t camera[8] = {0, 1, 0, 0, 0, 0, 0xF, 0};
    for (uint32_t cell = 0; cell < 8; cell++) {
        EXPECT_TRUE(vram_matches_rom(LINE_VRAM + 64 * cell, hex_tile(player[cell]), 32)) << "cell " << cell;
        EXPECT_TRUE(vram_matches_rom(LINE_VRAM + 64 * cell + 32, hex_tile(camera[cell]), 32)) << "cell " << cell;
    }
    EXPECT_EQ(hud_line().substr(8), ".......");
    EXPECT_EQ(D1, 0x00F0ABCDu);
    EXPECT_EQ(D6 & 0xFFFF, 0xFFFFu);
}

// The writer loops nothing sets up draw at the current address, a cell per place: the first
// every digit, the second a blank cell for each leading zero.
TEST(HudWriters, SequentialLoops) {
    struct Case {
        uint32_t loop;
        const char* line;
    };
    const Case cases[] = {{SEQUENTIAL, "..042.........."}, {SEQUENTIAL_BLANKS, ".. 42.........."}};
    for (const Case& c : cases) {
        start();
        set_vram_write(LINE_VRAM + 2 * 64);
        A1 = FONT;
        A2 = PLACE_VALUES + 12;
        D1 = 42;
        D4 = 0;
        D6 = 2;
        call(c.loop);
        EXPECT_EQ(hud_line(), c.line);
        EXPECT_EQ(D1, 0u);
    }
}
