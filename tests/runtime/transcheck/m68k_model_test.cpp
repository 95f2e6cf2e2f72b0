// The translation check's instruction model: sizes and cycle counts from the instruction
// text, the fixed rules for data-dependent times, control flow, and what the 68000 cannot
// encode.
#include <gtest/gtest.h>

#include <string>

#include "runtime/transcheck/m68k_model.h"

namespace {

struct timing_case {
    const char* text;
    int bytes;
    int cycles;
};

void expect_timing(const timing_case& c) {
    tc_insn in;
    ASSERT_TRUE(tc_decode(c.text, &in)) << c.text << ": " << in.message;
    EXPECT_EQ(in.bytes, c.bytes) << c.text;
    EXPECT_EQ(in.cycles, c.cycles) << c.text;
}

// The examples that fix the timing rules. MOVE.L abs.w,abs.w is the published 28
// (4 + 12 + 12; five reads and two writes): 32 is the time of abs.w to abs.l.
TEST(TransCheckModel, ExamplesThatFixTheRules) {
    const timing_case cases[] = {
        {"MOVE.L ($F636).w,D1", 4, 16},
        {"TST.W D1", 2, 4},
        {"MOVE.L #$2A6D365B,D1", 6, 12},
        {"ASL.L #2,D1", 2, 12},
        {"ASL.L #3,D1", 2, 14},
        {"ADD.L D0,D1", 2, 8},
        {"SWAP D1", 2, 4},
        {"MOVE.L D1,($F636).w", 4, 16},
        {"LEA ($F600).w,A0", 4, 8},
        {"MOVEM.L D0-D7/A0-A6,-(A7)", 4, 128},
        {"MOVEM.L D0-A6,-(SP)", 4, 128},
        {"ADDQ.L #4,A7", 2, 8},
        {"BTST D0,D1", 2, 6},
        {"LSL.L #8,D4", 2, 24},
        {"MULS #5,D0", 4, 50},
        {"MULU #74,D0", 4, 48},
        {"RTS", 2, 16},
        {"RTE", 2, 20},
        {"BNE.S $001000", 2, 10},
        {"BEQ.S $001000", 2, 8},
        {"BEQ.W $001000", 4, 12},
        {"MOVE.L ($F61E).w,($EE3A).w", 6, 28},
        {"MOVE.L ($F61E).w,($FFEE3A).l", 8, 32},
        {"CMPA.W #$FBFC,A1", 4, 10},
    };
    for (const timing_case& c : cases) expect_timing(c);
}

// Every addressing mode as a source and as a destination: extension words and the
// effective-address time, byte/word and long.
TEST(TransCheckModel, AddressingModesSizeAndTime) {
    const timing_case cases[] = {
        {"MOVE.W D1,D0", 2, 4},           {"MOVE.L D1,D0", 2, 4},
        {"MOVE.W A1,D0", 2, 4},           {"MOVE.L A1,D0", 2, 4},
        {"MOVE.W (A1),D0", 2, 8},         {"MOVE.L (A1),D0", 2, 12},
        {"MOVE.W (A1)+,D0", 2, 8},        {"MOVE.L (A1)+,D0", 2, 12},
        {"MOVE.W -(A1),D0", 2, 10},       {"MOVE.L -(A1),D0", 2, 14},
        {"MOVE.W 8(A1),D0", 4, 12},       {"MOVE.L -$8(A1),D0", 4, 16},
        {"MOVE.W 8(A1,D2.W),D0", 4, 14},  {"MOVE.L (A1,A2.L),D0", 4, 18},
        {"MOVE.W ($F636).w,D0", 4, 12},   {"MOVE.L ($FFF636).w,D0", 4, 16},
        {"MOVE.W ($C00000).l,D0", 6, 16}, {"MOVE.L ($C00000).l,D0", 6, 20},
        {"MOVE.W $1000(PC),D0", 4, 12},   {"MOVE.L $1000(PC),D0", 4, 16},
        {"MOVE.W $1000(PC,D0.W),D0", 4, 14}, {"MOVE.L $1000(PC,D0.L),D0", 4, 18},
        {"MOVE.B #$12,D0", 4, 8},         {"MOVE.W #-1,D0", 4, 8},
        {"MOVE.L #1,D0", 6, 12},
        // Destinations: -(An) costs what (An) costs.
        {"MOVE.W D0,(A1)", 2, 8},         {"MOVE.L D0,(A1)", 2, 12},
        {"MOVE.W D0,(A1)+", 2, 8},        {"MOVE.L D0,(A1)+", 2, 12},
        {"MOVE.W D0,-(A1)", 2, 8},        {"MOVE.L D0,-(SP)", 2, 12},
        {"MOVE.W D0,8(A1)", 4, 12},       {"MOVE.L D0,8(A1)", 4, 16},
        {"MOVE.W D0,8(A1,D1.W)", 4, 14},  {"MOVE.L D0,8(A1,D1.W)", 4, 18},
        {"MOVE.W D0,($F636).w", 4, 12},   {"MOVE.L D0,($F636).w", 4, 16},
        {"MOVE.W D0,($C00004).l", 6, 16}, {"MOVE.L D0,($C00004).l", 6, 20},
        // Both operands with extension words.
        {"MOVE.W ($F624).w,($C00004).l", 8, 24},
        {"MOVE.L #$40000080,($C00004).l", 10, 28},
        {"MOVE.B -(A0),-(A1)", 2, 14},
        {"MOVE.L 8(A0,D0.W),8(A1,D1.W)", 6, 32},
        {"MOVE.B ($FF0000).l,($FF0001).l", 10, 28},
    };
    for (const timing_case& c : cases) expect_timing(c);
}

// A sample of every group of the published tables.
TEST(TransCheckModel, PublishedTimesByGroup) {
    const timing_case cases[] = {
        // Standard: <ea>,Dn / Dn,<ea>; long register and immediate sources take 8.
        {"ADD.W (A0),D1", 2, 8},           {"ADD.L (A0),D1", 2, 14},
        {"ADD.L A0,D1", 2, 8},             {"ADD.L #$10000,D1", 6, 16},
        {"ADD.W #$10,D1", 4, 8},           {"ADD.W D1,(A0)", 2, 12},
        {"ADD.L D1,($F600).w", 4, 24},     {"SUB.B -(A0),D0", 2, 10},
        {"AND.L D0,D1", 2, 8},             {"AND.W #$FF,D0", 4, 8},
        {"AND.L #$FF,D0", 6, 16},          {"OR.B D0,(A0)+", 2, 12},
        {"EOR.W D0,D1", 2, 4},             {"EOR.L D0,D1", 2, 8},
        {"EOR.L D0,(A0)", 2, 20},          {"CMP.L D0,D1", 2, 6},
        {"CMP.W (A0)+,D1", 2, 8},          {"CMP.L #1,D0", 6, 14},
        {"ADDA.W D0,A0", 2, 8},            {"ADDA.L D0,A0", 2, 8},
        {"ADDA.L (A1),A0", 2, 14},         {"ADDA.W #10,A3", 4, 12},
        {"ADDA.L #$10000,A3", 6, 16},      {"SUBA.L A1,A0", 2, 8},
        {"CMPA.L D0,A0", 2, 6},            {"CMPA.L #$FF0000,A0", 6, 14},
        // Immediate instructions; ANDI.L and CMPI.L on a data register are 14.
        {"ADDI.W #1,D0", 4, 8},            {"ADDI.L #1,D0", 6, 16},
        {"ADDI.L #1,(A0)", 6, 28},         {"SUBI.B #1,($F600).w", 6, 20},
        {"ANDI.L #$FFFF,D0", 6, 14},       {"ORI.L #$40000080,D2", 6, 16},
        {"EORI.W #$8000,D0", 4, 8},        {"ANDI.W #$FF,D0", 4, 8},
        {"CMPI.B #$88,($F600).w", 6, 16},  {"CMPI.W #9,D6", 4, 8},
        {"CMPI.L #1,D0", 6, 14},           {"CMPI.L #1,(A0)", 6, 20},
        {"ADDQ.W #1,D0", 2, 4},            {"ADDQ.L #1,D0", 2, 8},
        {"ADDQ.W #2,A0", 2, 8},            {"SUBQ.W #1,($F628).w", 4, 16},
        {"ADDQ.L #1,($FE0C).w", 4, 24},    {"MOVEQ #-1,D0", 2, 4},
        {"MOVEQ #$FF,D0", 2, 4},
        // Single operand.
        {"CLR.W D0", 2, 4},                {"CLR.L D0", 2, 6},
        {"CLR.L (A0)", 2, 20},             {"CLR.B ($F600).w", 4, 16},
        {"NEG.W D0", 2, 4},                {"NEGX.L D0", 2, 6},
        {"NOT.B (A0)+", 2, 12},            {"TST.L (A0)", 2, 12},
        {"TST.B ($F62A).w", 4, 12},        {"NBCD D0", 2, 6},
        {"NBCD -(A0)", 2, 14},             {"TAS D0", 2, 4},
        {"TAS (A0)", 2, 18},               {"SWAP D0", 2, 4},
        {"EXT.W D0", 2, 4},                {"EXT.L D0", 2, 4},
        // Shifts: immediate 6+2n / 8+2n; memory by one 8 + EA.
        {"LSR.W #4,D0", 2, 14},            {"LSL.W #8,D2", 2, 22},
        {"ROXR.B #1,D0", 2, 8},            {"ASR.L #1,D0", 2, 10},
        {"ASL.W (A0)", 2, 12},             {"ROR ($F600).w", 4, 16},
        // Bits: dynamic and static, register and memory (byte).
        {"BTST #3,D0", 4, 10},             {"BTST #7,(A0)", 4, 12},
        {"BTST D1,(A0)", 2, 8},            {"BTST D1,#$20", 4, 8},
        {"BTST #0,$1000(PC)", 6, 16},      {"BSET #31,D0", 4, 12},
        {"BCLR #0,D0", 4, 14},             {"BCHG D0,D1", 2, 8},
        {"BCLR D0,D1", 2, 10},             {"BSET D0,($F600).w", 4, 16},
        {"BCLR #7,($F600).w", 6, 20},
        // Multi-precision and BCD.
        {"ADDX.W D0,D1", 2, 4},            {"ADDX.L D0,D1", 2, 8},
        {"SUBX.W -(A0),-(A1)", 2, 18},     {"ADDX.L -(A0),-(A1)", 2, 30},
        {"ABCD D0,D1", 2, 6},              {"SBCD -(A0),-(A1)", 2, 18},
        {"CMPM.B (A0)+,(A1)+", 2, 12},     {"CMPM.L (A0)+,(A1)+", 2, 20},
        // Control.
        {"JMP (A3)", 2, 8},                {"JMP 8(A0)", 4, 10},
        {"JMP 0(A0,D0.W)", 4, 14},         {"JMP ($1D30).w", 4, 10},
        {"JMP ($001D30).l", 6, 12},        {"JMP $1D30(PC)", 4, 10},
        {"JMP $1D30(PC,D0.W)", 4, 14},
        {"JSR (A0)", 2, 16},               {"JSR 8(A0)", 4, 18},
        {"JSR (A0,D0.W)", 4, 22},          {"JSR ($1D24).w", 4, 18},
        {"JSR ($001D24).l", 6, 20},        {"JSR $1D24(PC)", 4, 18},
        {"JSR $1D24(PC,D0.W)", 4, 22},
        {"LEA (A0),A1", 2, 4},             {"LEA 8(A0),A1", 4, 8},
        {"LEA 8(A0,D0.W),A1", 4, 12},      {"LEA ($C00000).l,A4", 6, 12},
        {"LEA $167C(PC),A3", 4, 8},        {"LEA $167C(PC,D0.W),A3", 4, 12},
        {"PEA (A0)", 2, 12},               {"PEA 8(A0)", 4, 16},
        {"PEA (A0,D0.W)", 4, 20},          {"PEA ($1234).w", 4, 16},
        {"PEA ($123456).l", 6, 20},        {"PEA $1234(PC)", 4, 16},
        {"BRA.S $001000", 2, 10},          {"BRA.W $001000", 4, 10},
        {"BSR.S $001000", 2, 18},          {"BSR.W $001000", 4, 18},
        {"BHI.S x", 2, 10},                {"BCC.S x", 2, 10},
        {"BHS.W x", 4, 10},                {"BVC.S x", 2, 10},
        {"BPL.S x", 2, 10},                {"BGE.S x", 2, 10},
        {"BGT.W x", 4, 10},                {"BLS.S x", 2, 8},
        {"BCS.W x", 4, 12},                {"BLO.S x", 2, 8},
        {"BVS.S x", 2, 8},                 {"BMI.W x", 4, 12},
        {"BLT.S x", 2, 8},                 {"BLE.W x", 4, 12},
        {"DBF D0,x", 4, 10},               {"DBRA D1,$001000", 4, 10},
        {"DBEQ D2,x", 4, 10},              {"DBT D2,x", 4, 10},
        // MOVEM: register to memory 8/12/14/12/16 + 4n/8n, memory to register 12/16/18/16/20 + 4n/8n.
        {"MOVEM.L D3-D4,-(A7)", 4, 24},    {"MOVEM.L (A7)+,D3-D4", 4, 28},
        {"MOVEM.W (A5)+,D5-D7", 4, 24},    {"MOVEM.L (A5)+,A0-A4", 4, 52},
        {"MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)", 4, 112},
        {"MOVEM.L (A7)+,D0-D7/A0-A1/A3-A5", 4, 116},
        {"MOVEM.W D0,(A0)", 4, 12},        {"MOVEM.L D0/A1,8(A0)", 6, 28},
        {"MOVEM.L D0-D1,(A0,D2.W)", 6, 30}, {"MOVEM.W D0-D1,($F600).w", 6, 20},
        {"MOVEM.L D0-D1,($FF0000).l", 8, 32}, {"MOVEM.L ($F600).w,D0-D1", 6, 32},
        {"MOVEM.W $1000(PC),D0-D3", 6, 32}, {"MOVEM.L $1000(PC,D0.W),D0", 6, 26},
        {"MOVEM.L 8(A0),A1", 6, 24},       {"MOVEM.W (A0),D0/D2/D4", 4, 24},
        // Miscellaneous.
        {"MOVEP.W D0,0(A0)", 4, 16},       {"MOVEP.L 8(A0),D1", 4, 24},
        {"MOVE SR,D0", 2, 6},              {"MOVE.W SR,-(A7)", 2, 14},
        {"MOVE #$2700,SR", 4, 16},         {"MOVE.W D0,SR", 2, 12},
        {"MOVE (A7)+,CCR", 2, 16},         {"MOVE USP,A0", 2, 4},
        {"MOVE.L A6,USP", 2, 4},           {"ANDI #$F8FF,SR", 4, 20},
        {"ORI #$700,SR", 4, 20},           {"EORI.B #1,CCR", 4, 20},
        {"ANDI #$FE,CCR", 4, 20},          {"EXG D0,D1", 2, 6},
        {"EXG.L A0,D1", 2, 6},             {"LINK A6,#-8", 4, 16},
        {"UNLK A6", 2, 12},                {"NOP", 2, 4},
        {"RESET", 2, 132},                 {"RTR", 2, 20},
        {"STOP #$2300", 4, 4},             {"TRAPV", 2, 4},
        {"TRAP #15", 2, 34},               {"ILLEGAL", 2, 34},
        // Fixed data-dependent times.
        {"CHK D1,D0", 2, 10},              {"CHK.W (A0),D0", 2, 14},
        {"DIVU D3,D4", 2, 136},            {"DIVU.W #10,D4", 4, 140},
        {"DIVS D3,D4", 2, 150},            {"DIVS.W (A0),D4", 2, 154},
        {"MULU D1,D0", 2, 54},             {"MULS.W (A0),D0", 2, 58},
        {"MULU #0,D0", 4, 42},             {"MULU #$FFFF,D0", 4, 74},
        {"MULS #$5555,D0", 4, 74},         {"MULS #-1,D0", 4, 44},
        {"LSR.W D7,D1", 2, 48},            {"ROL.B D0,D7", 2, 48},
        {"ASL.L D0,D1", 2, 50},            {"ROXR.L D2,D3", 2, 50},
        {"ST D0", 2, 6},                   {"SF D0", 2, 4},
        {"SHI D0", 2, 6},                  {"SLS D0", 2, 4},
        {"SCC D0", 2, 6},                  {"SCS D0", 2, 4},
        {"SNE D0", 2, 6},                  {"SEQ D0", 2, 4},
        {"SVC D0", 2, 6},                  {"SVS D0", 2, 4},
        {"SPL D0", 2, 6},                  {"SMI D0", 2, 4},
        {"SGE D0", 2, 6},                  {"SLT D0", 2, 4},
        {"SGT D0", 2, 6},                  {"SLE D0", 2, 4},
        {"ST ($F600).w", 4, 16},           {"SEQ.B (A0)", 2, 12},
    };
    for (const timing_case& c : cases) expect_timing(c);
}

// MULS counts the 01 and 10 pairs of the source with a 0 appended below bit 0; MULU its 1 bits.
TEST(TransCheckModel, MultiplyTimingCounts) {
    struct {
        uint32_t source;
        int muls, mulu;
    } cases[] = {
        {0x0000, 0, 0}, {0x0005, 4, 2}, {0x004A, 6, 3}, {0xFFFF, 1, 16},
        {0x5555, 16, 8}, {0xAAAA, 15, 8}, {0x8000, 1, 1}, {0x0001, 2, 1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(tc_muls_pairs(c.source), c.muls) << std::hex << c.source;
        EXPECT_EQ(tc_mulu_ones(c.source), c.mulu) << std::hex << c.source;
    }
}

TEST(TransCheckModel, ControlFlowAndTargets) {
    struct {
        const char* text;
        tc_flow flow;
        tc_class cls;
        int target;
    } cases[] = {
        {"RTS", TC_FLOW_END, TC_CLASS_RTS, -1},
        {"RTE", TC_FLOW_END, TC_CLASS_RTE, -1},
        {"RTR", TC_FLOW_END, TC_CLASS_RTR, -1},
        {"BRA.S done", TC_FLOW_END, TC_CLASS_BCC, 0},
        {"JMP (A3)", TC_FLOW_END, TC_CLASS_JMP, 0},
        {"BNE.W $0016B2", TC_FLOW_BRANCH, TC_CLASS_BCC, 0},
        {"DBF D0,emit", TC_FLOW_BRANCH, TC_CLASS_DBCC, 1},
        {"BSR.S $001604", TC_FLOW_CALL, TC_CLASS_BSR, 0},
        {"JSR ($1D24).w", TC_FLOW_CALL, TC_CLASS_JSR, 0},
        {"MOVE.W D0,D1", TC_FLOW_NEXT, TC_CLASS_OTHER, -1},
        {"TRAP #0", TC_FLOW_NEXT, TC_CLASS_OTHER, -1},
    };
    for (auto& c : cases) {
        tc_insn in;
        ASSERT_TRUE(tc_decode(c.text, &in)) << c.text << ": " << in.message;
        EXPECT_EQ(in.flow, c.flow) << c.text;
        EXPECT_EQ(in.cls, c.cls) << c.text;
        EXPECT_EQ(in.target, c.target) << c.text;
    }

    // Targets: labels by name; addresses, absolute and PC-relative operands by address
    // (absolute short sign-extended, all masked to 24 bits); register-based ones computed.
    struct {
        const char* text;
        bool is_static;
        uint32_t address;
    } targets[] = {
        {"BNE.S $0016B2", true, 0x0016B2},    {"JSR ($1D24).w", true, 0x001D24},
        {"JMP ($F600).w", true, 0xFFF600},    {"JMP ($FFFFF600).w", true, 0xFFF600},
        {"JSR ($FF0100).l", true, 0xFF0100},  {"JSR $1D64(PC)", true, 0x001D64},
        {"JMP (A0)", false, 0},               {"JSR $1D64(PC,D0.W)", false, 0},
        {"JMP 8(A0,D1.L)", false, 0},         {"BRA.S loop", false, 0},
    };
    for (auto& c : targets) {
        tc_insn in;
        ASSERT_TRUE(tc_decode(c.text, &in)) << c.text;
        uint32_t a = 0;
        EXPECT_EQ(tc_static_target(in.op[in.target], &a), c.is_static) << c.text;
        if (c.is_static) {
            EXPECT_EQ(a, c.address) << c.text;
        }
    }
    tc_insn in;
    ASSERT_TRUE(tc_decode("bne.s Seeded", &in));
    EXPECT_EQ(in.op[0].label, "Seeded") << "labels keep their case; mnemonics are read in any case";
    EXPECT_EQ(std::string(in.mnemonic), "BNE");
}

// What the 68000 cannot encode, and what is not the documented syntax.
TEST(TransCheckModel, RefusesWhatCannotBeEncodedOrParsed) {
    struct {
        const char* text;
        tc_error error;
        const char* says;  // part of the message
    } cases[] = {
        {"ADDQ.W #0,D0", TC_ENCODING, "1..8"},
        {"SUBQ.L #9,D0", TC_ENCODING, "1..8"},
        {"MOVEQ #256,D0", TC_ENCODING, "MOVEQ"},
        {"MOVEQ #-129,D0", TC_ENCODING, "MOVEQ"},
        {"MOVEQ #1,A0", TC_ENCODING, "MOVEQ"},
        {"ADD.B A0,D0", TC_ENCODING, "address register"},
        {"MOVE.B A0,D0", TC_ENCODING, "address register"},
        {"ADDQ.B #1,A0", TC_ENCODING, "address register"},
        {"CMP.B A0,D0", TC_ENCODING, "address register"},
        {"ASL.W #9,D0", TC_ENCODING, "1..8"},
        {"LSR.L #0,D0", TC_ENCODING, "1..8"},
        {"ASL.L (A0)", TC_ENCODING, "word"},
        {"ASL.W D0", TC_SYNTAX, "count"},
        {"ROL.W #1,(A0)", TC_ENCODING, "data register"},
        {"MOVE.W D0,A0", TC_ENCODING, "MOVEA"},
        {"MOVEA.B D0,A0", TC_ENCODING, ".B"},
        {"MOVE.W D0,$10(PC)", TC_ENCODING, "PC-relative"},
        {"MOVE.W D0,#1", TC_ENCODING, "immediate"},
        {"MOVE.W CCR,D0", TC_ENCODING, "CCR"},
        {"ADD.W #1,(A0)", TC_ENCODING, "ADDI"},
        {"ADD.W D0,A0", TC_ENCODING, "ADDA"},
        {"ADD.W (A0),(A1)", TC_ENCODING, "data register"},
        {"AND.W A0,D0", TC_ENCODING, "address register"},
        {"EOR.W (A0),D0", TC_ENCODING, "data register"},
        {"CMP.W D0,(A0)", TC_ENCODING, "data register"},
        {"CMP.W #1,(A0)", TC_ENCODING, "CMPI"},
        {"CMP.W D0,A0", TC_ENCODING, "CMPA"},
        {"CMPI.W #1,$10(PC)", TC_ENCODING, "PC-relative"},
        {"ADDI.W #1,A0", TC_ENCODING, "address register"},
        {"ANDI.L #1,CCR", TC_ENCODING, ".L"},
        {"ADDI #1,CCR", TC_ENCODING, "CCR"},
        {"TST.W A0", TC_ENCODING, "address register"},
        {"TST.W #1", TC_ENCODING, "immediate"},
        {"CLR.W A0", TC_ENCODING, "address register"},
        {"LEA D0,A0", TC_ENCODING, "data register"},
        {"LEA (A0)+,A1", TC_ENCODING, "(An)+"},
        {"LEA (A0),D1", TC_ENCODING, "address register"},
        {"PEA -(A0)", TC_ENCODING, "-(An)"},
        {"JMP (A0)+", TC_ENCODING, "(An)+"},
        {"JSR D0", TC_ENCODING, "data register"},
        {"EXT.B D0", TC_ENCODING, ".B"},
        {"SWAP A0", TC_ENCODING, "data register"},
        {"BTST #8,(A0)", TC_ENCODING, "0..7"},
        {"BSET #32,D0", TC_ENCODING, "0..31"},
        {"BTST #1,#2", TC_ENCODING, "immediate"},
        {"BCHG D0,$10(PC)", TC_ENCODING, "PC-relative"},
        {"BTST.B #1,D0", TC_ENCODING, ".B"},
        {"TRAP #16", TC_ENCODING, "TRAP"},
        {"MOVEM.L D0-D1,(A0)+", TC_ENCODING, "(An)+"},
        {"MOVEM.L -(A0),D0-D1", TC_ENCODING, "-(An)"},
        {"MOVEM.W D0,D1", TC_SYNTAX, "register list"},
        {"MOVEM.L D5-D3,-(A7)", TC_SYNTAX, "upwards"},
        {"MOVEM.L D0-D3/D2,-(A7)", TC_SYNTAX, "twice"},
        {"ADDX.W D0,-(A1)", TC_ENCODING, "-(Ay)"},
        {"CMPM.W (A0),(A1)+", TC_ENCODING, "CMPM"},
        {"MULU.L D0,D1", TC_ENCODING, ".L"},
        {"DIVU D0,A1", TC_ENCODING, "data register"},
        {"LINK A6,#$8000", TC_ENCODING, "LINK"},
        {"MOVE.B #256,D0", TC_ENCODING, "fit"},
        {"ANDI.W #$10000,D0", TC_ENCODING, "fit"},
        {"MOVE.W #-32769,D0", TC_ENCODING, "fit"},
        {"BNE.L $1000", TC_ENCODING, ".S or .W"},
        {"BRA.S $1001", TC_ENCODING, "odd"},
        {"MOVE.W $8000(A0),D0", TC_ENCODING, "range"},
        {"MOVE.W 200(A0,D0.W),D0", TC_ENCODING, "range"},
        {"MOVE.W ($123456).w,D0", TC_ENCODING, "short"},
        // Not the documented syntax.
        {"BNE.S", TC_SYNTAX, "needs a target"},
        {"BNE $1000", TC_SYNTAX, ".S or .W"},
        {"BSR.W build the code table", TC_SYNTAX, "bad operand"},
        {"MOVE.W table(PC,D0.W),D1", TC_SYNTAX, "not a number"},
        {"LEA (writer to VDP)(PC),A3", TC_SYNTAX, "bad operand"},
        {"MOVE.W (A1)+,(A5) (x6)", TC_SYNTAX, "bad operand"},
        {"MOVE.W 8(A0,D1),D0", TC_SYNTAX, "Xn.W"},
        {"MOVE.W ($F600),D0", TC_SYNTAX, ".w or .l"},
        {"ADD D0,D1", TC_SYNTAX, "needs a size"},
        {"MOVE.W D0", TC_SYNTAX, "two operands"},
        {"MOVE.W D0,D1,D2", TC_SYNTAX, "too many"},
        {"MOVE.X D0,D1", TC_SYNTAX, "size"},
        {"MOVE.S D0,D1", TC_SYNTAX, ".S"},
        {"RTS.W", TC_SYNTAX, "no size"},
        {"NOP D0", TC_SYNTAX, "no operand"},
        {"MOVE.W D0,foo", TC_SYNTAX, "label"},
        {"MOVE.W (D0),D1", TC_SYNTAX, "address register"},
        {"MOVE.W #x,D1", TC_SYNTAX, "not a number"},
        {"JMP $-10(PC)", TC_SYNTAX, "not a number"},
        {"BNE.S (both zero)", TC_SYNTAX, ""},
        {"(both zero)", TC_NOT_INSTRUCTION, ""},
        {"table path", TC_NOT_INSTRUCTION, ""},
        {"BT.S $1000", TC_NOT_INSTRUCTION, ""},
        {"", TC_NOT_INSTRUCTION, ""},
    };
    for (auto& c : cases) {
        tc_insn in;
        EXPECT_FALSE(tc_decode(c.text, &in)) << c.text;
        EXPECT_EQ(in.error, c.error) << c.text << ": " << in.message;
        EXPECT_NE(in.message.find(c.says), std::string::npos) << c.text << ": " << in.message;
    }
}

// Blanks around the commas and any letter case are read; extension-word offsets follow
// the encoding order (immediate or register mask first, then source, then destination).
TEST(TransCheckModel, OperandDetails) {
    tc_insn in;
    ASSERT_TRUE(tc_decode("  move.w  ($f636).W , d0 ", &in)) << in.message;
    EXPECT_EQ(in.bytes, 4);
    EXPECT_EQ(in.op[0].mode, TC_ABSW);
    EXPECT_EQ(in.op[1].mode, TC_DN);

    ASSERT_TRUE(tc_decode("MOVE.W $1D64(PC,D0.W),D1", &in));
    EXPECT_EQ(in.op[0].ext_offset, 2);
    EXPECT_EQ(in.op[0].value, 0x1D64);
    ASSERT_TRUE(tc_decode("BTST #1,$1000(PC)", &in));
    EXPECT_EQ(in.op[1].ext_offset, 4);
    ASSERT_TRUE(tc_decode("MOVEM.L $1000(PC),D0-D1", &in));
    EXPECT_EQ(in.op[0].ext_offset, 4);
    EXPECT_EQ(in.op[1].list, 0x0003);
    ASSERT_TRUE(tc_decode("MOVE.L ($F600).w,$10(A0)", &in));
    EXPECT_EQ(in.op[1].ext_offset, 4);
    ASSERT_TRUE(tc_decode("MOVEM.L D0-D7/A0-A1/A3-A5,-(A7)", &in));
    EXPECT_EQ(in.op[0].list, 0x3BFF);
    ASSERT_TRUE(tc_decode("MOVEM.L D0-A6,-(SP)", &in));
    EXPECT_EQ(in.op[0].list, 0x7FFF);
    EXPECT_EQ(in.op[1].reg, 7);

    EXPECT_TRUE(tc_is_mnemonic("MOVE.L"));
    EXPECT_TRUE(tc_is_mnemonic("dbra"));
    EXPECT_TRUE(tc_is_mnemonic("SHS"));
    EXPECT_FALSE(tc_is_mnemonic("Escape"));
    EXPECT_FALSE(tc_is_mnemonic("BT"));
}

}  // namespace
