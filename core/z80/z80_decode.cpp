// Z80 instruction decoding: every opcode of every page is turned once into an
// instruction record, so the interpreter never looks at opcode bits while it runs.
#include "core/z80/z80.h"

static_assert(VOSKZ80_OP_HALT == 20 && VOSKZ80_OP_EX_SP_HL == 40 && VOSKZ80_OP_RST == 50 &&
              VOSKZ80_OP_RES == 60 && VOSKZ80_OP_RETI == 70 && VOSKZ80_OP_LDIR == 80 &&
              VOSKZ80_OP_OUTI == 90 && VOSKZ80_OP_OTDR == 93, "operation numbering");
static_assert(VOSKZ80_OPERAND_IYH == 10 && VOSKZ80_OPERAND_BC_INDIRECT == 20 &&
              VOSKZ80_OPERAND_LITERAL_16 == 27, "operand numbering");

VoskZ80_InstructionMetadata instruction_metadata_lookup_normal[3][256];
VoskZ80_InstructionMetadata instruction_metadata_lookup_bits[3][256];
VoskZ80_InstructionMetadata instruction_metadata_lookup_misc[256];

static const uint8_t s_r[8] = {VOSKZ80_OPERAND_B, VOSKZ80_OPERAND_C, VOSKZ80_OPERAND_D, VOSKZ80_OPERAND_E,
                               VOSKZ80_OPERAND_H, VOSKZ80_OPERAND_L, VOSKZ80_OPERAND_HL_INDIRECT, VOSKZ80_OPERAND_A};
static const uint8_t s_rp[4] = {VOSKZ80_OPERAND_BC, VOSKZ80_OPERAND_DE, VOSKZ80_OPERAND_HL, VOSKZ80_OPERAND_SP};
static const uint8_t s_rp2[4] = {VOSKZ80_OPERAND_BC, VOSKZ80_OPERAND_DE, VOSKZ80_OPERAND_HL, VOSKZ80_OPERAND_AF};
static const uint8_t s_alu[8] = {VOSKZ80_OP_ADD_A, VOSKZ80_OP_ADC_A, VOSKZ80_OP_SUB, VOSKZ80_OP_SBC_A,
                                 VOSKZ80_OP_AND, VOSKZ80_OP_XOR, VOSKZ80_OP_OR, VOSKZ80_OP_CP};
static const uint8_t s_rot[8] = {VOSKZ80_OP_RLC, VOSKZ80_OP_RRC, VOSKZ80_OP_RL, VOSKZ80_OP_RR,
                                 VOSKZ80_OP_SLA, VOSKZ80_OP_SRA, VOSKZ80_OP_SLL, VOSKZ80_OP_SRL};
static const uint8_t s_im[4] = {0, 0, 1, 2};
static const uint8_t s_block[4][4] = {
    {VOSKZ80_OP_LDI, VOSKZ80_OP_LDD, VOSKZ80_OP_LDIR, VOSKZ80_OP_LDDR},
    {VOSKZ80_OP_CPI, VOSKZ80_OP_CPD, VOSKZ80_OP_CPIR, VOSKZ80_OP_CPDR},
    {VOSKZ80_OP_INI, VOSKZ80_OP_IND, VOSKZ80_OP_INIR, VOSKZ80_OP_INDR},
    {VOSKZ80_OP_OUTI, VOSKZ80_OP_OUTD, VOSKZ80_OP_OTIR, VOSKZ80_OP_OTDR},
};
static const uint8_t s_edge_ops[8] = {VOSKZ80_OP_LD_I_A, VOSKZ80_OP_LD_R_A, VOSKZ80_OP_LD_A_I, VOSKZ80_OP_LD_A_R,
                                      VOSKZ80_OP_RRD, VOSKZ80_OP_RLD, VOSKZ80_OP_NOP, VOSKZ80_OP_NOP};

static void VoskZ80_Set(VoskZ80_InstructionMetadata* record, uint8_t operation, uint8_t source, uint8_t destination)
{
    record->operation = operation;
    record->source = source;
    record->destination = destination;
}

static void VoskZ80_DecodeNormal(VoskZ80_InstructionMetadata* record, unsigned x, unsigned y, unsigned z)
{
    const unsigned p = y >> 1, q = y & 1;
    switch (x) {
    case 0:
        switch (z) {
        case 0:
            if (y == 0) VoskZ80_Set(record, VOSKZ80_OP_NOP, 0, 0);
            else if (y == 1) VoskZ80_Set(record, VOSKZ80_OP_EX_AF_AF, 0, 0);
            else if (y == 2) VoskZ80_Set(record, VOSKZ80_OP_DJNZ, VOSKZ80_OPERAND_LITERAL_8, 0);
            else if (y == 3) VoskZ80_Set(record, VOSKZ80_OP_JR, VOSKZ80_OPERAND_LITERAL_8, 0);
            else {
                VoskZ80_Set(record, VOSKZ80_OP_JR_CC, VOSKZ80_OPERAND_LITERAL_8, 0);
                record->condition = (uint8_t)(y - 4);
            }
            break;
        case 1:
            if (q == 0) VoskZ80_Set(record, VOSKZ80_OP_LD_16, VOSKZ80_OPERAND_LITERAL_16, s_rp[p]);
            else VoskZ80_Set(record, VOSKZ80_OP_ADD_HL, s_rp[p], VOSKZ80_OPERAND_HL);
            break;
        case 2: {
            static const uint8_t memory[4] = {VOSKZ80_OPERAND_BC_INDIRECT, VOSKZ80_OPERAND_DE_INDIRECT,
                                              VOSKZ80_OPERAND_ADDRESS, VOSKZ80_OPERAND_ADDRESS};
            static const uint8_t other[4] = {VOSKZ80_OPERAND_A, VOSKZ80_OPERAND_A, VOSKZ80_OPERAND_HL,
                                             VOSKZ80_OPERAND_A};
            const uint8_t operation = p == 2 ? VOSKZ80_OP_LD_16 : VOSKZ80_OP_LD_8;
            if (q == 0) VoskZ80_Set(record, operation, other[p], memory[p]);
            else VoskZ80_Set(record, operation, memory[p], other[p]);
            break;
        }
        case 3:
            VoskZ80_Set(record, q == 0 ? VOSKZ80_OP_INC_16 : VOSKZ80_OP_DEC_16, 0, s_rp[p]);
            break;
        case 4:
            VoskZ80_Set(record, VOSKZ80_OP_INC_8, 0, s_r[y]);
            break;
        case 5:
            VoskZ80_Set(record, VOSKZ80_OP_DEC_8, 0, s_r[y]);
            break;
        case 6:
            VoskZ80_Set(record, VOSKZ80_OP_LD_8, VOSKZ80_OPERAND_LITERAL_8, s_r[y]);
            break;
        default: {
            static const uint8_t ops[8] = {VOSKZ80_OP_RLCA, VOSKZ80_OP_RRCA, VOSKZ80_OP_RLA, VOSKZ80_OP_RRA,
                                           VOSKZ80_OP_DAA, VOSKZ80_OP_CPL, VOSKZ80_OP_SCF, VOSKZ80_OP_CCF};
            VoskZ80_Set(record, ops[y], 0, 0);
            break;
        }
        }
        break;
    case 1:
        if (z == 6 && y == 6) VoskZ80_Set(record, VOSKZ80_OP_HALT, 0, 0);
        else VoskZ80_Set(record, VOSKZ80_OP_LD_8, s_r[z], s_r[y]);
        break;
    case 2:
        VoskZ80_Set(record, s_alu[y], s_r[z], 0);
        break;
    default:
        switch (z) {
        case 0:
            VoskZ80_Set(record, VOSKZ80_OP_RET_CC, 0, 0);
            record->condition = (uint8_t)y;
            break;
        case 1:
            if (q == 0) VoskZ80_Set(record, VOSKZ80_OP_POP, 0, s_rp2[p]);
            else if (p == 0) VoskZ80_Set(record, VOSKZ80_OP_RET, 0, 0);
            else if (p == 1) VoskZ80_Set(record, VOSKZ80_OP_EXX, 0, 0);
            else if (p == 2) VoskZ80_Set(record, VOSKZ80_OP_JP_HL, VOSKZ80_OPERAND_HL, 0);
            else VoskZ80_Set(record, VOSKZ80_OP_LD_SP_HL, VOSKZ80_OPERAND_HL, 0);
            break;
        case 2:
            VoskZ80_Set(record, VOSKZ80_OP_JP_CC, VOSKZ80_OPERAND_LITERAL_16, 0);
            record->condition = (uint8_t)y;
            break;
        case 3:
            switch (y) {
            case 0: VoskZ80_Set(record, VOSKZ80_OP_JP, VOSKZ80_OPERAND_LITERAL_16, 0); break;
            case 1: VoskZ80_Set(record, VOSKZ80_OP_CB_PREFIX, 0, 0); break;
            case 2: VoskZ80_Set(record, VOSKZ80_OP_OUT_N_A, VOSKZ80_OPERAND_LITERAL_8, 0); break;
            case 3: VoskZ80_Set(record, VOSKZ80_OP_IN_A_N, VOSKZ80_OPERAND_LITERAL_8, 0); break;
            case 4: VoskZ80_Set(record, VOSKZ80_OP_EX_SP_HL, 0, VOSKZ80_OPERAND_HL); break;
            case 5: VoskZ80_Set(record, VOSKZ80_OP_EX_DE_HL, 0, 0); break;
            case 6: VoskZ80_Set(record, VOSKZ80_OP_DI, 0, 0); break;
            default: VoskZ80_Set(record, VOSKZ80_OP_EI, 0, 0); break;
            }
            break;
        case 4:
            VoskZ80_Set(record, VOSKZ80_OP_CALL_CC, VOSKZ80_OPERAND_LITERAL_16, 0);
            record->condition = (uint8_t)y;
            break;
        case 5:
            if (q == 0) VoskZ80_Set(record, VOSKZ80_OP_PUSH, s_rp2[p], 0);
            else if (p == 0) VoskZ80_Set(record, VOSKZ80_OP_CALL, VOSKZ80_OPERAND_LITERAL_16, 0);
            else if (p == 1) VoskZ80_Set(record, VOSKZ80_OP_DD_PREFIX, 0, 0);
            else if (p == 2) VoskZ80_Set(record, VOSKZ80_OP_ED_PREFIX, 0, 0);
            else VoskZ80_Set(record, VOSKZ80_OP_FD_PREFIX, 0, 0);
            break;
        case 6:
            VoskZ80_Set(record, s_alu[y], VOSKZ80_OPERAND_LITERAL_8, 0);
            break;
        default:
            VoskZ80_Set(record, VOSKZ80_OP_RST, 0, 0);
            record->embedded = (uint8_t)(8 * y);
            break;
        }
        break;
    }
}

static void VoskZ80_DecodeBits(VoskZ80_InstructionMetadata* record, unsigned x, unsigned y, unsigned z)
{
    switch (x) {
    case 0:
        VoskZ80_Set(record, s_rot[y], 0, s_r[z]);
        break;
    case 1:
        VoskZ80_Set(record, VOSKZ80_OP_BIT, 0, s_r[z]);
        record->embedded = (uint8_t)(1u << y);
        break;
    case 2:
        VoskZ80_Set(record, VOSKZ80_OP_RES, 0, s_r[z]);
        record->embedded = (uint8_t)~(1u << y);
        break;
    default:
        VoskZ80_Set(record, VOSKZ80_OP_SET, 0, s_r[z]);
        record->embedded = (uint8_t)(1u << y);
        break;
    }
}

static void VoskZ80_DecodeMisc(VoskZ80_InstructionMetadata* record, unsigned x, unsigned y, unsigned z)
{
    const unsigned p = y >> 1, q = y & 1;
    VoskZ80_Set(record, VOSKZ80_OP_NOP, 0, 0);
    if (x == 1) {
        switch (z) {
        case 0:
            if (y != 6) VoskZ80_Set(record, VOSKZ80_OP_IN_REG_C, 0, s_r[y]);
            else VoskZ80_Set(record, VOSKZ80_OP_IN_NO_REG_C, 0, 0);
            break;
        case 1:
            if (y != 6) VoskZ80_Set(record, VOSKZ80_OP_OUT_C_REG, s_r[y], 0);
            else VoskZ80_Set(record, VOSKZ80_OP_OUT_C_NO_REG, 0, 0);
            break;
        case 2:
            VoskZ80_Set(record, q == 0 ? VOSKZ80_OP_SBC_HL : VOSKZ80_OP_ADC_HL, s_rp[p], VOSKZ80_OPERAND_HL);
            break;
        case 3:
            if (q == 0) VoskZ80_Set(record, VOSKZ80_OP_LD_16, s_rp[p], VOSKZ80_OPERAND_ADDRESS);
            else VoskZ80_Set(record, VOSKZ80_OP_LD_16, VOSKZ80_OPERAND_ADDRESS, s_rp[p]);
            break;
        case 4:
            VoskZ80_Set(record, VOSKZ80_OP_NEG, VOSKZ80_OPERAND_A, VOSKZ80_OPERAND_A);
            break;
        case 5:
            VoskZ80_Set(record, y == 1 ? VOSKZ80_OP_RETI : VOSKZ80_OP_RETN, 0, 0);
            break;
        case 6:
            VoskZ80_Set(record, VOSKZ80_OP_IM, 0, 0);
            record->embedded = s_im[y & 3];
            break;
        default:
            VoskZ80_Set(record, s_edge_ops[y], 0, 0);
            break;
        }
    } else if (x == 2 && z <= 3 && y >= 4) {
        VoskZ80_Set(record, s_block[z][y - 4], 0, 0);
    }
}

// Under a DD or FD prefix: (HL) becomes the indexed memory operand; without one,
// H, L and HL become the index register's halves or the index register.
static uint8_t VoskZ80_IndexRegisterOperand(uint8_t operand, unsigned register_mode)
{
    const bool iy = register_mode == VOSKZ80_REGISTER_MODE_IY;
    switch (operand) {
    case VOSKZ80_OPERAND_H: return iy ? VOSKZ80_OPERAND_IYH : VOSKZ80_OPERAND_IXH;
    case VOSKZ80_OPERAND_L: return iy ? VOSKZ80_OPERAND_IYL : VOSKZ80_OPERAND_IXL;
    case VOSKZ80_OPERAND_HL: return iy ? VOSKZ80_OPERAND_IY : VOSKZ80_OPERAND_IX;
    default: return operand;
    }
}

static void VoskZ80_ApplyRegisterMode(VoskZ80_InstructionMetadata* record, unsigned register_mode)
{
    if (record->operation == VOSKZ80_OP_CB_PREFIX)
        record->indexed = 1;

    const uint8_t indexed_memory =
        register_mode == VOSKZ80_REGISTER_MODE_IY ? VOSKZ80_OPERAND_IY_INDEXED : VOSKZ80_OPERAND_IX_INDEXED;
    if (record->source == VOSKZ80_OPERAND_HL_INDIRECT) {
        record->source = indexed_memory;
        record->indexed = 1;
    } else if (record->destination == VOSKZ80_OPERAND_HL_INDIRECT) {
        record->destination = indexed_memory;
        record->indexed = 1;
    } else {
        record->source = VoskZ80_IndexRegisterOperand(record->source, register_mode);
        record->destination = VoskZ80_IndexRegisterOperand(record->destination, register_mode);
    }
}

void VoskZ80_DecodeInstructionMetadata(VoskZ80_InstructionMetadata* record, unsigned int page,
                                       unsigned int register_mode, uint8_t opcode)
{
    // The whole record is cleared so that no field survives from an earlier decode.
    *record = VoskZ80_InstructionMetadata{};

    const unsigned x = opcode >> 6, y = (opcode >> 3) & 7, z = opcode & 7;
    switch (page) {
    case VOSKZ80_PAGE_NORMAL: VoskZ80_DecodeNormal(record, x, y, z); break;
    case VOSKZ80_PAGE_BITS: VoskZ80_DecodeBits(record, x, y, z); break;
    default: VoskZ80_DecodeMisc(record, x, y, z); return;  // the ED page has no index forms
    }
    if (register_mode == VOSKZ80_REGISTER_MODE_IX || register_mode == VOSKZ80_REGISTER_MODE_IY)
        VoskZ80_ApplyRegisterMode(record, register_mode);
}

void VoskZ80_Constant_Initialise()
{
    for (unsigned opcode = 0; opcode < 256; ++opcode) {
        for (unsigned mode = 0; mode < 3; ++mode) {
            VoskZ80_DecodeInstructionMetadata(&instruction_metadata_lookup_normal[mode][opcode], VOSKZ80_PAGE_NORMAL,
                                              mode, (uint8_t)opcode);
            VoskZ80_DecodeInstructionMetadata(&instruction_metadata_lookup_bits[mode][opcode], VOSKZ80_PAGE_BITS,
                                              mode, (uint8_t)opcode);
        }
        VoskZ80_DecodeInstructionMetadata(&instruction_metadata_lookup_misc[opcode], VOSKZ80_PAGE_MISC, 0,
                                          (uint8_t)opcode);
    }
}
