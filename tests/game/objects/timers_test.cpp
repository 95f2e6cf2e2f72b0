// Bobbing and the count-down with callback: the swing of a bobbing velocity between its
// limits (y and x), the reversals that hold a velocity for a frame, the counted bob's
// answer, and when the count-down jumps to the callback.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/framework_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t SLOT = 0xFFB128;
constexpr uint32_t SLOT_A0 = 0xFFFFB128;
constexpr uint32_t CALLBACK = 0x3F3100;
constexpr uint32_t AFTER = 0x3F3110;           // test routine: calls the count-down, then marks

int s_callback_calls;
uint32_t s_callback_a1;
int s_after_marks;

uint32_t test_callback(uint32_t) {
    s_callback_calls++;
    s_callback_a1 = A1;
    return 0;
}
// A caller of the count-down that goes on after it: the callback's return comes back here.
uint32_t test_after(uint32_t) {
    JSR_ADDR(0x3F3114, 0x08488A, 18);
    s_after_marks++;
    RTS();
}

struct Bob {
    uint32_t routine;
    uint32_t vel, limit, accel;
    uint8_t bit;
};
const Bob kBobs[] = {{0x0847E6, OBJ_YVEL, 0x3E, 0x40, 0x01}, {0x08482A, OBJ_XVEL, 0x3A, 0x3C, 0x08}};

class Timers : public ::testing::Test {
protected:
    std::vector<dispatch_entry> table;
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
        install_framework_routines(table, {{CALLBACK, test_callback}, {AFTER, test_after}});
        fixture_ram_write32(SLOT + OBJ_CALLBACK, CALLBACK);
        s_callback_calls = 0;
        s_after_marks = 0;
    }
    void TearDown() override { restore_program_routines(); }
    fixture_call_result call(uint32_t routine) {
        A0 = SLOT_A0;
        fixture_call_result r = fixture_call(routine);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A0, SLOT_A0);
        return r;
    }
    void set_bob(const Bob& b, uint16_t vel, uint16_t limit, uint16_t accel, bool rising) {
        fixture_ram_write16(SLOT + b.vel, vel);
        fixture_ram_write16(SLOT + b.limit, limit);
        fixture_ram_write16(SLOT + b.accel, accel);
        fixture_ram_write8(SLOT + 0x38, rising ? b.bit : 0);
    }
    uint16_t vel(const Bob& b) { return fixture_ram_read16(SLOT + b.vel); }
    bool rising(const Bob& b) { return (fixture_ram_read8(SLOT + 0x38) & b.bit) != 0; }
};

}  // namespace

// From 0 with limit $100 and acceleration $10, falling: down by $10 a frame to $FF10, held
// there for one frame (the reversal), up to $F0, held, and down again.
TEST_F(Timers, BobSwingsBetweenItsLimits) {
    for (const Bob& b : kBobs) {
        SCOPED_TRACE(testing::Message() << std::hex << b.routine);
        set_bob(b, 0, 0x100, 0x10, false);
        std::vector<uint16_t> seen;
        std::vector<int> reversals;
        for (int frame = 1; frame <= 48; frame++) {
            call(b.routine);
            seen.push_back(vel(b));
            if (D3 == 1) reversals.push_back(frame);
            EXPECT_EQ(D1 & 0xFFFF, vel(b));
        }
        EXPECT_EQ(seen[0], 0xFFF0u);
        EXPECT_EQ(seen[14], 0xFF10u);
        EXPECT_EQ(seen[15], 0xFF10u);            // frame 16: reversed, held
        EXPECT_EQ(seen[16], 0xFF20u);
        EXPECT_EQ(seen[45], 0x00F0u);            // frame 46
        EXPECT_EQ(seen[46], 0x00F0u);            // frame 47: reversed, held
        EXPECT_EQ(seen[47], 0x00E0u);
        EXPECT_EQ(reversals, (std::vector<int>{16, 47}));
        EXPECT_FALSE(rising(b));
        // The other axis's direction bit is not touched.
        EXPECT_EQ(fixture_ram_read8(SLOT + 0x38) & ~b.bit & 0x09, 0);
    }
}

// Reversals: at or past +limit while rising reverses at once and keeps the velocity; an
// acceleration of twice the limit reverses twice in one falling call and stores the
// velocity minus one acceleration.
TEST_F(Timers, BobReversalEdges) {
    for (const Bob& b : kBobs) {
        SCOPED_TRACE(testing::Message() << std::hex << b.routine);
        set_bob(b, 0x0120, 0x100, 0x10, true);
        call(b.routine);
        EXPECT_EQ(vel(b), 0x0120u);
        EXPECT_EQ(D3, 1u);
        EXPECT_FALSE(rising(b));
        EXPECT_EQ(D0 & 0xFFFF, 0xFFF0u);         // the acceleration for the new direction

        set_bob(b, 0x0010, 0x10, 0x20, false);
        call(b.routine);
        EXPECT_EQ(vel(b), 0xFFF0u);
        EXPECT_EQ(D3, 1u);
        EXPECT_FALSE(rising(b));

        set_bob(b, 0x0000, 0x100, 0x10, true);
        call(b.routine);
        EXPECT_EQ(vel(b), 0x0010u);
        EXPECT_EQ(D3, 0u);
        EXPECT_EQ(D2 & 0xFFFF, 0x0100u);
    }
}

// The counted bob: a frame without a reversal leaves the count and returns Z set; a count
// of N reports the end (D0 = 1, Z clear) on reversal N + 1 and again after.
TEST_F(Timers, CountedBob) {
    const Bob& b = kBobs[0];
    // No reversal.
    set_bob(b, 0, 0x100, 0x10, false);
    fixture_ram_write8(SLOT + 0x39, 5);
    D0 = 0x1234;
    call(0x08486E);
    EXPECT_TRUE(Z());
    EXPECT_EQ(fixture_ram_read8(SLOT + 0x39), 5u);
    // Count 1: the first reversal leaves 0 (D0 = 0, Z set), the second -1 (D0 = 1, Z clear),
    // the third -2 (D0 = 1).
    struct Case {
        uint8_t count_after;
        uint32_t d0;
        bool z;
    } cases[] = {{0, 0, true}, {0xFF, 1, false}, {0xFE, 1, false}};
    fixture_ram_write8(SLOT + 0x39, 1);
    for (const Case& c : cases) {
        set_bob(b, 0x0120, 0x100, 0x10, true);   // reverses at once
        call(0x08486E);
        EXPECT_EQ(fixture_ram_read8(SLOT + 0x39), c.count_after);
        EXPECT_EQ(D2 & 0xFF, c.count_after);
        EXPECT_EQ(D0, c.d0);
        EXPECT_EQ(Z(), c.z);
    }
}

// The count-down: a timer of T runs out on call T + 1 and jumps to the callback (A1 = its
// address), whose return goes to the count-down's caller; $8000 first becomes $7FFF.
TEST_F(Timers, CountDownWithCallback) {
    struct Case {
        uint16_t timer;
        int runs_out_on;
    } cases[] = {{0, 1}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        s_callback_calls = 0;
        s_after_marks = 0;
        fixture_ram_write16(SLOT + OBJ_TIMER, c.timer);
        for (int n = 1; n <= c.runs_out_on; n++) {
            call(AFTER);
            EXPECT_EQ(s_callback_calls, n == c.runs_out_on ? 1 : 0);
            EXPECT_EQ(s_after_marks, n);
        }
        EXPECT_EQ(s_callback_a1, CALLBACK);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_TIMER), 0xFFFFu);
    }
    fixture_ram_write16(SLOT + OBJ_TIMER, 0x8000);
    s_callback_calls = 0;
    call(0x08488A);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_TIMER), 0x7FFFu);
    EXPECT_EQ(s_callback_calls, 0);
}
