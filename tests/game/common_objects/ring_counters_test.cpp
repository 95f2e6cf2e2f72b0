// Ring counters: the capped totals, the HUD flags, the extra lives at 100 and 200 rings by
// the award bits, and the one sound per ring (0x33, or the extra-life command 0x2A in its
// place); the second player's ring counted for player 1 outside split screen.
#include <gtest/gtest.h>

#include "tests/game/common_objects/ring_objects_fixture.h"

using namespace ring_objects;

namespace {

struct Counters {
    uint16_t rings, total, p2_rings, p2_total;
    uint8_t award, p2_award, hud, p2_hud, lives, hud_lives, p2_lives;
};

void put(const Counters& c) {
    fixture_ram_write16(RINGS, c.rings);
    fixture_ram_write16(RINGS_COLLECTED_P1, c.total);
    fixture_ram_write16(P2_RINGS, c.p2_rings);
    fixture_ram_write16(RINGS_COLLECTED_P2, c.p2_total);
    fixture_ram_write8(RING_AWARD_FLAGS, c.award);
    fixture_ram_write8(P2_RING_AWARD_FLAGS, c.p2_award);
    fixture_ram_write8(HUD_RINGS_UPDATE, c.hud);
    fixture_ram_write8(P2_HUD_RINGS_UPDATE, c.p2_hud);
    fixture_ram_write8(LIVES, c.lives);
    fixture_ram_write8(HUD_LIVES_UPDATE, c.hud_lives);
    fixture_ram_write8(P2_LIVES, c.p2_lives);
}

Counters get() {
    return {fixture_ram_read16(RINGS), fixture_ram_read16(RINGS_COLLECTED_P1), fixture_ram_read16(P2_RINGS),
            fixture_ram_read16(RINGS_COLLECTED_P2), fixture_ram_read8(RING_AWARD_FLAGS),
            fixture_ram_read8(P2_RING_AWARD_FLAGS), fixture_ram_read8(HUD_RINGS_UPDATE),
            fixture_ram_read8(P2_HUD_RINGS_UPDATE), fixture_ram_read8(LIVES), fixture_ram_read8(HUD_LIVES_UPDATE),
            fixture_ram_read8(P2_LIVES)};
}

void add_ring(uint32_t entry) {
    clear_mailboxes();
    fixture_call_result r = fixture_call(entry);
    EXPECT_EQ(A7, r.a7_before);
}

void expect_counters(const Counters& got, const Counters& want, const char* what) {
    EXPECT_EQ(got.rings, want.rings) << what;
    EXPECT_EQ(got.total, want.total) << what;
    EXPECT_EQ(got.p2_rings, want.p2_rings) << what;
    EXPECT_EQ(got.p2_total, want.p2_total) << what;
    EXPECT_EQ(got.award, want.award) << what;
    EXPECT_EQ(got.p2_award, want.p2_award) << what;
    EXPECT_EQ(got.hud, want.hud) << what;
    EXPECT_EQ(got.p2_hud, want.p2_hud) << what;
    EXPECT_EQ(got.lives, want.lives) << what;
    EXPECT_EQ(got.hud_lives, want.hud_lives) << what;
    EXPECT_EQ(got.p2_lives, want.p2_lives) << what;
}

}  // namespace

TEST(RingCounters, OneRingForEitherPlayer) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool split;
        Counters before, after;
        uint8_t sound, command;   // 0: none sent
    };
    const Case cases[] = {
        {"98 to 99", ADD_RING_P1, false,
         {98, 10, 0, 0, 0, 0, 0, 0, 3, 0, 0}, {99, 11, 0, 0, 0, 0, 1, 0, 3, 0, 0}, 0x33, 0},
        {"99 to 100: a life, the command and no ring sound", ADD_RING_P1, false,
         {99, 10, 0, 0, 0, 0, 0x80, 0, 3, 0, 0}, {100, 11, 0, 0, 2, 0, 0x81, 0, 4, 1, 0}, 0, 0x2A},
        {"150 with the first life given", ADD_RING_P1, false,
         {150, 10, 0, 0, 2, 0, 0, 0, 3, 0, 0}, {151, 11, 0, 0, 2, 0, 1, 0, 3, 0, 0}, 0x33, 0},
        {"199 to 200: the second life", ADD_RING_P1, false,
         {199, 10, 0, 0, 2, 0, 0, 0, 3, 0, 0}, {200, 11, 0, 0, 6, 0, 1, 0, 4, 1, 0}, 0, 0x2A},
        {"999 stays, the total still grows", ADD_RING_P1, false,
         {999, 500, 0, 0, 6, 0, 0, 0, 3, 0, 0}, {999, 501, 0, 0, 6, 0, 0, 0, 3, 0, 0}, 0x33, 0},
        {"the total stops at 999", ADD_RING_P1, false,
         {20, 999, 0, 0, 0, 0, 0, 0, 3, 0, 0}, {21, 999, 0, 0, 0, 0, 1, 0, 3, 0, 0}, 0x33, 0},
        {"second player without split screen counts for player 1 too (not in its total)", ADD_RING_P2, false,
         {99, 10, 40, 40, 0, 0, 0, 0, 3, 0, 7}, {100, 10, 41, 41, 2, 0, 1, 0, 4, 1, 7}, 0, 0x2A},
        {"second player in split screen", ADD_RING_P2, true,
         {5, 10, 40, 40, 0, 0, 0, 0, 3, 0, 7}, {5, 10, 41, 41, 0, 0, 0, 1, 3, 0, 7}, 0x33, 0},
        {"second player's 100: its own life, no HUD counter", ADD_RING_P2, true,
         {5, 10, 99, 40, 0, 0, 0, 0, 3, 0, 7}, {5, 10, 100, 41, 0, 2, 0, 1, 3, 0, 8}, 0, 0x2A},
        {"second player's 200", ADD_RING_P2, true,
         {5, 10, 199, 40, 0, 2, 0, 0, 3, 0, 7}, {5, 10, 200, 41, 0, 6, 0, 1, 3, 0, 8}, 0, 0x2A},
        {"second player full with both lives: HUD bit all the same", ADD_RING_P2, true,
         {5, 10, 999, 999, 0, 6, 0, 0, 3, 0, 7}, {5, 10, 999, 999, 0, 6, 0, 1, 3, 0, 7}, 0x33, 0},
    };
    for (const Case& c : cases) {
        begin_image();
        start_machine();
        fixture_ram_write16(SPLIT_SCREEN, c.split ? 1 : 0);
        put(c.before);
        add_ring(c.entry);
        expect_counters(get(), c.after, c.what);
        EXPECT_EQ(sound_sent(), c.sound) << c.what;
        EXPECT_EQ(command_sent(), c.command) << c.what;
    }
}

// The award bits, not the exact counts, decide: 250 rings raised elsewhere with no life
// given yet earn the 100-ring life on the next ring and the 200-ring life on the one after.
TEST(RingCounters, LivesFollowTheAwardBitsOnePerRing) {
    begin_image();
    start_machine();
    put({250, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0});
    const struct {
        uint8_t award, lives, sound, command;
    } steps[] = {{2, 4, 0, 0x2A}, {6, 5, 0, 0x2A}, {6, 5, 0x33, 0}};
    for (const auto& s : steps) {
        add_ring(ADD_RING_P1);
        EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), s.award);
        EXPECT_EQ(fixture_ram_read8(LIVES), s.lives);
        EXPECT_EQ(sound_sent(), s.sound);
        EXPECT_EQ(command_sent(), s.command);
    }
    EXPECT_EQ(fixture_ram_read16(RINGS), 253);
}
