// Small framework services: the ring award (caps, the 100- and 200-ring lives and the
// sound of each award in the music mailbox), the word-list writes by entry, the sound on
// every sixteenth frame and the screen-shake watcher.
#include <gtest/gtest.h>

#include <vector>

#include "core/voskodemu.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_fixture.h"
#include "tests/game/objects/object_slots.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t WATCHER = 60;
constexpr uint32_t DESTINATIONS = 0x030000;   // ROM word list of RAM addresses
constexpr uint32_t VALUES = 0x030100;         // ROM word list of values
constexpr uint32_t FIRST_DESTINATION = 0xFF8000;

uint8_t& z80(uint32_t address) { return g_voskodemu.z80_ram[address & 0x1FFF]; }

void build() {
    fixture_rom_reset(0x90000);
    for (uint32_t k = 0; k < 8; k++) {
        fixture_rom_poke16(DESTINATIONS + 2 * k, (uint16_t)(FIRST_DESTINATION + 0x10 * k));
        fixture_rom_poke16(VALUES + 2 * k, (uint16_t)(0x1100 * (k + 1)));
    }
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
    g_vblank_threshold = 0xFFFFFFFFu;
}

void call(uint32_t routine) { call_for_slot(routine, WATCHER); }

}  // namespace

// Each award: both counters grow and are held at 999 each on its own, the ring counter
// is flagged, and the award plays $33 or, when it gives a life, command $2A, in the music
// mailbox (the sound-effect slots stay empty).
TEST(RingAward, CountsCapsAndLives) {
    struct Case {
        const char* what;
        uint16_t rings, total;
        uint8_t flags;
        uint16_t add;
        uint16_t want_rings, want_total;
        uint8_t want_flags;
        bool life;
    };
    const Case cases[] = {
        {"below 100", 98, 300, 0, 1, 99, 301, 0, false},
        {"reaching 100", 99, 300, 0, 1, 100, 301, 0x02, true},
        {"past 100 with its life given", 150, 300, 0x02, 0, 150, 300, 0x02, false},
        {"from below 100 to 200 or more: the 100 life only", 50, 50, 0, 200, 250, 250, 0x02, true},
        {"200 or more, the 100 life given", 250, 250, 0x02, 0, 250, 250, 0x06, true},
        {"both lives given", 250, 250, 0x06, 3, 253, 253, 0x06, false},
        {"count held at 999", 998, 500, 0x06, 5, 999, 505, 0x06, false},
        {"total held at 999 on its own", 10, 997, 0, 5, 15, 999, 0, false},
    };
    for (const Case& c : cases) {
        build();
        fixture_ram_write16(RINGS, c.rings);
        fixture_ram_write16(RINGS_COLLECTED_P1, c.total);
        fixture_ram_write8(RING_AWARD_FLAGS, c.flags);
        fixture_ram_write8(HUD_RINGS_UPDATE, 0x80);
        fixture_ram_write8(LIVES, 3);
        fixture_ram_write8(HUD_LIVES_UPDATE, 0);
        fixture_ram_write16(EXTRA_LIVES_AWARDED, 7);
        D0 = c.add;
        call(0x0860F2);
        EXPECT_EQ(fixture_ram_read16(RINGS), c.want_rings) << c.what;
        EXPECT_EQ(fixture_ram_read16(RINGS_COLLECTED_P1), c.want_total) << c.what;
        EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), c.want_flags) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE), 0x81u) << c.what;
        EXPECT_EQ(fixture_ram_read8(LIVES), c.life ? 4u : 3u) << c.what;
        EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), c.life ? 1u : 0u) << c.what;
        EXPECT_EQ(fixture_ram_read16(EXTRA_LIVES_AWARDED), c.life ? 8u : 7u) << c.what;
        EXPECT_EQ(z80(0x1C0A), c.life ? 0x2Au : 0x33u) << c.what;
        EXPECT_EQ(z80(0x1C0B), 0u) << c.what;
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << c.what;
    }
}

// The word-list entries write 7 down to 2 words, each value to the next destination, and
// leave A1 and A2 past the entries used; the next destination is not touched.
TEST(WordList, EachEntryWritesItsCount) {
    const uint32_t entries[6] = {0x085A90, 0x085A94, 0x085A98, 0x085A9C, 0x085AA0, 0x085AA4};
    for (uint32_t e = 0; e < 6; e++) {
        uint32_t count = 7 - e;
        build();
        A1 = DESTINATIONS;
        A2 = VALUES;
        call(entries[e]);
        for (uint32_t k = 0; k < 8; k++) {
            uint16_t want = k < count ? (uint16_t)(0x1100 * (k + 1)) : 0;
            EXPECT_EQ(fixture_ram_read16(FIRST_DESTINATION + 0x10 * k), want) << std::hex << entries[e] << " word " << k;
        }
        EXPECT_EQ(A1, DESTINATIONS + 2 * count);
        EXPECT_EQ(A2, VALUES + 2 * count);
    }
}

// The periodic sound plays only when the frame counter's low four bits are 0; D1 holds
// those bits.
TEST(PeriodicSound, EverySixteenthFrame) {
    for (uint8_t frame : {0x00, 0x10, 0xF0, 0x01, 0x0F, 0x37}) {
        build();
        fixture_ram_write32(INTERNAL_FRAME, 0x12345600u | frame);
        D0 = 0x5C;
        D1 = 0xAAAAAAAA;
        call(0x085E52);
        bool plays = (frame & 0x0F) == 0;
        EXPECT_EQ(z80(0x1C0B), plays ? 0x5Cu : 0u) << std::hex << (int)frame;
        EXPECT_EQ(D1, 0xAAAAAA00u | (frame & 0x0F)) << std::hex << (int)frame;
    }
}

// The watcher starts a continuous shake and becomes its per-frame routine, which plays
// $6F on every sixteenth frame while the shake lasts and deletes the object once other
// code has cleared the shake word.
TEST(ScreenShakeWatcher, ShakesUntilStopped) {
    build();
    uint32_t w = slot(WATCHER);
    fixture_ram_write32(w + OBJ_CODE, 0x08642E);
    fixture_ram_write16(SCREEN_SHAKE, 0x0012);
    fixture_ram_write32(INTERNAL_FRAME, 0x20);
    call(0x08642E);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 0xFF12u);
    EXPECT_EQ(fixture_ram_read32(w + OBJ_CODE), 0x086438u);
    EXPECT_EQ(z80(0x1C0B), 0x6Fu);

    z80(0x1C0B) = 0;
    fixture_ram_write32(INTERNAL_FRAME, 0x21);
    call(0x086438);
    EXPECT_EQ(z80(0x1C0B), 0u);
    EXPECT_EQ(fixture_ram_read32(w + OBJ_CODE), 0x086438u);

    fixture_ram_write16(SCREEN_SHAKE, 0);
    fixture_ram_write32(INTERNAL_FRAME, 0x30);
    call(0x086438);
    EXPECT_EQ(z80(0x1C0B), 0u);
    EXPECT_EQ(fixture_ram_read32(w + OBJ_CODE), 0u);
}
