// Save-RAM file: write-back timing, retries after failures, and safe replacement.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

TEST(SaveRam, WrittenThirtyFramesAfterTheLastChange)
{
    std::string dir = fe_scratch_dir("srm");
    std::string path = dir + "game.srm";
    static uint8_t ram[8192];
    memset(ram, 0, sizeof ram);
    sram_set_path(nullptr);
    g_sram = {};
    g_sram.enabled = 1;
    sram_set_path(path.c_str());
    g_sram.last_hash = frontend_fnv1a(ram, sizeof ram, 0xCBF29CE484222325ull);

    // The game writes its save RAM every frame for 300 frames, then stops.
    uint32_t written_at = 0;
    for (uint32_t f = 1; f <= 400; f++) {
        if (f <= 300) ram[f % 64] = (uint8_t)f;
        testing::internal::CaptureStderr();
        sram_check_bytes(ram, sizeof ram, f);
        std::string err = testing::internal::GetCapturedStderr();
        if (!err.empty()) {
            EXPECT_EQ(written_at, 0u) << "written twice";
            written_at = f;
            EXPECT_NE(err.find("[SRAM] flushed 8192 bytes to " + path), std::string::npos);
        }
    }
    EXPECT_EQ(written_at, 330u);
    EXPECT_FALSE(g_sram.dirty);
    std::vector<uint8_t> f = fe_read_file(path);
    ASSERT_EQ(f.size(), sizeof ram);
    EXPECT_EQ(memcmp(f.data(), ram, sizeof ram), 0);
    EXPECT_FALSE(fe_exists(path + ".tmp"));

    // Loading reads at most the RAM's size.
    static uint8_t back[8192];
    testing::internal::CaptureStderr();
    EXPECT_EQ(sram_load(path.c_str(), back, sizeof back), sizeof back);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[SRAM] loaded 8192/8192 bytes from"), std::string::npos);
    EXPECT_EQ(err.find("the rest is 0"), std::string::npos);
    EXPECT_EQ(memcmp(back, ram, sizeof ram), 0);
}

TEST(SaveRam, MissingOrShortFileLeavesTheRestZero)
{
    // Whatever the RAM held before (an earlier image's bytes) never survives a load:
    // the file's bytes come first and everything after them reads as 0.
    std::string dir = fe_scratch_dir("srm-short");
    ASSERT_TRUE(fe_write_file(dir + "short.srm", std::vector<uint8_t>{0x4C, 0x44, 0x12}));
    ASSERT_TRUE(fe_write_file(dir + "empty.srm", std::vector<uint8_t>{}));
    struct Case {
        const char* file;
        size_t loaded;
        const char* log;
    };
    const Case cases[] = {
        {"short.srm", 3, "[SRAM] loaded 3/64 bytes from"},
        {"empty.srm", 0, "[SRAM] loaded 0/64 bytes from"},
        {"none.srm", 0, "[SRAM] no save file yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        uint8_t ram[64];
        memset(ram, 0xEE, sizeof ram);
        testing::internal::CaptureStderr();
        EXPECT_EQ(sram_load((dir + c.file).c_str(), ram, sizeof ram), c.loaded);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.log), std::string::npos) << err;
        const uint8_t file_bytes[] = {0x4C, 0x44, 0x12};
        EXPECT_EQ(memcmp(ram, file_bytes, c.loaded), 0);
        for (size_t i = c.loaded; i < sizeof ram; i++) ASSERT_EQ(ram[i], 0) << "byte " << i;
    }
}

TEST(SaveRam, FailedWritesKeepTheOldFileAndRetry)
{
    std::string dir = fe_scratch_dir("srm2");
    std::string path = dir + "game.srm";
    std::vector<uint8_t> old(8192, 0xAA);
    ASSERT_TRUE(fe_write_file(path, old));
    static uint8_t ram[8192];
    memset(ram, 0x55, sizeof ram);
    sram_set_path(nullptr);
    g_sram = {};
    g_sram.enabled = 1;
    sram_set_path(path.c_str());
    g_sram.last_hash = 0;

    {
        // The disk is full: the write fails, the old file stays whole, the flag stays set.
        fe_file_size_limit limit(1000);
        testing::internal::CaptureStderr();
        sram_check_bytes(ram, sizeof ram, 10);
        sram_check_bytes(ram, sizeof ram, 40);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SRAM] flush failed while writing " + path), std::string::npos) << err;
    }
    EXPECT_TRUE(g_sram.dirty);
    EXPECT_EQ(fe_read_file(path), old);
    EXPECT_FALSE(fe_exists(path + ".tmp"));

    // Next frame, with room again, the same data is written.
    testing::internal::CaptureStderr();
    sram_check_bytes(ram, sizeof ram, 41);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(g_sram.dirty);
    EXPECT_EQ(fe_read_file(path), std::vector<uint8_t>(ram, ram + sizeof ram));

    // A directory that does not exist: the open fails, reported, retried.
    sram_set_path((dir + "gone/game.srm").c_str());
    ram[0] ^= 1;
    testing::internal::CaptureStderr();
    sram_check_bytes(ram, sizeof ram, 50);
    sram_check_bytes(ram, sizeof ram, 80);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[SRAM] flush failed to open"), std::string::npos);
    EXPECT_TRUE(g_sram.dirty);

    // Disabled save RAM does nothing at all.
    g_sram.enabled = 0;
    g_sram.dirty = 0;
    ram[1] ^= 1;
    sram_check_bytes(ram, sizeof ram, 200);
    EXPECT_FALSE(g_sram.dirty);
}

}  // namespace
