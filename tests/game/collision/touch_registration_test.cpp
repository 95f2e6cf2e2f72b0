// Registering an object in the touch list: entries in order, the full list at 63 entries
// (count 0x7E, compared unsigned), A1 at the new entry or at the count word, D0 kept.
#include <gtest/gtest.h>

#include "game/level/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

TEST(TouchRegistration, AddsUntilFull) {
    struct Case {
        uint16_t count_before, count_after;
        uint32_t a1;
    } cases[] = {{0x0000, 0x0002, 0xFFE382}, {0x0040, 0x0042, 0xFFE3C2}, {0x007C, 0x007E, 0xFFE3FE},
                 {0x007E, 0x007E, 0xFFE380}, {0x8000, 0x8000, 0xFFE380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count_before);
        fixture_rom_reset(0x1000);
        fixture_reset();
        fixture_ram_write16(TOUCH_LIST, c.count_before);
        A0 = 0xFFFFB1BC;
        D0 = 0x13572468;
        fixture_call_result r = fixture_call(0x01040C);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), c.count_after);
        EXPECT_EQ(A1 & 0xFFFFFF, c.a1);
        EXPECT_EQ(D0, 0x13572468u);
        EXPECT_EQ(A0, 0xFFFFB1BCu);
        if (c.count_after != c.count_before) {
            EXPECT_EQ(fixture_ram_read16(c.a1), 0xB1BC);
        }
    }
    // Two registrations of one object in a frame are two entries.
    fixture_ram_write16(TOUCH_LIST, 0);
    fixture_call(0x01040C);
    fixture_call(0x01040C);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST), 4);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST + 2), 0xB1BC);
    EXPECT_EQ(fixture_ram_read16(TOUCH_LIST + 4), 0xB1BC);
}
