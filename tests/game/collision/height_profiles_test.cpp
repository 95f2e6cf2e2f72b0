// Solids and platforms with a height profile: which entry is read where (with and without
// the x-flip), the landing and the carry following the profile, the 8-bit difference of
// the half-pixel contact test, the paired profile, the walk-off release, and a flipped
// contact at the range's right end, which reads outside the table through the bus.
#include "tests/game/collision/solid_fixture.h"

namespace solid {
namespace {

void profile_registers(uint16_t half_width, uint16_t old_x = OX) {
    A0 = OBJ_A0;
    A2 = PROFILE;
    D1 = half_width;
    D2 = HALF_H;
    D4 = old_x;
}

void flip(bool on) { fixture_ram_write8(OBJ + OBJ_RENDER_FLAGS, on ? 0x85 : 0x84); }

// Platforms on a half-pixel (D1 = 8, heights 10 to 18) and a per-pixel profile (D1 = 4,
// heights 20 to 27): a falling player whose bottom is on the entry's surface lands one
// pixel above it; flipped, the range's ends read the other end's entry; offset 2 x D1 is
// outside.
TEST_F(Solid, ProfilePlatformLanding) {
    struct Case {
        uint32_t routine;
        uint16_t half_width;
        int offset;
        bool flipped;
        int height;  // -1: no landing
    } cases[] = {
        {PROFILE_PLATFORM, 8, 0, false, 10},      {PROFILE_PLATFORM, 8, 5, false, 12},
        {PROFILE_PLATFORM, 8, 15, false, 17},     {PROFILE_PLATFORM, 8, 0, true, 17},
        {PROFILE_PLATFORM, 8, 15, true, 10},      {PROFILE_PLATFORM, 8, 16, false, -1},
        {PIXEL_PROFILE_PLATFORM, 4, 0, false, 20}, {PIXEL_PROFILE_PLATFORM, 4, 7, false, 27},
        {PIXEL_PROFILE_PLATFORM, 4, 0, true, 27},  {PIXEL_PROFILE_PLATFORM, 4, 6, true, 21},
        {PIXEL_PROFILE_PLATFORM, 4, 8, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << std::dec << " " << c.offset << " " << c.flipped);
        if (c.routine == PROFILE_PLATFORM) begin({{PROFILE, {10, 11, 12, 13, 14, 15, 16, 17, 18}}});
        else begin({{PROFILE, {20, 21, 22, 23, 24, 25, 26, 27}}});
        flip(c.flipped);
        const int h = c.height < 0 ? 10 : c.height;
        const uint16_t y = (uint16_t)(OY - h - RADIUS);
        set_player(P1, (uint16_t)(OX - c.half_width + c.offset), y, true);
        profile_registers(c.half_width);
        call(c.routine);
        EXPECT_EQ(bit(OBJ, 3), c.height >= 0);
        EXPECT_EQ(y_of(P1), c.height >= 0 ? (uint16_t)(y - 1) : y);
        EXPECT_EQ(D6, 4u);
    }
}

// A rider follows the profile as it walks along, one pixel lower than it landed, and
// moves with the object; flipped, the entries are read from the other end. The profile
// carries need only the player's on-object bit (not its air bit).
TEST_F(Solid, ProfileCarry) {
    struct Case {
        uint32_t routine;
        uint16_t half_width;
        int offset;
        bool flipped;
        int height;
    } cases[] = {
        {PROFILE_PLATFORM, 8, 2, false, 11},      {PROFILE_PLATFORM, 8, 9, false, 14},
        {PROFILE_PLATFORM, 8, 2, true, 16},       {PIXEL_PROFILE_PLATFORM, 4, 6, false, 26},
        {PIXEL_PROFILE_PLATFORM, 4, 1, true, 26}, {PIXEL_PROFILE_PLATFORM, 4, 0, true, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << std::dec << " " << c.offset << " " << c.flipped);
        if (c.routine == PROFILE_PLATFORM) begin({{PROFILE, {10, 11, 12, 13, 14, 15, 16, 17, 18}}});
        else begin({{PROFILE, {20, 21, 22, 23, 24, 25, 26, 27}}});
        flip(c.flipped);
        // The object moved 3 left; the player's offset is counted from its new x.
        set_player(P1, (uint16_t)(OX - c.half_width + c.offset), 0x100, false);
        standing_on(P1, OBJ, 3);
        profile_registers(c.half_width, OX + 3);
        call(c.routine);
        EXPECT_EQ(y_of(P1), (uint16_t)(OY - c.height - RADIUS));
        EXPECT_EQ(x_of(P1), (uint16_t)(OX - c.half_width + c.offset - 3));
        EXPECT_TRUE(bit(OBJ, 3));
        // Player 2, not standing, was handled last: D4 is the caller's, restored.
        EXPECT_EQ(D4, (uint32_t)(OX + 3));
    }
    // Called directly, the half-pixel carry does nothing without the on-object bit and
    // carries a player whose air bit is set.
    for (bool on_object : {false, true}) {
        begin({{PROFILE, {10, 11, 12, 13, 14, 15, 16, 17, 18}}});
        set_player(P1, OX, 0x100, true);
        if (on_object) fixture_ram_write8(P1 + OBJ_STATUS, (1 << STATUS_IN_AIR) | (1 << STATUS_ON_OBJECT));
        profile_registers(8);
        A1 = P1_A1;
        D2 = OX;
        call(PROFILE_CARRY);
        EXPECT_EQ(y_of(P1), on_object ? (uint16_t)(OY - 14 - RADIUS) : 0x100);
    }
}

// The half-pixel solid lands a player on its box raised by entry - entry 0, computed on
// bytes: entries -100 and 100 give -56 (the box 56 lower). A flipped object with the
// player exactly at offset 2 x D1 has the mirrored offset -1; halved as an unsigned word
// it reads the byte 0x7FFF past the profile, through the bus as the 68000 does. The
// carry that follows reports the rider as a top contact.
TEST_F(Solid, ProfileSolidContact) {
    struct Case {
        int entry0, entry, offset;
        bool flipped;
        int raise;
    } cases[] = {{10, 20, 4, false, 10}, {-100, 100, 4, false, -56}, {10, 40, 16, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry0 << " " << c.entry << " " << c.offset);
        begin({{PROFILE - 1, {0, c.entry0, 0, c.entry, 0, 0, 0, 0, 0, 0}}, {PROFILE + 0x7FFF, {c.entry}}});
        flip(c.flipped);
        const uint16_t top = (uint16_t)(OY - c.raise - HALF_H);
        set_player(P1, (uint16_t)(OX - 8 + c.offset), (uint16_t)(top - RADIUS - 3), true);
        profile_registers(8);
        call(SOLID_PROFILE);
        EXPECT_TRUE(bit(OBJ, 3));
        EXPECT_EQ(y_of(P1), (uint16_t)(top - RADIUS - 1));
        EXPECT_EQ(D6, 4u | 1u << 20);
    }
    // Riding: the carry puts the player on the entry itself and sets the top bit.
    begin({{PROFILE, {10, 0, 20, 0, 0, 0, 0, 0, 0}}});
    set_player(P1, OX - 8 + 4, 0x100, false);
    standing_on(P1, OBJ, 3);
    profile_registers(8);
    call(SOLID_PROFILE);
    EXPECT_EQ(y_of(P1), OY - 20 - RADIUS);
    EXPECT_EQ(D6, 4u | 1u << 20);
    EXPECT_EQ(D4, 0u);
}

// Walking off a half-pixel solid: the common variant puts the player in the air, the
// walk-off variant leaves its ground state to its own terrain code.
TEST_F(Solid, ProfileSolidWalkOff) {
    for (uint32_t routine : {SOLID_PROFILE, SOLID_PROFILE_WALK_OFF}) {
        SCOPED_TRACE(routine);
        begin({{PROFILE, {10, 10, 10, 10, 10, 10, 10, 10, 10}}});
        set_player(P1, OX + 8, OY - 10 - RADIUS, false);
        standing_on(P1, OBJ, 3);
        profile_registers(8);
        call(routine);
        EXPECT_FALSE(bit(OBJ, 3));
        EXPECT_FALSE(bit(P1, STATUS_ON_OBJECT));
        EXPECT_EQ(bit(P1, STATUS_IN_AIR), routine == SOLID_PROFILE);
        EXPECT_EQ(D6 & 0x3F0000, 0u);
    }
}

// The paired profile (D1 = 4: top heights 10, 12, 14, 16, 18, each over a solid 20 thick):
// the pair under the player, its offset made even, gives the top; flipped at offset
// 2 x D1 the pair read is the one just before the table. The carry reads the top heights.
TEST_F(Solid, PairedProfile) {
    struct Case {
        int offset;
        bool flipped;
        int top;
    } cases[] = {{5, false, 14}, {0, false, 10}, {8, false, 18}, {0, true, 16}, {8, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.flipped);
        begin({{PROFILE - 2, {30, 20, 10, 20, 12, 20, 14, 20, 16, 20, 18, 20}}});
        flip(c.flipped);
        const uint16_t surface = (uint16_t)(OY - c.top);
        set_player(P1, (uint16_t)(OX - 4 + c.offset), (uint16_t)(surface - RADIUS - 3), true);
        profile_registers(4);
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_PAIRED_ONE);
        EXPECT_TRUE(bit(OBJ, 3));
        EXPECT_EQ(y_of(P1), (uint16_t)(surface - RADIUS - 1));
        EXPECT_EQ(D4, 0xFFFFFFFFu);
    }
    struct Ride {
        int offset;
        bool flipped;
        int top;
    } rides[] = {{1, false, 10}, {6, false, 16}, {1, true, 16}, {7, true, 10}};
    for (const Ride& r : rides) {
        SCOPED_TRACE(testing::Message() << "ride " << r.offset << " " << r.flipped);
        begin({{PROFILE, {10, 20, 12, 20, 14, 20, 16, 20, 18, 20}}});
        flip(r.flipped);
        set_player(P1, (uint16_t)(OX - 4 + r.offset), 0x100, false);
        standing_on(P1, OBJ, 3);
        profile_registers(4, OX + 1);
        A1 = P1_A1;
        D6 = 3;
        call(SOLID_PAIRED_ONE);
        EXPECT_EQ(y_of(P1), (uint16_t)(OY - r.top - RADIUS));
        EXPECT_EQ(x_of(P1), (uint16_t)(OX - 4 + r.offset - 1));
        EXPECT_EQ(D4, 0u);
        EXPECT_EQ(D6, 3u);
    }
}

}  // namespace
}  // namespace solid
