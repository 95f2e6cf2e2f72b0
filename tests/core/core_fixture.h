// A freshly reset core on a small synthetic cartridge, with the core's log captured and
// a sync context of its own standing for the game's bus accesses.
#pragma once
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/voskodemu.h"

namespace core_test {

// Word n of the synthetic cartridge: differs between neighbouring words and between
// the 512 KB windows, so a wrong mapping shows.
inline uint16_t CartridgeWord(uint64_t n)
{
    return (uint16_t)((n * 0x9E37u) ^ (n >> 13) ^ 0x5AA5u);
}

struct Captured {
    std::vector<std::string> formats;
    std::vector<std::string> texts;
};

inline Captured& Log()
{
    static Captured captured;
    return captured;
}

inline void CaptureLog(void*, const char* format, va_list arguments)
{
    char text[512];
    vsnprintf(text, sizeof(text), format, arguments);
    Log().formats.push_back(format);
    Log().texts.push_back(text);
}

// Buttons held per player, for the input callback.
inline bool (&Held())[4][CONTROLLER_BUTTON_COUNT]
{
    static bool held[4][CONTROLLER_BUTTON_COUNT];
    return held;
}

struct InputQuery {
    uint8_t player;
    uint8_t button;
};

inline std::vector<InputQuery>& InputQueries()
{
    static std::vector<InputQuery> queries;
    return queries;
}

inline bool TestInputRequested(void*, uint8_t player, uint8_t button)
{
    InputQueries().push_back({player, button});
    return player < 4 && button < CONTROLLER_BUTTON_COUNT && Held()[player][button];
}

struct AudioCounts {
    uint64_t psg_samples;
    uint64_t psg_calls;
    uint64_t fm_frames;
};

inline AudioCounts& Audio()
{
    static AudioCounts counts;
    return counts;
}

inline void TestPSGAudio(void*, VoskODEmu*, size_t samples, VoskODEmu_AudioGenerator)
{
    Audio().psg_samples += samples;
    Audio().psg_calls += 1;
}

inline void TestFMAudio(void*, VoskODEmu*, size_t frames, VoskODEmu_AudioGenerator)
{
    Audio().fm_frames += frames;
}

// Writes to the sound chips as the core reports them through its sound-write hook, in order.
struct SoundWrite {
    uint32_t cycle;
    uint8_t kind;
    uint8_t value;
};

inline std::vector<SoundWrite>& SoundWrites()
{
    static std::vector<SoundWrite> writes;
    return writes;
}

inline void RecordSoundWrite(uint32_t cycle, uint8_t kind, uint8_t value)
{
    SoundWrites().push_back({cycle, kind, value});
}

inline void ClearSoundWrites() { SoundWrites().clear(); }
inline size_t SoundWriteCount() { return SoundWrites().size(); }

// Takes the oldest recorded write; 0 when there is none.
inline int PopSoundWrite(SoundWrite* out)
{
    if (SoundWrites().empty())
        return 0;
    *out = SoundWrites().front();
    SoundWrites().erase(SoundWrites().begin());
    return 1;
}

inline const VoskODEmu_Callbacks& TestCallbacks()
{
    static VoskODEmu_Callbacks callbacks = [] {
        VoskODEmu_Callbacks c = {};
        c.input_requested = TestInputRequested;
        c.psg_audio = TestPSGAudio;
        c.fm_audio = TestFMAudio;
        return c;
    }();
    return callbacks;
}

inline std::string Prefixed(const std::string& text)
{
    return "[M68K PC: 0x000000, Z80 PC: 0x0000] " + text;
}

class CoreTest : public ::testing::Test {
protected:
    std::vector<uint16_t> cartridge;
    VoskODEmu_Configuration configuration = {};
    SyncContext game = {};  // the game's own accesses
    VoskODEmu* state = &g_voskodemu;

    // A 3 MB image, like the program's: the external RAM starts unmapped.
    void SetUp() override { Boot(0x180000, 0); }

    void TearDown() override
    {
        VoskODEmu_SetLogCallback(nullptr, nullptr);
        g_voskodemu_hooks = VoskODEmu_Hooks{};
        g_mem_write_trace_fn = nullptr;
        g_fm_write_trace_fn = nullptr;
        g_m68k_slice_trace_fn = nullptr;
    }

    void Boot(size_t words, uint32_t controller_manager_type)
    {
        static bool constants = (VoskODEmu_Constant_Initialise(), true);
        (void)constants;
        cartridge.resize(words);
        for (size_t n = 0; n < words; ++n)
            cartridge[n] = CartridgeWord(n);
        configuration = {};
        configuration.region = VOSKODEMU_REGION_OVERSEAS;
        configuration.controller_manager_type = controller_manager_type;
        Reboot();
    }

    // Initialise and hard-reset with the current cartridge words and configuration.
    void Reboot()
    {
        VoskODEmu_SetLogCallback(nullptr, nullptr);
        memset(state, 0, sizeof(*state));   // as the program finds it at load
        VoskODEmu_Initialise(state, &configuration, &TestCallbacks());
        VoskODEmu_SetCartridge(state, cartridge.data(), cartridge.size());
        VoskODEmu_HardReset(state, true, false);
        VoskODEmu_InitialiseSyncContext(state, &game);
        VoskODEmu_SetLogCallback(CaptureLog, nullptr);
        g_voskodemu_hooks = VoskODEmu_Hooks{};
        g_voskodemu_hooks.sound_write = RecordSoundWrite;
        ClearSoundWrites();
        Log() = Captured();
        InputQueries().clear();
        Audio() = AudioCounts();
        for (auto& player : Held())
            for (bool& button : player)
                button = false;
    }

    // The game's accesses: cycles are 68000 cycles into its slice (base 0).
    uint8_t ReadByte(uint32_t address, uint32_t cycles = 0)
    {
        const bool odd = address & 1;
        const uint16_t word = M68kReadCallback(&game, address >> 1, !odd, odd, cycles);
        return odd ? (uint8_t)word : (uint8_t)(word >> 8);
    }
    uint16_t ReadWord(uint32_t address, uint32_t cycles = 0)
    {
        return M68kReadCallback(&game, address >> 1, true, true, cycles);
    }
    void WriteByte(uint32_t address, uint8_t value, uint32_t cycles = 0)
    {
        const bool odd = address & 1;
        M68kWriteCallback(&game, address >> 1, !odd, odd, cycles, (uint16_t)(value | value << 8));
    }
    void WriteWord(uint32_t address, uint16_t value, uint32_t cycles = 0)
    {
        M68kWriteCallback(&game, address >> 1, true, true, cycles, value);
    }

    // Requests the Z80 bus and releases the Z80 reset, as the game does before it
    // touches Z80 RAM.
    void TakeZ80Bus()
    {
        WriteWord(0xA11100, 0x0100);
        WriteWord(0xA11200, 0x0100);
    }

    static std::vector<std::string> Messages() { return Log().texts; }
    static void ClearMessages() { Log() = Captured(); }
};

}  // namespace core_test
