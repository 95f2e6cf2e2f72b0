// Writing the files the program keeps or is asked for. Whole files (state files, the
// save RAM, screenshots, RAM dumps) are written to a temporary file beside the target and
// renamed over it when complete; a capture that grows as it runs is written in place
// (open_regular_write, runtime/paths.h). Neither ever replaces, or writes through, anything
// that is not a regular file: a device, a FIFO, a symbolic link or a directory at the
// target is refused.
#include "frontend/frontend.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// 1 when something is at path and it is not a regular file (the link itself, not its target).
static int occupied_by_other(const char* path)
{
    struct stat st;
    return lstat(path, &st) == 0 && !S_ISREG(st.st_mode);
}

// The temporary file's name: the target's with ".tmp" added, the target's own name cut
// where the result would be too long for a directory entry. New heap string.
static char* temporary_name(const char* path)
{
    const char* slash = strrchr(path, '/');
    size_t dir = slash ? (size_t)(slash - path) + 1 : 0;
    size_t base = strlen(path + dir);
    if (base > NAME_MAX - 4) base = NAME_MAX - 4;
    char* tmp = (char*)malloc(dir + base + 5);
    if (!tmp) return nullptr;
    memcpy(tmp, path, dir + base);
    memcpy(tmp + dir + base, ".tmp", 5);
    return tmp;
}

// Creates the temporary file afresh, so that nothing planted at its name is written
// through. A regular file left there by an earlier crash is removed first; anything else
// there (a link, a FIFO) is left alone and the write fails.
static int create_temporary(const char* tmp)
{
    for (int attempt = 0; attempt < 2; attempt++) {
        int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
        struct stat st;
        if (lstat(tmp, &st) != 0 || !S_ISREG(st.st_mode) || unlink(tmp) != 0) return -1;
    }
    return -1;
}

int frontend_write_replace(const char* path, const uint8_t* bytes, size_t size)
{
    if (!path) return FRONTEND_WRITE_OPEN_FAILED;
    if (occupied_by_other(path)) return FRONTEND_WRITE_NOT_REGULAR;
    char* tmp = temporary_name(path);
    if (!tmp) return FRONTEND_WRITE_OPEN_FAILED;
    int fd = create_temporary(tmp);
    FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) {
            close(fd);
            unlink(tmp);
        }
        free(tmp);
        return FRONTEND_WRITE_OPEN_FAILED;
    }
    int ok = size == 0 || fwrite(bytes, 1, size, f) == size;
    if (fflush(f) != 0) ok = 0;
    if (ok && fsync(fileno(f)) != 0) ok = 0;
    if (fclose(f) != 0) ok = 0;
    // The target is looked at again just before it is replaced.
    int result = ok ? FRONTEND_WRITE_OK : FRONTEND_WRITE_FAILED;
    if (ok && occupied_by_other(path)) result = FRONTEND_WRITE_NOT_REGULAR;
    if (result == FRONTEND_WRITE_OK && rename(tmp, path) != 0) result = FRONTEND_WRITE_FAILED;
    if (result != FRONTEND_WRITE_OK) unlink(tmp);
    free(tmp);
    return result;
}
