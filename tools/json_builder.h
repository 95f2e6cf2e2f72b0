// Growable text buffer for long JSON replies, and the JSON members of the device
// snapshots.
#pragma once
#include <cstddef>
#include <cstdint>

#include "tools/frame_history.h"

struct json_builder {
    char* data;    // the text so far, NUL-terminated at data[len]
    size_t len;
    size_t cap;    // bytes allocated; never 0 after jb_init
    bool failed;   // the buffer could not grow: the reply must not be sent
};

// Starts a builder with cap bytes; 0 when the buffer cannot be allocated.
int jb_init(json_builder* jb, size_t cap);
void jb_free(json_builder* jb);
// Appends formatted text; returns its length, or -1 (nothing appended) on a format or
// allocation failure.
int jb_printf(json_builder* jb, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Appends n raw bytes as a quoted string of lower-case hexadecimal digits.
void jb_hex(json_builder* jb, const uint8_t* bytes, size_t n);

void json_z80(json_builder* jb, const z80_snap* z, bool with_ram);
// include: comma-separated list of "vram", "cram", "vsram" (exact items), or null.
void json_vdp(json_builder* jb, const vdp_snap* v, const char* include);
void json_fm(json_builder* jb, const fm_snap* f);
void json_psg(json_builder* jb, const psg_snap* p);
