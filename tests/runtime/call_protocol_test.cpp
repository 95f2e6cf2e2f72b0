// Calls, returns, unwinds and jumps by address, with the cycles they charge: the call
// protocol of JSR/BSR, a routine that drops its own return address, RTE, jump chains in
// the dispatcher's loop, and the worked example's cycle counts.
#include <gtest/gtest.h>

#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "tests/runtime/test_routines.h"
#include "tests/support/fixture.h"

// ---- Routines ----------------------------------------------------------------------------

uint32_t func_7E0100(uint32_t);
// Outer caller: calls the middle routine, then marks that it continued.
uint32_t func_7E0000(uint32_t) {
    JSR(0x7E0006, func_7E0100, 18);
    add_l(1, D7);                                   charge(8);
    RTS();
}

uint32_t func_7E0200(uint32_t);
// Middle routine: its callee drops the return address, so nothing after the JSR runs.
uint32_t func_7E0100(uint32_t) {
    JSR(0x7E0106, func_7E0200, 18);
    moveq(0x7F, D6);                                charge(4);
    RTS();
}

// Drops its own return address (ADDQ.L #4,A7), then returns: ends its caller too.
uint32_t func_7E0200(uint32_t) {
    adda_l(4, A7); discard_return();                charge(8);
    moveq(1, D5);                                   charge(4);
    RTS();
}

// A plain leaf: D0 += 1.
uint32_t func_7E0300(uint32_t) {
    add_l(1, D0);                                   charge(8);
    RTS();
}

// Ends with RTE at its top level.
uint32_t func_7E0310(uint32_t) {
    RTE();
}

// Pushes a frame of its own (D1 as the program counter, 0x0015 as the status) and returns
// from exception into it: continues at D1 on this call level.
uint32_t func_7E0320(uint32_t) {
    move_l_m(D1, pd_l(A7));                         charge(12);  // MOVE.L D1,-(A7)
    move_w_m(0x0015, pd_w(A7));                     charge(12);  // MOVE.W #$15,-(A7)
    RTE_RESUME();                                                // RTE
}

// The resumed address: marks that it ran and returns to the caller of 0x7E0320.
uint32_t func_7E0330(uint32_t) {
    moveq(0x33, D2);                                charge(4);   // MOVEQ #$33,D2
    RTS();                                                       // RTS
}

// Jump chain: two pieces jumping to each other until D0 runs out; each piece records the
// native stack position it runs at.
static uintptr_t s_chain_min_sp = UINTPTR_MAX, s_chain_max_sp = 0;
static void note_chain_depth() {
    char here;
    uintptr_t p = (uintptr_t)&here;
    if (p < s_chain_min_sp) s_chain_min_sp = p;
    if (p > s_chain_max_sp) s_chain_max_sp = p;
}
uint32_t func_7E0400(uint32_t) {
    note_chain_depth();
    tst_l(D0);                                      charge(4);
    if (Z()) { charge(8); RTS(); }                  // BEQ.S not taken charge: 8 on both paths
    charge(8);
    JMP(0x7E0410);
}
uint32_t func_7E0410(uint32_t) {
    note_chain_depth();
    sub_l(1, D0);                                   charge(8);
    charge(10);                                     // BRA.S
    JMP(0x7E0400);
}

// Jumps to itself forever.
uint32_t func_7E0420(uint32_t) {
    charge(10);
    JMP(0x7E0420);
}

// The worked example of the cycle rules (a copy of the game's random-number routine at a
// test address): seed = 41 * seed folded into 16 bits.
uint32_t func_7E1D24(uint32_t) {
    D1 = read32(0xFFF636); flags_move_l(D1);        charge(16);
    tst_w(D1);                                      charge(4);
    if (!Z()) { charge(10); goto seeded; }          // BNE.S: 10 on both paths
    charge(10);
    move_l(0x2A6D365B, D1);                         charge(12);
seeded:
    move_l(D1, D0);                                 charge(4);
    asl_l(2, D1);                                   charge(12);
    add_l(D0, D1);                                  charge(8);
    asl_l(3, D1);                                   charge(14);
    add_l(D0, D1);                                  charge(8);
    move_w(D1, D0);                                 charge(4);
    swap_words(D1);                                 charge(4);
    add_w(D1, D0);                                  charge(4);
    move_w(D0, D1);                                 charge(4);
    swap_words(D1);                                 charge(4);
    write32(0xFFF636, D1); flags_move_l(D1);        charge(16);
    RTS();
}

// Calls the worked example by JSR abs.w (18).
uint32_t func_7E1000(uint32_t) {
    JSR(0x7E1004, func_7E1D24, 18);
    RTS();
}

// ---- Tests -------------------------------------------------------------------------------

class CallProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
    }
};

TEST_F(CallProtocol, DroppedReturnAddressEndsTheCallerAndRestoresTheStack) {
    g_cpu.A[7] = 0xFFFD00;
    fixture_call_result r = fixture_call(0x7E0000, 0x123456);
    EXPECT_EQ(g_cpu.D[5], 1u);          // the dropper ran
    EXPECT_EQ(g_cpu.D[6], 0u);          // the middle routine's rest did not run
    EXPECT_EQ(g_cpu.D[7], 1u);          // the outer caller continued after its JSR
    EXPECT_EQ(g_cpu.A[7], 0xFFFD00u);   // and the stack is back where it was
    EXPECT_FALSE(r.unwound);
    EXPECT_EQ(g_split_sp_popped, 0);
    EXPECT_EQ(*g_rte_pending_ptr, 0);
    // dropper 8+4+16, middle's JSR 18 on the unwind path, outer JSR 18 + 8 + RTS 16.
    EXPECT_EQ(r.cycles, 28u + 18u + 18u + 8u + 16u);
    // The return addresses were pushed on the emulated stack as longs.
    EXPECT_EQ(fixture_ram_read32(0xFFFCFC), 0x123456u);
    EXPECT_EQ(fixture_ram_read32(0xFFFCF8), 0x7E0006u);
    EXPECT_EQ(fixture_ram_read32(0xFFFCF4), 0x7E0106u);
}

TEST_F(CallProtocol, PushReturnClampsTheStackToItsTop) {
    g_cpu.A[7] = 0xFFFF80;  // above the stack top
    recomp_push_return(0x00ABCDEF);
    EXPECT_EQ(g_cpu.A[7], 0xFFFDFCu);
    EXPECT_EQ(fixture_ram_read32(0xFFFDFC), 0xABCDEFu);
}

TEST_F(CallProtocol, RteAtTopLevelLeavesTheUnwindFlagSet) {
    fixture_ram_write16(0xFFFE00, 0x2300);
    fixture_ram_write32(0xFFFE02, 0x00001234);
    g_cpu.A[7] = 0xFFFE00;
    uint32_t r = recomp_call_addr(0x7E0310);
    (void)r;
    EXPECT_EQ(*g_rte_pending_ptr, 1);
    EXPECT_EQ(g_cpu.SR, 0x2300);
    EXPECT_EQ(g_cpu.PC, 0x1234u);
    EXPECT_EQ(g_cpu.A[7], 0xFFFE06u);
    *g_rte_pending_ptr = 0;
}

TEST_F(CallProtocol, RteIntoAFrameOfItsOwnContinuesOnTheSameLevel) {
    g_cpu.A[7] = 0xFFFD00;
    g_cpu.D[1] = 0x7E0330;
    fixture_call_result r = fixture_call(0x7E0320, 0x123456);
    EXPECT_EQ(g_cpu.D[2], 0x33u);        // the resumed address ran
    EXPECT_EQ(g_cpu.SR, 0x0010);         // the pushed status; the MOVEQ then kept only X
    EXPECT_EQ(g_cpu.PC, 0x7E0330u);
    EXPECT_EQ(g_cpu.A[7], 0xFFFD00u);    // the frame is gone and the call balanced
    EXPECT_FALSE(r.unwound);
    EXPECT_EQ(*g_rte_pending_ptr, 0);
    EXPECT_EQ(r.cycles, 12u + 12u + 20u + 4u + 16u);
}

TEST_F(CallProtocol, JumpChainsRunAtConstantNativeStackDepth) {
    g_cpu.D[0] = 200000;
    s_chain_min_sp = UINTPTR_MAX;
    s_chain_max_sp = 0;
    fixture_call_result r = fixture_call(0x7E0400);
    EXPECT_EQ(g_cpu.D[0], 0u);
    EXPECT_EQ(s_chain_min_sp, s_chain_max_sp);
    EXPECT_EQ(r.instructions, 200000u * 4u + 3u);
}

TEST_F(CallProtocol, WorkedExampleChargesItsCycles) {
    struct seed_case {
        uint32_t seed;
        uint32_t cycles;
    } cases[] = {{0x00010001, 128}, {0x12340000, 140}, {0, 140}};
    for (const seed_case& c : cases) {
        fixture_ram_write32(0xFFF636, c.seed);
        uint32_t seed = c.seed;
        if ((seed & 0xFFFF) == 0) seed = 0x2A6D365B;
        uint32_t m = seed * 41;
        uint32_t expect = ((((m & 0xFFFF) + (m >> 16)) & 0xFFFF) << 16) | (m & 0xFFFF);
        fixture_call_result r = fixture_call(0x7E1D24);
        EXPECT_EQ(r.cycles, c.cycles) << std::hex << c.seed;
        EXPECT_EQ(fixture_ram_read32(0xFFF636), expect) << std::hex << c.seed;
        EXPECT_EQ(g_cpu.D[1], expect);
        // Through a JSR abs.w the caller adds 18 after the return, and its own RTS 16.
        fixture_ram_write32(0xFFF636, c.seed);
        r = fixture_call(0x7E1000);
        EXPECT_EQ(r.cycles, c.cycles + 18 + 16);
    }
}

TEST_F(CallProtocol, NullRoutineAndCallFuncOpenTheirOwnFrame) {
    EXPECT_EQ(recomp_call_func(nullptr), 0u);
    EXPECT_EQ(g_recomp_tail_frame, nullptr);
    g_cpu.D[0] = 5;
    recomp_call_func(func_7E0300);
    EXPECT_EQ(g_cpu.D[0], 6u);
    EXPECT_EQ(g_recomp_tail_frame, nullptr);
}

using CallProtocolDeath = CallProtocol;

TEST_F(CallProtocolDeath, TailCallWithoutFrameEndsWithStatus2) {
    EXPECT_EXIT(recomp_tail_call(0x12345678), ::testing::ExitedWithCode(2),
                "recompiled tail call without dispatch frame at \\$345678");
}

TEST_F(CallProtocolDeath, DispatchRunawayEndsWithStatus2) {
    EXPECT_EXIT(recomp_call_addr(0x7E0420), ::testing::ExitedWithCode(2),
                "recompiled tail-dispatch runaway at \\$7E0420");
}
