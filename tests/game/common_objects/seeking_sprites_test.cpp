// The seeking orbit sprites: creation and set-up after the art, the orbit point, the search
// over the touch list from a shared advancing offset with claims, the steering rules, the
// hits (an enemy defeated; a hit count or class 0xC0 registered for the player-2 slot, which
// is moved to the sprite as the game does), the release and the ending.
#include <cmath>

#include "tests/game/common_objects/effects_fixture.h"
#include "tests/game/objects/framework_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t FIRST = P1_INVULNERABILITY_SPRITES;  // slot 102
constexpr uint32_t ORBITING = 0x01A1F4;
constexpr uint32_t ENDING = 0x01A276;

uint32_t slot(uint32_t i) { return FIRST + i * 0x4A; }
uint32_t object(uint32_t i) { return 0xFFB000 + (10 + i) * 0x4A; }

class SeekingSprites : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x200000);
        poke_sine_table();
        reset_machine();
        fixture_ram_write16(P1 + OBJ_X, 0x0300);
        fixture_ram_write16(P1 + OBJ_Y, 0x0200);
        fixture_ram_write16(P2 + OBJ_X, 0x1111);
        fixture_ram_write16(P2 + OBJ_Y, 0x2222);
        fixture_ram_write8(P2 + OBJ_ANIM, 7);
        fixture_ram_write16(PLANE_A_Y_MASK, 0x0FFF);
        fixture_ram_write8(PLAYER_STATE_FLAGS, 1);
    }
    void create() {
        fixture_ram_write32(FIRST + OBJ_CODE, 0x01A170);
        for (uint32_t i = 0; i < 4; i++)
            if (fixture_ram_read32(slot(i))) run_object(slot(i));
    }
    // Touch-list objects: on screen, class and hit count as given, at (x, y).
    void touch_list(std::initializer_list<uint32_t> objects) {
        uint16_t n = 0;
        for (uint32_t o : objects) fixture_ram_write16(TOUCH_LIST + 2 + 2 * n++, (uint16_t)o);
        fixture_ram_write16(TOUCH_LIST, (uint16_t)(2 * n));
    }
    void target(uint32_t o, uint8_t flags, uint8_t property, uint16_t x = 0x0280, uint16_t y = 0x0180) {
        fixture_ram_write32(o + OBJ_CODE, 0x012345);
        fixture_ram_write8(o + OBJ_RENDER_FLAGS, 0x84);
        fixture_ram_write8(o + OBJ_COLLISION_FLAGS, flags);
        fixture_ram_write8(o + OBJ_COLLISION_PROPERTY, property);
        fixture_ram_write16(o + OBJ_X, x);
        fixture_ram_write16(o + OBJ_Y, y);
    }
    void call(uint32_t routine, uint32_t a0) {
        A0 = 0xFF000000u | a0;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
    }
};

TEST_F(SeekingSprites, CreationWaitsForTheArtThenStartsUpAndLeftOfPlayerOne) {
    // Another module-art job runs: the art waits in the queue and so do the sprites.
    fixture_ram_write32(MODULE_ART_QUEUE, 0x123456);
    fixture_ram_write8(MODULE_ART_STATE, 1);
    create();
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE + 6), SEEKER_ART);
    EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 10), 0xD000);
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(fixture_ram_read32(slot(i)), 0x01A19Cu);
        EXPECT_EQ(fixture_ram_read8(slot(i) + SEEKER_ANGLE), 0x40 * i);
    }
    fixture_ram_write8(MODULE_ART_STATE, 0);
    run_object(slot(0));
    EXPECT_EQ(fixture_ram_read32(slot(0)), ORBITING);
    EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_ART_TILE), 0x8680);
    EXPECT_EQ(fixture_ram_read32(slot(0) + OBJ_MAPPINGS), 0x01A464u);
    EXPECT_EQ(fixture_ram_read16(0xFFAC80), 2) << "drawn from its first orbiting frame";
    // It started at (0x240, 0x140) and took one step toward the orbit point.
    EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_XVEL), 0x20);
    EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_X), 0x0240);
}

TEST_F(SeekingSprites, OrbitPointAboveOrBelowPlayerOne) {
    for (uint8_t gravity : {0, 1}) {
        SCOPED_TRACE(int(gravity));
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, gravity);
        fixture_ram_write8(slot(0) + SEEKER_ANGLE, 0x20);
        fixture_ram_write8(slot(0) + SEEKER_COOLDOWN, 5);
        call(0x01A292, slot(0));
        EXPECT_EQ((int16_t)D2, 0x0300 + (table_sine(0x20) >> 3));
        EXPECT_EQ((int16_t)D3, 0x0200 - 0x20 + (gravity ? 0x40 : 0) + (table_cosine(0x20) >> 4));
        EXPECT_EQ(fixture_ram_read8(slot(0) + SEEKER_COOLDOWN), 4);
    }
}

TEST_F(SeekingSprites, SearchStartsOneEntryFurtherEachTimeAndClaimsOnce) {
    touch_list({object(0), object(1), object(2)});
    for (uint32_t i = 0; i < 3; i++) target(object(i), 0x05, 0, 0x0280, 0x0180);
    for (uint32_t i = 0; i < 3; i++) fixture_ram_write8(object(i) + OBJ_RENDER_FLAGS, 0x04);
    std::vector<uint8_t> offsets;
    for (int k = 0; k < 6; k++) {
        call(0x01A3FE, slot(0));
        EXPECT_EQ(D1 & 0xFF, 0u) << "nothing on screen";
        offsets.push_back(fixture_ram_read8(TARGET_SEARCH_OFFSET));
    }
    EXPECT_EQ(offsets, (std::vector<uint8_t>{2, 4, 0, 2, 4, 0}));
    // From offset 0 the next search starts at byte 2: entry 1 is claimed, then entry 2 by the
    // next sprite; entry 0 only when a search starts there.
    for (uint32_t i = 0; i < 3; i++) fixture_ram_write8(object(i) + OBJ_RENDER_FLAGS, 0x84);
    call(0x01A3FE, slot(0));
    EXPECT_EQ(D1 & 0xFF, 1u);
    EXPECT_EQ(fixture_ram_read16(slot(0) + SEEKER_TARGET), (uint16_t)object(1));
    EXPECT_EQ(fixture_ram_read8(slot(0) + SEEKER_CHASING), 1);
    EXPECT_EQ(fixture_ram_read8(object(1) + OBJ_SEEKER_CLAIM), 0xFF);
    fixture_ram_write8(TARGET_SEARCH_OFFSET, 0);
    call(0x01A3FE, slot(1));
    EXPECT_EQ(fixture_ram_read16(slot(1) + SEEKER_TARGET), (uint16_t)object(2)) << "the claimed one is skipped";
    EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_SEEKER_CLAIM), 0);
    // Classes 0x40 and 0x80 are never offered.
    fixture_ram_write8(object(0) + OBJ_COLLISION_FLAGS, 0x46);
    fixture_ram_write8(TARGET_SEARCH_OFFSET, 4);
    call(0x01A3FE, slot(2));
    EXPECT_EQ(D1 & 0xFF, 0u);
}

TEST_F(SeekingSprites, HitsByClass) {
    struct Case {
        const char* what;
        uint8_t flags, property;
        bool defeated, registered;
        uint8_t flags_after, property_after, status_after;
    } cases[] = {
        {"plain enemy", 0x05, 0, true, false, 0x05, 0, 0x80},
        {"hit count 2", 0x06, 2, false, true, 0x00, 1, 0x00},
        {"last hit", 0x06, 1, false, true, 0x00, 0, 0x80},
        {"class 0xC0", 0xC3, 0x01, false, true, 0xC3, 0x03, 0x00},
        {"class 0x40", 0x46, 0, false, false, 0x46, 0, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        target(object(0), c.flags, c.property);
        fixture_ram_write16(slot(0) + OBJ_X, 0x0281);
        fixture_ram_write16(slot(0) + OBJ_Y, 0x0183);
        A1 = 0xFF000000u | object(0);
        call(0x01A31E, slot(0));
        EXPECT_EQ(fixture_ram_read32(object(0)) == 0x01E5E0, c.defeated);
        EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_STATUS), c.status_after);
        if (!c.defeated) {
            EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_COLLISION_FLAGS), c.flags_after);
            EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_COLLISION_PROPERTY), c.property_after);
        }
        if (c.property && (c.flags & 0xC0) == 0) {
            EXPECT_EQ(fixture_ram_read8(object(0) + 0x25), c.flags);
            EXPECT_EQ(fixture_ram_read8(object(0) + 0x1C), 0x4A);
        }
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), c.registered ? 0x0281 : 0x1111);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), c.registered ? 0x0183 : 0x2222);
        EXPECT_EQ(fixture_ram_read8(P2 + OBJ_ANIM), c.registered ? 2 : 7);
    }
}

TEST_F(SeekingSprites, ChaseHitsOnContactAndReleasesAnOffScreenTarget) {
    target(object(0), 0x06, 3, 0x0280, 0x0180);
    fixture_ram_write8(object(0) + OBJ_SEEKER_CLAIM, 0xFF);
    fixture_ram_write8(slot(0) + SEEKER_CHASING, 1);
    fixture_ram_write16(slot(0) + SEEKER_TARGET, (uint16_t)object(0));
    // 12 pixels off on x: no contact yet.
    fixture_ram_write16(slot(0) + OBJ_X, 0x0280 + 12);
    fixture_ram_write16(slot(0) + OBJ_Y, 0x0180);
    call(0x01A292, slot(0));
    EXPECT_EQ(D2 & 0xFFFF, 0x0280u);
    EXPECT_EQ(D3 & 0xFFFF, 0x0180u);
    EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_COLLISION_PROPERTY), 3);
    fixture_ram_write16(slot(0) + OBJ_X, 0x0280 + 11);
    call(0x01A292, slot(0));
    EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_COLLISION_PROPERTY), 2);
    EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_SEEKER_CLAIM), 0);
    EXPECT_EQ(fixture_ram_read8(slot(0) + SEEKER_CHASING), 0);
    EXPECT_EQ(fixture_ram_read8(slot(0) + SEEKER_COOLDOWN), 120);
    // An off-screen target is let go without a hit.
    target(object(1), 0x05, 0);
    fixture_ram_write8(object(1) + OBJ_RENDER_FLAGS, 0x04);
    fixture_ram_write8(object(1) + OBJ_SEEKER_CLAIM, 0xFF);
    fixture_ram_write8(slot(1) + SEEKER_CHASING, 1);
    fixture_ram_write16(slot(1) + SEEKER_TARGET, (uint16_t)object(1));
    fixture_ram_write16(slot(1) + OBJ_X, 0x0280);
    fixture_ram_write16(slot(1) + OBJ_Y, 0x0180);
    call(0x01A292, slot(1));
    EXPECT_EQ(fixture_ram_read32(object(1)), 0x012345u);
    EXPECT_EQ(fixture_ram_read8(object(1) + OBJ_SEEKER_CLAIM), 0);
    EXPECT_EQ(fixture_ram_read8(slot(1) + SEEKER_COOLDOWN), 120);
}

TEST_F(SeekingSprites, SteeringRules) {
    struct Case {
        const char* what;
        int16_t dx, xvel;
        int16_t dy, yvel;
        int16_t xstep, ystep;
    } cases[] = {
        {"right from rest, below", 0x10, 0, 0x10, 0, 0x20, 0x20},
        {"left while moving right", -0x10, 0x100, 0x10, -0x100, -0x40, 0x40},
        {"right while moving left", 0x10, -0x100, 0x10, 0x1000, 0x40, -0x40},
        {"above (no borrow, 0x500 and up)", 0, 0, 0x500, 0, 0x20, -0x40},
        {"above (borrow)", 0, 0, -0x10, -0x100, 0x20, -0x20},
        {"above at the limit", 0, 0, -0x10, -0x1000, 0x20, 0x40},
        {"0x500 or more up wraps round to below", 0, 0, -0x500, 0, 0x20, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(slot(0) + OBJ_X, 0x0800);
        fixture_ram_write16(slot(0) + OBJ_Y, 0x0800);
        fixture_ram_write16(slot(0) + OBJ_XVEL, (uint16_t)c.xvel);
        fixture_ram_write16(slot(0) + OBJ_YVEL, (uint16_t)c.yvel);
        fixture_ram_write16(EVENT_SCRATCH_E, 3);
        D2 = (uint32_t)(0x0800 + c.dx) & 0xFFFF;
        D3 = (uint32_t)(0x0800 + c.dy) & 0xFFFF;
        call(0x01A37A, slot(0));
        int16_t xvel = (int16_t)(c.xvel + c.xstep), yvel = (int16_t)(c.yvel + c.ystep);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot(0) + OBJ_XVEL), xvel);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot(0) + OBJ_YVEL), yvel);
        EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_X), (uint16_t)(0x0800 + (xvel >> 8) - 3));
        EXPECT_EQ(fixture_ram_read16(slot(0) + OBJ_Y), (uint16_t)((0x0800 + (yvel >> 8)) & 0x0FFF));
    }
}

TEST_F(SeekingSprites, EndingClearsPlayerTwoReleasesAndFliesOff) {
    create();
    target(object(0), 0x05, 0);
    fixture_ram_write8(object(0) + OBJ_SEEKER_CLAIM, 0xFF);
    fixture_ram_write8(slot(0) + SEEKER_CHASING, 1);
    fixture_ram_write16(slot(0) + SEEKER_TARGET, (uint16_t)object(0));
    fixture_ram_write8(PLAYER_STATE_FLAGS, 0);
    fixture_ram_write8(slot(0) + OBJ_RENDER_FLAGS, 0x84);
    run_object(slot(0));
    EXPECT_EQ(fixture_ram_read32(slot(0)), ENDING);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_X), 0);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_Y), 0);
    EXPECT_EQ(fixture_ram_read8(P2 + OBJ_ANIM), 0);
    EXPECT_EQ(fixture_ram_read8(object(0) + OBJ_SEEKER_CLAIM), 0);
    EXPECT_EQ(fixture_ram_read8(slot(0) + SEEKER_COOLDOWN), 119) << "one orbit step in the same frame";
    run_object(slot(0));
    EXPECT_EQ(fixture_ram_read32(slot(0)), ENDING) << "still on screen";
    fixture_ram_write8(slot(0) + OBJ_RENDER_FLAGS, 0x04);
    run_object(slot(0));
    EXPECT_EQ(fixture_ram_read32(slot(0)), 0u);
}

}  // namespace
