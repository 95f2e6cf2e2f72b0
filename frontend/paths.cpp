// Where the program's own files live: finding the executable's directory at start-up
// (exe_dir and exe_relative are the runtime's), the path rule for files named by scripts
// and the command server, and the program's own files, which no such request replaces.
// Every path is built on the heap to its full length.
#include "frontend/frontend.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

static char* s_exe_path;   // the running executable (or argv0 when it cannot be read)
static char* s_rom_path;   // the ROM image as given on the command line

// Length of text up to and including its last "/" or "\\"; 0 when it has neither.
static size_t dir_length(const char* text)
{
    const char* slash = strrchr(text, '/');
    const char* back = strrchr(text, '\\');
    const char* cut = slash > back ? slash : back;
    return cut ? (size_t)(cut - text) + 1 : 0;
}

// The target of /proc/self/exe, whole, in a new heap string; null when it cannot be read.
static char* read_exe_link(void)
{
    for (size_t size = 256; size <= ((size_t)1 << 20); size *= 2) {
        char* buf = (char*)malloc(size);
        if (!buf) return nullptr;
        ssize_t n = readlink("/proc/self/exe", buf, size);
        if (n < 0) {
            free(buf);
            return nullptr;
        }
        if ((size_t)n < size) {
            buf[n] = '\0';
            return buf;
        }
        free(buf);
    }
    return nullptr;
}

int frontend_init_exe_dir(const char* argv0)
{
    // The running executable itself decides, so that a program started through PATH
    // does not read its files from whatever directory it was started in.
    free(s_exe_path);
    s_exe_path = read_exe_link();
    if (!s_exe_path && argv0) s_exe_path = strdup(argv0);
    const char* from = s_exe_path ? s_exe_path : "";
    size_t n = dir_length(from);
    if (n == 0 && argv0) {
        from = argv0;
        n = dir_length(argv0);
    }
    if (n == 0) return exe_dir_set("./");
    char* dir = strndup(from, n);
    if (!dir) return 0;
    int ok = exe_dir_set(dir);
    free(dir);
    return ok;
}

static int path_is_absolute(const char* p)
{
    if (p[0] == '/' || p[0] == '\\') return 1;
    if (((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':') return 1;
    return 0;
}

char* frontend_resolve_path(const char* path)
{
    if (!path) path = "";
    return path_concat(path_is_absolute(path) ? "" : exe_dir(), path);
}

void frontend_dir_part(const char* path, char* out, size_t out_size)
{
    if (out_size == 0) return;
    snprintf(out, out_size, "%s", path ? path : "");
    size_t n = dir_length(out);
    out[n] = '\0';
}

void frontend_note_rom_path(const char* rom_path)
{
    free(s_rom_path);
    s_rom_path = rom_path ? strdup(rom_path) : nullptr;
}

// The directory of path ("." for a bare name) as a new heap string.
static char* dir_of(const char* path)
{
    size_t n = dir_length(path);
    return n ? strndup(path, n) : strdup(".");
}

// 1 when a and b name the same file: the same file on disk when both exist, otherwise
// the same name in the same directory (a file not written yet, such as a first save).
static int same_file(const char* a, const char* b)
{
    struct stat sa, sb;
    if (stat(a, &sa) == 0 && stat(b, &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (strcmp(a + dir_length(a), b + dir_length(b)) != 0) return 0;
    char* da = dir_of(a);
    char* db = dir_of(b);
    int same = da && db && stat(da, &sa) == 0 && stat(db, &sb) == 0 && sa.st_dev == sb.st_dev &&
               sa.st_ino == sb.st_ino;
    free(da);
    free(db);
    return same;
}

const char* frontend_own_file(const char* path)
{
    if (!path || !path[0]) return nullptr;
    if (s_exe_path && same_file(path, s_exe_path)) return "the program itself";
    char* ini = path_concat(exe_dir(), "debug.ini");
    int is_ini = ini && same_file(path, ini);
    free(ini);
    if (is_ini) return "the program's debug.ini";
    if (g_sram.path && same_file(path, g_sram.path)) return "the cartridge's save-RAM file";
    if (s_rom_path && same_file(path, s_rom_path)) return "the ROM image";
    return nullptr;
}
