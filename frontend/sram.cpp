// The save-RAM file: the cartridge's battery-backed RAM kept beside the program, loaded at
// start-up and written back 30 frames after the RAM last changed.
#include "frontend/frontend.h"

#include <cstdlib>
#include <cstring>

sram_book g_sram;

void sram_file_name(const char* rom_path, char* out, size_t out_size)
{
    const char* base = rom_path ? rom_path : "";
    const char* slash = strrchr(base, '/');
    const char* back = strrchr(base, '\\');
    const char* cut = slash > back ? slash : back;
    if (cut) base = cut + 1;
    char name[256];
    snprintf(name, sizeof name, "%s", base);
    char* dot = strrchr(name, '.');
    if (dot) *dot = '\0';
    snprintf(out, out_size, "%s.srm", name);
}

int sram_set_path(const char* path)
{
    char* copy = path ? strdup(path) : nullptr;
    if (path && !copy) return 0;
    free(g_sram.path);
    g_sram.path = copy;
    return 1;
}

size_t sram_load(const char* path, uint8_t* bytes, size_t size)
{
    // A FIFO would hold start-up for ever and a device never ends: only a regular file.
    int not_regular = 0;
    FILE* f = open_regular_file(path, "rb", &not_regular);
    if (!f && not_regular) {
        fprintf(stderr, "[SRAM] %s is not a regular file\n", path);
        return SRAM_LOAD_REFUSED;
    }
    if (!f) {
        fprintf(stderr, "[SRAM] no save file yet (%s) \xE2\x80\x94 starting fresh\n", path);
        memset(bytes, 0, size);
        return 0;
    }
    size_t n = fread(bytes, 1, size, f);
    fclose(f);
    // A short file holds the start of the save RAM: what it lacks reads as 0.
    memset(bytes + n, 0, size - n);
    fprintf(stderr, "[SRAM] loaded %zu/%zu bytes from %s%s\n", n, size, path,
            n < size ? " (the rest is 0)" : "");
    return n;
}

int sram_write_file(const char* path, const uint8_t* bytes, size_t size)
{
    return frontend_write_replace(path, bytes, size) == 1;
}

void sram_flush_bytes(const uint8_t* bytes, size_t size)
{
    if (!g_sram.enabled) return;
    int r = frontend_write_replace(g_sram.path, bytes, size);
    if (r == FRONTEND_WRITE_NOT_REGULAR) {
        fprintf(stderr, "[SRAM] flush refused: %s is not a regular file\n", g_sram.path);
        return;
    }
    if (r == FRONTEND_WRITE_OPEN_FAILED) {
        fprintf(stderr, "[SRAM] flush failed to open %s\n", g_sram.path);
        return;
    }
    if (r != FRONTEND_WRITE_OK) {
        fprintf(stderr, "[SRAM] flush failed while writing %s\n", g_sram.path);
        return;
    }
    g_sram.dirty = 0;
    fprintf(stderr, "[SRAM] flushed %zu bytes to %s\n", size, g_sram.path);
}

static void sram_write_when_due(const uint8_t* bytes, size_t size, uint32_t frame)
{
    // A failed write keeps the flag, so the next frame tries again.
    if (g_sram.dirty && frame - g_sram.last_change_frame >= 30) sram_flush_bytes(bytes, size);
}

void sram_check_bytes(const uint8_t* bytes, size_t size, uint32_t frame)
{
    if (!g_sram.enabled) return;
    uint64_t h = frontend_fnv1a(bytes, size, 0xCBF29CE484222325ull);
    if (h != g_sram.last_hash) {
        g_sram.last_hash = h;
        g_sram.dirty = 1;
        g_sram.last_change_frame = frame;
    }
    sram_write_when_due(bytes, size, frame);
}

void sram_mark_written(void) { g_sram.written = 1; }

void sram_check_marked_bytes(const uint8_t* bytes, size_t size, uint32_t frame)
{
    if (!g_sram.enabled) return;
    if (g_sram.written) {
        g_sram.written = 0;
        sram_check_bytes(bytes, size, frame);
        return;
    }
    sram_write_when_due(bytes, size, frame);
}
