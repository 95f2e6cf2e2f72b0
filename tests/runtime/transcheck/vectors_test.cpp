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

// Forms whose published time depends on the data: the count the check uses instead, and
// how the vectors' own time comes about (checked where it has a closed form).
struct deviation {
    const char* form;         // the instruction text starts with one of these (space-separated)
    const char* fixed;        // the count the rules fix
    const char* reason;
};

const deviation kDeviations[] = {
    {"ASL ASR LSL LSR ROL ROR ROXL ROXR (by Dn)", "48 .B/.W, 50 .L",
     "published 6+2n/8+2n with n the count in the register (mod 64); fixed at the time of a count of 21"},
    {"MULU Dn", "54", "published 38+2n with n the 1 bits of the source; fixed at n = 8"},
    {"MULS Dn", "54", "published 38+2n with n the 01/10 pairs of the source with a 0 appended; fixed at n = 8"},
    {"DIVU Dn", "136", "published time depends on the quotient (10 on overflow, at most 140)"},
    {"DIVS Dn", "150", "published time depends on the quotient and signs (16 on overflow, at most 158)"},
    {"Scc Dn", "6 when the condition holds with CCR clear, else 4",
     "published 6 when the condition holds on the actual flags, else 4"},
    {"BCHG BSET Dn,Dn", "8", "published maximum; 6 for bit numbers below 16"},
    {"BCLR Dn,Dn", "10", "published maximum; 8 for bit numbers below 16"},
};

bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Which deviation applies to a decoded instruction (-1: none, the vector must match).
int deviation_of(const std::string& text, uint16_t op) {
    bool shift = (op >> 12) == 0xE;
    if (shift && (op & 0x20)) return 0;
    if (starts(text, "MULU ")) return 1;
    if (starts(text, "MULS ")) return 2;
    if (starts(text, "DIVU ")) return 3;
    if (starts(text, "DIVS ")) return 4;
    if ((op >> 12) == 0x5 && ((op >> 6) & 3) == 3) return 5;
    if (starts(text, "BCHG ") || starts(text, "BSET ")) return 6;
    if (starts(text, "BCLR ")) return 7;
    return -1;
}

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
    std::vector<bool> deviation_met(sizeof kDeviations / sizeof kDeviations[0], false);
    for (const char* file : files) {
        std::vector<vector_line> lines = load(std::string(file) + ".txt.gz");
        ASSERT_FALSE(lines.empty()) << file << ": no vectors read";
        for (const vector_line& v : lines) {
            std::string text = decode(v.opcode);
            ASSERT_FALSE(text.empty()) << file << ": opcode not decoded: " << v.text;
            tc_insn in;
            ASSERT_TRUE(tc_decode(text, &in)) << text << ": " << in.message;
            EXPECT_EQ(in.bytes, 2) << text;
            int dev = deviation_of(text, v.opcode);
            if (dev < 0) {
                EXPECT_EQ(in.cycles, v.cycles) << text << " (" << v.text << ")";
                continue;
            }
            deviation_met[(size_t)dev] = true;
            int rx = (v.opcode >> 9) & 7, ry = v.opcode & 7, size = (v.opcode >> 6) & 3;
            switch (dev) {
            case 0: {
                EXPECT_EQ(in.cycles, size == 2 ? 50 : 48) << text;
                int n = (int)(v.d[rx] & 63);
                EXPECT_EQ(v.cycles, (size == 2 ? 8 : 6) + 2 * n) << v.text;
                break;
            }
            case 1:
                EXPECT_EQ(in.cycles, 54) << text;
                EXPECT_EQ(v.cycles, 38 + 2 * tc_mulu_ones(v.d[ry] & 0xFFFF)) << v.text;
                break;
            case 2:
                EXPECT_EQ(in.cycles, 54) << text;
                EXPECT_EQ(v.cycles, 38 + 2 * tc_muls_pairs(v.d[ry] & 0xFFFF)) << v.text;
                break;
            case 3:
                EXPECT_EQ(in.cycles, 136) << text;
                EXPECT_LE(v.cycles, 140) << v.text;
                break;
            case 4:
                EXPECT_EQ(in.cycles, 150) << text;
                EXPECT_LE(v.cycles, 158) << v.text;
                break;
            case 5: {
                int cc = (v.opcode >> 8) & 15;
                EXPECT_EQ(in.cycles, cond_true(cc, 0) ? 6 : 4) << text;
                EXPECT_EQ(v.cycles, cond_true(cc, v.sr) ? 6 : 4) << v.text;
                break;
            }
            case 6:
            case 7: {
                int fixed = dev == 6 ? 8 : 10;
                EXPECT_EQ(in.cycles, fixed) << text;
                EXPECT_EQ(v.cycles, fixed - ((v.d[rx] & 31) < 16 ? 2 : 0)) << v.text;
                break;
            }
            }
        }
    }
    // Every deviation in the table is one the vectors show.
    for (size_t i = 0; i < deviation_met.size(); i++)
        EXPECT_TRUE(deviation_met[i]) << kDeviations[i].form << ": " << kDeviations[i].reason;
}

}  // namespace
