// Paths around the parent: the circle with a moved centre, the quarter-table paths (plain,
// mirrored by the child, y only), the swing beside the parent and the vertical swing's
// pieces, on a quarter table t(i) = i + 1 and the quadrant tables inside the code.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t PARENT = 12;
constexpr uint32_t CHILD = 30;
constexpr uint16_t PX = 0x0300, PY = 0x0180;
constexpr uint32_t QUARTER = 0x030000;     // byte table t(i) = i + 1
constexpr uint32_t WORDS = 0x030100;       // word table for the vertical swing

// The image and the two slots; `table_bytes` replaces entries of the quarter table.
void build(uint8_t child_flags = 0, uint8_t parent_flags = 0, int8_t dx = 0, int8_t dy = 0,
           const std::vector<std::pair<uint32_t, uint8_t>>& table_bytes = {}) {
    fixture_rom_reset(0x90000);
    poke_sine_table();
    for (uint32_t i = 0; i < 64; i++) fixture_rom_poke8(QUARTER + i, (uint8_t)(i + 1));
    for (const auto& b : table_bytes) fixture_rom_poke8(QUARTER + b.first, b.second);
    for (uint32_t i = 0; i < 0x100; i += 2) fixture_rom_poke16(WORDS + i, (uint16_t)(0x1000 + i));
    // The quadrant tables: word offsets from each table to its four routines.
    const uint16_t xy[4] = {0x08, 0x16, 0x26, 0x38};
    const uint16_t y_only[4] = {0x08, 0x10, 0x1A, 0x24};
    const uint16_t swing[4] = {0x08, 0x10, 0x1C, 0x2C};
    for (uint32_t q = 0; q < 4; q++) {
        fixture_rom_poke16(0x084D30 + 2 * q, xy[q]);
        fixture_rom_poke16(0x084E0E + 2 * q, y_only[q]);
        fixture_rom_poke16(0x084E50 + 2 * q, swing[q]);
    }
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    fixture_ram_write8(slot(PARENT) + OBJ_RENDER_FLAGS, parent_flags);
    fixture_ram_write32(slot(PARENT) + OBJ_X, (uint32_t)PX << 16 | 0x4000);
    fixture_ram_write32(slot(PARENT) + OBJ_Y, (uint32_t)PY << 16 | 0xC000);
    fixture_ram_write8(slot(CHILD) + OBJ_RENDER_FLAGS, child_flags);
    fixture_ram_write16(slot(CHILD) + OBJ_PARENT, (uint16_t)slot(PARENT));
    fixture_ram_write8(slot(CHILD) + OBJ_CHILD_DX, (uint8_t)dx);
    fixture_ram_write8(slot(CHILD) + OBJ_CHILD_DY, (uint8_t)dy);
    fixture_ram_write32(slot(CHILD) + OBJ_X, 0x00001111);
    fixture_ram_write32(slot(CHILD) + OBJ_Y, 0x00002222);
}

void run(uint32_t routine, uint8_t angle, uint32_t table = QUARTER) {
    fixture_ram_write8(slot(CHILD) + 0x3C, angle);
    A1 = table;
    A2 = table;
    call_for_slot(routine, CHILD);
    EXPECT_EQ(A0, slot_a0(CHILD));
}

int x_off() { return (int16_t)(fixture_ram_read16(slot(CHILD) + OBJ_X) - PX); }
int y_off() { return (int16_t)(fixture_ram_read16(slot(CHILD) + OBJ_Y) - PY); }

}  // namespace

// Circle with centre offsets: the parent's 16.16 position plus the offsets as whole pixels
// plus the circle of radius 256 >> D2; the fractions come from the parent.
TEST(PathsAroundParent, CircleWithCentreOffsets) {
    struct Case {
        uint8_t angle;
        uint32_t shift;
        int want_x, want_y;
    };
    const Case cases[] = {
        {0x40, 4, 5 + 16, -3},   // sine 1.0: 16 pixels right of the centre
        {0x00, 4, 5, -3 + 16},   // angle 0: below the centre
        {0x40, 0, 5 + 256, -3},
        {0xC0, 8, 5 - 1, -3},
    };
    for (const Case& c : cases) {
        build(0, 0, 5, -3);
        D2 = c.shift;
        run(0x084CAC, c.angle);
        EXPECT_EQ(x_off(), c.want_x) << std::hex << (int)c.angle;
        EXPECT_EQ(y_off(), c.want_y) << std::hex << (int)c.angle;
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_X + 2), 0x4000u);
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_Y + 2), 0xC000u);
        EXPECT_EQ(D4, 0xFFFD0000u);   // the y offset << 16
    }
}

// The quarter-table path by quadrant, and the y-only form with the same y offsets; the
// fraction words and (for the y-only form) the x word stay.
TEST(PathsAroundParent, QuarterTablePathByQuadrant) {
    struct Case {
        uint8_t angle;
        int want_x, want_y;
    };
    const Case cases[] = {
        {0x00, 1, 64}, {0x3F, 64, 1}, {0x40, 64, -1}, {0x55, 43, -22},
        {0x80, -1, -64}, {0xBF, -64, -1}, {0xC0, -64, 1}, {0xFF, -1, 64},
    };
    for (const Case& c : cases) {
        build(0x01, 0x01, 9, 9);   // flips and centre offsets play no part here
        run(0x084CF4, c.angle);
        EXPECT_EQ(x_off(), c.want_x) << std::hex << (int)c.angle;
        EXPECT_EQ(y_off(), c.want_y) << std::hex << (int)c.angle;
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_X + 2), 0x1111u);
        EXPECT_EQ(A2, QUARTER);
        EXPECT_EQ(A3, QUARTER + 0x40);
        EXPECT_EQ(D0, (uint32_t)(c.angle & 0x3F));

        build(0x01, 0x01, 9, 9);
        run(0x084DDC, c.angle);
        EXPECT_EQ(fixture_ram_read16(slot(CHILD) + OBJ_X), 0u) << "x untouched";
        EXPECT_EQ(y_off(), c.want_y) << std::hex << (int)c.angle;
    }
}

// Table bytes are unsigned: $FF is 255 pixels, in whichever direction the quadrant says.
TEST(PathsAroundParent, TableBytesAreUnsigned) {
    build(0, 0, 0, 0, {{5, 0xFF}, {63 - 5, 0x80}});
    run(0x084CF4, 0x85);
    EXPECT_EQ(x_off(), -255);
    EXPECT_EQ(y_off(), -128);
}

// The mirrored path: the child's own x-flip takes both the centre's x offset and the
// path's x offset to the other side; y keeps its signs.
TEST(PathsAroundParent, MirroredPathUsesTheChildsFlip) {
    struct Case {
        uint8_t child_flags, parent_flags, angle;
        int want_x, want_y;
    };
    const Case cases[] = {
        {0x01, 0x00, 0x10, -5 - 17, 7 + 48},
        {0x00, 0x01, 0x10, 5 + 17, 7 + 48},   // the parent's flip is not read
        {0x01, 0x00, 0x90, -5 + 17, 7 - 48},
        {0x00, 0x00, 0xD0, 5 - 48, 7 + 17},
    };
    for (const Case& c : cases) {
        build(c.child_flags, c.parent_flags, 5, 7);
        run(0x084D78, c.angle);
        EXPECT_EQ(x_off(), c.want_x) << std::hex << (int)c.angle;
        EXPECT_EQ(y_off(), c.want_y) << std::hex << (int)c.angle;
        EXPECT_EQ(A4, 0x084D30u);
    }
}

// The swing: x = parent x + the centre offset + the wave value of the quadrant, the wave
// (not the centre offset) negated by the PARENT's flip; y = parent y + the y offset.
TEST(PathsAroundParent, SwingBesideTheParent) {
    struct Case {
        uint8_t parent_flags, child_flags, angle;
        int want_x;
    };
    const Case cases[] = {
        {0x00, 0x00, 0x10, 5 + 17},   // t(16)
        {0x00, 0x00, 0x50, 5 + 48},   // t(63 - 16)
        {0x00, 0x00, 0x90, 5 - 17},
        {0x00, 0x00, 0xD0, 5 - 48},
        {0x01, 0x00, 0x50, 5 - 48},
        {0x01, 0x00, 0xD0, 5 + 48},
        {0x00, 0x01, 0x10, 5 + 17},   // the child's flip is not read
    };
    for (const Case& c : cases) {
        build(c.child_flags, c.parent_flags, 5, -6);
        run(0x084E3A, c.angle);
        EXPECT_EQ(x_off(), c.want_x) << std::hex << (int)c.angle;
        EXPECT_EQ(y_off(), -6);
        EXPECT_EQ(D0, c.angle);
        EXPECT_EQ(D3, (uint32_t)(int32_t)-6 & 0xFFFF);
    }
}

// The vertical swing's quadrant pieces (entered by address with D0 = angle, A1 = word
// table): y = parent y + the y offset + the word at the table plus the undoubled index,
// negated in the lower half; x = parent x + the x offset; no flip is read.
TEST(PathsAroundParent, VerticalSwingPieces) {
    struct Case {
        uint32_t piece;
        uint8_t angle;
        int wave;
    };
    const Case cases[] = {
        {0x084EDC, 0x10, 0x1010},
        {0x084EE4, 0x41, 0x103E},              // $7F - angle
        {0x084EF0, 0x90, -0x1010},             // angle & $3F, negated
        {0x084F00, 0xC1, -0x103E},             // $FF - angle, negated
    };
    for (const Case& c : cases) {
        build(0x01, 0x01, -4, 3);
        D0 = c.angle;
        run(c.piece, c.angle, WORDS);
        EXPECT_EQ(x_off(), -4) << std::hex << c.piece;
        EXPECT_EQ(y_off(), (int16_t)(3 + c.wave)) << std::hex << c.piece;
    }
}
