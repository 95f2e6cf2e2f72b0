// Zone 8 act 1 background scroll: the parallax bands in 16.16 steps, the attached layer's
// offset, the rise and its hand-over from the endless shake to an 8-frame one (with the
// rumble held back in that frame), the ripple's start word in both h-scroll fills, and the
// chunk request that always changes the layout cell but redraws only from plane B x 0x540.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t PLANE_A_X = 0xFFEE80;
constexpr uint32_t PLANE_A_Y = 0xFFEE84;
constexpr uint32_t PLANE_B_X = 0xFFEE8C;
constexpr uint32_t PLANE_B_Y = 0xFFEE90;
constexpr uint32_t RISE = 0xFFEE9C;
constexpr uint32_t SCREEN_SHAKE = 0xFFEECC;
constexpr uint32_t CHUNK_REQUEST = 0xFFEED2;
constexpr uint32_t ART_X = 0xFFEEE2;
constexpr uint32_t LEVEL_FRAME = 0xFFFE04;
constexpr uint32_t BAND_X = 0xFFA800;
constexpr uint32_t FG_LINES = 0xFFA810;
constexpr uint32_t HSCROLL = 0xFFE000;
constexpr uint32_t LINE_OFFSETS = 0x05077E;
constexpr uint32_t BANDS = 0x0560DC;
constexpr uint32_t SFX_MAILBOX = 0xA01C0B;
constexpr uint32_t LAYOUT = 0xFF8000;
constexpr uint32_t BG_ROW6 = 0xFF8A00 + 6 * 0x80;

std::vector<uint8_t> g_sounds;
void record_sound(uint32_t address, uint8_t value, uint32_t) {
    if (address == SFX_MAILBOX) g_sounds.push_back(value);
}

// The ripple word of line-table index i: distinct and signed.
int16_t ripple(uint32_t i) { return (int16_t)(i * 7 - 1000); }

void begin() {
    fixture_rom_reset(0x100000);
    for (uint32_t i = 0; i < 512; i++) fixture_rom_poke16(LINE_OFFSETS + 2 * i, (uint16_t)ripple(i));
    // Seven bands, the first one taller than any walk, so every line lies in band 0.
    for (uint32_t i = 0; i < 7; i++) fixture_rom_poke16(BANDS + 2 * i, 0x7FF0);
    fixture_reset();
    // The background layout's row pointers (row n at $FF8A00 + $80 n) and the registers
    // the background routines pass.
    for (uint32_t n = 0; n < 10; n++) fixture_ram_write16(LAYOUT + 10 + 4 * n, (uint16_t)(0x8A00 + 0x80 * n));
    g_cpu.A[0] = 0xFFF100;
    g_cpu.A[2] = 0xFF9000;
    g_cpu.A[3] = 0xFF800A;
    g_cpu.D[7] = 0xE000;
}

void call(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    EXPECT_EQ(g_cpu.A[7], r.a7_before) << std::hex << "A7 after 0x" << address;
}

TEST(Zone8Act1Background, ParallaxBandsAccumulateInSixtyFourths) {
    struct Case {
        uint16_t a_x;
        uint16_t a_y;
        uint16_t b_x, b_y, art_x;
        uint16_t bands[7];
    };
    const Case cases[] = {
        {0x0400, 0x0100, 0x0040, 0x0010, 0x0020, {64, 80, 96, 112, 128, 144, 160}},
        {0x4310, 0x0960, 0x0431, 0x0096, 536, {1073, 1341, 1609, 1877, 2146, 2414, 2682}},
        // Negative positions round toward minus infinity.
        {0xFFF0, 0xFFF0, 0xFFFF, 0xFFFF, 0xFFFF, {0xFFFF, 0xFFFE, 0xFFFE, 0xFFFE, 0xFFFE, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a_x);
        begin();
        fixture_ram_write16(PLANE_A_X, c.a_x);
        fixture_ram_write16(PLANE_A_Y, c.a_y);
        call(0x055D56);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_X), c.b_x);
        EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), c.b_y);
        EXPECT_EQ(fixture_ram_read16(ART_X), c.art_x);
        for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(fixture_ram_read16(BAND_X + 2 * i), c.bands[i]) << "band " << i;
    }
}

TEST(Zone8Act1Background, AttachedLayerFollowsPlaneAWithTheRise) {
    begin();
    fixture_ram_write16(PLANE_A_X, 0x4310);
    fixture_ram_write16(PLANE_A_Y, 0x0960);
    fixture_ram_write16(RISE, 0xFFF8);
    call(0x055DB6);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0x0058);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x0640);
    EXPECT_EQ(fixture_ram_read16(ART_X), 0x0640);
    // 16-bit arithmetic: plane A left of the offset wraps.
    fixture_ram_write16(PLANE_A_X, 0x0010);
    fixture_ram_write16(PLANE_A_Y, 0x0000);
    call(0x055DD0);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0xC340);
    EXPECT_EQ(fixture_ram_read16(PLANE_B_Y), 0xF6F8);
}

TEST(Zone8Act1Background, RiseRumbleAndTheEndOfTheEndlessShake) {
    struct Case {
        const char* what;
        uint16_t shake, frame, rise_before;
        uint16_t rise_after, shake_after;
        bool rumble;
    };
    const Case cases[] = {
        {"counted frame, rumble frame", 0xFFFF, 0x0011, 0x0000, 0x0001, 0xFFFF, true},
        {"fourth frame holds the rise", 0xFFFF, 0x0014, 0x0100, 0x0100, 0xFFFF, false},
        {"counted frame, no rumble", 0xFFFF, 0x0012, 0x0100, 0x0101, 0xFFFF, false},
        {"top reached: shake 8, no rumble", 0xFFFF, 0x0021, 0x027F, 0x0280, 0x0008, false},
        {"below the top", 0xFFFF, 0x0022, 0x027E, 0x027F, 0xFFFF, false},
        {"a counted shake: nothing", 0x0005, 0x0021, 0x0100, 0x0100, 0x0005, false},
        {"no shake: nothing", 0x0000, 0x0011, 0x0100, 0x0100, 0x0000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        fixture_ram_write16(SCREEN_SHAKE, c.shake);
        fixture_ram_write16(LEVEL_FRAME, c.frame);
        fixture_ram_write16(RISE, c.rise_before);
        g_sounds.clear();
        g_mem_write_trace_fn = record_sound;
        call(0x055D94);
        g_mem_write_trace_fn = nullptr;
        EXPECT_EQ(fixture_ram_read16(RISE), c.rise_after);
        EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), c.shake_after);
        EXPECT_EQ(g_sounds, c.rumble ? std::vector<uint8_t>{0x6F} : std::vector<uint8_t>{});
    }
}

TEST(Zone8Act1Background, AttachedFillRipplesBothPlanesFromTheFrameAndHeight) {
    begin();
    // level_frame 5 and plane A y 3: byte offset (2 + 3 + 3) AND 0x3E = 8, word 4.
    fixture_ram_write16(LEVEL_FRAME, 5);
    fixture_ram_write16(PLANE_A_Y, 3);
    fixture_ram_write16(PLANE_A_X, 0x0100);
    fixture_ram_write16(PLANE_B_X, 0x0040);
    fixture_ram_write32(HSCROLL + 224 * 4, 0x12345678);
    call(0x055E4C);
    for (uint32_t line = 0; line < 224; line++) {
        uint32_t v = fixture_ram_read32(HSCROLL + 4 * line);
        ASSERT_EQ(v >> 16, (uint16_t)(ripple(4 + line) - 0x100)) << "line " << line;
        ASSERT_EQ(v & 0xFFFF, (uint16_t)(ripple(4 + line) - 0x40)) << "line " << line;
    }
    EXPECT_EQ(fixture_ram_read32(HSCROLL + 224 * 4), 0x12345678u);
    // The start wraps at 32 words: frame 0x7C and y 0x1F give word (31 + 31) mod 32 = 30.
    fixture_ram_write16(LEVEL_FRAME, 0x7C);
    fixture_ram_write16(PLANE_A_Y, 0x1F);
    call(0x055E4C);
    EXPECT_EQ(fixture_ram_read16(HSCROLL), (uint16_t)(ripple(30) - 0x100));
}

TEST(Zone8Act1Background, ParallaxFillTakesPlaneAAndPlaneBRippleStartsApart) {
    begin();
    fixture_ram_write16(LEVEL_FRAME, 8);         // frame / 4 = 2
    fixture_ram_write16(PLANE_A_X, 0x0400);
    fixture_ram_write16(PLANE_A_Y, 0x0005);      // plane A starts at word 7
    fixture_ram_write16(PLANE_B_Y, 0x0001);      // plane B starts at word 3
    fixture_ram_write16(BAND_X, 0x0040);
    call(0x055DF2);
    for (uint32_t line = 0; line < 224; line++) {
        uint16_t a = (uint16_t)(ripple(7 + line) - 0x400);
        ASSERT_EQ(fixture_ram_read16(FG_LINES + 2 * line), a) << "line " << line;
        ASSERT_EQ(fixture_ram_read16(HSCROLL + 4 * line), a) << "line " << line;
    }
    EXPECT_EQ(fixture_ram_read16(HSCROLL + 2), (uint16_t)(ripple(3) - 0x40));
}

TEST(Zone8Act1Background, ChunkRequestPlacesTheLowByteAndRedrawsOnlyWhenShown) {
    struct Case {
        uint16_t request, b_x;
        uint8_t cell;
        bool redraw;
    };
    const Case cases[] = {
        {0x0000, 0x0600, 0xAA, false},   // no request
        {0x01FD, 0x053F, 0xFD, false},   // the cell lies right of what plane B shows
        {0x00FD, 0x0540, 0xFD, true},
        {0x0100, 0x0700, 0x00, true},    // a high byte alone still is a request: chunk 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        begin();
        fixture_ram_write8(BG_ROW6 + 13, 0xAA);
        fixture_ram_write16(CHUNK_REQUEST, c.request);
        fixture_ram_write16(PLANE_B_X, c.b_x);
        uint32_t queue = g_cpu.A[0];
        call(0x055EBE);
        EXPECT_EQ(fixture_ram_read8(BG_ROW6 + 13), c.cell);
        EXPECT_EQ(fixture_ram_read16(CHUNK_REQUEST), 0);
        if (c.redraw) {
            EXPECT_GT(g_cpu.A[0], queue);
            // The six strips went down the cell in 16-pixel steps.
            EXPECT_EQ(g_cpu.D[0] & 0xFFFF, 0x0380u);
        } else {
            EXPECT_EQ(g_cpu.A[0], queue);
        }
    }
}

}  // namespace
