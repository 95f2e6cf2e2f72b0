// The translation check's source scanner: small translated sources, correct and wrong,
// each wrong one giving its finding at the line of the fault and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/transcheck/m68k_model.h"
#include "runtime/transcheck/transcheck.h"

namespace {

std::vector<tc_finding> check(const std::vector<tc_source>& sources) {
    tc_result r;
    tc_check(sources, &r);
    return r.findings;
}

// 1-based line of the first line that contains `marker`.
int line_of(const std::string& text, const std::string& marker) {
    size_t at = text.find(marker);
    if (at == std::string::npos) return -1;
    int line = 1;
    for (size_t i = 0; i < at; i++) line += text[i] == '\n';
    return line;
}

std::string describe(const std::vector<tc_finding>& fs) {
    std::string s;
    for (const tc_finding& f : fs)
        s += "\n  " + f.path + ":" + std::to_string(f.line) + ": " + tc_kind_name(f.kind) + ": " + f.message;
    return s.empty() ? " (none)" : s;
}

// The worked example of the translation rules, a body with an entry switch and its thin
// entries, a one-line routine, a call, branches by label and by address, and a
// fall-through into another file's body.
const char* const kCorrect = R"(#include "runtime/translated.h"

// Pseudo-random word.
uint32_t func_001D24(uint32_t) {
    move_l(read32(RANDOM_SEED), D1);                charge(16);  // MOVE.L ($F636).w,D1
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto seeded;                           // BNE.S seeded
    move_l(0x2A6D365B, D1);                         charge(12);  // MOVE.L #$2A6D365B,D1
seeded:
    move_l(D1, D0);                                 charge(4);   // MOVE.L D1,D0
    asl_l(2, D1);                                   charge(12);  // ASL.L #2,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    asl_l(3, D1);                                   charge(14);  // ASL.L #3,D1
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_l_m(D1, RANDOM_SEED);                      charge(16);  // MOVE.L D1,($F636).w
    RTS();                                                       // RTS
}

/* A body: entries at 0x001D4C and 0x001D52; a charge in a string is no charge. */
static const char* const kName = "charge(99); // NOP";
static uint32_t tile_decode(uint32_t entry) {
    switch (entry) {
    case 0x001D52: goto loc_001D52;
    }
loc_001D4C:
    // An explanation on a line of its own.
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
    if (D7 == 0 || D6 <= 3) move_w(D6, D7);
next:
    charge(10); if (dbra(D0)) goto next;                         // DBF D0,next
loc_001D52:
    JSR(0x001D56, func_001D24, 18);                              // JSR ($1D24).w
    charge(8); if (Z()) goto done;                               // BEQ.S $001D5C
    JSR_ADDR(0x001D5A, A0, 16);                                  // JSR (A0)
    charge(10); goto loc_001D4C;                                 // BRA.S loc_001D4C
done:
    movea_l(0x001D64, A3);                          charge(8);   // LEA $1D64(PC),A3
    FALL_THROUGH(0x001D60);
}
uint32_t func_001D4C(uint32_t) { return tile_decode(0x001D4C); }
uint32_t func_001D68(uint32_t) { charge(10); JMP(0x001D52); }   // BRA.S $001D52
uint32_t func_001D52(uint32_t) {
    return tile_decode(0x001D52);
}
)";

const char* const kCorrectOther = R"(#include "runtime/translated.h"

static uint32_t writers(uint32_t entry) {
    switch (entry) {
    case 0x001D62: goto loc_001D62;
    }
loc_001D60:
    BSR(0x001D62, func_001D24, 18);                              // BSR.S $001D24
loc_001D62:
    charge(12); if (C()) JMP(0x001D4C);                          // BCS.W $001D4C
    RTS();                                                       // RTS
}
uint32_t func_001D60(uint32_t) { return writers(0x001D60); }
uint32_t func_001D62(uint32_t) { return writers(0x001D62); }

// The wait for vertical blank: host code, no instruction.
uint32_t func_001D18(uint32_t v) {
    move_to_sr(0x2300);
    return glue_yield_for_vblank(v);
}
)";

TEST(TransCheckScanner, CorrectSourcesGiveNoFinding) {
    tc_result r;
    tc_check({{"a.cpp", kCorrect}, {"b.cpp", kCorrectOther}}, &r);
    EXPECT_TRUE(r.findings.empty()) << describe(r.findings);
    EXPECT_EQ(r.files, 2);
    EXPECT_EQ(r.routines, 7);
    EXPECT_EQ(r.instructions, 16 + 7 + 1 + 3);

    // The worked example charges 128 cycles with the branch taken, 140 without.
    std::string text = kCorrect;
    int first = line_of(text, "uint32_t func_001D24"), last = line_of(text, "RTS();");
    int taken = 0, all = 0;
    size_t pos = 0;
    for (int line = 1; line <= last; line++) {
        size_t eol = text.find('\n', pos);
        std::string l = text.substr(pos, eol - pos);
        pos = eol + 1;
        size_t c = l.find("// ");
        if (line <= first || c == std::string::npos) continue;
        tc_insn in;
        ASSERT_TRUE(tc_decode(l.substr(c + 3), &in)) << l;
        all += in.cycles;
        if (l.find("#$2A6D365B") == std::string::npos) taken += in.cycles;
    }
    EXPECT_EQ(taken, 128);
    EXPECT_EQ(all, 140);
}

struct bad_case {
    const char* name;
    const char* source;
    struct expected {
        const char* marker;  // the finding's line contains this
        tc_kind kind;
        const char* says;    // part of the message
    } findings[3];
};

// Each source has one fault (more findings where the fault shows in more places).
const bad_case kBad[] = {
    {"wrong charge", R"(
uint32_t func_001000(uint32_t) {
    tst_w(D1);                                      charge(6);   // TST.W D1
    RTS();                                                       // RTS
}
)", {{"TST.W D1", TC_K_CHARGE, "charges 6 cycles, TST.W D1 takes 4"}}},

    {"fall-through lands off the next routine", R"(
uint32_t func_001000(uint32_t) {
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
    FALL_THROUGH(0x001006);
}
uint32_t func_001006(uint32_t) {
    RTS();                                                       // RTS
}
)", {{"FALL_THROUGH(", TC_K_FALL_THROUGH, "FALL_THROUGH(0x001006), but the code before it ends at $001004"}}},

    {"falls off its end", R"(
uint32_t func_001000(uint32_t) {
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
}
)", {{"}", TC_K_FALL_THROUGH, "falls off its end at $001004: end it with FALL_THROUGH(0x001004)"}}},

    {"gap that is no gap", R"(
uint32_t func_001000(uint32_t) {
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
    FALL_THROUGH_GAP(0x001004);
}
)", {{"FALL_THROUGH_GAP(", TC_K_FALL_THROUGH, "FALL_THROUGH_GAP(0x001004) needs code that ends below it, and it ends at $001004"}}},

    {"loc_ label at the wrong address", R"(
static uint32_t decode(uint32_t entry) {
    switch (entry) {
    case 0x001004: goto loc_001004;
    }
loc_001000:
    move_w(D6, D7);                                 charge(4);   // MOVE.W D6,D7
loc_001004:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return decode(0x001000); }
uint32_t func_001004(uint32_t) { return decode(0x001004); }
)", {{"loc_001004:", TC_K_LABEL, "loc_001004 is reached at $001002"}}},

    {"loc_ label below the code before it", R"(
static uint32_t body(uint32_t entry) {
loc_001000:
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
    RTS();                                                       // RTS
loc_001004:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
)", {{"loc_001004:", TC_K_LABEL, "loc_001004 lies below $001006"}}},

    {"wrong return address", R"(
uint32_t func_001000(uint32_t) {
    JSR(0x001006, func_002000, 18);                              // JSR ($2000).w
    RTS();                                                       // RTS
}
)", {{"JSR(", TC_K_RETURN_ADDRESS, "the call pushes 0x001006, the instruction ends at $001004"}}},

    {"branch comment and goto disagree", R"(
uint32_t func_001000(uint32_t) {
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto other;                            // BNE.S seeded
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
seeded:
    RTS();                                                       // RTS
other:
    RTS();                                                       // RTS
}
)", {{"BNE.S", TC_K_BRANCH, "BNE.S seeded names 'seeded', the code goes to 'other'"}}},

    {"branch address and JMP disagree", R"(
uint32_t func_001000(uint32_t) {
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (Z()) JMP(0x001038);                           // BEQ.S $001036
    RTS();                                                       // RTS
}
)", {{"BEQ.S", TC_K_BRANCH, "BEQ.S $001036, but the code jumps to $001038"}}},

    {"branch address and goto disagree", R"(
uint32_t func_001000(uint32_t) {
    charge(8); if (Z()) goto done;                               // BEQ.S $001006
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}
)", {{"BEQ.S", TC_K_BRANCH, "BEQ.S $001006, but the code goes to done at $001004"}}},

    {"conditional branch taken always", R"(
uint32_t func_001000(uint32_t) {
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); goto done;                                       // BNE.S done
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}
)", {{"BNE.S", TC_K_BRANCH, "BNE is conditional, but the code branches without a condition"}}},

    {"BRA under a condition", R"(
uint32_t func_001000(uint32_t) {
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(10); if (!Z()) goto done;                             // BRA.S done
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}
)", {{"BRA.S", TC_K_BRANCH, "BRA always branches, but the code tests a condition"}}},

    {"JMP to an address whose label is elsewhere", R"(
static uint32_t body(uint32_t entry) {
loc_001000:
    charge(10); goto loc_001006;                                 // JMP ($1004).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_001006:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
)", {{"JMP ($1004).w", TC_K_BRANCH, "JMP ($1004).w, but the code goes to loc_001006 at $001006"}}},

    {"an unparseable instruction in the middle of a body", R"(
static uint32_t body(uint32_t entry) {
loc_001000:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(0x1D64 + sext_w(D0)), D1);        charge(14);  // MOVE.W table(PC,D0.W),D1
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
loc_00100A:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
)", {{"MOVE.W table", TC_K_SYNTAX, "cannot parse"}}},

    {"branch to a label the function lacks", R"(
uint32_t func_001000(uint32_t) {
    charge(8); if (Z()) JMP(0x001D30);                           // BEQ.S done
    RTS();                                                       // RTS
}
)", {{"BEQ.S", TC_K_BRANCH, "no label 'done' in func_001000"}}},

    {"a .S branch to the next instruction", R"(
uint32_t func_001000(uint32_t) {
    charge(10); goto next;                                       // BRA.S next
next:
    RTS();                                                       // RTS
}
)", {{"BRA.S", TC_K_BRANCH, "displacement 0"}}},

    {"a .S branch out of reach", R"(
uint32_t func_001000(uint32_t) {
    charge(10); JMP(0x002000);                                   // BRA.S $002000
}
)", {{"BRA.S", TC_K_BRANCH, "displacement 4094 out of reach of .S"}}},

    {"routine runs past the next", R"(
uint32_t func_001000(uint32_t) {
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
    move_l_m(D1, 0xF63A);                           charge(16);  // MOVE.L D1,($F63A).w
    RTS();                                                       // RTS
}
uint32_t func_001006(uint32_t) {
    RTS();                                                       // RTS
}
)", {{"MOVE.L D1,($F63A).w", TC_K_OVERLAP, "runs past the start of func_001006 (t.cpp:7)"}}},

    {"two bodies over the same addresses", R"(
static uint32_t first(uint32_t entry) {
loc_001000:
    move_l(read32(0xF636), D1);                     charge(16);  // MOVE.L ($F636).w,D1
    move_l(read32(0xF63A), D2);                     charge(16);  // MOVE.L ($F63A).w,D2
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return first(0x001000); }
static uint32_t second(uint32_t entry) {
loc_001004:
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    RTS();                                                       // RTS
}
)", {{"MOVEQ #1,D1", TC_K_OVERLAP, "the code at $001004 overlaps first (t.cpp:2)"}}},

    {"unparseable instruction", R"(
uint32_t func_001000(uint32_t) {
    move_w(read16(0x1D64 + sext_w(D0)), D1);        charge(14);  // MOVE.W table(PC,D0.W),D1
    RTS();                                                       // RTS
}
)", {{"MOVE.W table", TC_K_SYNTAX, "cannot parse 'MOVE.W table(PC,D0.W),D1'"}}},

    {"instruction the 68000 cannot encode", R"(
uint32_t func_001000(uint32_t) {
    add_w(9, D0);                                   charge(4);   // ADDQ.W #9,D0
    RTS();                                                       // RTS
}
)", {{"ADDQ", TC_K_ENCODING, "data out of range 1..8"}}},

    {"PC-relative operand out of reach", R"(
uint32_t func_001000(uint32_t) {
    movea_l(0x00A000, A0);                          charge(8);   // LEA $A000(PC),A0
    RTS();                                                       // RTS
}
)", {{"LEA", TC_K_ENCODING, "$00A000(PC) is out of reach: displacement 36862"}}},

    {"charge without an instruction comment", R"(
uint32_t func_001000(uint32_t) {
    move_w(D0, D1);                                 charge(4);
    RTS();                                                       // RTS
}
)", {{"charge(4);", TC_K_COMMENT, "charges cycles without an instruction comment"}}},

    {"jump without an instruction comment", R"(
uint32_t func_001000(uint32_t) {
    charge(10);                                                  // BRA.S $001010
    JMP(0x001010);
}
)", {{"BRA.S", TC_K_BRANCH, "BRA without goto or JMP"}, {"JMP(", TC_K_COMMENT, "transfers control without"}}},

    {"trailing comment that is no instruction", R"(
uint32_t func_001000(uint32_t) {
    move_w(D0, D1);                                 charge(4);   // copy the count
    RTS();                                                       // RTS
}
)", {{"copy the count", TC_K_COMMENT, "trailing comment is not an instruction: 'copy the count'"}}},

    {"charge that is no literal", R"(
uint32_t func_001000(uint32_t) {
    add_w(1, D0);                                   charge(step ? 4 : 8); // ADDQ.W #1,D0
    RTS();                                                       // RTS
}
)", {{"ADDQ", TC_K_CHARGE, "charge(step ? 4 : 8) is not a literal number"}}},

    {"RTS written as a charge", R"(
uint32_t func_001000(uint32_t) {
    charge(16);                                                  // RTS
}
)", {{"RTS", TC_K_BRANCH, "RTS is written RTS()"}}},

    {"RTS() under an RTE comment", R"(
uint32_t func_001000(uint32_t) {
    RTS();                                                       // RTE
}
)", {{"RTE", TC_K_CHARGE, "charges 16 cycles, RTE takes 20"}, {"RTE", TC_K_BRANCH, "RTE is written RTE()"}}},

    {"call without a call on the code side", R"(
uint32_t func_001000(uint32_t) {
    charge(18);                                                  // JSR ($2000).w
    RTS();                                                       // RTS
}
)", {{"JSR", TC_K_BRANCH, "JSR without JSR, BSR or JSR_ADDR"}}},

    {"goto under an instruction that does not branch", R"(
uint32_t func_001000(uint32_t) {
    move_w(D0, D1);                                 charge(4); goto out; // MOVE.W D0,D1
out:
    RTS();                                                       // RTS
}
)", {{"MOVE.W D0,D1", TC_K_BRANCH, "goto or JMP on the code side, but the instruction is MOVE"}}},

    {"call whose comment and code name other targets", R"(
uint32_t func_001000(uint32_t) {
    JSR_ADDR(0x001004, D0, 18);                                  // JSR ($1D24).w
    RTS();                                                       // RTS
}
)", {{"JSR_ADDR", TC_K_BRANCH, "JSR ($1D24).w, but the code calls D0"}}},

    {"built routine called by its address", R"(
uint32_t func_001000(uint32_t) {
    JSR_ADDR(0x001004, 0x001006, 18);                            // JSR ($1006).w
    RTS();                                                       // RTS
}
uint32_t func_001006(uint32_t) {
    RTS();                                                       // RTS
}
)", {{"JSR_ADDR", TC_K_LINT, "func_001006 is built: call it with JSR(..., func_001006, ...)"}}},

    {"call through a register written as JSR", R"(
uint32_t func_001000(uint32_t) {
    JSR(0x001002, func_001D24, 16);                              // JSR (A0)
    RTS();                                                       // RTS
}
)", {{"JSR(", TC_K_BRANCH, "calls through a register or table: write JSR_ADDR"}}},

    {"BSR to another routine than the comment's", R"(
uint32_t func_001000(uint32_t) {
    BSR(0x001004, func_0016A8, 18);                              // BSR.W $0016AA
    RTS();                                                       // RTS
}
)", {{"BSR(", TC_K_BRANCH, "BSR.W $0016AA, but the code calls $0016A8"}}},

    {"thin entry that passes another address", R"(
static uint32_t body(uint32_t entry) {
loc_001000:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001002); }
)", {{"return body", TC_K_ENTRY, "func_001000 passes 0x001002, not its own address"}}},

    {"thin entry into a body without its label", R"(
static uint32_t body(uint32_t entry) {
    switch (entry) {
    case 0x001000: goto loc_001000;
    }
loc_001000:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
uint32_t func_001002(uint32_t) { return body(0x001002); }
)", {{"func_001002", TC_K_ENTRY, "func_001002 enters body, which has no label loc_001002"}}},

    {"thin entry missing from the entry switch", R"(
static uint32_t body(uint32_t entry) {
loc_001000:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_001002:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
uint32_t func_001002(uint32_t) { return body(0x001002); }
)", {{"func_001002", TC_K_ENTRY, "the entry switch of body has no case 0x001002"}}},

    {"entry switch case to another label", R"(
static uint32_t body(uint32_t entry) {
    switch (entry) {
    case 0x001002: goto loc_001000;
    }
loc_001000:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(0x001000); }
)", {{"case 0x001002", TC_K_ENTRY, "case 0x001002 must go to loc_001002"}}},

    {"thin entry with a computed argument", R"(
static uint32_t body(uint32_t entry) {
    switch (entry) {
    case 1: goto fetch;
    }
fetch:
    RTS();                                                       // RTS
}
uint32_t func_001000(uint32_t) { return body(FETCH); }
)", {{"case 1", TC_K_ENTRY, "entry switch lines read"},
     {"RTS()", TC_K_ENTRY, "instruction in body body before its first loc_ label"},
     {"return body", TC_K_ENTRY, "func_001000 must pass its own address"}}},

    {"instruction in a body before its first loc_ label", R"(
static uint32_t body(uint32_t entry) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_001002:
    RTS();                                                       // RTS
}
uint32_t func_001002(uint32_t) { return body(0x001002); }
)", {{"MOVEQ", TC_K_ENTRY, "before its first loc_ label"}}},

    {"register changed by hand", R"(
uint32_t func_001000(uint32_t) {
    move_b(read8(A0), D2); A0 += 1;                 charge(8);   // MOVE.B (A0)+,D2
    RTS();                                                       // RTS
}
)", {{"MOVE.B", TC_K_LINT, "register A0 changed by hand"}}},

    {"short address loaded without its sign", R"(
uint32_t func_001000(uint32_t) {
    movea_l(0xFFB000, A1);                          charge(8);   // LEA ($B000).w,A1
    movea_w(0xFFB000, A2);                          charge(8);   // LEA ($B000).w,A2
    movea_l(abs_w(0xFFB000), A3);                   charge(8);   // LEA ($B000).w,A3
    movea_l(0x4000, A4);                            charge(8);   // LEA ($4000).w,A4
    RTS();                                                       // RTS
}
)", {{"A1", TC_K_LINT, "sign-extends its short address"}}},

    {"increment of a register", R"(
uint32_t func_001000(uint32_t) {
    ++A1;
    RTS();                                                       // RTS
}
)", {{"++A1", TC_K_LINT, "register A1 changed by hand"}}},

    {"flags of a memory move by hand", R"(
uint32_t func_001000(uint32_t) {
    write16(A1, D0); flags_move_w(D0);              charge(8);   // MOVE.W D0,(A1)
    RTS();                                                       // RTS
}
)", {{"flags_move_w", TC_K_LINT, "flags_move_w: a memory destination is written with the *_m form"}}},

    {"old stack helper", R"(
uint32_t func_001000(uint32_t) {
    push_l(D0);                                     charge(12);  // MOVE.L D0,-(A7)
    RTS();                                                       // RTS
}
)", {{"push_l", TC_K_LINT, "push_l: stack moves are written with pd_x/pi_x"}}},

    {"direct tail call", R"(
uint32_t func_001000(uint32_t) {
    return recomp_tail_call(0x002000);
}
)", {{"recomp_tail_call", TC_K_LINT, "every jump is JMP(target)"}}},

    {"host helper that charges", R"(
static inline void delay(uint32_t a) {
    sub_w_m(1, a);                                  charge(16);  // SUBQ.W #1,(a).w
}
)", {{"charge(16)", TC_K_LINT, "host helper delay uses charge"}}},

    {"static routine", R"(
static uint32_t func_001000(uint32_t) {
    RTS();                                                       // RTS
}
)", {{"func_001000", TC_K_ENTRY, "func_001000 is static"}}},

    {"routine at an odd address", R"(
uint32_t func_001001(uint32_t) {
    RTS();                                                       // RTS
}
)", {{"func_001001", TC_K_ENTRY, "func_001001 is at an odd address"}}},

    {"comment on a label line", R"(
uint32_t func_001000(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
again:                                                           // the loop
    RTS();                                                       // RTS
}
)", {{"again:", TC_K_COMMENT, "carries no comment but its instruction"}}},
};

TEST(TransCheckScanner, EachFaultIsFoundAtItsLine) {
    for (const bad_case& c : kBad) {
        std::string text = c.source;
        std::vector<tc_finding> got = check({{"t.cpp", text}});
        std::vector<tc_finding> want;
        for (const auto& e : c.findings) {
            if (!e.marker) continue;
            int line = line_of(text, e.marker);
            ASSERT_GT(line, 0) << c.name << ": marker " << e.marker;
            // The closing brace marker names the function's last line.
            if (std::string(e.marker) == "}") line = line_of(text, "\n}\n") + 1;
            want.push_back({"t.cpp", line, e.kind, e.says});
        }
        ASSERT_EQ(got.size(), want.size()) << c.name << ":" << describe(got);
        for (size_t i = 0; i < want.size(); i++) {
            bool found = false;
            for (const tc_finding& g : got)
                if (g.line == want[i].line && g.kind == want[i].kind &&
                    g.message.find(want[i].message) != std::string::npos)
                    found = true;
            EXPECT_TRUE(found) << c.name << ": expected line " << want[i].line << " " << tc_kind_name(want[i].kind)
                               << " '" << want[i].message << "', got:" << describe(got);
        }
    }
}

// Findings that need the whole tree: a fall-through into another file's label, two
// definitions of one address in two files.
TEST(TransCheckScanner, TreeWideLookups) {
    const char* a = R"(
uint32_t func_001000(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    FALL_THROUGH(0x001002);
}
)";
    const char* b = R"(
static uint32_t body(uint32_t entry) {
loc_001002:
    RTS();                                                       // RTS
}
uint32_t func_001004(uint32_t) {
    RTS();                                                       // RTS
}
)";
    EXPECT_TRUE(check({{"a.cpp", a}, {"b.cpp", b}}).empty()) << describe(check({{"a.cpp", a}, {"b.cpp", b}}));
    // Without b.cpp the routine at 0x001002 is not built yet: the fall-through is then a
    // dispatch by address, as a call would be, and no finding.
    EXPECT_TRUE(check({{"a.cpp", a}}).empty()) << describe(check({{"a.cpp", a}}));

    // A routine that runs on past bytes it leaves untranslated: no finding, one listed gap.
    const char* gap = R"(
uint32_t func_001000(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    FALL_THROUGH_GAP(0x00100A);
}
uint32_t func_00100A(uint32_t) {
    RTS();                                                       // RTS
}
)";
    tc_result r;
    tc_check({{"g.cpp", gap}}, &r);
    EXPECT_TRUE(r.findings.empty()) << describe(r.findings);
    ASSERT_EQ(r.gaps.size(), 1u);
    EXPECT_EQ(r.gaps[0].path, "g.cpp");
    EXPECT_EQ(r.gaps[0].line, 4);
    EXPECT_EQ(r.gaps[0].from, 0x001002u);
    EXPECT_EQ(r.gaps[0].to, 0x00100Au);

    const char* c = R"(
uint32_t func_001004(uint32_t) {
    RTS();                                                       // RTS
}
)";
    std::vector<tc_finding> dup = check({{"b.cpp", b}, {"c.cpp", c}});
    ASSERT_EQ(dup.size(), 1u) << describe(dup);
    EXPECT_EQ(dup[0].kind, TC_K_OVERLAP);
    EXPECT_EQ(dup[0].path, "c.cpp");
    EXPECT_EQ(dup[0].line, 2);
    EXPECT_NE(dup[0].message.find("func_001004 is defined twice (also at b.cpp:6)"), std::string::npos)
        << dup[0].message;
}

// Sources cut short (an editor's half-written file) are read to their end: the cut
// function runs off its end.
TEST(TransCheckScanner, SourcesCutShortAreReadToTheirEnd) {
    const char* cut[] = {
        "static uint32_t body(uint32_t entry) {\n    switch (entry) {\n    case 0x001000: goto loc_001000;\n"
        "loc_001000:\n    moveq(0, D0);  charge(4);  // MOVEQ #0,D0\n",
        "uint32_t func_001000(uint32_t) {\n    moveq(0, D0);  charge(4);  // MOVEQ #0,D0\n    if (x) {\n",
        "uint32_t func_001000(uint32_t) {\n    moveq(0, D0);  charge(4);  // MOVEQ #0,D0\n    /* open comment\n",
        "uint32_t func_001000(uint32_t) {\n    moveq(0, D0);  charge(4);  // MOVEQ #0,D0\n    log(\"open string\n",
    };
    for (const char* text : cut) {
        std::vector<tc_finding> got = check({{"t.cpp", text}});
        bool ran_off = false;
        for (const tc_finding& f : got) ran_off |= f.kind == TC_K_FALL_THROUGH;
        EXPECT_TRUE(ran_off) << text << describe(got);
    }
}

// The command: findings as path:line: kind: message, a summary, the exit status.
TEST(TransCheckScanner, CommandReportsAndExits) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tsl_transcheck_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    {
        std::ofstream(dir / "sub" / "good.cpp") << kCorrect;
        std::ofstream(dir / "sub" / "other.h") << kCorrectOther;
        std::ofstream(dir / "notes.txt") << "charge(1); // NOP\n";
    }
    auto run = [&](std::vector<std::string> args, std::string* out) {
        std::vector<char*> argv;
        std::string prog = "tsl_transcheck";
        argv.push_back(prog.data());
        for (std::string& a : args) argv.push_back(a.data());
        FILE* f = tmpfile();
        int rc = tc_main((int)argv.size(), argv.data(), f);
        rewind(f);
        out->clear();
        char buf[512];
        while (fgets(buf, sizeof buf, f)) *out += buf;
        fclose(f);
        return rc;
    };
    std::string out;
    EXPECT_EQ(run({dir.string()}, &out), 0) << out;
    EXPECT_EQ(out, "tsl_transcheck: 0 findings in 2 files, 7 routines, 27 instructions\n");

    {
        std::ofstream(dir / "sub" / "bad.cpp") << "uint32_t func_002000(uint32_t) {\n"
                                                  "    tst_w(D1); charge(6);  // TST.W D1\n"
                                                  "    RTS();  // RTS\n"
                                                  "}\n";
    }
    EXPECT_EQ(run({dir.string()}, &out), 1) << out;
    std::string path = (dir / "sub" / "bad.cpp").string();
    EXPECT_EQ(out, path + ":2: charge: charges 6 cycles, TST.W D1 takes 4\n"
                          "tsl_transcheck: 1 finding (1 charge) in 3 files, 8 routines, 29 instructions\n");

    EXPECT_EQ(run({(dir / "missing").string()}, &out), 2);
    EXPECT_NE(out.find("cannot read"), std::string::npos) << out;
    EXPECT_EQ(run({}, &out), 2);
    EXPECT_NE(out.find("usage"), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
