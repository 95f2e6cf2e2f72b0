// Continuations: the list of continuations inside their calling routines held against
// the dispatch table; the priority copy and the one-time priority check; the park until
// seen and the camera trigger, run from test calling routines over object passes: the
// stack balances, the code after a call that ends the frame never runs, the objects after
// it in the pass still run, and the continuation takes over when it should.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/continuations.h"
#include "tests/game/objects/lifecycle_fixture.h"

using namespace life;

namespace {

// The sites whose calling routine the table defines but whose continuation it lacks.
std::vector<continuation_site> missing_continuations(const dispatch_entry* table, uint32_t count) {
    std::vector<continuation_site> missing;
    for (const continuation_site& s : CONTINUATION_SITES)
        if (recomp_lookup_in(table, count, s.caller) && !recomp_lookup_in(table, count, s.continuation))
            missing.push_back(s);
    return missing;
}

uint32_t dummy_routine(uint32_t) { return 0; }

// Test calling routines: each calls a framework routine, and what runs after the call is
// logged. Their return addresses are test continuations registered beside them.
constexpr uint32_t CHECK_CALLER = 0x3F0200, CHECK_CONTINUATION = 0x3F0206;
constexpr uint32_t PARK_CALLER = 0x3F0300, PARK_CONTINUATION = 0x3F0306;
constexpr uint32_t TRIGGER_CALLER = 0x3F0400, TRIGGER_CONTINUATION = 0x3F0406;
constexpr uint32_t LATER_OBJECT = 0x3F0500;          // an object after them in the pass
constexpr uint32_t CAMERA_BOX = 0x003000;            // y 0x100-0x200, x 0x300-0x400, marks 0x180 / 0x380

enum Event { CALLED, AFTER_CALL, CONTINUED, LATER_RAN };
std::vector<Event> s_log;

uint32_t test_check_caller(uint32_t) {
    s_log.push_back(CALLED);
    JSR_ADDR(CHECK_CONTINUATION, 0x085A7A, 20);
    s_log.push_back(AFTER_CALL);
    RTS();
}
uint32_t test_park_caller(uint32_t) {
    s_log.push_back(CALLED);
    JSR_ADDR(PARK_CONTINUATION, 0x085AAE, 20);
    s_log.push_back(AFTER_CALL);   // never: the park ends this routine's frame
    RTS();
}
uint32_t test_trigger_caller(uint32_t) {
    s_log.push_back(CALLED);
    A1 = CAMERA_BOX;
    JSR_ADDR(TRIGGER_CONTINUATION, 0x085C36, 20);
    s_log.push_back(AFTER_CALL);   // only inside the box
    RTS();
}
uint32_t test_continuation(uint32_t) {
    s_log.push_back(CONTINUED);
    RTS();
}
uint32_t test_later_object(uint32_t) {
    s_log.push_back(LATER_RAN);
    RTS();
}

constexpr uint32_t OBJ = 20, PARENT = 19, LATER = 21;
constexpr uint32_t OBJ_CAMERA_BITS = 0x27;           // bit 7 camera below the y mark, bit 6 right of the x mark
constexpr uint32_t RESPAWN_BYTE = RESPAWN_TABLE + 9;

class Continuations : public testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x100000);
        const uint16_t box[] = {0x100, 0x200, 0x300, 0x400, 0x180, 0xFFFF, 0x380};
        for (uint32_t i = 0; i < 7; i++) fixture_rom_poke16(CAMERA_BOX + 2 * i, box[i]);
        start_machine();
        install(s_table, {{CHECK_CALLER, test_check_caller},
                          {CHECK_CONTINUATION, test_continuation},
                          {PARK_CALLER, test_park_caller},
                          {PARK_CONTINUATION, test_continuation},
                          {TRIGGER_CALLER, test_trigger_caller},
                          {TRIGGER_CONTINUATION, test_continuation},
                          {LATER_OBJECT, test_later_object}});
        s_log.clear();
        fixture_ram_write8(RESPAWN_BYTE, 0xC3);
        put_object(LATER, LATER_OBJECT);
    }
    void TearDown() override { restore_program_table(); }

    // One object pass; the object in LATER must have run in it.
    static std::vector<Event> pass() {
        s_log.clear();
        clear_lists();
        uint32_t a7 = A7;
        object_pass();
        EXPECT_EQ(A7, a7);
        EXPECT_FALSE(s_log.empty());
        if (!s_log.empty()) {
            EXPECT_EQ(s_log.back(), LATER_RAN);
        }
        std::vector<Event> events(s_log.begin(), s_log.end());
        if (!events.empty()) events.pop_back();
        return events;
    }
    static uint32_t code() { return fixture_ram_read32(slot(OBJ)); }

    static std::vector<dispatch_entry> s_table;
};
std::vector<dispatch_entry> Continuations::s_table;

}  // namespace

// Every continuation inside a calling routine is a dispatch entry once the calling routine
// is; the check reports a table that defines a caller without its continuation.
TEST(ContinuationSites, EveryTranslatedCallerHasItsContinuation) {
    EXPECT_TRUE(missing_continuations(game_dispatch_table(), game_dispatch_table_size()).empty());
    for (const continuation_site& s : CONTINUATION_SITES) {
        EXPECT_TRUE(s.callee == 0x085A7A || s.callee == 0x085C36) << std::hex << s.caller;
        EXPECT_GT(s.continuation, s.caller) << std::hex << s.caller;
        EXPECT_LT(s.continuation - s.caller, 0x20u) << std::hex << s.caller;
    }
    // A table with a calling routine but without its continuation fails the check; with
    // both it passes.
    const dispatch_entry without[] = {{0x0630E0, dummy_routine}, {0, nullptr}};
    std::vector<continuation_site> missing = missing_continuations(without, 1);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].continuation, 0x0630FCu);
    const dispatch_entry with[] = {{0x0630E0, dummy_routine}, {0x0630FC, dummy_routine}, {0, nullptr}};
    EXPECT_TRUE(missing_continuations(with, 2).empty());
}

// The priority copy: the parent's high-priority bit (bit 7 of art_tile's high byte) and
// its priority word; the object's other art bits kept.
TEST_F(Continuations, CopyTheParentsPriority) {
    for (uint8_t parent_art : {0x80, 0x7F}) {
        for (uint8_t own_art : {0x80, 0x25}) {
            SetUp();
            put_object(PARENT, 0x3F0000);
            fixture_ram_write8(slot(PARENT) + OBJ_ART_TILE, parent_art);
            fixture_ram_write16(slot(PARENT) + OBJ_PRIORITY, 0x0300);
            put_object(OBJ, 0x3F0000);
            fixture_ram_write8(slot(OBJ) + OBJ_ART_TILE, own_art);
            fixture_ram_write16(slot(OBJ) + OBJ_PARENT, slot_word(PARENT));
            run_on(0x085A5A, OBJ);
            EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_ART_TILE), (own_art & 0x7F) | (parent_art & 0x80));
            EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_PRIORITY), 0x0300);
            EXPECT_EQ(A1, slot_a0(PARENT));
        }
    }
}

// The one-time check: without the parent's bit nothing changes and the check runs again
// next frame; with it the object takes the bit (not the priority word), the code after
// the call runs in this frame and is the object's routine from the next frame on.
TEST_F(Continuations, OneTimePriorityCheck) {
    put_object(PARENT, 0x3F0000);
    fixture_ram_write16(slot(PARENT) + OBJ_PRIORITY, 0x0300);
    put_object(OBJ, CHECK_CALLER);
    fixture_ram_write8(slot(OBJ) + OBJ_ART_TILE, 0x25);
    fixture_ram_write16(slot(OBJ) + OBJ_PARENT, slot_word(PARENT));
    for (int frame = 0; frame < 2; frame++) {
        EXPECT_EQ(pass(), (std::vector<Event>{CALLED, AFTER_CALL}));
        EXPECT_EQ(code(), CHECK_CALLER);
        EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_ART_TILE), 0x25);
    }
    fixture_ram_write8(slot(PARENT) + OBJ_ART_TILE, 0x80);
    EXPECT_EQ(pass(), (std::vector<Event>{CALLED, AFTER_CALL}));
    EXPECT_EQ(code(), CHECK_CONTINUATION);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_ART_TILE), 0xA5);
    EXPECT_EQ(fixture_ram_read16(slot(OBJ) + OBJ_PRIORITY), PRIORITY);
    EXPECT_EQ(pass(), (std::vector<Event>{CONTINUED}));
}

// Parking drops the calling routine's return address: over every pass the stack
// balances, the code after the call never runs and the objects after it still run. The
// parked object is displayed (with the parked mappings) until the sprite builder has
// seen it on screen; then the continuation is its routine, first run one frame later.
TEST_F(Continuations, ParkUntilSeen) {
    put_object(OBJ, PARK_CALLER);
    fixture_ram_write16(slot(OBJ) + OBJ_X, 0x0280);
    EXPECT_EQ(pass(), (std::vector<Event>{CALLED}));
    EXPECT_EQ(code(), 0x085AD2u);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ) + OBJ_CALLBACK), PARK_CONTINUATION);
    EXPECT_EQ(fixture_ram_read32(slot(OBJ) + OBJ_MAPPINGS), 0x085B08u);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_RENDER_FLAGS), 0x04);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_WIDTH_PIXELS), 0x20);
    EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_HEIGHT_PIXELS), 0x20);
    EXPECT_TRUE(displayed(OBJ));

    EXPECT_TRUE(pass().empty());
    EXPECT_TRUE(displayed(OBJ));
    EXPECT_EQ(code(), 0x085AD2u);

    fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x84);   // drawn on screen
    EXPECT_TRUE(pass().empty());
    EXPECT_EQ(code(), PARK_CONTINUATION);
    EXPECT_FALSE(displayed(OBJ));
    EXPECT_EQ(pass(), (std::vector<Event>{CONTINUED}));
}

// An object already on screen when it parks gets its continuation as code pointer in the
// same frame; the continuation first runs in the next.
TEST_F(Continuations, ParkWhileOnScreen) {
    put_object(OBJ, PARK_CALLER);
    fixture_ram_write8(slot(OBJ) + OBJ_RENDER_FLAGS, 0x80);
    EXPECT_EQ(pass(), (std::vector<Event>{CALLED}));
    EXPECT_EQ(code(), PARK_CONTINUATION);
    EXPECT_FALSE(displayed(OBJ));
    EXPECT_EQ(pass(), (std::vector<Event>{CONTINUED}));
}

// A parked object outside the x window is deleted; its respawn entry, when it has one, is
// released (bit 7 only).
TEST_F(Continuations, ParkOutsideTheWindow) {
    for (bool with_entry : {true, false}) {
        SetUp();
        fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
        put_object(OBJ, PARK_CALLER, 0x0800);
        fixture_ram_write16(slot(OBJ) + OBJ_RESPAWN_ENTRY, with_entry ? (RESPAWN_BYTE & 0xFFFF) : 0);
        EXPECT_EQ(pass(), (std::vector<Event>{CALLED}));
        EXPECT_EQ(code(), 0u);
        EXPECT_FALSE(displayed(OBJ));
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), with_entry ? 0x43 : 0xC3);
        for (uint32_t i = 0; i < OBJECT_SLOT_SIZE; i++) EXPECT_EQ(fixture_ram_read8(slot(OBJ) + i), 0);
    }
}

// The camera trigger inside its box (edges included): the camera bits of +$27 by the
// marks (equal leaves a bit clear), the code after the call runs in this frame and
// becomes the object's routine, D0/D1 = camera y/x, A1 = record + 8.
TEST_F(Continuations, CameraTriggerInsideTheBox) {
    struct Case {
        uint16_t cam_x, cam_y;
        uint8_t bits;   // +$27 bits 7 and 6
    };
    const Case cases[] = {
        {0x300, 0x100, 0x00}, {0x400, 0x200, 0xC0}, {0x380, 0x180, 0x00},
        {0x381, 0x180, 0x40}, {0x380, 0x181, 0x80},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(CAMERA_X, c.cam_x);
        fixture_ram_write16(CAMERA_Y, c.cam_y);
        put_object(OBJ, TRIGGER_CALLER);
        fixture_ram_write8(slot(OBJ) + OBJ_CAMERA_BITS, 0x3F);
        // The trigger's registers as the code after the call sees them: run it directly.
        A0 = slot_a0(OBJ);
        A1 = CAMERA_BOX;
        fixture_call_result r = fixture_call(0x085C36, TRIGGER_CONTINUATION);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(r.unwound, 0);
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_x << "," << c.cam_y);
        EXPECT_EQ(fixture_ram_read8(slot(OBJ) + OBJ_CAMERA_BITS), 0x3F | c.bits);
        EXPECT_EQ(code(), TRIGGER_CONTINUATION);
        EXPECT_EQ(D0 & 0xFFFF, c.cam_y);
        EXPECT_EQ(D1 & 0xFFFF, c.cam_x);
        EXPECT_EQ(A1, CAMERA_BOX + 8);

        // Over a pass from the calling routine: the code after the call runs in the same
        // frame; the next frame runs the continuation without the box test.
        put_object(OBJ, TRIGGER_CALLER);
        EXPECT_EQ(pass(), (std::vector<Event>{CALLED, AFTER_CALL}));
        EXPECT_EQ(code(), TRIGGER_CONTINUATION);
        fixture_ram_write16(CAMERA_X, 0);
        EXPECT_EQ(pass(), (std::vector<Event>{CONTINUED}));
    }
}

// Outside the box the trigger drops the calling routine's return address: the stack
// balances over the pass, the code after the call does not run, the objects after it
// still run, and the calling routine runs from its start next frame; out of the despawn
// window the object is deleted (its respawn entry released).
TEST_F(Continuations, CameraTriggerOutsideTheBox) {
    struct Case {
        uint16_t cam_x, cam_y;
    };
    const Case cases[] = {{0x2FF, 0x180}, {0x401, 0x180}, {0x380, 0x0FF}, {0x380, 0x201}};
    for (const Case& c : cases) {
        SetUp();
        fixture_ram_write16(CAMERA_X, c.cam_x);
        fixture_ram_write16(CAMERA_Y, c.cam_y);
        put_object(OBJ, TRIGGER_CALLER, 0x0200);
        fixture_ram_write16(slot(OBJ) + OBJ_RESPAWN_ENTRY, RESPAWN_BYTE & 0xFFFF);
        for (int frame = 0; frame < 3; frame++) {
            EXPECT_EQ(pass(), (std::vector<Event>{CALLED})) << std::hex << c.cam_x << "," << c.cam_y;
            EXPECT_EQ(code(), TRIGGER_CALLER);
            EXPECT_FALSE(displayed(OBJ));
        }
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0xC3);
    }
    SetUp();
    fixture_ram_write16(CAMERA_X_COARSE, 0x1000);
    put_object(OBJ, TRIGGER_CALLER, 0x0200);
    fixture_ram_write16(slot(OBJ) + OBJ_RESPAWN_ENTRY, RESPAWN_BYTE & 0xFFFF);
    EXPECT_EQ(pass(), (std::vector<Event>{CALLED}));
    EXPECT_EQ(code(), 0u);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0x43);
}
