// State-file, register and memory commands of the command server.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/bus.h"
#include "runtime/cpu.h"
#include "tools/cmd_server.h"
#include "tools/work_ram.h"

// The reply of the three file commands.
static void send_file_action_result(int id, const char* cmd, const char* path, int ok) {
    if (!ok) {
        char text[64];
        snprintf(text, sizeof text, "%s failed", cmd);
        send_err(id, text);
        return;
    }
    char escaped[512];
    json_escape(path, escaped, sizeof escaped);
    char buf[768];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"cmd\":\"%s\",\"path\":\"%s\"}", id, cmd, escaped);
    send_response(buf);
}

// Runs a file command on the request's "path" (or the default). Paths are confined to
// the program's own directory: only a bare file name is accepted.
static void file_command(int id, const char* cmd, const char* def, int (*action)(const char*)) {
    char path[256];
    if (!json_get_str("path", path, sizeof path)) snprintf(path, sizeof path, "%s", def);
    if (!cmd_path_is_bare_name(path)) {
        send_err(id, "path must be a bare file name");
        return;
    }
    send_file_action_result(id, cmd, path, action ? action(path) : 0);
}

void handle_save_state(int id) { file_command(id, "save_state", "tcp_save.bin", g_cmd_server_hooks.save_state); }
void handle_load_state(int id) { file_command(id, "load_state", "tcp_save.bin", g_cmd_server_hooks.load_state); }
void handle_screenshot(int id) { file_command(id, "screenshot", "tcp_screenshot.png", g_cmd_server_hooks.screenshot); }

void handle_get_registers(int id) {
    const m68k_register_file& r = g_cpu;
    char buf[1024];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"D0\":%u,\"D1\":%u,\"D2\":%u,\"D3\":%u,\"D4\":%u,\"D5\":%u,\"D6\":%u,\"D7\":%u,"
             "\"A0\":%u,\"A1\":%u,\"A2\":%u,\"A3\":%u,\"A4\":%u,\"A5\":%u,\"A6\":%u,\"A7\":%u,\"PC\":%u,\"SR\":%u,"
             "\"USP\":%u,\"C\":%d,\"V\":%d,\"Z\":%d,\"N\":%d,\"X\":%d,\"S\":%d,\"imask\":%d}",
             id, r.D[0], r.D[1], r.D[2], r.D[3], r.D[4], r.D[5], r.D[6], r.D[7], r.A[0], r.A[1], r.A[2], r.A[3], r.A[4],
             r.A[5], r.A[6], r.A[7], r.PC, r.SR, r.USP, r.SR & 1, (r.SR >> 1) & 1, (r.SR >> 2) & 1, (r.SR >> 3) & 1,
             (r.SR >> 4) & 1, (r.SR >> 13) & 1, (r.SR >> 8) & 7);
    send_response(buf);
}

void handle_read_memory(int id) {
    char text[32];
    if (!json_get_str("addr", text, sizeof text)) {
        send_err(id, "missing addr");
        return;
    }
    uint32_t a = hex_to_u32(text);
    int size = json_get_int("size", 16);
    if (size < 1 || size > 4096) {
        send_err(id, "size must be 1-4096");
        return;
    }
    char addr_text[16];
    snprintf(addr_text, sizeof addr_text, "0x%06X", a & 0xFFFFFF);
    // Work RAM is read straight from the core; everything else through the bus.
    send_hex_reply(id, addr_text, size,
                   [](uint32_t x) { return (x & 0xFF0000) == 0xFF0000 ? work_ram_byte(x & 0xFFFF) : (uint8_t)m68k_read8(x); },
                   a);
}
