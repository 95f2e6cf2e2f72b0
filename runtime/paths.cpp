// The executable's directory and the names of the program's files in it.
#include "runtime/paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static char s_default_dir[] = "./";
static char* s_exe_dir = s_default_dir;
static char* s_scratch;
static size_t s_scratch_size;

const char* exe_dir(void) { return s_exe_dir; }

int exe_dir_set(const char* dir)
{
    char* copy = strdup(dir ? dir : "");
    if (!copy) return 0;
    if (s_exe_dir != s_default_dir) free(s_exe_dir);
    s_exe_dir = copy;
    return 1;
}

char* path_concat(const char* a, const char* b)
{
    if (!a) a = "";
    if (!b) b = "";
    size_t la = strlen(a), lb = strlen(b);
    char* out = (char*)malloc(la + lb + 1);
    if (!out) return nullptr;
    memcpy(out, a, la);
    memcpy(out + la, b, lb + 1);
    return out;
}

const char* exe_relative(const char* name)
{
    if (!name) name = "";
    size_t ld = strlen(s_exe_dir), ln = strlen(name);
    if (ld + ln + 1 > s_scratch_size) {
        char* grown = (char*)realloc(s_scratch, ld + ln + 1);
        if (!grown) return "";
        s_scratch = grown;
        s_scratch_size = ld + ln + 1;
    }
    memcpy(s_scratch, s_exe_dir, ld);
    memcpy(s_scratch + ld, name, ln + 1);
    return s_scratch;
}

FILE* open_regular_file(const char* path, const char* mode, int* not_regular)
{
    if (not_regular) *not_regular = 0;
    if (!path) return nullptr;
    // Without O_NONBLOCK the open of a FIFO itself waits for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    int known = fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        int saved = known ? EINVAL : errno;
        close(fd);
        if (not_regular) *not_regular = known;
        errno = saved;
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = fdopen(fd, mode ? mode : "rb");
    if (!f) close(fd);
    return f;
}

FILE* open_regular_write(const char* path, int* not_regular)
{
    if (not_regular) *not_regular = 0;
    if (!path) return nullptr;
    struct stat st;
    if (lstat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        if (not_regular) *not_regular = 1;
        return nullptr;
    }
    // O_NOFOLLOW refuses a link planted since the look above; O_NONBLOCK keeps the open
    // of a FIFO from waiting for a reader.
    int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (not_regular && (errno == ELOOP || errno == ENXIO)) *not_regular = 1;
        return nullptr;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (not_regular) *not_regular = 1;
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (ftruncate(fd, 0) != 0 || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, "wb");
    if (!f) close(fd);
    return f;
}
