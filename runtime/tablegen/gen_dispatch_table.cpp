// Build-time generator of the dispatch table: reads a file that lists source files (one
// path a line), finds every translated routine defined in them (a line beginning with
// "uint32_t func_XXXXXX(" that is not a declaration ending in ';'), and writes a C++
// source with the routines' declarations and the table sorted by address, ended by
// {0, null}. Two definitions of one address are an error.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static bool is_hex_upper(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Returns the address when the line defines a routine, else -1.
static long parse_definition(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    static const char kType[] = "uint32_t";
    if (line.compare(i, sizeof kType - 1, kType) != 0) return -1;
    i += sizeof kType - 1;
    if (i >= line.size() || (line[i] != ' ' && line[i] != '\t')) return -1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    if (line.compare(i, 5, "func_") != 0) return -1;
    i += 5;
    if (i + 7 > line.size()) return -1;
    for (size_t k = 0; k < 6; k++)
        if (!is_hex_upper(line[i + k])) return -1;
    size_t j = i + 6;
    while (j < line.size() && (line[j] == ' ' || line[j] == '\t')) j++;
    if (j >= line.size() || line[j] != '(') return -1;
    // A declaration ends with ';' (before any trailing comment).
    std::string rest = line.substr(j);
    size_t comment = rest.find("//");
    if (comment != std::string::npos) rest.resize(comment);
    while (!rest.empty() && std::isspace((unsigned char)rest.back())) rest.pop_back();
    if (!rest.empty() && rest.back() == ';') return -1;
    return std::strtol(line.substr(i, 6).c_str(), nullptr, 16);
}

struct found {
    long addr;
    std::string file;
};

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <source list> <output.cpp>\n", argv[0]);
        return 1;
    }
    FILE* list = fopen(argv[1], "r");
    if (!list) {
        fprintf(stderr, "gen_dispatch_table: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<found> routines;
    char path[4096];
    while (fgets(path, sizeof path, list)) {
        size_t n = strlen(path);
        while (n && (path[n - 1] == '\n' || path[n - 1] == '\r' || path[n - 1] == ' ')) path[--n] = 0;
        if (!n) continue;
        FILE* src = fopen(path, "r");
        if (!src) {
            fprintf(stderr, "gen_dispatch_table: cannot open %s\n", path);
            fclose(list);
            return 1;
        }
        std::string line;
        int c;
        while ((c = fgetc(src)) != EOF) {
            if (c == '\n') {
                long a = parse_definition(line);
                if (a >= 0) routines.push_back({a, path});
                line.clear();
            } else {
                line.push_back((char)c);
            }
        }
        long a = parse_definition(line);
        if (a >= 0) routines.push_back({a, path});
        fclose(src);
    }
    fclose(list);

    std::sort(routines.begin(), routines.end(), [](const found& x, const found& y) { return x.addr < y.addr; });
    for (size_t i = 1; i < routines.size(); i++) {
        if (routines[i].addr == routines[i - 1].addr) {
            fprintf(stderr, "gen_dispatch_table: func_%06lX defined twice (%s, %s)\n", routines[i].addr,
                    routines[i - 1].file.c_str(), routines[i].file.c_str());
            return 1;
        }
    }

    std::string out_tmp = std::string(argv[2]) + ".tmp";
    FILE* out = fopen(out_tmp.c_str(), "w");
    if (!out) {
        fprintf(stderr, "gen_dispatch_table: cannot write %s\n", out_tmp.c_str());
        return 1;
    }
    fprintf(out, "// Generated at build time from the translated routines' definitions. Do not edit.\n");
    fprintf(out, "#include \"runtime/dispatch.h\"\n\n");
    for (const found& r : routines) fprintf(out, "uint32_t func_%06lX(uint32_t);\n", r.addr);
    fprintf(out, "\nstatic const dispatch_entry s_dispatch_table[] = {\n");
    for (const found& r : routines) fprintf(out, "    {0x%06lXu, func_%06lX},\n", r.addr, r.addr);
    fprintf(out, "    {0u, nullptr},\n};\n\n");
    fprintf(out, "static const uint32_t s_dispatch_count = %zuu;\n\n", routines.size());
    fprintf(out, "const dispatch_entry* game_dispatch_table() { return s_dispatch_table; }\n");
    fprintf(out, "uint32_t game_dispatch_table_size() { return s_dispatch_count; }\n");
    fprintf(out, "uint32_t game_dispatch_table_addr(uint32_t i) {\n"
                 "    return i < s_dispatch_count ? s_dispatch_table[i].addr : 0u;\n}\n");
    if (fclose(out) != 0 || rename(out_tmp.c_str(), argv[2]) != 0) {
        fprintf(stderr, "gen_dispatch_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
