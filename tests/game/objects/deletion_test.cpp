// Deferred deletion and despawn windows: the marking routines and the signals they raise,
// the despawn tails (respawn entry, art slot), the x and y windows of every window ending
// at their edges, the art-slot ending of an object already being deleted, falling debris,
// and deletion over object passes: children above and below a marked parent see its
// signal once before its slot is cleared.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

constexpr uint32_t OBJ = 20;                           // the slot under test
constexpr uint32_t RESPAWN_BYTE = RESPAWN_TABLE + 5;   // its respawn entry (bit 7 set, 0x2A below)
constexpr uint32_t USAGE_BYTE = ART_SLOT_BITS + 1;     // its art slot's usage byte
constexpr uint8_t ART_BIT = 0x0B;                      // bit 3 of the usage byte (taken modulo 8)
constexpr uint16_t COARSE = 0x0400;                    // camera_x_coarse
constexpr uint16_t CAMERA_Y_AT = 0x0300;

class Deletion : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        start_machine();
        install(s_table);
        fixture_ram_write16(CAMERA_X_COARSE, COARSE);
        fixture_ram_write16(CAMERA_Y, CAMERA_Y_AT);
        for (uint32_t i = 0; i < 16; i++) fixture_ram_write8(RESPAWN_TABLE + i, 0xFF);
        fixture_ram_write8(RESPAWN_BYTE, 0xAA);
        fixture_ram_write8(USAGE_BYTE, 0xFF);
    }
    void TearDown() override { restore_program_table(); }

    // An object inside both windows, with a respawn entry (or none) and an art slot.
    static void put(uint32_t code, bool with_entry = true) {
        put_object(OBJ, code, COARSE + 0x100, CAMERA_Y_AT + 0x40);
        fixture_ram_write16(slot(OBJ) + OBJ_RESPAWN_ENTRY, with_entry ? (RESPAWN_BYTE & 0xFFFF) : 0);
        fixture_ram_write8(slot(OBJ) + OBJ_ART_SLOT_BIT, ART_BIT);
        fixture_ram_write16(slot(OBJ) + OBJ_ART_SLOT_USAGE, USAGE_BYTE & 0xFFFF);
    }
    static bool marked() { return fixture_ram_read32(slot(OBJ)) == DELETE_ROUTINE; }
    static bool status7() { return fixture_ram_read8(slot(OBJ) + OBJ_STATUS) & 0x80; }
    static bool signal4() { return fixture_ram_read8(slot(OBJ) + OBJ_FRAMEWORK_FLAGS) & 0x10; }
    static bool released() { return fixture_ram_read8(RESPAWN_BYTE) == 0x2A; }
    static bool art_freed() { return fixture_ram_read8(USAGE_BYTE) == 0xF7; }

    // Nothing else in RAM changed: neighbours of the respawn byte and usage byte.
    static void expect_neighbours_kept() {
        for (uint32_t i = 0; i < 16; i++)
            if (RESPAWN_TABLE + i != RESPAWN_BYTE) {
                EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + i), 0xFF);
            }
        EXPECT_EQ(fixture_ram_read8(ART_SLOT_BITS), 0);
    }

    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> Deletion::s_table;

}  // namespace

// The three marking routines: the delete routine as code pointer and their signals, and
// nothing else of the slot or of RAM; a second marking changes nothing more.
TEST_F(Deletion, MarkingRoutinesRaiseTheirSignals) {
    struct Case {
        uint32_t routine;
        bool status7, signal4;
    };
    const Case cases[] = {{0x0852A0, true, false}, {0x0852AE, false, true}, {0x0852BC, true, true}};
    for (const Case& c : cases) {
        SetUp();
        put(0x3F0000);
        uint8_t before[OBJECT_SLOT_SIZE];
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) before[i] = fixture_ram_read8(slot(OBJ) + i);
        for (int twice = 0; twice < 2; twice++) {
            fixture_call_result r = run_on(c.routine, OBJ);
            EXPECT_EQ(r.unwound, 0);
        }
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        EXPECT_TRUE(marked());
        EXPECT_EQ(status7(), c.status7);
        EXPECT_EQ(signal4(), c.signal4);
        for (uint32_t i = 4; i < OBJECT_SLOT_SIZE; i++) {
            if (i == OBJ_STATUS || i == OBJ_FRAMEWORK_FLAGS) continue;
            EXPECT_EQ(fixture_ram_read8(slot(OBJ) + i), before[i]) << "offset " << i;
        }
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0xAA);
        EXPECT_EQ(fixture_ram_read8(USAGE_BYTE), 0xFF);
        EXPECT_FALSE(displayed(OBJ));
    }
}

// The despawn tails, with a respawn entry and without one: the entry's bit 7 alone is
// cleared, the art slot's bit alone is freed, D0.w = the entry word.
TEST_F(Deletion, DespawnTailsReleaseTheRespawnEntryAndTheArtSlot) {
    struct Case {
        uint32_t routine;
        bool releases, status7, signal4, frees_art;
    };
    const Case cases[] = {
        {0x085088, true, true, false, false}, {0x085094, false, true, false, false},
        {0x0850BA, true, false, true, false}, {0x0850C6, false, false, true, false},
        {0x0851CC, true, true, false, true},  {0x0851D8, false, true, false, true},
        {0x08522C, false, false, false, true},
    };
    for (const Case& c : cases) {
        for (bool with_entry : {true, false}) {
            SetUp();
            put(0x3F0000, with_entry);
            run_on(c.routine, OBJ);
            SCOPED_TRACE(testing::Message() << std::hex << c.routine << " entry " << with_entry);
            EXPECT_TRUE(marked());
            EXPECT_EQ(status7(), c.status7);
            EXPECT_EQ(signal4(), c.signal4);
            EXPECT_EQ(released(), c.releases && with_entry);
            if (!(c.releases && with_entry)) {
                EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0xAA);
            }
            EXPECT_EQ(art_freed(), c.frees_art);
            if (c.frees_art) {
                EXPECT_EQ(D0 & 0xFF, ART_BIT);
                EXPECT_EQ(A1 & 0xFFFFFF, USAGE_BYTE);
            } else if (c.releases) {
                EXPECT_EQ(D0 & 0xFFFF, with_entry ? (RESPAWN_BYTE & 0xFFFF) : 0u);
            }
            if (c.releases && with_entry) {
                EXPECT_EQ(A2 & 0xFFFFFF, RESPAWN_BYTE);
            }
            expect_neighbours_kept();
            EXPECT_FALSE(displayed(OBJ));
        }
    }
}

// Every window ending at the edges of its windows: inside, displayed (and entered in the
// touch list by the touch variants) and left alive; outside, marked as its despawn says.
TEST_F(Deletion, WindowEndingsAtTheEdges) {
    struct Ending {
        uint32_t routine;
        bool tests_y, touches, releases, status7, signal4, frees_art;
    };
    const Ending endings[] = {
        {0x085070, false, false, true, true, false, false},
        {0x0850A2, false, false, true, false, true, false},
        {0x0850D4, true, false, false, true, false, false},
        {0x085140, false, true, true, true, false, false},
        {0x085160, false, true, true, false, true, false},
        {0x085180, true, true, false, true, false, false},
        {0x0851B4, false, false, true, true, false, true},
        {0x085208, false, true, true, true, false, true},
    };
    struct Place {
        uint16_t x, y;
        bool x_inside, y_inside;
    };
    const Place places[] = {
        {COARSE + 0x2FF, CAMERA_Y_AT + 0x180, true, true},    // last inside column, lowest row inside
        {COARSE, CAMERA_Y_AT - 0x80, true, true},             // first inside column, top row inside
        {COARSE + 0x300, CAMERA_Y_AT, false, true},           // one column beyond
        {COARSE - 0x01, CAMERA_Y_AT, false, true},            // one column left: the difference wraps
        {COARSE + 0x100, CAMERA_Y_AT + 0x181, true, false},   // below the y window
        {COARSE + 0x100, CAMERA_Y_AT - 0x81, true, false},    // above it
    };
    for (const Ending& e : endings) {
        for (const Place& p : places) {
            SetUp();
            put(0x3F0000);
            fixture_ram_write16(slot(OBJ) + OBJ_X, p.x);
            fixture_ram_write16(slot(OBJ) + OBJ_Y, p.y);
            run_on(e.routine, OBJ);
            bool inside = p.x_inside && (p.y_inside || !e.tests_y);
            SCOPED_TRACE(testing::Message() << std::hex << e.routine << " at " << p.x << "," << p.y);
            EXPECT_EQ(displayed(OBJ), inside);
            EXPECT_EQ(touched(OBJ), inside && e.touches);
            EXPECT_EQ(marked(), !inside);
            EXPECT_EQ(status7(), !inside && e.status7);
            EXPECT_EQ(signal4(), !inside && e.signal4);
            EXPECT_EQ(released(), !inside && e.releases);
            EXPECT_EQ(art_freed(), !inside && e.frees_art);
            if (inside) {
                // D0 is the last window value: the y value plus 0x80 after a y test.
                uint16_t expect = e.tests_y ? (uint16_t)(p.y - CAMERA_Y_AT + 0x80) : (uint16_t)((p.x & 0xFF80) - COARSE);
                EXPECT_EQ(D0 & 0xFFFF, expect);
            }
            expect_neighbours_kept();
        }
    }
}

// The art-slot ending of an object whose own status bit 7 is set already: no window
// test, no touch list, no display; marked and its art slot freed, the respawn byte kept.
TEST_F(Deletion, ArtSlotEndingOfAnObjectBeingDeleted) {
    for (uint16_t x : {(uint16_t)(COARSE + 0x100), (uint16_t)(COARSE + 0x400)}) {
        SetUp();
        put(0x3F0000);
        fixture_ram_write16(slot(OBJ) + OBJ_X, x);
        fixture_ram_write8(slot(OBJ) + OBJ_STATUS, 0x80);
        run_on(0x085208, OBJ);
        EXPECT_TRUE(marked());
        EXPECT_TRUE(art_freed());
        EXPECT_FALSE(displayed(OBJ));
        EXPECT_FALSE(touched(OBJ));
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0xAA);
        EXPECT_FALSE(signal4());
    }
}

// Falling debris as a code pointer over object passes: moved with gravity 0x38, drawn on
// every second frame from the phase bit 6 of +$38; leaving either window marks it with
// both signals and keeps its respawn entry.
TEST_F(Deletion, FallingDebrisFlickersFallsAndLeavesTheWindow) {
    for (uint8_t phase : {0x00, 0x40}) {
        SetUp();
        put(0x085102);
        fixture_ram_write8(slot(OBJ) + OBJ_FRAMEWORK_FLAGS, phase);
        fixture_ram_write16(slot(OBJ) + OBJ_YVEL, 0);
        for (int frame = 1; frame <= 6; frame++) {
            clear_lists();
            object_pass();
            // Bit 6 clear before the inversion: not drawn this frame.
            bool drawn = (frame % 2 == 0) == (phase == 0);
            EXPECT_EQ(displayed(OBJ), drawn) << "frame " << frame << " phase " << (int)phase;
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_YVEL), 0x38 * frame);
            EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0x085102u);
        }
    }
    for (bool leave_in_x : {true, false}) {
        SetUp();
        put(0x085102);
        if (leave_in_x) fixture_ram_write16(slot(OBJ) + OBJ_X, COARSE + 0x300);
        else fixture_ram_write16(slot(OBJ) + OBJ_Y, CAMERA_Y_AT + 0x181);
        object_pass();
        EXPECT_TRUE(marked());
        EXPECT_TRUE(status7());
        EXPECT_TRUE(signal4());
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0xAA);
        EXPECT_FALSE(displayed(OBJ));
        object_pass();
        EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0u);
    }
}

// A parent whose code pointer is the marking routine marks itself in its run: a child
// above it (ending 0x084920) ends in the same frame, a child below it in the next frame,
// still before the parent's slot is cleared; the frame after, every slot is free.
TEST_F(Deletion, ChildrenAboveAndBelowSeeTheParentsSignalOnce) {
    const uint32_t parent = 30, above = 31, below = 29;
    put_object(parent, 0x0852A0);
    for (uint32_t child : {above, below}) {
        put_object(child, 0x084920);
        fixture_ram_write16(slot(child) + OBJ_PARENT, slot_word(parent));
    }
    clear_lists();
    object_pass();
    EXPECT_EQ(fixture_ram_read32(slot(parent)), DELETE_ROUTINE);
    EXPECT_EQ(fixture_ram_read8(slot(parent) + OBJ_STATUS), 0x80);
    EXPECT_EQ(fixture_ram_read32(slot(above)), DELETE_ROUTINE);
    EXPECT_EQ(fixture_ram_read8(slot(above) + OBJ_STATUS), 0x80);
    EXPECT_FALSE(displayed(above));
    EXPECT_EQ(fixture_ram_read32(slot(below)), 0x084920u);
    EXPECT_TRUE(displayed(below));

    clear_lists();
    object_pass();
    EXPECT_EQ(fixture_ram_read32(slot(below)), DELETE_ROUTINE);
    EXPECT_EQ(fixture_ram_read8(slot(below) + OBJ_STATUS), 0x80);
    EXPECT_FALSE(displayed(below));
    EXPECT_EQ(fixture_ram_read32(slot(parent)), 0u);
    EXPECT_EQ(fixture_ram_read32(slot(above)), 0u);

    object_pass();
    for (uint32_t n : {below, parent, above})
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) EXPECT_EQ(fixture_ram_read8(slot(n) + i), 0) << n;
}

// Leaving the x window over an object pass: the plain x ending releases the respawn bit
// (the placement may create the object again); the x-and-y ending does not.
TEST_F(Deletion, DespawnOverAPassReleasesOnlyWithTheXEnding) {
    for (uint32_t ending : {0x085070u, 0x0850D4u}) {
        SetUp();
        put(ending);
        fixture_ram_write16(slot(OBJ) + OBJ_X, COARSE + 0x380);
        object_pass();
        object_pass();
        EXPECT_EQ(fixture_ram_read32(slot(OBJ)), 0u);
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), ending == 0x085070 ? 0x2A : 0xAA) << std::hex << ending;
    }
}
