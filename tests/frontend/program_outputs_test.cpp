// The program's outputs do not depend on how its frames are shown: the same image and
// input script give the same frame hashes, WAV capture, save-RAM file and frame logs
// whether every frame is paced and shown, or the program runs unthrottled and shows a
// frame only at the display's rate.
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Idle image (every game mode waits for vertical blank) with a save-RAM record: odd
// bytes, non-volatile, 16 KiB at 0x200001.
std::vector<uint8_t> image()
{
    std::vector<uint8_t> rom(0x10000, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) rom[at + i] = (uint8_t)(v >> (24 - 8 * i));
    };
    put32(0, 0x00FFFE00);
    put32(4, 0x00000206);
    const char name[] = "ORVA DRIVE      ";
    for (size_t i = 0; i < 16; i++) rom[0x100 + i] = (uint8_t)name[i];
    for (size_t i = 0; i < 21; i++) put32(0x4C6 + 4 * i, 0x001D18);
    put32(0x1B0, 0x5241F820);
    put32(0x1B4, 0x00200001);
    put32(0x1B8, 0x00203FFF);
    return rom;
}

// FM notes through the Z80 bus (keyed on, released to silence, the LFO), a PSG tone, and
// save-RAM writes (a change, the same value again, a change undone within a frame, a
// state saved and loaded over a later write), each after mapping the save RAM in (the
// game maps it out again every frame).
const char* const k_script =
    "WAIT 20\n"
    "WRITE_RAM16 A11100 0100\n"
    "WRITE_RAM8 A04000 B0\nWRITE_RAM8 A04001 07\nWRITE_RAM8 A04000 B4\nWRITE_RAM8 A04001 C0\n"
    "WRITE_RAM8 A04000 4C\nWRITE_RAM8 A04001 00\nWRITE_RAM8 A04000 5C\nWRITE_RAM8 A04001 1F\n"
    "WRITE_RAM8 A04000 8C\nWRITE_RAM8 A04001 0F\nWRITE_RAM8 A04000 A4\nWRITE_RAM8 A04001 22\n"
    "WRITE_RAM8 A04000 A0\nWRITE_RAM8 A04001 69\nWRITE_RAM8 A04000 28\nWRITE_RAM8 A04001 F0\n"
    "WRITE_RAM16 A11100 0000\n"
    "WAIT 30\n"
    "WRITE_RAM16 A11100 0100\nWRITE_RAM8 A04000 28\nWRITE_RAM8 A04001 00\nWRITE_RAM16 A11100 0000\n"
    "WAIT 40\n"
    "WRITE_RAM16 A11100 0100\nWRITE_RAM8 A04000 22\nWRITE_RAM8 A04001 0F\nWRITE_RAM8 A04000 B4\n"
    "WRITE_RAM8 A04001 F7\nWRITE_RAM8 A04000 28\nWRITE_RAM8 A04001 F0\nWRITE_RAM16 A11100 0000\n"
    "WAIT 25\n"
    "WRITE_RAM16 A11100 0100\nWRITE_RAM8 A04000 28\nWRITE_RAM8 A04001 00\nWRITE_RAM16 A11100 0000\n"
    "WRITE_RAM8 C00011 8E\nWRITE_RAM8 C00011 0F\nWRITE_RAM8 C00011 90\n"
    "WAIT 40\n"
    "WRITE_RAM8 C00011 9F\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 42\n"
    "WAIT 10\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200001 42\n"
    "WAIT 50\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200003 11\nWRITE_RAM8 200003 00\n"
    "WAIT 40\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200005 33\nSAVE_STATE s.bin\n"
    "WAIT 3\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200005 77\n"
    "WAIT 5\n"
    "LOAD_STATE s.bin\n"
    "WAIT 60\n"
    "WRITE_RAM8 A130F1 01\nWRITE_RAM8 200007 99\n"
    "WAIT 35\n"
    "EXIT 0\n";

struct outputs {
    int status = -1;
    std::vector<std::string> hashes;  // the frame-hash lines
    std::vector<uint8_t> wav, srm, framelog, state_log;
};

outputs run(const char* tag, const std::string& pacing)
{
    const std::string dir = fe_scratch_dir(tag);
    std::filesystem::copy_file(std::string(TSL_BINARY_DIR) + "/frontend/tessaline", dir + "tessaline",
                               std::filesystem::copy_options::overwrite_existing);
    fe_write_file(dir + "game.bin", image());
    const std::string script = k_script;
    fe_write_file(dir + "script.txt", std::vector<uint8_t>(script.begin(), script.end()));
    const std::string cmd = "cd '" + dir +
                            "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                            "timeout 300 ./tessaline game.bin --input-script script.txt --hash-frames 1 "
                            "--wav capture.wav --framelog frames.txt " +
                            pacing + " > out.txt 2> err.txt";
    const int raw = std::system(cmd.c_str());
    outputs o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const std::vector<uint8_t> err = fe_read_file(dir + "err.txt");
    std::string line;
    for (uint8_t c : err) {
        if (c != '\n') {
            line += (char)c;
            continue;
        }
        if (line.rfind("[FBHASH]", 0) == 0) o.hashes.push_back(line);
        line.clear();
    }
    o.wav = fe_read_file(dir + "capture.wav");
    o.srm = fe_read_file(dir + "game.srm");
    o.framelog = fe_read_file(dir + "frames.txt");
    o.state_log = fe_read_file(dir + "framelog_step2.txt");
    return o;
}

TEST(ProgramOutputs, SameWhetherEveryFrameIsShownOrOnlyAtTheDisplaysRate)
{
    const outputs paced = run("outputs_paced", "--target-fps 1000");
    const outputs turbo = run("outputs_turbo", "--turbo");
    ASSERT_EQ(paced.status, 0);
    ASSERT_EQ(turbo.status, 0);

    // The run did what the comparison needs: frames hashed, sound captured (more than
    // the silent level), the save RAM written back with the script's bytes.
    EXPECT_EQ(paced.hashes.size(), 358u);
    ASSERT_GT(paced.wav.size(), 44u);
    std::set<uint16_t> levels;
    for (size_t i = 44; i + 1 < paced.wav.size(); i += 2) levels.insert(fe_le16(&paced.wav[i]));
    EXPECT_GT(levels.size(), 100u);
    ASSERT_EQ(paced.srm.size(), 16384u);
    EXPECT_EQ(paced.srm[1], 0x42);
    EXPECT_EQ(paced.srm[3], 0x00);
    EXPECT_EQ(paced.srm[5], 0x33);  // the loaded state's byte, not the later 0x77
    EXPECT_EQ(paced.srm[7], 0x99);
    EXPECT_FALSE(paced.framelog.empty());
    EXPECT_FALSE(paced.state_log.empty());

    EXPECT_EQ(turbo.hashes, paced.hashes);
    EXPECT_TRUE(turbo.wav == paced.wav) << "WAV captures differ";
    EXPECT_TRUE(turbo.srm == paced.srm) << "save-RAM files differ";
    EXPECT_TRUE(turbo.framelog == paced.framelog) << "frame logs differ";
    EXPECT_TRUE(turbo.state_log == paced.state_log) << "frame-state logs differ";
}

}  // namespace
