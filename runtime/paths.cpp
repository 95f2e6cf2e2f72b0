// The executable's directory and the names of the program's files in it.
#include "runtime/paths.h"

#include <cstdio>

char g_exe_dir[512] = "./";
static char s_path_scratch[512];

const char* exe_relative(const char* name)
{
    snprintf(s_path_scratch, sizeof s_path_scratch, "%s%s", g_exe_dir, name ? name : "");
    return s_path_scratch;
}
