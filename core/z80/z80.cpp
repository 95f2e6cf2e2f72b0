// Z80 interpreter: one call executes one instruction through the decoded pages and
// returns its T-states. Every memory access goes through the caller's bus callbacks.
#include "core/z80/z80.h"

// Sign and zero flags, and the same with even parity in P/V, per 8-bit result.
struct VoskZ80_FlagTables {
    uint8_t sz[256];
    uint8_t szp[256];
};

static constexpr VoskZ80_FlagTables VoskZ80_BuildFlagTables()
{
    VoskZ80_FlagTables tables{};
    for (unsigned value = 0; value < 256; ++value) {
        uint8_t sz = (uint8_t)(value & VOSKZ80_FLAG_S);
        if (value == 0) sz |= VOSKZ80_FLAG_Z;
        unsigned bits = 0;
        for (unsigned v = value; v != 0; v >>= 1) bits += v & 1;
        tables.sz[value] = sz;
        tables.szp[value] = (uint8_t)(sz | ((bits & 1) == 0 ? VOSKZ80_FLAG_PV : 0));
    }
    return tables;
}

static constexpr VoskZ80_FlagTables s_flags = VoskZ80_BuildFlagTables();

// Decoded operand state of the instruction being executed.
struct VoskZ80_Context {
    VoskZ80_State* z80;
    const VoskZ80_Callbacks* callbacks;
    const VoskZ80_InstructionMetadata* record;
    uint16_t literal;            // n or nn
    uint16_t effective_address;  // address of the memory operand
    uint8_t displacement;        // d of an indexed instruction
    bool indexed_bit_operation;  // DD CB / FD CB: every operand access is the indexed byte
};

static inline bool VoskZ80_IsMemoryOperand(uint8_t operand)
{
    return operand >= VOSKZ80_OPERAND_BC_INDIRECT && operand <= VOSKZ80_OPERAND_ADDRESS;
}

static inline void VoskZ80_IncrementR(VoskZ80_State* z80)
{
    z80->r = (uint8_t)((z80->r & 0x80) | ((z80->r + 1) & 0x7F));
}

static inline uint8_t VoskZ80_MemoryRead(VoskZ80_Context* x, uint16_t address)
{
    x->z80->cycles += 3;
    return x->callbacks->read(x->callbacks->user_data, address);
}

static inline void VoskZ80_MemoryWrite(VoskZ80_Context* x, uint16_t address, uint8_t value)
{
    x->z80->cycles += 3;
    x->callbacks->write(x->callbacks->user_data, address, value);
}

static inline uint16_t MemoryRead16Bit(VoskZ80_Context* x, uint16_t address)
{
    const uint8_t low = VoskZ80_MemoryRead(x, address);
    const uint8_t high = VoskZ80_MemoryRead(x, (uint16_t)(address + 1));
    return (uint16_t)(low | (high << 8));
}

static inline void MemoryWrite16Bit(VoskZ80_Context* x, uint16_t address, uint16_t value)
{
    VoskZ80_MemoryWrite(x, address, (uint8_t)value);
    VoskZ80_MemoryWrite(x, (uint16_t)(address + 1), (uint8_t)(value >> 8));
}

static inline uint8_t VoskZ80_FetchByte(VoskZ80_Context* x)
{
    return VoskZ80_MemoryRead(x, x->z80->pc++);
}

static inline uint16_t VoskZ80_FetchWord(VoskZ80_Context* x)
{
    const uint16_t value = MemoryRead16Bit(x, x->z80->pc);
    x->z80->pc += 2;
    return value;
}

static inline void VoskZ80_Push(VoskZ80_Context* x, uint16_t value)
{
    VoskZ80_State* z = x->z80;
    VoskZ80_MemoryWrite(x, --z->sp, (uint8_t)(value >> 8));
    VoskZ80_MemoryWrite(x, --z->sp, (uint8_t)value);
}

static inline uint16_t VoskZ80_Pop(VoskZ80_Context* x)
{
    const uint16_t value = MemoryRead16Bit(x, x->z80->sp);
    x->z80->sp += 2;
    return value;
}

static inline uint16_t VoskZ80_Pair(uint8_t high, uint8_t low)
{
    return (uint16_t)((high << 8) | low);
}

static inline void VoskZ80_SetPair(uint8_t* high, uint8_t* low, uint16_t value)
{
    *high = (uint8_t)(value >> 8);
    *low = (uint8_t)value;
}

static inline uint16_t VoskZ80_IndexBase(const VoskZ80_State* z, uint8_t operand)
{
    return operand == VOSKZ80_OPERAND_IY_INDEXED ? VoskZ80_Pair(z->iyh, z->iyl) : VoskZ80_Pair(z->ixh, z->ixl);
}

// Register and literal operands, read directly.
static inline uint16_t VoskZ80_ReadRegisterOperand(const VoskZ80_Context* x, uint8_t operand)
{
    const VoskZ80_State* z = x->z80;
    switch (operand) {
    case VOSKZ80_OPERAND_NONE:
    case VOSKZ80_OPERAND_A: return z->a;
    case VOSKZ80_OPERAND_B: return z->b;
    case VOSKZ80_OPERAND_C: return z->c;
    case VOSKZ80_OPERAND_D: return z->d;
    case VOSKZ80_OPERAND_E: return z->e;
    case VOSKZ80_OPERAND_H: return z->h;
    case VOSKZ80_OPERAND_L: return z->l;
    case VOSKZ80_OPERAND_IXH: return z->ixh;
    case VOSKZ80_OPERAND_IXL: return z->ixl;
    case VOSKZ80_OPERAND_IYH: return z->iyh;
    case VOSKZ80_OPERAND_IYL: return z->iyl;
    case VOSKZ80_OPERAND_AF: return VoskZ80_Pair(z->a, z->f);
    case VOSKZ80_OPERAND_BC: return VoskZ80_Pair(z->b, z->c);
    case VOSKZ80_OPERAND_DE: return VoskZ80_Pair(z->d, z->e);
    case VOSKZ80_OPERAND_HL: return VoskZ80_Pair(z->h, z->l);
    case VOSKZ80_OPERAND_IX: return VoskZ80_Pair(z->ixh, z->ixl);
    case VOSKZ80_OPERAND_IY: return VoskZ80_Pair(z->iyh, z->iyl);
    case VOSKZ80_OPERAND_PC: return z->pc;
    case VOSKZ80_OPERAND_SP: return z->sp;
    default: return x->literal;  // n, nn
    }
}

static inline void VoskZ80_WriteRegisterOperand(VoskZ80_Context* x, uint8_t operand, uint16_t value)
{
    VoskZ80_State* z = x->z80;
    switch (operand) {
    case VOSKZ80_OPERAND_A: z->a = (uint8_t)value; break;
    case VOSKZ80_OPERAND_B: z->b = (uint8_t)value; break;
    case VOSKZ80_OPERAND_C: z->c = (uint8_t)value; break;
    case VOSKZ80_OPERAND_D: z->d = (uint8_t)value; break;
    case VOSKZ80_OPERAND_E: z->e = (uint8_t)value; break;
    case VOSKZ80_OPERAND_H: z->h = (uint8_t)value; break;
    case VOSKZ80_OPERAND_L: z->l = (uint8_t)value; break;
    case VOSKZ80_OPERAND_IXH: z->ixh = (uint8_t)value; break;
    case VOSKZ80_OPERAND_IXL: z->ixl = (uint8_t)value; break;
    case VOSKZ80_OPERAND_IYH: z->iyh = (uint8_t)value; break;
    case VOSKZ80_OPERAND_IYL: z->iyl = (uint8_t)value; break;
    case VOSKZ80_OPERAND_AF: VoskZ80_SetPair(&z->a, &z->f, value); break;
    case VOSKZ80_OPERAND_BC: VoskZ80_SetPair(&z->b, &z->c, value); break;
    case VOSKZ80_OPERAND_DE: VoskZ80_SetPair(&z->d, &z->e, value); break;
    case VOSKZ80_OPERAND_HL: VoskZ80_SetPair(&z->h, &z->l, value); break;
    case VOSKZ80_OPERAND_IX: VoskZ80_SetPair(&z->ixh, &z->ixl, value); break;
    case VOSKZ80_OPERAND_IY: VoskZ80_SetPair(&z->iyh, &z->iyl, value); break;
    case VOSKZ80_OPERAND_PC: z->pc = value; break;
    case VOSKZ80_OPERAND_SP: z->sp = value; break;
    default: break;  // none, n, nn: writing them does nothing
    }
}

// 8-bit (and register-pair) operand access.
static inline uint16_t ReadOperand(VoskZ80_Context* x, uint8_t operand)
{
    if (x->indexed_bit_operation || VoskZ80_IsMemoryOperand(operand))
        return VoskZ80_MemoryRead(x, x->effective_address);
    return VoskZ80_ReadRegisterOperand(x, operand);
}

static inline void WriteOperand(VoskZ80_Context* x, uint8_t operand, uint16_t value)
{
    if (VoskZ80_IsMemoryOperand(operand)) {
        VoskZ80_MemoryWrite(x, x->effective_address, (uint8_t)value);
        return;
    }
    // DD CB d op with a register operand stores the result in memory and in the register.
    if (x->indexed_bit_operation)
        VoskZ80_MemoryWrite(x, x->effective_address, (uint8_t)value);
    VoskZ80_WriteRegisterOperand(x, operand, value);
}

// The 16-bit load moves two bytes through a memory operand, low byte first.
static inline uint16_t VoskZ80_ReadOperand16(VoskZ80_Context* x, uint8_t operand)
{
    if (VoskZ80_IsMemoryOperand(operand))
        return MemoryRead16Bit(x, x->effective_address);
    return VoskZ80_ReadRegisterOperand(x, operand);
}

static inline void VoskZ80_WriteOperand16(VoskZ80_Context* x, uint8_t operand, uint16_t value)
{
    if (VoskZ80_IsMemoryOperand(operand))
        MemoryWrite16Bit(x, x->effective_address, value);
    else
        VoskZ80_WriteRegisterOperand(x, operand, value);
}

// Computes the effective address of a memory operand; (nn) reads its address at PC.
static inline void VoskZ80_ComputeAddress(VoskZ80_Context* x, uint8_t operand)
{
    VoskZ80_State* z = x->z80;
    switch (operand) {
    case VOSKZ80_OPERAND_BC_INDIRECT: x->effective_address = VoskZ80_Pair(z->b, z->c); break;
    case VOSKZ80_OPERAND_DE_INDIRECT: x->effective_address = VoskZ80_Pair(z->d, z->e); break;
    case VOSKZ80_OPERAND_HL_INDIRECT: x->effective_address = VoskZ80_Pair(z->h, z->l); break;
    case VOSKZ80_OPERAND_IX_INDEXED:
    case VOSKZ80_OPERAND_IY_INDEXED:
        x->effective_address = (uint16_t)(VoskZ80_IndexBase(z, operand) + (int8_t)x->displacement);
        break;
    case VOSKZ80_OPERAND_ADDRESS: x->effective_address = VoskZ80_FetchWord(x); break;
    default: break;
    }
}

static bool EvaluateCondition(uint8_t f, uint8_t code)
{
    switch (code) {
    case VOSKZ80_CONDITION_NZ: return (f & VOSKZ80_FLAG_Z) == 0;
    case VOSKZ80_CONDITION_Z: return (f & VOSKZ80_FLAG_Z) != 0;
    case VOSKZ80_CONDITION_NC: return (f & VOSKZ80_FLAG_C) == 0;
    case VOSKZ80_CONDITION_C: return (f & VOSKZ80_FLAG_C) != 0;
    case VOSKZ80_CONDITION_PO: return (f & VOSKZ80_FLAG_PV) == 0;
    case VOSKZ80_CONDITION_PE: return (f & VOSKZ80_FLAG_PV) != 0;
    case VOSKZ80_CONDITION_P: return (f & VOSKZ80_FLAG_S) == 0;
    default: return (f & VOSKZ80_FLAG_S) != 0;
    }
}

// 8-bit arithmetic: A op value (+ carry in), flags as the CPU sets them.
static inline uint8_t VoskZ80_Add8(VoskZ80_State* z, uint8_t a, uint8_t value, unsigned carry)
{
    const unsigned result = a + value + carry;
    z->f = (uint8_t)(s_flags.sz[result & 0xFF] | ((a ^ value ^ result) & VOSKZ80_FLAG_H) |
                     (((a ^ ~value) & (a ^ result) & 0x80) ? VOSKZ80_FLAG_PV : 0) |
                     (result > 0xFF ? VOSKZ80_FLAG_C : 0));
    return (uint8_t)result;
}

static inline uint8_t VoskZ80_Sub8(VoskZ80_State* z, uint8_t a, uint8_t value, unsigned carry)
{
    const unsigned result = (unsigned)a - value - carry;
    z->f = (uint8_t)(s_flags.sz[result & 0xFF] | ((a ^ value ^ result) & VOSKZ80_FLAG_H) |
                     (((a ^ value) & (a ^ result) & 0x80) ? VOSKZ80_FLAG_PV : 0) | VOSKZ80_FLAG_N |
                     ((result & 0x100) ? VOSKZ80_FLAG_C : 0));
    return (uint8_t)result;
}

static inline uint8_t VoskZ80_RotateShift(VoskZ80_State* z, uint8_t operation, uint8_t value)
{
    unsigned carry_out, result;
    const unsigned carry_in = z->f & VOSKZ80_FLAG_C;
    switch (operation) {
    case VOSKZ80_OP_RLC: carry_out = value >> 7; result = (value << 1) | carry_out; break;
    case VOSKZ80_OP_RRC: carry_out = value & 1; result = (value >> 1) | (carry_out << 7); break;
    case VOSKZ80_OP_RL: carry_out = value >> 7; result = (value << 1) | carry_in; break;
    case VOSKZ80_OP_RR: carry_out = value & 1; result = (value >> 1) | (carry_in << 7); break;
    case VOSKZ80_OP_SLA: carry_out = value >> 7; result = value << 1; break;
    case VOSKZ80_OP_SRA: carry_out = value & 1; result = (value >> 1) | (value & 0x80); break;
    case VOSKZ80_OP_SLL: carry_out = value >> 7; result = (value << 1) | 1; break;
    default: carry_out = value & 1; result = value >> 1; break;  // SRL
    }
    result &= 0xFF;
    z->f = (uint8_t)(s_flags.szp[result] | carry_out);
    return (uint8_t)result;
}

static inline void VoskZ80_LogUnimplemented(VoskZ80_Context* x, const char* format)
{
    if (x->callbacks->log != nullptr)
        x->callbacks->log(x->callbacks->user_data, format, (unsigned int)x->z80->pc);
}

// Messages of the instructions that only log.
static const char* VoskZ80_UnimplementedMessage(uint8_t operation)
{
    switch (operation) {
    case VOSKZ80_OP_HALT: return "Unimplemented instruction HALT used at 0x%X";
    case VOSKZ80_OP_OUT_N_A: return "Unimplemented instruction OUT used at 0x%X";
    case VOSKZ80_OP_IN_A_N: return "Unimplemented instruction IN used at 0x%X";
    case VOSKZ80_OP_IN_REG_C: return "Unimplemented instruction IN (register) used at 0x%X";
    case VOSKZ80_OP_IN_NO_REG_C: return "Unimplemented instruction IN (no register) used at 0x%X";
    case VOSKZ80_OP_OUT_C_REG: return "Unimplemented instruction OUT (register) used at 0x%X";
    case VOSKZ80_OP_OUT_C_NO_REG: return "Unimplemented instruction OUT (no register) used at 0x%X";
    case VOSKZ80_OP_IM: return "Unimplemented instruction IM used at 0x%X";
    case VOSKZ80_OP_INI: return "Unimplemented instruction INI used at 0x%X";
    case VOSKZ80_OP_IND: return "Unimplemented instruction IND used at 0x%X";
    case VOSKZ80_OP_INIR: return "Unimplemented instruction INIR used at 0x%X";
    case VOSKZ80_OP_INDR: return "Unimplemented instruction INDR used at 0x%X";
    case VOSKZ80_OP_OUTI: return "Unimplemented instruction OUTI used at 0x%X";
    case VOSKZ80_OP_OUTD: return "Unimplemented instruction OUTD used at 0x%X";
    case VOSKZ80_OP_OTIR: return "Unimplemented instruction OTIR used at 0x%X";
    default: return "Unimplemented instruction OTDR used at 0x%X";
    }
}

// Block transfer: LDI, LDD, LDIR, LDDR.
static inline void VoskZ80_BlockLoad(VoskZ80_Context* x, int step, bool repeat)
{
    VoskZ80_State* z = x->z80;
    uint16_t hl = VoskZ80_Pair(z->h, z->l), de = VoskZ80_Pair(z->d, z->e), bc = VoskZ80_Pair(z->b, z->c);
    VoskZ80_MemoryWrite(x, de, VoskZ80_MemoryRead(x, hl));
    hl = (uint16_t)(hl + step);
    de = (uint16_t)(de + step);
    --bc;
    VoskZ80_SetPair(&z->h, &z->l, hl);
    VoskZ80_SetPair(&z->d, &z->e, de);
    VoskZ80_SetPair(&z->b, &z->c, bc);
    z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_C)) | (bc != 0 ? VOSKZ80_FLAG_PV : 0));
    if (repeat && bc != 0) {
        z->pc -= 2;
        z->cycles += 7;
    } else {
        z->cycles += 2;
    }
}

// Block compare: CPI, CPD, CPIR, CPDR.
static inline void VoskZ80_BlockCompare(VoskZ80_Context* x, int step, bool repeat)
{
    VoskZ80_State* z = x->z80;
    uint16_t hl = VoskZ80_Pair(z->h, z->l), bc = VoskZ80_Pair(z->b, z->c);
    const uint8_t value = VoskZ80_MemoryRead(x, hl);
    const unsigned result = (unsigned)z->a - value;
    hl = (uint16_t)(hl + step);
    --bc;
    VoskZ80_SetPair(&z->h, &z->l, hl);
    VoskZ80_SetPair(&z->b, &z->c, bc);
    z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | s_flags.sz[result & 0xFF] |
                     ((z->a ^ value ^ result) & VOSKZ80_FLAG_H) | VOSKZ80_FLAG_N | (bc != 0 ? VOSKZ80_FLAG_PV : 0));
    if (repeat && bc != 0 && (result & 0xFF) != 0) {
        z->pc -= 2;
        z->cycles += 7;
    } else {
        z->cycles += 2;
    }
}

static inline void VoskZ80_Execute(VoskZ80_Context* x)
{
    VoskZ80_State* z = x->z80;
    const VoskZ80_InstructionMetadata* record = x->record;
    const uint8_t src = record->source, dst = record->destination;
    const bool memory_destination = x->indexed_bit_operation || VoskZ80_IsMemoryOperand(dst);

    switch (record->operation) {
    case VOSKZ80_OP_NOP:
        break;
    case VOSKZ80_OP_EX_AF_AF: {
        const uint8_t a = z->a, f = z->f;
        z->a = z->alt_a; z->f = z->alt_f;
        z->alt_a = a; z->alt_f = f;
        break;
    }
    case VOSKZ80_OP_DJNZ:
        if (--z->b != 0) {
            z->pc = (uint16_t)(z->pc + (int8_t)ReadOperand(x, src));
            z->cycles += 6;
        } else {
            z->cycles += 1;
        }
        break;
    case VOSKZ80_OP_JR:
        z->pc = (uint16_t)(z->pc + (int8_t)ReadOperand(x, src));
        z->cycles += 5;
        break;
    case VOSKZ80_OP_JR_CC:
        if (EvaluateCondition(z->f, record->condition)) {
            z->pc = (uint16_t)(z->pc + (int8_t)ReadOperand(x, src));
            z->cycles += 5;
        }
        break;
    case VOSKZ80_OP_LD_16:
        VoskZ80_WriteOperand16(x, dst, VoskZ80_ReadOperand16(x, src));
        break;
    case VOSKZ80_OP_LD_8:
        WriteOperand(x, dst, ReadOperand(x, src));
        break;
    case VOSKZ80_OP_ADD_HL: {
        const unsigned a = VoskZ80_ReadRegisterOperand(x, dst), b = VoskZ80_ReadRegisterOperand(x, src);
        const unsigned result = a + b;
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) |
                         (((a ^ b ^ result) >> 8) & VOSKZ80_FLAG_H) | (result > 0xFFFF ? VOSKZ80_FLAG_C : 0));
        VoskZ80_WriteRegisterOperand(x, dst, (uint16_t)result);
        z->cycles += 7;
        break;
    }
    case VOSKZ80_OP_INC_16:
        VoskZ80_WriteRegisterOperand(x, dst, (uint16_t)(VoskZ80_ReadRegisterOperand(x, dst) + 1));
        z->cycles += 2;
        break;
    case VOSKZ80_OP_DEC_16:
        VoskZ80_WriteRegisterOperand(x, dst, (uint16_t)(VoskZ80_ReadRegisterOperand(x, dst) - 1));
        z->cycles += 2;
        break;
    case VOSKZ80_OP_INC_8: {
        const uint8_t value = (uint8_t)ReadOperand(x, dst);
        const uint8_t result = (uint8_t)(value + 1);
        z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | s_flags.sz[result] | ((result & 0x0F) == 0 ? VOSKZ80_FLAG_H : 0) |
                         (result == 0x80 ? VOSKZ80_FLAG_PV : 0));
        WriteOperand(x, dst, result);
        if (memory_destination) z->cycles += 1;
        break;
    }
    case VOSKZ80_OP_DEC_8: {
        const uint8_t value = (uint8_t)ReadOperand(x, dst);
        const uint8_t result = (uint8_t)(value - 1);
        z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | s_flags.sz[result] | ((value & 0x0F) == 0 ? VOSKZ80_FLAG_H : 0) |
                         (value == 0x80 ? VOSKZ80_FLAG_PV : 0) | VOSKZ80_FLAG_N);
        WriteOperand(x, dst, result);
        if (memory_destination) z->cycles += 1;
        break;
    }
    case VOSKZ80_OP_RLCA: {
        const uint8_t carry = z->a >> 7;
        z->a = (uint8_t)((z->a << 1) | carry);
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) | carry);
        break;
    }
    case VOSKZ80_OP_RRCA: {
        const uint8_t carry = z->a & 1;
        z->a = (uint8_t)((z->a >> 1) | (carry << 7));
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) | carry);
        break;
    }
    case VOSKZ80_OP_RLA: {
        const uint8_t carry = z->a >> 7;
        z->a = (uint8_t)((z->a << 1) | (z->f & VOSKZ80_FLAG_C));
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) | carry);
        break;
    }
    case VOSKZ80_OP_RRA: {
        const uint8_t carry = z->a & 1;
        z->a = (uint8_t)((z->a >> 1) | ((z->f & VOSKZ80_FLAG_C) << 7));
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) | carry);
        break;
    }
    case VOSKZ80_OP_DAA: {
        const uint8_t a = z->a;
        uint8_t correction = 0, carry = z->f & VOSKZ80_FLAG_C;
        if ((a & 0x0F) > 9 || (z->f & VOSKZ80_FLAG_H)) correction |= 0x06;
        if (a > 0x99 || carry) {
            correction |= 0x60;
            carry = VOSKZ80_FLAG_C;
        }
        const uint8_t result = (z->f & VOSKZ80_FLAG_N) ? (uint8_t)(a - correction) : (uint8_t)(a + correction);
        z->f = (uint8_t)(s_flags.szp[result] | ((a ^ result) & VOSKZ80_FLAG_H) | (z->f & VOSKZ80_FLAG_N) | carry);
        z->a = result;
        break;
    }
    case VOSKZ80_OP_CPL:
        z->a = (uint8_t)~z->a;
        z->f |= VOSKZ80_FLAG_H | VOSKZ80_FLAG_N;
        break;
    case VOSKZ80_OP_SCF:
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV)) | VOSKZ80_FLAG_C);
        break;
    case VOSKZ80_OP_CCF: {
        const uint8_t carry = z->f & VOSKZ80_FLAG_C;
        z->f = (uint8_t)((z->f & (VOSKZ80_FLAG_S | VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV | VOSKZ80_FLAG_5 | VOSKZ80_FLAG_3)) |
                         (carry ? VOSKZ80_FLAG_H : VOSKZ80_FLAG_C));
        break;
    }
    case VOSKZ80_OP_ADD_A:
        z->a = VoskZ80_Add8(z, z->a, (uint8_t)ReadOperand(x, src), 0);
        break;
    case VOSKZ80_OP_ADC_A:
        z->a = VoskZ80_Add8(z, z->a, (uint8_t)ReadOperand(x, src), z->f & VOSKZ80_FLAG_C);
        break;
    case VOSKZ80_OP_SUB:
        z->a = VoskZ80_Sub8(z, z->a, (uint8_t)ReadOperand(x, src), 0);
        break;
    case VOSKZ80_OP_SBC_A:
        z->a = VoskZ80_Sub8(z, z->a, (uint8_t)ReadOperand(x, src), z->f & VOSKZ80_FLAG_C);
        break;
    case VOSKZ80_OP_AND:
        z->a &= (uint8_t)ReadOperand(x, src);
        z->f = (uint8_t)(s_flags.szp[z->a] | VOSKZ80_FLAG_H);
        break;
    case VOSKZ80_OP_XOR:
        z->a ^= (uint8_t)ReadOperand(x, src);
        z->f = s_flags.szp[z->a];
        break;
    case VOSKZ80_OP_OR:
        z->a |= (uint8_t)ReadOperand(x, src);
        z->f = s_flags.szp[z->a];
        break;
    case VOSKZ80_OP_CP:
        VoskZ80_Sub8(z, z->a, (uint8_t)ReadOperand(x, src), 0);
        break;
    case VOSKZ80_OP_RET_CC:
        z->cycles += 1;
        if (EvaluateCondition(z->f, record->condition)) z->pc = VoskZ80_Pop(x);
        break;
    case VOSKZ80_OP_POP:
        VoskZ80_WriteRegisterOperand(x, dst, VoskZ80_Pop(x));
        break;
    case VOSKZ80_OP_RET:
    case VOSKZ80_OP_RETN:
    case VOSKZ80_OP_RETI:
        z->pc = VoskZ80_Pop(x);
        break;
    case VOSKZ80_OP_EXX: {
        uint8_t t;
        t = z->b; z->b = z->alt_b; z->alt_b = t;
        t = z->c; z->c = z->alt_c; z->alt_c = t;
        t = z->d; z->d = z->alt_d; z->alt_d = t;
        t = z->e; z->e = z->alt_e; z->alt_e = t;
        t = z->h; z->h = z->alt_h; z->alt_h = t;
        t = z->l; z->l = z->alt_l; z->alt_l = t;
        break;
    }
    case VOSKZ80_OP_JP_HL:
    case VOSKZ80_OP_JP:
        z->pc = VoskZ80_ReadRegisterOperand(x, src);
        break;
    case VOSKZ80_OP_JP_CC:
        if (EvaluateCondition(z->f, record->condition)) z->pc = VoskZ80_ReadRegisterOperand(x, src);
        break;
    case VOSKZ80_OP_LD_SP_HL:
        z->sp = VoskZ80_ReadRegisterOperand(x, src);
        z->cycles += 2;
        break;
    case VOSKZ80_OP_EX_SP_HL: {
        const uint16_t value = MemoryRead16Bit(x, z->sp);
        MemoryWrite16Bit(x, z->sp, VoskZ80_ReadRegisterOperand(x, dst));
        VoskZ80_WriteRegisterOperand(x, dst, value);
        z->cycles += 3;
        break;
    }
    case VOSKZ80_OP_EX_DE_HL: {
        uint8_t t;
        t = z->d; z->d = z->h; z->h = t;
        t = z->e; z->e = z->l; z->l = t;
        break;
    }
    case VOSKZ80_OP_DI:
        z->iff = 0;
        break;
    case VOSKZ80_OP_EI:
        z->iff = 1;
        break;
    case VOSKZ80_OP_CALL_CC:
        if (EvaluateCondition(z->f, record->condition)) {
            z->cycles += 1;
            VoskZ80_Push(x, z->pc);
            z->pc = VoskZ80_ReadRegisterOperand(x, src);
        }
        break;
    case VOSKZ80_OP_CALL:
        z->cycles += 1;
        VoskZ80_Push(x, z->pc);
        z->pc = VoskZ80_ReadRegisterOperand(x, src);
        break;
    case VOSKZ80_OP_RST:
        z->cycles += 1;
        VoskZ80_Push(x, z->pc);
        z->pc = record->embedded;
        break;
    case VOSKZ80_OP_PUSH:
        z->cycles += 1;
        VoskZ80_Push(x, VoskZ80_ReadRegisterOperand(x, src));
        break;
    case VOSKZ80_OP_DD_PREFIX:
        z->register_mode = VOSKZ80_REGISTER_MODE_IX;
        break;
    case VOSKZ80_OP_FD_PREFIX:
        z->register_mode = VOSKZ80_REGISTER_MODE_IY;
        break;
    case VOSKZ80_OP_RLC:
    case VOSKZ80_OP_RRC:
    case VOSKZ80_OP_RL:
    case VOSKZ80_OP_RR:
    case VOSKZ80_OP_SLA:
    case VOSKZ80_OP_SRA:
    case VOSKZ80_OP_SLL:
    case VOSKZ80_OP_SRL: {
        const uint8_t result = VoskZ80_RotateShift(z, record->operation, (uint8_t)ReadOperand(x, dst));
        WriteOperand(x, dst, result);
        if (memory_destination) z->cycles += 1;
        break;
    }
    case VOSKZ80_OP_BIT: {
        const uint8_t bit = (uint8_t)(ReadOperand(x, dst) & record->embedded);
        z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | VOSKZ80_FLAG_H | (bit == 0 ? VOSKZ80_FLAG_Z | VOSKZ80_FLAG_PV : 0) |
                         (bit & VOSKZ80_FLAG_S));
        if (memory_destination) z->cycles += 1;
        break;
    }
    case VOSKZ80_OP_RES:
        WriteOperand(x, dst, (uint8_t)(ReadOperand(x, dst) & record->embedded));
        if (memory_destination) z->cycles += 1;
        break;
    case VOSKZ80_OP_SET:
        WriteOperand(x, dst, (uint8_t)(ReadOperand(x, dst) | record->embedded));
        if (memory_destination) z->cycles += 1;
        break;
    case VOSKZ80_OP_SBC_HL:
    case VOSKZ80_OP_ADC_HL: {
        const unsigned a = VoskZ80_ReadRegisterOperand(x, dst), b = VoskZ80_ReadRegisterOperand(x, src);
        const unsigned carry = z->f & VOSKZ80_FLAG_C;
        const bool subtract = record->operation == VOSKZ80_OP_SBC_HL;
        const unsigned result = subtract ? a - b - carry : a + b + carry;
        const unsigned overflow = subtract ? ((a ^ b) & (a ^ result) & 0x8000) : (~(a ^ b) & (a ^ result) & 0x8000);
        z->f = (uint8_t)(((result >> 8) & VOSKZ80_FLAG_S) | ((result & 0xFFFF) == 0 ? VOSKZ80_FLAG_Z : 0) |
                         (((a ^ b ^ result) >> 8) & VOSKZ80_FLAG_H) | (overflow ? VOSKZ80_FLAG_PV : 0) |
                         (subtract ? VOSKZ80_FLAG_N : 0) | ((result & 0x10000) ? VOSKZ80_FLAG_C : 0));
        VoskZ80_WriteRegisterOperand(x, dst, (uint16_t)result);
        z->cycles += 7;
        break;
    }
    case VOSKZ80_OP_NEG: {
        const uint8_t value = (uint8_t)ReadOperand(x, src);
        WriteOperand(x, dst, VoskZ80_Sub8(z, 0, value, 0));
        break;
    }
    case VOSKZ80_OP_LD_I_A:
        z->i = z->a;
        z->cycles += 1;
        break;
    case VOSKZ80_OP_LD_R_A:
        z->r = z->a;
        z->cycles += 1;
        break;
    case VOSKZ80_OP_LD_A_I:
    case VOSKZ80_OP_LD_A_R:
        z->a = record->operation == VOSKZ80_OP_LD_A_I ? z->i : z->r;
        z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | s_flags.sz[z->a]);
        z->cycles += 1;
        break;
    case VOSKZ80_OP_RRD:
    case VOSKZ80_OP_RLD: {
        const uint16_t hl = VoskZ80_Pair(z->h, z->l);
        const uint8_t m = VoskZ80_MemoryRead(x, hl);
        if (record->operation == VOSKZ80_OP_RRD) {
            VoskZ80_MemoryWrite(x, hl, (uint8_t)((z->a << 4) | (m >> 4)));
            z->a = (uint8_t)((z->a & 0xF0) | (m & 0x0F));
        } else {
            VoskZ80_MemoryWrite(x, hl, (uint8_t)((m << 4) | (z->a & 0x0F)));
            z->a = (uint8_t)((z->a & 0xF0) | (m >> 4));
        }
        z->f = (uint8_t)((z->f & VOSKZ80_FLAG_C) | s_flags.szp[z->a]);
        z->cycles += 4;
        break;
    }
    case VOSKZ80_OP_LDI: VoskZ80_BlockLoad(x, 1, false); break;
    case VOSKZ80_OP_LDD: VoskZ80_BlockLoad(x, -1, false); break;
    case VOSKZ80_OP_LDIR: VoskZ80_BlockLoad(x, 1, true); break;
    case VOSKZ80_OP_LDDR: VoskZ80_BlockLoad(x, -1, true); break;
    case VOSKZ80_OP_CPI: VoskZ80_BlockCompare(x, 1, false); break;
    case VOSKZ80_OP_CPD: VoskZ80_BlockCompare(x, -1, false); break;
    case VOSKZ80_OP_CPIR: VoskZ80_BlockCompare(x, 1, true); break;
    case VOSKZ80_OP_CPDR: VoskZ80_BlockCompare(x, -1, true); break;
    case VOSKZ80_OP_HALT:
    case VOSKZ80_OP_OUT_N_A:
    case VOSKZ80_OP_IN_A_N:
    case VOSKZ80_OP_IN_REG_C:
    case VOSKZ80_OP_IN_NO_REG_C:
    case VOSKZ80_OP_OUT_C_REG:
    case VOSKZ80_OP_OUT_C_NO_REG:
    case VOSKZ80_OP_IM:
    case VOSKZ80_OP_INI:
    case VOSKZ80_OP_IND:
    case VOSKZ80_OP_INIR:
    case VOSKZ80_OP_INDR:
    case VOSKZ80_OP_OUTI:
    case VOSKZ80_OP_OUTD:
    case VOSKZ80_OP_OTIR:
    case VOSKZ80_OP_OTDR:
        // No halted state and no I/O space: these only report themselves.
        VoskZ80_LogUnimplemented(x, VoskZ80_UnimplementedMessage(record->operation));
        break;
    default:
        break;
    }
}

void VoskZ80_State_Initialise(VoskZ80_State* z80)
{
    z80->register_mode = VOSKZ80_REGISTER_MODE_HL;
    z80->pc = 0;
    z80->iff = 0;
    z80->interrupt_line = 0;
}

void VoskZ80_Reset(VoskZ80_State* z80)
{
    VoskZ80_State_Initialise(z80);
}

void VoskZ80_Interrupt(VoskZ80_State* z80, bool state)
{
    z80->interrupt_line = state ? 1 : 0;
}

uint16_t VoskZ80_DoInstruction(VoskZ80_State* z80, const VoskZ80_Callbacks* callbacks)
{
    VoskZ80_Context x;
    x.z80 = z80;
    x.callbacks = callbacks;
    x.literal = 0;
    x.effective_address = 0;
    x.displacement = 0;
    x.indexed_bit_operation = false;

    // Opcode fetch.
    z80->cycles = 4;
    VoskZ80_IncrementR(z80);
    uint8_t opcode = callbacks->read(callbacks->user_data, z80->pc++);
    const unsigned register_mode = z80->register_mode < 3 ? z80->register_mode : 0u;
    const VoskZ80_InstructionMetadata* record = &instruction_metadata_lookup_normal[register_mode][opcode];

    if (record->indexed) {
        x.displacement = VoskZ80_FetchByte(&x);
        z80->cycles += 5;
    }

    if (record->operation == VOSKZ80_OP_ED_PREFIX) {
        z80->cycles += 4;
        VoskZ80_IncrementR(z80);
        opcode = callbacks->read(callbacks->user_data, z80->pc++);
        record = &instruction_metadata_lookup_misc[opcode];
    } else if (record->operation == VOSKZ80_OP_CB_PREFIX) {
        if (register_mode == VOSKZ80_REGISTER_MODE_HL) {
            z80->cycles += 4;
            VoskZ80_IncrementR(z80);
            opcode = callbacks->read(callbacks->user_data, z80->pc++);
            record = &instruction_metadata_lookup_bits[0][opcode];
        } else {
            // DD CB d op: the final opcode byte is read after the displacement, untimed and
            // without a refresh count.
            x.indexed_bit_operation = true;
            opcode = callbacks->read(callbacks->user_data, z80->pc++);
            const uint8_t index_operand =
                register_mode == VOSKZ80_REGISTER_MODE_IY ? VOSKZ80_OPERAND_IY_INDEXED : VOSKZ80_OPERAND_IX_INDEXED;
            x.effective_address = (uint16_t)(VoskZ80_IndexBase(z80, index_operand) + (int8_t)x.displacement);
            record = &instruction_metadata_lookup_bits[0][opcode];
            if (record->destination == VOSKZ80_OPERAND_HL_INDIRECT)
                record = &instruction_metadata_lookup_bits[register_mode][opcode];
        }
    }
    x.record = record;

    // Operand fetch: immediates, then memory addresses (source first).
    if (record->source == VOSKZ80_OPERAND_LITERAL_8) {
        if (record->indexed)
            x.literal = callbacks->read(callbacks->user_data, z80->pc++);
        else
            x.literal = VoskZ80_FetchByte(&x);
    } else if (record->source == VOSKZ80_OPERAND_LITERAL_16) {
        x.literal = VoskZ80_FetchWord(&x);
    }
    VoskZ80_ComputeAddress(&x, record->source);
    VoskZ80_ComputeAddress(&x, record->destination);

    z80->register_mode = VOSKZ80_REGISTER_MODE_HL;
    VoskZ80_Execute(&x);

    // Interrupt acceptance at the instruction's end, never right after EI or a prefix.
    const uint8_t operation = record->operation;
    if (z80->interrupt_line && z80->iff && operation != VOSKZ80_OP_EI && operation != VOSKZ80_OP_DD_PREFIX &&
        operation != VOSKZ80_OP_FD_PREFIX) {
        z80->iff = 0;
        z80->interrupt_line = 0;
        z80->cycles += 13;
        callbacks->write(callbacks->user_data, --z80->sp, (uint8_t)(z80->pc >> 8));
        callbacks->write(callbacks->user_data, --z80->sp, (uint8_t)z80->pc);
        z80->pc = 0x0038;
    }
    return z80->cycles;
}
