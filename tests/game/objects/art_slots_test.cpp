// VRAM art slots and per-frame art: which area a pool hands out, the fields the set-up
// writes, a full pool ending the object's frame two calling levels up inside a real object
// pass (A7 balanced, no code after the calls), and the DMA entries the per-frame loader
// queues.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t RECORD = 0x002800;
constexpr uint32_t FRAME_ART = 0x002900;
constexpr uint32_t FRAME_LIST = 0x003000;
constexpr uint32_t ART_BASE = 0x040000;
constexpr uint32_t OBJECT_MAIN = 0x3F3400;    // test object: calls its set-up, then marks
constexpr uint32_t OBJECT_SETUP = 0x3F3410;   // test set-up: takes an art slot, then marks
constexpr uint32_t NEXT_OBJECT = 0x3F3420;    // test object in the next slot: records its run
constexpr uint32_t DMA_QUEUE_START = 0xFFFFFB00;

int s_main_runs, s_main_continued, s_setup_continued, s_next_runs;
uint32_t s_next_a0;

uint32_t test_object_main(uint32_t) {
    s_main_runs++;
    JSR_ADDR(0x3F3404, OBJECT_SETUP, 18);
    s_main_continued++;
    RTS();
}
uint32_t test_object_setup(uint32_t) {
    movea_l(RECORD, A1);
    JSR_ADDR(0x3F3414, 0x084FA4, 18);
    s_setup_continued++;
    RTS();
}
uint32_t test_next_object(uint32_t) {
    s_next_runs++;
    s_next_a0 = A0;
    return 0;
}

// The record: count - 1, first art tile $2400, step $10, pool offset, then mappings
// $00123456, priority $0280, width $18, height $20, frame 3, collision flags $46.
void build_record(uint16_t count_minus_1, uint16_t pool_offset) {
    fixture_rom_poke16(RECORD, count_minus_1);
    fixture_rom_poke16(RECORD + 2, 0x2400);
    fixture_rom_poke16(RECORD + 4, 0x0010);
    fixture_rom_poke16(RECORD + 6, pool_offset);
    const uint8_t rest[10] = {0x00, 0x12, 0x34, 0x56, 0x02, 0x80, 0x18, 0x20, 0x03, 0x46};
    fixture_rom_poke_bytes(RECORD + 8, rest, sizeof rest);
}

struct Dma {
    uint32_t source, destination, words;
    bool operator==(const Dma& o) const { return source == o.source && destination == o.destination && words == o.words; }
};
std::ostream& operator<<(std::ostream& os, const Dma& d) {
    return os << std::hex << "{src $" << d.source << ", dst $" << d.destination << ", words $" << d.words << "}";
}

// The DMA queue's entries, read back from the VDP register words of each.
std::vector<Dma> queued() {
    std::vector<Dma> out;
    uint32_t end = fixture_ram_read32(0xFFFBFC) & 0xFFFFFF;
    for (uint32_t e = 0xFFFB00; e < end; e += 14) {
        uint16_t w[5];
        for (int i = 0; i < 5; i++) w[i] = fixture_ram_read16(e + 2 * i);
        uint32_t cmd = fixture_ram_read32(e + 10);
        EXPECT_EQ(cmd & 0xC00000F0u, 0x40000080u);
        Dma d;
        d.words = (w[0] & 0xFF) | (w[1] & 0xFF) << 8;
        d.source = ((w[2] & 0xFF) | (w[3] & 0xFF) << 8 | (w[4] & 0x7F) << 16) << 1;
        d.destination = ((cmd >> 16) & 0x3FFF) | (cmd & 3) << 14;
        out.push_back(d);
    }
    return out;
}

class ArtSlots : public ::testing::Test {
protected:
    std::vector<dispatch_entry> table;
    void SetUp() override {
        s_main_runs = s_main_continued = s_setup_continued = s_next_runs = 0;
        s_next_a0 = 0;
    }
    void TearDown() override { restore_program_routines(); }
    void reset() {
        fixture_reset();
        install_framework_routines(
            table, {{OBJECT_MAIN, test_object_main}, {OBJECT_SETUP, test_object_setup}, {NEXT_OBJECT, test_next_object}});
        fixture_ram_write32(0xFFFBFC, DMA_QUEUE_START);
    }
};

}  // namespace

// The first clear bit of the pool's usage byte: its area number, the art tile first +
// area x step, the bit set; the fields of the set-up and the registers left.
TEST_F(ArtSlots, TakesTheFirstFreeArea) {
    struct Case {
        uint8_t usage;
        uint16_t count_minus_1;
        uint16_t pool_offset;
        uint32_t area;
        uint8_t usage_after;
    } cases[] = {
        {0x00, 3, 2, 0, 0x01}, {0x01, 3, 2, 1, 0x03}, {0x05, 3, 2, 1, 0x07},
        {0x07, 3, 2, 3, 0x0F}, {0x7F, 7, 0xFFFE, 7, 0xFF}, {0x00, 0, 0, 0, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.usage << " " << c.pool_offset);
        fixture_rom_reset(0x50000);
        build_record(c.count_minus_1, c.pool_offset);
        reset();
        const uint32_t usage = ART_SLOT_BITS + (uint32_t)(int16_t)c.pool_offset;
        fixture_ram_write8(usage & 0xFFFFFF, c.usage);
        const uint32_t s = slot(4);
        fixture_ram_write8(s + OBJ_ROUTINE, 2);
        fixture_ram_write8(s + OBJ_RENDER_FLAGS, 0x01);
        fixture_ram_write8(s + OBJ_STATUS, 0x01);
        A0 = slot_a0(4);
        A1 = RECORD;
        fixture_call_result r = fixture_call(0x084FA4);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(fixture_ram_read8(usage & 0xFFFFFF), c.usage_after);
        EXPECT_EQ(D0 & 0xFFFF, c.area);
        EXPECT_EQ(D3 & 0xFFFF, 0x2400 + 0x10 * c.area);
        EXPECT_EQ(D2 & 0xFFFF, c.count_minus_1);
        EXPECT_EQ(A1, RECORD + 18);
        EXPECT_EQ(A2, 0xFF000000u | usage);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ART_SLOT_BIT), c.area);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_ART_SLOT_USAGE), usage & 0xFFFF);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_ART_TILE), 0x2400 + 0x10 * c.area);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_MAPPINGS), 0x00123456u);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_PRIORITY), 0x0280u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_WIDTH_PIXELS), 0x18u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_HEIGHT_PIXELS), 0x20u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_MAPPING_FRAME), 0x03u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_COLLISION_FLAGS), 0x46u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_STATUS), 0x05u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ART_FRAME_LOADED), 0xFFu);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0x05u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ROUTINE), 4u);
    }
}

// A full pool inside an object pass: the object's slot is cleared and its routine ends
// with its set-up routine (neither runs on after its call); the run goes on with the next
// slot, and A7 is where it was. With an area free both go on, and A7 balances as well.
TEST_F(ArtSlots, FullPoolEndsBothCallingLevels) {
    for (uint8_t usage : {uint8_t(0x0F), uint8_t(0x00)}) {
        SCOPED_TRACE(usage);
        const bool full = usage == 0x0F;
        SetUp();
        fixture_rom_reset(0x50000);
        build_record(3, 0);
        reset();
        fixture_ram_write8(ART_SLOT_BITS, usage);
        const uint32_t s = slot(4);
        fixture_ram_write32(s + OBJ_CODE, OBJECT_MAIN);
        fixture_ram_write32(s + OBJ_X, 0x01234567);
        fixture_ram_write32(s + OBJ_Y, 0x089ABCDE);
        fixture_ram_write8(s + OBJ_SUBTYPE, 0x21);
        fixture_ram_write8(s + OBJ_SUBTYPE + 1, 0x43);
        fixture_ram_write8(s + OBJ_RENDER_FLAGS, 0x84);
        fixture_ram_write16(s + OBJ_STATUS, 0x1234);
        fixture_ram_write32(slot(5) + OBJ_CODE, NEXT_OBJECT);
        g_cpu.A[7] = 0xFFFD00;
        fixture_call_result r = fixture_call(0x01AADA);
        EXPECT_EQ(A7, 0xFFFD00u);
        EXPECT_FALSE(r.unwound);
        EXPECT_EQ(g_split_sp_popped, 0);
        EXPECT_EQ(*g_rte_pending_ptr, 0);
        EXPECT_EQ(s_main_runs, 1);
        EXPECT_EQ(s_setup_continued, full ? 0 : 1);
        EXPECT_EQ(s_main_continued, full ? 0 : 1);
        EXPECT_EQ(s_next_runs, 1);
        EXPECT_EQ(s_next_a0, slot_a0(5));
        if (full) {
            EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0u);
            EXPECT_EQ(fixture_ram_read32(s + OBJ_X), 0u);
            EXPECT_EQ(fixture_ram_read32(s + OBJ_Y), 0u);
            EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 0u);
            EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE + 1), 0x43u);
            EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0u);
            EXPECT_EQ(fixture_ram_read16(s + OBJ_STATUS), 0u);
            EXPECT_EQ(fixture_ram_read8(ART_SLOT_BITS), 0x0Fu);
        } else {
            EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), OBJECT_MAIN);
            EXPECT_EQ(fixture_ram_read8(ART_SLOT_BITS), 0x01u);
        }
        // Two more passes: the cleared slot is not run again; A7 stays balanced.
        fixture_call(0x01AADA);
        fixture_call(0x01AADA);
        EXPECT_EQ(A7, 0xFFFD00u);
        EXPECT_EQ(s_main_runs, full ? 1 : 3);
        EXPECT_EQ(s_next_runs, 3);
    }
}

// The per-frame loader: nothing for an unchanged frame; otherwise each piece of the
// frame's entry becomes one DMA entry of (tiles x 16) words from the art base + (word AND
// $FFF0) x 2 (16 bits) to the object's VRAM area, the pieces one after another.
TEST_F(ArtSlots, PerFrameArtQueuesThePieces) {
    fixture_rom_reset(0x50000);
    fixture_rom_poke32(FRAME_ART, ART_BASE);
    fixture_rom_poke32(FRAME_ART + 4, FRAME_LIST);
    const uint16_t offsets[4] = {0x0010, 0x0020, 0x0030, 0xFFF0};
    for (int i = 0; i < 4; i++) fixture_rom_poke16(FRAME_LIST + 2 * i, offsets[i]);
    const uint16_t frame0[] = {0x0000, 0x0123};
    const uint16_t frame1[] = {0x0001, 0x0010, 0x0021};
    const uint16_t frame2[] = {0x0000, 0x8010};
    const uint16_t frame3[] = {0x0000, 0x000F};
    for (int i = 0; i < 2; i++) fixture_rom_poke16(FRAME_LIST + 0x10 + 2 * i, frame0[i]);
    for (int i = 0; i < 3; i++) fixture_rom_poke16(FRAME_LIST + 0x20 + 2 * i, frame1[i]);
    for (int i = 0; i < 2; i++) fixture_rom_poke16(FRAME_LIST + 0x30 + 2 * i, frame2[i]);
    for (int i = 0; i < 2; i++) fixture_rom_poke16(FRAME_LIST - 0x10 + 2 * i, frame3[i]);

    struct Case {
        uint8_t frame, loaded;
        std::vector<Dma> expected;
    };
    const uint32_t vram = 0x400 << 5;      // art tile $A400: pattern $400
    const Case cases[] = {
        {0, 0, {}},
        {0, 0xFF, {{ART_BASE + 0x240, vram, 64}}},
        {1, 0, {{ART_BASE + 0x20, vram, 16}, {ART_BASE + 0x40, vram + 0x20, 32}}},
        {2, 0, {{ART_BASE + 0x20, vram, 16}}},
        {3, 0, {{ART_BASE, vram, 256}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.frame);
        reset();
        const uint32_t s = slot(4);
        fixture_ram_write16(s + OBJ_ART_TILE, 0xA400);
        fixture_ram_write8(s + OBJ_MAPPING_FRAME, c.frame);
        fixture_ram_write8(s + OBJ_ART_FRAME_LOADED, c.loaded);
        A0 = slot_a0(4);
        A2 = FRAME_ART;
        fixture_call_result r = fixture_call(0x085022);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(queued(), c.expected);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ART_FRAME_LOADED), c.frame);
        if (c.expected.empty()) {
            EXPECT_EQ(fixture_ram_read32(0xFFFBFC), DMA_QUEUE_START);
            EXPECT_EQ(A2, FRAME_ART);
        }
    }
}
