// Z80 interpreter behaviour beyond the per-instruction vectors: interrupt acceptance, the
// bus traffic of indexed bit operations, address wrapping, R counting, the instructions
// that only log, initialisation, and the instruction times this Z80 charges.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/z80/z80.h"

namespace {

struct Access {
    char kind;  // 'r' or 'w'
    uint16_t address;
    uint8_t value;
};

// Flat 64 KB memory that records every access and every log message.
struct TestBus {
    uint8_t memory[65536];
    bool writes_ignored;  // discard writes (to run a block copy over the whole space)
    std::vector<Access> accesses;
    std::vector<std::string> messages;
    unsigned writes;
};

TestBus s_bus;

uint8_t TestRead(void* user, uint16_t address)
{
    TestBus* bus = static_cast<TestBus*>(user);
    bus->accesses.push_back({'r', address, bus->memory[address]});
    return bus->memory[address];
}

void TestWrite(void* user, uint16_t address, uint8_t value)
{
    TestBus* bus = static_cast<TestBus*>(user);
    ++bus->writes;
    if (bus->writes_ignored) return;
    bus->accesses.push_back({'w', address, value});
    bus->memory[address] = value;
}

void TestLog(void* user, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    static_cast<TestBus*>(user)->messages.push_back(text);
}

// The byte registers from A to the interrupt line lie side by side in the record.
static_assert(offsetof(VoskZ80_State, interrupt_line) - offsetof(VoskZ80_State, a) == 23);

// Names of the fields in which two register records differ.
std::string Differences(const VoskZ80_State& a, const VoskZ80_State& b)
{
    std::string out;
    auto field = [&](const char* name, unsigned x, unsigned y) {
        if (x != y) out += std::string(" ") + name;
    };
    field("register_mode", a.register_mode, b.register_mode);
    field("cycles", a.cycles, b.cycles);
    field("pc", a.pc, b.pc);
    field("sp", a.sp, b.sp);
    const uint8_t* ra = &a.a;
    const uint8_t* rb = &b.a;
    const char* const names[] = {"a", "f", "b", "c", "d", "e", "h", "l", "a'", "f'", "b'", "c'", "d'", "e'",
                                 "h'", "l'", "ixh", "ixl", "iyh", "iyl", "r", "i", "iff", "interrupt_line"};
    for (unsigned i = 0; i < sizeof names / sizeof names[0]; ++i) field(names[i], ra[i], rb[i]);
    return out;
}

class Z80Interpreter : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VoskZ80_Constant_Initialise(); }

    void SetUp() override
    {
        std::memset(s_bus.memory, 0, sizeof s_bus.memory);
        s_bus.writes_ignored = false;
        s_bus.accesses.clear();
        s_bus.messages.clear();
        s_bus.writes = 0;
        z = VoskZ80_State{};
        z.sp = 0xF000;
    }

    void Load(uint16_t address, const std::vector<uint8_t>& bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i) s_bus.memory[(uint16_t)(address + i)] = bytes[i];
        z.pc = address;
    }

    uint16_t Step() { return VoskZ80_DoInstruction(&z, &callbacks); }

    // One whole instruction, its DD or FD prefixes included.
    unsigned StepWhole()
    {
        unsigned cycles = Step();
        while (z.register_mode != 0) cycles += Step();
        return cycles;
    }

    VoskZ80_State z;
    VoskZ80_Callbacks callbacks{TestRead, TestWrite, TestLog, &s_bus};
};

TEST_F(Z80Interpreter, InstructionTimes)
{
    const uint8_t Z = VOSKZ80_FLAG_Z, C = VOSKZ80_FLAG_C;
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t f;
        uint16_t bc;
        unsigned cycles;
    } cases[] = {
        {"CALL nn", {0xCD, 0x34, 0x12}, 0, 0, 17},
        {"CALL NZ,nn not taken", {0xC4, 0x34, 0x12}, Z, 0, 10},
        {"RST 38h", {0xFF}, 0, 0, 11},
        {"PUSH BC", {0xC5}, 0, 0, 11},
        {"POP BC", {0xC1}, 0, 0, 10},
        {"RET", {0xC9}, 0, 0, 10},
        {"RET Z taken", {0xC8}, Z, 0, 11},
        {"RET Z not taken", {0xC8}, 0, 0, 5},
        {"JP nn", {0xC3, 0x00, 0x20}, 0, 0, 10},
        {"JR C taken", {0x38, 0x10}, C, 0, 12},
        {"JR C not taken", {0x38, 0x10}, 0, 0, 7},
        {"DJNZ taken", {0x10, 0xFE}, 0, 0x0500, 13},
        {"DJNZ falls through", {0x10, 0xFE}, 0, 0x0100, 8},
        {"EX (SP),HL", {0xE3}, 0, 0, 19},
        {"INC (HL)", {0x34}, 0, 0, 11},
        {"BIT 0,(HL)", {0xCB, 0x46}, 0, 0, 12},
        {"LDIR repeating", {0xED, 0xB0}, 0, 2, 21},
        {"LDIR last byte", {0xED, 0xB0}, 0, 1, 16},
        {"CPI", {0xED, 0xA1}, 0, 2, 13},
        {"CPIR repeating", {0xED, 0xB1}, 0, 2, 18},
        {"RRD", {0xED, 0x67}, 0, 0, 18},
        {"LD A,I", {0xED, 0x57}, 0, 0, 9},
        {"ADD HL,BC", {0x09}, 0, 0, 11},
        {"SBC HL,BC", {0xED, 0x42}, 0, 0, 15},
        {"LD SP,HL", {0xF9}, 0, 0, 6},
        {"LD (IX+d),B", {0xDD, 0x70, 0x05}, 0, 0, 19},
        {"LD (IX+d),n", {0xDD, 0x36, 0x05, 0x99}, 0, 0, 19},
        {"RLC (IX+d)", {0xDD, 0xCB, 0x05, 0x06}, 0, 0, 23},
        {"BIT 1,(IY+d)", {0xFD, 0xCB, 0x05, 0x4E}, 0, 0, 20},
        {"ADD IX,BC", {0xDD, 0x09}, 0, 0, 15},
        {"LD (nn),HL", {0x22, 0x00, 0x30}, 0, 0, 16},
        {"LD (nn),BC", {0xED, 0x43, 0x00, 0x30}, 0, 0, 20},
        {"IN A,(n)", {0xDB, 0x10}, 0, 0, 7},
        {"OUT (C),A", {0xED, 0x79}, 0, 0, 8},
        {"HALT", {0x76}, 0, 0, 4},
        {"undefined ED 00", {0xED, 0x00}, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        z.f = c.f;
        z.b = (uint8_t)(c.bc >> 8);
        z.c = (uint8_t)c.bc;
        z.a = 0x77;  // never matches the zero memory, so CPIR keeps searching
        z.h = 0x40;
        EXPECT_EQ(StepWhole(), c.cycles) << c.name;
    }
}

// Interrupt acceptance at instruction ends: each scenario runs a short program at 0x0100 and
// raises or releases the line before chosen steps.
TEST_F(Z80Interpreter, InterruptAcceptance)
{
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t iff;
        int raise_before, release_before;  // step numbers, -1 for never
        int steps;
        int taken_after;                   // step after which 0x0038 is entered, -1 for never
        uint16_t return_address;
    } cases[] = {
        {"enabled: taken after the current instruction", {0x00, 0x00}, 1, 0, -1, 2, 0, 0x0101},
        {"after EI only once the next instruction ran", {0xFB, 0x00, 0x00}, 0, 0, -1, 3, 1, 0x0102},
        {"EI after EI still defers", {0xFB, 0xFB, 0x00}, 0, 0, -1, 3, 2, 0x0103},
        {"raised while disabled and released before EI is lost", {0x00, 0x00, 0xFB, 0x00, 0x00}, 0, 0, 2, 5, -1, 0},
        {"held line is taken once EI lets it in", {0x00, 0xFB, 0x00}, 0, 0, -1, 3, 2, 0x0103},
        {"not between a DD prefix and its instruction", {0xDD, 0x21, 0x34, 0x12}, 1, 0, -1, 2, 1, 0x0104},
        {"not between an FD prefix and its instruction", {0xFD, 0x23, 0x00}, 1, 0, -1, 2, 1, 0x0102},
        {"DI closes the door", {0xF3, 0x00}, 1, 0, -1, 2, -1, 0},
        {"a taken jump returns to its target", {0x18, 0x10}, 1, 0, -1, 1, 0, 0x0112},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        z.iff = c.iff;
        int taken = -1;
        for (int step = 0; step < c.steps && taken < 0; ++step) {
            if (step == c.raise_before) VoskZ80_Interrupt(&z, true);
            if (step == c.release_before) VoskZ80_Interrupt(&z, false);
            const uint16_t sp = z.sp;
            const uint16_t cycles = Step();
            if (z.pc == 0x0038) {
                taken = step;
                EXPECT_EQ(z.sp, (uint16_t)(sp - 2)) << c.name;
                EXPECT_EQ(s_bus.memory[z.sp] | (s_bus.memory[(uint16_t)(z.sp + 1)] << 8), c.return_address) << c.name;
                EXPECT_EQ(z.iff, 0) << c.name;
                EXPECT_EQ(z.interrupt_line, 0) << c.name;
                EXPECT_GE(cycles, 17) << c.name;  // the instruction's own time plus 13
            }
        }
        EXPECT_EQ(taken, c.taken_after) << c.name;
    }
}

TEST_F(Z80Interpreter, InterruptAddsThirteenTStatesAndTwoWrites)
{
    Load(0x0200, {0x00});
    z.iff = 1;
    VoskZ80_Interrupt(&z, true);
    EXPECT_EQ(Step(), 4 + 13);
    EXPECT_EQ(z.cycles, 4 + 13);
    EXPECT_EQ(z.pc, 0x0038);
    ASSERT_EQ(s_bus.accesses.size(), 3u);  // the fetch, then PC high and low
    EXPECT_EQ(s_bus.accesses[1].kind, 'w');
    EXPECT_EQ(s_bus.accesses[1].address, 0xEFFF);
    EXPECT_EQ(s_bus.accesses[1].value, 0x02);
    EXPECT_EQ(s_bus.accesses[2].address, 0xEFFE);
    EXPECT_EQ(s_bus.accesses[2].value, 0x01);
}

// DD CB d op touches the indexed byte exactly once each way; a register form also
// leaves the result in the register.
TEST_F(Z80Interpreter, IndexedBitOperationsAccessMemoryOnce)
{
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint16_t index;
        uint16_t address;
        uint8_t before, after;
        uint8_t b_after;   // B afterwards (0x11 when untouched)
        bool writes;
        unsigned cycles;
    } cases[] = {
        {"RLC (IX+5)", {0xDD, 0xCB, 0x05, 0x06}, 0x4000, 0x4005, 0x81, 0x03, 0x11, true, 23},
        {"RLC (IX+5),B", {0xDD, 0xCB, 0x05, 0x00}, 0x4000, 0x4005, 0x81, 0x03, 0x03, true, 23},
        {"SET 7,(IY-6) wraps below 0", {0xFD, 0xCB, 0xFA, 0xFE}, 0x0005, 0xFFFF, 0x01, 0x81, 0x11, true, 23},
        {"RES 0,(IX+127),B", {0xDD, 0xCB, 0x7F, 0x80}, 0x4000, 0x407F, 0xFF, 0xFE, 0xFE, true, 23},
        {"BIT 0,(IX+1) under a register form", {0xDD, 0xCB, 0x01, 0x40}, 0x4000, 0x4001, 0xFE, 0xFE, 0x11, false, 20},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        z.ixh = z.iyh = (uint8_t)(c.index >> 8);
        z.ixl = z.iyl = (uint8_t)c.index;
        z.b = 0x11;
        s_bus.memory[c.address] = c.before;
        EXPECT_EQ(StepWhole(), c.cycles) << c.name;
        EXPECT_EQ(s_bus.memory[c.address], c.after) << c.name;
        EXPECT_EQ(z.b, c.b_after) << c.name;
        EXPECT_EQ(z.pc, 0x0104) << c.name;
        unsigned reads = 0, writes = 0;
        for (const Access& a : s_bus.accesses) {
            if (a.address != c.address) continue;
            (a.kind == 'r' ? reads : writes)++;
        }
        EXPECT_EQ(reads, 1u) << c.name;
        EXPECT_EQ(writes, c.writes ? 1u : 0u) << c.name;
        if (!c.writes) {
            EXPECT_EQ(z.f & VOSKZ80_FLAG_Z, VOSKZ80_FLAG_Z) << c.name;  // BIT tested the memory byte, not B
        }
    }
}

TEST_F(Z80Interpreter, SixteenBitAccessesWrapAtTheTopOfMemory)
{
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint16_t first, second;  // addresses of the low and high byte
        bool load;
    } cases[] = {
        {"LD HL,(FFFFh)", {0x2A, 0xFF, 0xFF}, 0xFFFF, 0x0000, true},
        {"LD (FFFFh),HL", {0x22, 0xFF, 0xFF}, 0xFFFF, 0x0000, false},
        {"LD SP,(FFFFh)", {0xED, 0x7B, 0xFF, 0xFF}, 0xFFFF, 0x0000, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        s_bus.memory[0xFFFF] = 0x34;
        s_bus.memory[0x0000] = 0x12;
        z.h = 0xAB;
        z.l = 0xCD;
        StepWhole();
        const Access& low = s_bus.accesses[s_bus.accesses.size() - 2];
        const Access& high = s_bus.accesses.back();
        EXPECT_EQ(low.address, c.first) << c.name;
        EXPECT_EQ(high.address, c.second) << c.name;
        if (c.load) {
            const uint16_t loaded = c.code[0] == 0xED ? z.sp : (uint16_t)((z.h << 8) | z.l);
            EXPECT_EQ(loaded, 0x1234) << c.name;
        } else {
            EXPECT_EQ(s_bus.memory[0xFFFF], 0xCD) << c.name;
            EXPECT_EQ(s_bus.memory[0x0000], 0xAB) << c.name;
        }
    }
}

TEST_F(Z80Interpreter, PushAndPopWrapTheStackPointer)
{
    Load(0x0100, {0xC5, 0xD1});  // PUSH BC; POP DE
    z.sp = 0x0001;
    z.b = 0x12;
    z.c = 0x34;
    StepWhole();
    EXPECT_EQ(z.sp, 0xFFFF);
    EXPECT_EQ(s_bus.memory[0x0000], 0x12);
    EXPECT_EQ(s_bus.memory[0xFFFF], 0x34);
    StepWhole();
    EXPECT_EQ(z.sp, 0x0001);
    EXPECT_EQ(z.d, 0x12);
    EXPECT_EQ(z.e, 0x34);
}

TEST_F(Z80Interpreter, LdAIAndLdARLeavePvClearWhateverTheInterruptFlag)
{
    const struct {
        uint8_t opcode;
        uint8_t iff;
        uint8_t value;
        uint8_t flags;  // S, Z, H, P/V, N of the result
    } cases[] = {
        {0x57, 1, 0x00, VOSKZ80_FLAG_Z},
        {0x57, 0, 0x80, VOSKZ80_FLAG_S},
        {0x57, 1, 0x03, 0},
        {0x5F, 1, 0x85, VOSKZ80_FLAG_S},  // R after the two fetches
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, {0xED, c.opcode});
        z.iff = c.iff;
        z.f = 0xFF;
        z.i = c.value;
        z.r = (uint8_t)(c.value - 2);
        Step();
        EXPECT_EQ(z.a, c.value);
        EXPECT_EQ(z.f & ~(VOSKZ80_FLAG_C | VOSKZ80_FLAG_5 | VOSKZ80_FLAG_3), c.flags) << std::hex << (int)c.opcode;
        EXPECT_EQ(z.f & VOSKZ80_FLAG_C, VOSKZ80_FLAG_C);  // kept
    }
}

TEST_F(Z80Interpreter, LdirWithZeroCountCopiesTheWholeSpace)
{
    Load(0x0100, {0xED, 0xB0});
    s_bus.writes_ignored = true;  // keep the program intact while every address is written
    z.h = 0x80;
    z.l = 0x00;
    z.d = 0x20;
    z.e = 0x00;
    z.b = z.c = 0;
    unsigned long long cycles = 0;
    unsigned steps = 0;
    while (z.pc == 0x0100 && steps < 70000) {
        cycles += Step();
        ++steps;
    }
    EXPECT_EQ(steps, 65536u);
    EXPECT_EQ(s_bus.writes, 65536u);
    EXPECT_EQ(cycles, 65535ull * 21 + 16);
    EXPECT_EQ(z.pc, 0x0102);
    EXPECT_EQ(z.b | z.c, 0);
    EXPECT_EQ((z.h << 8) | z.l, 0x8000);  // both pointers wrapped all the way round
    EXPECT_EQ((z.d << 8) | z.e, 0x2000);
    EXPECT_EQ(z.f & VOSKZ80_FLAG_PV, 0);
}

// Block instructions run to completion over a small buffer at 0x4000 (11 22 33 44).
TEST_F(Z80Interpreter, BlockInstructionsRepeatUntilDone)
{
    const struct {
        const char* name;
        uint8_t opcode;
        uint16_t hl, de, bc;
        uint8_t a;
        uint16_t hl_after, de_after, bc_after;
        bool z_after, pv_after;
        unsigned long long cycles;
        std::vector<uint8_t> copied;  // bytes expected at 0x5000 onwards
    } cases[] = {
        {"LDIR three bytes", 0xB0, 0x4000, 0x5000, 3, 0, 0x4003, 0x5003, 0, false, false, 21 * 2 + 16, {0x11, 0x22, 0x33}},
        {"LDDR three bytes", 0xB8, 0x4002, 0x5002, 3, 0, 0x3FFF, 0x4FFF, 0, false, false, 21 * 2 + 16, {0x11, 0x22, 0x33}},
        {"CPIR stops on the match", 0xB1, 0x4000, 0, 4, 0x33, 0x4003, 0, 1, true, true, 18 * 2 + 13, {}},
        {"CPIR match on the last byte", 0xB1, 0x4000, 0, 3, 0x33, 0x4003, 0, 0, true, false, 18 * 2 + 13, {}},
        {"CPIR runs out", 0xB1, 0x4000, 0, 2, 0x55, 0x4002, 0, 0, false, false, 18 + 13, {}},
        {"CPDR stops on the match", 0xB9, 0x4003, 0, 4, 0x22, 0x4000, 0, 1, true, true, 18 * 2 + 13, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, {0xED, c.opcode});
        s_bus.memory[0x4000] = 0x11;
        s_bus.memory[0x4001] = 0x22;
        s_bus.memory[0x4002] = 0x33;
        s_bus.memory[0x4003] = 0x44;
        z.h = (uint8_t)(c.hl >> 8); z.l = (uint8_t)c.hl;
        z.d = (uint8_t)(c.de >> 8); z.e = (uint8_t)c.de;
        z.b = (uint8_t)(c.bc >> 8); z.c = (uint8_t)c.bc;
        z.a = c.a;
        z.f = VOSKZ80_FLAG_C;
        unsigned long long cycles = 0;
        for (int guard = 0; z.pc == 0x0100 && guard < 100; ++guard) cycles += Step();
        EXPECT_EQ(z.pc, 0x0102) << c.name;
        EXPECT_EQ((z.h << 8) | z.l, c.hl_after) << c.name;
        EXPECT_EQ((z.d << 8) | z.e, c.de_after) << c.name;
        EXPECT_EQ((z.b << 8) | z.c, c.bc_after) << c.name;
        EXPECT_EQ((z.f & VOSKZ80_FLAG_Z) != 0, c.z_after) << c.name;
        EXPECT_EQ((z.f & VOSKZ80_FLAG_PV) != 0, c.pv_after) << c.name;
        EXPECT_EQ(z.f & VOSKZ80_FLAG_C, VOSKZ80_FLAG_C) << c.name;
        EXPECT_EQ(cycles, c.cycles) << c.name;
        for (size_t i = 0; i < c.copied.size(); ++i) EXPECT_EQ(s_bus.memory[0x5000 + i], c.copied[i]) << c.name;
    }
}

TEST_F(Z80Interpreter, RefreshRegisterCountsOpcodeFetches)
{
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t r_before, r_after;
    } cases[] = {
        {"NOP", {0x00}, 0x10, 0x11},
        {"low seven bits wrap, bit 7 kept", {0x00}, 0xFF, 0x80},
        {"low seven bits wrap from 7F", {0x00}, 0x7F, 0x00},
        {"CB page", {0xCB, 0x00}, 0x10, 0x12},
        {"ED page", {0xED, 0x44}, 0x10, 0x12},
        {"DD prefix and opcode", {0xDD, 0x21, 0x00, 0x00}, 0x10, 0x12},
        {"DD CB d op: the final opcode does not count", {0xDD, 0xCB, 0x00, 0x06}, 0x10, 0x12},
        {"FD CB d op", {0xFD, 0xCB, 0x00, 0xC6}, 0x10, 0x12},
        {"LD R,A sets all eight bits", {0xED, 0x4F}, 0x10, 0xC3},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        z.r = c.r_before;
        z.a = 0xC3;
        StepWhole();
        EXPECT_EQ(z.r, c.r_after) << c.name;
    }
}

TEST_F(Z80Interpreter, LogOnlyInstructionsReportAndContinue)
{
    const struct {
        std::vector<uint8_t> code;
        const char* message;
    } cases[] = {
        {{0x76}, "Unimplemented instruction HALT used at 0x1001"},
        {{0xD3, 0x10}, "Unimplemented instruction OUT used at 0x1002"},
        {{0xDB, 0x10}, "Unimplemented instruction IN used at 0x1002"},
        {{0xED, 0x78}, "Unimplemented instruction IN (register) used at 0x1002"},
        {{0xED, 0x70}, "Unimplemented instruction IN (no register) used at 0x1002"},
        {{0xED, 0x41}, "Unimplemented instruction OUT (register) used at 0x1002"},
        {{0xED, 0x71}, "Unimplemented instruction OUT (no register) used at 0x1002"},
        {{0xED, 0x56}, "Unimplemented instruction IM used at 0x1002"},
        {{0xED, 0xA2}, "Unimplemented instruction INI used at 0x1002"},
        {{0xED, 0xAA}, "Unimplemented instruction IND used at 0x1002"},
        {{0xED, 0xB2}, "Unimplemented instruction INIR used at 0x1002"},
        {{0xED, 0xBA}, "Unimplemented instruction INDR used at 0x1002"},
        {{0xED, 0xA3}, "Unimplemented instruction OUTI used at 0x1002"},
        {{0xED, 0xAB}, "Unimplemented instruction OUTD used at 0x1002"},
        {{0xED, 0xB3}, "Unimplemented instruction OTIR used at 0x1002"},
        {{0xED, 0xBB}, "Unimplemented instruction OTDR used at 0x1002"},
        {{0xDD, 0x76}, "Unimplemented instruction HALT used at 0x1002"},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<uint8_t> code = c.code;
        code.push_back(0x3C);  // INC A: execution goes on with the next byte
        Load(0x1000, code);
        z.a = 0x41;
        z.f = 0xA5;
        z.b = 0x02;
        z.h = 0x30;
        const VoskZ80_State before = z;
        StepWhole();
        ASSERT_EQ(s_bus.messages.size(), 1u) << c.message;
        EXPECT_EQ(s_bus.messages[0], c.message);
        EXPECT_EQ(z.pc, 0x1000 + c.code.size()) << c.message;
        EXPECT_EQ(z.a, before.a) << c.message;
        EXPECT_EQ(z.f, before.f) << c.message;
        EXPECT_EQ(z.b, before.b) << c.message;
        EXPECT_EQ(z.h, before.h) << c.message;
        EXPECT_EQ(s_bus.writes, 0u) << c.message;
        StepWhole();
        EXPECT_EQ(z.a, 0x42) << c.message;
    }

    // Without a log callback the instruction still runs.
    SetUp();
    callbacks.log = nullptr;
    Load(0x1000, {0x76, 0x3C});
    StepWhole();
    StepWhole();
    EXPECT_EQ(z.pc, 0x1002);
    EXPECT_EQ(z.a, 1);
}

TEST_F(Z80Interpreter, UndefinedEdOpcodesActAsNop)
{
    // The defined ED opcodes are 40-7F (but 77 and 7F) and the sixteen block instructions
    // A0-A3, A8-AB, B0-B3, B8-BB; every other ED opcode must do nothing.
    for (unsigned opcode = 0; opcode < 256; ++opcode) {
        const bool defined =
            (opcode >= 0x40 && opcode <= 0x7F && opcode != 0x77 && opcode != 0x7F) || (opcode & 0xE4) == 0xA0;
        if (defined) continue;
        SetUp();
        Load(0x0100, {0xED, (uint8_t)opcode});
        z.a = 0x12;
        z.f = 0x34;
        z.h = 0x56;
        VoskZ80_State before = z;
        EXPECT_EQ(Step(), 8) << (int)opcode;
        EXPECT_EQ(z.pc, 0x0102);
        before.pc = z.pc;
        before.r = z.r;
        before.cycles = z.cycles;
        EXPECT_EQ(Differences(before, z), "") << (int)opcode;
        EXPECT_TRUE(s_bus.messages.empty());
    }
}

TEST_F(Z80Interpreter, InitialiseAndResetClearOnlyTheControlFields)
{
    for (void (*reset)(VoskZ80_State*) : {VoskZ80_State_Initialise, VoskZ80_Reset}) {
        std::memset(&z, 0x5A, sizeof z);
        z.register_mode = 2;
        z.iff = 1;
        z.interrupt_line = 1;
        VoskZ80_State before = z;
        reset(&z);
        EXPECT_EQ(z.register_mode, 0);
        EXPECT_EQ(z.pc, 0);
        EXPECT_EQ(z.iff, 0);
        EXPECT_EQ(z.interrupt_line, 0);
        before.register_mode = 0;
        before.pc = 0;
        before.iff = 0;
        before.interrupt_line = 0;
        EXPECT_EQ(Differences(before, z), "");
    }
}

TEST_F(Z80Interpreter, IndexPrefixAppliesToOneInstructionOnly)
{
    // LD IX,1234h; LD HL,5678h; INC H; INC IXH
    Load(0x0100, {0xDD, 0x21, 0x34, 0x12, 0x21, 0x78, 0x56, 0x24, 0xDD, 0x24});
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(z.register_mode, 1);
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(z.register_mode, 0);
    StepWhole();
    StepWhole();
    StepWhole();
    EXPECT_EQ((z.ixh << 8) | z.ixl, 0x1334);
    EXPECT_EQ((z.h << 8) | z.l, 0x5778);
    EXPECT_EQ(z.pc, 0x010A);
}

// Prefix sequences: the last index prefix decides, and the ED page ignores the prefix.
TEST_F(Z80Interpreter, PrefixSequences)
{
    const struct {
        const char* name;
        std::vector<uint8_t> code;
        uint16_t hl_after, ix_after, iy_after;
        unsigned cycles;
        uint8_t r_after;
    } cases[] = {
        {"DD ED 6A adds HL, not IX", {0xDD, 0xED, 0x6A}, 0x0203, 0x1111, 0x2222, 19, 0x13},
        {"FD ED 6A adds HL, not IY", {0xFD, 0xED, 0x6A}, 0x0203, 0x1111, 0x2222, 19, 0x13},
        {"DD FD 21 loads IY", {0xDD, 0xFD, 0x21, 0x34, 0x12}, 0x0101, 0x1111, 0x1234, 18, 0x13},
        {"FD DD 21 loads IX", {0xFD, 0xDD, 0x21, 0x34, 0x12}, 0x0101, 0x1234, 0x2222, 18, 0x13},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(0x0100, c.code);
        z.h = z.l = 0x01;
        z.ixh = z.ixl = 0x11;
        z.iyh = z.iyl = 0x22;
        z.f = VOSKZ80_FLAG_C;
        z.r = 0x10;
        EXPECT_EQ(StepWhole(), c.cycles) << c.name;
        EXPECT_EQ((z.h << 8) | z.l, c.hl_after) << c.name;
        EXPECT_EQ((z.ixh << 8) | z.ixl, c.ix_after) << c.name;
        EXPECT_EQ((z.iyh << 8) | z.iyl, c.iy_after) << c.name;
        EXPECT_EQ(z.r, c.r_after) << c.name;
        EXPECT_EQ(z.pc, 0x0100 + c.code.size()) << c.name;
        EXPECT_EQ(z.register_mode, 0) << c.name;
    }
}

}  // namespace
