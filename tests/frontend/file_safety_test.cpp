// Files the frontend writes and reads only ever replace or read regular files: a device, a
// FIFO, a symbolic link or a directory at the target is refused, reported and left as it
// was. Requests never replace the program's own files.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"
#include "core/voskodemu.h"

#include <gtest/gtest.h>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A scratch directory with a FIFO, a symbolic link to a file outside it, a directory and
// a plain file, each under the name of a kind of target.
struct odd_targets : testing::Test {
    std::string dir, outside, device;
    void SetUp() override
    {
        dir = fe_scratch_dir("odd");
        // A device to write to. Run as root, a fault would replace /dev/null itself for
        // the whole machine: the test then makes a null device of its own in its
        // directory. Anyone else cannot replace anything in /dev.
        device = "/dev/null";
        if (geteuid() == 0 && mknod((dir + "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            device = dir + "device";
        outside = fe_scratch_dir("odd_outside") + "victim.txt";
        ASSERT_TRUE(fe_write_file(outside, {'k', 'e', 'e', 'p'}));
        ASSERT_EQ(mkfifo((dir + "fifo").c_str(), 0600), 0);
        ASSERT_EQ(symlink(outside.c_str(), (dir + "link").c_str()), 0);
        ASSERT_EQ(mkdir((dir + "folder").c_str(), 0700), 0);
        exe_dir_set(dir.c_str());
    }
    void TearDown() override
    {
        exe_dir_set("./");
        sram_set_path(nullptr);
        g_sram = {};
        frontend_note_rom_path(nullptr);
    }
    // Every odd target is still what it was, and the file behind the link is untouched.
    void expect_untouched()
    {
        struct stat st;
        ASSERT_EQ(lstat((dir + "fifo").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        ASSERT_EQ(lstat((dir + "link").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        ASSERT_EQ(lstat((dir + "folder").c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        ASSERT_EQ(lstat(device.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_EQ(fe_read_file(outside), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
        EXPECT_FALSE(fe_exists(dir + "fifo.tmp"));
        EXPECT_FALSE(fe_exists(dir + "link.tmp"));
    }
};

using FileSafety = odd_targets;

TEST_F(FileSafety, StatesScreenshotsAndSaveRamNeverReplaceWhatIsNotARegularFile)
{
    const std::string targets[] = {dir + "fifo", dir + "link", dir + "folder", device};
    uint8_t px[320] = {0};
    scanline_rendered_cb(nullptr, 0, px, 0, 0, 320, 224);
    static uint8_t ram[4096];
    for (const std::string& t : targets) {
        SCOPED_TRACE(t);
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner_save_state_file(t.c_str()), 0);
        EXPECT_EQ(runner_write_screenshot_file(t.c_str()), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SAVE] refused " + t + ": not a regular file"), std::string::npos) << err;
        EXPECT_NE(err.find("[SCREENSHOT] refused " + t + ": not a regular file"), std::string::npos) << err;
        EXPECT_EQ(err.find("[SAVE] saved"), std::string::npos) << err;
        EXPECT_EQ(err.find("[SCREENSHOT] wrote"), std::string::npos) << err;

        // The save RAM's write-back is refused too, and stays due.
        sram_set_path(nullptr);
        g_sram = {};
        g_sram.enabled = 1;
        sram_set_path(t.c_str());
        ram[0]++;
        testing::internal::CaptureStderr();
        sram_check_bytes(ram, sizeof ram, 1);
        sram_check_bytes(ram, sizeof ram, 31);
        err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SRAM] flush refused: " + t + " is not a regular file"), std::string::npos) << err;
        EXPECT_TRUE(g_sram.dirty);
        expect_untouched();
    }
    sram_set_path(nullptr);
    g_sram = {};

    // The same names as regular files are replaced as usual.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_save_state_file("plain.bin"), 1);
    EXPECT_EQ(runner_write_screenshot_file("plain.png"), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fe_read_file(dir + "plain.bin").size(), runner_state_file_size());
}

TEST_F(FileSafety, WavCaptureOpensOnlyARegularFile)
{
    const std::string targets[] = {dir + "fifo", dir + "link", dir + "folder", device};
    for (const std::string& t : targets) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(audio_wav_start(t.c_str()), -1) << t;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(audio_wav_active());
        EXPECT_NE(err.find("[audio] WAV capture refused " + t + ": not a regular file"), std::string::npos) << err;
    }
    expect_untouched();
    // An existing regular file is emptied and written from its start.
    ASSERT_TRUE(fe_write_file(dir + "old.wav", std::vector<uint8_t>(1000, 0xEE)));
    testing::internal::CaptureStderr();
    ASSERT_EQ(audio_wav_start((dir + "old.wav").c_str()), 0);
    audio_wav_stop();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fe_read_file(dir + "old.wav").size(), 44u);
}

TEST_F(FileSafety, ReadsRefuseFifosAndDevicesWithoutWaiting)
{
    // A FIFO without a writer would hold an ordinary open for ever; a device never ends.
    const std::string sources[] = {dir + "fifo", "/dev/zero", dir + "folder"};
    static uint8_t ram[1024];
    for (const std::string& s : sources) {
        SCOPED_TRACE(s);
        testing::internal::CaptureStderr();
        EXPECT_EQ(sram_load(s.c_str(), ram, sizeof ram), SRAM_LOAD_REFUSED);
        EXPECT_EQ(runner_load_state_file(s.c_str()), 0);
        frontend_ini ini;
        EXPECT_EQ(frontend_read_ini(s.c_str(), &ini), 0);
        EXPECT_FALSE(ini.present);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SRAM] " + s + " is not a regular file"), std::string::npos) << err;
        EXPECT_NE(err.find("[LOAD] " + s + ": not a regular file"), std::string::npos) << err;
        EXPECT_NE(err.find("[ini] " + s + " is not a regular file; ignored"), std::string::npos) << err;
    }
    // Through a link to a regular file, reading is fine.
    testing::internal::CaptureStderr();
    EXPECT_EQ(sram_load((dir + "link").c_str(), ram, sizeof ram), 4u);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(memcmp(ram, "keep", 4), 0);
}

TEST_F(FileSafety, RequestsNeverReplaceTheProgramsOwnFiles)
{
    // The program's files: its executable (this test binary stands for it), debug.ini
    // (not there yet), the save-RAM file and the ROM image, here under another name.
    ASSERT_TRUE(frontend_init_exe_dir("ignored"));
    exe_dir_set(dir.c_str());
    ASSERT_TRUE(fe_write_file(dir + "pellix.bin", std::vector<uint8_t>(64, 0x4E)));
    ASSERT_EQ(symlink((dir + "pellix.bin").c_str(), (dir + "rom_link.bin").c_str()), 0);
    frontend_note_rom_path((dir + "rom_link.bin").c_str());
    ASSERT_TRUE(fe_write_file(dir + "pellix.srm", std::vector<uint8_t>(64, 0x5A)));
    sram_set_path(nullptr);
    g_sram = {};
    sram_set_path((dir + "pellix.srm").c_str());
    g_sram.enabled = 1;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';

    struct row { std::string path; const char* what; };
    const row rows[] = {
        {"debug.ini", "the program's debug.ini"},
        {"pellix.srm", "the cartridge's save-RAM file"},
        {"pellix.bin", "the ROM image"},
        {dir + "./pellix.bin", "the ROM image"},
        {self, "the program itself"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.path);
        std::string full = r.path[0] == '/' ? r.path : dir + r.path;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner_save_state_file(r.path.c_str()), 0);
        EXPECT_EQ(runner_write_screenshot_file(r.path.c_str()), 0);
        EXPECT_EQ(audio_wav_start(full.c_str()), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SAVE] refused " + full + ": it is " + r.what), std::string::npos) << err;
        EXPECT_NE(err.find("[SCREENSHOT] refused " + full + ": it is " + r.what), std::string::npos) << err;
        EXPECT_NE(err.find("[audio] WAV capture refused " + full + ": it is " + r.what), std::string::npos) << err;
    }
    EXPECT_FALSE(fe_exists(dir + "debug.ini"));
    EXPECT_EQ(fe_read_file(dir + "pellix.srm"), std::vector<uint8_t>(64, 0x5A));
    EXPECT_EQ(fe_read_file(dir + "pellix.bin"), std::vector<uint8_t>(64, 0x4E));
    EXPECT_GT(fe_read_file(self).size(), 100000u);

    // Other names in the same directory are fine.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_save_state_file("pellix.state"), 1);
    EXPECT_EQ(runner_write_screenshot_file("debug.ini.png"), 1);
    testing::internal::GetCapturedStderr();
    frontend_note_rom_path(nullptr);
    sram_set_path(nullptr);
    g_sram = {};
}

}  // namespace
