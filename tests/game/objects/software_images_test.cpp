// Software-drawn images, the sprite-mask marker and sub-sprite placement: the redraw and
// its DMA entry, the marker's set-up from its subtype and its two per-frame routines, and
// the multi-sprite offsets, plain, mirrored and with the refused count of 0.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/game/objects/test_routines.h"
#include "tests/support/fixture.h"

extern uint32_t g_sub_sprite_refusals;

namespace {

constexpr uint32_t OBJ = 50;
constexpr uint32_t PARENT = 49;
constexpr uint32_t CLEAR_BUFFERS = 0x0245FE;
constexpr uint32_t DRAW_IMAGE = 0x02468A;
constexpr uint32_t PRIORITY_TABLE = 0x086324;
constexpr uint32_t OFFSETS = 0x030000;
constexpr int8_t PAIRS[8][2] = {{4, -3}, {-8, 10}, {127, -128}, {0, 0}, {1, 2}, {-1, -2}, {20, 30}, {-20, -30}};

void build() {
    fixture_rom_reset(0x90000);
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke16(PRIORITY_TABLE + 2 * i, (uint16_t)(0x80 * i));
    for (uint32_t k = 0; k < 8; k++) {
        fixture_rom_poke8(OFFSETS + 2 * k, (uint8_t)PAIRS[k][0]);
        fixture_rom_poke8(OFFSETS + 2 * k + 1, (uint8_t)PAIRS[k][1]);
    }
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
}

void call(uint32_t routine) { call_for_slot(routine, OBJ); }

// The software renderer of another subsystem, stood in for when the program lacks it:
// the clearing leaves A0 changed, the drawing records its inputs and leaves a count of 3
// (the test puts the program's own table back at its end).
int s_clears, s_draws;
uint32_t s_draw_a0, s_draw_d0;
uint32_t clear_buffers(uint32_t) {
    s_clears++;
    A0 = 0;
    return 0;
}
uint32_t draw_image(uint32_t) {
    s_draws++;
    s_draw_a0 = A0;
    s_draw_d0 = D0;
    m68k_write16(SOFT_RENDER_COUNT, 3);
    A0 = 0;
    return 0;
}

uint16_t list_fill(uint32_t priority) { return fixture_ram_read16(SPRITE_PRIORITY_LISTS + priority); }

}  // namespace

// Redraw and transfer: the counter is cleared, the object's own A0 reaches the drawing
// with its art_tile, and one DMA entry sends 16 x 3 words from the buffer at $FFD000 to
// the video memory address in +$3A.
TEST(SoftwareImages, RedrawQueuesTheTransfer) {
    if (program_defines(CLEAR_BUFFERS) || program_defines(DRAW_IMAGE))
        GTEST_SKIP() << "the renderer is built; its own tests cover the drawing";
    static std::vector<dispatch_entry> table;
    install_test_routines(table, {{CLEAR_BUFFERS, clear_buffers}, {DRAW_IMAGE, draw_image}});
    build();
    s_clears = s_draws = 0;
    fixture_ram_write16(SOFT_RENDER_COUNT, 9);
    fixture_ram_write32(DMA_QUEUE_PTR, 0xFFFFFB00);
    fixture_ram_write16(slot(OBJ) + OBJ_ART_TILE, 0x2468);
    fixture_ram_write16(slot(OBJ) + 0x3A, 0xA000);
    call(0x08614E);
    EXPECT_EQ(s_clears, 1);
    EXPECT_EQ(s_draws, 1);
    EXPECT_EQ(s_draw_a0, slot_a0(OBJ));
    EXPECT_EQ(s_draw_d0 & 0xFFFF, 0x2468u);
    const uint16_t want[5] = {0x9330, 0x9400, 0x9500, 0x96E8, 0x977F};   // 48 words from $FFD000
    for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(fixture_ram_read16(DMA_QUEUE + 2 * i), want[i]) << i;
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE + 10), 0x60000082u);          // VRAM write at $A000
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), 0xFFFFFB0Eu);
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
}

// Marker set-up from the subtype: high nibble = mapping frame, height = 4 x it, bits 0-2
// the priority entry, bit 3 the parent-bound code pointer; the entry before it also
// turns on level coordinates.
TEST(SpriteMaskMarker, SetUpFromTheSubtype) {
    struct Case {
        uint32_t entry;
        uint8_t subtype;
        uint8_t want_frame, want_height;
        uint16_t want_priority;
        uint32_t want_code;
        uint8_t want_flags;
    };
    const Case cases[] = {
        {0x0862B4, 0x23, 2, 8, 0x180, 0x0862FE, 0x01},
        {0x0862B4, 0x08, 0, 0, 0x000, 0x086308, 0x01},
        {0x0862AE, 0xF7, 0xF, 0x3C, 0x380, 0x0862FE, 0x05},
        {0x0862AE, 0x1D, 1, 4, 0x280, 0x086308, 0x05},
    };
    for (const Case& c : cases) {
        build();
        uint32_t o = slot(OBJ);
        fixture_ram_write8(o + OBJ_RENDER_FLAGS, 0x01);
        fixture_ram_write8(o + OBJ_SUBTYPE, c.subtype);
        fixture_ram_write16(o + OBJ_ART_TILE, 0xFFFF);
        call(c.entry);
        EXPECT_EQ(fixture_ram_read32(o + OBJ_CODE), c.want_code) << std::hex << (int)c.subtype;
        EXPECT_EQ(fixture_ram_read8(o + OBJ_MAPPING_FRAME), c.want_frame) << std::hex << (int)c.subtype;
        EXPECT_EQ(fixture_ram_read8(o + OBJ_HEIGHT_PIXELS), c.want_height) << std::hex << (int)c.subtype;
        EXPECT_EQ(fixture_ram_read16(o + OBJ_PRIORITY), c.want_priority) << std::hex << (int)c.subtype;
        EXPECT_EQ(fixture_ram_read8(o + OBJ_RENDER_FLAGS), c.want_flags);
        EXPECT_EQ(fixture_ram_read16(o + OBJ_ART_TILE), 0u);
        EXPECT_EQ(fixture_ram_read32(o + OBJ_MAPPINGS), 0x18595Eu);
        EXPECT_EQ(fixture_ram_read8(o + OBJ_WIDTH_PIXELS), 0x20u);
    }
}

// The range marker asks for the mask pass every frame and is displayed in range or
// deleted out of it.
TEST(SpriteMaskMarker, RangeMarkerRequestsTheMaskPass) {
    for (uint16_t x : {0x0100, 0x1000}) {
        build();
        uint32_t o = slot(OBJ);
        fixture_ram_write32(o + OBJ_CODE, 0x0862FE);
        fixture_ram_write16(o + OBJ_PRIORITY, 0x100);
        fixture_ram_write16(o + OBJ_X, x);
        call(0x0862FE);
        EXPECT_EQ(fixture_ram_read8(SPRITE_MASK_REQUEST), 0xFFu);
        EXPECT_EQ(fixture_ram_read8(SPRITE_MASK_REQUEST + 1), 0u);
        bool in_range = x == 0x0100;
        EXPECT_EQ(list_fill(0x100), in_range ? 2u : 0u) << std::hex << x;
        EXPECT_EQ(fixture_ram_read32(o + OBJ_CODE), in_range ? 0x0862FEu : 0u) << std::hex << x;
    }
}

// The parent-bound marker is displayed until its parent sets bit 5 of +$38, then deleted;
// it asks for the mask pass either way.
TEST(SpriteMaskMarker, ParentBoundMarkerEndsOnTheParentsSignal) {
    for (uint8_t parent_flags : {0xDF, 0x20}) {
        build();
        uint32_t o = slot(OBJ);
        fixture_ram_write32(o + OBJ_CODE, 0x086308);
        fixture_ram_write16(o + OBJ_PRIORITY, 0x200);
        fixture_ram_write16(o + OBJ_PARENT, (uint16_t)slot(PARENT));
        fixture_ram_write8(slot(PARENT) + 0x38, parent_flags);
        call(0x086308);
        bool shown = parent_flags == 0xDF;
        EXPECT_EQ(fixture_ram_read8(SPRITE_MASK_REQUEST), 0xFFu);
        EXPECT_EQ(list_fill(0x200), shown ? 2u : 0u);
        EXPECT_EQ(fixture_ram_read32(o + OBJ_CODE), shown ? 0x086308u : 0u);
    }
}

// Sub-sprites: entry k = the object's x and y plus the k-th byte pair (x negated when the
// object is x-flipped); the byte before each frame byte and the frame bytes stay.
TEST(SubSprites, PlacedFromTheOffsetList) {
    for (uint8_t flags : {0x40, 0x41}) {
        for (uint16_t count : {1, 2, 8}) {
            build();
            uint32_t o = slot(OBJ);
            fixture_ram_write8(o + OBJ_RENDER_FLAGS, flags);
            fixture_ram_write16(o + OBJ_X, 0x0200);
            fixture_ram_write16(o + OBJ_Y, 0x0100);
            fixture_ram_write16(o + OBJ_SUB_SPRITE_COUNT, count);
            for (uint32_t k = 0; k < 8; k++) {
                fixture_ram_write16(o + 0x18 + 6 * k, 0x5555);
                fixture_ram_write16(o + 0x18 + 6 * k + 2, 0x5555);
                fixture_ram_write16(o + 0x18 + 6 * k + 4, (uint16_t)(0xA0B0 + k));
            }
            fixture_ram_write8(slot(OBJ + 1), 0x77);
            A1 = OFFSETS;
            call(0x086458);
            bool flipped = flags & 1;
            for (uint32_t k = 0; k < 8; k++) {
                uint16_t want_x = k < count ? (uint16_t)(0x0200 + (flipped ? -PAIRS[k][0] : PAIRS[k][0])) : 0x5555;
                uint16_t want_y = k < count ? (uint16_t)(0x0100 + PAIRS[k][1]) : 0x5555;
                EXPECT_EQ(fixture_ram_read16(o + 0x18 + 6 * k), want_x) << "entry " << k << " of " << count;
                EXPECT_EQ(fixture_ram_read16(o + 0x18 + 6 * k + 2), want_y) << "entry " << k << " of " << count;
                EXPECT_EQ(fixture_ram_read16(o + 0x18 + 6 * k + 4), 0xA0B0 + k);
            }
            EXPECT_EQ(A1, OFFSETS + 2u * count);
            EXPECT_EQ(fixture_ram_read8(slot(OBJ + 1)), 0x77u);
        }
    }
}

// A count of 0 would run the loop 65,536 times over RAM and the device ports: the
// placement returns at once, writing nothing, and the refusal is counted.
TEST(SubSprites, CountOfZeroIsRefused) {
    build();
    uint32_t o = slot(OBJ);
    fixture_ram_write8(o + OBJ_RENDER_FLAGS, 0x40);
    fixture_ram_write16(o + OBJ_X, 0x0200);
    fixture_ram_write16(o + OBJ_SUB_SPRITE_COUNT, 0);
    for (uint32_t a = o + 0x18; a < o + 0x4A; a++) fixture_ram_write8(a, 0x66);
    fixture_ram_write8(slot(OBJ + 1), 0x77);
    fixture_ram_write16(0xFFFF00, 0x1234);
    uint32_t before = g_sub_sprite_refusals;
    A1 = OFFSETS;
    D0 = 0x0BADF00D;
    call(0x086458);
    EXPECT_EQ(g_sub_sprite_refusals, before + 1);
    EXPECT_EQ(A1, OFFSETS);
    EXPECT_EQ(D0, 0x0BADF00Du);
    for (uint32_t a = o + 0x18; a < o + 0x4A; a++) EXPECT_EQ(fixture_ram_read8(a), 0x66u) << std::hex << a;
    EXPECT_EQ(fixture_ram_read8(slot(OBJ + 1)), 0x77u);
    EXPECT_EQ(fixture_ram_read16(0xFFFF00), 0x1234u);
}
