// Child endings: every ending against every state of the parent's two signals (what the
// child does: display, touch, nothing, delete with which signal, free its art slot, turn
// into debris, pass the signal on), the change into falling debris (what changes and
// what stays), and the end passing down a chain of parts in one object pass.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t PARENT = 40, CHILD = 41;
constexpr uint32_t VELOCITY_TABLE = 0x0852F4;
constexpr uint32_t USAGE_BYTE = ART_SLOT_BITS + 2;

enum Outcome { DISPLAY, TOUCH_DISPLAY, NOTHING, TOUCH_ONLY, DELETE, DELETE_SIGNAL, DELETE_ART, DEBRIS, PASS_ON };

class ChildEndings : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        // Velocity table entries: x = 0x100 + entry, y = -0x200 - entry.
        for (uint32_t i = 0; i < 38; i++) {
            fixture_rom_poke16(VELOCITY_TABLE + 4 * i, (uint16_t)(0x100 + i));
            fixture_rom_poke16(VELOCITY_TABLE + 4 * i + 2, (uint16_t)(-(int)(0x200 + i)));
        }
        start_machine();
        install(s_table);
    }
    void TearDown() override { restore_program_table(); }
    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> ChildEndings::s_table;

// Sets up a parent with the given signals and a child of it in CHILD, runs `ending` on
// the child and reports what it did.
Outcome run_ending(uint32_t ending, bool parent_status7, bool parent_signal4) {
    for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) {
        fixture_ram_write8(slot(PARENT) + i, 0);
        fixture_ram_write8(slot(CHILD) + i, 0);
    }
    put_object(PARENT, 0x3F0000);
    fixture_ram_write8(slot(PARENT) + OBJ_STATUS, parent_status7 ? 0x80 : 0);
    fixture_ram_write8(slot(PARENT) + OBJ_FRAMEWORK_FLAGS, parent_signal4 ? 0x10 : 0);
    put_object(CHILD, 0x3F0004);
    fixture_ram_write16(slot(CHILD) + OBJ_PARENT, slot_word(PARENT));
    fixture_ram_write8(slot(CHILD) + OBJ_COLLISION_FLAGS, 0x46);
    fixture_ram_write8(slot(CHILD) + OBJ_ART_SLOT_BIT, 5);
    fixture_ram_write16(slot(CHILD) + OBJ_ART_SLOT_USAGE, USAGE_BYTE & 0xFFFF);
    fixture_ram_write8(USAGE_BYTE, 0xFF);
    clear_lists();
    D0 = 0;
    run_on(ending, CHILD);

    uint32_t code = fixture_ram_read32(slot(CHILD));
    bool status7 = fixture_ram_read8(slot(CHILD) + OBJ_STATUS) & 0x80;
    bool signal4 = fixture_ram_read8(slot(CHILD) + OBJ_FRAMEWORK_FLAGS) & 0x10;
    bool art_freed = fixture_ram_read8(USAGE_BYTE) == 0xDF;
    bool shown = displayed(CHILD), touch = touched(CHILD);
    // The parent is only read.
    EXPECT_EQ(fixture_ram_read32(slot(PARENT)), 0x3F0000u);
    if (!art_freed) {
        EXPECT_EQ(fixture_ram_read8(USAGE_BYTE), 0xFF);
    }
    if (code == 0x085102) {
        EXPECT_TRUE(status7 && !signal4 && shown && !touch && !art_freed);
        EXPECT_EQ(fixture_ram_read8(slot(CHILD) + OBJ_COLLISION_FLAGS), 0);
        return DEBRIS;
    }
    if (code == DELETE_ROUTINE) {
        EXPECT_FALSE(shown || touch);
        if (signal4) {
            EXPECT_FALSE(status7 || art_freed);
            return DELETE_SIGNAL;
        }
        EXPECT_TRUE(status7);
        return art_freed ? DELETE_ART : DELETE;
    }
    EXPECT_EQ(code, 0x3F0004u);
    EXPECT_FALSE(signal4 || art_freed);
    if (status7) {
        EXPECT_TRUE(shown && !touch);
        return PASS_ON;
    }
    if (shown) return touch ? TOUCH_DISPLAY : DISPLAY;
    return touch ? TOUCH_ONLY : NOTHING;
}

}  // namespace

TEST_F(ChildEndings, EveryEndingAgainstTheParentsSignals) {
    struct Case {
        uint32_t ending;
        Outcome live, status7, signal4, both;   // parent: no signal, status bit 7, +$38 bit 4, both
    };
    const Case cases[] = {
        {0x084914, TOUCH_DISPLAY, TOUCH_DISPLAY, TOUCH_DISPLAY, TOUCH_DISPLAY},
        {0x084920, DISPLAY, DELETE, DISPLAY, DELETE},
        {0x084934, TOUCH_DISPLAY, DELETE, TOUCH_DISPLAY, DELETE},
        {0x08494E, NOTHING, DELETE, NOTHING, DELETE},
        {0x08495E, TOUCH_ONLY, DELETE, TOUCH_ONLY, DELETE},
        {0x084972, DISPLAY, DELETE_ART, DISPLAY, DELETE_ART},
        {0x08498C, DISPLAY, DISPLAY, DELETE_SIGNAL, DELETE_SIGNAL},
        {0x0849A2, TOUCH_DISPLAY, DISPLAY, DELETE_SIGNAL, DELETE_SIGNAL},
        {0x0849C6, DISPLAY, DEBRIS, DISPLAY, DEBRIS},
        {0x0849F2, DISPLAY, DISPLAY, DEBRIS, DEBRIS},
        {0x084A04, TOUCH_DISPLAY, DEBRIS, TOUCH_DISPLAY, DEBRIS},
        {0x084A1C, TOUCH_DISPLAY, PASS_ON, DEBRIS, DEBRIS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ending);
        EXPECT_EQ(run_ending(c.ending, false, false), c.live);
        EXPECT_EQ(run_ending(c.ending, true, false), c.status7);
        EXPECT_EQ(run_ending(c.ending, false, true), c.signal4);
        EXPECT_EQ(run_ending(c.ending, true, true), c.both);
    }
}

// Becoming debris: only the code pointer, the collision flags, the velocities (entry
// (D0 + 2 x subtype) / 4 of the table, x negated when x-flipped) and status bit 7 change.
TEST_F(ChildEndings, DebrisKeepsAllButItsMotionAndTouch) {
    for (uint8_t flags : {0x04, 0x05}) {
        SetUp();
        put_object(CHILD, 0x3F0004, 0x1234, 0x0567);
        fixture_ram_write8(slot(CHILD) + OBJ_RENDER_FLAGS, flags);
        fixture_ram_write8(slot(CHILD) + OBJ_SUBTYPE, 4);
        fixture_ram_write32(slot(CHILD) + OBJ_MAPPINGS, 0x00123456);
        fixture_ram_write8(slot(CHILD) + OBJ_COLLISION_FLAGS, 0x8C);
        uint8_t before[OBJECT_SLOT_SIZE];
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) before[i] = fixture_ram_read8(slot(CHILD) + i);
        clear_lists();
        D0 = 8;
        run_on(0x0849D8, CHILD);
        // Entry (8 + 8) / 4 = 4.
        int16_t xvel = (int16_t)fixture_ram_read16(slot(CHILD) + OBJ_XVEL);
        EXPECT_EQ(xvel, (flags & 1) ? -0x104 : 0x104);
        EXPECT_EQ((int16_t)fixture_ram_read16(slot(CHILD) + OBJ_YVEL), -0x204);
        EXPECT_EQ(fixture_ram_read32(slot(CHILD)), 0x085102u);
        EXPECT_EQ(fixture_ram_read8(slot(CHILD) + OBJ_STATUS), 0x80);
        EXPECT_EQ(fixture_ram_read8(slot(CHILD) + OBJ_COLLISION_FLAGS), 0);
        EXPECT_TRUE(displayed(CHILD));
        for (uint32_t i = 4; i < OBJECT_SLOT_SIZE; i++) {
            if (i == OBJ_XVEL || i == OBJ_XVEL + 1 || i == OBJ_YVEL || i == OBJ_YVEL + 1 || i == OBJ_STATUS ||
                i == OBJ_COLLISION_FLAGS)
                continue;
            EXPECT_EQ(fixture_ram_read8(slot(CHILD) + i), before[i]) << "offset " << i;
        }
    }
}

// A chain of parts in slot order: the parent marks itself; its child and grandchild, both
// after it and both ending with 0x084920, end in the same pass, each passing the signal on.
TEST_F(ChildEndings, TheEndPassesDownAChainInOnePass) {
    put_object(PARENT, 0x0852A0);
    put_object(PARENT + 1, 0x084920);
    fixture_ram_write16(slot(PARENT + 1) + OBJ_PARENT, slot_word(PARENT));
    put_object(PARENT + 2, 0x084920);
    fixture_ram_write16(slot(PARENT + 2) + OBJ_PARENT, slot_word(PARENT + 1));
    clear_lists();
    object_pass();
    for (uint32_t n = PARENT; n <= PARENT + 2; n++) {
        EXPECT_EQ(fixture_ram_read32(slot(n)), DELETE_ROUTINE) << n;
        EXPECT_EQ(fixture_ram_read8(slot(n) + OBJ_STATUS), 0x80) << n;
        EXPECT_FALSE(displayed(n));
    }
}
