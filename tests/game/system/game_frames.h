// Helpers of the tests that run the game on its fiber: one host frame as the frame loop
// runs it, and a scratch working directory for the runtime's frame log.
#pragma once
#include <cstdio>
#include <dirent.h>
#include <string>
#include <unistd.h>

#include "core/voskodemu.h"
#include "runtime/glue.h"

inline void game_run_frame() {
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
    glue_service_vblank();
    glue_end_of_wall_frame();
}

// The runtime writes its frame log and miss logs into the current directory; while one of
// these lives, that is a fresh directory under /tmp, removed with its files afterwards.
struct ScratchDir {
    std::string previous;
    std::string dir;
    ScratchDir() {
        char buf[4096];
        previous = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/tsl_game_XXXXXX";
        if (mkdtemp(tmpl) && chdir(tmpl) == 0) dir = tmpl;
    }
    ~ScratchDir() {
        if (chdir(previous.c_str()) != 0) return;
        if (dir.empty()) return;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string name = e->d_name;
                if (name != "." && name != "..") unlink((dir + "/" + name).c_str());
            }
            closedir(d);
        }
        rmdir(dir.c_str());
    }
};
