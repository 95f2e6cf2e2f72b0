// Object set-up from a ROM record: the three entry points, the fields written and left,
// the routine step and the registers the routine leaves.
#include <gtest/gtest.h>

#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t RECORD = 0x002000;
constexpr uint32_t SLOT = 0xFFB128;            // slot 4

// A full record: mappings 0x00123456, art 0x8ABC, priority 0x0280, width 0x18, height
// 0x20, frame 3, collision flags 0x46.
void build_record() {
    fixture_rom_reset(0x4000);
    const uint8_t record[12] = {0x00, 0x12, 0x34, 0x56, 0x8A, 0xBC, 0x02, 0x80, 0x18, 0x20, 0x03, 0x46};
    fixture_rom_poke_bytes(RECORD, record, sizeof record);
    fixture_reset();
}

}  // namespace

TEST(ObjectSetup, EntriesReadTheRecordFromTheirField) {
    struct Case {
        uint32_t entry;
        uint32_t skip;             // bytes of the record before the entry's first field
        uint32_t mappings, art;    // expected (the slot starts with 0xAAAAAAAA / 0xBBBB)
    };
    const Case cases[] = {
        {0x084038, 0, 0x00123456, 0x8ABC},
        {0x08403C, 4, 0xAAAAAAAA, 0x8ABC},
        {0x084040, 6, 0xAAAAAAAA, 0xBBBB},
    };
    for (const Case& c : cases) {
        build_record();
        fixture_ram_write32(SLOT + OBJ_MAPPINGS, 0xAAAAAAAA);
        fixture_ram_write16(SLOT + OBJ_ART_TILE, 0xBBBB);
        fixture_ram_write32(SLOT + OBJ_X, 0x11112222);
        fixture_ram_write16(SLOT + OBJ_SUBTYPE, 0x3344);
        fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x83);       // flips and on-screen bit
        A0 = 0xFFFFB128;
        A1 = RECORD + c.skip;
        for (int i = 0; i < 8; i++) g_cpu.D[i] = 0x1010 * (uint32_t)(i + 1);
        fixture_call_result r = fixture_call(c.entry);
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A1, RECORD + 12);
        EXPECT_EQ(A0, 0xFFFFB128u);
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], 0x1010 * (uint32_t)(i + 1));
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), c.mappings);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), c.art);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x0280u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_WIDTH_PIXELS), 0x18u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_HEIGHT_PIXELS), 0x20u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 0x03u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_COLLISION_FLAGS), 0x46u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x87u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ROUTINE), 2u);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_X), 0x11112222u);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_SUBTYPE), 0x3344u);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_CODE), 0u);
    }
}

// The routine byte steps by 2 modulo 256; the condition codes are those of that addition.
TEST(ObjectSetup, RoutineStepAndConditionCodes) {
    struct Case {
        uint8_t routine_before;
        uint8_t routine_after;
        bool z, c, n;
    };
    const Case cases[] = {
        {0x00, 0x02, false, false, false},
        {0xFE, 0x00, true, true, false},
        {0x7E, 0x80, false, false, true},
    };
    for (const Case& c : cases) {
        build_record();
        fixture_ram_write8(SLOT + OBJ_ROUTINE, c.routine_before);
        A0 = 0xFFFFB128;
        A1 = RECORD;
        fixture_call(0x084038);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ROUTINE), c.routine_after);
        EXPECT_EQ(Z(), c.z);
        EXPECT_EQ(C(), c.c);
        EXPECT_EQ(N(), c.n);
    }
}

// The shared plain return changes nothing.
TEST(ObjectSetup, PlainReturn) {
    build_record();
    A0 = 0xFFFFB128;
    A1 = RECORD;
    fixture_call_result r = fixture_call(0x08405E);
    EXPECT_EQ(r.instructions, 1u);
    EXPECT_EQ(A1, RECORD);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ROUTINE), 0u);
}
