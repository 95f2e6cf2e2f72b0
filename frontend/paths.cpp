// Where the program's own files live: finding the executable's directory at start-up
// (g_exe_dir and exe_relative are the runtime's) and the path rule for files named by
// scripts and the command server.
#include "frontend/frontend.h"

#include <cstring>
#include <unistd.h>

// Cuts text after its last "/" or "\\"; returns 0 when it has neither.
static int cut_after_separator(char* text)
{
    char* slash = strrchr(text, '/');
    char* back = strrchr(text, '\\');
    char* cut = slash > back ? slash : back;
    if (!cut) return 0;
    cut[1] = '\0';
    return 1;
}

void frontend_init_exe_dir(const char* argv0)
{
    // The running executable itself decides, so that a program started through PATH
    // does not read its files from whatever directory it was started in.
    char buf[sizeof g_exe_dir];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0 && (size_t)n < sizeof buf - 1) {
        buf[n] = '\0';
        if (cut_after_separator(buf)) {
            memcpy(g_exe_dir, buf, sizeof buf);
            return;
        }
    }
    strcpy(g_exe_dir, "./");
    if (!argv0) return;
    snprintf(buf, sizeof buf, "%s", argv0);
    if (cut_after_separator(buf)) memcpy(g_exe_dir, buf, sizeof buf);
}

static int path_is_absolute(const char* p)
{
    if (p[0] == '/' || p[0] == '\\') return 1;
    if (((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':') return 1;
    return 0;
}

int frontend_resolve_path(const char* path, char* out, size_t out_size)
{
    if (!path) path = "";
    int n;
    if (path_is_absolute(path))
        n = snprintf(out, out_size, "%s", path);
    else
        n = snprintf(out, out_size, "%s%s", g_exe_dir, path);
    return n >= 0 && (size_t)n < out_size;
}

void frontend_dir_part(const char* path, char* out, size_t out_size)
{
    if (out_size == 0) return;
    snprintf(out, out_size, "%s", path ? path : "");
    if (!cut_after_separator(out)) out[0] = '\0';
}
