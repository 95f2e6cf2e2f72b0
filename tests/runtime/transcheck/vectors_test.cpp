// The translation check's timing tables against the public per-instruction vectors
// (data-register forms, ../shared/testdata/m68k_alu): each vector's opcode is decoded into
// the instruction's text, read by the model, and must give 2 bytes and the vector's cycle
// count; the forms whose time the fixed rules replace are listed in one table below, and
// for those the fixed value is checked instead (with the vector's own time explained).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/transcheck/m68k_model.h"

namespace {

struct vector_line {
    uint16_t opcode;
    std::string mnemonic;
    uint32_t d[8];   // data registers before
    uint32_t sr;     // status register before
    int cycles;
    std::string text;
};

std::vector<vector_line> load(const std::string& file) {
    std::vector<vector_line> out;
    std::string cmd = "gzip -dc '" + std::string(TSL_TESTDATA_DIR) + "/m68k_alu/" + file + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        vector_line v;
        char mn[32];
        unsigned op, b[9], cycles;
        const char* at = strstr(buf, "cycles ");
        if (!at || sscanf(at, "cycles %x", &cycles) != 1) continue;
        if (sscanf(buf, "%x %31s | %x %x %x %x %x %x %x %x %x |", &op, mn, &b[0], &b[1], &b[2], &b[3], &b[4],
                   &b[5], &b[6], &b[7], &b[8]) != 11)
            continue;
        v.opcode = (uint16_t)op;
        v.mnemonic = mn;
        for (int i = 0; i < 8; i++) v.d[i] = b[i];
        v.sr = b[8];
        v.cycles = (int)cycles;
        v.text = buf;
        out.push_back(v);
    }
    pclose(p);
    return out;
}

const char* const kCond[16] = {"T", "F", "HI", "LS", "CC", "CS", "NE", "EQ",
                               "VC", "VS", "PL", "MI", "GE", "LT", "GT", "LE"};

bool cond_true(int cc, uint32_t sr) {
    bool c = sr & 1, v = sr & 2, z = sr & 4, n = sr & 8;
    switch (cc) {
    case 0: return true;
    case 1: return false;
    case 2: return !c && !z;
    case 3: return c || z;
    case 4: return !c;
    case 5: return c;
    case 6: return !z;
    case 7: return z;
    case 8: return !v;
    case 9: return v;
    case 10: return !n;
    case 11: return n;
    case 12: return n == v;
    case 13: return n != v;
    case 14: return !z && n == v;
    default: return z || n != v;
    }
}

std::string dn(int r) { return "D" + std::to_string(r & 7); }
const char* size_suffix(int s) { return s == 0 ? ".B" : s == 1 ? ".W" : ".L"; }

// The instruction text of a data-register opcode of the vectors; "" when unknown.
std::string decode(uint16_t op) {
    int top = op >> 12, rx = (op >> 9) & 7, ry = op & 7, size = (op >> 6) & 3, mode = (op >> 3) & 7;
    int opmode = (op >> 6) & 7;
    switch (top) {
    case 0x0:
        if ((op & 0x0138) == 0x0100) {  // dynamic bit operations on Dn
            static const char* const names[4] = {"BTST", "BCHG", "BCLR", "BSET"};
            return std::string(names[size]) + " " + dn(rx) + "," + dn(ry);
        }
        return "";
    case 0x1: case 0x2: case 0x3: {
        if (mode != 0 || ((op >> 6) & 7) != 0) return "";
        const char* s = top == 1 ? ".B" : top == 3 ? ".W" : ".L";
        return std::string("MOVE") + s + " " + dn(ry) + "," + dn(rx);
    }
    case 0x4:
        if ((op & 0xFFF8) == 0x4840) return "SWAP " + dn(ry);
        if ((op & 0xFFF8) == 0x4880) return "EXT.W " + dn(ry);
        if ((op & 0xFFF8) == 0x48C0) return "EXT.L " + dn(ry);
        if ((op & 0xFFF8) == 0x4800) return "NBCD " + dn(ry);
        if ((op & 0xFFF8) == 0x4AC0) return "TAS " + dn(ry);
        if ((op & 0xF1F8) == 0x4180) return "CHK " + dn(ry) + "," + dn(rx);
        if (mode == 0 && size != 3) {
            switch (op & 0xFF00) {
            case 0x4000: return std::string("NEGX") + size_suffix(size) + " " + dn(ry);
            case 0x4200: return std::string("CLR") + size_suffix(size) + " " + dn(ry);
            case 0x4400: return std::string("NEG") + size_suffix(size) + " " + dn(ry);
            case 0x4600: return std::string("NOT") + size_suffix(size) + " " + dn(ry);
            case 0x4A00: return std::string("TST") + size_suffix(size) + " " + dn(ry);
            }
        }
        return "";
    case 0x5:
        if (size == 3 && mode == 0) return std::string("S") + kCond[(op >> 8) & 15] + " " + dn(ry);
        if (mode == 0 && size != 3)
            return std::string((op & 0x100) ? "SUBQ" : "ADDQ") + size_suffix(size) + " #" +
                   std::to_string(rx == 0 ? 8 : rx) + "," + dn(ry);
        return "";
    case 0x7:
        if (op & 0x100) return "";
        return "MOVEQ #" + std::to_string((int)(int8_t)(op & 0xFF)) + "," + dn(rx);
    case 0x8: case 0x9: case 0xB: case 0xC: case 0xD: {
        if (mode != 0 && mode != 1) return "";
        if (top == 0x8 && opmode == 3) return "DIVU " + dn(ry) + "," + dn(rx);
        if (top == 0x8 && opmode == 7) return "DIVS " + dn(ry) + "," + dn(rx);
        if (top == 0xC && opmode == 3) return "MULU " + dn(ry) + "," + dn(rx);
        if (top == 0xC && opmode == 7) return "MULS " + dn(ry) + "," + dn(rx);
        if (top == 0xC && (op & 0x1F8) == 0x140) return "EXG " + dn(rx) + "," + dn(ry);
        if ((top == 0x8 || top == 0xC) && (op & 0x1F8) == 0x100)
            return std::string(top == 0x8 ? "SBCD " : "ABCD ") + dn(ry) + "," + dn(rx);
        if ((top == 0x9 || top == 0xD) && opmode >= 4 && opmode <= 6 && mode == 0)
            return std::string(top == 0x9 ? "SUBX" : "ADDX") + size_suffix(opmode - 4) + " " + dn(ry) + "," + dn(rx);
        if (top == 0xB && opmode >= 4 && opmode <= 6 && mode == 0)
            return std::string("EOR") + size_suffix(opmode - 4) + " " + dn(rx) + "," + dn(ry);
        if (opmode <= 2 && mode == 0) {
            const char* name = top == 0x8 ? "OR" : top == 0x9 ? "SUB" : top == 0xB ? "CMP" : top == 0xC ? "AND" : "ADD";
            return std::string(name) + size_suffix(opmode) + " " + dn(ry) + "," + dn(rx);
        }
        return "";
    }
    case 0xE: {
        if (size == 3) return "";
        static const char* const kinds[4] = {"AS", "LS", "ROX", "RO"};
        std::string name = std::string(kinds[(op >> 3) & 3]) + ((op & 0x100) ? "L" : "R") + size_suffix(size);
        if (op & 0x20) return name + " " + dn(rx) + "," + dn(ry);
        return name + " #" + std::to_string(rx == 0 ? 8 : rx) + "," + dn(ry);
    }
    default:
        return "";
    }
}

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int reg_x(const vector_line& v) { return (v.opcode >> 9) & 7; }
int reg_y(const vector_line& v) { return v.opcode & 7; }
bool is_long(const vector_line& v) { return ((v.opcode >> 6) & 3) == 2; }

// Forms whose published time depends on the data: which vectors they cover, the count the
// fixed rules give instead, and the vector's own time as the published rule gives it (a
// bound where that has no short closed form). CHK needs no entry: the vectors hold only
// CHK without the trap, which takes the fixed 10.
struct deviation {
    const char* form;
    const char* reason;
    bool (*covers)(const std::string& text, const vector_line& v);
    int (*fixed)(const vector_line& v);
    int (*published)(const vector_line& v);  // the vector's time, or null when only bounded
    int bound;                               // the published maximum
};

const deviation kDeviations[] = {
    {"ASL ASR LSL LSR ROL ROR ROXL ROXR by a data register",
     "published 6+2n (.B/.W) or 8+2n (.L) with n the register's count modulo 64; fixed at n = 21",
     [](const std::string&, const vector_line& v) { return (v.opcode >> 12) == 0xE && (v.opcode & 0x20) != 0; },
     [](const vector_line& v) { return is_long(v) ? 50 : 48; },
     [](const vector_line& v) { return (is_long(v) ? 8 : 6) + 2 * (int)(v.d[reg_x(v)] & 63); }, 0},
    {"MULU Dn,Dn", "published 38+2n with n the 1 bits of the source; fixed at n = 8",
     [](const std::string& t, const vector_line&) { return starts(t, "MULU "); },
     [](const vector_line&) { return 54; },
     [](const vector_line& v) { return 38 + 2 * tc_mulu_ones(v.d[reg_y(v)] & 0xFFFF); }, 0},
    {"MULS Dn,Dn", "published 38+2n with n the 01 and 10 pairs of the source with a 0 appended; fixed at n = 8",
     [](const std::string& t, const vector_line&) { return starts(t, "MULS "); },
     [](const vector_line&) { return 54; },
     [](const vector_line& v) { return 38 + 2 * tc_muls_pairs(v.d[reg_y(v)] & 0xFFFF); }, 0},
    {"DIVU Dn,Dn", "published time depends on the quotient's bits (10 on overflow, at most 140); fixed at 136",
     [](const std::string& t, const vector_line&) { return starts(t, "DIVU "); },
     [](const vector_line&) { return 136; }, nullptr, 140},
    {"DIVS Dn,Dn", "published time depends on the quotient's bits and the signs (at most 158); fixed at 150",
     [](const std::string& t, const vector_line&) { return starts(t, "DIVS "); },
     [](const vector_line&) { return 150; }, nullptr, 158},
    {"Scc Dn", "published 6 when the condition holds on the flags, else 4; fixed as if the flags were clear",
     [](const std::string&, const vector_line& v) { return (v.opcode >> 12) == 0x5 && ((v.opcode >> 6) & 3) == 3; },
     [](const vector_line& v) { return cond_true((v.opcode >> 8) & 15, 0) ? 6 : 4; },
     [](const vector_line& v) { return cond_true((v.opcode >> 8) & 15, v.sr) ? 6 : 4; }, 0},
    {"BCHG BSET Dn,Dn", "published maximum 8; 6 for bit numbers below 16",
     [](const std::string& t, const vector_line&) { return starts(t, "BCHG ") || starts(t, "BSET "); },
     [](const vector_line&) { return 8; },
     [](const vector_line& v) { return (v.d[reg_x(v)] & 31) < 16 ? 6 : 8; }, 0},
    {"BCLR Dn,Dn", "published maximum 10; 8 for bit numbers below 16",
     [](const std::string& t, const vector_line&) { return starts(t, "BCLR "); },
     [](const vector_line&) { return 10; },
     [](const vector_line& v) { return (v.d[reg_x(v)] & 31) < 16 ? 8 : 10; }, 0},
};

TEST(TransCheckVectors, DataRegisterFormsMatchThePublishedTimes) {
    const char* const files[] = {
        "ABCD", "ADD.b", "ADD.l", "ADD.w", "ADDX.b", "ADDX.l", "ADDX.w", "AND.b", "AND.l", "AND.w",
        "ASL.b", "ASL.l", "ASL.w", "ASR.b", "ASR.l", "ASR.w", "BCHG", "BCLR", "BSET", "BTST",
        "CHK", "CLR.b", "CLR.l", "CLR.w", "CMP.b", "CMP.l", "CMP.w", "DIVS", "DIVU", "EOR.b",
        "EOR.l", "EOR.w", "EXG", "EXT.l", "EXT.w", "LSL.b", "LSL.l", "LSL.w", "LSR.b", "LSR.l",
        "LSR.w", "MOVE.b", "MOVE.l", "MOVE.q", "MOVE.w", "MULS", "MULU", "NBCD", "NEG.b", "NEG.l",
        "NEG.w", "NEGX.b", "NEGX.l", "NEGX.w", "NOT.b", "NOT.l", "NOT.w", "OR.b", "OR.l", "OR.w",
        "ROL.b", "ROL.l", "ROL.w", "ROR.b", "ROR.l", "ROR.w", "ROXL.b", "ROXL.l", "ROXL.w", "ROXR.b",
        "ROXR.l", "ROXR.w", "SBCD", "SUB.b", "SUB.l", "SUB.w", "SUBX.b", "SUBX.l", "SUBX.w", "SWAP",
        "Scc", "TAS", "TST.b", "TST.l", "TST.w",
    };
    const size_t deviations = sizeof kDeviations / sizeof kDeviations[0];
    std::vector<bool> deviation_met(deviations, false);
    for (const char* file : files) {
        std::vector<vector_line> lines = load(std::string(file) + ".txt.gz");
        ASSERT_FALSE(lines.empty()) << file << ": no vectors read";
        for (const vector_line& v : lines) {
            std::string text = decode(v.opcode);
            ASSERT_FALSE(text.empty()) << file << ": opcode not decoded: " << v.text;
            tc_insn in;
            ASSERT_TRUE(tc_decode(text, &in)) << text << ": " << in.message;
            EXPECT_EQ(in.bytes, 2) << text;
            size_t dev = 0;
            while (dev < deviations && !kDeviations[dev].covers(text, v)) dev++;
            if (dev == deviations) {
                EXPECT_EQ(in.cycles, v.cycles) << text << " (" << v.text << ")";
                continue;
            }
            const deviation& d = kDeviations[dev];
            deviation_met[dev] = true;
            EXPECT_EQ(in.cycles, d.fixed(v)) << text << ": " << d.reason;
            if (d.published) {
                EXPECT_EQ(v.cycles, d.published(v)) << v.text << d.reason;
            } else {
                EXPECT_LE(v.cycles, d.bound) << v.text << d.reason;
            }
        }
    }
    // Every deviation in the table is one the vectors show.
    for (size_t i = 0; i < deviations; i++)
        EXPECT_TRUE(deviation_met[i]) << kDeviations[i].form << ": " << kDeviations[i].reason;
}

}  // namespace
