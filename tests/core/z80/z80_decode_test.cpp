// Z80 instruction decoding: the constant pages, chosen records, instruction lengths checked
// against an independent length table, and the index-register forms.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/z80/z80.h"

namespace {

const VoskZ80_InstructionMetadata& Lookup(unsigned page, unsigned mode, unsigned opcode)
{
    if (page == VOSKZ80_PAGE_NORMAL) return instruction_metadata_lookup_normal[mode][opcode];
    if (page == VOSKZ80_PAGE_BITS) return instruction_metadata_lookup_bits[mode][opcode];
    return instruction_metadata_lookup_misc[opcode];
}

class Z80Decode : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VoskZ80_Constant_Initialise(); }
};

TEST_F(Z80Decode, PagesHoldTheDecodeOfEveryOpcode)
{
    const struct { unsigned page, modes; } pages[] = {
        {VOSKZ80_PAGE_NORMAL, 3}, {VOSKZ80_PAGE_BITS, 3}, {VOSKZ80_PAGE_MISC, 3}};
    // The ED page has one table: decoding it under an index register mode must give the same records.
    for (const auto& p : pages) {
        for (unsigned mode = 0; mode < p.modes; ++mode) {
            for (unsigned opcode = 0; opcode < 256; ++opcode) {
                VoskZ80_InstructionMetadata record;
                std::memset(&record, 0xA5, sizeof record);  // stale fields must not survive
                VoskZ80_DecodeInstructionMetadata(&record, p.page, mode, (uint8_t)opcode);
                EXPECT_EQ(0, std::memcmp(&record, &Lookup(p.page, mode, opcode), sizeof record))
                    << "page " << p.page << " mode " << mode << " opcode " << opcode;
            }
        }
    }
}

TEST_F(Z80Decode, ChosenOpcodesDecodeToTheirRecords)
{
    enum : uint8_t {
        NONE = VOSKZ80_OPERAND_NONE, A = VOSKZ80_OPERAND_A, B = VOSKZ80_OPERAND_B, H = VOSKZ80_OPERAND_H,
        IXH = VOSKZ80_OPERAND_IXH, BC = VOSKZ80_OPERAND_BC, SP = VOSKZ80_OPERAND_SP, HL = VOSKZ80_OPERAND_HL,
        IX = VOSKZ80_OPERAND_IX, IY = VOSKZ80_OPERAND_IY, AF = VOSKZ80_OPERAND_AF, M_HL = VOSKZ80_OPERAND_HL_INDIRECT,
        M_IX = VOSKZ80_OPERAND_IX_INDEXED, M_IY = VOSKZ80_OPERAND_IY_INDEXED, M_NN = VOSKZ80_OPERAND_ADDRESS,
        N = VOSKZ80_OPERAND_LITERAL_8, NN = VOSKZ80_OPERAND_LITERAL_16, M_DE = VOSKZ80_OPERAND_DE_INDIRECT
    };
    const unsigned NORMAL = VOSKZ80_PAGE_NORMAL, BITS = VOSKZ80_PAGE_BITS, MISC = VOSKZ80_PAGE_MISC;
    const struct {
        unsigned page, mode, opcode;
        VoskZ80_InstructionMetadata want;
    } cases[] = {
        {NORMAL, 0, 0x76, {VOSKZ80_OP_HALT, NONE, NONE, 0, 0, 0}},  // not LD (HL),(HL)
        {NORMAL, 0, 0x46, {VOSKZ80_OP_LD_8, M_HL, B, 0, 0, 0}},
        {NORMAL, 0, 0x1A, {VOSKZ80_OP_LD_8, M_DE, A, 0, 0, 0}},
        {NORMAL, 0, 0x22, {VOSKZ80_OP_LD_16, HL, M_NN, 0, 0, 0}},
        {NORMAL, 0, 0x3A, {VOSKZ80_OP_LD_8, M_NN, A, 0, 0, 0}},
        {NORMAL, 0, 0x20, {VOSKZ80_OP_JR_CC, N, NONE, VOSKZ80_CONDITION_NZ, 0, 0}},
        {NORMAL, 0, 0xFA, {VOSKZ80_OP_JP_CC, NN, NONE, VOSKZ80_CONDITION_M, 0, 0}},
        {NORMAL, 0, 0xEC, {VOSKZ80_OP_CALL_CC, NN, NONE, VOSKZ80_CONDITION_PE, 0, 0}},
        {NORMAL, 0, 0xF1, {VOSKZ80_OP_POP, NONE, AF, 0, 0, 0}},
        {NORMAL, 0, 0xFF, {VOSKZ80_OP_RST, NONE, NONE, 0, 0x38, 0}},
        {NORMAL, 0, 0xFE, {VOSKZ80_OP_CP, N, NONE, 0, 0, 0}},
        {NORMAL, 0, 0xD3, {VOSKZ80_OP_OUT_N_A, N, NONE, 0, 0, 0}},
        {NORMAL, 1, 0x66, {VOSKZ80_OP_LD_8, M_IX, H, 0, 0, 1}},   // H stays H next to (IX+d)
        {NORMAL, 1, 0x74, {VOSKZ80_OP_LD_8, H, M_IX, 0, 0, 1}},
        {NORMAL, 1, 0x64, {VOSKZ80_OP_LD_8, IXH, IXH, 0, 0, 0}},
        {NORMAL, 1, 0xE9, {VOSKZ80_OP_JP_HL, IX, NONE, 0, 0, 0}},
        {NORMAL, 1, 0xEB, {VOSKZ80_OP_EX_DE_HL, NONE, NONE, 0, 0, 0}},  // never EX DE,IX
        {NORMAL, 1, 0x36, {VOSKZ80_OP_LD_8, N, M_IX, 0, 0, 1}},
        {NORMAL, 1, 0x29, {VOSKZ80_OP_ADD_HL, IX, IX, 0, 0, 0}},
        {NORMAL, 1, 0xCB, {VOSKZ80_OP_CB_PREFIX, NONE, NONE, 0, 0, 1}},
        {NORMAL, 1, 0xED, {VOSKZ80_OP_ED_PREFIX, NONE, NONE, 0, 0, 0}},
        {NORMAL, 2, 0x09, {VOSKZ80_OP_ADD_HL, BC, IY, 0, 0, 0}},
        {NORMAL, 2, 0x34, {VOSKZ80_OP_INC_8, NONE, M_IY, 0, 0, 1}},
        {NORMAL, 2, 0xE3, {VOSKZ80_OP_EX_SP_HL, NONE, IY, 0, 0, 0}},
        {NORMAL, 2, 0xF9, {VOSKZ80_OP_LD_SP_HL, IY, NONE, 0, 0, 0}},
        {BITS, 0, 0x36, {VOSKZ80_OP_SLL, NONE, M_HL, 0, 0, 0}},
        {BITS, 0, 0x7E, {VOSKZ80_OP_BIT, NONE, M_HL, 0, 0x80, 0}},
        {BITS, 0, 0x86, {VOSKZ80_OP_RES, NONE, M_HL, 0, 0xFE, 0}},
        {BITS, 0, 0xD8, {VOSKZ80_OP_SET, NONE, B, 0, 0x08, 0}},
        {BITS, 1, 0x06, {VOSKZ80_OP_RLC, NONE, M_IX, 0, 0, 1}},
        {BITS, 2, 0xFE, {VOSKZ80_OP_SET, NONE, M_IY, 0, 0x80, 1}},
        {MISC, 0, 0x4C, {VOSKZ80_OP_NEG, A, A, 0, 0, 0}},  // undocumented NEG position
        {MISC, 0, 0x75, {VOSKZ80_OP_RETN, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x4D, {VOSKZ80_OP_RETI, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x4E, {VOSKZ80_OP_IM, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x5E, {VOSKZ80_OP_IM, NONE, NONE, 0, 2, 0}},
        {MISC, 0, 0x76, {VOSKZ80_OP_IM, NONE, NONE, 0, 1, 0}},
        {MISC, 0, 0x77, {VOSKZ80_OP_NOP, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x7F, {VOSKZ80_OP_NOP, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0xA4, {VOSKZ80_OP_NOP, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x43, {VOSKZ80_OP_LD_16, BC, M_NN, 0, 0, 0}},
        {MISC, 0, 0x7B, {VOSKZ80_OP_LD_16, M_NN, SP, 0, 0, 0}},
        {MISC, 0, 0x70, {VOSKZ80_OP_IN_NO_REG_C, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x71, {VOSKZ80_OP_OUT_C_NO_REG, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x79, {VOSKZ80_OP_OUT_C_REG, A, NONE, 0, 0, 0}},
        {MISC, 0, 0x62, {VOSKZ80_OP_SBC_HL, HL, HL, 0, 0, 0}},
        {MISC, 0, 0x5F, {VOSKZ80_OP_LD_A_R, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0xB1, {VOSKZ80_OP_CPIR, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0xBB, {VOSKZ80_OP_OTDR, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0x00, {VOSKZ80_OP_NOP, NONE, NONE, 0, 0, 0}},
        {MISC, 0, 0xFF, {VOSKZ80_OP_NOP, NONE, NONE, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const VoskZ80_InstructionMetadata& got = Lookup(c.page, c.mode, c.opcode);
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << c.mode << " opcode 0x" << std::hex << c.opcode);
        EXPECT_EQ(got.operation, c.want.operation);
        EXPECT_EQ(got.source, c.want.source);
        EXPECT_EQ(got.destination, c.want.destination);
        EXPECT_EQ(got.condition, c.want.condition);
        EXPECT_EQ(got.embedded, c.want.embedded);
        EXPECT_EQ(got.indexed, c.want.indexed);
    }
}

// Bytes an instruction occupies, from its record alone (a prefix record counts its own byte).
unsigned RecordLength(const VoskZ80_InstructionMetadata& r)
{
    unsigned length = 1 + r.indexed;
    if (r.source == VOSKZ80_OPERAND_LITERAL_8) length += 1;
    if (r.source == VOSKZ80_OPERAND_LITERAL_16) length += 2;
    if (r.source == VOSKZ80_OPERAND_ADDRESS || r.destination == VOSKZ80_OPERAND_ADDRESS) length += 2;
    return length;
}

TEST_F(Z80Decode, InstructionLengthsMatchAnIndependentTable)
{
    // Lengths of the unprefixed opcodes, one digit each, 16 per row; the four prefixes count 1.
    static const char* const unprefixed =
        "1311112111111121" "2311112121111121" "2331112121311121" "2331112121311121"
        "1111111111111111" "1111111111111111" "1111111111111111" "1111111111111111"
        "1111111111111111" "1111111111111111" "1111111111111111" "1111111111111111"
        "1133312111313321" "1132312111323121" "1131312111313121" "1131312111313121";
    // Opcodes that take a displacement under DD or FD.
    const std::set<unsigned> displaced = {0x34, 0x35, 0x36, 0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x70, 0x71,
                                          0x72, 0x73, 0x74, 0x75, 0x77, 0x7E, 0x86, 0x8E, 0x96, 0x9E, 0xA6,
                                          0xAE, 0xB6, 0xBE, 0xCB};
    // ED opcodes with a 16-bit address: LD (nn),rr and LD rr,(nn).
    const std::set<unsigned> ed_addressed = {0x43, 0x4B, 0x53, 0x5B, 0x63, 0x6B, 0x73, 0x7B};

    for (unsigned opcode = 0; opcode < 256; ++opcode) {
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << opcode);
        const unsigned base = (unsigned)(unprefixed[opcode] - '0');
        EXPECT_EQ(RecordLength(Lookup(VOSKZ80_PAGE_NORMAL, 0, opcode)), base);
        for (unsigned mode = 1; mode < 3; ++mode)
            EXPECT_EQ(RecordLength(Lookup(VOSKZ80_PAGE_NORMAL, mode, opcode)), base + (displaced.count(opcode) ? 1u : 0u));
        EXPECT_EQ(RecordLength(Lookup(VOSKZ80_PAGE_BITS, 0, opcode)), 1u);
        EXPECT_EQ(RecordLength(Lookup(VOSKZ80_PAGE_MISC, 0, opcode)), ed_addressed.count(opcode) ? 3u : 1u);
    }
}

// Maps an IX form to its IY form.
uint8_t ToIY(uint8_t operand)
{
    switch (operand) {
    case VOSKZ80_OPERAND_IXH: return VOSKZ80_OPERAND_IYH;
    case VOSKZ80_OPERAND_IXL: return VOSKZ80_OPERAND_IYL;
    case VOSKZ80_OPERAND_IX: return VOSKZ80_OPERAND_IY;
    case VOSKZ80_OPERAND_IX_INDEXED: return VOSKZ80_OPERAND_IY_INDEXED;
    default: return operand;
    }
}

bool IsHlOperand(uint8_t operand)
{
    return operand == VOSKZ80_OPERAND_H || operand == VOSKZ80_OPERAND_L || operand == VOSKZ80_OPERAND_HL ||
           operand == VOSKZ80_OPERAND_HL_INDIRECT;
}

bool IsIyOperand(uint8_t operand)
{
    return operand == VOSKZ80_OPERAND_IYH || operand == VOSKZ80_OPERAND_IYL || operand == VOSKZ80_OPERAND_IY ||
           operand == VOSKZ80_OPERAND_IY_INDEXED;
}

TEST_F(Z80Decode, IndexFormsReplaceHlConsistentlyOnEveryOpcode)
{
    for (unsigned page : {(unsigned)VOSKZ80_PAGE_NORMAL, (unsigned)VOSKZ80_PAGE_BITS}) {
        for (unsigned opcode = 0; opcode < 256; ++opcode) {
            SCOPED_TRACE(testing::Message() << "page " << page << " opcode 0x" << std::hex << opcode);
            const VoskZ80_InstructionMetadata& hl = Lookup(page, 0, opcode);
            const VoskZ80_InstructionMetadata& ix = Lookup(page, 1, opcode);
            const VoskZ80_InstructionMetadata& iy = Lookup(page, 2, opcode);
            // Same operation and constants in every mode.
            EXPECT_EQ(ix.operation, hl.operation);
            EXPECT_EQ(ix.condition, hl.condition);
            EXPECT_EQ(ix.embedded, hl.embedded);
            // The IY form is the IX form with IY in place of IX.
            EXPECT_EQ(iy.source, ToIY(ix.source));
            EXPECT_EQ(iy.destination, ToIY(ix.destination));
            EXPECT_EQ(iy.indexed, ix.indexed);
            EXPECT_FALSE(IsIyOperand(ix.source) || IsIyOperand(ix.destination));
            // (HL) never survives; H, L and HL survive only beside the indexed memory operand.
            EXPECT_NE(ix.source, VOSKZ80_OPERAND_HL_INDIRECT);
            EXPECT_NE(ix.destination, VOSKZ80_OPERAND_HL_INDIRECT);
            const bool beside_memory =
                ix.source == VOSKZ80_OPERAND_IX_INDEXED || ix.destination == VOSKZ80_OPERAND_IX_INDEXED;
            if (!beside_memory) {
                EXPECT_FALSE(IsHlOperand(ix.source) || IsHlOperand(ix.destination));
                EXPECT_EQ(ix.indexed, hl.operation == VOSKZ80_OP_CB_PREFIX ? 1 : 0);
            } else {
                EXPECT_EQ(ix.indexed, 1);
                EXPECT_TRUE(hl.source == VOSKZ80_OPERAND_HL_INDIRECT || hl.destination == VOSKZ80_OPERAND_HL_INDIRECT);
            }
        }
    }
}

}  // namespace
