// Operation helpers beyond the per-instruction vectors: memory destinations through the
// bus, MOVEM orders, DBcc's counter, LINK/UNLK, and the sized stores.
#include <gtest/gtest.h>

#include "runtime/bus.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

class Ops : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x1000);
        fixture_reset();
    }
};

TEST_F(Ops, SizedStoresKeepTheRestOfTheRegister) {
    D0 = 0x12345678;
    move_b(0xFF, D0);
    EXPECT_EQ(D0, 0x123456FFu);
    EXPECT_TRUE(N());
    move_w(0, D0);
    EXPECT_EQ(D0, 0x12340000u);
    EXPECT_TRUE(Z());
    A0 = 0;
    movea_w(0x8000, A0);
    EXPECT_EQ(A0, 0xFFFF8000u);
    adda_w(0xFFFF, A0);
    EXPECT_EQ(A0, 0xFFFF7FFFu);
    EXPECT_EQ(abs_w(0xF600) & 0xFFFFFF, 0xFFF600u);
}

TEST_F(Ops, MemoryDestinationsReadThenWrite) {
    fixture_ram_write16(0xFF1000, 0x7FFF);
    uint32_t pos = g_bus_ring_pos;
    add_w_m(1, 0xFF1000);
    EXPECT_EQ(fixture_ram_read16(0xFF1000), 0x8000u);
    EXPECT_TRUE(V());
    EXPECT_TRUE(N());
    EXPECT_EQ(g_bus_ring_pos - pos, 2u);
    EXPECT_EQ(bus_access_ring[pos % BUS_RING_SIZE].kind, BUS_R16);
    EXPECT_EQ(bus_access_ring[(pos + 1) % BUS_RING_SIZE].kind, BUS_W16);
    fixture_ram_write8(0xFF1003, 0x01);
    bset_m(7, 0xFF1003);
    EXPECT_EQ(fixture_ram_read8(0xFF1003), 0x81u);
    EXPECT_TRUE(Z());  // the bit was clear
    bclr_m(8 + 0, 0xFF1003);  // memory bit numbers are modulo 8
    EXPECT_EQ(fixture_ram_read8(0xFF1003), 0x80u);
    EXPECT_FALSE(Z());
    fixture_ram_write16(0xFF1004, 0x8001);
    lsr_m(0xFF1004);
    EXPECT_EQ(fixture_ram_read16(0xFF1004), 0x4000u);
    EXPECT_TRUE(C());
    EXPECT_TRUE(X());
}

TEST_F(Ops, MovemPredecrementStoresD0LowestAndWritesTheAddressOnce) {
    for (int i = 0; i < 8; i++) g_cpu.D[i] = 0xD0 + i;
    for (int i = 0; i < 7; i++) g_cpu.A[i] = 0xA0 + i;
    A7 = 0xFFFE00;
    movem_l_store_predec(0x7FFF, A7);  // D0-D7/A0-A6: 15 registers
    EXPECT_EQ(A7, 0xFFFE00u - 60u);
    EXPECT_EQ(fixture_ram_read32(0xFFFE00 - 60), 0xD0u);
    EXPECT_EQ(fixture_ram_read32(0xFFFE00 - 4), 0xA6u);
    for (int i = 0; i < 8; i++) g_cpu.D[i] = 0;
    movem_l_load_postinc(0x00FF, A7);
    for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], 0xD0u + i);
    EXPECT_EQ(A7, 0xFFFE00u - 28u);
    // Word loads are sign-extended to 32 bits, also into data registers.
    fixture_ram_write16(0xFF2000, 0x8001);
    fixture_ram_write16(0xFF2002, 0x0002);
    EXPECT_EQ(movem_w_load(0x0101, 0xFF2000), 0xFF2004u);
    EXPECT_EQ(D0, 0xFFFF8001u);
    EXPECT_EQ(A0, 0x00000002u);
}

TEST_F(Ops, DbraCountsTheLowWordDownToMinusOne) {
    D1 = 0xABCD0002;
    int loops = 1;
    while (dbra(D1)) loops++;
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(D1, 0xABCDFFFFu);
}

TEST_F(Ops, LinkAndUnlinkMakeAFrame) {
    A6 = 0x11111111;
    A7 = 0xFFFE00;
    link_frame(A6, -8);
    EXPECT_EQ(A6, 0xFFFDFCu);
    EXPECT_EQ(A7, 0xFFFDF4u);
    EXPECT_EQ(fixture_ram_read32(0xFFFDFC), 0x11111111u);
    unlk_frame(A6);
    EXPECT_EQ(A6, 0x11111111u);
    EXPECT_EQ(A7, 0xFFFE00u);
}

// BCD on bytes that are not BCD, beyond the shared vectors. The digits are corrected by 6
// (and 0x60) as the binary borrows and carries say; C and X also come on when the
// correction itself borrows or carries. Z starts set and only a non-zero result clears it.
TEST_F(Ops, BcdOnBytesThatAreNotBcd) {
    struct Case {
        char op;          // 'S' SBCD s,d; 'N' NBCD s; 'A' ABCD s,d
        uint8_t s, d, x;
        uint8_t result;
        uint16_t ccr;     // X N Z V C
    };
    const Case cases[] = {
        {'S', 0xEC, 0xF1, 0, 0xFF, SR_X | SR_N | SR_C},           // SBCD D1,D3 of the 68000
        {'S', 0x0B, 0x10, 0, 0xFF, SR_X | SR_N | SR_C},
        {'S', 0x0A, 0x10, 1, 0xFF, SR_X | SR_N | SR_C},
        {'S', 0x0F, 0x0F, 1, 0x99, SR_X | SR_N | SR_C},
        {'S', 0x01, 0x9A, 0, 0x99, SR_N},
        {'S', 0x9A, 0x00, 0, 0x00, SR_X | SR_Z | SR_C},
        {'S', 0x5A, 0xA5, 0, 0x45, 0},
        {'S', 0x00, 0x05, 1, 0x04, 0},
        {'N', 0x05, 0, 0, 0x95, SR_X | SR_N | SR_C},
        {'N', 0x0A, 0, 0, 0x90, SR_X | SR_N | SR_C},
        {'N', 0xFA, 0, 0, 0xA0, SR_X | SR_N | SR_C},
        {'N', 0x9A, 0, 0, 0x00, SR_X | SR_Z | SR_C},
        {'N', 0x00, 0, 1, 0x99, SR_X | SR_N | SR_C},
        {'A', 0x0A, 0x8A, 0, 0x9A, SR_N},
        {'A', 0x0F, 0x90, 0, 0x05, SR_X | SR_C},
        {'A', 0xFF, 0xFF, 1, 0x65, SR_X | SR_C},
        {'A', 0x9A, 0x00, 0, 0x00, SR_X | SR_Z | SR_C},
        {'A', 0x0F, 0x0F, 0, 0x24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " s=" << std::hex << int(c.s) << " d=" << int(c.d)
                                        << " x=" << int(c.x));
        g_cpu.SR = (uint16_t)(0x2700 | SR_Z | (c.x ? SR_X : 0));
        D1 = 0x12345600u | c.s;
        D3 = 0xABCDEF00u | c.d;
        if (c.op == 'S') sbcd(D1, D3);
        else if (c.op == 'A') abcd(D1, D3);
        else nbcd(D1);
        uint32_t& out = c.op == 'N' ? D1 : D3;
        EXPECT_EQ(out & 0xFF, c.result);
        EXPECT_EQ(out & ~0xFFu, c.op == 'N' ? 0x12345600u : 0xABCDEF00u);
        EXPECT_EQ(g_cpu.SR & SR_CCR_MASK, c.ccr);
    }
}

TEST_F(Ops, ConditionCodesByOpcodeNumber) {
    struct cond_case {
        uint16_t ccr;
        uint16_t true_mask;  // bit c set when condition c holds
    } cases[] = {
        {0x00, 0b0101010101010101},  // nothing set: T HI CC NE VC PL GE GT
        {SR_Z, 0b1001010110011001},  // Z: T LS CC EQ VC PL GE LE
        {SR_N, 0b1010100101010101},  // N: T HI CC NE VC MI LT LE
        {SR_N | SR_V, 0b0101101001010101},
        {SR_C, 0b0101010101101001},
    };
    for (const cond_case& c : cases) {
        g_cpu.SR = (uint16_t)(0x2700 | c.ccr);
        for (uint32_t code = 0; code < 16; code++)
            EXPECT_EQ(m68k_cond(code), ((c.true_mask >> code) & 1) != 0) << "ccr " << c.ccr << " cond " << code;
    }
}

}  // namespace
