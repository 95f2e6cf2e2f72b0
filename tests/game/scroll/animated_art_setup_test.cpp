// The level-start set-up of the animated art (primed state bytes by zone and act, the
// row-art set-up entries, zone 20's decompressed work areas) and the extra module art of
// a zone and act handed to the module-art queue.
#include "tests/game/scroll/animated_art_fixture.h"
#include "tests/game/system/stream_builders.h"

using namespace art;

namespace {

constexpr uint32_t SETUP = 0x028C80;
constexpr uint32_t EXTRA_ART = 0x02F77C;
constexpr uint32_t EXTRA_TABLE = 0x02F7BE;
constexpr uint32_t STATE = OBJECT_SCRIPT_STATE;

std::vector<uint8_t> state_bytes() {
    std::vector<uint8_t> s;
    for (uint32_t i = 0; i < 16; i++) s.push_back(fixture_ram_read8(STATE + i));
    return s;
}

// Runs the set-up for a zone and act with every state byte at 0x5A beforehand.
void setup_for(uint16_t zone_act) {
    for (uint32_t i = 0; i < 16; i++) fixture_ram_write8(STATE + i, 0x5A);
    fixture_ram_write16(ZONE_ACT, zone_act);
    run(SETUP);
}

// Zone 20's compressed art: patterns, a texture of 12 rows of 128 bytes, further art.
LzWriter pattern_stream(uint8_t seed, int count) {
    LzWriter w;
    for (int i = 0; i < count; i++) w.literal((uint8_t)(seed + i * 3));
    w.end();
    return w;
}

LzWriter texture_stream() {
    LzWriter w;
    for (int r = 0; r < 12; r++) {
        for (int i = 0; i < 16; i++) w.literal((uint8_t)(r * 16 + i));
        w.long_copy(-16, 112, true);
    }
    w.end();
    return w;
}

}  // namespace

TEST(AnimatedArtSetUp, PrimesTheStateBytesOfItsZonesAndActs) {
    const uint8_t X = 0x5A;   // untouched
    struct Case {
        uint16_t zone_act;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {0x0101, {X, 0x20, X, 0x40, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0300, {X, 0x40, 0, X, 0, X, 0, X, 2, X, 2, X, 2, X, 1, X}},
        {0x0301, {X, 0x40, 0, X, 0, X, 0, X, 2, X, 2, X, 2, X, 1, X}},
        {0x0600, {X, X, X, 0x20, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0701, {X, 0x20, X, 0x40, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0801, {X, 0xFF, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0900, {X, 0xFF, X, 0xFF, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0901, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x1000, {X, 0x40, X, 0x40, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x1001, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x1600, {X, 0xFF, X, 0xFF, X, X, X, X, X, X, X, X, X, X, X, X}},
        {0x0200, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    };
    for (const Case& c : cases) {
        new_rom();
        reset();
        setup_for(c.zone_act);
        EXPECT_EQ(state_bytes(), c.bytes) << std::hex << c.zone_act;
        EXPECT_TRUE(queued().empty()) << std::hex << c.zone_act;
    }
}

TEST(AnimatedArtSetUp, RowArtZonesRunTheirSetUpEntries) {
    new_rom();
    reset();
    // $0100: the computed row art's level-start entry (value 0: both still sets).
    fixture_ram_write16(EVENT_SCRATCH_N, 0);
    setup_for(0x0100);
    EXPECT_EQ(queued(), (std::vector<Transfer>{{0x2A6EE0, 0x5E80, 0xC0}, {0x2A74E0, 0x6000, 0xC0},
                                               {0x2A6BE0, 0x5B80, 0xC0}, {0x2A71E0, 0x5D00, 0xC0}}));
    EXPECT_EQ(fixture_ram_read16(0xFFF7F4), 1);
    // $0601: zone 6's row-art set-up (value 0: both still sets), then $FFF7F1 := $10.
    clear_queue();
    setup_for(0x0601);
    EXPECT_EQ(queued(), (std::vector<Transfer>{{0x2BC140, 0x5A60, 0x100}, {0x2BBD40, 0x5860, 0x100}}));
    EXPECT_EQ(fixture_ram_read16(0xFFF7F6), 1);
    EXPECT_EQ(fixture_ram_read8(0xFFF7F1), 0x10);
}

TEST(AnimatedArtSetUp, Zone20DecompressesItsWorkAreasAndDoublesTheTexture) {
    new_rom();
    LzWriter overlay = pattern_stream(0x11, 48), texture = texture_stream(), extra = pattern_stream(0x77, 40);
    fixture_rom_poke_bytes(0x156C08, overlay.bytes.data(), (uint32_t)overlay.bytes.size());
    fixture_rom_poke_bytes(0x1574E8, texture.bytes.data(), (uint32_t)texture.bytes.size());
    fixture_rom_poke_bytes(0x1578F8, extra.bytes.data(), (uint32_t)extra.bytes.size());
    ASSERT_LT(0x156C08 + overlay.bytes.size(), 0x1574E8u);
    ASSERT_LT(0x1574E8 + texture.bytes.size(), 0x1578F8u);
    ASSERT_EQ(texture.output.size(), 12u * 128);
    reset();
    for (uint16_t zone_act : {0x1400, 0x1401}) {
        setup_for(zone_act);
        for (size_t i = 0; i < overlay.output.size(); i++)
            ASSERT_EQ(fixture_ram_read8(ZONE20_OVERLAY + (uint32_t)i), overlay.output[i]) << i;
        for (size_t i = 0; i < extra.output.size(); i++)
            ASSERT_EQ(fixture_ram_read8(ZONE20_EXTRA_ART + (uint32_t)i), extra.output[i]) << i;
        for (uint32_t r = 0; r < 12; r++)
            for (uint32_t c = 0; c < 256; c++)
                ASSERT_EQ(fixture_ram_read8(ZONE20_TEXTURE + 0x100 * r + c), texture.output[128 * r + c % 128])
                    << "row " << r << " byte " << c;
        EXPECT_EQ(fixture_ram_read8(ZONE20_ART_BUFFER + 0x5FF), texture.output[0x5FF]) << "the source stays";
        EXPECT_EQ(state_bytes(), std::vector<uint8_t>(16, 0x5A));
    }
}

namespace {

// Extra art lists: zone z, act a has one entry {art 0x3A0000 + z * 0x100 + a * 0x10,
// VRAM z << 8 | a}; each art begins with a size word of one module.
void poke_extra_art_lists() {
    uint32_t list = EXTRA_TABLE + 0x100;
    for (uint32_t z = 0; z < 0x18; z++)
        for (uint32_t a = 0; a < 2; a++) {
            fixture_rom_poke16(EXTRA_TABLE + 4 * z + 2 * a, (uint16_t)(list - EXTRA_TABLE));
            uint32_t art_at = 0x3A0000 + z * 0x100 + a * 0x10;
            fixture_rom_poke16(list, 0);
            fixture_rom_poke32(list + 2, art_at);
            fixture_rom_poke16(list + 6, (uint16_t)(z << 8 | a));
            fixture_rom_poke16(art_at, 0x0800);
            list += 8;
        }
}

}  // namespace

TEST(ExtraArt, ZoneAndActPickTheList) {
    struct Case {
        uint16_t zone_act;
        uint16_t list;   // zone << 8 | act of the list used
    };
    const Case cases[] = {{0x0000, 0x0000}, {0x0501, 0x0501}, {0x0502, 0x0500}, {0x0503, 0x0501},
                          {0x1600, 0x0D00}, {0x1601, 0x0D01}, {0x1700, 0x0E00}, {0x1701, 0x1701}, {0x1702, 0x1700}};
    for (const Case& c : cases) {
        new_rom();
        poke_extra_art_lists();
        reset();
        fixture_ram_write16(ZONE_ACT, c.zone_act);
        run(EXTRA_ART);
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), c.list) << std::hex << c.zone_act;
        uint32_t art_at = 0x3A0000 + (c.list >> 8) * 0x100 + (c.list & 1) * 0x10;
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), art_at + 2) << "started: the size word was read";
    }
}

TEST(ExtraArt, EmptyListBusyQueueAndListsLongerThanTheQueue) {
    new_rom();
    const uint32_t list = EXTRA_TABLE + 0x200;
    fixture_rom_poke16(EXTRA_TABLE + 4 * 2, (uint16_t)(list - EXTRA_TABLE));       // zone 2 act 0: 5 entries
    fixture_rom_poke16(EXTRA_TABLE + 4 * 2 + 2, (uint16_t)(list + 0x100 - EXTRA_TABLE));   // act 1: none
    fixture_rom_poke16(list, 4);
    for (uint32_t i = 0; i < 5; i++) {
        fixture_rom_poke32(list + 2 + 6 * i, 0x3C0000 + 0x100 * i);
        fixture_rom_poke16(list + 6 + 6 * i, (uint16_t)(0x1000 * (i + 1)));
        fixture_rom_poke16(0x3C0000 + 0x100 * i, 0x0800);
    }
    fixture_rom_poke16(list + 0x100, 0xFFFF);
    reset();

    // No entries: the queue is left alone.
    fixture_ram_write16(ZONE_ACT, 0x0201);
    run(EXTRA_ART);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0u);

    // Busy queue (place 0 and place 1 taken): the entries take the free places in order.
    fixture_ram_write32(MODULE_ART_QUEUE, 0x00123456);
    fixture_ram_write32(MODULE_ART_QUEUE + 6, 0x00654321);
    fixture_ram_write16(ZONE_ACT, 0x0200);
    run(EXTRA_ART);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x00123456u) << "the job in progress stays";
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 12), 0x3C0000u);
    EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 16), 0x1000);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 18), 0x3C0100u);
    EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 22), 0x2000);

    // As the game does: with the queue idle, five entries start one job, fill the three
    // waiting places and store the fifth past the queue at $FFFF7C (nothing checks for room).
    for (uint32_t a = MODULE_ART_QUEUE; a < 0xFFFF90; a += 2) fixture_ram_write16(a, 0);
    fixture_ram_write16(MODULE_ART_STATE, 0);
    run(EXTRA_ART);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x3C0002u);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), 0x3C0100u);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 12), 0x3C0200u);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 18), 0x3C0300u);
    EXPECT_EQ(fixture_ram_read32(0xFFFF7C), 0x3C0400u);
    EXPECT_EQ(fixture_ram_read16(0xFFFF80), 0x5000);
}
