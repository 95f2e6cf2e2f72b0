// Build-time generator of the dispatch table: reads a file that lists source files (one
// path a line), finds every translated routine defined in them and writes a C++ source
// with the routines' declarations and the table sorted by address, ended by {0, null}.
//
// A routine is defined on one line as
//     uint32_t func_XXXXXX(uint32_t) {            or    uint32_t func_XXXXXX(uint32_t name) {
// with six upper-case hexadecimal digits and external linkage; a one-line body may follow
// on the same line. Any other definition of a name beginning with func_ (static, lower-case
// or fewer or more digits, another return or parameter type) cannot be registered and
// stops the build with its file and line, as do two definitions of one address.
// Declarations (a line ending in ';') and calls are not definitions.
//
// The output is rewritten only when its content changes, so that an unchanged table is
// neither recompiled nor relinked.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct found {
    long addr;
    std::string file;
    int line;
};

static bool is_ident(char c) { return std::isalnum((unsigned char)c) || c == '_'; }
static bool is_hex_upper(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

static size_t skip_space(const std::string& s, size_t i) {
    while (i < s.size() && is_space(s[i])) i++;
    return i;
}

// The line without a trailing comment and trailing white space.
static std::string code_part(const std::string& line) {
    std::string code = line;
    size_t comment = code.find("//");
    if (comment != std::string::npos) code.resize(comment);
    while (!code.empty() && std::isspace((unsigned char)code.back())) code.pop_back();
    return code;
}

// What a line holds: nothing of interest, a routine (its address), or a definition of a
// func_ name that cannot be registered (the reason).
struct line_result {
    enum { NONE, ROUTINE, REFUSED } kind;
    long addr;
    std::string reason;
};

static line_result refuse(const std::string& name, const char* why) {
    return {line_result::REFUSED, 0, name + ": " + why};
}

// A definition is a line of words (its specifiers and return type) followed by a name
// beginning with func_ and an opening parenthesis, which does not end in ';'.
static line_result parse_line(const std::string& line) {
    std::string code = code_part(line);
    if (code.empty() || code.back() == ';') return {line_result::NONE, 0, ""};
    std::vector<std::string> words;
    size_t i = skip_space(code, 0);
    std::string name;
    for (;;) {
        if (i >= code.size() || !(std::isalpha((unsigned char)code[i]) || code[i] == '_'))
            return {line_result::NONE, 0, ""};
        size_t start = i;
        while (i < code.size() && is_ident(code[i])) i++;
        std::string word = code.substr(start, i - start);
        size_t after = skip_space(code, i);
        if (after < code.size() && code[after] == '(') {
            if (word.compare(0, 5, "func_") != 0 || words.empty()) return {line_result::NONE, 0, ""};
            name = word;
            i = after + 1;
            break;
        }
        if (after == i) return {line_result::NONE, 0, ""};  // not a word followed by space
        words.push_back(word);
        i = after;
    }
    // Words that cannot stand before a defined name make it a statement, not a definition.
    static const char* const kStatements[] = {"return", "else", "case", "goto", "throw", "delete", "new"};
    for (const char* s : kStatements)
        if (words[0] == s) return {line_result::NONE, 0, ""};

    for (const std::string& w : words)
        if (w == "static") return refuse(name, "a routine must have external linkage (static)");
    std::string digits = name.substr(5);
    bool all_hex = !digits.empty();
    bool has_lower = false;
    for (char c : digits) {
        if (!std::isxdigit((unsigned char)c)) all_hex = false;
        if (c >= 'a' && c <= 'f') has_lower = true;
    }
    if (all_hex && has_lower) return refuse(name, "the address must be written in upper-case hexadecimal digits");
    if (!all_hex || digits.size() != 6) return refuse(name, "the address must be six hexadecimal digits");
    for (char c : digits)
        if (!is_hex_upper(c)) return refuse(name, "the address must be six hexadecimal digits");

    // The signature: uint32_t func_XXXXXX(uint32_t) or (uint32_t name).
    static const char* const kSignature = "another signature than uint32_t func_XXXXXX(uint32_t [name])";
    if (words.size() != 1 || words[0] != "uint32_t") return refuse(name, kSignature);
    i = skip_space(code, i);
    if (code.compare(i, 8, "uint32_t") != 0) return refuse(name, kSignature);
    i += 8;
    size_t after_type = skip_space(code, i);
    if (after_type < code.size() && (std::isalpha((unsigned char)code[after_type]) || code[after_type] == '_')) {
        if (after_type == i) return refuse(name, kSignature);  // "uint32_tx"
        while (after_type < code.size() && is_ident(code[after_type])) after_type++;
        after_type = skip_space(code, after_type);
    }
    i = after_type;
    if (i >= code.size() || code[i] != ')') return refuse(name, kSignature);
    i = skip_space(code, i + 1);
    if (i < code.size() && code[i] != '{') return refuse(name, kSignature);
    return {line_result::ROUTINE, std::strtol(digits.c_str(), nullptr, 16), ""};
}

static bool read_file(const std::string& path, std::string* out) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    out->clear();
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
    fclose(f);
    return true;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <source list> <output.cpp>\n", argv[0]);
        return 1;
    }
    std::string list;
    if (!read_file(argv[1], &list)) {
        fprintf(stderr, "gen_dispatch_table: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<found> routines;
    int errors = 0;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        if (end == std::string::npos) end = list.size();
        std::string path = list.substr(at, end - at);
        at = end + 1;
        while (!path.empty() && (path.back() == '\r' || path.back() == ' ')) path.pop_back();
        if (path.empty()) continue;
        std::string text;
        if (!read_file(path, &text)) {
            fprintf(stderr, "gen_dispatch_table: cannot open %s\n", path.c_str());
            return 1;
        }
        int line_number = 0;
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t stop = text.find('\n', pos);
            if (stop == std::string::npos) stop = text.size();
            line_number++;
            line_result r = parse_line(text.substr(pos, stop - pos));
            if (r.kind == line_result::ROUTINE) {
                routines.push_back({r.addr, path, line_number});
            } else if (r.kind == line_result::REFUSED) {
                fprintf(stderr, "%s:%d: error: cannot register %s\n", path.c_str(), line_number, r.reason.c_str());
                errors++;
            }
            pos = stop + 1;
        }
    }

    std::stable_sort(routines.begin(), routines.end(), [](const found& x, const found& y) { return x.addr < y.addr; });
    for (size_t i = 1; i < routines.size(); i++) {
        if (routines[i].addr == routines[i - 1].addr) {
            fprintf(stderr, "%s:%d: error: func_%06lX defined twice (first at %s:%d)\n", routines[i].file.c_str(),
                    routines[i].line, routines[i].addr, routines[i - 1].file.c_str(), routines[i - 1].line);
            errors++;
        }
    }
    if (errors) {
        fprintf(stderr, "gen_dispatch_table: %d definition%s cannot be registered\n", errors, errors == 1 ? "" : "s");
        return 1;
    }

    std::string out = "// Generated at build time from the translated routines' definitions. Do not edit.\n";
    out += "#include \"runtime/dispatch.h\"\n\n";
    char buf[128];
    for (const found& r : routines) {
        snprintf(buf, sizeof buf, "uint32_t func_%06lX(uint32_t);\n", r.addr);
        out += buf;
    }
    out += "\nstatic const dispatch_entry s_dispatch_table[] = {\n";
    for (const found& r : routines) {
        snprintf(buf, sizeof buf, "    {0x%06lXu, func_%06lX},\n", r.addr, r.addr);
        out += buf;
    }
    out += "    {0u, nullptr},\n};\n\n";
    snprintf(buf, sizeof buf, "static const uint32_t s_dispatch_count = %zuu;\n\n", routines.size());
    out += buf;
    out += "const dispatch_entry* game_dispatch_table() { return s_dispatch_table; }\n";
    out += "uint32_t game_dispatch_table_size() { return s_dispatch_count; }\n";
    out += "uint32_t game_dispatch_table_addr(uint32_t i) {\n"
           "    return i < s_dispatch_count ? s_dispatch_table[i].addr : 0u;\n}\n";

    std::string previous;
    if (read_file(argv[2], &previous) && previous == out) return 0;

    std::string out_tmp = std::string(argv[2]) + ".tmp";
    FILE* f = fopen(out_tmp.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "gen_dispatch_table: cannot write %s\n", out_tmp.c_str());
        return 1;
    }
    bool written = fwrite(out.data(), 1, out.size(), f) == out.size();
    if (fclose(f) != 0 || !written || rename(out_tmp.c_str(), argv[2]) != 0) {
        remove(out_tmp.c_str());
        fprintf(stderr, "gen_dispatch_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
