// Video and sound-chip inspection commands of the command server: the VDP's memories read
// live from the core, a VRAM dump to a file, and fresh snapshots of the VDP, the Z80, the
// FM chip and the PSG in the JSON form of the frame history.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/voskodemu.h"
#include "runtime/paths.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/json_builder.h"
#include "tools/tool_commands.h"

enum { VRAM_BYTES = 0x10000, Z80_RAM_BYTES = 0x2000 };

static const VDP_State& vdp_state() { return g_voskodemu.vdp.state; }

// Sends a finished builder as one line, or "alloc failed" when it could not grow.
static void send_built(int id, json_builder* jb) {
    if (jb->failed) send_err(id, "alloc failed");
    else send_response(jb->data);
    jb_free(jb);
}

void handle_read_vram(int id) {
    char text[32];
    if (!json_get_str("addr", text, sizeof text)) {
        send_err(id, "missing addr");
        return;
    }
    int size = json_get_int("size", 32);
    if (size < 1 || size > 4096) {
        send_err(id, "size must be 1-4096");
        return;
    }
    uint32_t a = hex_to_u32(text);
    if (static_cast<uint64_t>(a) + static_cast<uint64_t>(size) > VRAM_BYTES) {
        send_err(id, "addr+size exceeds 64KB VRAM");
        return;
    }
    char addr_text[16];
    snprintf(addr_text, sizeof addr_text, "0x%04X", a);
    send_hex_reply(id, addr_text, size, [](uint32_t x) { return vdp_state().vram[x]; }, a);
}

void handle_read_cram(int id) {
    char buf[512];
    int len = snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"entries\":64,\"hex\":\"", id);
    for (int i = 0; i < 64; i++) len += snprintf(buf + len, sizeof buf - len, "%04X", vdp_state().cram[i]);
    snprintf(buf + len, sizeof buf - len, "\"}");
    send_response(buf);
}

void handle_read_vsram(int id) {
    char buf[640];
    int len = snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"vsram\":[", id);
    for (int i = 0; i < 64; i++) len += snprintf(buf + len, sizeof buf - len, "%s%u", i ? "," : "", vdp_state().vsram[i]);
    snprintf(buf + len, sizeof buf - len, "]}");
    send_response(buf);
}

void handle_dump_vram(int id) {
    char path[256];
    if (!json_get_str("path", path, sizeof path)) snprintf(path, sizeof path, "vram_dump.bin");
    int offset = json_get_int("offset", 0);
    int size = json_get_int("size", VRAM_BYTES);
    if (offset < 0 || size < 0 || static_cast<int64_t>(offset) + size > VRAM_BYTES) {
        send_err(id, "offset+size exceeds 64KB VRAM");
        return;
    }
    // A client names the file only: the dump lands in the working directory.
    if (!cmd_path_is_bare_name(path)) {
        send_err(id, "path must be a bare file name");
        return;
    }
    // Never one of the program's own files, and never anything but a regular file: a
    // FIFO would hold the frame loop, a link would be written through.
    const char* own = g_cmd_server_hooks.own_file ? g_cmd_server_hooks.own_file(path) : nullptr;
    if (own) {
        fprintf(stderr, "[cmd] dump_vram refused %s: it is %s\n", path, own);
        send_err(id, "refused: one of the program's own files");
        return;
    }
    int not_regular = 0;
    FILE* f = open_regular_write(path, &not_regular);
    if (!f) {
        send_err(id, not_regular ? "refused: not a regular file" : "cannot open file");
        return;
    }
    size_t written = fwrite(vdp_state().vram + offset, 1, static_cast<size_t>(size), f);
    int closed = fclose(f);
    if (written != static_cast<size_t>(size) || closed != 0) {
        send_err(id, "write failed");
        return;
    }
    char escaped[512];
    json_escape(path, escaped, sizeof escaped);
    char buf[768];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"path\":\"%s\",\"offset\":%d,\"size\":%d}", id, escaped, offset,
             size);
    send_response(buf);
}

void handle_vdp_state(int id) {
    char include[64];
    if (!json_get_str("include", include, sizeof include)) include[0] = '\0';
    static vdp_snap snap;
    vdp_snapshot(&snap, &g_voskodemu);
    json_builder jb;
    if (!jb_init(&jb, 4096)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,", id);
    json_vdp(&jb, &snap, include);
    jb_printf(&jb, "}");
    send_built(id, &jb);
}

void handle_z80_state(int id) {
    bool with_ram = json_get_int("include_ram", 0) != 0;
    static z80_snap snap;
    z80_snapshot(&snap, &g_voskodemu);
    json_builder jb;
    if (!jb_init(&jb, with_ram ? 4096 + 2 * sizeof snap.ram : 4096)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,", id);
    json_z80(&jb, &snap, with_ram);
    jb_printf(&jb, "}");
    send_built(id, &jb);
}

void handle_read_z80_ram(int id) {
    int addr = json_get_int("addr", 0);
    int len = json_get_int("len", 16);
    if (addr < 0 || len < 0 || static_cast<int64_t>(addr) + len > Z80_RAM_BYTES) {
        send_err(id, "addr/len out of Z80 RAM range");
        return;
    }
    static z80_snap snap;
    z80_snapshot(&snap, &g_voskodemu);
    json_builder jb;
    if (!jb_init(&jb, 2 * static_cast<size_t>(len) + 256)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,\"addr\":%d,\"len\":%d,\"data\":", id, addr, len);
    jb_hex(&jb, snap.ram + addr, static_cast<size_t>(len));
    jb_printf(&jb, "}");
    send_built(id, &jb);
}

void handle_fm_state(int id) {
    static fm_snap snap;
    fm_snapshot(&snap, &g_voskodemu);
    json_builder jb;
    if (!jb_init(&jb, 4096)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,", id);
    json_fm(&jb, &snap);
    jb_printf(&jb, "}");
    send_built(id, &jb);
}

void handle_psg_state(int id) {
    static psg_snap snap;
    psg_snapshot(&snap, &g_voskodemu);
    json_builder jb;
    if (!jb_init(&jb, 1024)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,", id);
    json_psg(&jb, &snap);
    jb_printf(&jb, "}");
    send_built(id, &jb);
}
