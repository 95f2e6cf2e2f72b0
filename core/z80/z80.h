// Z80 sound CPU: table-driven instruction decoder and one-instruction-per-call interpreter.
// Self-contained: all memory goes through the bus callbacks the caller passes in.
#pragma once
#include <cstdint>

// Operation of an instruction record. The numbering is internal to the Z80.
enum VoskZ80_Operation : uint8_t {
    VOSKZ80_OP_NOP = 0,   // also every undefined opcode
    VOSKZ80_OP_EX_AF_AF,
    VOSKZ80_OP_DJNZ,
    VOSKZ80_OP_JR,
    VOSKZ80_OP_JR_CC,
    VOSKZ80_OP_LD_16,
    VOSKZ80_OP_ADD_HL,
    VOSKZ80_OP_LD_8,
    VOSKZ80_OP_INC_16,
    VOSKZ80_OP_DEC_16,
    VOSKZ80_OP_INC_8,     // 10
    VOSKZ80_OP_DEC_8,
    VOSKZ80_OP_RLCA,
    VOSKZ80_OP_RRCA,
    VOSKZ80_OP_RLA,
    VOSKZ80_OP_RRA,
    VOSKZ80_OP_DAA,
    VOSKZ80_OP_CPL,
    VOSKZ80_OP_SCF,
    VOSKZ80_OP_CCF,
    VOSKZ80_OP_HALT,      // 20
    VOSKZ80_OP_ADD_A,
    VOSKZ80_OP_ADC_A,
    VOSKZ80_OP_SUB,
    VOSKZ80_OP_SBC_A,
    VOSKZ80_OP_AND,
    VOSKZ80_OP_XOR,
    VOSKZ80_OP_OR,
    VOSKZ80_OP_CP,
    VOSKZ80_OP_RET_CC,
    VOSKZ80_OP_POP,       // 30
    VOSKZ80_OP_RET,
    VOSKZ80_OP_EXX,
    VOSKZ80_OP_JP_HL,
    VOSKZ80_OP_LD_SP_HL,
    VOSKZ80_OP_JP_CC,
    VOSKZ80_OP_JP,
    VOSKZ80_OP_CB_PREFIX,
    VOSKZ80_OP_OUT_N_A,
    VOSKZ80_OP_IN_A_N,
    VOSKZ80_OP_EX_SP_HL,  // 40
    VOSKZ80_OP_EX_DE_HL,
    VOSKZ80_OP_DI,
    VOSKZ80_OP_EI,
    VOSKZ80_OP_CALL_CC,
    VOSKZ80_OP_PUSH,
    VOSKZ80_OP_CALL,
    VOSKZ80_OP_DD_PREFIX,
    VOSKZ80_OP_ED_PREFIX,
    VOSKZ80_OP_FD_PREFIX,
    VOSKZ80_OP_RST,       // 50
    VOSKZ80_OP_RLC,
    VOSKZ80_OP_RRC,
    VOSKZ80_OP_RL,
    VOSKZ80_OP_RR,
    VOSKZ80_OP_SLA,
    VOSKZ80_OP_SRA,
    VOSKZ80_OP_SLL,
    VOSKZ80_OP_SRL,
    VOSKZ80_OP_BIT,
    VOSKZ80_OP_RES,       // 60
    VOSKZ80_OP_SET,
    VOSKZ80_OP_IN_REG_C,
    VOSKZ80_OP_IN_NO_REG_C,
    VOSKZ80_OP_OUT_C_REG,
    VOSKZ80_OP_OUT_C_NO_REG,
    VOSKZ80_OP_SBC_HL,
    VOSKZ80_OP_ADC_HL,
    VOSKZ80_OP_NEG,
    VOSKZ80_OP_RETN,
    VOSKZ80_OP_RETI,      // 70
    VOSKZ80_OP_IM,
    VOSKZ80_OP_LD_I_A,
    VOSKZ80_OP_LD_R_A,
    VOSKZ80_OP_LD_A_I,
    VOSKZ80_OP_LD_A_R,
    VOSKZ80_OP_RRD,
    VOSKZ80_OP_RLD,
    VOSKZ80_OP_LDI,
    VOSKZ80_OP_LDD,
    VOSKZ80_OP_LDIR,      // 80
    VOSKZ80_OP_LDDR,
    VOSKZ80_OP_CPI,
    VOSKZ80_OP_CPD,
    VOSKZ80_OP_CPIR,
    VOSKZ80_OP_CPDR,
    VOSKZ80_OP_INI,
    VOSKZ80_OP_IND,
    VOSKZ80_OP_INIR,
    VOSKZ80_OP_INDR,
    VOSKZ80_OP_OUTI,      // 90
    VOSKZ80_OP_OUTD,
    VOSKZ80_OP_OTIR,
    VOSKZ80_OP_OTDR,
    VOSKZ80_OP_COUNT
};

// Operand of an instruction record (0 = none).
enum VoskZ80_Operand : uint8_t {
    VOSKZ80_OPERAND_NONE = 0,
    VOSKZ80_OPERAND_A,
    VOSKZ80_OPERAND_B,
    VOSKZ80_OPERAND_C,
    VOSKZ80_OPERAND_D,
    VOSKZ80_OPERAND_E,
    VOSKZ80_OPERAND_H,
    VOSKZ80_OPERAND_L,
    VOSKZ80_OPERAND_IXH,
    VOSKZ80_OPERAND_IXL,
    VOSKZ80_OPERAND_IYH,          // 10
    VOSKZ80_OPERAND_IYL,
    VOSKZ80_OPERAND_AF,
    VOSKZ80_OPERAND_BC,
    VOSKZ80_OPERAND_DE,
    VOSKZ80_OPERAND_HL,
    VOSKZ80_OPERAND_IX,
    VOSKZ80_OPERAND_IY,
    VOSKZ80_OPERAND_PC,
    VOSKZ80_OPERAND_SP,
    VOSKZ80_OPERAND_BC_INDIRECT,  // 20: (BC)
    VOSKZ80_OPERAND_DE_INDIRECT,  // (DE)
    VOSKZ80_OPERAND_HL_INDIRECT,  // (HL)
    VOSKZ80_OPERAND_IX_INDEXED,   // (IX+d)
    VOSKZ80_OPERAND_IY_INDEXED,   // (IY+d)
    VOSKZ80_OPERAND_ADDRESS,      // (nn): memory at a 16-bit address following the opcode
    VOSKZ80_OPERAND_LITERAL_8,    // n
    VOSKZ80_OPERAND_LITERAL_16,   // nn
    VOSKZ80_OPERAND_COUNT
};

// Condition codes of conditional jumps, calls and returns.
enum VoskZ80_Condition : uint8_t {
    VOSKZ80_CONDITION_NZ = 0,
    VOSKZ80_CONDITION_Z,
    VOSKZ80_CONDITION_NC,
    VOSKZ80_CONDITION_C,
    VOSKZ80_CONDITION_PO,
    VOSKZ80_CONDITION_PE,
    VOSKZ80_CONDITION_P,
    VOSKZ80_CONDITION_M
};

// Instruction pages and register modes of the decoder.
enum VoskZ80_Page : uint8_t { VOSKZ80_PAGE_NORMAL = 0, VOSKZ80_PAGE_BITS = 1, VOSKZ80_PAGE_MISC = 2 };
enum VoskZ80_RegisterMode : uint8_t { VOSKZ80_REGISTER_MODE_HL = 0, VOSKZ80_REGISTER_MODE_IX = 1, VOSKZ80_REGISTER_MODE_IY = 2 };

// F bits.
enum : uint8_t {
    VOSKZ80_FLAG_C = 0x01,
    VOSKZ80_FLAG_N = 0x02,
    VOSKZ80_FLAG_PV = 0x04,
    VOSKZ80_FLAG_3 = 0x08,
    VOSKZ80_FLAG_H = 0x10,
    VOSKZ80_FLAG_5 = 0x20,
    VOSKZ80_FLAG_Z = 0x40,
    VOSKZ80_FLAG_S = 0x80
};

// One decoded opcode: six bytes.
struct VoskZ80_InstructionMetadata {
    uint8_t operation;    // VoskZ80_Operation
    uint8_t source;       // VoskZ80_Operand read
    uint8_t destination;  // VoskZ80_Operand written or modified
    uint8_t condition;    // VoskZ80_Condition
    uint8_t embedded;     // BIT/SET mask, RES inverted mask, RST target, IM mode
    uint8_t indexed;      // a displacement byte belongs to the instruction
};
static_assert(sizeof(VoskZ80_InstructionMetadata) == 6, "instruction record is six bytes");

// The Z80's registers; part of the core state and saved with it.
struct VoskZ80_State {
    uint8_t register_mode;  // VoskZ80_RegisterMode of the next instruction (set by a DD or FD prefix)
    uint16_t cycles;        // T-states of the instruction being executed
    uint16_t pc, sp;
    uint8_t a, f, b, c, d, e, h, l;
    uint8_t alt_a, alt_f, alt_b, alt_c, alt_d, alt_e, alt_h, alt_l;
    uint8_t ixh, ixl, iyh, iyl;
    uint8_t r;               // low 7 bits count opcode fetches; bit 7 changes only through LD R,A
    uint8_t i;
    uint8_t iff;             // interrupts enabled
    uint8_t interrupt_line;  // interrupt request input
};

// The Z80's bus. Every memory access of the interpreter goes through read and write;
// log receives the messages of unimplemented instructions (may be null).
struct VoskZ80_Callbacks {
    uint8_t (*read)(void* user_data, uint16_t address);
    void (*write)(void* user_data, uint16_t address, uint8_t value);
    void (*log)(void* user_data, const char* format, ...);
    void* user_data;
};

// Decoded pages, built once by VoskZ80_Constant_Initialise and read-only afterwards.
extern VoskZ80_InstructionMetadata instruction_metadata_lookup_normal[3][256];
extern VoskZ80_InstructionMetadata instruction_metadata_lookup_bits[3][256];
extern VoskZ80_InstructionMetadata instruction_metadata_lookup_misc[256];

// Fills every decoded page. Call once before the first instruction.
void VoskZ80_Constant_Initialise();
// Decodes one opcode of a page (VoskZ80_Page) under a register mode (VoskZ80_RegisterMode).
void VoskZ80_DecodeInstructionMetadata(VoskZ80_InstructionMetadata* record, unsigned int page,
                                       unsigned int register_mode, uint8_t opcode);

void VoskZ80_State_Initialise(VoskZ80_State* z80);
void VoskZ80_Reset(VoskZ80_State* z80);
void VoskZ80_Interrupt(VoskZ80_State* z80, bool state);
// Executes one instruction (a DD or FD prefix counts as one) and returns its T-states.
uint16_t VoskZ80_DoInstruction(VoskZ80_State* z80, const VoskZ80_Callbacks* callbacks);
