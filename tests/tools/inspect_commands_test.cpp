// Video and sound-chip inspection over a real connection: the devices are put into a
// known state through the 68000 bus, as the game would, and the replies must show it.
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/bus.h"
#include "tests/tools/server_fixture.h"

namespace {

// The VRAM write command long for address a, and the CRAM and VSRAM write commands.
uint32_t vram_write(uint32_t a) { return ((0x4000u | (a & 0x3FFF)) << 16) | (a >> 14); }
uint32_t cram_write(uint32_t a) { return ((0xC000u | (a & 0x3FFF)) << 16) | (a >> 14); }
uint32_t vsram_write(uint32_t a) { return ((0x4000u | (a & 0x3FFF)) << 16) | 0x10 | (a >> 14); }

class InspectCommands : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        m68k_write16(0xC00004, 0x8104);  // mode 5: all registers writable
        m68k_write16(0xC00004, 0x8F02);  // auto-increment 2
        m68k_write16(0xC00004, 0x8230);  // plane A at 0xC000
        m68k_write16(0xC00004, 0x8407);  // plane B at 0xE000
        m68k_write32(0xC00004, vram_write(0xFFE0));
        for (uint16_t w : {0x1234, 0x5678, 0x9ABC, 0xDEF0}) m68k_write16(0xC00000, w);
        m68k_write32(0xC00004, vram_write(0x0000));
        m68k_write16(0xC00000, 0xA55A);
        m68k_write32(0xC00004, cram_write(2));   // CRAM entry 1
        m68k_write16(0xC00000, 0x0EEE);
        m68k_write16(0xC00000, 0x0246);
        m68k_write32(0xC00004, vsram_write(0));  // VSRAM entries 0 and 1
        m68k_write16(0xC00000, 0x0123);
        m68k_write16(0xC00000, 0x07FF);
    }
};

TEST_F(InspectCommands, ReadVramChecksItsWindowAgainstTheVideoMemory) {
    struct Case {
        const char* fields;
        std::string reply;
    };
    const Case cases[] = {
        {"\"addr\":\"FFF8\",\"size\":8", "{\"id\":1,\"ok\":true,\"addr\":\"0xFFF8\",\"size\":8,\"hex\":\"0000000000000000\"}"},
        {"\"addr\":\"0xFFE0\",\"size\":8", "{\"id\":1,\"ok\":true,\"addr\":\"0xFFE0\",\"size\":8,\"hex\":\"123456789ABCDEF0\"}"},
        {"\"addr\":\"FFE0\",\"size\":33", server_test_err(1, "addr+size exceeds 64KB VRAM")},
        {"\"addr\":\"FFFFFFF0\",\"size\":32", server_test_err(1, "addr+size exceeds 64KB VRAM")},
        {"\"addr\":\"0\",\"size\":0", server_test_err(1, "size must be 1-4096")},
        {"\"addr\":\"0\",\"size\":4097", server_test_err(1, "size must be 1-4096")},
        {"\"addr\":0", server_test_err(1, "missing addr")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":1,\"cmd\":\"read_vram\",") + c.fields + "}"), c.reply) << c.fields;
    // The default size is 32 bytes, and the window may end at the last byte.
    std::string last = ask("{\"id\":2,\"cmd\":\"read_vram\",\"addr\":\"FFE0\"}");
    EXPECT_EQ(last, "{\"id\":2,\"ok\":true,\"addr\":\"0xFFE0\",\"size\":32,\"hex\":\"123456789ABCDEF0" +
                        std::string(48, '0') + "\"}");
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"read_vram\",\"addr\":\"0\",\"size\":2}"),
              "{\"id\":3,\"ok\":true,\"addr\":\"0x0000\",\"size\":2,\"hex\":\"A55A\"}");
}

TEST_F(InspectCommands, ColourAndScrollMemoriesAreListedWhole) {
    EXPECT_EQ(ask("{\"id\":4,\"cmd\":\"read_cram\"}"),
              "{\"id\":4,\"ok\":true,\"entries\":64,\"hex\":\"00000EEE0246" + std::string(61 * 4, '0') + "\"}");
    std::string vsram = "291,2047";
    for (int i = 2; i < 40; i++) vsram += ",0";
    // Entries 40 to 63 mirror entries 0 and 1.
    for (int i = 40; i < 64; i++) vsram += (i % 2 == 0) ? ",291" : ",2047";
    EXPECT_EQ(ask("{\"id\":5,\"cmd\":\"read_vsram\"}"), "{\"id\":5,\"ok\":true,\"vsram\":[" + vsram + "]}");
}

TEST_F(InspectCommands, VdpStateShowsRegistersAndTheMemoriesItsListNames) {
    std::string bare = ask("{\"id\":6,\"cmd\":\"vdp_state\"}");
    EXPECT_EQ(bare.rfind("{\"id\":6,\"ok\":true,\"vdp\":{\"plane_a\":49152,\"plane_b\":57344,", 0), 0u) << bare;
    EXPECT_NE(bare.find(",\"increment\":2,"), std::string::npos) << bare;
    EXPECT_EQ(bare.substr(bare.size() - 2), "}}");
    EXPECT_EQ(bare.find("cram"), std::string::npos);
    EXPECT_EQ(bare, ask("{\"id\":6,\"cmd\":\"vdp_state\",\"include\":\"\"}"));

    std::string lists = ask("{\"id\":7,\"cmd\":\"vdp_state\",\"include\":\"cram,vsram\"}");
    EXPECT_NE(lists.find(",\"cram\":[0,3822,582,0,"), std::string::npos) << lists;
    EXPECT_NE(lists.find(",\"vsram\":[291,2047,0,"), std::string::npos) << lists;
    EXPECT_EQ(lists.find("\"vram\""), std::string::npos);

    std::string vram = ask("{\"id\":8,\"cmd\":\"vdp_state\",\"include\":\"vram\"}");
    size_t at = vram.find(",\"vram\":\"");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(vram.substr(at + 9, 4), "a55a");
    EXPECT_EQ(vram.substr(at + 9 + 2 * 0xFFE0, 16), "123456789abcdef0");
}

TEST_F(InspectCommands, Z80StateAndRamShowTheSoundCpu) {
    g_voskodemu.z80.pc = 0x0123;
    g_voskodemu.z80.sp = 0x1FF0;
    g_voskodemu.z80.a = 0x42;
    for (int i = 0; i < 0x2000; i++) g_voskodemu.z80_ram[i] = static_cast<uint8_t>(i * 7);
    std::string st = ask("{\"id\":9,\"cmd\":\"z80_state\"}");
    EXPECT_EQ(st.rfind("{\"id\":9,\"ok\":true,\"z80\":{\"A\":66,", 0), 0u) << st;
    EXPECT_NE(st.find(",\"SP\":8176,\"PC\":291,"), std::string::npos) << st;
    EXPECT_EQ(st.find("\"ram\""), std::string::npos);
    struct RamCase {
        const char* flag;
        bool ram;
    };
    for (const RamCase& c : {RamCase{"2", true}, RamCase{"\"1\"", false}, RamCase{"0", false}}) {
        std::string r = ask(std::string("{\"id\":10,\"cmd\":\"z80_state\",\"include_ram\":") + c.flag + "}");
        EXPECT_EQ(r.find(",\"ram\":\"00070e15") != std::string::npos, c.ram) << c.flag;
    }

    struct Case {
        const char* fields;
        std::string reply;
    };
    const Case cases[] = {
        {"\"addr\":8190,\"len\":2", "{\"id\":11,\"ok\":true,\"addr\":8190,\"len\":2,\"data\":\"f2f9\"}"},
        {"\"addr\":8190,\"len\":3", server_test_err(11, "addr/len out of Z80 RAM range")},
        {"\"addr\":5,\"len\":0", "{\"id\":11,\"ok\":true,\"addr\":5,\"len\":0,\"data\":\"\"}"},
        // An address given as a string counts as absent: 0. The default length is 16.
        {"\"addr\":\"0x100\"", "{\"id\":11,\"ok\":true,\"addr\":0,\"len\":16,\"data\":\"00070e151c232a31383f464d545b6269\"}"},
        {"\"addr\":-1,\"len\":1", server_test_err(11, "addr/len out of Z80 RAM range")},
        {"\"addr\":0,\"len\":-1", server_test_err(11, "addr/len out of Z80 RAM range")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":11,\"cmd\":\"read_z80_ram\",") + c.fields + "}"), c.reply) << c.fields;
}

// The hex digits of the raw snapshot bytes at a byte offset of a reply's "raw" string.
std::string raw_bytes(const std::string& reply, size_t offset, size_t n) {
    size_t at = reply.find("\"raw\":\"");
    if (at == std::string::npos) return "<no raw>";
    return reply.substr(at + 7 + 2 * offset, 2 * n);
}

TEST_F(InspectCommands, SoundChipSnapshotsFollowWritesOfTheGame) {
    // The game releases the Z80's reset, holds its bus, selects channel 1's algorithm
    // register and writes 5.
    m68k_write16(0xA11200, 0x0100);
    m68k_write16(0xA11100, 0x0100);
    m68k_write8(0xA04000, 0xB0);
    m68k_write8(0xA04001, 0x05);
    std::string fm = ask("{\"id\":12,\"cmd\":\"fm_state\"}");
    EXPECT_EQ(fm.rfind("{\"id\":12,\"ok\":true,\"fm\":{\"len\":1024,\"raw\":\"", 0), 0u) << fm.substr(0, 80);
    const size_t algorithm = offsetof(FM_State, channels[0].algorithm) - offsetof(FM_State, channels);
    EXPECT_EQ(raw_bytes(fm, algorithm, 2), "0500");

    // Tone 1's wavelength 0x12A through the PSG port: latch the low 4 bits, then the high 6.
    m68k_write8(0xC00011, 0x8A);
    m68k_write8(0xC00011, 0x12);
    std::string psg = ask("{\"id\":13,\"cmd\":\"psg_state\"}");
    EXPECT_EQ(psg.rfind("{\"id\":13,\"ok\":true,\"psg\":{\"len\":30,\"raw\":\"", 0), 0u) << psg;
    const size_t wavelength = offsetof(PSG_State, tones[0].wavelength) - 4;
    EXPECT_EQ(raw_bytes(psg, wavelength, 2), "2a01");
    EXPECT_EQ(psg.size(), std::string("{\"id\":13,\"ok\":true,\"psg\":{\"len\":30,\"raw\":\"\"}}").size() + 60);
}

TEST_F(InspectCommands, DumpVramWritesAWindowToTheWorkingDirectory) {
    EXPECT_EQ(ask("{\"id\":14,\"cmd\":\"dump_vram\"}"),
              "{\"id\":14,\"ok\":true,\"path\":\"vram_dump.bin\",\"offset\":0,\"size\":65536}");
    std::string whole = tools_test_read_file(dir_ + "/vram_dump.bin");
    ASSERT_EQ(whole.size(), 65536u);
    EXPECT_EQ(whole.substr(0, 2), "\xA5\x5A");
    EXPECT_EQ(ask("{\"id\":15,\"cmd\":\"dump_vram\",\"path\":\"tail.bin\",\"offset\":65504,\"size\":4}"),
              "{\"id\":15,\"ok\":true,\"path\":\"tail.bin\",\"offset\":65504,\"size\":4}");
    EXPECT_EQ(tools_test_read_file(dir_ + "/tail.bin"), "\x12\x34\x56\x78");
    EXPECT_EQ(ask("{\"id\":16,\"cmd\":\"dump_vram\",\"path\":\"empty.bin\",\"size\":0}"),
              "{\"id\":16,\"ok\":true,\"path\":\"empty.bin\",\"offset\":0,\"size\":0}");
    struct stat st;
    ASSERT_EQ(stat((dir_ + "/empty.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);

    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {"\"offset\":65000", "offset+size exceeds 64KB VRAM"},
        {"\"offset\":0,\"size\":-1", "offset+size exceeds 64KB VRAM"},
        {"\"offset\":-1,\"size\":1", "offset+size exceeds 64KB VRAM"},
        // Files are named, not placed: no directories, no absolute paths.
        {"\"path\":\"../up.bin\"", "path must be a bare file name"},
        {"\"path\":\"/tmp/abs.bin\"", "path must be a bare file name"},
        {"\"path\":\"..\"", "path must be a bare file name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(std::string("{\"id\":17,\"cmd\":\"dump_vram\",") + c.fields + "}"), server_test_err(17, c.error))
            << c.fields;
    EXPECT_NE(stat((dir_ + "/../up.bin").c_str(), &st), 0);
}

TEST_F(InspectCommands, DumpVramWritesOnlyRegularFilesThatAreNotTheProgramsOwn) {
    // A FIFO without a reader would hold the frame loop; a link would be written through
    // to its target; a directory is no file.
    const std::string outside_dir = tools_test_temp_dir("dump_outside");
    const std::string outside = outside_dir + "/victim.txt";
    tools_test_write_file(outside, "keep");
    ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink(outside.c_str(), (dir_ + "/link").c_str()), 0);
    ASSERT_EQ(mkdir((dir_ + "/taken").c_str(), 0700), 0);
    for (const char* name : {"fifo", "link", "taken"}) {
        EXPECT_EQ(ask(std::string("{\"id\":18,\"cmd\":\"dump_vram\",\"path\":\"") + name + "\"}"),
                  server_test_err(18, "refused: not a regular file"))
            << name;
    }
    struct stat st;
    ASSERT_EQ(lstat((dir_ + "/fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat((dir_ + "/link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(tools_test_read_file(outside), "keep");
    tools_test_remove_dir(outside_dir);

    // The program names its own files (here one, standing in for its save-RAM file).
    tools_test_write_file(dir_ + "/game.srm", "save");
    g_cmd_server_hooks.own_file = [](const char* path) -> const char* {
        return strcmp(path, "game.srm") == 0 ? "the cartridge's save-RAM file" : nullptr;
    };
    testing::internal::CaptureStderr();
    std::string reply = ask("{\"id\":19,\"cmd\":\"dump_vram\",\"path\":\"game.srm\"}");
    std::string err = testing::internal::GetCapturedStderr();
    std::string other = ask("{\"id\":20,\"cmd\":\"dump_vram\",\"path\":\"game.vram\",\"size\":2}");
    g_cmd_server_hooks = cmd_server_hooks{};
    EXPECT_EQ(reply, server_test_err(19, "refused: one of the program's own files"));
    EXPECT_NE(err.find("dump_vram refused game.srm: it is the cartridge's save-RAM file"), std::string::npos) << err;
    EXPECT_EQ(tools_test_read_file(dir_ + "/game.srm"), "save");
    EXPECT_EQ(other, "{\"id\":20,\"ok\":true,\"path\":\"game.vram\",\"offset\":0,\"size\":2}");
    EXPECT_EQ(tools_test_read_file(dir_ + "/game.vram"), "\xA5\x5A");
}

}  // namespace
