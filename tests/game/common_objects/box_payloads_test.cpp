// Item box payload: the icon's set-up, rise and award frame (upright and flipped), the
// linger, and what each payload gives to which player: extra life, ten rings (capped,
// with the ring lives; a second player's box ends at the ring sound), speed-up, the three
// protections, invulnerability and the special state by player mode.
#include <gtest/gtest.h>

#include "game/players/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

constexpr uint32_t PAYLOAD = 0x01D7BA;
constexpr uint32_t SLOT = 11;
constexpr uint16_t PX = 0x180, PY = 0x200;
constexpr uint32_t P1_TALLY = 0xFFFECC, P2_TALLY = 0xFFFECE;

enum Kind : uint8_t { HURT, LIFE, RINGS10, SPEED, PROT4, PROT5, PROT6, INVULNERABLE, SPECIAL };

// The image: the payload's routine table, its payload table (subtype = Kind) and icon
// frames in the box's mappings (frame f: a count word 1, then its piece).
void start() {
    begin_image();
    const uint32_t routines[3] = {0x01D7CE, 0x01D81A, 0x01DB2E};
    for (uint32_t i = 0; i < 3; i++) fixture_rom_poke16(0x01D7C8 + 2 * i, (uint16_t)(routines[i] - 0x01D7C8));
    const uint32_t payloads[9] = {0x01D890, 0x01D898, 0x01D8AC, 0x01D90A, 0x01D954,
                                  0x01D992, 0x01D9D0, 0x01DA0E, 0x01DA60};
    for (uint32_t i = 0; i < 9; i++) fixture_rom_poke16(0x01D87C + 2 * i, (uint16_t)(payloads[i] - 0x01D87C));
    for (uint32_t f = 0; f < 12; f++) {
        fixture_rom_poke16(ITEM_BOX_MAPPINGS + 2 * f, (uint16_t)(0x40 + 10 * f));
        fixture_rom_poke16(ITEM_BOX_MAPPINGS + 0x40 + 10 * f, 1);
    }
    start_machine();
    fixture_ram_write8(PLAYER_1 + 0x2C, 30);
    fixture_ram_write8(PLAYER_2 + 0x2C, 30);
}

// A payload as the box leaves it.
void put_payload(uint8_t kind, uint16_t breaker, uint8_t render = 0x04) {
    fixture_ram_write32(slot(SLOT) + OBJ_CODE, PAYLOAD);
    fixture_ram_write16(slot(SLOT) + OBJ_X, PX);
    fixture_ram_write16(slot(SLOT) + OBJ_Y, PY);
    fixture_ram_write8(slot(SLOT) + OBJ_ANIM, kind);
    fixture_ram_write8(slot(SLOT) + OBJ_RENDER_FLAGS, render);
    fixture_ram_write16(slot(SLOT) + 0x42, breaker);
}

// Runs the payload until it has awarded; returns the run that awarded (1 = first).
int run_to_award() {
    for (int n = 1; n <= 60; n++) {
        run_slot(SLOT);
        if (byte(SLOT, OBJ_ROUTINE) == 4) return n;
    }
    return 0;
}

// An award straight away: set up, then a rise step at speed 0.
void award(uint8_t kind, uint16_t breaker) {
    put_payload(kind, breaker);
    run_slot(SLOT);
    fixture_ram_write16(slot(SLOT) + OBJ_YVEL, 0);
    clear_mailboxes();
    g_voskodemu.z80_ram[0x1C08] = 0;
    run_slot(SLOT);
    ASSERT_EQ(byte(SLOT, OBJ_ROUTINE), 4);
}

}  // namespace

// The icon: frame subtype + 1 as one piece, rising 49.5 pixels and awarded on the 33rd
// run (flipped: sinking, on the 34th); 995 rings become 999; then 29 frames shown and
// deleted on the 30th.
TEST(ItemBoxPayload, RiseAwardAndLinger) {
    start();
    fixture_ram_write16(RINGS, 995);
    fixture_ram_write16(RINGS_COLLECTED_P1, 990);
    fixture_ram_write8(RING_AWARD_FLAGS, 6);
    put_payload(RINGS10, 0xB000);
    run_slot(SLOT);
    EXPECT_EQ(byte(SLOT, OBJ_MAPPING_FRAME), RINGS10 + 1);
    EXPECT_EQ(fixture_ram_read32(slot(SLOT) + OBJ_MAPPINGS), ITEM_BOX_MAPPINGS + 0x40 + 10 * (RINGS10 + 1) + 2);
    EXPECT_EQ(word(SLOT, OBJ_ART_TILE), 0x84C4);
    EXPECT_EQ(byte(SLOT, OBJ_RENDER_FLAGS), 0x24 | 0x04);
    EXPECT_EQ(word(SLOT, OBJ_PRIORITY), 0x180);
    EXPECT_EQ(fixture_ram_read16(RINGS), 995) << "nothing before the award";
    EXPECT_EQ(run_to_award(), 32) << "32 more runs after the first: the 33rd of its life";
    EXPECT_EQ(word(SLOT, OBJ_Y), PY - 50);
    EXPECT_EQ(fixture_ram_read16(RINGS), 999);
    EXPECT_EQ(fixture_ram_read16(RINGS_COLLECTED_P1), 999);
    EXPECT_EQ(fixture_ram_read16(P1_TALLY), 1);
    EXPECT_EQ(fixture_ram_read8(HUD_RINGS_UPDATE) & 1, 1);
    EXPECT_EQ(command_sent(), 0x33) << "the ring sound goes to the music mailbox";
    for (int n = 0; n < 29; n++) run_slot(SLOT);
    EXPECT_EQ(code(SLOT), PAYLOAD);
    run_slot(SLOT);
    EXPECT_EQ(code(SLOT), 0u);

    start();
    put_payload(LIFE, 0xB000, 0x06);
    fixture_ram_write8(slot(SLOT) + OBJ_STATUS, 2);
    run_slot(SLOT);
    EXPECT_EQ((int16_t)word(SLOT, OBJ_YVEL), 0x300 - 0x18) << "set-up runs on into the first step";
    EXPECT_EQ(run_to_award(), 33) << "flipped: one frame later";
    EXPECT_EQ(word(SLOT, OBJ_Y), PY + 49);
}

// Ten rings: the 100 and 200 lives by the award bits; a box broken by the second player
// still credits player 1's rings, and at a ring life it ends at the ring sound: no hurt, no
// extra ring, no life.
TEST(ItemBoxPayload, TenRings) {
    struct Case {
        const char* what;
        uint16_t breaker, rings_before;
        uint8_t award_before;
        uint16_t rings_after;
        uint8_t award_after, lives_after, command;
    };
    const Case cases[] = {
        {"below 100", 0xB000, 50, 0, 60, 0, 3, 0x33},
        {"to 100: a life", 0xB000, 95, 0, 105, 2, 4, 0x2A},
        {"100 again: ring sound", 0xB000, 95, 2, 105, 2, 3, 0x33},
        {"to 200: the second life", 0xB000, 195, 2, 205, 6, 4, 0x2A},
        {"second player's box at a life: ring sound only", 0xB04A, 95, 0, 105, 2, 3, 0x33},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(SPLIT_SCREEN, c.breaker != 0xB000);
        fixture_ram_write16(RINGS, c.rings_before);
        fixture_ram_write8(RING_AWARD_FLAGS, c.award_before);
        fixture_ram_write8(LIVES, 3);
        fixture_ram_write8(PLAYER_2 + OBJ_ROUTINE, 2);
        award(RINGS10, c.breaker);
        EXPECT_EQ(fixture_ram_read16(RINGS), c.rings_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), c.award_after) << c.what;
        EXPECT_EQ(fixture_ram_read8(LIVES), c.lives_after) << c.what;
        EXPECT_EQ(command_sent(), c.command) << c.what;
        // The ring life runs the extra-life payload, which counts in player 1's tally too.
        uint16_t p1_tally = (c.breaker == 0xB000 ? 1 : 0) + (c.lives_after > 3 ? 1 : 0);
        EXPECT_EQ(fixture_ram_read16(P1_TALLY), p1_tally) << c.what;
        EXPECT_EQ(fixture_ram_read16(P2_TALLY), c.breaker == 0xB000 ? 0 : 1) << c.what;
        EXPECT_EQ(fixture_ram_read8(PLAYER_2 + OBJ_ROUTINE), 2) << c.what << ": nobody hurt";
    }
}

// Extra life (player 1's whoever broke the box) and speed-up (the breaker's block; player
// 1's only outside player mode 2).
TEST(ItemBoxPayload, LifeAndSpeedUp) {
    start();
    fixture_ram_write8(LIVES, 3);
    award(LIFE, 0xB04A);
    EXPECT_EQ(fixture_ram_read8(LIVES), 4);
    EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 1);
    EXPECT_EQ(fixture_ram_read16(P1_TALLY), 1);
    EXPECT_EQ(fixture_ram_read16(P2_TALLY), 0);
    EXPECT_EQ(command_sent(), 0x2A);

    struct Case {
        const char* what;
        uint16_t breaker, mode;
        bool first_block;
    };
    const Case cases[] = {
        {"player 1", 0xB000, 0, true},
        {"player 1 in mode 2", 0xB000, 2, false},
        {"player 2", 0xB04A, 0, false},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        award(SPEED, c.breaker);
        uint32_t p = c.breaker == 0xB000 ? PLAYER_1 : PLAYER_2;
        EXPECT_EQ(fixture_ram_read8(p + OBJ_STATUS_SECONDARY) & 4, 4) << c.what;
        EXPECT_EQ(fixture_ram_read8(p + 0x36), 150) << c.what;
        uint32_t block = c.first_block ? P1_TOP_SPEED : P2_TOP_SPEED;
        uint32_t other = c.first_block ? P2_TOP_SPEED : P1_TOP_SPEED;
        EXPECT_EQ(fixture_ram_read16(block), 0x0C00) << c.what;
        EXPECT_EQ(fixture_ram_read16(block + 2), 0x18) << c.what;
        EXPECT_EQ(fixture_ram_read16(block + 4), 0x80) << c.what;
        EXPECT_EQ(fixture_ram_read16(other), 0) << c.what;
        EXPECT_EQ(g_voskodemu.z80_ram[0x1C08], 8) << c.what;
    }
}

// Protections: the kind bits replaced, bits 1, 2, 3 and 7 kept, bit 0 set; the effect's
// first routine and the player's word into slot 100 (player 1) or 101 (player 2).
TEST(ItemBoxPayload, Protections) {
    struct Case {
        uint8_t kind;
        uint16_t breaker;
        uint8_t kind_bit, command;
        uint32_t effect;
    };
    const Case cases[] = {
        {PROT4, 0xB000, 0x10, 0x3E, 0x0195A6},
        {PROT5, 0xB000, 0x20, 0x41, 0x0196C2},
        {PROT6, 0xB000, 0x40, 0x3F, 0x0198BE},
        {PROT5, 0xB04A, 0x20, 0x41, 0x0196C2},
    };
    for (const Case& c : cases) {
        start();
        uint32_t p = c.breaker == 0xB000 ? PLAYER_1 : PLAYER_2;
        fixture_ram_write8(p + OBJ_STATUS_SECONDARY, 0xDE);   // an earlier kind-4/6, all other bits
        award(c.kind, c.breaker);
        EXPECT_EQ(fixture_ram_read8(p + OBJ_STATUS_SECONDARY), (0xDE & 0x8E) | 1 | c.kind_bit) << c.effect;
        uint32_t effect_slot = c.breaker == 0xB000 ? 0xFFCCE8 : 0xFFCD32;
        EXPECT_EQ(fixture_ram_read32(effect_slot), c.effect);
        EXPECT_EQ(fixture_ram_read16(effect_slot + 0x42), c.breaker);
        EXPECT_EQ(command_sent(), c.command);
    }
}

// Invulnerability: the bit, the timer and the sprites into slot 102 (106 for player 2);
// the music only out of boss fights and with air above 12; nothing but the tally during
// the special state.
TEST(ItemBoxPayload, Invulnerability) {
    struct Case {
        const char* what;
        uint16_t breaker;
        uint8_t air, boss, special, state_flags;
        bool given, music;
    };
    const Case cases[] = {
        {"player 1", 0xB000, 30, 0, 0, 0, true, true},
        {"player 2", 0xB04A, 30, 0, 0, 0, true, true},
        {"air 12", 0xB000, 12, 0, 0, 0, true, false},
        {"air 13", 0xB000, 13, 0, 0, 0, true, true},
        {"boss fight", 0xB000, 30, 1, 0, 0, true, false},
        {"special state", 0xB000, 30, 0, 1, 0, false, false},
        {"state flags", 0xB000, 30, 0, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        start();
        uint32_t p = c.breaker == 0xB000 ? PLAYER_1 : PLAYER_2;
        fixture_ram_write8(p + 0x2C, c.air);
        fixture_ram_write8(BOSS_ACTIVE, c.boss);
        fixture_ram_write8(PLAYER_SPECIAL_STATE, c.special);
        fixture_ram_write8(PLAYER_STATE_FLAGS, c.state_flags);
        award(INVULNERABLE, c.breaker);
        uint32_t sprites = c.breaker == 0xB000 ? 0xFFCD7C : 0xFFCEA4;
        EXPECT_EQ(fixture_ram_read8(p + OBJ_STATUS_SECONDARY) & 2, c.given ? 2 : 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(p + 0x35), c.given ? 150 : 0) << c.what;
        EXPECT_EQ(fixture_ram_read32(sprites), c.given ? 0x0187F0u : 0u) << c.what;
        EXPECT_EQ(fixture_ram_read16(sprites + 0x42), c.given ? c.breaker : 0) << c.what;
        EXPECT_EQ(command_sent(), c.music ? 0x2C : 0) << c.what;
        EXPECT_EQ(fixture_ram_read16(c.breaker == 0xB000 ? P1_TALLY : P2_TALLY), 1) << c.what;
    }
}

// Special state by player mode, on player 1; 50 rings past 999; sound 0x9F then music 0x2C.
TEST(ItemBoxPayload, SpecialStateByPlayerMode) {
    struct Case {
        uint16_t mode;
        uint8_t special, flags, anim;
        uint32_t mappings;
        uint16_t top, accel, decel;
        bool second_block;
        uint32_t slot102, slot96;
    };
    const Case cases[] = {
        {0, 0xFF, 0, 0x1F, 0x146816, 0x0A00, 0x30, 0x100, false, 0x019348, 0x01A494},
        {1, 0xFF, 0, 0x1F, 0x146816, 0x0A00, 0x30, 0x100, false, 0x019348, 0x01A494},
        {2, 0x00, 1, 0x29, 0x000000, 0x0800, 0x18, 0xC0, true, 0x01A170, 0},
        {3, 0x01, 0, 0x1F, 0x000000, 0x0800, 0x18, 0xC0, false, 0, 0x01A494},
    };
    for (const Case& c : cases) {
        start();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write16(RINGS, 990);
        fixture_ram_write8(PLAYER_1 + 0x35, 40);
        award(SPECIAL, 0xB000);
        EXPECT_EQ(fixture_ram_read16(RINGS), 1040) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_SPECIAL_STATE), c.special) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_STATE_FLAGS), c.flags) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_ANIM), c.anim) << c.mode;
        EXPECT_EQ(fixture_ram_read32(PLAYER_1 + OBJ_MAPPINGS), c.mappings) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), c.top) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P1_ACCELERATION), c.accel) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P1_DECELERATION), c.decel) << c.mode;
        EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), c.second_block ? c.top : 0) << c.mode;
        EXPECT_EQ(fixture_ram_read32(0xFFCD7C), c.slot102) << c.mode;
        EXPECT_EQ(fixture_ram_read32(0xFFCBC0), c.slot96) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_OBJECT_CONTROL), 0x81) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + 0x35), 0) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_STATUS_SECONDARY) & 2, 2) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_A), 0x0F) << c.mode;
        EXPECT_EQ(fixture_ram_read8(PAL_EFFECT_B), 1) << c.mode;
        EXPECT_EQ(fixture_ram_read16(0xFFF670), 60) << c.mode;
        EXPECT_EQ(sound_sent(), 0x9F) << c.mode;
        EXPECT_EQ(command_sent(), 0x2C) << c.mode;
    }
}
