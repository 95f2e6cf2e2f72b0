// The cartridge header's external-RAM record, the external RAM on the bus, and the
// core's save image.
#include "core_fixture.h"

#include <cstddef>
#include <cstring>
#include <random>

using namespace core_test;

namespace {

struct HeaderCase {
    const char* name;
    uint16_t type;
    uint32_t start;
    uint32_t end;
    uint64_t size;
    uint8_t data_width;
    uint8_t device_type;
    uint8_t non_volatile;
    std::vector<std::string> messages;
};

}  // namespace

class ExternalRAMTest : public CoreTest {
protected:
    // Writes a big-endian record at byte offset base of the image.
    void PutRecord(uint64_t base, uint16_t type, uint32_t start, uint32_t end)
    {
        const uint64_t w = (base + 0x1B0) / 2;
        cartridge[w] = 0x5241;
        cartridge[w + 1] = type;
        cartridge[w + 2] = (uint16_t)(start >> 16);
        cartridge[w + 3] = (uint16_t)start;
        cartridge[w + 4] = (uint16_t)(end >> 16);
        cartridge[w + 5] = (uint16_t)end;
    }
    // Parses the current image as a soft reset does, with the messages captured.
    void Parse()
    {
        VoskODEmu_SetCartridge(state, cartridge.data(), cartridge.size());
        ClearMessages();
        VoskODEmu_SoftReset(state, true, false);
    }
    void ClearHeaderArea()
    {
        for (size_t w = 0xD8; w < 0xF0; ++w)
            cartridge[w] = 0;
    }
};

TEST_F(ExternalRAMTest, HeaderRecordCases)
{
    const HeaderCase cases[] = {
        {"odd bytes, 16 KB", 0xF820, 0x200001, 0x200001 + 0x3FFE, 0x4000, 3, 1, 1, {}},
        {"both bytes, 64 KB", 0xE020, 0x200000, 0x20FFFF, 0x10000, 0, 1, 1, {}},
        {"volatile, even bytes, 8 KB", 0xB020, 0x200000, 0x201FFF, 0x2000, 2, 1, 0, {}},
        {"odd bytes at the even start", 0xF820, 0x200000, 0x203FFF, 0x10000, 3, 1, 1,
         {"Invalid external RAM start address - should be 0x200001, but was 0x200000"}},
        {"even start expected", 0xE020, 0x200001, 0x203FFF, 0x10000, 0, 1, 1,
         {"Invalid external RAM start address - should be 0x200000, but was 0x200001"}},
        {"end below the start", 0xE020, 0x200000, 0x1FFFFF, 0x10000, 0, 1, 1,
         {"Invalid external RAM end address - should be after start address but was before it instead"}},
        {"end far below the start", 0xE020, 0x200000, 0x000010, 0x10000, 0, 1, 1,
         {"Invalid external RAM end address - should be after start address but was before it instead"}},
        {"one byte past 64 KB", 0xE020, 0x200000, 0x210000, 0x10000, 0, 1, 1,
         {"External RAM is too large - must be 0x10000 bytes or less, but was 0x20000"}},
        {"end at the top of the address space", 0xE020, 0x200000, 0xFFFFFFFF, 0x10000, 0, 1, 1,
         {"External RAM is too large - must be 0x10000 bytes or less, but was 0x100000000"}},
        {"junk bits", 0xE021, 0x200000, 0x203FFF, 0x4000, 0, 1, 1,
         {"External RAM metadata data at cartridge address 0x1B2 has incorrect junk bits - should be 0xA000, but was 0xA001"}},
        {"device type 0", 0xE000, 0x200000, 0x203FFF, 0x4000, 0, 0, 1,
         {"Invalid external RAM device type - should be 1 or 2, but was 0"}},
        {"device type 2", 0xE040, 0x200000, 0x203FFF, 0x4000, 0, 2, 1,
         {"EEPROM external RAM is not yet supported - use SRAM instead"}},
        {"serial device", 0xE820, 0x200000, 0x203FFF, 0x4000, 1, 1, 1,
         {"EEPROM external RAM is not yet supported - use SRAM instead"}},
        {"every warning at once, then a bad start", 0xE8E1, 0x300000, 0x203FFF, 0x10000, 1, 7, 1,
         {"External RAM metadata data at cartridge address 0x1B2 has incorrect junk bits - should be 0xA000, but was 0xA001",
          "Invalid external RAM device type - should be 1 or 2, but was 7",
          "EEPROM external RAM is not yet supported - use SRAM instead",
          "Invalid external RAM start address - should be 0x200000, but was 0x300000"}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearHeaderArea();
        PutRecord(0, c.type, c.start, c.end);
        Parse();
        const ExternalRAM& info = state->external_ram_info;
        EXPECT_EQ(info.size, c.size);
        EXPECT_EQ(info.data_width, c.data_width);
        EXPECT_EQ(info.device_type, c.device_type);
        EXPECT_EQ(info.non_volatile, c.non_volatile);
        EXPECT_EQ(info.mapped, 0);   // a 3 MB image starts with the ROM visible
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(ExternalRAMTest, RecordFoundThroughTheIndirectBaseOnlyInsideTheImage)
{
    struct Case {
        const char* name;
        uint32_t pointer;       // the long at 0x1D4; the base is pointer + 1
        bool place_record;
        uint64_t size;
    };
    const Case cases[] = {
        {"record at 0x200 + 0x1B0", 0x000001FF, true, 0x4000},
        {"base past the image", 0x00FFFFFF, false, 0},
        // 0xFFFFFE50 + 0x1B0 wraps to 0 in 32 bits; the image starts with "RA" there.
        {"base that would wrap to the image start", 0xFFFFFE4F, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reboot();
        ClearHeaderArea();
        cartridge[0] = 0x5241;
        cartridge[1] = 0xE020;
        cartridge[2] = 0x0020;
        cartridge[0x1D4 / 2] = (uint16_t)(c.pointer >> 16);
        cartridge[0x1D6 / 2] = (uint16_t)c.pointer;
        if (c.place_record)
            PutRecord((uint64_t)c.pointer + 1, 0xE020, 0x200000, 0x203FFF);
        state->external_ram_info.size = 0;
        Parse();
        EXPECT_EQ(state->external_ram_info.size, c.size);
    }
    // An even word at 0x1D6 means no indirect record.
    Reboot();
    ClearHeaderArea();
    cartridge[0x1D6 / 2] = 0x01FE;
    PutRecord(0x1FF, 0xE020, 0x200000, 0x203FFF);
    state->external_ram_info.size = 0;
    Parse();
    EXPECT_EQ(state->external_ram_info.size, 0u);
}

TEST_F(ExternalRAMTest, ImageLengthDecidesMappingAndShortImagesKeepTheRecord)
{
    struct Case {
        size_t words;
        uint8_t mapped;
    };
    const Case cases[] = {{0x100000, 1}, {0x100001, 0}, {0x1000, 1}};
    for (const Case& c : cases) {
        Boot(c.words, 0);
        PutRecord(0, 0xE020, 0x200000, 0x203FFF);
        Parse();
        EXPECT_EQ(state->external_ram_info.mapped, c.mapped) << c.words;
        EXPECT_EQ(state->external_ram_info.size, 0x4000u);
    }

    // Fewer than 217 words: no record, the previous external RAM stays as it was.
    Boot(222, 0);
    PutRecord(0, 0xE020, 0x200000, 0x203FFF);
    cartridge.resize(216);   // the record's first word is word 216: cut off
    state->external_ram_info.size = 0x2000;
    state->external_ram_info.mapped = 1;
    Parse();
    EXPECT_EQ(state->external_ram_info.size, 0x2000u);
    EXPECT_EQ(state->external_ram_info.mapped, 1);
}

TEST_F(ExternalRAMTest, ExternalRAMOnTheBusByDataWidth)
{
    struct Case {
        uint16_t type;
        uint32_t start;
        uint8_t even_after, odd_after;  // bytes 0 and 1 after a word write of 0xABCD over 0x11, 0x22
    };
    const Case cases[] = {
        {0xE020, 0x200000, 0xAB, 0xCD},
        {0xF020, 0x200000, 0xAB, 0x22},
        {0xF820, 0x200001, 0x11, 0xCD},
        {0xE820, 0x200000, 0x11, 0x22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        Reboot();
        ClearHeaderArea();
        PutRecord(0, c.type, c.start, c.start + 0x3FFE);
        Parse();
        ASSERT_EQ(state->external_ram_info.size, 0x4000u);
        // The ROM shows at 0x200000 until the game maps the external RAM.
        EXPECT_EQ(ReadWord(0x200000), CartridgeWord(0x100000));
        WriteByte(0xA130F1, 0x01);
        EXPECT_EQ(state->external_ram_info.mapped, 1);
        state->external_ram[0] = 0x11;
        state->external_ram[1] = 0x22;
        ClearMessages();
        WriteWord(0x200000, 0xABCD);
        EXPECT_EQ(state->external_ram[0], c.even_after);
        EXPECT_EQ(state->external_ram[1], c.odd_after);
        EXPECT_EQ(ReadWord(0x200000), (c.even_after << 8) | c.odd_after);
        EXPECT_EQ(ReadWord(0x3FFFFE - 0x1FC000), (state->external_ram[0x3FFE] << 8) | state->external_ram[0x3FFF]);
        EXPECT_TRUE(Messages().empty());

        // Past the end: the first access is logged, every later one only counted.
        EXPECT_EQ(VoskODEmu_ExternalRAMStrayAccesses(), 0u);
        EXPECT_EQ(ReadWord(0x204000), 0xFFFF);
        WriteWord(0x204002, 0x1234);
        for (int i = 0; i < 1000; i++) ReadWord(0x204000 + 2 * (i & 0xFF));
        EXPECT_EQ(Messages(), (std::vector<std::string>{
                                  Prefixed("Attempted to read past the end of external RAM (0x4000 when the external RAM ends at 0x4000)"
                                           "; further accesses past the end are counted, not logged")}));
        EXPECT_EQ(VoskODEmu_ExternalRAMStrayAccesses(), 1002u);
        EXPECT_EQ(state->external_ram[0x4002], 0) << "a write past the end stores nothing";

        // A soft reset starts a new count, and the first access after it is logged again.
        Parse();
        EXPECT_EQ(VoskODEmu_ExternalRAMStrayAccesses(), 0u);
        WriteByte(0xA130F1, 0x01);
        ClearMessages();  // the record's own remarks
        WriteWord(0x204002, 0x1234);
        EXPECT_EQ(Messages(), (std::vector<std::string>{
                                  Prefixed("Attempted to write past the end of external RAM (0x4002 when the external RAM ends at 0x4000)"
                                           "; further accesses past the end are counted, not logged")}));

        // A byte write of 0 unmaps it; the even byte of the control register does nothing.
        WriteByte(0xA130F0, 0x00);
        EXPECT_EQ(state->external_ram_info.mapped, 1);
        WriteByte(0xA130F1, 0x00);
        EXPECT_EQ(ReadWord(0x200000), CartridgeWord(0x100000));
    }
}

// The hook that tells the host the save RAM may have changed: every write that stores a
// byte, a reset and a loaded image; never a read, a write past the end or a serial device.
static int s_external_ram_marks;
static void count_external_ram_mark() { ++s_external_ram_marks; }

TEST_F(ExternalRAMTest, HostHearsOfEveryChangeOfTheExternalRAM)
{
    struct Case {
        uint16_t type;
        uint32_t start;
        int marks_per_write;  // a serial device (data width 1) stores nothing
    };
    const Case cases[] = {{0xE020, 0x200000, 1}, {0xF020, 0x200000, 1}, {0xF820, 0x200001, 1}, {0xE820, 0x200000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        Reboot();  // the fixture's hooks afresh
        g_voskodemu_hooks.external_ram_written = count_external_ram_mark;
        ClearHeaderArea();
        PutRecord(0, c.type, c.start, c.start + 0x3FFE);
        s_external_ram_marks = 0;
        Parse();
        EXPECT_EQ(s_external_ram_marks, 1) << "a soft reset reads the record (the size may change)";
        WriteByte(0xA130F1, 0x01);
        s_external_ram_marks = 0;
        ReadWord(0x200000);
        ReadWord(0x204000);
        WriteWord(0x204002, 0x1234);
        EXPECT_EQ(s_external_ram_marks, 0) << "reads and writes past the end";
        WriteWord(0x200000, 0xABCD);
        WriteByte(0x200011, 0x5A);
        EXPECT_EQ(s_external_ram_marks, 2 * c.marks_per_write);
    }
    std::vector<uint8_t> image(VoskODEmu_SaveStateSize());
    VoskODEmu_SaveState(state, image.data());
    s_external_ram_marks = 0;
    VoskODEmu_LoadState(state, image.data());
    EXPECT_EQ(s_external_ram_marks, 1);
}

TEST_F(ExternalRAMTest, ControlRegisterDoesNothingWithoutDeclaredExternalRAM)
{
    ClearHeaderArea();
    Parse();
    ASSERT_EQ(state->external_ram_info.size, 0u);
    WriteByte(0xA130F1, 0x01);
    EXPECT_EQ(state->external_ram_info.mapped, 0);
    EXPECT_EQ(ReadWord(0x200000), CartridgeWord(0x100000));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExternalRAMTest, ASizeBeyondTheArrayNeverReachesPastIt)
{
    // A damaged state image can carry any size; the bus still stops at the 64 KB array,
    // whose neighbour in the record is the external RAM's own description.
    struct Case {
        uint32_t address;
        bool write;
    };
    const Case cases[] = {
        {0x210000, false}, {0x210000, true}, {0x3FFFFE, false}, {0x3FFFFE, true}, {0x20FFFE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << (c.write ? " write" : " read"));
        Reboot();
        state->external_ram_info = {};
        state->external_ram_info.size = 0x200000;
        state->external_ram_info.mapped = 1;
        const ExternalRAM before = state->external_ram_info;
        ClearMessages();
        if (c.write) {
            WriteWord(c.address, 0xABCD);
        } else {
            EXPECT_EQ(ReadWord(c.address), 0xFFFF);
        }
        EXPECT_EQ(memcmp(&state->external_ram_info, &before, sizeof(before)), 0);
        const uint32_t offset = c.address & 0x1FFFFE;
        if (offset < 0x10000) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(state->external_ram[offset], 0xAB);
            EXPECT_EQ(state->external_ram[offset + 1], 0xCD);
        } else {
            char expected[160];
            snprintf(expected, sizeof(expected),
                     "Attempted to %s past the end of external RAM (0x%X when the external RAM ends at 0x10000)"
                     "; further accesses past the end are counted, not logged",
                     c.write ? "write" : "read", offset);
            EXPECT_EQ(Messages(), std::vector<std::string>{Prefixed(expected)});
        }
    }
}

// ---------------------------------------------------------------------------
// Save image

TEST_F(CoreTest, SaveImageHoldsEveryPartOfTheRecordAndNothingElse)
{
    // What the image holds: everything from the work RAM to the end of the record, and
    // every device record without its configuration bytes. Everything else (host links,
    // controller manager, console identity, configuration bytes, padding between
    // records) is left as it is by a load.
    struct Range {
        size_t offset, size;
    };
    const Range held[] = {
        {offsetof(VoskODEmu, work_ram), sizeof(VoskODEmu) - offsetof(VoskODEmu, work_ram)},
        {offsetof(VoskODEmu, m68k), sizeof(Vosk68000_State)},
        {offsetof(VoskODEmu, z80), sizeof(VoskZ80_State)},
        {offsetof(VoskODEmu, vdp) + offsetof(VDP, state), sizeof(VDP_State)},
        {offsetof(VoskODEmu, fm) + offsetof(FM_State, channels), sizeof(FM_State) - offsetof(FM_State, channels)},
        {offsetof(VoskODEmu, psg) + offsetof(PSG_State, tones), sizeof(PSG_State) - offsetof(PSG_State, tones)},
        {offsetof(VoskODEmu, sub_m68k), sizeof(Vosk68000_State)},
        {offsetof(VoskODEmu, cdc), sizeof(CDC_State)},
        {offsetof(VoskODEmu, cdda) + offsetof(CDDA_State, volume), sizeof(CDDA_State) - offsetof(CDDA_State, volume)},
        {offsetof(VoskODEmu, pcm) + offsetof(PCM_State, channels), sizeof(PCM_State) - offsetof(PCM_State, channels)},
    };
    std::vector<bool> is_held(sizeof(VoskODEmu), false);
    size_t held_bytes = 0;
    for (const Range& r : held) {
        held_bytes += r.size;
        for (size_t i = r.offset; i < r.offset + r.size; ++i)
            is_held[i] = true;
    }
    EXPECT_EQ(VoskODEmu_SaveStateSize(), held_bytes);
    // The configuration bytes are not held.
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, fm) + offsetof(FM_State, dac_disabled)]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, vdp) + offsetof(VDP, extra_width_tiles)]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, psg) + 3]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, pcm) + 7]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, cdda)]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, tv_standard)]);
    EXPECT_FALSE(is_held[offsetof(VoskODEmu, controller_manager)]);

    std::mt19937 random(1234);
    std::vector<uint8_t> saved_record(sizeof(VoskODEmu));
    std::vector<uint8_t> other_record(sizeof(VoskODEmu));
    for (uint8_t& b : saved_record)
        b = (uint8_t)random();
    for (uint8_t& b : other_record)
        b = (uint8_t)random();

    std::vector<uint8_t> image(VoskODEmu_SaveStateSize());
    memcpy(state, saved_record.data(), sizeof(VoskODEmu));
    VoskODEmu_SaveState(state, image.data());
    memcpy(state, other_record.data(), sizeof(VoskODEmu));
    VoskODEmu_LoadState(state, image.data());
    std::vector<uint8_t> loaded(sizeof(VoskODEmu));
    memcpy(loaded.data(), state, sizeof(VoskODEmu));
    Reboot();

    size_t wrong = 0;
    for (size_t i = 0; i < sizeof(VoskODEmu); ++i) {
        const uint8_t expected = is_held[i] ? saved_record[i] : other_record[i];
        if (loaded[i] != expected && wrong++ < 5)
            ADD_FAILURE() << "byte " << i << (is_held[i] ? " (loaded)" : " (kept)");
    }
    EXPECT_EQ(wrong, 0u);
}
