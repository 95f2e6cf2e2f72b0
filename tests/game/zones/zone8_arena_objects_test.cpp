// Zone 8 act 1 arena objects: the boss-start object's wait for the shake (timed or
// endless), its 60 frames and the boss it creates (or not, with no free slot) before it
// deletes itself; the sliding panel's moves with the doubled step on every fourth frame,
// the overshoot shown for one frame, the jitter from the shake table and the chunk
// requests; the masking sprite; and which of them leave after the act switch.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/cpu.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOTS = 0xFFB000;
constexpr uint32_t SLOT_SIZE = 0x4A;
constexpr uint32_t SCREEN_SHAKE = 0xFFEECC;
constexpr uint32_t PANEL_REQUEST = 0xFFEED4;
constexpr uint32_t CHUNK_REQUEST = 0xFFEED2;
constexpr uint32_t ACT = 0xFFFE11;
constexpr uint32_t LEVEL_FRAME = 0xFFFE04;
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t MASK_REQUEST = 0xFFEF3A;
constexpr uint32_t SHAKE_TABLE = 0x04F438;

uint32_t slot(uint32_t n) { return SLOTS + n * SLOT_SIZE; }

void begin() {
    fixture_rom_reset(0x100000);
    // Shake table bytes: bit 0 set at odd indices and at index 0x20.
    for (uint32_t i = 0; i < 0x40; i++) fixture_rom_poke8(SHAKE_TABLE + i, (uint8_t)(i | (i == 0x20 ? 1 : 0)));
    fixture_reset();
}

void run(uint32_t obj) {
    g_cpu.A[0] = obj;
    fixture_call_result r = fixture_call(fixture_ram_read32(obj));
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
}

TEST(Zone8ArenaObjects, BossStartWaitsForTheShakeThenSixtyFramesThenThePanel) {
    for (uint16_t shake : {0xFFFF, 0x0005}) {
        SCOPED_TRACE(shake);
        begin();
        uint32_t obj = slot(4);
        fixture_ram_write32(obj, 0x055F48);
        fixture_ram_write16(SCREEN_SHAKE, shake);
        run(obj);
        EXPECT_EQ(fixture_ram_read8(obj + 5), 0);
    }
    begin();
    uint32_t obj = slot(4);
    fixture_ram_write32(obj, 0x055F48);
    run(obj);
    EXPECT_EQ(fixture_ram_read8(obj + 5), 4);
    EXPECT_EQ(fixture_ram_read16(obj + 0x2E), 59) << "the first free frame counts";
    for (int i = 0; i < 58; i++) {
        run(obj);
        ASSERT_EQ(fixture_ram_read16(PANEL_REQUEST), 0) << i;
    }
    run(obj);
    EXPECT_EQ(fixture_ram_read16(PANEL_REQUEST), 0xFF00);
    EXPECT_EQ(fixture_ram_read8(obj + 5), 8);
    // Still waiting for the panel in the same frame and the next.
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0x055F48u);
    fixture_ram_write16(PANEL_REQUEST, 0);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0u) << "deleted";
    EXPECT_EQ(fixture_ram_read32(slot(5)), 0x076A12u) << "the boss in the first free slot";
}

TEST(Zone8ArenaObjects, BossStartDeletesItselfEvenWithoutASlotForTheBoss) {
    begin();
    for (uint32_t n = 4; n < 94; n++) fixture_ram_write32(slot(n), 0x00DEAD00);
    uint32_t obj = slot(4);
    fixture_ram_write32(obj, 0x055F48);
    fixture_ram_write8(obj + 5, 8);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0u);
    for (uint32_t n = 5; n < 94; n++) ASSERT_EQ(fixture_ram_read32(slot(n)), 0x00DEAD00u) << n;
}

// A panel set up and resting closed.
uint32_t panel() {
    begin();
    uint32_t obj = slot(6);
    fixture_ram_write32(obj, 0x055FDA);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056012u);
    EXPECT_EQ(fixture_ram_read16(obj + 0x0A), 0xC029);
    EXPECT_EQ(fixture_ram_read16(obj + 0x18), 0x439C);
    EXPECT_EQ(fixture_ram_read16(obj + 0x1A), 0x09D4);
    EXPECT_EQ(fixture_ram_read8(obj + 0x22), 1);
    EXPECT_EQ(fixture_ram_read8(obj + 4) & 0x80, 0);
    return obj;
}

TEST(Zone8ArenaObjects, PanelOpensByEightyEightShowingTheOvershootOnce) {
    uint32_t obj = panel();
    uint16_t frame = 0;   // frame AND 3 = 0: a double step
    fixture_ram_write16(LEVEL_FRAME, frame);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056012u) << "no request: resting";
    fixture_ram_write16(PANEL_REQUEST, 0xFF00);
    run(obj);
    EXPECT_EQ(fixture_ram_read16(CHUNK_REQUEST), 0x00F6);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056034u);
    EXPECT_EQ(fixture_ram_read16(obj + 0x2E), 2);
    EXPECT_EQ(fixture_ram_read16(obj + 0x14), 0x09D6);
    // Steps of 1, 1, 1, 2 until 88 or beyond.
    int guard = 0;
    uint16_t last = 2;
    while (fixture_ram_read32(obj) == 0x056034u && guard++ < 100) {
        fixture_ram_write16(LEVEL_FRAME, ++frame);
        run(obj);
        uint16_t step = (frame & 3) ? 1 : 2;
        uint16_t offset = (uint16_t)(last + step);
        // The position of this frame comes from the offset before the clamp.
        ASSERT_EQ(fixture_ram_read16(obj + 0x14), 0x09D4 + offset);
        uint16_t jitter = (offset & 1) | ((offset & 0x3F) == 0x20 ? 1 : 0);
        ASSERT_EQ(fixture_ram_read16(obj + 0x10), 0x439C + jitter) << offset;
        last = offset;
    }
    EXPECT_GE(last, 88);
    EXPECT_EQ(fixture_ram_read16(obj + 0x2E), 88);
    EXPECT_EQ(fixture_ram_read16(PANEL_REQUEST), 0);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056056u);
}

TEST(Zone8ArenaObjects, PanelClosingBelowZeroShowsOnePixelAboveThenRests) {
    uint32_t obj = panel();
    fixture_ram_write32(obj, 0x05607E);
    fixture_ram_write16(obj + 0x2E, 1);
    fixture_ram_write16(PANEL_REQUEST, 0xFF00);
    fixture_ram_write16(LEVEL_FRAME, 4);
    run(obj);
    EXPECT_EQ(fixture_ram_read16(obj + 0x14), 0x09D3);
    EXPECT_EQ(fixture_ram_read16(obj + 0x10), 0x439C + 1) << "byte 0x3F of the table";
    EXPECT_EQ(fixture_ram_read16(obj + 0x2E), 0);
    EXPECT_EQ(fixture_ram_read16(CHUNK_REQUEST), 0x00FD);
    EXPECT_EQ(fixture_ram_read16(PANEL_REQUEST), 0);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056012u);
}

TEST(Zone8ArenaObjects, OnlyTheOpenPanelAndTheMaskLeaveAfterTheActSwitch) {
    uint32_t obj = panel();
    fixture_ram_write8(ACT, 1);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056012u) << "closed: stays";
    fixture_ram_write16(PANEL_REQUEST, 0xFF00);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0x056034u) << "and still answers a request";
    fixture_ram_write32(obj, 0x056056);
    run(obj);
    EXPECT_EQ(fixture_ram_read32(obj), 0u);

    begin();
    uint32_t mask = slot(5);
    fixture_ram_write32(mask, 0x055F98);
    fixture_ram_write16(CAMERA_X, 0x4321);
    run(mask);
    EXPECT_EQ(fixture_ram_read32(mask), 0x055FBEu);
    EXPECT_EQ(fixture_ram_read16(mask + 0x10), 0x4321);
    EXPECT_EQ(fixture_ram_read16(mask + 0x14), 0x0A00);
    EXPECT_EQ(fixture_ram_read8(MASK_REQUEST), 0xFF);
    fixture_ram_write8(ACT, 1);
    run(mask);
    EXPECT_EQ(fixture_ram_read32(mask), 0u);
}

}  // namespace
