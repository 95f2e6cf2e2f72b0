// Zone gates: the zone a touch leads to and the art queued, by the ring count (modulo 3,
// modulo 2 with a cartridge attached, wrapping below 20); what a touch saves and clears;
// the touch bits; fewer objects with fewer slots; growth, touchability, shrinking and the
// end by age; the mapping-frame cycle.
#include "tests/game/stage_flow/restart_fixture.h"

using namespace rsp;

namespace {

constexpr uint32_t POST = 20;
constexpr uint16_t CENTRE_X = 0x0400, CENTRE_Y = 0x0300;

void machine() {
    build_image();
    reset();
    fixture_ram_write16(CAMERA_X_COARSE, 0x0300);
}

// A gate in slot 6, as the post made it, `age` frames old.
void gate(uint16_t age, uint16_t phase = 0) {
    uint32_t s = slot(6);
    fixture_ram_write32(s, POST_CODE);
    fixture_ram_write8(s + OBJ_ROUTINE, 8);
    fixture_ram_write8(s + OBJ_RENDER_FLAGS, 4);
    fixture_ram_write16(s + OBJ_X, CENTRE_X);
    fixture_ram_write16(s + OBJ_Y, CENTRE_Y);
    fixture_ram_write16(s + 0x30, CENTRE_X);
    fixture_ram_write16(s + 0x32, CENTRE_Y);
    fixture_ram_write16(s + 0x34, phase);
    fixture_ram_write16(s + 0x36, age);
}

// The post in slot POST makes its gates.
void open_gates(uint16_t rings) {
    fixture_ram_write32(slot(POST), POST_CODE);
    fixture_ram_write16(slot(POST) + OBJ_X, CENTRE_X);
    fixture_ram_write16(slot(POST) + OBJ_Y, CENTRE_Y + 0x30);
    fixture_ram_write16(slot(POST) + OBJ_PRIORITY, 0x0280);
    fixture_ram_write16(RINGS, rings);
    A0 = slot_a0(POST);
    fixture_call_result r = fixture_call(0x02D3C8);
    EXPECT_EQ(A7, r.a7_before);
}

struct RingCase {
    uint16_t rings;
    uint16_t cartridge;
    uint16_t zone;
};
const RingCase RING_CASES[] = {
    {20, 0, 0x1500}, {34, 0, 0x1500}, {35, 0, 0x1400}, {49, 0, 0x1400}, {50, 0, 0x1300},
    {64, 0, 0x1300}, {65, 0, 0x1500}, {35, 1, 0x1400}, {50, 1, 0x1500}, {10, 0, 0x1500},
};

uint32_t art_for(uint16_t zone) {
    return zone == 0x1500 ? 0x187C4E : zone == 0x1400 ? 0x187B8A : 0x187BEC;
}

}  // namespace

// A touch: the zone from the rings saved at the post (10 saved rings wrap to 0xFFF6:
// zone 0x15); the trip's state, saved from the current values.
TEST(ZoneGates, TouchChoosesTheZone) {
    for (const RingCase& c : RING_CASES) {
        SCOPED_TRACE(testing::Message() << c.rings << " cart " << c.cartridge);
        machine();
        gate(0x100);
        fixture_ram_write16(BOOT_CONFIG, c.cartridge);
        fixture_ram_write16(SAVED_RINGS, c.rings);
        fixture_ram_write16(RINGS, 77);
        fixture_ram_write8(RING_AWARD_FLAGS, 0x02);
        fixture_ram_write8(CHECKPOINT_STATE, 3);
        fixture_ram_write8(PLAYER_1 + OBJ_STATUS_SECONDARY, 0xFF);
        fixture_ram_write8(slot(6) + OBJ_COLLISION_PROPERTY, 3);
        run_slot(6);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), c.zone);
        EXPECT_EQ(fixture_ram_read16(APPARENT_ZONE_ACT), c.zone);
        EXPECT_EQ(fixture_ram_read16(SAVED_RINGS), 77);
        EXPECT_EQ(fixture_ram_read8(SAVED_RING_AWARD_FLAGS), 0x02);
        EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0x0100);
        EXPECT_EQ(fixture_ram_read8(SAVED_PLAYER_STATUS2), 0x71);
        EXPECT_EQ(fixture_ram_read8(SAVED_STATE_C), 0x71);
        EXPECT_EQ(fixture_ram_read8(SPECIAL_ENTRY_FLAG), 1);
        EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 2);
        EXPECT_EQ(fixture_ram_read8(slot(6) + OBJ_COLLISION_PROPERTY), 0);
        end();
    }
}

// Bit 1 alone is cleared and changes nothing else; no bits, nothing.
TEST(ZoneGates, TouchBits) {
    for (uint8_t bits : {0x00, 0x02}) {
        SCOPED_TRACE((int)bits);
        machine();
        gate(0x100);
        fixture_ram_write16(ZONE_ACT, 0x0301);
        fixture_ram_write8(slot(6) + OBJ_COLLISION_PROPERTY, bits);
        run_slot(6);
        EXPECT_EQ(fixture_ram_read8(slot(6) + OBJ_COLLISION_PROPERTY), 0);
        EXPECT_EQ(fixture_ram_read16(ZONE_ACT), 0x0301);
        EXPECT_EQ(fixture_ram_read8(SPECIAL_RETURN_FLAG), 0);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0);
        end();
    }
}

// The art queued at creation follows the same rule from the rings held then.
TEST(ZoneGates, ArtChoiceAtCreation) {
    for (const RingCase& c : RING_CASES) {
        if (c.rings < 20) continue;
        SCOPED_TRACE(testing::Message() << c.rings << " cart " << c.cartridge);
        machine();
        fixture_ram_write16(BOOT_CONFIG, c.cartridge);
        open_gates(c.rings);
        EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), art_for(c.zone) + 2);
        EXPECT_EQ(fixture_ram_read16(MODULE_ART_QUEUE + 4), 0xBD80);
        end();
    }
}

// With two free slots two gates appear, and the art is queued all the same.
TEST(ZoneGates, FewerSlotsFewerGates) {
    machine();
    for (uint32_t s = 4; s < 94; s++)
        if (s != 30 && s != 40 && s != POST) fixture_ram_write32(slot(s), 0x000100);
    open_gates(20);
    for (uint32_t s : {30u, 40u}) {
        EXPECT_EQ(fixture_ram_read32(slot(s)), POST_CODE);
        EXPECT_EQ(fixture_ram_read8(slot(s) + OBJ_ROUTINE), 8);
        EXPECT_EQ(fixture_ram_read32(slot(s) + OBJ_MAPPINGS), 0x02D3AAu);
        EXPECT_EQ(fixture_ram_read16(slot(s) + OBJ_XVEL), 0xFC00);
        EXPECT_EQ(fixture_ram_read8(slot(s) + OBJ_MAPPING_FRAME), 1);
        EXPECT_EQ(fixture_ram_read16(slot(s) + OBJ_PRIORITY), 0x0280);
    }
    EXPECT_EQ(fixture_ram_read16(slot(30) + 0x34), 0x00);
    EXPECT_EQ(fixture_ram_read16(slot(40) + 0x34), 0x40);
    EXPECT_EQ(fixture_ram_read32(MODULE_ART_QUEUE), 0x187C4Eu + 2);
    end();
}

// Age after the frame's step: 0x7F not touchable, 0x80 touchable, 0x200 exactly at the
// centre, 0x201 deleted; offsets grow with the age up to 0x80 and stay full to 0x180.
TEST(ZoneGates, LifeByAge) {
    struct Case {
        uint16_t age_before;
        uint8_t flags;
        bool at_centre, deleted;
    };
    const Case cases[] = {
        {0x7E, 0x00, false, false}, {0x7F, 0xD8, false, false}, {0x1FF, 0x00, true, false},
        {0x200, 0x00, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age_before);
        machine();
        gate(c.age_before, 0x36);  // phase 0x40 after the step: the cosine 0, the sine full
        run_slot(6);
        if (c.deleted) {
            EXPECT_EQ(fixture_ram_read32(slot(6)), 0u);
        } else {
            EXPECT_EQ(fixture_ram_read8(slot(6) + OBJ_COLLISION_FLAGS), c.flags);
            EXPECT_EQ(fixture_ram_read16(slot(6) + OBJ_X), CENTRE_X);
            EXPECT_EQ(fixture_ram_read16(slot(6) + OBJ_Y) == CENTRE_Y, c.at_centre);
        }
        end();
    }
    // Full size: phase 0 after the step gives the cosine over 8 across (32 pixels) and
    // no rocking share (k = 0).
    machine();
    gate(0x100, (uint16_t)(0x10000 - 10));
    run_slot(6);
    EXPECT_EQ(fixture_ram_read16(slot(6) + OBJ_X), CENTRE_X + 32);
    EXPECT_EQ(fixture_ram_read16(slot(6) + OBJ_Y), CENTRE_Y);
    end();
    // Half grown (age 0x40): half the offset.
    machine();
    gate(0x3F, (uint16_t)(0x10000 - 10));
    run_slot(6);
    EXPECT_EQ(fixture_ram_read16(slot(6) + OBJ_X), CENTRE_X + 16);
    end();
}

// The mapping frame runs 0, 0, 1, 1, 2, 2, 1, 1 with the frame counter.
TEST(ZoneGates, MappingFrameCycle) {
    machine();
    gate(0x100);
    const uint8_t expected[8] = {0, 1, 1, 2, 2, 1, 1, 0};  // counter 1..8
    for (uint32_t i = 0; i < 8; i++) {
        run_slot(6);
        EXPECT_EQ(fixture_ram_read8(slot(6) + OBJ_MAPPING_FRAME), expected[i]) << i;
    }
    end();
}
