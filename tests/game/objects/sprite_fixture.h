// Fixture of the sprite-table tests: a synthetic ROM with recognisable mirroring tables and
// mappings written by the test, objects and display lists placed straight into RAM, sprite
// table entries read back. The routines the builders call that belong to other parts of the
// game draw recognisable entries: the act's item sprites and the rings by their own routines
// from one item and one ring the test places; the HUD by its own routine from a frame table
// whose every frame is one recognisable piece.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace sprite_fixture {

constexpr uint32_t BUILDER = 0x01AD20;
constexpr uint32_t PLAIN_WRITER = 0x01AF6C;
constexpr uint32_t CLIPPED_WRITER = 0x01B070;

// The mirroring tables, filled with values that tell them apart: entry s of each is its
// base plus s.
constexpr uint32_t FLIP_WIDTH = 0x01AFD8, FLIP_HEIGHT = 0x01B028;
constexpr uint32_t CLIP_FLIP_WIDTH = 0x01B11C, CLIP_FLIP_HEIGHT = 0x01B18C;
constexpr uint8_t FLIP_WIDTH_BASE = 0x10, FLIP_HEIGHT_BASE = 0x30;
constexpr uint8_t CLIP_FLIP_WIDTH_BASE = 0x50, CLIP_FLIP_HEIGHT_BASE = 0x70;

// Routines of other parts that the builders call, and the pattern word of what they draw.
constexpr uint32_t HUD_ROUTINE = 0x00DB44, RINGS_ROUTINE = 0x00EB86, ITEMS_ROUTINE = 0x01CB68;
inline uint16_t stub_pattern(uint32_t routine) { return (uint16_t)(0xE000 | (routine & 0x0FFF)); }

constexpr uint32_t MAPPINGS_AREA = 0x030000;           // the tests' mappings start here
constexpr uint32_t ROM_SIZE = 0x040000;

struct Piece {
    int8_t y;
    uint8_t size;
    uint16_t pattern;
    int16_t x;
};
using Frame = std::vector<Piece>;

struct Entry {
    uint16_t y;
    uint8_t size;
    uint8_t link;
    uint16_t pattern;
    uint16_t x;
};

// One act item of type 0, x and y 0x20 into the camera's view, drawn as one entry with the
// pattern word stub_pattern(ITEMS_ROUTINE): its frame in the item sprite table (every image
// has it), its list in RAM.
constexpr uint32_t ITEM_SPRITE_FRAMES = 0x01CBBE;
constexpr uint32_t ONE_ITEM_LIST = 0xFF0000;
// An 8-byte one-sprite frame: y offset -8, size 0x05, the pattern word, x offset -8.
inline void poke_one_sprite_frame(uint32_t at, uint16_t pattern) {
    fixture_rom_poke16(at, 0xFFF8);
    fixture_rom_poke8(at + 3, 0x05);
    fixture_rom_poke16(at + 4, pattern);
    fixture_rom_poke16(at + 6, 0xFFF8);
}
inline void poke_item_frame() { poke_one_sprite_frame(ITEM_SPRITE_FRAMES, stub_pattern(ITEMS_ROUTINE)); }
inline void put_one_item(uint16_t cam_x, uint16_t cam_y) {
    fixture_ram_write16(ONE_ITEM_LIST, 0);
    fixture_ram_write16(ONE_ITEM_LIST + 2, (uint16_t)(cam_x + 0x20));
    fixture_ram_write16(ONE_ITEM_LIST + 4, (uint16_t)(cam_y + 0x20));
    fixture_ram_write32(0xFFFE66, ONE_ITEM_LIST);      // first item of the window
    fixture_ram_write32(0xFFFE6A, ONE_ITEM_LIST + 6);  // first past it
}

// One ring 0x20 into the camera's view, drawn as one entry with the pattern word
// stub_pattern(RINGS_ROUTINE): the ring sprites' turning frame 0 (every image has it), the
// ring's layout entry in RAM with the window over it, its status word 0.
constexpr uint32_t RING_SPRITE_FRAMES = 0x00EBEE;
constexpr uint32_t ONE_RING_LAYOUT = 0xFF0010;
inline void poke_ring_frame() { poke_one_sprite_frame(RING_SPRITE_FRAMES, stub_pattern(RINGS_ROUTINE)); }
inline void put_one_ring(uint16_t cam_x, uint16_t cam_y) {
    fixture_ram_write16(ONE_RING_LAYOUT, (uint16_t)(cam_x + 0x20));
    fixture_ram_write16(ONE_RING_LAYOUT + 2, (uint16_t)(cam_y + 0x20));
    fixture_ram_write32(0xFFEE42, ONE_RING_LAYOUT);      // first ring of the window
    fixture_ram_write32(0xFFEE46, ONE_RING_LAYOUT + 4);  // first past it
    fixture_ram_write16(0xFFEE4A, 0xE702);              // its status word
}

// The HUD's frame table: all six frames are one piece that the HUD at rest (offset 1) draws
// at hardware x 0x100, y 0x100 with the pattern word stub_pattern(HUD_ROUTINE) (its art base
// 0x86CA added).
constexpr uint32_t HUD_FRAME_TABLE = 0x00DBB6;
inline void poke_hud_frames() {
    const uint32_t frame = HUD_FRAME_TABLE + 12;
    for (uint32_t f = 0; f < 6; f++) fixture_rom_poke16(HUD_FRAME_TABLE + 2 * f, (uint16_t)(frame - HUD_FRAME_TABLE));
    fixture_rom_poke16(frame, 1);
    fixture_rom_poke8(frame + 2, 0xF8);  // y offset -8 from 0x108
    fixture_rom_poke8(frame + 3, 0x05);  // size
    fixture_rom_poke16(frame + 4, (uint16_t)(stub_pattern(HUD_ROUTINE) - 0x86CA));
    fixture_rom_poke16(frame + 6, 0x0070);  // x offset from 0x90
}

// Mappings are laid out from MAPPINGS_AREA by the test, one table after the other.
inline uint32_t& next_mappings() {
    static uint32_t next = MAPPINGS_AREA;
    return next;
}

inline void poke_piece(uint32_t a, const Piece& p) {
    fixture_rom_poke8(a, (uint8_t)p.y);
    fixture_rom_poke8(a + 1, p.size);
    fixture_rom_poke16(a + 2, p.pattern);
    fixture_rom_poke16(a + 4, (uint16_t)p.x);
}

// A frame table: one signed offset per frame, then each frame's piece count and pieces.
inline uint32_t add_mappings(const std::vector<Frame>& frames) {
    uint32_t base = next_mappings();
    uint32_t at = base + 2 * (uint32_t)frames.size();
    for (uint32_t f = 0; f < frames.size(); f++) {
        fixture_rom_poke16(base + 2 * f, (uint16_t)(at - base));
        fixture_rom_poke16(at, (uint16_t)frames[f].size());
        at += 2;
        for (const Piece& p : frames[f]) {
            poke_piece(at, p);
            at += 6;
        }
    }
    next_mappings() = (at + 1) & ~1u;
    return base;
}

// A single piece without a table (render_flags bit 5).
inline uint32_t add_single_piece(const Piece& p) {
    uint32_t base = next_mappings();
    poke_piece(base, p);
    next_mappings() = base + 6;
    return base;
}

// A new image: zero bytes with the four mirroring tables; the test adds its mappings, then
// starts the machine on it.
inline void begin_rom() {
    fixture_rom_reset(ROM_SIZE);
    for (uint32_t s = 0; s < 16; s++) {
        fixture_rom_poke8(FLIP_WIDTH + s, (uint8_t)(FLIP_WIDTH_BASE + s));
        fixture_rom_poke8(FLIP_HEIGHT + s, (uint8_t)(FLIP_HEIGHT_BASE + s));
        fixture_rom_poke8(CLIP_FLIP_WIDTH + s, (uint8_t)(CLIP_FLIP_WIDTH_BASE + s));
        fixture_rom_poke8(CLIP_FLIP_HEIGHT + s, (uint8_t)(CLIP_FLIP_HEIGHT_BASE + s));
    }
    poke_item_frame();
    poke_hud_frames();
    poke_ring_frame();
    next_mappings() = MAPPINGS_AREA;
}

// The machine reset on the image with the program's dispatch table; the plane masks open
// (0xFFFF) as the camera set-up leaves them.
inline void start_machine() {
    fixture_reset();
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
    fixture_ram_write16(PLANE_A_Y_MASK, 0xFFFF);
    fixture_ram_write16(CAMERA_SETUP_WORD, 0xFFFF);
}

// Work RAM, written after the machine has started.
inline uint32_t slot(uint32_t n) { return OBJECT_SLOTS + OBJECT_SLOT_SIZE * n; }

struct Object {
    uint8_t render_flags;
    int16_t x, y;
    uint8_t width, height;
    uint32_t mappings;
    uint8_t frame;
    uint16_t art_tile;
};

inline void put_object(uint32_t n, const Object& o) {
    uint32_t a = slot(n);
    fixture_ram_write8(a + OBJ_RENDER_FLAGS, o.render_flags);
    fixture_ram_write16(a + OBJ_X, (uint16_t)o.x);
    fixture_ram_write16(a + OBJ_X + 2, 0x1234);
    fixture_ram_write16(a + OBJ_Y, (uint16_t)o.y);
    fixture_ram_write16(a + OBJ_Y + 2, 0x5678);
    fixture_ram_write8(a + OBJ_WIDTH_PIXELS, o.width);
    fixture_ram_write8(a + OBJ_HEIGHT_PIXELS, o.height);
    fixture_ram_write32(a + OBJ_MAPPINGS, o.mappings);
    fixture_ram_write8(a + OBJ_MAPPING_FRAME, o.frame);
    fixture_ram_write16(a + OBJ_ART_TILE, o.art_tile);
}

// Extra frames of a multi-sprite object: x, y, a byte the builder skips, the frame. The
// second entry's skipped byte is the object's own mapping_frame (+$22), left as it is.
struct SubSprite {
    int16_t x, y;
    uint8_t frame;
};
inline void put_sub_sprites(uint32_t n, const std::vector<SubSprite>& subs) {
    uint32_t a = slot(n);
    fixture_ram_write16(a + OBJ_SUB_SPRITE_COUNT, (uint16_t)subs.size());
    for (uint32_t i = 0; i < subs.size(); i++) {
        uint32_t e = a + 0x18 + 6 * i;
        fixture_ram_write16(e, (uint16_t)subs[i].x);
        fixture_ram_write16(e + 2, (uint16_t)subs[i].y);
        fixture_ram_write8(e + 5, subs[i].frame);
    }
}

inline uint32_t list_address(uint32_t list) { return SPRITE_PRIORITY_LISTS + 0x80 * list; }
inline void put_list(uint32_t list, const std::vector<uint32_t>& slots) {
    fixture_ram_write16(list_address(list), (uint16_t)(2 * slots.size()));
    for (uint32_t i = 0; i < slots.size(); i++)
        fixture_ram_write16(list_address(list) + 2 + 2 * i, (uint16_t)(slot(slots[i]) & 0xFFFF));
}
inline uint16_t list_fill(uint32_t list) { return fixture_ram_read16(list_address(list)); }

inline void set_camera(uint32_t camera, uint16_t x, uint16_t y) {
    fixture_ram_write16(camera, x);
    fixture_ram_write16(camera + 4, y);
}

// Fills a table of 80 entries with recognisable leftovers: y 0xEEEE, size 0x0F, link i + 1,
// pattern 0xDDDD, x 0x1234.
inline void fill_table(uint32_t table) {
    for (uint32_t i = 0; i < 80; i++) {
        uint32_t e = table + 8 * i;
        fixture_ram_write16(e, 0xEEEE);
        fixture_ram_write8(e + 2, 0x0F);
        fixture_ram_write8(e + 3, (uint8_t)(i + 1));
        fixture_ram_write16(e + 4, 0xDDDD);
        fixture_ram_write16(e + 6, 0x1234);
    }
}

inline Entry entry(uint32_t table, uint32_t i) {
    uint32_t e = table + 8 * i;
    return {fixture_ram_read16(e), fixture_ram_read8(e + 2), fixture_ram_read8(e + 3),
            fixture_ram_read16(e + 4), fixture_ram_read16(e + 6)};
}

inline bool on_screen(uint32_t n) { return (fixture_ram_read8(slot(n) + OBJ_RENDER_FLAGS) & 0x80) != 0; }

// The entry a piece gives without mirroring at the hardware origin (x, y).
inline Entry plain_entry(const Piece& p, uint16_t x, uint16_t y, uint16_t art, uint8_t link) {
    return {(uint16_t)(y + p.y), p.size, link, (uint16_t)(p.pattern + art), (uint16_t)(x + p.x)};
}

inline void expect_entry(const Entry& got, const Entry& want, const char* what) {
    EXPECT_EQ(got.y, want.y) << what << ": y";
    EXPECT_EQ(got.size, want.size) << what << ": size";
    EXPECT_EQ(got.link, want.link) << what << ": link";
    EXPECT_EQ(got.pattern, want.pattern) << what << ": pattern";
    EXPECT_EQ(got.x, want.x) << what << ": x";
}

}  // namespace sprite_fixture
