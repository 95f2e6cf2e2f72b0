// Hot keys of the frame loop: F1-F9 load and Shift+F1-F9 save the slot files beside the
// program, F10 does nothing, Escape and quit end the loop.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_test_util.h"
#include "core/voskodemu.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

SDL_Event key(SDL_Keycode sym, Uint16 mod)
{
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

TEST(HotKeys, SlotsAndStops)
{
    std::string dir = fe_scratch_dir("keys");
    exe_dir_set(dir.c_str());
    frontend_loop_begin();
    g_voskodemu.work_ram[10] = 0x1234;

    testing::internal::CaptureStderr();
    SDL_Event e = key(SDLK_F3, KMOD_LSHIFT);
    frontend_handle_event(&e);
    EXPECT_TRUE(fe_exists(dir + "native_save_3.bin"));
    g_voskodemu.work_ram[10] = 0x9999;
    e = key(SDLK_F3, KMOD_NONE);
    frontend_handle_event(&e);
    EXPECT_EQ(g_voskodemu.work_ram[10], 0x1234);
    e = key(SDLK_F10, KMOD_LSHIFT);
    frontend_handle_event(&e);
    e = key(SDLK_F9, KMOD_NONE);  // an empty slot: reported, nothing changes
    frontend_handle_event(&e);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fe_exists(dir + "native_save_10.bin"));
    EXPECT_NE(err.find("[LOAD] empty/missing " + dir + "native_save_9.bin"), std::string::npos) << err;
    EXPECT_EQ(g_voskodemu.work_ram[10], 0x1234);
    EXPECT_TRUE(frontend_loop_running());

    struct row { SDL_EventType type; SDL_Keycode sym; int running; };
    const row rows[] = {
        {SDL_KEYDOWN, SDLK_a, 1},
        {SDL_KEYUP, SDLK_ESCAPE, 1},
        {SDL_KEYDOWN, SDLK_ESCAPE, 0},
        {SDL_QUIT, 0, 0},
    };
    for (const row& r : rows) {
        frontend_loop_begin();
        e = key(r.sym, KMOD_NONE);
        e.type = r.type;
        frontend_handle_event(&e);
        EXPECT_EQ(frontend_loop_running(), r.running) << r.type << " " << r.sym;
    }
}

}  // namespace
