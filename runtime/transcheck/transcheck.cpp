// The source scanner of the translation check: finds the routines, bodies and thin entries
// of each file, reads each instruction line (the code side's charges, calls, jumps and
// returns; the instruction in the trailing comment), walks every function from its start
// address, and reports what does not agree.
#include "runtime/transcheck/transcheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "runtime/transcheck/m68k_model.h"

namespace {

// ---------------------------------------------------------------------------------------
// Lexing: comments and string contents blanked out of the code, the trailing comment of
// each line kept, the code cut into tokens.

enum tok_type : uint8_t { T_IDENT, T_NUMBER, T_PUNCT, T_STRING };

struct token {
    tok_type type;
    int line;
    std::string_view text;
};

struct lexed_file {
    std::string code;                         // the text with comments and strings blanked
    std::vector<std::string_view> comments;   // per line (1-based): the // comment's text
    std::vector<token> tokens;
};

bool ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ident_char(char c) { return ident_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

void lex(const std::string& t, lexed_file* f) {
    f->code = t;
    std::string& c = f->code;
    int lines = 1;
    for (char ch : t) lines += ch == '\n';
    f->comments.assign((size_t)lines + 2, std::string_view());

    int line = 1;
    bool line_start = true;
    size_t n = t.size();
    for (size_t i = 0; i < n;) {
        char ch = t[i];
        if (ch == '\n') {
            line++;
            line_start = true;
            i++;
            continue;
        }
        if (line_start && (ch == ' ' || ch == '\t')) {
            i++;
            continue;
        }
        if (line_start && ch == '#') {
            // A preprocessor line, with its continuations.
            while (i < n) {
                if (t[i] == '\n') {
                    if (i > 0 && t[i - 1] == '\\') {
                        line++;
                        i++;
                        continue;
                    }
                    break;
                }
                c[i] = ' ';
                i++;
            }
            continue;
        }
        line_start = false;
        if (ch == '/' && i + 1 < n && t[i + 1] == '/') {
            size_t e = t.find('\n', i);
            if (e == std::string::npos) e = n;
            f->comments[(size_t)line] = std::string_view(t).substr(i + 2, e - i - 2);
            for (size_t k = i; k < e; k++) c[k] = ' ';
            i = e;
            continue;
        }
        if (ch == '/' && i + 1 < n && t[i + 1] == '*') {
            c[i] = c[i + 1] = ' ';
            i += 2;
            while (i < n && !(t[i] == '*' && i + 1 < n && t[i + 1] == '/')) {
                if (t[i] == '\n') line++;
                else c[i] = ' ';
                i++;
            }
            if (i < n) c[i] = c[i + 1] = ' ', i += 2;
            continue;
        }
        if (ch == '"' || (ch == '\'' && !(i > 0 && ident_char(t[i - 1])))) {
            char q = ch;
            i++;
            while (i < n && t[i] != q && t[i] != '\n') {
                if (t[i] == '\\' && i + 1 < n && t[i + 1] != '\n') {
                    c[i] = c[i + 1] = ' ';
                    i += 2;
                    continue;
                }
                c[i] = ' ';
                i++;
            }
            if (i < n && t[i] == q) i++;
            continue;
        }
        i++;
    }

    // Tokens.
    static const char* const kOps[] = {"<<=", ">>=", "::", "->", "++", "--", "+=", "-=", "*=", "/=", "%=",
                                       "&=",  "|=",  "^=", "==", "!=", "<=", ">=", "&&", "||", "<<", ">>"};
    std::string_view s(c);
    line = 1;
    f->tokens.clear();
    f->tokens.reserve(n / 4);
    for (size_t i = 0; i < n;) {
        char ch = s[i];
        if (ch == '\n') {
            line++;
            i++;
            continue;
        }
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v') {
            i++;
            continue;
        }
        size_t b = i;
        if (ident_start(ch)) {
            while (i < n && ident_char(s[i])) i++;
            f->tokens.push_back({T_IDENT, line, s.substr(b, i - b)});
            continue;
        }
        if (is_digit(ch)) {
            while (i < n && (ident_char(s[i]) || s[i] == '\'' || s[i] == '.')) i++;
            f->tokens.push_back({T_NUMBER, line, s.substr(b, i - b)});
            continue;
        }
        if (ch == '"' || ch == '\'') {
            i++;
            while (i < n && s[i] != ch && s[i] != '\n') i++;
            if (i < n && s[i] == ch) i++;
            f->tokens.push_back({T_STRING, line, s.substr(b, i - b)});
            continue;
        }
        size_t len = 1;
        if (i + 1 < n && std::strchr("<>:-+*/%&|^=!", ch)) {
            for (const char* op : kOps) {
                size_t l = op[2] ? 3 : 2;
                if (op[0] == ch && op[1] == s[i + 1] && (l == 2 || (i + 2 < n && s[i + 2] == op[2]))) {
                    len = l;
                    break;
                }
            }
        }
        f->tokens.push_back({T_PUNCT, line, s.substr(i, len)});
        i += len;
    }
}

// A C++ integer literal (decimal or 0x, with u/l suffixes and ' separators).
bool parse_literal(std::string_view s, int64_t* out) {
    std::string digits;
    for (char ch : s)
        if (ch != '\'') digits += ch;
    while (!digits.empty() && (digits.back() == 'u' || digits.back() == 'U' || digits.back() == 'l' ||
                               digits.back() == 'L'))
        digits.pop_back();
    if (digits.empty()) return false;
    int64_t v = 0;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        if (digits.size() > 18) return false;
        for (size_t k = 2; k < digits.size(); k++) {
            char ch = digits[k];
            int d = is_digit(ch) ? ch - '0'
                  : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
    } else {
        if (digits.size() > 18) return false;
        for (char ch : digits) {
            if (!is_digit(ch)) return false;
            v = v * 10 + (ch - '0');
        }
    }
    *out = v;
    return true;
}

// func_XXXXXX with six upper-case hexadecimal digits (and loc_XXXXXX).
bool parse_hex_name(std::string_view name, std::string_view prefix, uint32_t* addr) {
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
    uint32_t v = 0;
    for (size_t k = prefix.size(); k < name.size(); k++) {
        char ch = name[k];
        int d = is_digit(ch) ? ch - '0' : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + (uint32_t)d;
    }
    *addr = v;
    return true;
}

std::string hex6(uint32_t a) {
    char buf[16];
    snprintf(buf, sizeof buf, "$%06X", a & 0xFFFFFF);
    return buf;
}

std::string c_hex(int64_t a) {
    char buf[24];
    snprintf(buf, sizeof buf, "0x%06llX", (unsigned long long)a);
    return buf;
}

// ---------------------------------------------------------------------------------------
// Functions of a file.

enum fn_kind : uint8_t { FN_HELPER, FN_ROUTINE, FN_BODY };

struct case_entry {
    uint32_t addr;
    int line;
};

struct label_info {
    uint32_t addr = 0;
    bool known = false;
    bool is_loc = false;
    int line = 0;
    int order = 0;  // position among the function's labels
};

struct function {
    int file = 0;
    std::string name;
    bool is_static = false;
    fn_kind kind = FN_HELPER;
    uint32_t addr = 0;       // routines
    int def_line = 0;
    size_t begin = 0, end = 0;  // body tokens, braces excluded
    // Thin entry: return body(0xXXXXXX);
    bool thin = false;
    std::string thin_body;
    bool thin_literal = false;
    int64_t thin_arg = 0;
    int thin_line = 0;
    int thin_target = -1;    // index of the body function
    // Body: entry switch and labels.
    bool has_switch = false;
    size_t switch_end = 0;   // first token after the switch
    std::vector<case_entry> cases;
    std::vector<uint32_t> loc_labels;  // addresses of its loc_ labels, filled by the walk
    uint32_t first_loc = 0;
    bool has_first_loc = false;
};

// Matching closing bracket of the one at tokens[i]; returns tokens.size() when unbalanced.
size_t match(const std::vector<token>& t, size_t i, size_t limit) {
    std::string_view open = t[i].text;
    char o = open[0], cl = o == '(' ? ')' : o == '[' ? ']' : '}';
    int depth = 0;
    for (size_t k = i; k < limit; k++) {
        if (t[k].type != T_PUNCT || t[k].text.size() != 1) continue;
        if (t[k].text[0] == o) depth++;
        else if (t[k].text[0] == cl && --depth == 0) return k;
    }
    return limit;
}

bool is_punct(const token& t, char c) { return t.type == T_PUNCT && t.text.size() == 1 && t.text[0] == c; }
bool is_ident(const token& t, std::string_view s) { return t.type == T_IDENT && t.text == s; }

// Top-level structure: function definitions (namespaces are transparent; aggregates and
// initializers are skipped).
void find_functions(const lexed_file& f, int file_index, std::vector<function>* out) {
    const std::vector<token>& t = f.tokens;
    size_t n = t.size();
    size_t header = 0;
    int transparent = 0;
    for (size_t i = 0; i < n; i++) {
        if (is_punct(t[i], ';')) {
            header = i + 1;
            continue;
        }
        if (is_punct(t[i], '}')) {
            if (transparent > 0) transparent--;
            header = i + 1;
            continue;
        }
        if (!is_punct(t[i], '{')) continue;
        bool ns = header < i && (is_ident(t[header], "namespace") ||
                                 (is_ident(t[header], "extern") && header + 1 < i && t[header + 1].type == T_STRING));
        if (ns) {
            transparent++;
            header = i + 1;
            continue;
        }
        // A function: an identifier followed by '(' with no '=' before it, and a ')' before the '{'.
        size_t name_at = n;
        bool aggregate = false;
        for (size_t k = header; k < i; k++) {
            if (is_punct(t[k], '=') || is_ident(t[k], "struct") || is_ident(t[k], "class") ||
                is_ident(t[k], "enum") || is_ident(t[k], "union")) {
                aggregate = true;
                break;
            }
            if (is_punct(t[k], '(')) {
                if (k > header && t[k - 1].type == T_IDENT) name_at = k - 1;
                break;
            }
        }
        size_t close = match(t, i, n);
        if (!aggregate && name_at < n && i > 0 && (is_punct(t[i - 1], ')') || t[i - 1].type == T_IDENT)) {
            function fn;
            fn.file = file_index;
            fn.name = std::string(t[name_at].text);
            fn.def_line = t[name_at].line;
            for (size_t k = header; k < name_at; k++)
                if (is_ident(t[k], "static")) fn.is_static = true;
            fn.begin = i + 1;
            fn.end = close < n ? close : n;
            uint32_t addr;
            if (parse_hex_name(fn.name, "func_", &addr) && name_at >= 1 && is_ident(t[name_at - 1], "uint32_t")) {
                fn.kind = FN_ROUTINE;
                fn.addr = addr;
            }
            out->push_back(std::move(fn));
        }
        if (close >= n) break;
        i = close;
        // After an aggregate the declaration runs on to its ';'.
        header = aggregate ? header : close + 1;
    }
}

// ---------------------------------------------------------------------------------------
// The code side of one line.

enum target_kind : uint8_t { TK_NONE, TK_LITERAL, TK_FUNC, TK_EXPR };

struct code_facts {
    int charge = 0;               // literal charges on the line
    bool charge_bad = false;      // a charge that is not a literal
    std::string charge_bad_text;
    bool charges = false;
    // JSR / BSR / JSR_ADDR
    bool call = false;
    bool call_by_addr = false;    // JSR_ADDR
    bool call_ret_ok = false;
    int64_t call_ret = 0;
    target_kind call_target = TK_NONE;
    uint32_t call_addr = 0;
    std::string call_target_text;
    bool call_cycles_ok = false;
    int call_cycles = 0;
    bool rts = false, rte = false;
    bool has_goto = false;
    std::string_view goto_label;
    bool has_jmp = false;
    target_kind jmp_target = TK_NONE;
    uint32_t jmp_addr = 0;
    std::string jmp_text;
    bool fall = false;
    bool fall_ok = false;
    int64_t fall_addr = 0;
    bool fall_gap = false;        // FALL_THROUGH_GAP: runs on past bytes left untranslated
    bool has_if = false;          // a condition on the code side
    bool starts_return = false;   // a host return statement
    bool starts_end = false;      // the line begins with an unconditional transfer
    bool any_transfer() const { return call || rts || rte || has_goto || has_jmp; }
    // Whether the code never continues after the line (for a line whose instruction is unknown).
    bool code_ends() const {
        return starts_end || starts_return || rts || rte || ((has_goto || has_jmp) && !has_if);
    }
};

// The source text of tokens [a, b) (comments and strings blanked).
std::string join_tokens(const std::vector<token>& t, size_t a, size_t b) {
    if (a >= b) return std::string();
    const char* begin = t[a].text.data();
    const char* end = t[b - 1].text.data() + t[b - 1].text.size();
    return std::string(begin, (size_t)(end - begin));
}

// Arguments of the call whose '(' is at tokens[open]: ranges split at top-level commas.
std::vector<std::pair<size_t, size_t>> split_args(const std::vector<token>& t, size_t open, size_t close) {
    std::vector<std::pair<size_t, size_t>> args;
    size_t start = open + 1;
    int depth = 0;
    for (size_t k = open + 1; k < close; k++) {
        if (t[k].type == T_PUNCT && t[k].text.size() == 1) {
            char ch = t[k].text[0];
            if (ch == '(' || ch == '[' || ch == '{') depth++;
            else if (ch == ')' || ch == ']' || ch == '}') depth--;
            else if (ch == ',' && depth == 0) {
                args.push_back({start, k});
                start = k + 1;
            }
        }
    }
    if (close > open + 1) args.push_back({start, close});
    return args;
}

bool literal_arg(const std::vector<token>& t, std::pair<size_t, size_t> a, int64_t* v) {
    return a.second == a.first + 1 && t[a.first].type == T_NUMBER && parse_literal(t[a.first].text, v);
}

bool is_register_name(std::string_view s) {
    if (s == "SR") return true;
    return s.size() == 2 && (s[0] == 'D' || s[0] == 'A') && s[1] >= '0' && s[1] <= '7';
}

bool is_assign_op(const token& t) {
    if (t.type != T_PUNCT) return false;
    std::string_view s = t.text;
    return s == "=" || s == "+=" || s == "-=" || s == "*=" || s == "/=" || s == "%=" || s == "&=" ||
           s == "|=" || s == "^=" || s == "<<=" || s == ">>=" || s == "++" || s == "--";
}

// ---------------------------------------------------------------------------------------
// The checker.

struct insn_rec {
    uint32_t addr;
    uint16_t bytes;
    int line;
};

struct run {
    uint32_t start, end;
    int fn;
    size_t first, count;  // instruction records
};

struct def_rec {
    uint32_t addr;
    int fn;
    int owner;  // the function whose code holds the address (a thin entry's body)
};

// A call by a literal address (JSR_ADDR to a routine that may not be built yet).
struct fall_rec {
    uint32_t addr;
    int fn;
    int line;
};

// Bytes that a routine runs on past without translating them (FALL_THROUGH_GAP).
struct gap_rec {
    uint32_t from, to;
    int fn;
    int line;
};

// One line of a function in walk order.
struct item {
    enum { LABEL, CODE } type;
    int line;
    std::string_view label;
    size_t a, b;              // code tokens
    bool has_comment = false;
    std::string_view comment;
    bool is_insn = false;     // the comment is an instruction (possibly invalid)
    tc_insn insn;
    code_facts facts;
    bool addr_known = false;
    uint32_t addr = 0;
};

struct checker {
    std::vector<std::string> paths;  // of the files read so far
    lexed_file file;  // the file being read
    std::vector<item> walk_items;
    std::vector<function> fns;
    std::vector<tc_finding> findings;
    std::vector<insn_rec> insns;
    std::vector<run> runs;
    std::vector<def_rec> defs;
    std::vector<std::pair<uint32_t, int>> locs;  // loc_ label address, function
    std::vector<gap_rec> gaps;
    std::vector<fall_rec> addr_calls;   // JSR_ADDR to a literal address
    int instructions = 0;

    void add(int fn, int line, tc_kind kind, std::string msg) {
        findings.push_back({paths[(size_t)fns[(size_t)fn].file], line, kind, std::move(msg)});
    }
    std::string where(int fn) const {
        const function& f = fns[(size_t)fn];
        return paths[(size_t)f.file] + ":" + std::to_string(f.def_line);
    }

    void read_code(int fn, const std::vector<token>& t, size_t a, size_t b, code_facts* cf, bool translated);
    void classify(int first, int last);
    void walk(int fn);
    void global_checks();
    void check_file(const std::string& path, const std::string& text);
    void finish(tc_result* out);
};

void checker::read_code(int fn, const std::vector<token>& t, size_t a, size_t b, code_facts* cf, bool translated) {
    if (a < b) {
        std::string_view first = t[a].text;
        cf->starts_return = t[a].type == T_IDENT && first == "return";
        cf->starts_end = t[a].type == T_IDENT &&
                         (first == "goto" || first == "JMP" || first == "RTS" || first == "RTE" || first == "RTE_RESUME" ||
                          first == "FALL_THROUGH");
    }
    for (size_t k = a; k < b; k++) {
        const token& tk = t[k];
        if (tk.type != T_IDENT) continue;
        std::string_view id = tk.text;
        // Only these identifiers matter here.
        if (!std::strchr("cJBRgFfrhpDASi", id[0])) continue;
        bool call_next = k + 1 < b && is_punct(t[k + 1], '(');
        if (call_next && id == "charge") {
            size_t close = match(t, k + 1, b);
            auto args = split_args(t, k + 1, close);
            int64_t v;
            cf->charges = true;
            if (args.size() == 1 && literal_arg(t, args[0], &v)) {
                cf->charge += (int)v;
            } else {
                cf->charge_bad = true;
                cf->charge_bad_text = "charge(" + join_tokens(t, k + 2, close) + ")";
            }
            k = close;
            continue;
        }
        if (call_next && (id == "JSR" || id == "BSR" || id == "JSR_ADDR")) {
            size_t close = match(t, k + 1, b);
            auto args = split_args(t, k + 1, close);
            cf->call = true;
            cf->call_by_addr = id == "JSR_ADDR";
            if (args.size() == 3) {
                cf->call_ret_ok = literal_arg(t, args[0], &cf->call_ret);
                int64_t v;
                cf->call_cycles_ok = literal_arg(t, args[2], &v);
                cf->call_cycles = (int)v;
                auto tr = args[1];
                cf->call_target_text = join_tokens(t, tr.first, tr.second);
                uint32_t addr;
                if (tr.second == tr.first + 1 && t[tr.first].type == T_IDENT &&
                    parse_hex_name(t[tr.first].text, "func_", &addr)) {
                    cf->call_target = TK_FUNC;
                    cf->call_addr = addr;
                } else if (literal_arg(t, tr, &v)) {
                    cf->call_target = TK_LITERAL;
                    cf->call_addr = (uint32_t)v & 0xFFFFFF;
                } else {
                    cf->call_target = TK_EXPR;
                }
            }
            k = close;
            continue;
        }
        if (call_next && (id == "RTS" || id == "RTE" || id == "RTE_RESUME")) {
            (id == "RTS" ? cf->rts : cf->rte) = true;
            continue;
        }
        if (id == "if") {
            cf->has_if = true;
            continue;
        }
        if (id == "goto" && k + 1 < b && t[k + 1].type == T_IDENT) {
            cf->has_goto = true;
            cf->goto_label = t[k + 1].text;
            k++;
            continue;
        }
        if (call_next && id == "JMP") {
            size_t close = match(t, k + 1, b);
            auto args = split_args(t, k + 1, close);
            cf->has_jmp = true;
            int64_t v;
            cf->jmp_text = join_tokens(t, k + 2, close);
            if (args.size() == 1 && literal_arg(t, args[0], &v)) {
                cf->jmp_target = TK_LITERAL;
                cf->jmp_addr = (uint32_t)v & 0xFFFFFF;
            } else {
                cf->jmp_target = TK_EXPR;
            }
            k = close;
            continue;
        }
        if (call_next && (id == "FALL_THROUGH" || id == "FALL_THROUGH_GAP")) {
            size_t close = match(t, k + 1, b);
            auto args = split_args(t, k + 1, close);
            cf->fall = true;
            cf->fall_gap = id == "FALL_THROUGH_GAP";
            cf->fall_ok = args.size() == 1 && literal_arg(t, args[0], &cf->fall_addr);
            k = close;
            continue;
        }
        if (!translated) continue;
        // One-form lint.
        if (id.substr(0, 11) == "flags_move_") {
            add(fn, tk.line, TC_K_LINT, std::string(id) + ": a memory destination is written with the *_m form");
        } else if (call_next && (id == "recomp_tail_call" || id == "hybrid_jmp_interpret")) {
            add(fn, tk.line, TC_K_LINT, std::string(id) + ": every jump is JMP(target)");
        } else if (call_next && (id == "push_b" || id == "push_w" || id == "push_l" || id == "pop_b" ||
                                 id == "pop_w" || id == "pop_l")) {
            add(fn, tk.line, TC_K_LINT, std::string(id) + ": stack moves are written with pd_x/pi_x and the *_m forms");
        } else if (is_register_name(id)) {
            bool member = k > a && t[k - 1].type == T_PUNCT &&
                          (t[k - 1].text == "." || t[k - 1].text == "->" || t[k - 1].text == "::");
            bool before = k > a && t[k - 1].type == T_PUNCT && (t[k - 1].text == "++" || t[k - 1].text == "--");
            bool after = k + 1 < b && is_assign_op(t[k + 1]);
            if (!member && (before || after)) {
                add(fn, tk.line, TC_K_LINT,
                    "register " + std::string(id) + " changed by hand: registers change only through the helpers");
            }
        }
    }
}

// Thin entries, entry switches, and which functions are bodies.
// Functions first..last, all of the file being read.
void checker::classify(int first, int last) {
    const std::vector<token>& t = file.tokens;
    auto find_fn = [&](std::string_view name) -> int {
        for (int i = first; i <= last; i++)
            if (fns[(size_t)i].name == name) return i;
        return -1;
    };
    // Entry switches and loc_ labels make a body.
    for (int i = first; i <= last; i++) {
        function& fn = fns[(size_t)i];
        if (fn.kind == FN_ROUTINE) continue;
        size_t a = fn.begin;
        if (a + 4 < fn.end && is_ident(t[a], "switch") && is_punct(t[a + 1], '(') && t[a + 2].type == T_IDENT &&
            is_punct(t[a + 3], ')') && is_punct(t[a + 4], '{')) {
            size_t close = match(t, a + 4, fn.end);
            if (close < fn.end) {
                fn.has_switch = true;
                fn.switch_end = close + 1;
                fn.kind = FN_BODY;
            }
        }
        for (size_t k = fn.begin; k + 1 < fn.end && fn.kind != FN_BODY; k++) {
            if (t[k].type == T_IDENT && t[k].text.substr(0, 4) == "loc_" && is_punct(t[k + 1], ':') &&
                (k == fn.begin || t[k - 1].line != t[k].line || is_punct(t[k - 1], ';') || is_punct(t[k - 1], '}') ||
                 is_punct(t[k - 1], '{')))
                fn.kind = FN_BODY;
        }
    }
    // Thin entries: a routine whose whole body is `return name(argument);` into a function of this file.
    for (int i = first; i <= last; i++) {
        function& fn = fns[(size_t)i];
        if (fn.kind != FN_ROUTINE) continue;
        size_t a = fn.begin, b = fn.end;
        if (b - a < 5 || !is_ident(t[a], "return") || t[a + 1].type != T_IDENT || !is_punct(t[a + 2], '(') ||
            !is_punct(t[b - 1], ';') || !is_punct(t[b - 2], ')'))
            continue;
        size_t close = match(t, a + 2, b);
        if (close != b - 2) continue;
        int target = find_fn(t[a + 1].text);
        if (target < 0 || fns[(size_t)target].kind == FN_ROUTINE) continue;
        auto args = split_args(t, a + 2, close);
        bool literal = args.size() == 1 && literal_arg(t, args[0], &fn.thin_arg);
        // A return into a host function of the file with a computed argument is host code.
        if (!literal && fns[(size_t)target].kind != FN_BODY) continue;
        fn.thin = true;
        fn.thin_body = std::string(t[a + 1].text);
        fn.thin_line = t[a].line;
        fn.thin_target = target;
        fn.thin_literal = literal;
        fns[(size_t)target].kind = FN_BODY;
    }
}

void checker::walk(int fi) {
    function& fn = fns[(size_t)fi];
    const lexed_file& f = file;
    const std::vector<token>& t = f.tokens;

    if (fn.kind == FN_HELPER) {
        // Host helpers serve routines; they charge nothing and transfer nothing themselves.
        for (size_t k = fn.begin; k < fn.end; k++) {
            if (t[k].type != T_IDENT || k + 1 >= fn.end || !is_punct(t[k + 1], '(')) continue;
            std::string_view id = t[k].text;
            if (id == "charge" || id == "JSR" || id == "BSR" || id == "JSR_ADDR" || id == "JMP" || id == "RTS" ||
                id == "RTE" || id == "RTE_RESUME" || id == "FALL_THROUGH") {
                add(fi, t[k].line, TC_K_LINT,
                    "host helper " + std::string(fn.name) + " uses " + std::string(id) +
                        ": a translated instruction is written, with its charge, in its routine");
                break;
            }
        }
        return;
    }

    // Entry switch.
    size_t start = fn.begin;
    if (fn.has_switch) {
        size_t k = fn.begin + 5, e = fn.switch_end - 1;
        while (k < e) {
            // case NUMBER : goto IDENT ;
            int64_t v;
            uint32_t label_addr;
            if (k + 5 < e && is_ident(t[k], "case") && t[k + 1].type == T_NUMBER &&
                parse_literal(t[k + 1].text, &v) && is_punct(t[k + 2], ':') && is_ident(t[k + 3], "goto") &&
                t[k + 4].type == T_IDENT && is_punct(t[k + 5], ';')) {
                if (!parse_hex_name(t[k + 4].text, "loc_", &label_addr)) {
                    add(fi, t[k].line, TC_K_ENTRY, "entry switch lines read `case 0xXXXXXX: goto loc_XXXXXX;`");
                } else if (label_addr != (uint32_t)v) {
                    add(fi, t[k].line, TC_K_ENTRY,
                        "entry switch: case " + c_hex(v) + " must go to loc_" + hex6((uint32_t)v).substr(1));
                }
                fn.cases.push_back({(uint32_t)v, t[k].line});
                k += 6;
                continue;
            }
            add(fi, t[k].line, TC_K_ENTRY, "entry switch lines read `case 0xXXXXXX: goto loc_XXXXXX;`");
            int line = t[k].line;
            while (k < e && t[k].line == line) k++;
        }
        start = fn.switch_end;
        // A trailing comment on a switch line is not an instruction.
        int last_line = -1;
        for (size_t q = fn.begin; q < fn.switch_end; q++) {
            int line = t[q].line;
            if (line == last_line || line == fn.def_line) continue;
            last_line = line;
            std::string_view c = trim(f.comments[(size_t)line]);
            if (!c.empty()) add(fi, line, TC_K_COMMENT, "a code line carries no comment but its instruction");
        }
    }

    // Items, one per line.
    std::vector<item>& items = walk_items;
    items.clear();
    for (size_t k = start; k < fn.end;) {
        int line = t[k].line;
        size_t e = k;
        while (e < fn.end && t[e].line == line) e++;
        size_t a = k;
        if (e - a >= 2 && t[a].type == T_IDENT && is_punct(t[a + 1], ':') && t[a].text != "case" &&
            t[a].text != "default" && t[a].text != "public" && t[a].text != "private") {
            item it;
            it.type = item::LABEL;
            it.line = line;
            it.label = t[a].text;
            items.push_back(std::move(it));
            a += 2;
        }
        if (a < e) {
            item it;
            it.type = item::CODE;
            it.line = line;
            it.a = a;
            it.b = e;
            // On a one-line function the comment belongs to the code on the line.
            std::string_view c = trim(f.comments[(size_t)line]);
            if (!c.empty()) {
                it.has_comment = true;
                it.comment = c;
            }
            items.push_back(std::move(it));
        } else if (line != fn.def_line && !trim(f.comments[(size_t)line]).empty()) {
            add(fi, line, TC_K_COMMENT, "a code line carries no comment but its instruction");
        }
        k = e;
    }

    // Pass 1: addresses, labels, charges, return addresses.
    std::unordered_map<std::string_view, label_info> labels;
    bool known = fn.kind == FN_ROUTINE;
    uint32_t addr = fn.addr;
    bool reachable = true;
    bool warned_no_start = false;
    int run_index = -1;
    auto close_run = [&]() {
        if (run_index >= 0) {
            run& r = runs[(size_t)run_index];
            r.end = addr;
            if (r.count == 0) runs.pop_back();
        }
        run_index = -1;
    };
    auto open_run = [&]() {
        run r;
        r.start = r.end = addr;
        r.fn = fi;
        r.first = insns.size();
        r.count = 0;
        runs.push_back(r);
        run_index = (int)runs.size() - 1;
    };
    if (known) open_run();
    int label_order = 0;
    const bool translated = true;

    for (item& it : items) {
        if (it.type == item::LABEL) {
            label_info li;
            li.line = it.line;
            li.order = label_order++;
            uint32_t la;
            if (parse_hex_name(it.label, "loc_", &la)) {
                if (la & 1) add(fi, it.line, TC_K_LABEL, std::string(it.label) + " is at an odd address");
                li.is_loc = true;
                li.addr = la;
                li.known = true;
                if (known && reachable && la != addr) {
                    add(fi, it.line, TC_K_LABEL,
                        std::string(it.label) + " is reached at " + hex6(addr) +
                            ", where the instructions before it end");
                } else if (known && !reachable && la < addr) {
                    add(fi, it.line, TC_K_LABEL,
                        std::string(it.label) + " lies below " + hex6(addr) + ", where the code before it ends");
                }
                if (!known || la != addr) {
                    close_run();
                    addr = la;
                    known = true;
                    open_run();
                } else if (run_index < 0) {
                    open_run();
                }
                fn.loc_labels.push_back(la);
                locs.push_back({la, fi});
                if (!fn.has_first_loc) {
                    fn.has_first_loc = true;
                    fn.first_loc = la;
                }
            } else {
                if (it.label.substr(0, 4) == "loc_") {
                    add(fi, it.line, TC_K_LABEL,
                        "label " + std::string(it.label) + " is not loc_ and six upper-case hexadecimal digits");
                }
                li.known = known;
                li.addr = addr;
            }
            labels[it.label] = li;
            reachable = true;
            continue;
        }

        code_facts& cf = it.facts;
        read_code(fi, t, it.a, it.b, &cf, translated);
        bool transfers = cf.any_transfer();
        bool instruction_line = false;
        if (it.has_comment) {
            tc_decode(it.comment, &it.insn);
            if (it.insn.error == TC_NOT_INSTRUCTION) {
                add(fi, it.line, TC_K_COMMENT,
                    "trailing comment is not an instruction: '" + std::string(it.comment) + "'");
                if (cf.charges || transfers) {
                    // An instruction of unknown size.
                    close_run();
                    known = false;
                }
            } else {
                instruction_line = true;
            }
        } else if (cf.charges || transfers) {
            add(fi, it.line, TC_K_COMMENT,
                std::string(cf.charges ? "charges cycles" : "transfers control") + " without an instruction comment");
        }

        if (instruction_line) {
            it.is_insn = true;
            instructions++;
            tc_insn& in = it.insn;
            if (in.error != TC_OK) {
                add(fi, it.line, in.error == TC_ENCODING ? TC_K_ENCODING : TC_K_SYNTAX,
                    std::string(in.error == TC_ENCODING ? "cannot encode '" : "cannot parse '") +
                        std::string(it.comment) + "': " + in.message);
                close_run();
                known = false;
                reachable = !cf.code_ends();
            } else {
                // An absolute short address is sign-extended: LEA ($B000).w gives 0xFFFFB000,
                // which movea_l of a 24-bit name (0x00FFB000) does not.
                if (std::strcmp(in.mnemonic, "LEA") == 0 && in.count == 2 && in.op[0].mode == TC_ABSW && (in.op[0].value & 0x8000) != 0) {
                    bool long_move = false, extended = false;
                    for (size_t k = it.a; k < it.b; k++) {
                        if (t[k].type != T_IDENT) continue;
                        if (t[k].text == "movea_l") long_move = true;
                        if (t[k].text == "abs_w" || t[k].text == "sext_w") extended = true;
                    }
                    if (long_move && !extended)
                        add(fi, it.line, TC_K_LINT,
                            "'" + std::string(it.comment) +
                                "' sign-extends its short address: movea_w, or movea_l of abs_w(...)");
                }
                if (!known && !warned_no_start && fn.kind == FN_BODY && !fn.has_first_loc) {
                    add(fi, it.line, TC_K_ENTRY,
                        "instruction in body " + std::string(fn.name) + " before its first loc_ label");
                    warned_no_start = true;
                }
                it.addr_known = known;
                it.addr = addr;
                // Charges.
                if (cf.charge_bad) {
                    add(fi, it.line, TC_K_CHARGE, cf.charge_bad_text + " is not a literal number");
                } else if (cf.call && !cf.call_cycles_ok) {
                    add(fi, it.line, TC_K_CHARGE, "the cycles of the call are not a literal number");
                } else {
                    int charged = cf.charge + (cf.call ? cf.call_cycles : 0) + (cf.rts ? 16 : 0) + (cf.rte ? 20 : 0);
                    if (charged != in.cycles) {
                        add(fi, it.line, TC_K_CHARGE,
                            "charges " + std::to_string(charged) + " cycles, " + std::string(it.comment) + " takes " +
                                std::to_string(in.cycles));
                    }
                }
                // The code does what the instruction does.
                bool is_call = in.cls == TC_CLASS_BSR || in.cls == TC_CLASS_JSR;
                bool is_jump = in.cls == TC_CLASS_BCC || in.cls == TC_CLASS_DBCC || in.cls == TC_CLASS_JMP;
                if (is_call != cf.call) {
                    add(fi, it.line, TC_K_BRANCH,
                        is_call ? std::string(in.mnemonic) + " without JSR, BSR or JSR_ADDR on the code side"
                                : "a call on the code side, but the instruction is " + std::string(in.mnemonic));
                }
                if ((in.cls == TC_CLASS_RTS) != cf.rts || (in.cls == TC_CLASS_RTE) != cf.rte) {
                    add(fi, it.line, TC_K_BRANCH,
                        in.cls == TC_CLASS_RTS   ? std::string("RTS is written RTS()")
                        : in.cls == TC_CLASS_RTE ? std::string("RTE is written RTE() or RTE_RESUME()")
                                                 : "RTS()/RTE() on the code side, but the instruction is " +
                                                       std::string(in.mnemonic));
                }
                if (is_jump != (cf.has_goto || cf.has_jmp)) {
                    add(fi, it.line, TC_K_BRANCH,
                        is_jump ? std::string(in.mnemonic) + " without goto or JMP on the code side"
                                : "goto or JMP on the code side, but the instruction is " + std::string(in.mnemonic));
                } else if (is_jump && (in.flow == TC_FLOW_BRANCH) != cf.has_if) {
                    add(fi, it.line, TC_K_BRANCH,
                        in.flow == TC_FLOW_BRANCH
                            ? std::string(in.mnemonic) + " is conditional, but the code branches without a condition"
                            : std::string(in.mnemonic) + " always branches, but the code tests a condition");
                }
                // Return address.
                if (cf.call) {
                    if (!cf.call_ret_ok) {
                        add(fi, it.line, TC_K_RETURN_ADDRESS, "the return address of the call is not a literal");
                    } else if (known && (uint32_t)cf.call_ret != addr + (uint32_t)in.bytes) {
                        add(fi, it.line, TC_K_RETURN_ADDRESS,
                            "the call pushes " + c_hex(cf.call_ret) + ", the instruction ends at " +
                                hex6(addr + (uint32_t)in.bytes));
                    }
                }
                // PC-relative reach.
                if (known) {
                    for (int o = 0; o < in.count; o++) {
                        const tc_operand& op = in.op[o];
                        if (op.mode != TC_PCDISP && op.mode != TC_PCINDEX) continue;
                        int64_t d = op.value - (int64_t)(addr + op.ext_offset);
                        bool ok = op.mode == TC_PCDISP ? (d >= -32768 && d <= 32767) : (d >= -128 && d <= 127);
                        if (!ok) {
                            add(fi, it.line, TC_K_ENCODING,
                                hex6((uint32_t)op.value) + "(PC" + (op.mode == TC_PCINDEX ? ",Xn" : "") +
                                    ") is out of reach: displacement " + std::to_string(d));
                        }
                    }
                }
                if (known) {
                    if (run_index < 0) open_run();
                    insns.push_back({addr, (uint16_t)in.bytes, it.line});
                    runs[(size_t)run_index].count++;
                    addr += (uint32_t)in.bytes;
                    runs[(size_t)run_index].end = addr;
                }
                reachable = in.flow != TC_FLOW_END;
            }
        } else if (cf.code_ends()) {
            reachable = false;
        }

        if (cf.fall) {
            if (!cf.fall_ok) {
                add(fi, it.line, TC_K_FALL_THROUGH, "FALL_THROUGH needs a literal address");
            } else {
                if (cf.fall_gap) {
                    if (!known || (uint32_t)cf.fall_addr <= addr) {
                        add(fi, it.line, TC_K_FALL_THROUGH,
                            "FALL_THROUGH_GAP(" + c_hex(cf.fall_addr) + ") needs code that ends below it" +
                                (known ? ", and it ends at " + hex6(addr) : std::string()));
                    } else {
                        gaps.push_back({addr, (uint32_t)cf.fall_addr & 0xFFFFFF, fi, it.line});
                    }
                } else if (known && (uint32_t)cf.fall_addr != addr) {
                    add(fi, it.line, TC_K_FALL_THROUGH,
                        "FALL_THROUGH(" + c_hex(cf.fall_addr) + "), but the code before it ends at " + hex6(addr));
                }
            }
            reachable = false;
        }
    }
    if (reachable && fn.kind != FN_HELPER) {
        int line = t[std::min(fn.end, t.size() - 1)].line;
        if (known) {
            add(fi, line, TC_K_FALL_THROUGH,
                std::string(fn.name) + " falls off its end at " + hex6(addr) + ": end it with FALL_THROUGH(" +
                    c_hex(addr) + ") or a return");
        } else {
            add(fi, line, TC_K_FALL_THROUGH, std::string(fn.name) + " falls off its end");
        }
    }
    close_run();

    // Pass 2: branch, jump and call targets.
    for (item& it : items) {
        if (!it.is_insn || it.insn.error != TC_OK || it.insn.target < 0) continue;
        const tc_insn& in = it.insn;
        const tc_operand& op = in.op[in.target];
        const code_facts& cf = it.facts;
        std::string text(it.comment);
        bool target_known = false;
        uint32_t target = 0;
        if (op.mode == TC_LABEL) {
            auto found = labels.find(op.label);
            if (found == labels.end()) {
                add(fi, it.line, TC_K_BRANCH, "no label '" + op.label + "' in " + std::string(fn.name));
                continue;
            }
            target_known = found->second.known;
            target = found->second.addr;
        } else {
            target_known = tc_static_target(op, &target);
        }

        if (in.cls == TC_CLASS_BCC || in.cls == TC_CLASS_DBCC) {
            if (op.mode == TC_LABEL) {
                if (cf.has_goto && cf.goto_label != op.label) {
                    add(fi, it.line, TC_K_BRANCH,
                        text + " names '" + op.label + "', the code goes to '" + std::string(cf.goto_label) + "'");
                } else if (!cf.has_goto && cf.has_jmp) {
                    add(fi, it.line, TC_K_BRANCH, text + " names a label of this function; the code is goto " + op.label);
                }
            } else if (cf.has_goto) {
                auto found = labels.find(cf.goto_label);
                if (found != labels.end() && found->second.known && found->second.addr != target) {
                    add(fi, it.line, TC_K_BRANCH,
                        text + ", but the code goes to " + std::string(cf.goto_label) + " at " +
                            hex6(found->second.addr));
                }
            } else if (cf.has_jmp) {
                if (cf.jmp_target != TK_LITERAL) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code jumps to " + cf.jmp_text);
                } else if (cf.jmp_addr != target) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code jumps to " + hex6(cf.jmp_addr));
                }
            }
        } else if (in.cls == TC_CLASS_JMP) {
            if (target_known && cf.has_goto) {
                auto found = labels.find(cf.goto_label);
                if (found != labels.end() && found->second.known && found->second.addr != target) {
                    add(fi, it.line, TC_K_BRANCH,
                        text + ", but the code goes to " + std::string(cf.goto_label) + " at " +
                            hex6(found->second.addr));
                }
            } else if (target_known && cf.has_jmp) {
                if (cf.jmp_target != TK_LITERAL) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code jumps to " + cf.jmp_text);
                } else if (cf.jmp_addr != target) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code jumps to " + hex6(cf.jmp_addr));
                }
            }
        } else if (in.cls == TC_CLASS_BSR || in.cls == TC_CLASS_JSR) {
            if (!cf.call) continue;
            bool computed = in.cls == TC_CLASS_JSR && !target_known;
            if (computed) {
                if (!cf.call_by_addr)
                    add(fi, it.line, TC_K_BRANCH, text + " calls through a register or table: write JSR_ADDR");
            } else if (target_known) {
                if (cf.call_target == TK_EXPR || cf.call_target == TK_NONE) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code calls " + cf.call_target_text);
                } else if (cf.call_addr != target) {
                    add(fi, it.line, TC_K_BRANCH, text + ", but the code calls " + hex6(cf.call_addr));
                }
            }
            if (cf.call_by_addr && cf.call_target == TK_LITERAL) addr_calls.push_back({cf.call_addr, fi, it.line});
        }

        // Reach of a relative branch.
        if ((in.cls == TC_CLASS_BCC || in.cls == TC_CLASS_DBCC || in.cls == TC_CLASS_BSR) && target_known &&
            it.addr_known) {
            int64_t d = (int64_t)target - (int64_t)(it.addr + 2);
            bool word = in.cls == TC_CLASS_DBCC || in.size == 'W';
            if (word) {
                if (d < -32768 || d > 32767)
                    add(fi, it.line, TC_K_BRANCH, text + ": displacement " + std::to_string(d) + " out of reach of .W");
            } else if (d == 0) {
                add(fi, it.line, TC_K_BRANCH, text + ": a .S branch cannot have displacement 0 (the next instruction)");
            } else if (d < -128 || d > 127) {
                add(fi, it.line, TC_K_BRANCH, text + ": displacement " + std::to_string(d) + " out of reach of .S");
            }
            if (target & 1) add(fi, it.line, TC_K_BRANCH, text + ": branch to an odd address");
        }
    }
}

void checker::global_checks() {
    // Definitions of addresses: routines, thin entries.
    for (size_t i = 0; i < fns.size(); i++) {
        const function& fn = fns[i];
        if (fn.kind != FN_ROUTINE) continue;
        int owner = (int)i;
        if (fn.thin && fn.thin_target >= 0) owner = fn.thin_target;
        defs.push_back({fn.addr, (int)i, owner});
    }
    std::sort(defs.begin(), defs.end(), [](const def_rec& x, const def_rec& y) {
        return x.addr != y.addr ? x.addr < y.addr : x.fn < y.fn;
    });
    for (size_t i = 1; i < defs.size(); i++) {
        if (defs[i].addr == defs[i - 1].addr) {
            add(defs[i].fn, fns[(size_t)defs[i].fn].def_line, TC_K_OVERLAP,
                std::string(fns[(size_t)defs[i].fn].name) + " is defined twice (also at " + where(defs[i - 1].fn) + ")");
        }
    }

    // A routine called by its literal address once it is built is called by name, so that
    // the call is bound at link time.
    for (const fall_rec& c : addr_calls) {
        auto it = std::lower_bound(defs.begin(), defs.end(), c.addr,
                                   [](const def_rec& d, uint32_t a) { return d.addr < a; });
        if (it != defs.end() && it->addr == c.addr)
            add(c.fn, c.line, TC_K_LINT,
                "func_" + hex6(c.addr).substr(1) + " is built: call it with JSR(..., func_" + hex6(c.addr).substr(1) +
                    ", ...)");
    }

    // Thin entries.
    for (size_t i = 0; i < fns.size(); i++) {
        const function& fn = fns[i];
        if (!fn.thin) continue;
        const function& body = fns[(size_t)fn.thin_target];
        if (!fn.thin_literal) {
            add((int)i, fn.thin_line, TC_K_ENTRY,
                std::string(fn.name) + " must pass its own address: return " + std::string(fn.thin_body) + "(" +
                    c_hex(fn.addr) + ");");
            continue;
        }
        if ((uint32_t)fn.thin_arg != fn.addr) {
            add((int)i, fn.thin_line, TC_K_ENTRY,
                std::string(fn.name) + " passes " + c_hex(fn.thin_arg) + ", not its own address");
            continue;
        }
        bool has_label = false;
        for (uint32_t l : body.loc_labels)
            if (l == fn.addr) has_label = true;
        if (!has_label) {
            add((int)i, fn.thin_line, TC_K_ENTRY,
                std::string(fn.name) + " enters " + std::string(fn.thin_body) + ", which has no label loc_" +
                    hex6(fn.addr).substr(1));
            continue;
        }
        bool has_case = false;
        for (const case_entry& c : body.cases)
            if (c.addr == fn.addr) has_case = true;
        if (!has_case && !(body.has_first_loc && body.first_loc == fn.addr)) {
            add((int)i, fn.thin_line, TC_K_ENTRY,
                std::string(fn.name) + ": the entry switch of " + std::string(fn.thin_body) + " has no case " +
                    c_hex(fn.addr));
        }
    }

    // Code that runs into a routine, entries excepted.
    for (const run& r : runs) {
        auto lo = std::lower_bound(defs.begin(), defs.end(), r.start,
                                   [](const def_rec& d, uint32_t a) { return d.addr < a; });
        for (auto it = lo; it != defs.end() && it->addr < r.end; ++it) {
            if (it->owner == r.fn) continue;
            // A second definition of the run's own start is reported as a duplicate.
            bool dup = false;
            if (it->addr == r.start)
                for (auto jt = lo; jt != defs.end() && jt->addr == r.start; ++jt)
                    if (jt->owner == r.fn) dup = true;
            if (dup) continue;
            int line = insns[r.first].line;
            for (size_t k = r.first; k < r.first + r.count; k++) {
                if (insns[k].addr + insns[k].bytes > it->addr) {
                    line = insns[k].line;
                    break;
                }
            }
            const function& other = fns[(size_t)it->fn];
            if (it->addr == r.start) {
                add(r.fn, line, TC_K_OVERLAP,
                    "two definitions of " + hex6(it->addr) + ": this code and " + std::string(other.name) + " (" +
                        where(it->fn) + ")");
            } else {
                add(r.fn, line, TC_K_OVERLAP,
                    "the code runs past the start of " + std::string(other.name) + " (" + where(it->fn) + ")");
            }
        }
    }
    // Code of two functions over the same addresses where no routine starts.
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        return runs[x].start != runs[y].start ? runs[x].start < runs[y].start : x < y;
    });
    int widest = -1;
    for (size_t idx : order) {
        const run& r = runs[idx];
        if (widest >= 0) {
            const run& w = runs[(size_t)widest];
            if (r.start < w.end && w.fn != r.fn) {
                auto lo = std::lower_bound(defs.begin(), defs.end(), r.start,
                                           [](const def_rec& d, uint32_t a) { return d.addr < a; });
                bool routine_start = lo != defs.end() && lo->addr == r.start;
                if (!routine_start) {
                    add(r.fn, insns[r.first].line, TC_K_OVERLAP,
                        "the code at " + hex6(r.start) + " overlaps " + std::string(fns[(size_t)w.fn].name) + " (" +
                            where(w.fn) + ")");
                }
            }
            if (r.end > w.end) widest = (int)idx;
        } else {
            widest = (int)idx;
        }
    }
}

}  // namespace

const char* tc_kind_name(tc_kind kind) {
    switch (kind) {
    case TC_K_CHARGE: return "charge";
    case TC_K_SYNTAX: return "syntax";
    case TC_K_ENCODING: return "encoding";
    case TC_K_COMMENT: return "comment";
    case TC_K_LABEL: return "label";
    case TC_K_FALL_THROUGH: return "fall-through";
    case TC_K_OVERLAP: return "overlap";
    case TC_K_BRANCH: return "branch";
    case TC_K_RETURN_ADDRESS: return "return-address";
    case TC_K_ENTRY: return "entry";
    case TC_K_LINT: return "lint";
    default: return "?";
    }
}

namespace {

// One file: its functions are found and walked, then its tokens are dropped.
void checker::check_file(const std::string& path, const std::string& text) {
    int index = (int)paths.size();
    paths.push_back(path);
    lex(text, &file);
    size_t first = fns.size();
    find_functions(file, index, &fns);
    if (fns.size() == first) return;
    classify((int)first, (int)fns.size() - 1);
    for (size_t k = first; k < fns.size(); k++) {
        function& fn = fns[k];
        if (fn.is_static && fn.kind == FN_ROUTINE) {
            add((int)k, fn.def_line, TC_K_ENTRY, fn.name + " is static: a routine has external linkage");
        }
        if (fn.kind == FN_ROUTINE && (fn.addr & 1)) {
            add((int)k, fn.def_line, TC_K_ENTRY, fn.name + " is at an odd address");
        }
        walk((int)k);
    }
}

void checker::finish(tc_result* out) {
    global_checks();
    out->findings = std::move(findings);
    std::stable_sort(out->findings.begin(), out->findings.end(), [](const tc_finding& x, const tc_finding& y) {
        return x.path != y.path ? x.path < y.path : x.line < y.line;
    });
    out->files = (int)paths.size();
    out->routines = 0;
    for (const function& fn : fns) out->routines += fn.kind == FN_ROUTINE;
    out->instructions = instructions;
    out->gaps.clear();
    for (const gap_rec& g : gaps) out->gaps.push_back({paths[(size_t)fns[(size_t)g.fn].file], g.line, g.from, g.to});
}

bool read_file(const std::string& path, std::string* text) {
    FILE* in = fopen(path.c_str(), "rb");
    if (!in) return false;
    text->clear();
    bool ok = fseek(in, 0, SEEK_END) == 0;
    long size = ok ? ftell(in) : -1;
    ok = ok && size >= 0 && fseek(in, 0, SEEK_SET) == 0;
    if (ok) {
        text->resize((size_t)size);
        ok = fread(text->data(), 1, (size_t)size, in) == (size_t)size;
    }
    fclose(in);
    return ok;
}

}  // namespace

void tc_check(const std::vector<tc_source>& sources, tc_result* out) {
    checker c;
    for (const tc_source& s : sources) c.check_file(s.path, s.text);
    c.finish(out);
}

bool tc_list_files(const std::vector<std::string>& paths, std::vector<std::string>* files, std::string* error) {
    namespace fs = std::filesystem;
    for (const std::string& p : paths) {
        std::error_code ec;
        fs::file_status st = fs::status(p, ec);
        if (ec || !fs::exists(st)) {
            *error = "cannot read " + p;
            return false;
        }
        if (fs::is_directory(st)) {
            std::vector<std::string> found;
            for (fs::recursive_directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file()) continue;
                std::string ext = it->path().extension().string();
                if (ext == ".cpp" || ext == ".h") found.push_back(it->path().string());
            }
            if (ec) {
                *error = "cannot read " + p + ": " + ec.message();
                return false;
            }
            std::sort(found.begin(), found.end());
            files->insert(files->end(), found.begin(), found.end());
        } else {
            files->push_back(p);
        }
    }
    return true;
}

bool tc_check_files(const std::vector<std::string>& files, tc_result* out, std::string* error) {
    checker c;
    std::string text;
    for (const std::string& f : files) {
        if (!read_file(f, &text)) {
            *error = "cannot read " + f;
            return false;
        }
        c.check_file(f, text);
    }
    c.finish(out);
    return true;
}

int tc_main(int argc, char** argv, FILE* out) {
    if (argc < 2) {
        fprintf(out, "usage: tsl_transcheck DIR_OR_FILE...\n");
        return 2;
    }
    std::vector<std::string> paths(argv + 1, argv + argc), files;
    std::string error;
    tc_result result;
    if (!tc_list_files(paths, &files, &error) || !tc_check_files(files, &result, &error)) {
        fprintf(out, "tsl_transcheck: %s\n", error.c_str());
        return 2;
    }
    int by_kind[TC_K_COUNT] = {};
    for (const tc_finding& f : result.findings) {
        fprintf(out, "%s:%d: %s: %s\n", f.path.c_str(), f.line, tc_kind_name(f.kind), f.message.c_str());
        by_kind[f.kind]++;
    }
    for (const tc_gap& g : result.gaps)
        fprintf(out, "%s:%d: note: $%06X-$%06X left untranslated\n", g.path.c_str(), g.line, g.from, g.to - 1);
    std::string kinds;
    for (int k = 0; k < TC_K_COUNT; k++) {
        if (!by_kind[k]) continue;
        kinds += kinds.empty() ? " (" : ", ";
        kinds += std::to_string(by_kind[k]) + " " + tc_kind_name((tc_kind)k);
    }
    if (!kinds.empty()) kinds += ")";
    fprintf(out, "tsl_transcheck: %zu finding%s%s in %d files, %d routines, %d instructions\n", result.findings.size(),
            result.findings.size() == 1 ? "" : "s", kinds.c_str(), result.files, result.routines,
            result.instructions);
    return result.findings.empty() ? 0 : 1;
}
