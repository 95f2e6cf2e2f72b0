// Sizes and cycle counts of 68000 instructions: the MC68000 User's Manual's instruction
// execution times (effective-address calculation included) with the fixed counts of the
// README's development notes where the published time depends on data.
#include "runtime/transcheck/m68k_model.h"

#include <cstring>

namespace {

// ---------------------------------------------------------------------------------------
// Text.

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool is_ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_ident_char(char c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = upper(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A whole number: optional '-', then $hex or decimal digits.
bool parse_number(std::string_view s, int64_t* out) {
    bool neg = false;
    if (!s.empty() && s.front() == '-') {
        neg = true;
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t v = 0;
    if (s.front() == '$') {
        s.remove_prefix(1);
        if (s.empty() || s.size() > 9) return false;
        for (char c : s) {
            int d = hex_digit(c);
            if (d < 0) return false;
            v = v * 16 + d;
        }
    } else {
        if (s.size() > 11) return false;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
    }
    *out = neg ? -v : v;
    return true;
}

// Dn, An or SP: 0-7 data registers, 8-15 address registers; -1 when not a register.
int parse_register(std::string_view s) {
    if (iequals(s, "SP")) return 15;
    if (s.size() != 2) return -1;
    char k = upper(s[0]);
    if (s[1] < '0' || s[1] > '7') return -1;
    if (k == 'D') return s[1] - '0';
    if (k == 'A') return 8 + (s[1] - '0');
    return -1;
}

// Xn.W or Xn.L (the size is required).
bool parse_index(std::string_view s, tc_operand* op) {
    size_t dot = s.find('.');
    if (dot == std::string_view::npos) return false;
    int r = parse_register(s.substr(0, dot));
    if (r < 0) return false;
    std::string_view sz = s.substr(dot + 1);
    if (iequals(sz, "W")) op->index_long = false;
    else if (iequals(sz, "L")) op->index_long = true;
    else return false;
    op->index = (uint8_t)r;
    return true;
}

// D0-D7/A0-A1/A3-A5; false with a message when it is not a valid list.
bool parse_reglist(std::string_view s, uint16_t* list, std::string* err) {
    uint16_t mask = 0;
    while (!s.empty()) {
        size_t slash = s.find('/');
        std::string_view item = s.substr(0, slash);
        s = slash == std::string_view::npos ? std::string_view() : s.substr(slash + 1);
        if (slash != std::string_view::npos && s.empty()) {
            *err = "register list ends with '/'";
            return false;
        }
        size_t dash = item.find('-');
        int lo, hi;
        if (dash == std::string_view::npos) {
            lo = hi = parse_register(item);
        } else {
            lo = parse_register(item.substr(0, dash));
            hi = parse_register(item.substr(dash + 1));
        }
        if (lo < 0 || hi < 0) {
            *err = "'" + std::string(item) + "' is not a register or a register range";
            return false;
        }
        if (dash != std::string_view::npos && lo >= hi) {
            *err = "register range '" + std::string(item) + "' must run upwards";
            return false;
        }
        for (int r = lo; r <= hi; r++) {
            if (mask & (1u << r)) {
                *err = "register list names a register twice";
                return false;
            }
            mask = (uint16_t)(mask | (1u << r));
        }
    }
    *list = mask;
    return true;
}

bool is_identifier(std::string_view s) {
    if (s.empty() || !is_ident_start(s[0])) return false;
    for (char c : s)
        if (!is_ident_char(c)) return false;
    return true;
}

// One operand in the generic syntax; the instruction decides which modes it accepts.
bool parse_operand(std::string_view s, tc_operand* op, std::string* err) {
    s = trim(s);
    *op = tc_operand();
    if (s.empty()) {
        *err = "empty operand";
        return false;
    }
    if (s[0] == '#') {
        if (!parse_number(s.substr(1), &op->value)) {
            *err = "immediate '" + std::string(s) + "' is not a number";
            return false;
        }
        op->mode = TC_IMM;
        return true;
    }
    if (s.size() >= 2 && s[0] == '-' && s[1] == '(') {
        if (s.back() != ')') {
            *err = "bad operand '" + std::string(s) + "'";
            return false;
        }
        int r = parse_register(s.substr(2, s.size() - 3));
        if (r < 8) {
            *err = "pre-decrement needs an address register: '" + std::string(s) + "'";
            return false;
        }
        op->mode = TC_PREDEC;
        op->reg = (uint8_t)(r - 8);
        return true;
    }
    if (s[0] == '(') {
        size_t close = s.find(')');
        if (close == std::string_view::npos) {
            *err = "unbalanced parentheses in '" + std::string(s) + "'";
            return false;
        }
        std::string_view inner = s.substr(1, close - 1);
        std::string_view rest = s.substr(close + 1);
        if (rest.empty() || rest == "+") {
            size_t comma = inner.find(',');
            if (comma != std::string_view::npos) {
                if (rest == "+") {
                    *err = "bad operand '" + std::string(s) + "'";
                    return false;
                }
                int r = parse_register(trim(inner.substr(0, comma)));
                if (r < 8 || !parse_index(trim(inner.substr(comma + 1)), op)) {
                    *err = "bad indexed operand '" + std::string(s) + "' (write (An,Xn.W) or (An,Xn.L))";
                    return false;
                }
                op->mode = TC_INDEX;
                op->reg = (uint8_t)(r - 8);
                op->value = 0;
                return true;
            }
            int r = parse_register(inner);
            int64_t v;
            if (r < 0 && rest.empty() && parse_number(inner, &v)) {
                *err = "absolute address needs .w or .l: '" + std::string(s) + "'";
                return false;
            }
            if (r < 8) {
                *err = "indirect operand needs an address register: '" + std::string(s) + "'";
                return false;
            }
            op->mode = rest.empty() ? TC_IND : TC_POSTINC;
            op->reg = (uint8_t)(r - 8);
            return true;
        }
        // (address).w or (address).l
        int64_t v;
        if (!parse_number(inner, &v)) {
            *err = "bad operand '" + std::string(s) + "'";
            return false;
        }
        if (iequals(rest, ".W")) {
            bool fits = (v >= -32768 && v <= 0xFFFF) || (v >= 0xFF8000 && v <= 0xFFFFFF) ||
                        (v >= 0xFFFF8000LL && v <= 0xFFFFFFFFLL);
            if (!fits) {
                *err = "absolute short address out of range: '" + std::string(s) + "'";
                return false;
            }
            op->mode = TC_ABSW;
            op->value = v;
            return true;
        }
        if (iequals(rest, ".L")) {
            if (v < -2147483648LL || v > 0xFFFFFFFFLL) {
                *err = "absolute long address out of range: '" + std::string(s) + "'";
                return false;
            }
            op->mode = TC_ABSL;
            op->value = v;
            return true;
        }
        *err = "absolute address needs .w or .l: '" + std::string(s) + "'";
        return false;
    }
    // d(An), d(An,Xn.s), address(PC), address(PC,Xn.s)
    size_t open = s.find('(');
    if (open != std::string_view::npos) {
        if (s.back() != ')') {
            *err = "bad operand '" + std::string(s) + "'";
            return false;
        }
        int64_t v;
        if (!parse_number(s.substr(0, open), &v)) {
            *err = "displacement of '" + std::string(s) + "' is not a number";
            return false;
        }
        std::string_view inner = s.substr(open + 1, s.size() - open - 2);
        size_t comma = inner.find(',');
        std::string_view base = trim(inner.substr(0, comma));
        bool pc = iequals(base, "PC");
        int r = pc ? 0 : parse_register(base);
        if (!pc && r < 8) {
            *err = "displacement needs an address register or PC: '" + std::string(s) + "'";
            return false;
        }
        if (comma != std::string_view::npos) {
            if (!parse_index(trim(inner.substr(comma + 1)), op)) {
                *err = "bad index register in '" + std::string(s) + "' (write Xn.W or Xn.L)";
                return false;
            }
        }
        op->value = v;
        if (pc) {
            if (v < 0 || v > 0xFFFFFF) {
                *err = "PC-relative operand must name the address it reaches: '" + std::string(s) + "'";
                return false;
            }
            op->mode = comma == std::string_view::npos ? TC_PCDISP : TC_PCINDEX;
            return true;
        }
        op->reg = (uint8_t)(r - 8);
        if (comma == std::string_view::npos) {
            if (v < -32768 || v > 32767) {
                *err = "displacement out of range -32768..32767: '" + std::string(s) + "'";
                return false;
            }
            op->mode = TC_DISP;
        } else {
            if (v < -128 || v > 127) {
                *err = "index displacement out of range -128..127: '" + std::string(s) + "'";
                return false;
            }
            op->mode = TC_INDEX;
        }
        return true;
    }
    if (iequals(s, "SR")) {
        op->mode = TC_SR;
        return true;
    }
    if (iequals(s, "CCR")) {
        op->mode = TC_CCR;
        return true;
    }
    if (iequals(s, "USP")) {
        op->mode = TC_USP;
        return true;
    }
    int r = parse_register(s);
    if (r >= 0) {
        op->mode = r < 8 ? TC_DN : TC_AN;
        op->reg = (uint8_t)(r & 7);
        return true;
    }
    if (s.find('/') != std::string_view::npos ||
        (s.find('-') != std::string_view::npos && parse_register(s.substr(0, s.find('-'))) >= 0)) {
        if (!parse_reglist(s, &op->list, err)) return false;
        op->mode = TC_REGLIST;
        return true;
    }
    if (s[0] == '$' || s[0] == '-' || (s[0] >= '0' && s[0] <= '9')) {
        if (!parse_number(s, &op->value) || op->value < 0 || op->value > 0xFFFFFF) {
            *err = "bad address '" + std::string(s) + "'";
            return false;
        }
        op->mode = TC_ADDRESS;
        return true;
    }
    if (is_identifier(s)) {
        op->mode = TC_LABEL;
        op->label = std::string(s);
        return true;
    }
    *err = "bad operand '" + std::string(s) + "'";
    return false;
}

// ---------------------------------------------------------------------------------------
// Mnemonics.

const char* const kConditions[16] = {"T", "F", "HI", "LS", "CC", "CS", "NE", "EQ",
                                     "VC", "VS", "PL", "MI", "GE", "LT", "GT", "LE"};

int parse_condition(std::string_view s) {
    if (iequals(s, "HS")) return 4;
    if (iequals(s, "LO")) return 5;
    for (int i = 0; i < 16; i++)
        if (iequals(s, kConditions[i])) return i;
    return -1;
}

// True when the condition holds with all condition codes clear.
bool true_on_clear_ccr(int cc) {
    switch (cc) {
    case 0: case 2: case 4: case 6: case 8: case 10: case 12: case 14: return true;
    default: return false;
    }
}

const char* const kMnemonics[] = {
    "ABCD", "ADD", "ADDA", "ADDI", "ADDQ", "ADDX", "AND", "ANDI", "ASL", "ASR", "BCHG", "BCLR",
    "BSET", "BTST", "BRA", "BSR", "CHK", "CLR", "CMP", "CMPA", "CMPI", "CMPM", "DIVS", "DIVU",
    "EOR", "EORI", "EXG", "EXT", "ILLEGAL", "JMP", "JSR", "LEA", "LINK", "LSL", "LSR", "MOVE",
    "MOVEA", "MOVEM", "MOVEP", "MOVEQ", "MULS", "MULU", "NBCD", "NEG", "NEGX", "NOP", "NOT", "OR",
    "ORI", "PEA", "RESET", "ROL", "ROR", "ROXL", "ROXR", "RTE", "RTR", "RTS", "SBCD", "STOP",
    "SUB", "SUBA", "SUBI", "SUBQ", "SUBX", "SWAP", "TAS", "TRAP", "TRAPV", "TST", "UNLK", "DBRA",
};

enum family { F_NONE, F_PLAIN, F_BCC, F_DBCC, F_SCC };

// Classifies an upper-case base mnemonic; *cc receives the condition of Bcc/DBcc/Scc.
family classify(std::string_view base, int* cc) {
    for (const char* m : kMnemonics)
        if (base == m) return F_PLAIN;
    if (base.size() >= 3 && base[0] == 'D' && base[1] == 'B') {
        int c = parse_condition(base.substr(2));
        if (c >= 0) {
            *cc = c;
            return F_DBCC;
        }
    }
    if (base.size() >= 2 && base[0] == 'B') {
        int c = parse_condition(base.substr(1));
        if (c >= 2) {
            *cc = c;
            return F_BCC;
        }
    }
    if (base.size() >= 2 && base[0] == 'S') {
        int c = parse_condition(base.substr(1));
        if (c >= 0) {
            *cc = c;
            return F_SCC;
        }
    }
    return F_NONE;
}

// ---------------------------------------------------------------------------------------
// Addressing.

constexpr uint32_t bit(tc_mode m) { return 1u << m; }
constexpr uint32_t M_DN = bit(TC_DN), M_AN = bit(TC_AN);
constexpr uint32_t M_ALL = bit(TC_DN) | bit(TC_AN) | bit(TC_IND) | bit(TC_POSTINC) | bit(TC_PREDEC) |
                           bit(TC_DISP) | bit(TC_INDEX) | bit(TC_ABSW) | bit(TC_ABSL) | bit(TC_PCDISP) |
                           bit(TC_PCINDEX) | bit(TC_IMM);
constexpr uint32_t M_DATA = M_ALL & ~M_AN;
constexpr uint32_t M_MEMORY = M_ALL & ~(M_DN | M_AN);
constexpr uint32_t M_CONTROL = bit(TC_IND) | bit(TC_DISP) | bit(TC_INDEX) | bit(TC_ABSW) | bit(TC_ABSL) |
                               bit(TC_PCDISP) | bit(TC_PCINDEX);
constexpr uint32_t M_ALTERABLE = M_ALL & ~(bit(TC_PCDISP) | bit(TC_PCINDEX) | bit(TC_IMM));
constexpr uint32_t M_DATA_ALT = M_ALTERABLE & ~M_AN;
constexpr uint32_t M_MEM_ALT = M_ALTERABLE & ~(M_DN | M_AN);
constexpr uint32_t M_CONTROL_ALT = M_CONTROL & ~(bit(TC_PCDISP) | bit(TC_PCINDEX));

bool mode_in(const tc_operand& o, uint32_t modes) { return o.mode < 32 && (modes & bit(o.mode)) != 0; }

const char* mode_name(tc_mode m) {
    switch (m) {
    case TC_DN: return "a data register";
    case TC_AN: return "an address register";
    case TC_IND: return "(An)";
    case TC_POSTINC: return "(An)+";
    case TC_PREDEC: return "-(An)";
    case TC_DISP: return "d(An)";
    case TC_INDEX: return "d(An,Xn)";
    case TC_ABSW: return "an absolute short address";
    case TC_ABSL: return "an absolute long address";
    case TC_PCDISP: return "a PC-relative operand";
    case TC_PCINDEX: return "an indexed PC-relative operand";
    case TC_IMM: return "an immediate";
    case TC_LABEL: return "a label";
    case TC_ADDRESS: return "an address";
    case TC_REGLIST: return "a register list";
    case TC_SR: return "SR";
    case TC_CCR: return "CCR";
    case TC_USP: return "USP";
    default: return "nothing";
    }
}

// Extension bytes of an effective address (immediates by the operation size).
int ea_ext(const tc_operand& o, char size) {
    switch (o.mode) {
    case TC_DISP: case TC_INDEX: case TC_ABSW: case TC_PCDISP: case TC_PCINDEX: return 2;
    case TC_ABSL: return 4;
    case TC_IMM: return size == 'L' ? 4 : 2;
    default: return 0;
    }
}

// Effective-address calculation time (byte/word or long).
int ea_time(const tc_operand& o, bool lng) {
    switch (o.mode) {
    case TC_IND: case TC_POSTINC: return lng ? 8 : 4;
    case TC_PREDEC: return lng ? 10 : 6;
    case TC_DISP: case TC_ABSW: case TC_PCDISP: return lng ? 12 : 8;
    case TC_INDEX: case TC_PCINDEX: return lng ? 14 : 10;
    case TC_ABSL: return lng ? 16 : 12;
    case TC_IMM: return lng ? 8 : 4;
    default: return 0;
    }
}

// The destination part of MOVE's time: as the calculation time, but -(An) costs no more
// than (An).
int move_dest_time(const tc_operand& o, bool lng) {
    if (o.mode == TC_PREDEC) return lng ? 8 : 4;
    return ea_time(o, lng);
}

// Times of JMP, JSR, LEA, PEA and the MOVEM bases by control mode.
int control_time(const tc_operand& o, int ind, int disp, int index, int absw, int absl) {
    switch (o.mode) {
    case TC_IND: return ind;
    case TC_DISP: case TC_PCDISP: return disp;
    case TC_INDEX: case TC_PCINDEX: return index;
    case TC_ABSW: return absw;
    case TC_ABSL: return absl;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------
// Decoding.

struct decoder {
    tc_insn* in;
    std::string_view base;  // upper case
    char sz = 0;             // effective size
    int bytes = 2;

    bool fail(tc_error e, const std::string& msg) {
        in->error = e;
        in->message = msg;
        return false;
    }
    bool syntax(const std::string& msg) { return fail(TC_SYNTAX, msg); }
    bool encoding(const std::string& msg) { return fail(TC_ENCODING, msg); }
    std::string name() const { return std::string(base); }

    // The size: one of `allowed`, required when `allowed` has more than one.
    bool size(const char* allowed) {
        char s = in->size;
        if (s == 0) {
            if (std::strlen(allowed) > 1) {
                std::string list;
                for (const char* p = allowed; *p; p++) {
                    if (!list.empty()) list += p[1] ? ", " : " or ";
                    list += '.';
                    list += *p;
                }
                return syntax(name() + " needs a size (" + list + ")");
            }
            sz = allowed[0];
            return true;
        }
        if (!std::strchr(allowed, s)) {
            return encoding(name() + " has no ." + std::string(1, s) + " form");
        }
        sz = s;
        return true;
    }

    bool operands(int n) {
        if (in->count != n) {
            if (n == 0) return syntax(name() + " takes no operand");
            return syntax(name() + " takes " + (n == 1 ? "one operand" : "two operands"));
        }
        return true;
    }

    // Places an operand's extension words after those placed so far.
    void place(tc_operand& o, char size) {
        o.ext_offset = (uint8_t)bytes;
        bytes += ea_ext(o, size);
    }

    bool mode(const tc_operand& o, uint32_t modes, const char* role) {
        if (o.mode == TC_LABEL || o.mode == TC_ADDRESS || o.mode == TC_REGLIST)
            return syntax(name() + " cannot take " + mode_name(o.mode) + " as " + role);
        if (!mode_in(o, modes)) return encoding(name() + " cannot take " + mode_name(o.mode) + " as " + role);
        return true;
    }

    bool no_byte_an(const tc_operand& o) {
        if (sz == 'B' && o.mode == TC_AN) return encoding(name() + ".B cannot use an address register");
        return true;
    }

    bool imm_fits(const tc_operand& o, char size) {
        int64_t v = o.value;
        bool ok = size == 'B' ? (v >= -128 && v <= 0xFF)
                : size == 'W' ? (v >= -32768 && v <= 0xFFFF)
                              : (v >= -2147483648LL && v <= 0xFFFFFFFFLL);
        if (!ok) return encoding("immediate " + std::to_string(v) + " does not fit ." + std::string(1, size));
        return true;
    }

    bool done(int cycles) {
        in->cycles = cycles;
        in->bytes = bytes;
        return true;
    }
};

bool decode_body(decoder& d, family fam, int cc) {
    tc_insn* in = d.in;
    tc_operand* op = in->op;
    std::string_view b = d.base;

    if (fam == F_BCC || b == "BRA" || b == "BSR") {
        if (in->size == 0) return d.syntax(d.name() + " needs .S or .W");
        if (in->size != 'S' && in->size != 'W') return d.encoding(d.name() + " takes .S or .W");
        if (in->count == 0) return d.syntax(d.name() + " needs a target: a label or an address");
        if (!d.operands(1)) return false;
        if (op[0].mode != TC_LABEL && op[0].mode != TC_ADDRESS)
            return d.syntax(d.name() + " needs a label or an address");
        if (op[0].mode == TC_ADDRESS && (op[0].value & 1)) return d.encoding("branch to an odd address");
        in->target = 0;
        d.bytes = in->size == 'S' ? 2 : 4;
        if (b == "BSR") {
            in->cls = TC_CLASS_BSR;
            in->flow = TC_FLOW_CALL;
            return d.done(18);
        }
        in->cls = TC_CLASS_BCC;
        if (b == "BRA") {
            in->flow = TC_FLOW_END;
            return d.done(10);
        }
        in->flow = TC_FLOW_BRANCH;
        if (true_on_clear_ccr(cc)) return d.done(10);
        return d.done(in->size == 'S' ? 8 : 12);
    }
    if (fam == F_DBCC) {
        if (!d.size("W") || !d.operands(2)) return false;
        if (op[0].mode != TC_DN) return d.encoding(d.name() + " counts in a data register");
        if (op[1].mode != TC_LABEL && op[1].mode != TC_ADDRESS)
            return d.syntax(d.name() + " needs a label or an address");
        if (op[1].mode == TC_ADDRESS && (op[1].value & 1)) return d.encoding("branch to an odd address");
        in->cls = TC_CLASS_DBCC;
        in->flow = TC_FLOW_BRANCH;
        in->target = 1;
        d.bytes = 4;
        return d.done(10);
    }
    if (fam == F_SCC) {
        if (!d.size("B") || !d.operands(1) || !d.mode(op[0], M_DATA_ALT, "its operand")) return false;
        d.place(op[0], 'B');
        if (op[0].mode == TC_DN) return d.done(true_on_clear_ccr(cc) ? 6 : 4);
        return d.done(8 + ea_time(op[0], false));
    }

    // No operands.
    struct fixed { const char* name; int cycles; tc_class cls; tc_flow flow; };
    static const fixed kFixed[] = {
        {"NOP", 4, TC_CLASS_OTHER, TC_FLOW_NEXT},    {"RESET", 132, TC_CLASS_OTHER, TC_FLOW_NEXT},
        {"RTE", 20, TC_CLASS_RTE, TC_FLOW_END},      {"RTR", 20, TC_CLASS_RTR, TC_FLOW_END},
        {"RTS", 16, TC_CLASS_RTS, TC_FLOW_END},      {"TRAPV", 4, TC_CLASS_OTHER, TC_FLOW_NEXT},
        {"ILLEGAL", 34, TC_CLASS_OTHER, TC_FLOW_NEXT},
    };
    for (const fixed& f : kFixed) {
        if (b == f.name) {
            if (in->size) return d.syntax(d.name() + " takes no size");
            if (!d.operands(0)) return false;
            in->cls = f.cls;
            in->flow = f.flow;
            return d.done(f.cycles);
        }
    }

    if (b == "JMP" || b == "JSR") {
        if (in->size) return d.syntax(d.name() + " takes no size");
        if (!d.operands(1) || !d.mode(op[0], M_CONTROL, "its target")) return false;
        d.place(op[0], 'L');
        in->target = 0;
        if (b == "JMP") {
            in->cls = TC_CLASS_JMP;
            in->flow = TC_FLOW_END;
            return d.done(control_time(op[0], 8, 10, 14, 10, 12));
        }
        in->cls = TC_CLASS_JSR;
        in->flow = TC_FLOW_CALL;
        return d.done(control_time(op[0], 16, 18, 22, 18, 20));
    }
    if (b == "LEA") {
        if (!d.size("L") || !d.operands(2) || !d.mode(op[0], M_CONTROL, "its source")) return false;
        if (op[1].mode != TC_AN) return d.encoding("LEA loads an address register");
        d.place(op[0], 'L');
        return d.done(control_time(op[0], 4, 8, 12, 8, 12));
    }
    if (b == "PEA") {
        if (!d.size("L") || !d.operands(1) || !d.mode(op[0], M_CONTROL, "its operand")) return false;
        d.place(op[0], 'L');
        return d.done(control_time(op[0], 12, 16, 20, 16, 20));
    }

    // MOVE and its relatives.
    if (b == "MOVE") {
        if (!d.operands(2)) return false;
        const tc_operand& s = op[0];
        const tc_operand& t = op[1];
        if (s.mode == TC_USP || t.mode == TC_USP) {
            if (!d.size("L")) return false;
            if (!(s.mode == TC_USP && t.mode == TC_AN) && !(s.mode == TC_AN && t.mode == TC_USP))
                return d.encoding("MOVE USP moves between USP and an address register");
            return d.done(4);
        }
        if (s.mode == TC_CCR) return d.encoding("MOVE from CCR does not exist on the 68000");
        if (s.mode == TC_SR) {
            if (!d.size("W") || !d.mode(t, M_DATA_ALT, "the destination of MOVE from SR")) return false;
            d.place(op[1], 'W');
            return d.done(t.mode == TC_DN ? 6 : 8 + ea_time(t, false));
        }
        if (t.mode == TC_SR || t.mode == TC_CCR) {
            if (!d.size("W") || !d.mode(s, M_DATA, "its source")) return false;
            d.place(op[0], 'W');
            return d.done(12 + ea_time(s, false));
        }
        if (!d.size("BWL")) return false;
        if (t.mode == TC_AN) return d.encoding("a move to an address register is MOVEA");
        if (!d.mode(s, M_ALL, "its source") || !d.no_byte_an(s)) return false;
        if (!d.mode(t, M_DATA_ALT, "its destination")) return false;
        if (s.mode == TC_IMM && !d.imm_fits(s, d.sz)) return false;
        d.place(op[0], d.sz);
        d.place(op[1], d.sz);
        bool lng = d.sz == 'L';
        return d.done(4 + ea_time(s, lng) + move_dest_time(t, lng));
    }
    if (b == "MOVEA") {
        if (!d.size("WL") || !d.operands(2) || !d.mode(op[0], M_ALL, "its source")) return false;
        if (op[1].mode != TC_AN) return d.encoding("MOVEA loads an address register");
        if (op[0].mode == TC_IMM && !d.imm_fits(op[0], d.sz)) return false;
        d.place(op[0], d.sz);
        return d.done(4 + ea_time(op[0], d.sz == 'L'));
    }
    if (b == "MOVEQ") {
        if (!d.size("L") || !d.operands(2)) return false;
        if (op[0].mode != TC_IMM || op[1].mode != TC_DN) return d.encoding("MOVEQ moves #data to a data register");
        if (op[0].value < -128 || op[0].value > 255) return d.encoding("MOVEQ data out of range -128..127 ($00..$FF)");
        return d.done(4);
    }
    if (b == "MOVEM") {
        if (!d.size("WL") || !d.operands(2)) return false;
        auto is_list = [](const tc_operand& o) { return o.mode == TC_REGLIST || o.mode == TC_DN || o.mode == TC_AN; };
        int list_at = -1;
        if (is_list(op[0]) && !is_list(op[1])) list_at = 0;
        else if (is_list(op[1]) && !is_list(op[0])) list_at = 1;
        if (list_at < 0) return d.syntax("MOVEM needs one register list and one memory operand");
        tc_operand& list = op[list_at];
        if (list.mode == TC_DN) list.list = (uint16_t)(1u << list.reg);
        if (list.mode == TC_AN) list.list = (uint16_t)(1u << (8 + list.reg));
        list.mode = TC_REGLIST;
        int n = 0;
        for (int r = 0; r < 16; r++) n += (list.list >> r) & 1;
        int per = d.sz == 'L' ? 8 : 4;
        tc_operand& mem = op[1 - list_at];
        mem.ext_offset = 4;
        d.bytes = 4 + ea_ext(mem, d.sz);
        list.ext_offset = 2;
        if (list_at == 0) {
            if (!d.mode(mem, M_CONTROL_ALT | bit(TC_PREDEC), "the destination of a register store")) return false;
            int base = mem.mode == TC_PREDEC ? 8 : control_time(mem, 8, 12, 14, 12, 16);
            return d.done(base + per * n);
        }
        if (!d.mode(mem, M_CONTROL | bit(TC_POSTINC), "the source of a register load")) return false;
        int base = mem.mode == TC_POSTINC ? 12 : control_time(mem, 12, 16, 18, 16, 20);
        return d.done(base + per * n);
    }
    if (b == "MOVEP") {
        if (!d.size("WL") || !d.operands(2)) return false;
        auto mem_ok = [](const tc_operand& o) { return o.mode == TC_DISP || o.mode == TC_IND; };
        if (!((op[0].mode == TC_DN && mem_ok(op[1])) || (mem_ok(op[0]) && op[1].mode == TC_DN)))
            return d.encoding("MOVEP moves between a data register and d(An)");
        tc_operand& mem = mem_ok(op[0]) ? op[0] : op[1];
        mem.ext_offset = 2;
        d.bytes = 4;
        return d.done(d.sz == 'L' ? 24 : 16);
    }

    // Arithmetic and logic with a register or memory destination.
    bool is_add = b == "ADD" || b == "SUB";
    bool is_logic = b == "AND" || b == "OR";
    if (is_add || is_logic) {
        if (!d.size("BWL") || !d.operands(2)) return false;
        const tc_operand& s = op[0];
        const tc_operand& t = op[1];
        bool lng = d.sz == 'L';
        if (t.mode == TC_AN) {
            if (is_add) return d.encoding("an address register destination is " + d.name() + "A");
            return d.encoding(d.name() + " cannot take an address register destination");
        }
        if (t.mode == TC_DN) {
            if (!d.mode(s, is_add ? M_ALL : M_DATA, "its source") || !d.no_byte_an(s)) return false;
            if (s.mode == TC_IMM && !d.imm_fits(s, d.sz)) return false;
            d.place(op[0], d.sz);
            if (!lng) return d.done(4 + ea_time(s, false));
            bool reg_or_imm = s.mode == TC_DN || s.mode == TC_AN || s.mode == TC_IMM;
            return d.done((reg_or_imm ? 8 : 6) + ea_time(s, true));
        }
        if (s.mode == TC_IMM) return d.encoding("an immediate source with a memory destination is " + d.name() + "I");
        if (s.mode != TC_DN) return d.encoding(d.name() + " to memory needs a data register source");
        if (!d.mode(t, M_MEM_ALT, "its destination")) return false;
        d.place(op[1], d.sz);
        return d.done((lng ? 12 : 8) + ea_time(t, lng));
    }
    if (b == "EOR") {
        if (!d.size("BWL") || !d.operands(2)) return false;
        if (op[0].mode == TC_IMM) return d.encoding("an immediate source is EORI");
        if (op[0].mode != TC_DN) return d.encoding("EOR needs a data register source");
        if (!d.mode(op[1], M_DATA_ALT, "its destination")) return false;
        d.place(op[1], d.sz);
        bool lng = d.sz == 'L';
        if (op[1].mode == TC_DN) return d.done(lng ? 8 : 4);
        return d.done((lng ? 12 : 8) + ea_time(op[1], lng));
    }
    if (b == "CMP") {
        if (!d.size("BWL") || !d.operands(2)) return false;
        if (op[1].mode == TC_AN) return d.encoding("an address register destination is CMPA");
        if (op[1].mode != TC_DN) {
            if (op[0].mode == TC_IMM) return d.encoding("an immediate compared with memory is CMPI");
            return d.encoding("CMP compares with a data register");
        }
        if (!d.mode(op[0], M_ALL, "its source") || !d.no_byte_an(op[0])) return false;
        if (op[0].mode == TC_IMM && !d.imm_fits(op[0], d.sz)) return false;
        d.place(op[0], d.sz);
        bool lng = d.sz == 'L';
        return d.done((lng ? 6 : 4) + ea_time(op[0], lng));
    }
    if (b == "ADDA" || b == "SUBA" || b == "CMPA") {
        if (!d.size("WL") || !d.operands(2) || !d.mode(op[0], M_ALL, "its source")) return false;
        if (op[1].mode != TC_AN) return d.encoding(d.name() + " needs an address register destination");
        if (op[0].mode == TC_IMM && !d.imm_fits(op[0], d.sz)) return false;
        d.place(op[0], d.sz);
        bool lng = d.sz == 'L';
        if (b == "CMPA") return d.done(6 + ea_time(op[0], lng));
        if (!lng) return d.done(8 + ea_time(op[0], false));
        bool reg_or_imm = op[0].mode == TC_DN || op[0].mode == TC_AN || op[0].mode == TC_IMM;
        return d.done((reg_or_imm ? 8 : 6) + ea_time(op[0], true));
    }
    if (b == "ADDI" || b == "SUBI" || b == "ANDI" || b == "ORI" || b == "EORI" || b == "CMPI") {
        if (!d.operands(2)) return false;
        if (op[0].mode != TC_IMM) return d.encoding(d.name() + " needs an immediate source");
        if (op[1].mode == TC_CCR || op[1].mode == TC_SR) {
            if (b != "ANDI" && b != "ORI" && b != "EORI") return d.encoding(d.name() + " cannot write " + mode_name(op[1].mode));
            if (!d.size(op[1].mode == TC_CCR ? "B" : "W") || !d.imm_fits(op[0], d.sz)) return false;
            d.bytes = 4;
            return d.done(20);
        }
        if (!d.size("BWL") || !d.imm_fits(op[0], d.sz)) return false;
        if (!d.mode(op[1], M_DATA_ALT, "its destination")) return false;
        d.place(op[0], d.sz);
        d.place(op[1], d.sz);
        bool lng = d.sz == 'L';
        if (b == "CMPI") {
            if (op[1].mode == TC_DN) return d.done(lng ? 14 : 8);
            return d.done((lng ? 12 : 8) + ea_time(op[1], lng));
        }
        if (op[1].mode == TC_DN) return d.done(lng ? (b == "ANDI" ? 14 : 16) : 8);
        return d.done((lng ? 20 : 12) + ea_time(op[1], lng));
    }
    if (b == "ADDQ" || b == "SUBQ") {
        if (!d.size("BWL") || !d.operands(2)) return false;
        if (op[0].mode != TC_IMM) return d.encoding(d.name() + " needs #data");
        if (op[0].value < 1 || op[0].value > 8) return d.encoding(d.name() + " data out of range 1..8");
        if (!d.mode(op[1], M_ALTERABLE, "its destination") || !d.no_byte_an(op[1])) return false;
        d.place(op[1], d.sz);
        bool lng = d.sz == 'L';
        if (op[1].mode == TC_DN) return d.done(lng ? 8 : 4);
        if (op[1].mode == TC_AN) return d.done(8);
        return d.done((lng ? 12 : 8) + ea_time(op[1], lng));
    }
    if (b == "ADDX" || b == "SUBX" || b == "ABCD" || b == "SBCD") {
        bool bcd = b == "ABCD" || b == "SBCD";
        if (!d.size(bcd ? "B" : "BWL") || !d.operands(2)) return false;
        bool lng = d.sz == 'L';
        if (op[0].mode == TC_DN && op[1].mode == TC_DN) return d.done(bcd ? 6 : (lng ? 8 : 4));
        if (op[0].mode == TC_PREDEC && op[1].mode == TC_PREDEC) return d.done(bcd ? 18 : (lng ? 30 : 18));
        return d.encoding(d.name() + " takes Dy,Dx or -(Ay),-(Ax)");
    }
    if (b == "CMPM") {
        if (!d.size("BWL") || !d.operands(2)) return false;
        if (op[0].mode != TC_POSTINC || op[1].mode != TC_POSTINC) return d.encoding("CMPM takes (Ay)+,(Ax)+");
        return d.done(d.sz == 'L' ? 20 : 12);
    }

    // One operand.
    if (b == "CLR" || b == "NEG" || b == "NEGX" || b == "NOT" || b == "TST") {
        if (!d.size("BWL") || !d.operands(1) || !d.mode(op[0], M_DATA_ALT, "its operand")) return false;
        d.place(op[0], d.sz);
        bool lng = d.sz == 'L';
        if (b == "TST") return d.done(4 + ea_time(op[0], lng));
        if (op[0].mode == TC_DN) return d.done(lng ? 6 : 4);
        return d.done((lng ? 12 : 8) + ea_time(op[0], lng));
    }
    if (b == "NBCD" || b == "TAS") {
        if (!d.size("B") || !d.operands(1) || !d.mode(op[0], M_DATA_ALT, "its operand")) return false;
        d.place(op[0], 'B');
        if (b == "NBCD") return d.done(op[0].mode == TC_DN ? 6 : 8 + ea_time(op[0], false));
        return d.done(op[0].mode == TC_DN ? 4 : 14 + ea_time(op[0], false));
    }
    if (b == "SWAP") {
        if (!d.size("W") || !d.operands(1)) return false;
        if (op[0].mode != TC_DN) return d.encoding("SWAP takes a data register");
        return d.done(4);
    }
    if (b == "EXT") {
        if (!d.size("WL") || !d.operands(1)) return false;
        if (op[0].mode != TC_DN) return d.encoding("EXT takes a data register");
        return d.done(4);
    }
    if (b == "EXG") {
        if (!d.size("L") || !d.operands(2)) return false;
        auto reg = [](const tc_operand& o) { return o.mode == TC_DN || o.mode == TC_AN; };
        if (!reg(op[0]) || !reg(op[1])) return d.encoding("EXG exchanges two registers");
        return d.done(6);
    }
    if (b == "UNLK") {
        if (in->size) return d.syntax("UNLK takes no size");
        if (!d.operands(1)) return false;
        if (op[0].mode != TC_AN) return d.encoding("UNLK takes an address register");
        return d.done(12);
    }
    if (b == "LINK") {
        if (!d.size("W") || !d.operands(2)) return false;
        if (op[0].mode != TC_AN || op[1].mode != TC_IMM) return d.encoding("LINK takes An,#displacement");
        if (op[1].value < -32768 || op[1].value > 32767) return d.encoding("LINK displacement out of range -32768..32767");
        d.bytes = 4;
        return d.done(16);
    }
    if (b == "TRAP") {
        if (in->size) return d.syntax("TRAP takes no size");
        if (!d.operands(1)) return false;
        if (op[0].mode != TC_IMM || op[0].value < 0 || op[0].value > 15) return d.encoding("TRAP takes #0..#15");
        return d.done(34);
    }
    if (b == "STOP") {
        if (in->size) return d.syntax("STOP takes no size");
        if (!d.operands(1)) return false;
        if (op[0].mode != TC_IMM || !d.imm_fits(op[0], 'W')) return d.encoding("STOP takes #data of a word");
        d.bytes = 4;
        return d.done(4);
    }
    if (b == "CHK" || b == "MULU" || b == "MULS" || b == "DIVU" || b == "DIVS") {
        if (!d.size("W") || !d.operands(2) || !d.mode(op[0], M_DATA, "its source")) return false;
        if (op[1].mode != TC_DN) return d.encoding(d.name() + " needs a data register destination");
        if (op[0].mode == TC_IMM && !d.imm_fits(op[0], 'W')) return false;
        d.place(op[0], 'W');
        int ea = ea_time(op[0], false);
        if (b == "CHK") return d.done(10 + ea);
        if (b == "DIVU") return d.done(136 + ea);
        if (b == "DIVS") return d.done(150 + ea);
        int n = 8;
        if (op[0].mode == TC_IMM) {
            uint32_t v = (uint32_t)op[0].value & 0xFFFF;
            n = b == "MULU" ? tc_mulu_ones(v) : tc_muls_pairs(v);
        }
        return d.done(38 + 2 * n + ea);
    }

    // Shifts and rotates.
    if (b == "ASL" || b == "ASR" || b == "LSL" || b == "LSR" || b == "ROL" || b == "ROR" || b == "ROXL" ||
        b == "ROXR") {
        if (in->count == 1) {
            if (op[0].mode == TC_DN) return d.syntax(d.name() + " of a data register needs a count");
            if (!d.mode(op[0], M_MEM_ALT, "its operand")) return false;
            if (in->size && in->size != 'W') return d.encoding("a memory " + d.name() + " is word-size");
            d.sz = 'W';
            d.place(op[0], 'W');
            return d.done(8 + ea_time(op[0], false));
        }
        if (!d.size("BWL") || !d.operands(2)) return false;
        if (op[1].mode != TC_DN) return d.encoding("a shift by a count works on a data register");
        bool lng = d.sz == 'L';
        if (op[0].mode == TC_DN) return d.done(lng ? 50 : 48);
        if (op[0].mode != TC_IMM) return d.encoding("a shift count is #1..#8 or a data register");
        if (op[0].value < 1 || op[0].value > 8) return d.encoding("shift count out of range 1..8");
        return d.done((lng ? 8 : 6) + 2 * (int)op[0].value);
    }

    // Bit operations.
    if (b == "BTST" || b == "BCHG" || b == "BCLR" || b == "BSET") {
        if (!d.operands(2)) return false;
        const tc_operand& s = op[0];
        const tc_operand& t = op[1];
        bool on_reg = t.mode == TC_DN;
        if (s.mode != TC_DN && s.mode != TC_IMM) return d.encoding("a bit number is #n or a data register");
        uint32_t modes = b == "BTST" ? (s.mode == TC_DN ? M_DATA : M_DATA & ~bit(TC_IMM)) : M_DATA_ALT;
        if (!d.mode(t, modes, "its destination")) return false;
        if (!d.size(on_reg ? "L" : "B")) return false;
        bool stat = s.mode == TC_IMM;
        if (stat) {
            int64_t top = on_reg ? 31 : 7;
            if (s.value < 0 || s.value > top)
                return d.encoding("bit number out of range 0.." + std::to_string(top));
            d.bytes += 2;
        }
        d.place(op[1], 'B');
        if (b == "BTST") {
            if (on_reg) return d.done(stat ? 10 : 6);
            return d.done((stat ? 8 : 4) + ea_time(t, false));
        }
        if (on_reg) {
            if (b == "BCLR") return d.done(stat ? 14 : 10);
            return d.done(stat ? 12 : 8);
        }
        return d.done((stat ? 12 : 8) + ea_time(t, false));
    }

    return d.syntax("unknown instruction " + d.name());
}

}  // namespace

int tc_mulu_ones(uint32_t source) {
    int n = 0;
    for (int i = 0; i < 16; i++) n += (source >> i) & 1;
    return n;
}

int tc_muls_pairs(uint32_t source) {
    uint32_t v = (source & 0xFFFF) << 1;  // a 0 appended below bit 0
    int n = 0;
    for (int i = 0; i < 16; i++) n += ((v >> i) & 1) != ((v >> (i + 1)) & 1);
    return n;
}

bool tc_is_mnemonic(std::string_view word) {
    size_t dot = word.find('.');
    std::string_view base = word.substr(0, dot);
    if (base.empty() || base.size() > 7) return false;
    char up[8];
    for (size_t i = 0; i < base.size(); i++) up[i] = upper(base[i]);
    int cc;
    return classify(std::string_view(up, base.size()), &cc) != F_NONE;
}

bool tc_static_target(const tc_operand& op, uint32_t* address) {
    switch (op.mode) {
    case TC_ABSW:
        *address = (uint32_t)(int32_t)(int16_t)(uint16_t)op.value & 0xFFFFFF;
        return true;
    case TC_ABSL:
    case TC_PCDISP:
    case TC_ADDRESS:
        *address = (uint32_t)op.value & 0xFFFFFF;
        return true;
    default:
        return false;
    }
}

bool tc_decode(std::string_view text, tc_insn* out) {
    *out = tc_insn();
    text = trim(text);
    size_t sp = 0;
    while (sp < text.size() && text[sp] != ' ' && text[sp] != '\t') sp++;
    std::string_view word = text.substr(0, sp);
    std::string_view rest = trim(text.substr(sp));

    size_t dot = word.find('.');
    std::string_view base = word.substr(0, dot);
    if (base.empty() || base.size() > 7) {
        out->error = TC_NOT_INSTRUCTION;
        out->message = "not an instruction";
        return false;
    }
    for (size_t i = 0; i < base.size(); i++) out->mnemonic[i] = upper(base[i]);
    std::string_view ubase(out->mnemonic, base.size());
    int cc = 0;
    family fam = classify(ubase, &cc);
    if (fam == F_NONE) {
        out->error = TC_NOT_INSTRUCTION;
        out->message = "not an instruction";
        return false;
    }
    if (ubase == "DBRA") cc = 1, fam = F_DBCC;

    decoder d{out, ubase};
    if (dot != std::string_view::npos) {
        std::string_view suffix = word.substr(dot + 1);
        if (suffix.size() != 1 || !std::strchr("BWLS", upper(suffix[0]))) {
            return d.syntax("bad size '." + std::string(suffix) + "'");
        }
        out->size = upper(suffix[0]);
        if (out->size == 'S' && fam != F_BCC && ubase != "BRA" && ubase != "BSR")
            return d.syntax(".S is a branch size");
    }

    // Operands: split at the commas outside parentheses.
    if (!rest.empty()) {
        int depth = 0;
        size_t start = 0;
        for (size_t i = 0; i <= rest.size(); i++) {
            char c = i < rest.size() ? rest[i] : ',';
            if (c == '(') depth++;
            else if (c == ')') depth--;
            if (c == ',' && depth == 0) {
                if (out->count == 2) return d.syntax("too many operands");
                std::string err;
                if (!parse_operand(rest.substr(start, i - start), &out->op[out->count], &err)) {
                    return d.fail(err.find("out of range") != std::string::npos ? TC_ENCODING : TC_SYNTAX, err);
                }
                out->count++;
                start = i + 1;
            }
        }
        if (depth != 0) return d.syntax("unbalanced parentheses");
    }
    return decode_body(d, fam, cc);
}
