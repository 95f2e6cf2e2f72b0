// Save states: round trip, host links, refusal of damaged files without any change, and
// a failed save that leaves the previous file whole.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"
#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "runtime/glue.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

const VoskODEmu_Callbacks s_fake_callbacks = {};
const uint16_t s_fake_cartridge[4] = {1, 2, 3, 4};

// A core and register file with recognisable contents and valid device fields.
void fill_machine(uint8_t seed)
{
    memset(&g_voskodemu, 0, sizeof g_voskodemu);
    g_voskodemu.callbacks = &s_fake_callbacks;
    g_voskodemu.cartridge = s_fake_cartridge;
    g_voskodemu.cartridge_length = 4;
    for (uint32_t i = 0; i < VOSKODEMU_WORK_RAM_WORDS; i++) g_voskodemu.work_ram[i] = (uint16_t)(i * 31 + seed);
    for (uint32_t i = 0; i < VOSKODEMU_Z80_RAM_BYTES; i++) g_voskodemu.z80_ram[i] = (uint8_t)(i ^ seed);
    g_voskodemu.vdp.state.cram[5] = (uint16_t)(0x0EE0 ^ seed);
    g_voskodemu.external_ram[7] = seed;
    // The running cartridge's save RAM: 16 KiB, non-volatile, odd bytes.
    g_voskodemu.external_ram_info = {0x4000, 1, 3, 1, 1};
    for (int c = 0; c < 6; c++) g_voskodemu.fm.channels[c].feedback_shift = 9;
    for (int r = 0; r < 8; r++) g_cpu.D[r] = 0x1000u * r + seed;
    g_cpu.SR = 0x2700;
    g_cycle_accumulator = 1234u + seed;
    g_frame_count = 77u + seed;
}

std::vector<uint8_t> snapshot()
{
    std::vector<uint8_t> s((const uint8_t*)&g_voskodemu, (const uint8_t*)&g_voskodemu + sizeof g_voskodemu);
    uint8_t rec[GLUE_STATE_RECORD_SIZE];
    glue_state_record(rec);
    s.insert(s.end(), rec, rec + sizeof rec);
    return s;
}

struct StateFiles : testing::Test {
    std::string dir;
    void SetUp() override
    {
        dir = fe_scratch_dir("state");
        exe_dir_set(dir.c_str());
    }
};

TEST_F(StateFiles, RoundTripKeepsHostLinksAndZeroesThemInTheFile)
{
    fill_machine(0x11);
    std::vector<uint8_t> saved = snapshot();
    testing::internal::CaptureStderr();
    ASSERT_EQ(runner_save_state_file("native_save_3.bin"), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[SAVE] saved " + dir + "native_save_3.bin"), std::string::npos) << err;

    std::vector<uint8_t> file = fe_read_file(dir + "native_save_3.bin");
    ASSERT_EQ(file.size(), runner_state_file_size());
    EXPECT_EQ(file.size(), sizeof(VoskODEmu) + 92);
    // The three host links are written as zeros.
    std::vector<uint8_t> zeros(offsetof(VoskODEmu, controller_manager), 0);
    EXPECT_TRUE(std::equal(zeros.begin(), zeros.end(), file.begin()));
    EXPECT_FALSE(fe_exists(dir + "native_save_3.bin.tmp"));

    // Another machine, then the load: everything back, the links of the running program kept.
    fill_machine(0x22);
    const VoskODEmu_Callbacks* links = g_voskodemu.callbacks;
    testing::internal::CaptureStderr();
    ASSERT_EQ(runner_load_state_file("native_save_3.bin"), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_voskodemu.callbacks, links);
    EXPECT_EQ(g_voskodemu.cartridge, s_fake_cartridge);
    EXPECT_EQ(g_voskodemu.cartridge_length, 4u);
    std::vector<uint8_t> now = snapshot();
    EXPECT_TRUE(now == saved);
    EXPECT_EQ(g_frame_count, 77u + 0x11);
    // The picture's colours follow the loaded CRAM (0x0EE0): normal and shadowed forms.
    EXPECT_EQ(g_colour_table[5], 0xFF00FCFCu);
    EXPECT_EQ(g_colour_table[64 + 5], 0xFF006C6Cu);
    EXPECT_EQ(g_cpu.D[3], 0x3011u);

    // An absolute path is used unchanged.
    std::string abs = dir + "abs_state.bin";
    ASSERT_EQ(runner_save_state_file(abs.c_str()), 1);
    EXPECT_TRUE(fe_exists(abs));
}

TEST_F(StateFiles, DamagedFilesAreRefusedAndChangeNothing)
{
    fill_machine(0x33);
    ASSERT_EQ(runner_save_state_file("good.bin"), 1);
    std::vector<uint8_t> good = fe_read_file(dir + "good.bin");

    // Each damaged variant of the good file.
    struct variant { const char* what; size_t cut; size_t grow; size_t poke_offset; uint8_t poke; size_t poke_len = 1; };
    const size_t psg_latch = offsetof(VoskODEmu, psg) + offsetof(PSG_State, latched_channel);
    const size_t vdp_buffer = offsetof(VoskODEmu, vdp) + offsetof(VDP, state) + offsetof(VDP_State, selected_buffer);
    const size_t sprite_count = offsetof(VoskODEmu, vdp) + offsetof(VDP, state) + offsetof(VDP_State, sprite_row_cache);
    const size_t cdc_buffer = offsetof(VoskODEmu, cdc) + offsetof(CDC_State, read_buffer);
    const size_t fm_algorithm = offsetof(VoskODEmu, fm) + offsetof(FM_State, channels) + offsetof(FM_Channel, algorithm);
    const size_t interlace = offsetof(VoskODEmu, vdp) + offsetof(VDP, state) + offsetof(VDP_State, interlace2);
    const size_t plane_shift = offsetof(VoskODEmu, vdp) + offsetof(VDP, state) + offsetof(VDP_State, plane_w_shift);
    // The save RAM's size and kind belong to the running cartridge, never to a state.
    const size_t sram_size = offsetof(VoskODEmu, external_ram_info) + offsetof(ExternalRAM, size);
    const size_t sram_width = offsetof(VoskODEmu, external_ram_info) + offsetof(ExternalRAM, data_width);
    // The runtime record's last long is the vertical-blank threshold; 0 is refused.
    const size_t threshold = sizeof(VoskODEmu) + GLUE_STATE_RECORD_SIZE - 4;
    const variant variants[] = {
        {"empty", good.size(), 0, 0, 0},
        {"core image cut short", good.size() - 1000, 0, 0, 0},
        {"runtime record cut short", 10, 0, 0, 0},
        {"one byte too many", 0, 1, 0, 0},
        {"PSG channel out of range", 0, 0, psg_latch, 4},
        {"VDP buffer out of range", 0, 0, vdp_buffer, 9},
        {"sprite row overfull", 0, 0, sprite_count, 33},
        {"CD buffer out of range", 0, 0, cdc_buffer, 5},
        {"FM algorithm out of range", 0, 0, fm_algorithm, 8},
        {"VDP interlace flag out of range", 0, 0, interlace, 2},
        {"VDP plane width shift out of range", 0, 0, plane_shift, 40},
        {"runtime record refused", 0, 0, threshold, 0, 4},
        {"state of a cartridge without save RAM", 0, 0, sram_size, 0, 8},
        {"save-RAM size of another cartridge", 0, 0, sram_size, 0x40},
        {"save-RAM byte lanes of another cartridge", 0, 0, sram_width, 0},
    };
    for (const variant& v : variants) {
        std::vector<uint8_t> bad = good;
        bad.resize(bad.size() - v.cut + v.grow, 0xEE);
        for (size_t k = 0; v.poke_offset && k < v.poke_len; k++) bad[v.poke_offset + k] = v.poke;
        ASSERT_TRUE(fe_write_file(dir + "bad.bin", bad));

        fill_machine(0x44);
        std::vector<uint8_t> before = snapshot();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner_load_state_file("bad.bin"), 0) << v.what;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[LOAD] failed/truncated " + dir + "bad.bin"), std::string::npos) << v.what;
        EXPECT_TRUE(snapshot() == before) << v.what << ": the machine changed";
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_load_state_file("missing.bin"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[LOAD] empty/missing " + dir + "missing.bin"),
              std::string::npos);
}

TEST_F(StateFiles, FailedSaveKeepsThePreviousFile)
{
    fill_machine(0x55);
    ASSERT_EQ(runner_save_state_file("slot.bin"), 1);
    std::vector<uint8_t> before = fe_read_file(dir + "slot.bin");
    fill_machine(0x66);
    {
        fe_file_size_limit limit(100000);
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner_save_state_file("slot.bin"), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[SAVE] failed while writing"), std::string::npos) << err;
    }
    EXPECT_EQ(fe_read_file(dir + "slot.bin"), before);
    EXPECT_FALSE(fe_exists(dir + "slot.bin.tmp"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_save_state_file((dir + "no/such/dir/slot.bin").c_str()), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[SAVE] failed to open"), std::string::npos);
}

TEST_F(StateFiles, ScreenshotOnRequest)
{
    uint8_t px[320] = {0};
    scanline_rendered_cb(nullptr, 0, px, 0, 0, 320, 224);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner_write_screenshot_file("shot.png"), 1);
    EXPECT_EQ(runner_write_screenshot_file((dir + "none/shot.png").c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[SCREENSHOT] wrote " + dir + "shot.png"), std::string::npos);
    EXPECT_NE(err.find("[SCREENSHOT] failed to write"), std::string::npos);
    EXPECT_EQ(fe_read_file(dir + "shot.png").size(), 8u + 25 + 12 + 215290 + 12);
}

}  // namespace
