// The translation check: reads translated sources (one line per 68000 instruction, the
// instruction in the trailing comment, see the README's development notes), computes
// each instruction's size and cycle count, and holds every routine to its charges and its
// addresses. No dependency on the rest of the system.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

enum tc_kind : uint8_t {
    TC_K_CHARGE,          // a charge that differs from the instruction's cycle count
    TC_K_SYNTAX,          // an instruction comment that cannot be parsed
    TC_K_ENCODING,        // an instruction the 68000 cannot encode
    TC_K_COMMENT,         // a charge or transfer without an instruction comment, or a comment that is none
    TC_K_LABEL,           // a loc_ label away from its address
    TC_K_FALL_THROUGH,    // a function that falls off its end, or lands off its FALL_THROUGH
    TC_K_OVERLAP,         // code running into another routine, two definitions of an address
    TC_K_BRANCH,          // a branch, jump or call whose comment and code disagree, or out of reach
    TC_K_RETURN_ADDRESS,  // a JSR/BSR that pushes another address than the one after it
    TC_K_ENTRY,           // thin entries, entry switches, bodies
    TC_K_LINT,            // one-form rules: registers by hand, old helpers, charges in host helpers
    TC_K_COUNT
};

const char* tc_kind_name(tc_kind kind);

struct tc_finding {
    std::string path;
    int line = 0;
    tc_kind kind = TC_K_SYNTAX;
    std::string message;
};

struct tc_source {
    std::string path;
    std::string text;
};

// A stretch of bytes that a routine runs on past without translating it.
struct tc_gap {
    std::string path;
    int line = 0;
    uint32_t from = 0, to = 0;   // [from, to)
};

struct tc_result {
    std::vector<tc_finding> findings;  // by path, then line
    int files = 0;
    int routines = 0;                  // func_ definitions
    int instructions = 0;              // instruction lines read
    std::vector<tc_gap> gaps;          // FALL_THROUGH_GAP stretches, listed with the summary
};

// Checks the sources as one tree (fall-through targets, overlaps and duplicates are
// looked up across all of them).
void tc_check(const std::vector<tc_source>& sources, tc_result* out);

// Every .cpp and .h file below the given directories (each directory's files in path
// order), and the given files themselves. False with a message when a path does not exist.
bool tc_list_files(const std::vector<std::string>& paths, std::vector<std::string>* files, std::string* error);

// Reads and checks the files one at a time, as one tree. False with a message when a
// file cannot be read.
bool tc_check_files(const std::vector<std::string>& files, tc_result* out, std::string* error);

// The command: tsl_transcheck DIR_OR_FILE... Prints the findings as "path:line: kind:
// message" and a summary line; returns 1 when there is a finding, 0 when none, 2 on a
// usage or read error.
int tc_main(int argc, char** argv, FILE* out);
