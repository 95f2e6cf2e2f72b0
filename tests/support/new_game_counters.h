// The counters a new game (or a demo) starts from, shared by the tests of every screen that
// starts one: values to see replaced, and the check that both players' lives, rings, times,
// scores and extra-life thresholds are back at their start. The continues are left to the
// caller: a new game clears them, a demo and a continue keep or spend them.
#pragma once
#include <gtest/gtest.h>

#include "game/common_objects/ram.h"
#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "runtime/game_ram.h"
#include "tests/support/fixture.h"

inline void dirty_new_game_counters() {
    fixture_ram_write8(LIVES, 9);
    fixture_ram_write8(P2_LIVES, 8);
    fixture_ram_write16(RINGS, 55);
    fixture_ram_write32(LEVEL_TIME, 0x00010203);
    fixture_ram_write32(SCORE, 1234);
    fixture_ram_write16(P2_RINGS, 66);
    fixture_ram_write32(P2_LEVEL_TIME, 0x00020304);
    fixture_ram_write32(P2_SCORE, 4321);
    fixture_ram_write8(CONTINUES, 4);
    fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 10000);
    fixture_ram_write32(P2_NEXT_EXTRA_LIFE_SCORE, 20000);
}

inline void expect_new_game_counters(const std::string& what) {
    EXPECT_EQ(fixture_ram_read8(LIVES), 3) << what;
    EXPECT_EQ(fixture_ram_read8(P2_LIVES), 3) << what;
    EXPECT_EQ(fixture_ram_read16(RINGS), 0) << what;
    EXPECT_EQ(fixture_ram_read32(LEVEL_TIME), 0u) << what;
    EXPECT_EQ(fixture_ram_read32(SCORE), 0u) << what;
    EXPECT_EQ(fixture_ram_read16(P2_RINGS), 0) << what;
    EXPECT_EQ(fixture_ram_read32(P2_LEVEL_TIME), 0u) << what;
    EXPECT_EQ(fixture_ram_read32(P2_SCORE), 0u) << what;
    EXPECT_EQ(fixture_ram_read32(NEXT_EXTRA_LIFE_SCORE), 5000u) << what;
    EXPECT_EQ(fixture_ram_read32(P2_NEXT_EXTRA_LIFE_SCORE), 5000u) << what;
}
