// The CD add-on on the buses: idle in this program's configuration, and its memories,
// registers, BIOS and backup-RAM calls when attached.
#include "../core_fixture.h"

#include <map>
#include <string>

using namespace core_test;

namespace {

// Backup-RAM files the frontend would keep, by name.
struct SaveFiles {
    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<std::string> names_asked;
    std::string open;
    size_t read_position;
    std::vector<uint8_t> written;
    bool writing;
    std::vector<uint32_t> seeks;
};

SaveFiles& Files()
{
    static SaveFiles files;
    return files;
}

const VoskODEmu_Callbacks& CDCallbacks()
{
    static VoskODEmu_Callbacks callbacks = [] {
        VoskODEmu_Callbacks c = TestCallbacks();
        c.save_size = [](void*, const char* name, size_t* size) {
            Files().names_asked.push_back(name);
            auto it = Files().files.find(name);
            if (it == Files().files.end())
                return false;
            *size = it->second.size();
            return true;
        };
        c.save_opened_read = [](void*, const char* name) {
            Files().names_asked.push_back(name);
            if (Files().files.count(name) == 0)
                return false;
            Files().open = name;
            Files().read_position = 0;
            return true;
        };
        c.save_read = [](void*) -> int16_t {
            const std::vector<uint8_t>& data = Files().files[Files().open];
            if (Files().read_position >= data.size())
                return -1;
            return data[Files().read_position++];
        };
        c.save_opened_write = [](void*, const char* name) {
            Files().names_asked.push_back(name);
            Files().open = name;
            Files().written.clear();
            Files().writing = true;
            return true;
        };
        c.save_written = [](void*, uint8_t byte) { Files().written.push_back(byte); };
        c.save_closed = [](void*) {
            if (Files().writing)
                Files().files[Files().open] = Files().written;
            Files().writing = false;
        };
        c.save_removed = [](void*, const char* name) {
            Files().names_asked.push_back(name);
            return Files().files.erase(name) != 0;
        };
        c.cd_seeked = [](void*, uint32_t sector) { Files().seeks.push_back(sector); };
        return c;
    }();
    return callbacks;
}

}  // namespace

class CDAddOnTest : public CoreTest {
protected:
    SyncContext sub = {};

    void Attach()
    {
        configuration.cd_add_on_attached = 1;
        VoskODEmu_SetLogCallback(nullptr, nullptr);
        memset(state, 0, sizeof(*state));
        VoskODEmu_Initialise(state, &configuration, &CDCallbacks());
        VoskODEmu_SetCartridge(state, cartridge.data(), cartridge.size());
        VoskODEmu_HardReset(state, true, false);
        VoskODEmu_InitialiseSyncContext(state, &game);
        VoskODEmu_InitialiseSyncContext(state, &sub);
        VoskODEmu_SetLogCallback(CaptureLog, nullptr);
        Log() = Captured();
        Files() = SaveFiles();
    }
    uint16_t SubRead(uint32_t address) { return OCDM68kReadCallbackWithCycle(&sub, address >> 1, true, true, 0); }
    void SubWrite(uint32_t address, uint16_t value, bool high = true, bool low = true)
    {
        OCDM68kWriteCallbackWithCycle(&sub, address >> 1, high, low, value, 0);
    }
    void SubWriteBytes(uint32_t address, const char* bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const uint32_t a = address + (uint32_t)i;
            const uint8_t b = (uint8_t)bytes[i];
            OCDM68kWriteCallbackWithCycle(&sub, a >> 1, !(a & 1), a & 1, (uint16_t)(b << 8 | b), 0);
        }
    }
    // A call of a boot-ROM entry point: the sub-CPU fetches the entry with its PC there.
    uint16_t Call(uint32_t entry, uint16_t code)
    {
        state->sub_m68k.program_counter = entry;
        state->sub_m68k.data_registers[0] = code;
        return SubRead(entry);
    }
    bool Carry() const { return state->sub_m68k.status_register & 1; }
};

TEST_F(CDAddOnTest, IdleInTheProgramsConfiguration)
{
    static VoskODEmu before;
    before = *state;
    const uint32_t addresses[] = {0x400000, 0x400072, 0x420000, 0x600000, 0x7FFFFE, 0xA12000, 0xA12002, 0xA1200E, 0xA12010, 0xA12FFE};
    for (uint32_t address : addresses) {
        EXPECT_EQ(ReadWord(address), 0) << std::hex << address;
        WriteWord(address, 0xFFFF);
        WriteByte(address + 1, 0x03);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(memcmp(&before.cd, &state->cd, sizeof(CD_AddOn)), 0);

    // A frame leaves the sub-CPU held and every add-on block as it was.
    static uint64_t pcm_frames;
    pcm_frames = 0;
    static VoskODEmu_Callbacks callbacks = TestCallbacks();
    callbacks.pcm_audio = [](void*, VoskODEmu* s, size_t frames, VoskODEmu_AudioGenerator generator) {
        std::vector<int16_t> buffer(frames * 2, 0);
        generator(s, buffer.data(), frames);
        for (int16_t sample : buffer)
            EXPECT_EQ(sample, 0);
        pcm_frames += frames;
    };
    state->callbacks = &callbacks;
    VoskODEmu_Iterate(state);
    VoskODEmu_Iterate(state);
    EXPECT_EQ(memcmp(&before.cd, &state->cd, sizeof(CD_AddOn)), 0);
    EXPECT_EQ(memcmp(&before.cdc, &state->cdc, sizeof(CDC_State)), 0);
    EXPECT_EQ(memcmp(&before.cdda, &state->cdda, sizeof(CDDA_State)), 0);
    EXPECT_EQ(pcm_frames, 2u * (834166 / 1536));
    EXPECT_EQ(state->cd.sub_reset_held, 1);
    EXPECT_EQ(state->cd.sub_bus_requested, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CDAddOnTest, MainCPUSeesBootROMPRGRAMAndWordRAMWhenAttached)
{
    Attach();
    EXPECT_EQ(ReadWord(0x400072), 0xFFFF);          // the H-int vector override
    WriteWord(0xA12006, 0x1234);
    EXPECT_EQ(ReadWord(0x400072), 0x1234);
    EXPECT_EQ(ReadWord(0xA12006), 0x1234);
    EXPECT_EQ(ReadWord(0x400100), orvacd_boot_rom[0x80]);
    WriteWord(0x400100, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed("Attempted to write to BIOS (0x100)")});

    // PRG-RAM through the window while the sub-CPU's bus is requested (after power-on).
    ClearMessages();
    WriteWord(0xA12002, 0x0080);                    // bank 2
    WriteWord(0x420010, 0xBEEF);
    EXPECT_EQ(state->cd.prg_ram[2 * 0x10000 + 8], 0xBEEF);
    EXPECT_EQ(ReadWord(0x420010), 0xBEEF);
    // Without the bus: refused.
    WriteWord(0xA12000, 0x0001);                    // release the sub-CPU's reset, no bus request
    EXPECT_EQ(ReadWord(0x420010), 0);
    WriteWord(0x420010, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Prefixed("Attempted to read from PRG-RAM while SUB-CPU has it"),
                                                    Prefixed("Attempted to write to PRG-RAM while SUB-CPU has it")}));

    // WORD-RAM in 2 Mbit mode belongs to the main CPU until it hands it over.
    ClearMessages();
    WriteWord(0x600000 + 0x3FFFE, 0x5151);
    EXPECT_EQ(state->cd.word_ram[0x1FFFF], 0x5151);
    WriteByte(0xA12003, 0x02);
    EXPECT_EQ(state->cd.word_ram_ret, 0);
    EXPECT_EQ(state->cd.word_ram_dmna, 1);
    EXPECT_EQ(ReadWord(0x600000), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed("MAIN-CPU attempted to read from WORD-RAM while SUB-CPU has it")});
    EXPECT_EQ(ReadWord(0xA10000) & 0xFF, 0x80);     // version: add-on present
}

TEST_F(CDAddOnTest, WordRAMDMALagsByOneWord)
{
    Attach();
    state->cd.word_ram[0] = 0x1111;
    state->cd.word_ram[1] = 0x2222;
    EXPECT_EQ(VDPReadCallback(&game, 0x600000, 0), 0u);
    EXPECT_EQ(VDPReadCallback(&game, 0x600002, 0), 0x1111u);
    EXPECT_EQ(VDPReadCallback(&game, 0x600004, 0), 0x2222u);
    EXPECT_EQ(ReadWord(0x600000), 0x1111);          // the 68000's own reads do not lag
}

TEST_F(CDAddOnTest, PRGRAMWriteProtectionCountsInUnitsOf512Bytes)
{
    Attach();
    WriteWord(0xA12002, 0x0200);                    // write protect 2: the first 1,024 bytes
    struct Case {
        uint32_t byte_offset;
        bool stored;
    };
    const Case cases[] = {{0, false}, {0x3FE, false}, {0x400, true}, {0x1000, true}};
    for (const Case& c : cases) {
        ClearMessages();
        WriteWord(0x420000 + c.byte_offset, 0x4242);   // bank 0 via the main CPU's window
        EXPECT_EQ(state->cd.prg_ram[c.byte_offset / 2] == 0x4242, c.stored) << std::hex << c.byte_offset;
        EXPECT_EQ(Messages().empty(), c.stored);
        state->cd.prg_ram[c.byte_offset / 2] = 0;
        SubWrite(c.byte_offset, 0x4343);
        EXPECT_EQ(state->cd.prg_ram[c.byte_offset / 2] == 0x4343, c.stored) << std::hex << c.byte_offset;
    }
}

TEST_F(CDAddOnTest, CommunicationFlagHalvesBelongToOneSideEach)
{
    Attach();
    WriteWord(0xA1200E, 0xABCD);
    EXPECT_EQ(state->cd.communication_flag, 0xAB00);
    SubWrite(0xFF800E, 0x1234);
    EXPECT_EQ(state->cd.communication_flag, 0xAB34);
    EXPECT_EQ(ReadWord(0xA1200E), 0xAB34);
    EXPECT_EQ(SubRead(0xFF800E), 0xAB34);
    EXPECT_EQ(Log().texts.size(), 2u);   // one refused half each

    // Commands go one way, statuses the other.
    WriteWord(0xA12012, 0x7777);
    EXPECT_EQ(SubRead(0xFF8012), 0x7777);
    SubWrite(0xFF8024, 0x6666);
    EXPECT_EQ(ReadWord(0xA12024), 0x6666);
    ClearMessages();
    WriteWord(0xA12024, 1);
    SubWrite(0xFF8012, 1);
    EXPECT_EQ(state->cd.status[2], 0x6666);
    EXPECT_EQ(state->cd.command[1], 0x7777);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(CDAddOnTest, TimerAndInterruptMaskRegisters)
{
    Attach();
    struct Case {
        uint8_t value;
        uint64_t interval;
    };
    const Case cases[] = {{0, 0}, {1, 2 * 1536}, {255, 256 * 1536}};
    for (const Case& c : cases) {
        SubWrite(0xFF8030, c.value, false, true);
        EXPECT_EQ(state->cd.timer_reload, c.interval);
        EXPECT_EQ(state->cd.sub_countdown, c.interval);
    }
    SubWrite(0xFF8032, 0x7E, false, true);
    EXPECT_EQ(SubRead(0xFF8032), 0x7E);
    state->cd.graphics_done_pending = 1;
    SubWrite(0xFF8032, 0x7C, false, true);          // level 1 off
    EXPECT_EQ(state->cd.graphics_done_pending, 0);
    EXPECT_EQ(state->cd.interrupt_enabled[1], 0);
    EXPECT_EQ(state->cd.interrupt_enabled[2], 1);
}

TEST_F(CDAddOnTest, GraphicsRegistersKeepTheirFieldsAndTheOperationEndsWithItsInterrupt)
{
    Attach();
    struct Field {
        uint32_t address;
        uint16_t written, read_back;
    };
    const Field fields[] = {
        {0xFF8058, 0xFFFF, 0x0007}, {0xFF805A, 0xFFFF, 0xFFFF}, {0xFF805C, 0x1234, 0x0034}, {0xFF805E, 0xBEEF, 0xBEEF},
        {0xFF8060, 0xFFFF, 0x003F}, {0xFF8062, 0xFFFF, 0xFFFF}, {0xFF8064, 0x01FF, 0x00FF},
    };
    for (const Field& f : fields) {
        SubWrite(f.address, f.written);
        EXPECT_EQ(SubRead(f.address), f.read_back) << std::hex << f.address;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SubRead(0xFF8066), 0);
    EXPECT_EQ(Log().texts, std::vector<std::string>{"Attempted to read trace table address register at 0x0"});

    // Writing the trace-table address runs the operation; it ends by clearing the vertical
    // dot size and, with level 1 enabled, leaving the interrupt pending, even with no lines.
    struct Case {
        uint8_t mask;                   // 0xFF8032
        uint8_t vertical_dots;
        uint8_t pending;
    };
    const Case cases[] = {{0x02, 4, 1}, {0x02, 0, 1}, {0x1C, 4, 0}, {0x00, 0, 0}};
    for (const Case& c : cases) {
        state->cd.graphics_done_pending = 0;
        SubWrite(0xFF8032, c.mask, false, true);
        SubWrite(0xFF8062, 8);
        SubWrite(0xFF8064, c.vertical_dots);
        SubWrite(0xFF8066, 0x2000);
        EXPECT_EQ(SubRead(0xFF8064), 0);
        EXPECT_EQ(state->cd.graphics_done_pending, c.pending) << (int)c.mask << " " << (int)c.vertical_dots;
    }
}

TEST_F(CDAddOnTest, SubCPUWordRAMByModeAndOwner)
{
    Attach();
    state->cd.word_ram[0x100] = 0xAAAA;
    state->cd.word_ram[0x201] = 0xBBBB;
    // 2 Mbit, main CPU owns it: refused.
    EXPECT_EQ(SubRead(0x080200), 0);
    // Hand it to the sub-CPU.
    WriteByte(0xA12003, 0x02);
    EXPECT_EQ(SubRead(0x080200), 0xAAAA);
    EXPECT_EQ(SubRead(0x0C0000), 0);                // the 1 Mbit view in 2 Mbit mode
    // 1 Mbit mode with RET 0: the sub-CPU sees bank 1 at 0x0C0000.
    SubWrite(0xFF8002, 0x0004, false, true);
    EXPECT_EQ(state->cd.word_ram_1m_mode, 1);
    EXPECT_EQ(SubRead(0x0C0000 + 0x200), 0xBBBB);
    EXPECT_EQ(SubRead(0x080000), 0);
    EXPECT_EQ(Log().texts.size(), 3u);
}

TEST_F(CDAddOnTest, BIOSCallsDriveTheDataControllerAndCDAudio)
{
    Attach();
    // Call 0x21 with first 100 and last 90 seeks to 100 with no limit.
    state->sub_m68k.address_registers[0] = 0x1000;
    SubWrite(0x1000, 0x0000);
    SubWrite(0x1002, 100);
    SubWrite(0x1004, 0x0000);
    SubWrite(0x1006, 90);
    EXPECT_EQ(Call(0x5F22, 0x21), 0x4E75);
    EXPECT_EQ(Files().seeks, std::vector<uint32_t>{100});
    EXPECT_EQ(state->cdc.sectors_remaining, 0u);
    EXPECT_EQ(state->cdc.reading, 1);
    EXPECT_EQ(state->cdc.current_sector, 105u);     // five buffered at once

    Call(0x5F22, 0x02);
    EXPECT_EQ(state->cdda.paused, 1);
    Call(0x5F22, 0x04);
    EXPECT_EQ(state->cdda.paused, 0);
    state->sub_m68k.data_registers[1] = 0x8200;
    Call(0x5F22, 0x85);
    EXPECT_EQ(state->cdda.master_volume, 0x200);
    state->sub_m68k.data_registers[1] = 0x37;
    Call(0x5F22, 0x83);
    EXPECT_EQ(state->sub_m68k.data_registers[0], 0x37u);
    EXPECT_EQ(state->sub_m68k.data_registers[1], 0xFFu);

    ClearMessages();
    Call(0x5F22, 0x99);
    EXPECT_EQ(Messages(), std::vector<std::string>{"UNRECOGNISED BIOS CALL DETECTED (0x99)"});

    // Away from the entry the same address is plain PRG-RAM.
    state->cd.prg_ram[0x5F22 / 2] = 0x1357;
    state->sub_m68k.program_counter = 0x1000;
    EXPECT_EQ(SubRead(0x5F22), 0x1357);
}

TEST_F(CDAddOnTest, BackupRAMCallsUseBothFileFormsAndRefuseBadNames)
{
    Attach();
    state->sub_m68k.address_registers[0] = 0x2000;
    state->sub_m68k.address_registers[1] = 0x3000;
    SubWriteBytes(0x2000, "SAVE_DATA01", 11);

    // Only the second form exists: 32-byte blocks, 0xFF in D1's low byte.
    Files().files["SAVE_DATA01.wp.brm"] = std::vector<uint8_t>(96, 0x5A);
    Call(0x5F16, 2);
    EXPECT_FALSE(Carry());
    EXPECT_EQ(state->sub_m68k.data_registers[0] & 0xFFFF, 3u);
    EXPECT_EQ(state->sub_m68k.data_registers[1] & 0xFF, 0xFFu);
    EXPECT_EQ(Files().names_asked, (std::vector<std::string>{"SAVE_DATA01.brm", "SAVE_DATA01.wp.brm"}));

    // Read it into the sub-CPU's memory.
    Call(0x5F16, 3);
    EXPECT_FALSE(Carry());
    EXPECT_EQ(state->cd.prg_ram[0x3000 / 2], 0x5A5A);
    EXPECT_EQ(state->cd.prg_ram[(0x3000 + 94) / 2], 0x5A5A);
    EXPECT_EQ(state->cd.prg_ram[(0x3000 + 96) / 2], 0);

    // Write one 64-byte block in the normal form, then verify it.
    SubWriteBytes(0x200B, "\0", 1);
    SubWrite(0x200C, 1);
    for (uint32_t i = 0; i < 64; i += 2)
        SubWrite(0x3000 + i, (uint16_t)(i << 8 | (i + 1)));
    Call(0x5F16, 4);
    EXPECT_FALSE(Carry());
    ASSERT_EQ(Files().files["SAVE_DATA01.brm"].size(), 64u);
    EXPECT_EQ(Files().files["SAVE_DATA01.brm"][63], 63);
    Call(0x5F16, 8);
    EXPECT_FALSE(Carry());
    SubWrite(0x303E, 0);
    Call(0x5F16, 8);
    EXPECT_TRUE(Carry());

    // Removing deletes both forms.
    Call(0x5F16, 5);
    EXPECT_FALSE(Carry());
    EXPECT_TRUE(Files().files.empty());
    Call(0x5F16, 5);
    EXPECT_TRUE(Carry());

    // Names with anything but letters, digits and '_' never reach the frontend.
    const char* bad_names[] = {"../../etc/p", "SAVE.DATA01", "SAVE/DATA01", "SAVE\\DATA01", "SAVE DATA01", "SAVE\0DATA01"};
    for (const char* bad : bad_names) {
        SubWriteBytes(0x2000, bad, 11);
        Files().names_asked.clear();
        Files().files["x"] = {1};
        const uint16_t codes[] = {2, 3, 4, 5, 8};
        for (uint16_t code : codes) {
            Call(0x5F16, code);
            EXPECT_TRUE(Carry()) << bad << " code " << code;
        }
        EXPECT_TRUE(Files().names_asked.empty()) << bad;
    }
}

namespace {

// A synthetic disc: sector s byte i = (s * 7 + i) & 0xFF, except the boot sector's
// program records.
struct BootDisc {
    uint32_t position;
    std::vector<uint32_t> seeks;
};

BootDisc& Disc()
{
    static BootDisc disc;
    return disc;
}

uint8_t DiscByte(uint32_t sector, uint32_t i)
{
    return (uint8_t)(sector * 7 + i);
}

void PutLong(uint8_t* at, uint32_t value)
{
    at[0] = (uint8_t)(value >> 24);
    at[1] = (uint8_t)(value >> 16);
    at[2] = (uint8_t)(value >> 8);
    at[3] = (uint8_t)value;
}

}  // namespace

TEST_F(CDAddOnTest, BootFromTheDiscLoadsBothProgramsAndSwapsTheMap)
{
    static VoskODEmu_Callbacks callbacks = TestCallbacks();
    callbacks.cd_seeked = [](void*, uint32_t sector) {
        Disc().position = sector;
        Disc().seeks.push_back(sector);
    };
    callbacks.cd_sector_read = [](void*, uint8_t* buffer) {
        const uint32_t sector = Disc().position++;
        for (uint32_t i = 0; i < 2048; ++i)
            buffer[i] = DiscByte(sector, i);
        if (sector == 0) {
            PutLong(buffer + 0x30, 0x800);      // initial program: sector 1
            PutLong(buffer + 0x34, 0x1000);
            PutLong(buffer + 0x40, 0x1000);     // system program: sector 2, 4 sectors
            PutLong(buffer + 0x44, 0x1801);
        }
    };
    Disc() = BootDisc();
    configuration = {};
    memset(state, 0, sizeof(*state));
    VoskODEmu_Initialise(state, &configuration, &callbacks);
    VoskODEmu_SetCartridge(state, cartridge.data(), cartridge.size());
    VoskODEmu_HardReset(state, false, true);
    VoskODEmu_InitialiseSyncContext(state, &game);

    EXPECT_EQ(Disc().seeks, (std::vector<uint32_t>{0, 1, 2}));
    const CD_AddOn& cd = state->cd;
    auto prg_byte = [&](uint32_t b) { return (uint8_t)(b & 1 ? cd.prg_ram[b / 2] : cd.prg_ram[b / 2] >> 8); };
    auto word_byte = [&](uint32_t b) { return (uint8_t)(b & 1 ? cd.word_ram[b / 2] : cd.word_ram[b / 2] >> 8); };
    // The system program (sectors 2 to 5) lies over the boot sector's copy at 0x6000.
    for (uint32_t b = 0; b < 4 * 2048; b += 97)
        ASSERT_EQ(prg_byte(0x6000 + b), DiscByte(2 + b / 2048, b % 2048)) << b;
    EXPECT_EQ(prg_byte(0x6000 + 4 * 2048), 0);
    // WORD-RAM: 1,536 bytes of the boot sector from 0x200, then 32 sectors of the initial program.
    for (uint32_t b = 0; b < 0x600; b += 31)
        ASSERT_EQ(word_byte(b), DiscByte(0, 0x200 + b)) << b;
    for (uint32_t b = 0; b < 32 * 2048; b += 101)
        ASSERT_EQ(word_byte(0x600 + b), DiscByte(1 + b / 2048, b % 2048)) << b;
    // Work RAM starts with the first 32 KB of WORD-RAM.
    EXPECT_EQ(memcmp(state->work_ram, cd.word_ram, 32768), 0);
    EXPECT_EQ(cd.word_ram_ret, 0);
    EXPECT_EQ(cd.word_ram_dmna, 0);

    // Booted from the disc, the CD area is the lower half and the cartridge the upper.
    EXPECT_EQ(state->cartridge_inserted, 0);
    EXPECT_EQ(ReadWord(0x400000), CartridgeWord(0));
    EXPECT_EQ(ReadWord(0x000072), 0xFFFF);
}
