// The 68000 operation helpers against the public per-instruction vectors (data-register
// forms): every line's opcode is decoded into the helper a translated routine would call,
// run on the line's registers, and the data registers and SR compared with the expected
// state. The runtime's divide rules (no exception on a zero divisor) do not meet these
// vectors, which contain no division by zero; they are tested separately below.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/translated.h"

namespace {

struct vector_line {
    uint16_t opcode;
    std::string mnemonic;
    uint32_t before[9];  // D0-D7, SR
    uint32_t after[9];
    std::string text;
};

std::vector<vector_line> load_vectors(const std::string& file) {
    std::vector<vector_line> out;
    std::string cmd = "gzip -dc '" + std::string(TSL_TESTDATA_DIR) + "/m68k_alu/" + file + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        vector_line v;
        char mn[32];
        unsigned op;
        unsigned b[9], a[9];
        int n = sscanf(buf, "%x %31s | %x %x %x %x %x %x %x %x %x | => %x %x %x %x %x %x %x %x %x |", &op, mn, &b[0],
                       &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &a[0], &a[1], &a[2], &a[3], &a[4],
                       &a[5], &a[6], &a[7], &a[8]);
        if (n != 20) continue;
        v.opcode = (uint16_t)op;
        v.mnemonic = mn;
        for (int i = 0; i < 9; i++) {
            v.before[i] = b[i];
            v.after[i] = a[i];
        }
        v.text = buf;
        out.push_back(v);
    }
    pclose(p);
    return out;
}

uint32_t& dreg(int n) { return g_cpu.D[n & 7]; }

// Runs one data-register instruction through the helpers. Returns false for an opcode
// this decoder does not know (which fails the test).
bool execute(uint16_t op, const std::string& mn) {
    const int rx = (op >> 9) & 7;  // bits 9-11
    const int ry = op & 7;         // bits 0-2
    const int size = (op >> 6) & 3;
    const std::string base = mn.substr(0, mn.find('.'));
    const int top = op >> 12;

    auto sized = [&](void (*b)(uint32_t, uint32_t&), void (*w)(uint32_t, uint32_t&), void (*l)(uint32_t, uint32_t&),
                     uint32_t s, uint32_t& d) {
        if (size == 0) b(s, d);
        else if (size == 1) w(s, d);
        else l(s, d);
    };
    auto sized1 = [&](void (*b)(uint32_t&), void (*w)(uint32_t&), void (*l)(uint32_t&), uint32_t& d) {
        if (size == 0) b(d);
        else if (size == 1) w(d);
        else l(d);
    };
    auto quick = [&]() -> uint32_t { return rx == 0 ? 8u : (uint32_t)rx; };

    if (base == "ADD") {
        if (top == 0x5) sized(add_b, add_w, add_l, quick(), dreg(ry));
        else sized(add_b, add_w, add_l, dreg(ry), dreg(rx));
    } else if (base == "SUB") {
        if (top == 0x5) sized(sub_b, sub_w, sub_l, quick(), dreg(ry));
        else sized(sub_b, sub_w, sub_l, dreg(ry), dreg(rx));
    } else if (base == "ADDX") {
        sized(addx_b, addx_w, addx_l, dreg(ry), dreg(rx));
    } else if (base == "SUBX") {
        sized(subx_b, subx_w, subx_l, dreg(ry), dreg(rx));
    } else if (base == "AND") {
        sized(and_b, and_w, and_l, dreg(ry), dreg(rx));
    } else if (base == "OR") {
        sized(or_b, or_w, or_l, dreg(ry), dreg(rx));
    } else if (base == "EOR") {
        sized(eor_b, eor_w, eor_l, dreg(rx), dreg(ry));
    } else if (base == "CMP") {
        uint32_t s = dreg(ry), d = dreg(rx);
        if (size == 0) cmp_b(s, d);
        else if (size == 1) cmp_w(s, d);
        else cmp_l(s, d);
    } else if (base == "MOVE" && mn == "MOVE.q") {
        moveq(op & 0xFF, dreg(rx));
    } else if (base == "MOVE") {
        uint32_t s = dreg(ry);
        if (top == 1) move_b(s, dreg(rx));
        else if (top == 3) move_w(s, dreg(rx));
        else move_l(s, dreg(rx));
    } else if (top == 0xE) {
        uint32_t count = (op & 0x20) ? dreg(rx) : (rx == 0 ? 8u : (uint32_t)rx);
        bool left = (op & 0x100) != 0;
        int type = (op >> 3) & 3;
        typedef void (*shift_fn)(uint32_t, uint32_t&);
        static const shift_fn table[4][2][3] = {
            {{asr_b, asr_w, asr_l}, {asl_b, asl_w, asl_l}},
            {{lsr_b, lsr_w, lsr_l}, {lsl_b, lsl_w, lsl_l}},
            {{roxr_b, roxr_w, roxr_l}, {roxl_b, roxl_w, roxl_l}},
            {{ror_b, ror_w, ror_l}, {rol_b, rol_w, rol_l}},
        };
        table[type][left ? 1 : 0][size](count, dreg(ry));
    } else if (base == "NEG") {
        sized1(neg_b, neg_w, neg_l, dreg(ry));
    } else if (base == "NEGX") {
        sized1(negx_b, negx_w, negx_l, dreg(ry));
    } else if (base == "NOT") {
        sized1(not_b, not_w, not_l, dreg(ry));
    } else if (base == "CLR") {
        sized1(clr_b, clr_w, clr_l, dreg(ry));
    } else if (base == "TST") {
        uint32_t v = dreg(ry);
        if (size == 0) tst_b(v);
        else if (size == 1) tst_w(v);
        else tst_l(v);
    } else if (base == "EXT") {
        if (mn == "EXT.w") ext_w(dreg(ry));
        else ext_l(dreg(ry));
    } else if (base == "SWAP") {
        swap_words(dreg(ry));
    } else if (base == "NBCD") {
        nbcd(dreg(ry));
    } else if (base == "TAS") {
        tas(dreg(ry));
    } else if (base == "Scc") {
        scc(m68k_cond((op >> 8) & 15), dreg(ry));
    } else if (base == "MULU") {
        mulu(dreg(ry), dreg(rx));
    } else if (base == "MULS") {
        muls(dreg(ry), dreg(rx));
    } else if (base == "DIVU") {
        divu(dreg(ry), dreg(rx));
    } else if (base == "DIVS") {
        divs(dreg(ry), dreg(rx));
    } else if (base == "CHK") {
        EXPECT_FALSE(chk_w(dreg(ry), dreg(rx))) << "vectors hold only CHK within bounds";
    } else if (base == "ABCD") {
        abcd(dreg(ry), dreg(rx));
    } else if (base == "SBCD") {
        sbcd(dreg(ry), dreg(rx));
    } else if (base == "BTST") {
        btst_l(dreg(rx), dreg(ry));
    } else if (base == "BCHG") {
        bchg_l(dreg(rx), dreg(ry));
    } else if (base == "BCLR") {
        bclr_l(dreg(rx), dreg(ry));
    } else if (base == "BSET") {
        bset_l(dreg(rx), dreg(ry));
    } else if (base == "EXG") {
        exg(dreg(rx), dreg(ry));
    } else {
        return false;
    }
    return true;
}

const char* const kFiles[] = {
    "ABCD",   "ADD.b",  "ADD.l",  "ADD.w",  "ADDX.b", "ADDX.l", "ADDX.w", "AND.b",  "AND.l",  "AND.w",  "ASL.b",
    "ASL.l",  "ASL.w",  "ASR.b",  "ASR.l",  "ASR.w",  "BCHG",   "BCLR",   "BSET",   "BTST",   "CHK",    "CLR.b",
    "CLR.l",  "CLR.w",  "CMP.b",  "CMP.l",  "CMP.w",  "DIVS",   "DIVU",   "EOR.b",  "EOR.l",  "EOR.w",  "EXG",
    "EXT.l",  "EXT.w",  "LSL.b",  "LSL.l",  "LSL.w",  "LSR.b",  "LSR.l",  "LSR.w",  "MOVE.b", "MOVE.l", "MOVE.q",
    "MOVE.w", "MULS",   "MULU",   "NBCD",   "NEG.b",  "NEG.l",  "NEG.w",  "NEGX.b", "NEGX.l", "NEGX.w", "NOT.b",
    "NOT.l",  "NOT.w",  "OR.b",   "OR.l",   "OR.w",   "ROL.b",  "ROL.l",  "ROL.w",  "ROR.b",  "ROR.l",  "ROR.w",
    "ROXL.b", "ROXL.l", "ROXL.w", "ROXR.b", "ROXR.l", "ROXR.w", "SBCD",   "SUB.b",  "SUB.l",  "SUB.w",  "SUBX.b",
    "SUBX.l", "SUBX.w", "SWAP",   "Scc",    "TAS",    "TST.b",  "TST.l",  "TST.w",
};

class AluVectors : public ::testing::TestWithParam<const char*> {};

TEST_P(AluVectors, HelpersMatchEveryVector) {
    std::vector<vector_line> lines = load_vectors(std::string(GetParam()) + ".txt.gz");
    ASSERT_FALSE(lines.empty()) << "no vectors read for " << GetParam();
    for (const vector_line& v : lines) {
        memset(&g_cpu, 0, sizeof g_cpu);
        for (int i = 0; i < 8; i++) g_cpu.D[i] = v.before[i];
        g_cpu.SR = (uint16_t)v.before[8];
        ASSERT_TRUE(execute(v.opcode, v.mnemonic)) << "undecoded: " << v.text;
        for (int i = 0; i < 8; i++) EXPECT_EQ(g_cpu.D[i], v.after[i]) << "D" << i << " in " << v.text;
        EXPECT_EQ(g_cpu.SR, v.after[8]) << "SR in " << v.text;
        if (HasFailure()) return;  // the first failing line is enough to see the fault
    }
}

INSTANTIATE_TEST_SUITE_P(M68k, AluVectors, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

// The runtime's fixed divide rules: no exception on a zero divisor (destination kept, N
// and Z from its low word, V and C cleared); an overflowing quotient sets V, clears C and
// keeps the destination, N, Z and X.
TEST(M68kDivide, ZeroDivisorAndOverflowRules) {
    struct divide_case {
        bool is_signed;
        uint32_t dividend, divisor;
        uint16_t sr_before;
        uint32_t expect_d;
        uint16_t expect_sr;
    } cases[] = {
        {false, 0x00012345, 0x0000, 0x2703, 0x00012345, 0x2700},  // DIVU #0: low word 0x2345: N0 Z0
        {false, 0x00018000, 0x0000, 0x2713, 0x00018000, 0x2718},  // low word negative: N, X kept
        {false, 0x12340000, 0xFFFF0000, 0x2701, 0x12340000, 0x2704},  // divisor's low word is 0; Z from 0x0000
        {true, 0xFFFF0000, 0x0000, 0x2700, 0xFFFF0000, 0x2704},   // DIVS #0
        {false, 0x00100000, 0x0001, 0x270D, 0x00100000, 0x270E},  // quotient 0x100000 overflows: V, C clear, N Z kept
        {true, 0x80000000, 0xFFFF, 0x2711, 0x80000000, 0x2712},   // -2^31 / -1 overflows
        {false, 0x0001000F, 0x0010, 0x2700, 0x000F1000, 0x2700},  // fits: 0x1000 remainder 0xF
        {true, 0xFFFFFFF9, 0x0002, 0x2700, 0xFFFFFFFD, 0x2708},   // -7 / 2 = -3 remainder -1
    };
    for (const divide_case& c : cases) {
        g_cpu.SR = c.sr_before;
        uint32_t d = c.dividend;
        if (c.is_signed) divs(c.divisor, d);
        else divu(c.divisor, d);
        EXPECT_EQ(d, c.expect_d) << std::hex << c.dividend << " / " << c.divisor;
        EXPECT_EQ(g_cpu.SR, c.expect_sr) << std::hex << c.dividend << " / " << c.divisor;
    }
}

}  // namespace
