// Runs the public per-instruction Z80 vectors through the interpreter with a flat 64 KB
// memory and compares registers, memory and T-states. Where this Z80 deliberately behaves
// otherwise than the CPU the vectors were recorded from, the expected state is adjusted by
// one entry of s_deviations below, each with its reason; everything else must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/z80/z80.h"

namespace {

// Register fields of a vector line, in the file's order.
enum VectorRegister {
    V_PC, V_SP, V_A, V_F, V_B, V_C, V_D, V_E, V_H, V_L, V_I, V_R, V_EI, V_WZ, V_IX, V_IY,
    V_AF_ALT, V_BC_ALT, V_DE_ALT, V_HL_ALT, V_IM, V_P, V_Q, V_IFF1, V_IFF2, V_COUNT
};

struct VectorState {
    unsigned regs[V_COUNT];
    bool present[V_COUNT];
    std::vector<std::pair<unsigned, unsigned>> ram;
};

struct VectorCase {
    std::string name;
    VectorState before, after;
    unsigned cycles;
    bool has_ports;
};

// What the Z80 is expected to end with.
struct Expected {
    VoskZ80_State regs;
    std::vector<std::pair<unsigned, unsigned>> ram;
    unsigned cycles;
    int log_lines;
};

// The instruction a vector file exercises, resolved through the decoder.
struct Instruction {
    uint8_t operation;
    unsigned length;          // bytes of the instruction with its prefixes and operands
    unsigned index_prefixes;  // DD or FD bytes in front of it
};

bool ParseState(std::istringstream& in, VectorState* state)
{
    for (int i = 0; i < V_COUNT; ++i) {
        std::string token;
        if (!(in >> token)) return false;
        state->present[i] = token != "-";
        state->regs[i] = state->present[i] ? (unsigned)std::strtoul(token.c_str(), nullptr, 16) : 0;
    }
    std::string token;
    in >> token;  // |
    in >> token;  // ram
    if (token != "ram") return false;
    while (in >> token && token != "|") {
        const size_t colon = token.find(':');
        if (colon == std::string::npos) continue;  // "-": no bytes
        state->ram.emplace_back((unsigned)std::strtoul(token.substr(0, colon).c_str(), nullptr, 16),
                                (unsigned)std::strtoul(token.substr(colon + 1).c_str(), nullptr, 16));
    }
    return true;
}

bool ParseLine(const std::string& line, VectorCase* out)
{
    std::istringstream in(line);
    std::string token;
    in >> out->name >> token;  // name |
    if (!ParseState(in, &out->before)) return false;
    in >> token;  // ports
    in >> token;
    out->has_ports = token != "-";
    while (in >> token && token != "=>") {
    }
    if (!ParseState(in, &out->after)) return false;
    while (in >> token && token != "cycles") {
    }
    if (!(in >> token)) return false;
    out->cycles = (unsigned)std::strtoul(token.c_str(), nullptr, 16);
    return true;
}

std::vector<std::string> ReadGzipLines(const std::string& path)
{
    std::vector<std::string> lines;
    if (path.find('\'') != std::string::npos) return lines;
    const std::string command = "gzip -dc -- '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string current;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                if (!current.empty()) lines.push_back(current);
                current.clear();
            } else {
                current += buffer[i];
            }
        }
    }
    if (!current.empty()) lines.push_back(current);
    pclose(pipe);
    return lines;
}

// Resolves "dd cb __ 06" and the like to the decoded operation and the instruction's length.
Instruction ResolveInstruction(const std::string& file_stem)
{
    std::vector<unsigned> bytes;
    std::istringstream in(file_stem);
    std::string token;
    while (in >> token)
        if (token != "__") bytes.push_back((unsigned)std::strtoul(token.c_str(), nullptr, 16));

    unsigned mode = 0;
    size_t i = 0;
    if (bytes[0] == 0xDD || bytes[0] == 0xFD) {
        mode = bytes[0] == 0xDD ? 1 : 2;
        i = 1;
    }
    const VoskZ80_InstructionMetadata* record = &instruction_metadata_lookup_normal[mode][bytes[i]];
    const bool displacement = record->indexed != 0;
    if (record->operation == VOSKZ80_OP_ED_PREFIX) record = &instruction_metadata_lookup_misc[bytes[i + 1]];
    else if (record->operation == VOSKZ80_OP_CB_PREFIX) record = &instruction_metadata_lookup_bits[0][bytes[i + 1]];

    unsigned length = (unsigned)bytes.size() + (displacement ? 1 : 0);
    const uint8_t s = record->source, d = record->destination;
    if (s == VOSKZ80_OPERAND_LITERAL_8) length += 1;
    if (s == VOSKZ80_OPERAND_LITERAL_16) length += 2;
    if (s == VOSKZ80_OPERAND_ADDRESS || d == VOSKZ80_OPERAND_ADDRESS) length += 2;
    return Instruction{record->operation, length, (unsigned)i};
}

bool IsLogOnly(uint8_t operation)
{
    switch (operation) {
    case VOSKZ80_OP_HALT: case VOSKZ80_OP_OUT_N_A: case VOSKZ80_OP_IN_A_N: case VOSKZ80_OP_IN_REG_C:
    case VOSKZ80_OP_IN_NO_REG_C: case VOSKZ80_OP_OUT_C_REG: case VOSKZ80_OP_OUT_C_NO_REG: case VOSKZ80_OP_IM:
    case VOSKZ80_OP_INI: case VOSKZ80_OP_IND: case VOSKZ80_OP_INIR: case VOSKZ80_OP_INDR:
    case VOSKZ80_OP_OUTI: case VOSKZ80_OP_OUTD: case VOSKZ80_OP_OTIR: case VOSKZ80_OP_OTDR:
        return true;
    default:
        return false;
    }
}

bool IsIoForm(uint8_t operation)
{
    return IsLogOnly(operation) && operation != VOSKZ80_OP_HALT && operation != VOSKZ80_OP_IM;
}

bool IsBlockCompare(uint8_t operation)
{
    return operation == VOSKZ80_OP_CPI || operation == VOSKZ80_OP_CPD || operation == VOSKZ80_OP_CPIR ||
           operation == VOSKZ80_OP_CPDR;
}

void LoadState(const VectorState& v, VoskZ80_State* z)
{
    *z = VoskZ80_State{};
    z->pc = (uint16_t)v.regs[V_PC];
    z->sp = (uint16_t)v.regs[V_SP];
    z->a = (uint8_t)v.regs[V_A];
    z->f = (uint8_t)v.regs[V_F];
    z->b = (uint8_t)v.regs[V_B];
    z->c = (uint8_t)v.regs[V_C];
    z->d = (uint8_t)v.regs[V_D];
    z->e = (uint8_t)v.regs[V_E];
    z->h = (uint8_t)v.regs[V_H];
    z->l = (uint8_t)v.regs[V_L];
    z->i = (uint8_t)v.regs[V_I];
    z->r = (uint8_t)v.regs[V_R];
    z->ixh = (uint8_t)(v.regs[V_IX] >> 8);
    z->ixl = (uint8_t)v.regs[V_IX];
    z->iyh = (uint8_t)(v.regs[V_IY] >> 8);
    z->iyl = (uint8_t)v.regs[V_IY];
    z->alt_a = (uint8_t)(v.regs[V_AF_ALT] >> 8);
    z->alt_f = (uint8_t)v.regs[V_AF_ALT];
    z->alt_b = (uint8_t)(v.regs[V_BC_ALT] >> 8);
    z->alt_c = (uint8_t)v.regs[V_BC_ALT];
    z->alt_d = (uint8_t)(v.regs[V_DE_ALT] >> 8);
    z->alt_e = (uint8_t)v.regs[V_DE_ALT];
    z->alt_h = (uint8_t)(v.regs[V_HL_ALT] >> 8);
    z->alt_l = (uint8_t)v.regs[V_HL_ALT];
    z->iff = (uint8_t)v.regs[V_IFF1];
}

// The deviations of this Z80 from the vectors, applied to the expected state. An entry
// without an adjustment names vector state that the Z80 record does not have, so it is
// never compared.
struct Deviation {
    const char* name;
    const char* reason;
    bool (*applies)(const VectorCase&, const Instruction&);
    void (*adjust)(const VectorCase&, const Instruction&, Expected*);
};

const Deviation s_deviations[] = {
    {"no IFF2, WZ, Q, P or EI shadow",
     "the record has one interrupt flip-flop, no internal address latch, no flag-write latch and no "
     "EI shadow (interrupts are refused after EI by the instruction itself); only IFF1 is compared",
     [](const VectorCase&, const Instruction&) { return true; }, nullptr},
    {"IM changes no interrupt mode",
     "the interrupt response is always RST 38h: there is no interrupt-mode register and IM only logs",
     [](const VectorCase&, const Instruction& ins) { return ins.operation == VOSKZ80_OP_IM; }, nullptr},
    {"undocumented F bits 5 and 3",
     "every flag-computing operation clears F bits 5 and 3, except CCF and CPL which keep them; the CPU "
     "copies result and address bits there",
     [](const VectorCase& v, const Instruction& ins) {
         // Q holds the new F when the instruction computed flags (a computed F of 0 needs no mask).
         return v.after.regs[V_Q] != 0 && !IsLogOnly(ins.operation);
     },
     [](const VectorCase& v, const Instruction& ins, Expected* e) {
         const uint8_t bits = VOSKZ80_FLAG_5 | VOSKZ80_FLAG_3;
         const bool keeps = ins.operation == VOSKZ80_OP_CCF || ins.operation == VOSKZ80_OP_CPL;
         e->regs.f = (uint8_t)((e->regs.f & ~bits) | (keeps ? (v.before.regs[V_F] & bits) : 0));
     }},
    {"LD A,I and LD A,R leave P/V clear",
     "there is no IFF2 to copy into P/V",
     [](const VectorCase&, const Instruction& ins) {
         return ins.operation == VOSKZ80_OP_LD_A_I || ins.operation == VOSKZ80_OP_LD_A_R;
     },
     [](const VectorCase&, const Instruction&, Expected* e) { e->regs.f &= (uint8_t)~VOSKZ80_FLAG_PV; }},
    {"RETN and RETI keep the interrupt flag",
     "one interrupt flip-flop only: the return does not restore it from IFF2",
     [](const VectorCase&, const Instruction& ins) {
         return ins.operation == VOSKZ80_OP_RETN || ins.operation == VOSKZ80_OP_RETI;
     },
     [](const VectorCase& v, const Instruction&, Expected* e) { e->regs.iff = (uint8_t)v.before.regs[V_IFF1]; }},
    {"IN and OUT forms only log",
     "the Z80 has no I/O port space here: the instruction consumes its bytes (PC and R advance), changes "
     "nothing else, takes its fetches and operand read only (IN A,(n) and OUT (n),A 7 T-states, the ED "
     "forms 8, without repeating) and logs one message",
     [](const VectorCase&, const Instruction& ins) { return IsIoForm(ins.operation); },
     [](const VectorCase& v, const Instruction& ins, Expected* e) {
         const uint8_t r = e->regs.r;
         LoadState(v.before, &e->regs);
         e->regs.r = r;
         e->regs.pc = (uint16_t)(v.before.regs[V_PC] + ins.length);
         e->ram = v.before.ram;
         e->cycles = 4 * ins.index_prefixes +
                     ((ins.operation == VOSKZ80_OP_IN_A_N || ins.operation == VOSKZ80_OP_OUT_N_A) ? 7 : 8);
     }},
    {"CPI, CPD, CPIR, CPDR T-states",
     "a compare step takes 13 T-states, 18 when it repeats (the CPU takes 16 and 21)",
     [](const VectorCase&, const Instruction& ins) { return IsBlockCompare(ins.operation); },
     [](const VectorCase& v, const Instruction&, Expected* e) {
         const bool repeats = v.after.regs[V_PC] == v.before.regs[V_PC];
         e->cycles = repeats ? 18 : 13;
     }},
};

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

struct Bus {
    uint8_t memory[65536];
    int log_lines;
    std::vector<uint16_t> written;  // every address written, to catch stray writes
};

uint8_t BusRead(void* user, uint16_t address)
{
    return static_cast<Bus*>(user)->memory[address];
}

void BusWrite(void* user, uint16_t address, uint8_t value)
{
    Bus* bus = static_cast<Bus*>(user);
    bus->memory[address] = value;
    bus->written.push_back(address);
}

void BusLog(void* user, const char*, ...)
{
    static_cast<Bus*>(user)->log_lines++;
}

// Compares the Z80 with the expected state; returns the differences as text.
std::string Compare(const VoskZ80_State& z, const Bus& bus, unsigned cycles, const VectorCase& v, const Expected& e)
{
    std::string out;
    auto check = [&](const char* field, unsigned got, unsigned want) {
        if (got != want) out += std::string(" ") + field + "=" + Hex(got) + " want " + Hex(want);
    };
    const VoskZ80_State& w = e.regs;
    check("PC", z.pc, w.pc);
    check("SP", z.sp, w.sp);
    check("A", z.a, w.a);
    check("F", z.f, w.f);
    check("B", z.b, w.b);
    check("C", z.c, w.c);
    check("D", z.d, w.d);
    check("E", z.e, w.e);
    check("H", z.h, w.h);
    check("L", z.l, w.l);
    check("I", z.i, w.i);
    check("R", z.r, w.r);
    check("IXH", z.ixh, w.ixh);
    check("IXL", z.ixl, w.ixl);
    check("IYH", z.iyh, w.iyh);
    check("IYL", z.iyl, w.iyl);
    check("A'", z.alt_a, w.alt_a);
    check("F'", z.alt_f, w.alt_f);
    check("B'", z.alt_b, w.alt_b);
    check("C'", z.alt_c, w.alt_c);
    check("D'", z.alt_d, w.alt_d);
    check("E'", z.alt_e, w.alt_e);
    check("H'", z.alt_h, w.alt_h);
    check("L'", z.alt_l, w.alt_l);
    check("iff", z.iff, w.iff);
    check("mode", z.register_mode, 0);
    check("cycles", cycles, e.cycles);
    check("log", (unsigned)bus.log_lines, (unsigned)e.log_lines);
    // Listed bytes must hold their final value; any other written byte must still hold its first.
    std::map<unsigned, unsigned> want;
    for (const auto& [address, value] : v.before.ram) want[address] = value;
    for (const auto& [address, value] : e.ram) want[address] = value;
    for (uint16_t address : bus.written) want.emplace(address, 0);
    for (const auto& [address, value] : want) {
        if (bus.memory[address] != value) out += " ram[" + Hex(address) + "]=" + Hex(bus.memory[address]) + " want " + Hex(value);
    }
    return out;
}

TEST(Z80Vectors, EveryOpcodeMatchesTheVectorsExceptTheNamedDeviations)
{
    VoskZ80_Constant_Initialise();
    const std::filesystem::path dir = std::filesystem::path(TSL_TESTDATA_DIR) / "z80";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().string().ends_with(".txt.gz")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no vectors in " << dir;

    static Bus bus;
    const VoskZ80_Callbacks callbacks{BusRead, BusWrite, BusLog, &bus};
    std::map<std::string, unsigned> deviation_uses;
    unsigned cases = 0, failures = 0;

    for (const auto& path : files) {
        std::string stem = path.filename().string();
        stem.resize(stem.size() - std::strlen(".txt.gz"));
        const Instruction instruction = ResolveInstruction(stem);
        const std::vector<std::string> lines = ReadGzipLines(path.string());
        ASSERT_FALSE(lines.empty()) << "cannot read " << path;

        for (const std::string& line : lines) {
            VectorCase v;
            ASSERT_TRUE(ParseLine(line, &v)) << "malformed vector line in " << path << ": " << line;
            ++cases;

            std::memset(bus.memory, 0, sizeof bus.memory);
            bus.log_lines = 0;
            bus.written.clear();
            for (const auto& [address, value] : v.before.ram) bus.memory[address] = (uint8_t)value;
            VoskZ80_State z;
            LoadState(v.before, &z);

            // A DD or FD prefix is an instruction of its own; the vector covers the whole sequence.
            unsigned cycles = VoskZ80_DoInstruction(&z, &callbacks);
            for (int guard = 0; z.register_mode != 0 && guard < 4; ++guard) cycles += VoskZ80_DoInstruction(&z, &callbacks);

            Expected e;
            std::string applied;
            LoadState(v.after, &e.regs);
            e.ram = v.after.ram;
            e.cycles = v.cycles;
            e.log_lines = IsLogOnly(instruction.operation) ? 1 : 0;
            for (const Deviation& d : s_deviations) {
                if (d.applies(v, instruction)) {
                    if (d.adjust != nullptr) {
                        d.adjust(v, instruction, &e);
                        applied += std::string(" [") + d.name + "]";
                    }
                    deviation_uses[d.name]++;
                }
            }

            const std::string diff = Compare(z, bus, cycles, v, e);
            if (!diff.empty()) {
                ++failures;
                ADD_FAILURE_AT(path.string().c_str(), 0) << v.name << ":" << diff << (applied.empty() ? "" : " after") << applied;
                if (failures >= 40) FAIL() << "too many mismatches, stopping";
            }
        }
    }
    RecordProperty("vectors", (int)cases);
    EXPECT_GT(cases, 40000u);
    EXPECT_EQ(failures, 0u) << "of " << cases << " vectors";
    // Every named deviation must still describe something the vectors contain.
    for (const Deviation& d : s_deviations)
        EXPECT_GT(deviation_uses[d.name], 0u) << "deviation never used: " << d.name;
}

}  // namespace
