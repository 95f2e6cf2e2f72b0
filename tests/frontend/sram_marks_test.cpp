// The save-RAM frame check driven by the core's marks: the file is written at the same
// frames and with the same bytes as when the RAM is hashed every frame.
#include "core/voskodemu.h"
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The bookkeeping's file name, held in the record as an array or as a heap string.
template <typename T>
void set_path(T& field, const std::string& path)
{
    if constexpr (std::is_array_v<T>)
        snprintf(field, sizeof field, "%s", path.c_str());
    else
        field = strdup(path.c_str());
}

// One write of the schedule: at frame f, byte `offset` becomes `value` (a write of the
// value already there included), or, with offset -1, a loaded image replaces the RAM.
struct write {
    uint32_t frame;
    int offset;
    uint8_t value;
};

struct frame_record {
    int dirty;
    uint32_t last_change;
    std::vector<uint8_t> file;  // the file after the frame's check
};

std::vector<frame_record> run(const std::vector<write>& schedule, bool marked, const std::string& path)
{
    static uint8_t ram[4096];
    memset(ram, 0, sizeof ram);
    remove(path.c_str());
    // A path held on the heap is released before the record is cleared.
    if constexpr (!std::is_array_v<decltype(g_sram.path)>) free(g_sram.path);
    g_sram = {};
    g_sram.enabled = 1;
    set_path(g_sram.path, path);
    g_sram.last_hash = frontend_fnv1a(ram, sizeof ram, 0xCBF29CE484222325ull);
    std::vector<frame_record> out;
    size_t next = 0;
    for (uint32_t f = 1; f <= 260; f++) {
        for (; next < schedule.size() && schedule[next].frame == f; next++) {
            const write& w = schedule[next];
            if (w.offset < 0)
                memset(ram, w.value, sizeof ram);
            else
                ram[w.offset] = w.value;
            if (marked) sram_mark_written();
        }
        testing::internal::CaptureStderr();
        if (marked)
            sram_check_marked_bytes(ram, sizeof ram, f);
        else
            sram_check_bytes(ram, sizeof ram, f);
        testing::internal::GetCapturedStderr();
        out.push_back({g_sram.dirty, g_sram.last_change_frame, fe_read_file(path)});
    }
    return out;
}

TEST(SaveRamMarks, SameWritesAtTheSameFramesAsHashingEveryFrame)
{
    const std::string dir = fe_scratch_dir("srm_marks");
    struct schedule_case {
        const char* what;
        std::vector<write> writes;
    };
    const schedule_case cases[] = {
        {"one change", {{5, 10, 0x42}}},
        {"a write of the value already there", {{5, 10, 0x00}, {70, 11, 0x00}}},
        {"changed and changed back within a frame", {{5, 10, 0x42}, {5, 10, 0x00}}},
        {"changed back in a later frame", {{5, 10, 0x42}, {20, 10, 0x00}}},
        {"writes every frame for a while", {{3, 1, 1}, {4, 2, 2}, {5, 3, 3}, {6, 4, 4}, {7, 5, 5}, {8, 6, 6}}},
        {"a change just as the 30 frames end", {{10, 7, 9}, {40, 8, 9}, {41, 8, 10}}},
        {"a loaded image", {{50, -1, 0xA5}, {120, -1, 0xA5}, {130, 4095, 1}}},
    };
    for (const schedule_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<frame_record> hashed = run(c.writes, false, dir + "hashed.srm");
        std::vector<frame_record> marked = run(c.writes, true, dir + "marked.srm");
        ASSERT_EQ(hashed.size(), marked.size());
        for (size_t i = 0; i < hashed.size(); i++) {
            EXPECT_EQ(marked[i].dirty, hashed[i].dirty) << "frame " << i + 1;
            EXPECT_EQ(marked[i].last_change, hashed[i].last_change) << "frame " << i + 1;
            EXPECT_EQ(marked[i].file, hashed[i].file) << "frame " << i + 1;
        }
    }
}

// In the program the marks come from the core: the frontend's hook is the one installed.
TEST(SaveRamMarks, TheProgramListensToTheCore)
{
    const VoskODEmu_Hooks saved = g_voskodemu_hooks;
    frontend_install_hooks();
    EXPECT_EQ(g_voskodemu_hooks.external_ram_written, sram_mark_written);
    if constexpr (!std::is_array_v<decltype(g_sram.path)>) free(g_sram.path);
    g_sram = {};
    g_voskodemu_hooks.external_ram_written();
    EXPECT_EQ(g_sram.written, 1);
    g_voskodemu_hooks = saved;
}

}  // namespace
