// The translation check's model of one 68000 instruction written in standard Motorola
// syntax (the trailing comment of a translated line): its encoded size, its cycle count
// under the fixed timing rules of the README's development notes, how it passes control
// on, and the operands the check compares with the code side.
//
// Accepted syntax, one instruction:
//     MNEMONIC[.size] [operand[,operand]]
// Mnemonics and register names in any case. Sizes .B .W .L (.S or .W on branches);
// the size is required on every mnemonic that has more than one size. Operands:
//     Dn  An  SP  (An)  (An)+  -(An)  d(An)  d(An,Xn.W)  d(An,Xn.L)  (An,Xn.W)
//     ($F636).w  ($C00000).l  #imm  $1D64(PC)  $1D64(PC,D0.W)  SR  CCR  USP
//     register lists D0-D7/A0-A1/A3-A5 (ranges may run from D into A: D0-A6)
//     branch targets: a label name or an address ($0016B2)
// Numbers are $hexadecimal or decimal with an optional '-'. PC-relative operands are
// written as the address they reach. Blanks around the commas are allowed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum tc_mode : uint8_t {
    TC_NONE,
    TC_DN,        // Dn
    TC_AN,        // An
    TC_IND,       // (An)
    TC_POSTINC,   // (An)+
    TC_PREDEC,    // -(An)
    TC_DISP,      // d(An)
    TC_INDEX,     // d(An,Xn.s)
    TC_ABSW,      // (addr).w
    TC_ABSL,      // (addr).l
    TC_PCDISP,    // addr(PC)
    TC_PCINDEX,   // addr(PC,Xn.s)
    TC_IMM,       // #value
    TC_LABEL,     // a branch target named by a label
    TC_ADDRESS,   // a branch target given as an address
    TC_REGLIST,   // a MOVEM register list of more than one register
    TC_SR,
    TC_CCR,
    TC_USP,
};

struct tc_operand {
    tc_mode mode = TC_NONE;
    uint8_t reg = 0;          // register number of Dn, An and the address modes
    uint8_t index = 0;        // index register: 0-7 D0-D7, 8-15 A0-A7
    bool index_long = false;  // Xn.L
    uint16_t list = 0;        // register list: bit 0 = D0 ... bit 15 = A7
    int64_t value = 0;        // displacement, immediate, absolute address, target address
    uint8_t ext_offset = 0;   // byte offset of the operand's extension words in the instruction
    std::string label;        // TC_LABEL
};

enum tc_flow : uint8_t {
    TC_FLOW_NEXT,    // continues with the next instruction
    TC_FLOW_END,     // never continues (RTS, RTE, RTR, BRA, JMP)
    TC_FLOW_BRANCH,  // conditional: continues or branches (Bcc, DBcc)
    TC_FLOW_CALL,    // continues after a call (BSR, JSR)
};

enum tc_error : uint8_t {
    TC_OK,
    TC_NOT_INSTRUCTION,  // the first word is no 68000 mnemonic
    TC_SYNTAX,           // a mnemonic, but the text is not valid syntax
    TC_ENCODING,         // valid syntax that the 68000 cannot encode
};

enum tc_class : uint8_t {
    TC_CLASS_OTHER,
    TC_CLASS_BCC,   // Bcc and BRA (relative, .S or .W)
    TC_CLASS_DBCC,
    TC_CLASS_BSR,
    TC_CLASS_JMP,
    TC_CLASS_JSR,
    TC_CLASS_RTS,
    TC_CLASS_RTE,
    TC_CLASS_RTR,
};

struct tc_insn {
    tc_error error = TC_OK;
    std::string message;       // why it was refused
    char mnemonic[8] = {};     // upper case, without the size ("MOVEA", "BNE", "DBF")
    char size = 0;             // 'B', 'W', 'L', 'S' or 0 when none was written
    int bytes = 0;             // encoded size
    int cycles = 0;            // cycle count under the fixed rules
    tc_flow flow = TC_FLOW_NEXT;
    tc_class cls = TC_CLASS_OTHER;
    int target = -1;           // index of the operand that names the branch, jump or call target
    int count = 0;             // operands
    tc_operand op[2];
};

// Decodes one instruction. Returns true when it is valid and encodable; else out->error
// and out->message say why.
bool tc_decode(std::string_view text, tc_insn* out);

// The static address a target operand reaches (absolute, PC-relative or a branch address),
// masked to 24 bits; false for a label or a computed target (register indirect, indexed).
bool tc_static_target(const tc_operand& op, uint32_t* address);

// True when the word is a 68000 mnemonic, with or without a size suffix.
bool tc_is_mnemonic(std::string_view word);

// The 68000's MULS timing count: the 01 and 10 bit pairs of the 16-bit source with a 0
// appended below bit 0. MULU's count is the number of 1 bits.
int tc_muls_pairs(uint32_t source);
int tc_mulu_ones(uint32_t source);
