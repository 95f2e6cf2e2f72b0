// The frontend's services behind the command server's sound and file commands, over a
// real connection: the statistics follow the flushes, the WAV capture writes its file, and
// state files and screenshots land in the program's directory.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "frontend/frontend.h"
#include "tests/tools/server_fixture.h"

namespace {

class ServerServices : public ServerTest {
protected:
    void SetUp() override {
        frontend_install_hooks();
        ServerTest::SetUp();
    }
};

std::string stats_reply(int id, const audio_stats& s, int wav) {
    char buf[320];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"last_fm_frames\":%llu,\"last_psg_frames\":%llu,\"total_fm_frames\":%llu,"
             "\"total_psg_frames\":%llu,\"total_flushes\":%u,\"dropped_flushes\":%u,\"wav_active\":%d}",
             id, static_cast<unsigned long long>(s.last_fm_frames), static_cast<unsigned long long>(s.last_psg_frames),
             static_cast<unsigned long long>(s.total_fm_frames), static_cast<unsigned long long>(s.total_psg_frames),
             s.total_flushes, s.dropped_flushes, wav);
    return buf;
}

uint32_t le32_at(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; k--) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(k)]);
    return v;
}

TEST_F(ServerServices, AudioStatsAndWavCaptureFollowTheFlushes) {
    audio_stats base;
    audio_get_stats(&base);
    std::vector<audio_stereo> fm(700);
    std::vector<int16_t> psg(3000, 100);

    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":1,\"ok\":true,\"active\":0}");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"one.wav\"}"), server_test_ok(2));
    audio_flush(fm.data(), 600, psg.data(), 2000);
    audio_flush(fm.data(), 700, psg.data(), 3000);
    audio_stats now;
    audio_get_stats(&now);
    EXPECT_EQ(now.last_fm_frames, 700u);
    EXPECT_EQ(now.total_fm_frames - base.total_fm_frames, 1300u);
    EXPECT_EQ(now.total_flushes - base.total_flushes, 2u);
    EXPECT_GT(now.last_psg_frames, 0u);
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"audio_stats\"}"), stats_reply(3, now, 1));

    // Starting again finishes the first file with its sizes written.
    EXPECT_EQ(ask("{\"id\":4,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"two.wav\"}"), server_test_ok(4));
    std::string one = tools_test_read_file(dir_ + "/one.wav");
    ASSERT_GT(one.size(), 44u);
    EXPECT_EQ(le32_at(one, 40), one.size() - 44);
    EXPECT_EQ(le32_at(one, 4), one.size() - 8);
    EXPECT_EQ(ask("{\"id\":5,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":5,\"ok\":true,\"active\":1}");
    EXPECT_EQ(ask("{\"id\":6,\"cmd\":\"audio_wav\",\"action\":\"stop\"}"), server_test_ok(6));
    EXPECT_EQ(ask("{\"id\":7,\"cmd\":\"audio_wav\",\"action\":\"stop\"}"), server_test_ok(7));
    EXPECT_EQ(tools_test_read_file(dir_ + "/two.wav").size(), 44u);

    // A file that cannot be opened leaves no capture running.
    mkdir((dir_ + "/taken.wav").c_str(), 0700);
    EXPECT_EQ(ask("{\"id\":8,\"cmd\":\"audio_wav\",\"action\":\"start\"}"), server_test_ok(8));
    EXPECT_EQ(ask("{\"id\":9,\"cmd\":\"audio_wav\",\"action\":\"start\",\"path\":\"taken.wav\"}"),
              server_test_err(9, "cannot open wav file"));
    EXPECT_EQ(tools_test_read_file(dir_ + "/audio_capture.wav").size(), 44u);
    EXPECT_EQ(ask("{\"id\":10,\"cmd\":\"audio_wav\",\"action\":\"status\"}"), "{\"id\":10,\"ok\":true,\"active\":0}");
    testing::internal::GetCapturedStderr();
}

TEST_F(ServerServices, SaveStateThenLoadStateByName) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ask("{\"id\":7,\"cmd\":\"save_state\"}"),
              "{\"id\":7,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(ask("{\"id\":8,\"cmd\":\"save_state\",\"path\":\"slot 1.bin\"}"),
              "{\"id\":8,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"slot 1.bin\"}");
    EXPECT_EQ(ask("{\"id\":9,\"cmd\":\"save_state\",\"path\":7}"),
              "{\"id\":9,\"ok\":true,\"cmd\":\"save_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(ask("{\"id\":10,\"cmd\":\"load_state\"}"),
              "{\"id\":10,\"ok\":true,\"cmd\":\"load_state\",\"path\":\"tcp_save.bin\"}");
    EXPECT_EQ(ask("{\"id\":11,\"cmd\":\"load_state\",\"path\":\"never_saved.bin\"}"),
              "{\"id\":11,\"ok\":false,\"error\":\"load_state failed\"}");
    // A name of 300 characters is cut to its first 255, in the file and in the reply.
    const std::string name255(255, 'n');
    EXPECT_EQ(ask("{\"id\":12,\"cmd\":\"screenshot\",\"path\":\"" + name255 + std::string(45, 'm') + "\"}"),
              "{\"id\":12,\"ok\":true,\"cmd\":\"screenshot\",\"path\":\"" + name255 + "\"}");
    struct stat shot;
    EXPECT_EQ(stat((dir_ + "/" + name255).c_str(), &shot), 0);
    testing::internal::GetCapturedStderr();
    struct stat st;
    EXPECT_EQ(stat((dir_ + "/tcp_save.bin").c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
}

}  // namespace
