// Z80 interpreter speed on a small sound-driver-like loop (memory reads and writes,
// indexed stores, a call with stack traffic, bit operations, a counted loop), run through
// bus callbacks on a flat 64 KB memory.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/z80/z80.h"
#include "bench/bench_dir.h"

namespace {

uint8_t s_memory[65536];

uint8_t BenchRead(void*, uint16_t address)
{
    return s_memory[address];
}

void BenchWrite(void*, uint16_t address, uint8_t value)
{
    s_memory[address] = value;
}

const uint8_t s_program[] = {
    0x31, 0xF0, 0x1F,        // 0000 LD SP,1FF0h
    0x21, 0x00, 0x10,        // 0003 LD HL,1000h
    0x06, 0x40,              // 0006 LD B,40h
    0x7E,                    // 0008 loop: LD A,(HL)
    0xC6, 0x03,              // 0009 ADD A,3
    0x77,                    // 000B LD (HL),A
    0x23,                    // 000C INC HL
    0xDD, 0x21, 0x00, 0x18,  // 000D LD IX,1800h
    0xDD, 0x77, 0x02,        // 0011 LD (IX+2),A
    0xCD, 0x20, 0x00,        // 0014 CALL 0020h
    0x10, 0xEF,              // 0017 DJNZ loop
    0xC3, 0x03, 0x00,        // 0019 JP 0003h
    0x00, 0x00, 0x00, 0x00,  // 001C
    0xC5,                    // 0020 PUSH BC
    0x4F,                    // 0021 LD C,A
    0xCB, 0x01,              // 0022 RLC C
    0xE6, 0x0F,              // 0024 AND 0Fh
    0xC1,                    // 0026 POP BC
    0xC9,                    // 0027 RET
};

// Z80 T-states in one NTSC frame: 895,780 master cycles at 15 per T-state.
constexpr double kTStatesPerFrame = 895780.0 / 15.0;
constexpr double kFramesPerSecond = 60000.0 / 1001.0;

void BM_Z80_DoInstruction(benchmark::State& state)
{
    VoskZ80_Constant_Initialise();
    std::memset(s_memory, 0, sizeof s_memory);
    std::memcpy(s_memory, s_program, sizeof s_program);
    VoskZ80_State z80{};
    VoskZ80_State_Initialise(&z80);
    const VoskZ80_Callbacks callbacks{BenchRead, BenchWrite, nullptr, nullptr};

    constexpr int kInstructionsPerIteration = 10000;
    uint64_t t_states = 0;
    for (auto _ : state) {
        for (int i = 0; i < kInstructionsPerIteration; ++i) t_states += VoskZ80_DoInstruction(&z80, &callbacks);
        benchmark::DoNotOptimize(z80);
    }
    state.SetItemsProcessed(state.iterations() * kInstructionsPerIteration);
    state.counters["t_states_per_second"] = benchmark::Counter((double)t_states, benchmark::Counter::kIsRate);
    // Share of a displayed frame's wall time that one frame of Z80 work takes.
    // (seconds per T-state) x (T-states per frame) x (frames per second).
    state.counters["frame_share"] = benchmark::Counter((double)t_states / (kTStatesPerFrame * kFramesPerSecond),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Z80_DoInstruction);

}  // namespace
