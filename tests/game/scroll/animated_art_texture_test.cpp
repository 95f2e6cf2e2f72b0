// Zone 20's generated art: the texture window and the diagonal blends of phase 0, the
// overlay of phases 1 to 3 with its colour offsets, the cycle's transfer and the overlay
// offset's wrap, and the member's own script.
#include "tests/game/scroll/animated_art_fixture.h"

using namespace art;

namespace {

constexpr uint32_t MEMBER = 0x0284FE;
constexpr uint32_t OWN_SCRIPT = 0x028C2C;
constexpr uint32_t BLEND_FIRST = 0x0285CE, BLEND_SECOND = 0x0285D6;
constexpr uint32_t COLOURS = 0x028632;
const Transfer MARK{0x320000, 0x7000, 16};
const Transfer CYCLE{0xFF7000, 0x1D20, 0x3C0};

uint8_t texture_byte(uint32_t row, uint32_t column) { return (uint8_t)(row * 19 + column * 7 + 3); }

// Blended tile i takes its rows from the tiles at these buffer offsets (texture tiles of
// the three blocks; the two word lists overlap by eight words as in the game).
int16_t blend_offset(uint32_t word) { return (int16_t)(0x280 * (word % 3) + 0x20 * (word % 16)); }

void zone20_machine() {
    new_rom();
    for (uint32_t w = 0; w < 16; w++) fixture_rom_poke16(BLEND_FIRST + 2 * w, (uint16_t)blend_offset(w));
    const uint8_t colours[12] = {0x01, 0x02, 0x03, 0x04, 0x10, 0x20, 0x30, 0x40, 0x05, 0x06, 0x07, 0x08};
    for (uint32_t i = 0; i < 12; i++) fixture_rom_poke8(COLOURS + i, colours[i]);
    poke_marker_script(OWN_SCRIPT, MARK.source, (uint16_t)MARK.vram);
    reset();
    for (uint32_t r = 0; r < 12; r++)
        for (uint32_t c = 0; c < 256; c++) fixture_ram_write8(ZONE20_TEXTURE + 0x100 * r + c, texture_byte(r, c % 128));
}

std::vector<Transfer> member_frame() {
    fixture_ram_write16(0xFFF7F6, 0);   // the own script's marker transfers every frame
    run_member(MEMBER, NO_SCRIPT);
    return take_queued();
}

uint32_t buffer_long(uint32_t offset) { return fixture_ram_read32(ZONE20_ART_BUFFER + offset); }

}  // namespace

TEST(Zone20Art, PhaseZeroCopiesTheTextureWindowAndBlends) {
    for (uint16_t window : {0x0000, 0x0010, 0x007C}) {
        zone20_machine();
        fixture_ram_write16(0xFFF7F4, window);
        EXPECT_EQ(member_frame(), (std::vector<Transfer>{MARK})) << "no transfer in phase 0";
        EXPECT_EQ(fixture_ram_read8(0xFFF7F2), 1);
        EXPECT_EQ(fixture_ram_read16(0xFFF7F4), (window - 4) & 0x7F) << "the copy used the old offset";
        // Block b, row j: texture row 4b + j from the window, 128 bytes.
        for (uint32_t b = 0; b < 3; b++)
            for (uint32_t j = 0; j < 4; j++)
                for (uint32_t c = 0; c < 128; c++)
                    ASSERT_EQ(fixture_ram_read8(ZONE20_ART_BUFFER + 640 * b + 128 * j + c),
                              texture_byte(4 * b + j, (window + c) % 128))
                        << window << " block " << b << " row " << j << " byte " << c;
        // Blended tile i: row k, left 8 - k pixels from the first tile, right k from the second.
        for (uint32_t i = 0; i < 12; i++) {
            uint32_t first = (uint16_t)blend_offset(i), second = (uint16_t)blend_offset(i + 4);
            uint32_t at = 0x200 + 640 * (i / 4) + 32 * (i % 4);
            for (uint32_t k = 0; k < 8; k++) {
                uint32_t left = 0xFFFFFFFFu << (4 * k), right = ~left;
                uint32_t want = (buffer_long(first + 4 * k) & left) | (buffer_long(second + 4 * k) & right);
                ASSERT_EQ(buffer_long(at + 4 * k), want) << "tile " << i << " row " << k;
            }
        }
    }
}

TEST(Zone20Art, OverlayPhasesColourTheirBlockAndTheLastSendsTheBuffer) {
    zone20_machine();
    fixture_ram_write16(0xFFF7F0, 0x0280);   // overlay pattern 1
    fixture_ram_write8(0xFFF7F2, 1);
    // Buffer bytes 0x5A; overlay bytes cycling through left/right codes.
    for (uint32_t i = 0; i < 1920; i++) fixture_ram_write8(ZONE20_ART_BUFFER + i, 0x5A);
    const uint8_t overlay[] = {0x00, 0x80, 0x08, 0x31, 0x9F, 0xF7, 0x10, 0xC0, 0x0C};
    for (uint32_t i = 0; i < 640; i++) fixture_ram_write8(ZONE20_OVERLAY + 0x280 + i, overlay[i % 9]);
    const uint8_t colours[3][4] = {{0x01, 0x02, 0x03, 0x04}, {0x10, 0x20, 0x30, 0x40}, {0x05, 0x06, 0x07, 0x08}};
    for (uint32_t phase = 1; phase <= 3; phase++) {
        std::vector<Transfer> q = member_frame();
        std::vector<Transfer> want{MARK};
        if (phase == 3) want = {CYCLE, MARK};
        EXPECT_EQ(q, want) << phase;
        uint32_t k = phase - 1;
        const uint8_t* c = colours[k];
        for (uint32_t i = 0; i < 640; i++) {
            uint8_t ov = overlay[i % 9], want = 0x5A;
            uint8_t left = ov >> 4, right = ov & 15;
            bool blended = i >= 512;
            if (left) want = (uint8_t)((want & 0x0F) | (uint8_t)(blended && left >= 8 ? (ov & 0xF0) - c[2] : (ov & 0xF0) + c[0]));
            if (right) want = (uint8_t)((want & 0xF0) | (uint8_t)(blended && right >= 8 ? right - c[3] : right + c[1]));
            ASSERT_EQ(fixture_ram_read8(ZONE20_ART_BUFFER + 640 * k + i), want) << "phase " << phase << " byte " << i;
        }
        if (phase < 3) {
            EXPECT_EQ(fixture_ram_read8(ZONE20_ART_BUFFER + 640 * (k + 1)), 0x5A) << "the next block waits";
        }
    }
    EXPECT_EQ(fixture_ram_read8(0xFFF7F2), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFF7F0), 0x0500);
}

TEST(Zone20Art, OverlayOffsetWrapsAfterItsLastPattern) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {{0x0000, 0x0280}, {0x4B00, 0x4D80}, {0x4D80, 0x0000}};
    for (const Case& c : cases) {
        zone20_machine();
        fixture_ram_write16(0xFFF7F0, c.before);
        fixture_ram_write8(0xFFF7F2, 3);
        EXPECT_EQ(member_frame(), (std::vector<Transfer>{CYCLE, MARK}));
        EXPECT_EQ(fixture_ram_read16(0xFFF7F0), c.after) << c.before;
    }
}

TEST(Zone20Art, FourFrameCycle) {
    zone20_machine();
    std::vector<int> sends;
    for (int frame = 0; frame < 12; frame++) {
        for (const Transfer& t : member_frame())
            if (t == CYCLE) sends.push_back(frame);
        EXPECT_EQ(fixture_ram_read8(0xFFF7F2), (frame + 1) % 4) << frame;
    }
    EXPECT_EQ(sends, (std::vector<int>{3, 7, 11}));
    EXPECT_EQ(fixture_ram_read16(0xFFF7F4), (0 - 3 * 4) & 0x7F);
}

// As the game does: when the full DMA queue drops the cycle's transfer, the member has
// already moved to the next overlay pattern and phase 0.
TEST(Zone20Art, FullQueueDropsTheCycleAfterThePatternAdvanced) {
    zone20_machine();
    fixture_ram_write16(0xFFF7F0, 0x0500);
    fixture_ram_write8(0xFFF7F2, 3);
    fill_queue();
    run_member(MEMBER, NO_SCRIPT);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFBFCu);
    EXPECT_EQ(fixture_ram_read16(0xFFF7F0), 0x0780);
    EXPECT_EQ(fixture_ram_read8(0xFFF7F2), 0);
}
