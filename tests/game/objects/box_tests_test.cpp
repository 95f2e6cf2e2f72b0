// Box tests and riders: points on and beside the edges of boxes, empty boxes, the signed
// and unsigned comparisons around $8000, the two-character answer, and releasing the
// characters standing on an object.
#include <gtest/gtest.h>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t BOX = 0x002000;
constexpr uint32_t REF = 0xFFB128;      // slot 4: the reference object
constexpr uint32_t REF_A0 = 0xFFFFB128;
constexpr uint32_t TESTED = 0xFFB172;   // slot 5: the object tested
constexpr uint32_t TESTED_A = 0xFFFFB172;

void build_box(int16_t left, uint16_t width, int16_t top, uint16_t height) {
    fixture_rom_reset(0x4000);
    fixture_rom_poke16(BOX, (uint16_t)left);
    fixture_rom_poke16(BOX + 2, width);
    fixture_rom_poke16(BOX + 4, (uint16_t)top);
    fixture_rom_poke16(BOX + 6, height);
    fixture_reset();
}

void place(uint32_t slot, uint16_t x, uint16_t y) {
    fixture_ram_write16(slot + OBJ_X, x);
    fixture_ram_write16(slot + OBJ_Y, y);
}

struct BoxCase {
    int16_t left;
    uint16_t width;
    int16_t top;
    uint16_t height;
    uint16_t ref_x, ref_y;      // reference object
    uint16_t x, y;              // point tested
    bool inside;                // the signed tests' answer
};

const BoxCase kCases[] = {
    {-8, 16, -4, 8, 0x100, 0x100, 0x0F8, 0x0FC, true},    // top-left corner: inclusive
    {-8, 16, -4, 8, 0x100, 0x100, 0x107, 0x103, true},    // last pixel inside
    {-8, 16, -4, 8, 0x100, 0x100, 0x108, 0x100, false},   // right edge: exclusive
    {-8, 16, -4, 8, 0x100, 0x100, 0x100, 0x104, false},   // bottom edge: exclusive
    {-8, 16, -4, 8, 0x100, 0x100, 0x0F7, 0x100, false},   // left of the box
    {-8, 16, -4, 8, 0x100, 0x100, 0x100, 0x0FB, false},   // above it
    {0, 0, 0, 8, 0x100, 0x100, 0x100, 0x100, false},      // width 0
    {0, 8, 0, 0, 0x100, 0x100, 0x100, 0x100, false},      // height 0
    {0, 0x20, 0, 8, 0x7FF0, 0x100, 0x8005, 0x100, false}, // right edge $8010 is negative as a signed word
};

}  // namespace

// The object tests: A0 inside the box around A1 (0x085898), and A1 inside the box around
// A0 (0x0858C8). D0 = 1 or 0 with Z exactly for 0; A2 moves past the words read.
TEST(BoxTests, ObjectInBox) {
    for (const BoxCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
        for (int form = 0; form < 2; form++) {
            build_box(c.left, c.width, c.top, c.height);
            place(REF, c.ref_x, c.ref_y);
            place(TESTED, c.x, c.y);
            A0 = form == 0 ? TESTED_A : REF_A0;
            A1 = form == 0 ? REF_A0 : TESTED_A;
            A2 = BOX;
            fixture_call_result r = fixture_call(form == 0 ? 0x085898 : 0x0858C8);
            EXPECT_EQ(A7, r.a7_before);
            EXPECT_EQ(D0, c.inside ? 1u : 0u);
            EXPECT_EQ(Z(), !c.inside);
            if (c.inside) {
                EXPECT_EQ(A2, BOX + 8);
            }
        }
    }
}

// Which characters: the second character's slot word in D0's high half, the player's in
// its low half; compared unsigned, so the box whose right edge is $8010 holds $8005 here.
TEST(BoxTests, CharactersInBox) {
    struct Case {
        bool player_in, second_in;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        build_box(-8, 16, -8, 16);
        place(REF, 0x200, 0x200);
        place(PLAYER_1, c.player_in ? 0x200 : 0x300, 0x200);
        place(PLAYER_2, 0x1F8, c.second_in ? 0x207 : 0x208);
        A0 = REF_A0;
        A1 = BOX;
        fixture_call_result r = fixture_call(0x0858F8);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(D0 >> 16, c.second_in ? 0xB04Au : 0u);
        EXPECT_EQ(D0 & 0xFFFF, c.player_in ? 0xB000u : 0u);
        EXPECT_EQ(A1, BOX + 8);
    }
    const BoxCase& edge = kCases[8];
    build_box(edge.left, edge.width, edge.top, edge.height);
    place(REF, edge.ref_x, edge.ref_y);
    place(PLAYER_1, edge.x, edge.y);
    place(PLAYER_2, 0, 0);
    A0 = REF_A0;
    A1 = BOX;
    fixture_call(0x0858F8);
    EXPECT_EQ(D0, 0x0000B000u);
}

// Releasing the riders: bit 3 of the object's status for the player, bit 4 for the second
// character; a released character stands on nothing and is in the air.
TEST(BoxTests, ReleaseRiders) {
    struct Case {
        uint8_t status;
        bool player, second;
    } cases[] = {{0x00, false, false}, {0x08, true, false}, {0x10, false, true}, {0x18, true, true}, {0x81, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        build_box(0, 0, 0, 0);
        fixture_ram_write8(REF + OBJ_STATUS, c.status);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS, 0x08);
        fixture_ram_write8(PLAYER_2 + OBJ_STATUS, 0x09);
        A0 = REF_A0;
        A1 = 0x12345678;
        fixture_call(0x08594E);
        EXPECT_EQ(fixture_ram_read8(REF + OBJ_STATUS), c.status & ~0x18);
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS), c.player ? 0x02u : 0x08u);
        EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_STATUS), c.second ? 0x03u : 0x09u);
        EXPECT_EQ(D0 & 0xFF, c.status & 0x18u);
        uint32_t last = c.second ? 0xFFFFB04A : c.player ? 0xFFFFB000 : 0x12345678;
        EXPECT_EQ(A1, last);
    }
}
