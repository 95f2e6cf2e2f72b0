// The 68000 bus map and the Z80 bus map: every range, its value and its message.
#include "core_fixture.h"


using namespace core_test;

namespace {

enum Access { R8, R16, W8, W16 };

struct MapCase {
    uint32_t address;
    Access access;
    uint16_t value;         // written value, or expected read value
    const char* message;    // expected message after the prefix, or null for none
};

}  // namespace

TEST_F(CoreTest, EveryRangeOfThe68000MapReadsAndWritesWithItsMessage)
{
    const uint32_t cartridge_bytes = (uint32_t)cartridge.size() * 2;
    const MapCase cases[] = {
        // Cartridge: first words, a later window, past the image.
        {0x000000, R16, CartridgeWord(0), nullptr},
        {0x07FFFE, R16, CartridgeWord(0x3FFFF), nullptr},
        {0x2ABCDE, R16, CartridgeWord(0x2ABCDE / 2), nullptr},
        {0x000001, R8, (uint16_t)(CartridgeWord(0) & 0xFF), nullptr},
        {0x3FFFFE, R16, 0, "MAIN-CPU attempted to read from beyond the end of the cartridge (offset 0x3FFFFE)"},
        {0x000100, W16, 0x1234, "Attempted to write to ROM address 0x100"},
        {0x280000, W8, 0x12, "Attempted to write to ROM address 0x280000"},
        // The CD area answers nothing while the add-on is absent, silently.
        {0x400000, R16, 0, nullptr},
        {0x7FFFFE, R16, 0, nullptr},
        {0x400000, W16, 0xFFFF, nullptr},
        // 0x800000-0x9FFFFF.
        {0x800000, R16, 0, "Attempted to read invalid 68k address 0x800000"},
        {0x9FFFFE, R8, 0, "Attempted to read invalid 68k address 0x9FFFFE"},
        {0x9FFFFE, W16, 0, "Attempted to write invalid 68k address 0x9FFFFE"},
        // Z80 window without the bus.
        {0xA00010, R8, 0, "68k attempted to read Z80 memory/YM2612 ports without Z80 bus"},
        {0xA04000, W8, 0x2A, "68k attempted to write Z80 memory/YM2612 ports without Z80 bus"},
        // I/O registers.
        {0xA10001, R8, 0xA0, nullptr},
        {0xA10000, R8, 0, nullptr},
        {0xA10000, R16, 0x00A0, nullptr},
        {0xA10002, R8, 0, nullptr},
        {0xA10009, R8, 0, nullptr},
        {0xA10001, W8, 0x55, "Attempted to write invalid IO register address 0xA10000"},
        {0xA10000, W16, 0x55, "Attempted to write invalid IO register address 0xA10000"},
        {0xA10000, W8, 0x55, nullptr},      // the even byte of a register: ignored
        {0xA1000E, R16, 0, "Attempted to read invalid IO register address 0xA1000E"},
        {0xA10FFE, W16, 0, "Attempted to write invalid IO register address 0xA10FFE"},
        // Z80 control and neighbours.
        {0xA11000, R16, 0, nullptr},
        {0xA11000, W16, 0x0100, nullptr},
        {0xA11100, R16, 0xFFFF, nullptr},
        {0xA11200, R16, 0xFEFE, nullptr},
        {0xA11300, R16, 0, "Attempted to read invalid IO register address 0xA11300"},
        {0xA11302, W16, 0, "Attempted to write invalid IO register address 0xA11302"},
        // CD add-on registers, absent: silent.
        {0xA12000, R16, 0, nullptr},
        {0xA12FFE, W16, 0x0102, nullptr},
        // Cartridge registers.
        {0xA130F0, R16, 0, "Attempted to read from external RAM control register"},
        {0xA130F2, R8, 0, "Attempted to read from cartridge bankswitch register"},
        {0xA130FE, R16, 0, "Attempted to read from cartridge bankswitch register"},
        {0xA13000, R16, 0, "Attempted to read invalid cartridge register address 0xA13000"},
        {0xA13100, W16, 0, "Attempted to write invalid cartridge register address 0xA13100"},
        // The rest up to 0xBFFFFF.
        {0xA14000, R16, 0, "Attempted to read invalid IO address 0xA14000"},
        {0xBFFFFE, R8, 0, "Attempted to read invalid IO address 0xBFFFFE"},
        {0xA14000, W16, 0, "Attempted to write invalid IO register address 0xA14000"},
        // VDP area.
        {0xC00004, R16, 0x3608, nullptr},
        {0xC00008, W16, 0x1234, nullptr},
        {0xC0000A, W16, 0x1234, "Attempted to write invalid 68k address 0xC0000A"},
        {0xC0000E, W8, 0x12, "Attempted to write invalid 68k address 0xC0000E"},
        {0xC00010, R16, 0, "Attempted to read from PSG; this will freeze a real Orva Drive"},
        {0xC00017, R8, 0, "Attempted to read from PSG; this will freeze a real Orva Drive"},
        {0xC00018, R16, 0, "Attempted to read invalid 68k address 0xC00018"},
        {0xC0001C, R16, 0, "Attempted to read invalid 68k address 0xC0001C"},
        {0xC0001A, W16, 0, "Attempted to write invalid 68k address 0xC0001A"},
        {0xC00020, R16, 0, "Attempted to read invalid 68k address 0xC00020"},
        {0xC00024, W16, 0, "Attempted to write invalid 68k address 0xC00024"},
        {0xDFFFFE, R16, 0, "Attempted to read invalid 68k address 0xDFFFFE"},
        // Work RAM, after power-on.
        {0xFF0000, R16, 0, nullptr},
        {0xE12344, R16, 0, nullptr},
    };
    ASSERT_GT(cartridge_bytes, 0x2ABCDEu);
    for (const MapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "address 0x" << c.address << " access " << c.access);
        ClearMessages();
        switch (c.access) {
        case R8:
            EXPECT_EQ(ReadByte(c.address), c.value);
            break;
        case R16:
            EXPECT_EQ(ReadWord(c.address), c.value);
            break;
        case W8:
            WriteByte(c.address, (uint8_t)c.value);
            break;
        case W16:
            WriteWord(c.address, c.value);
            break;
        }
        if (c.message == nullptr)
            EXPECT_TRUE(Messages().empty()) << Messages()[0];
        else
            EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(c.message)});
    }
}

TEST_F(CoreTest, WorkRAMMirrorsEvery64KBAndMergesByteWrites)
{
    WriteWord(0xFFF000, 0x1234);
    EXPECT_EQ(ReadWord(0xE0F000), 0x1234);
    EXPECT_EQ(ReadWord(0xEEF000), 0x1234);
    WriteByte(0xE0F001, 0xAB);      // low byte through a mirror
    EXPECT_EQ(ReadWord(0xFFF000), 0x12AB);
    WriteByte(0xFFF000, 0xCD);      // high byte
    EXPECT_EQ(ReadWord(0xFFF000), 0xCDAB);
    EXPECT_EQ(state->work_ram[0xF000 / 2], 0xCDAB);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, BankRegistersRemapTheUpperWindowsOnlyWithTheLowEnable)
{
    // Register 1 (0xA130F3) maps the window 0x080000-0x0FFFFF.
    WriteByte(0xA130F3, 0x04);
    EXPECT_EQ(ReadWord(0x080010), CartridgeWord((0x200000 + 0x10) / 2));
    // Without the low enable nothing changes.
    WriteByte(0xA130F2, 0x02);
    EXPECT_EQ(ReadWord(0x080010), CartridgeWord((0x200000 + 0x10) / 2));
    // A write to ROM reports the banked address.
    ClearMessages();
    WriteWord(0x080010, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed("Attempted to write to ROM address 0x200010")});
    // The first window always shows the image's first 512 KB.
    EXPECT_EQ(ReadWord(0x000010), CartridgeWord(0x10 / 2));
    EXPECT_TRUE(Messages().size() == 1);
}

TEST_F(CoreTest, Z80BusRequestAndResetRegisters)
{
    // Only the high enable counts.
    WriteByte(0xA11101, 0x01);
    EXPECT_EQ(ReadWord(0xA11100), 0xFFFF);
    WriteWord(0xA11100, 0x0100);
    EXPECT_EQ(ReadWord(0xA11100), 0xFEFE);
    EXPECT_EQ(ReadByte(0xA11100), 0xFE);

    EXPECT_EQ(ReadWord(0xA11200), 0xFEFE);  // reset held after power-on
    WriteByte(0xA11201, 0x01);
    EXPECT_EQ(ReadWord(0xA11200), 0xFEFE);
    WriteWord(0xA11200, 0x0100);
    EXPECT_EQ(ReadWord(0xA11200), 0xFFFF);
    EXPECT_EQ(state->z80_reset_held, 0);

    WriteWord(0xA11100, 0x0000);
    EXPECT_EQ(ReadWord(0xA11100), 0xFFFF);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, ReleasingTheZ80ResetResetsTheZ80AndTheYM2612ButKeepsItsRAMAndBank)
{
    WriteWord(0xA11100, 0x0100);
    state->z80.pc = 0x1234;
    state->z80.iff = 1;
    state->fm.address = 0x55;
    state->z80_ram[0x100] = 0x77;
    state->z80_bank = 0x1AB;
    WriteWord(0xA11200, 0x0100);
    EXPECT_EQ(state->z80.pc, 0);
    EXPECT_EQ(state->z80.iff, 0);
    EXPECT_EQ(state->fm.address, 0);
    EXPECT_EQ(state->z80_ram[0x100], 0x77);
    EXPECT_EQ(state->z80_bank, 0x1AB);

    // Releasing again while already released resets nothing.
    state->z80.pc = 0x4321;
    WriteWord(0xA11200, 0x0100);
    EXPECT_EQ(state->z80.pc, 0x4321);
    // Asserting the reset holds the Z80.
    WriteWord(0xA11200, 0x0000);
    EXPECT_EQ(state->z80_reset_held, 1);
    EXPECT_EQ(state->z80.pc, 0x4321);
}

TEST_F(CoreTest, Z80WindowWithTheBusHeld)
{
    WriteWord(0xA11100, 0x0100);
    // The reset is still held after power-on.
    EXPECT_EQ(ReadByte(0xA00010), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(
                              "68k attempted to read Z80 memory/YM2612 ports while Z80 reset request was active")});
    ClearMessages();
    WriteByte(0xA00010, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(
                              "68k attempted to write Z80 memory/YM2612 ports while Z80 reset request was active")});
    EXPECT_EQ(state->z80_ram[0x10], 0);

    WriteWord(0xA11200, 0x0100);
    ClearMessages();
    state->z80_ram[0x10] = 0x5A;
    state->z80_ram[0x11] = 0xC3;
    EXPECT_EQ(ReadByte(0xA00010), 0x5A);
    EXPECT_EQ(ReadByte(0xA00011), 0xC3);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadWord(0xA00010), 0x5A5A);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(
                              "68k attempted to perform word-sized read of Z80 memory/YM2612 ports; the read word will only contain the first byte repeated")});

    ClearMessages();
    WriteWord(0xA00020, 0x1234);
    EXPECT_EQ(state->z80_ram[0x20], 0x12);
    EXPECT_EQ(state->z80_ram[0x21], 0x00);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(
                              "68k attempted to perform word-sized write of Z80 memory/YM2612 ports; only the top byte will be written")});
    WriteByte(0xA00021, 0x77);
    WriteByte(0xA02022, 0x66);  // Z80 RAM appears twice in 0x0000-0x3FFF
    EXPECT_EQ(state->z80_ram[0x21], 0x77);
    EXPECT_EQ(state->z80_ram[0x22], 0x66);
    // The window's upper half mirrors its lower half.
    EXPECT_EQ(ReadByte(0xA08021), 0x77);
}

TEST_F(CoreTest, YM2612WritesThroughTheWindowReachTheChipTheAudioRingAndTheTraceHook)
{
    struct Traced {
        uint32_t address;
        uint8_t value;
    };
    static std::vector<Traced> fm_writes;
    static std::vector<Traced> mem_writes;
    fm_writes.clear();
    mem_writes.clear();
    g_fm_write_trace_fn = [](uint32_t address, uint8_t value, uint32_t) { fm_writes.push_back({address, value}); };
    g_mem_write_trace_fn = [](uint32_t address, uint8_t value, uint32_t) { mem_writes.push_back({address, value}); };

    // Without the bus the hook still sees the write; the chip does not.
    WriteByte(0xA04000, 0x2B);
    ASSERT_EQ(fm_writes.size(), 1u);
    EXPECT_EQ(fm_writes[0].address, 0xA04000u);
    EXPECT_EQ(state->fm.address, 0);

    TakeZ80Bus();
    ClearSoundWrites();
    fm_writes.clear();
    mem_writes.clear();
    WriteByte(0xA04002, 0x30, 100);   // port 1 address
    WriteByte(0xA04003, 0x12, 110);   // port 1 data
    WriteByte(0xA04000, 0x28, 120);   // port 0 address
    EXPECT_EQ(state->fm.port_channel_base, 0);
    EXPECT_EQ(state->fm.address, 0x28);

    const Traced expected[] = {{0xA04002, 0x30}, {0xA04003, 0x12}, {0xA04000, 0x28}};
    ASSERT_EQ(fm_writes.size(), 3u);
    ASSERT_EQ(mem_writes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fm_writes[i].address, expected[i].address);
        EXPECT_EQ(fm_writes[i].value, expected[i].value);
        EXPECT_EQ(mem_writes[i].address, expected[i].address);
    }

    const uint8_t kinds[] = {2, 3, 0};
    const uint32_t times[] = {700, 770, 840};
    for (int i = 0; i < 3; ++i) {
        SoundWrite event;
        ASSERT_EQ(PopSoundWrite(&event), 1);
        EXPECT_EQ(event.kind, kinds[i]);
        EXPECT_EQ(event.value, expected[i].value);
        EXPECT_EQ(event.cycle, times[i]);
    }
    SoundWrite dummy;
    EXPECT_EQ(PopSoundWrite(&dummy), 0);
}

TEST_F(CoreTest, MemoryWriteHookSeesEveryByteBeforeDecoding)
{
    static std::vector<std::pair<uint32_t, uint8_t>> writes;
    writes.clear();
    g_mem_write_trace_fn = [](uint32_t address, uint8_t value, uint32_t) { writes.push_back({address, value}); };
    WriteWord(0xFF1234, 0xABCD);
    WriteByte(0xFF1237, 0x42);
    WriteWord(0x000000, 0x1122);   // a ROM write is still seen
    const std::vector<std::pair<uint32_t, uint8_t>> expected = {
        {0xFF1234, 0xAB}, {0xFF1235, 0xCD}, {0xFF1237, 0x42}, {0x000000, 0x11}, {0x000001, 0x22}};
    EXPECT_EQ(writes, expected);
}

TEST_F(CoreTest, PSGTakesOnlyTheOddByteAndPushesOneAudioEvent)
{
    ClearSoundWrites();
    WriteByte(0xC00010, 0x90);          // even byte: nothing
    EXPECT_EQ(state->psg.tones[0].attenuation, 15);
    EXPECT_EQ(SoundWriteCount(), 0u);

    WriteByte(0xC00011, 0x90, 50);      // tone 1 attenuation 0
    EXPECT_EQ(state->psg.tones[0].attenuation, 0);
    SoundWrite event;
    ASSERT_EQ(PopSoundWrite(&event), 1);
    EXPECT_EQ(event.kind, 4);
    EXPECT_EQ(event.value, 0x90);
    EXPECT_EQ(event.cycle, 350u);
    EXPECT_EQ(SoundWriteCount(), 0u);

    WriteWord(0xC00016, 0x00B3);        // word write: the low byte, tone 2 attenuation 3
    EXPECT_EQ(state->psg.tones[1].attenuation, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, VersionRegisterFollowsRegionStandardAndAddOn)
{
    struct Case {
        uint32_t region, tv_standard;
        uint8_t attached;
        uint8_t version;
    };
    const Case cases[] = {
        {1, 0, 0, 0xA0}, {0, 0, 0, 0x20}, {1, 1, 0, 0xE0}, {0, 1, 1, 0x40}, {1, 0, 1, 0x80},
    };
    for (const Case& c : cases) {
        configuration.region = c.region;
        configuration.tv_standard = c.tv_standard;
        configuration.cd_add_on_attached = c.attached;
        Reboot();
        EXPECT_EQ(ReadByte(0xA10001), c.version) << c.region << c.tv_standard << (int)c.attached;
    }
}

TEST_F(CoreTest, VDPPortsAndDebugRegistersReachTheVDP)
{
    // Control and data ports answer on both words of their four bytes.
    struct PortCase {
        uint32_t control;
        uint32_t data;
        uint16_t vram_address;
        uint16_t value;
    };
    const PortCase ports[] = {
        {0xC00004, 0xC00000, 0x1230, 0xBEEF},
        {0xC00006, 0xC00002, 0x2460, 0x1357},
    };
    for (const PortCase& p : ports) {
        SCOPED_TRACE(testing::Message() << std::hex << p.control << " " << p.data);
        WriteWord(p.control, (uint16_t)(0x4000 | (p.vram_address & 0x3FFF)));
        WriteWord(p.control, (uint16_t)(p.vram_address >> 14));
        WriteWord(p.data, p.value);
        EXPECT_EQ(VDP_ReadVRAMWord(&state->vdp.state, p.vram_address), p.value);
    }

    // Debug register select at 0xC00018, its data at 0xC0001C.
    WriteWord(0xC00018, 0x0000);
    WriteWord(0xC0001C, 0x0040);
    EXPECT_EQ(state->vdp.state.debug_layers_off, 1);
    WriteWord(0xC00018, 0x0100);
    WriteWord(0xC0001C, 0x0000);
    EXPECT_EQ(state->vdp.state.debug_layers_off, 1);
    EXPECT_TRUE(Messages().empty());

    // The debug text register's text reaches the log as an argument of "KDEBUG: %s".
    WriteWord(0xC00004, 0x8104);   // mode 5
    for (const char* c = "%s!"; ; ++c) {
        WriteWord(0xC00004, (uint16_t)(0x9E00 | (uint8_t)*c));
        if (*c == 0)
            break;
    }
    ASSERT_EQ(Log().formats.size(), 1u);
    EXPECT_EQ(Log().formats[0], "KDEBUG: %s");
    EXPECT_EQ(Log().texts[0], "KDEBUG: %s!");
}

// ---------------------------------------------------------------------------
// Beam position

TEST_F(CoreTest, HVCounterFollowsTheLineAndTheBeamInBothWidths)
{
    struct Case {
        uint8_t h40;
        uint64_t time;      // master cycles
        uint16_t x;         // GetHCounterValue
        bool hblank;
    };
    const Case cases[] = {
        // 256 pixels: x = floor(p / 10), shifted by 266 within 342, with the jump at 296.
        {0, 0, 266, false},
        {0, 3419 * 5, 266, false},
        {0, 130, 279, false},
        {0, 140, 280, true},
        {0, 290, 295, true},
        {0, 300, 466, true},    // 296 jumps to (296 + 170) & 0x1FF
        {0, 750, 511, true},    // 75 + 266 = 341 jumps to 511
        {0, 760, 0, true},                      // wraps to 0
        {0, 860, 10, true},
        {0, 870, 11, false},
        // 320 pixels: 46 units of 4 cycles first, so 8 cycles = 2 units = x + 1.
        {1, 0, 346, true},
        {1, 8, 347, true},
        {1, 7, 346, true},
        {1, 184, 461, true},    // 46 units: x = 23 + 346 = 369 jumps to (369 + 92) & 0x1FF
        {1, 600, 505, true},    // 135 units: x = 67 + 346 = 413 jumps to 505
        {1, 748, 12, true},     // 172 units: x = 86 + 346 wraps to 12, the last blank position
        {1, 756, 13, false},    // 174 units: the first position of the active line
        {1, 1000, 43, false},   // 235 units
        {1, 3419, 346, true},
    };
    for (const Case& c : cases) {
        state->vdp.state.h40 = c.h40;
        SCOPED_TRACE(testing::Message() << "h40 " << (int)c.h40 << " time " << c.time);
        EXPECT_EQ(GetHCounterValue(state, c.time), c.x);
        EXPECT_EQ(GetHBlankBit(state, c.time), c.hblank);
    }
}

TEST_F(CoreTest, HVCounterPortAndStatusBits)
{
    state->vdp.state.h40 = 0;
    state->current_line = 0x1A5;
    // Time 0 of a line in 256 pixels: x = 266, low byte 0x85.
    EXPECT_EQ(ReadWord(0xC00008, 0), 0xA585);
    EXPECT_EQ(ReadByte(0xC00009, 0), 0x85);
    EXPECT_EQ(ReadByte(0xC0000F, 0), 0x85);
    // Double-resolution interlace folds line bit 7 into bit 0.
    state->vdp.state.interlace2 = 1;
    state->current_line = 0x0085;
    EXPECT_EQ(ReadByte(0xC00008, 0), ((0x85 & 0x7F) << 1) | 1);
    state->vdp.state.interlace2 = 0;

    // Status: H-blank bit 2 from the beam, bit 0 on PAL.
    const uint16_t in_display = ReadWord(0xC00004, 0);   // x = 266
    EXPECT_EQ(in_display & 4, 0);
    const uint16_t in_blank = ReadWord(0xC00004, 20);    // 140 cycles: x = 280
    EXPECT_EQ(in_blank & 4, 4);
    EXPECT_EQ(in_display & 1, 0);
    configuration.tv_standard = VOSKODEMU_TV_PAL;
    Reboot();
    EXPECT_EQ(ReadWord(0xC00004, 0) & 1, 1);
}

// ---------------------------------------------------------------------------
// The Z80 map

TEST_F(CoreTest, Z80MapRAMPortsAndUnmappedRanges)
{
    Z80WriteCallbackWithCycle(&game, 0x1234, 0x9C, 0);
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x3234, 0), 0x9C);
    EXPECT_EQ(state->z80_ram[0x1234], 0x9C);
    const uint16_t open_bus[] = {0x6000, 0x60FF, 0x6100, 0x7000, 0x7EFF};
    for (uint16_t address : open_bus)
        EXPECT_EQ(Z80ReadCallbackWithCycle(&game, address, 0), 0xFF) << std::hex << address;
    // 0x6100-0x7EFF ignores writes; the bank register is untouched.
    Z80WriteCallbackWithCycle(&game, 0x6100, 1, 0);
    Z80WriteCallbackWithCycle(&game, 0x7000, 1, 0);
    EXPECT_EQ(state->z80_bank, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, Z80BankRegisterTakesOneBitPerWriteLowestFirst)
{
    const uint8_t bits[] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    for (uint8_t bit : bits)
        Z80WriteCallbackWithCycle(&game, 0x6000, bit, 0);
    EXPECT_EQ(state->z80_bank, 0x101);
    // 0x101 x 0x8000 = 0x808000: not mapped on the 68000 side, so the 68000 map reports it.
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x8000, 0), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed("Attempted to read invalid 68k address 0x808000")});

    // Select the window at 0x018000 (bits 15-23 = 0x03) and read the cartridge through it.
    const uint8_t select[] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (uint8_t bit : select)
        Z80WriteCallbackWithCycle(&game, 0x60FF, bit, 0);
    EXPECT_EQ(state->z80_bank, 0x003);
    const uint32_t base = 0x018000;
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x8000, 0), CartridgeWord(base / 2) >> 8);
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x8001, 0), CartridgeWord(base / 2) & 0xFF);
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0xFFFF, 0), CartridgeWord((base + 0x7FFE) / 2) & 0xFF);

    // Work RAM through the window, both directions.
    state->z80_bank = 0x1FF;   // 0xFF8000
    Z80WriteCallbackWithCycle(&game, 0x8011, 0xE7, 0);
    Z80WriteCallbackWithCycle(&game, 0x8010, 0x3C, 0);
    EXPECT_EQ(state->work_ram[0x8010 / 2], 0x3CE7);
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x8011, 0), 0xE7);
}

TEST_F(CoreTest, Z80PortsToTheYM2612AndPSG)
{
    ClearSoundWrites();
    struct Case {
        uint16_t address;
        uint8_t value;
        uint8_t kind;
    };
    const Case cases[] = {{0x4000, 0x22, 0}, {0x4001, 0x08, 1}, {0x4002, 0x30, 2}, {0x4003, 0x71, 3},
                          {0x5FFC, 0x28, 0}, {0x4005, 0xF0, 1}};
    for (const Case& c : cases)
        Z80WriteCallbackWithCycle(&game, c.address, c.value, 1000);
    for (const Case& c : cases) {
        SoundWrite event;
        ASSERT_EQ(PopSoundWrite(&event), 1);
        EXPECT_EQ(event.kind, c.kind) << std::hex << c.address;
        EXPECT_EQ(event.value, c.value);
        EXPECT_EQ(event.cycle, 1000u);
    }
    // The last address write (0x28, port 0) is latched.
    EXPECT_EQ(state->fm.address, 0x28);
    EXPECT_EQ(state->fm.port_channel_base, 0);
    // The status byte comes back through the whole 0x4000-0x5FFF range.
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x4000, 1000), state->fm.status);
    EXPECT_EQ(Z80ReadCallbackWithCycle(&game, 0x5FFF, 1000), state->fm.status);

    // 0x7F11 is the PSG; 0x7F10 is its even byte and reaches nothing.
    ClearSoundWrites();
    Z80WriteCallbackWithCycle(&game, 0x7F10, 0x90, 2000);
    EXPECT_EQ(state->psg.tones[0].attenuation, 15);
    EXPECT_EQ(SoundWriteCount(), 0u);
    Z80WriteCallbackWithCycle(&game, 0x7F11, 0x90, 2000);
    EXPECT_EQ(state->psg.tones[0].attenuation, 0);
    SoundWrite event;
    ASSERT_EQ(PopSoundWrite(&event), 1);
    EXPECT_EQ(event.kind, 4);
    EXPECT_EQ(event.value, 0x90);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, Z80ReachesTheVDPPortsAndThe68000SideThroughTheFullMap)
{
    state->vdp.state.h40 = 0;
    state->current_line = 0x42;
    struct Case {
        uint16_t address;
        uint8_t value;          // expected byte
        const char* message;    // expected message after the prefix, or null
    };
    // Time 0 of a line in 256 pixels: the HV counter's low byte is 0x85.
    const Case cases[] = {
        {0x7F08, 0x42, nullptr},
        {0x7F09, 0x85, nullptr},
        {0x7F2F, 0x85, nullptr},    // the 32 bytes repeat through 0x7F00-0x7FFF
        {0x7FE8, 0x42, nullptr},
        {0x7F11, 0, "Attempted to read from PSG; this will freeze a real Orva Drive"},
        {0x7F18, 0, "Attempted to read invalid 68k address 0xC00018"},
        {0x7F1D, 0, "Attempted to read invalid 68k address 0xC0001C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address);
        ClearMessages();
        EXPECT_EQ(Z80ReadCallbackWithCycle(&game, c.address, 0), c.value);
        if (c.message == nullptr)
            EXPECT_TRUE(Messages().empty());
        else
            EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(c.message)});
    }

    // A 68000 held by a DMA makes the Z80 wait after its access to the 68000 side; RAM
    // and the YM2612 do not.
    struct HoldCase {
        uint16_t address;
        uint8_t held;
        uint8_t waiting;
    };
    const HoldCase holds[] = {{0x8000, 1, 1}, {0x7F09, 1, 1}, {0x8000, 0, 0}, {0x1000, 1, 0}, {0x4000, 1, 0}};
    for (const HoldCase& h : holds) {
        SCOPED_TRACE(testing::Message() << std::hex << h.address << " held " << (int)h.held);
        state->m68k_held_by_dma = h.held;
        state->z80_waiting_for_m68k_bus = 0;
        Z80ReadCallbackWithCycle(&game, h.address, 0);
        EXPECT_EQ(state->z80_waiting_for_m68k_bus, h.waiting);
        state->z80_waiting_for_m68k_bus = 0;
        Z80WriteCallbackWithCycle(&game, h.address | 0x0100, 0, 0);
        EXPECT_EQ(state->z80_waiting_for_m68k_bus, h.waiting);
    }
    state->m68k_held_by_dma = 0;
}

// ---------------------------------------------------------------------------
// The core log

TEST_F(CoreTest, LogCallbackGetsTheFormatAndItsArgumentsAndGuestTextOnlyAsAnArgument)
{
    ReadWord(0x800000);
    ASSERT_EQ(Log().formats.size(), 1u);
    EXPECT_EQ(Log().formats[0], "[M68K PC: 0x%06lX, Z80 PC: 0x%04X] Attempted to read invalid 68k address 0x%lX");
    state->z80.pc = 0x0ABC;
    state->m68k.program_counter = 0x00123A;
    ClearMessages();
    ReadWord(0x800002);
    EXPECT_EQ(Messages(), std::vector<std::string>{"[M68K PC: 0x00123A, Z80 PC: 0x0ABC] Attempted to read invalid 68k address 0x800002"});

    ClearMessages();
    VDPKDebugCallback(nullptr, "%s%n%x 100%");
    ASSERT_EQ(Log().formats.size(), 1u);
    EXPECT_EQ(Log().formats[0], "KDEBUG: %s");
    EXPECT_EQ(Log().texts[0], "KDEBUG: %s%n%x 100%");

    // With no callback an access has its bus result and nothing else.
    VoskODEmu_SetLogCallback(nullptr, nullptr);
    ClearMessages();
    EXPECT_EQ(ReadWord(0x800000), 0);
    EXPECT_TRUE(Log().formats.empty());
}
