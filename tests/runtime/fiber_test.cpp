// Fibers on their own: values a function keeps across a switch (in the registers a call
// must preserve, integer and floating point), a new fiber's stack alignment, direct
// switches between two fibers, and each fiber's own floating-point rounding mode.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/fiber.h"

namespace {

// The host fiber of these tests: the thread's converted fiber when the runtime already
// made one (another test of this executable started it), else a conversion of our own.
struct host_guard {
    fiber* host;
    bool converted;
    host_guard() {
        host = fiber_current();
        converted = host == nullptr;
        if (converted) host = fiber_convert_thread();
    }
    ~host_guard() {
        if (converted) fiber_revert_thread();
    }
};

// A mix of integer and floating-point work whose values stay live across every call.
struct mix {
    uint64_t a = 1, b = 2, c = 3, d = 5, e = 7, g = 11;
    double x = 0.5, y = 1.25;
    void step() {
        a = a * 3 + b;
        b ^= a >> 3;
        c += a + b;
        d = d * 5 + c;
        e += d ^ c;
        g = g * 7 + e;
        x = x * 1.0001 + y;
        y = y * 0.9999 + x * 1e-6;
    }
    uint64_t digest() const { return a ^ b ^ c ^ d ^ e ^ g; }
};

struct worker {
    fiber* back;
    int rounds;
    uint64_t digest;
    double value;
    char text[32];
    uintptr_t frame_address;
};

void worker_entry(void* p) {
    worker* w = (worker*)p;
    w->frame_address = (uintptr_t)__builtin_frame_address(0);
    // Locals, not the record: the compiler keeps them in registers across the switches.
    uint64_t a = 1, b = 2, c = 3, d = 5, e = 7, g = 11;
    double x = 0.5, y = 1.25;
    for (int i = 0; i < w->rounds; i++) {
        a = a * 3 + b;
        b ^= a >> 3;
        c += a + b;
        d = d * 5 + c;
        e += d ^ c;
        g = g * 7 + e;
        x = x * 1.0001 + y;
        y = y * 0.9999 + x * 1e-6;
        fiber_switch(w->back);
    }
    w->digest = a ^ b ^ c ^ d ^ e ^ g;
    w->value = x + y;
    // Formatting a double uses aligned vector moves: a misaligned stack would fault here.
    snprintf(w->text, sizeof w->text, "%.3f", x);
    for (;;) fiber_switch(w->back);
}

TEST(Fiber, ValuesSurviveSwitchesOnBothSidesAndTheStackIsAligned) {
    host_guard guard;
    ASSERT_NE(guard.host, nullptr);
    worker w{};
    w.back = guard.host;
    w.rounds = 1000;
    fiber* f = fiber_create(0, 0, worker_entry, &w);
    ASSERT_NE(f, nullptr);

    mix reference;
    uint64_t a = 9, b = 4;
    double z = 0.25;
    for (int i = 0; i <= w.rounds; i++) {
        fiber_switch(f);
        if (i < w.rounds) reference.step();
        a = a * 6364136223846793005ull + b;
        b += a >> 7;
        z = z * 1.5 - 0.125;
        EXPECT_EQ(fiber_current(), guard.host);
    }
    // The host's own values, recomputed without switching.
    uint64_t ra = 9, rb = 4;
    double rz = 0.25;
    for (int i = 0; i <= w.rounds; i++) {
        ra = ra * 6364136223846793005ull + rb;
        rb += ra >> 7;
        rz = rz * 1.5 - 0.125;
    }
    EXPECT_EQ(a, ra);
    EXPECT_EQ(b, rb);
    EXPECT_EQ(z, rz);
    EXPECT_EQ(w.digest, reference.digest());
    EXPECT_EQ(w.value, reference.x + reference.y);
    char expect[32];
    snprintf(expect, sizeof expect, "%.3f", reference.x);
    EXPECT_STREQ(w.text, expect);
    EXPECT_EQ(w.frame_address % 16, 0u);
    fiber_destroy(f);
}

// Two fibers hand over to each other directly; the host sees the order of their steps.
struct relay {
    fiber* host;
    fiber* other;
    char* log;
    char mark;
};

void relay_entry(void* p) {
    relay* r = (relay*)p;
    for (;;) {
        size_t n = strlen(r->log);
        r->log[n] = r->mark;
        r->log[n + 1] = '\0';
        fiber_switch(r->other ? r->other : r->host);
    }
}

TEST(Fiber, FibersSwitchToEachOtherDirectly) {
    host_guard guard;
    char log[64] = "";
    relay second{guard.host, nullptr, log, 'b'};
    relay first{guard.host, nullptr, log, 'a'};
    fiber* fb = fiber_create(0, 0, relay_entry, &second);
    fiber* fa = fiber_create(0, 0, relay_entry, &first);
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    first.other = fb;  // a hands over to b, b back to the host
    for (int i = 0; i < 3; i++) {
        fiber_switch(fa);
        EXPECT_EQ(fiber_current(), guard.host);
    }
    EXPECT_STREQ(log, "ababab");
    fiber_destroy(fa);
    fiber_destroy(fb);
}

// Each fiber keeps its own rounding mode, as with user contexts.
struct rounding {
    fiber* host;
    int seen_after_switch;
};

void rounding_entry(void* p) {
    rounding* r = (rounding*)p;
    fesetround(FE_DOWNWARD);
    fiber_switch(r->host);
    r->seen_after_switch = fegetround();
    fesetround(FE_TONEAREST);
    for (;;) fiber_switch(r->host);
}

TEST(Fiber, EachFiberKeepsItsRoundingMode) {
    host_guard guard;
    ASSERT_EQ(fegetround(), FE_TONEAREST);
    rounding r{guard.host, -1};
    fiber* f = fiber_create(0, 0, rounding_entry, &r);
    ASSERT_NE(f, nullptr);
    fiber_switch(f);
    EXPECT_EQ(fegetround(), FE_TONEAREST);
    fesetround(FE_UPWARD);
    fiber_switch(f);
    EXPECT_EQ(r.seen_after_switch, FE_DOWNWARD);
    EXPECT_EQ(fegetround(), FE_UPWARD);
    fesetround(FE_TONEAREST);
    fiber_destroy(f);
}

}  // namespace
