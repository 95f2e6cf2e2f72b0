// Memory commands of the command server: bytes written through the 68000 bus, dumps of
// work RAM, and the eight watchpoints on work-RAM bytes with their unsolicited lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/bus.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/tool_commands.h"
#include "tools/work_ram.h"

static watchpoint_slot s_watchpoints[WATCHPOINT_SLOTS];

void watchpoints_clear() { memset(s_watchpoints, 0, sizeof s_watchpoints); }

const watchpoint_slot* watchpoint_get(int slot) {
    if (slot < 0 || slot >= WATCHPOINT_SLOTS) return nullptr;
    return &s_watchpoints[slot];
}

// Only the low 16 bits of a watch address select the work-RAM byte.
static uint8_t watched_byte(uint32_t addr) { return work_ram_byte(addr & 0xFFFF); }

void watchpoints_check() {
    for (watchpoint_slot& w : s_watchpoints) {
        if (!w.active) continue;
        uint8_t v = watched_byte(w.addr);
        if (v == w.last) continue;
        char line[160];
        snprintf(line, sizeof line, "{\"watchpoint\":{\"addr\":\"0x%04X\",\"old\":%u,\"new\":%u,\"frame\":%u}}",
                 w.addr & 0xFFFF, w.last, v, cmd_server_current_frame());
        send_response(line);
        w.last = v;
    }
}

// The "addr" field as a hexadecimal string; false (after replying) when it is missing.
static bool read_addr_field(int id, uint32_t* addr) {
    char text[32];
    if (!json_get_str("addr", text, sizeof text)) {
        send_err(id, "missing addr");
        return false;
    }
    *addr = hex_to_u32(text);
    return true;
}

// A two-character pair as the standard base-16 conversion reads it: leading blanks and a
// sign are accepted, conversion stops at the first non-digit, so "5G" is 5, "G5" is 0,
// " 5" is 5 and "-1" is all ones; the low 8 bits are kept.
static uint8_t hex_pair(char c0, char c1) {
    char s[3] = {c0, c1, '\0'};
    return static_cast<uint8_t>(strtoul(s, nullptr, 16));
}

void handle_write_memory(int id) {
    char addr_text[32];
    if (!json_get_str("addr", addr_text, sizeof addr_text)) {
        send_err(id, "missing addr");
        return;
    }
    static char hex[8192];
    if (!json_get_str("hex", hex, sizeof hex)) {
        send_err(id, "missing hex data");
        return;
    }
    uint32_t a = hex_to_u32(addr_text);
    int n = static_cast<int>(strlen(hex) / 2);
    for (int i = 0; i < n; i++) m68k_write8(a + static_cast<uint32_t>(i), hex_pair(hex[2 * i], hex[2 * i + 1]));
    char buf[96];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"bytes_written\":%d}", id, n);
    send_response(buf);
}

void handle_read_ram(int id) {
    uint32_t a;
    if (!read_addr_field(id, &a)) return;
    int size = json_get_int("size", 16);
    if (size < 1 || size > 4096) {
        send_err(id, "size must be 1-4096");
        return;
    }
    a &= 0xFFFF;
    char addr_text[16];
    snprintf(addr_text, sizeof addr_text, "0x%04X", a);
    send_hex_reply(id, addr_text, size, [](uint32_t x) { return work_ram_byte(x & 0xFFFF); }, a);
}

void handle_watch(int id) {
    uint32_t a;
    if (!read_addr_field(id, &a)) return;
    int slot = -1;
    for (int i = 0; i < WATCHPOINT_SLOTS; i++) {
        if (!s_watchpoints[i].active) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        send_err(id, "all 8 watchpoint slots full");
        return;
    }
    s_watchpoints[slot].addr = a;
    s_watchpoints[slot].last = watched_byte(a);
    s_watchpoints[slot].active = 1;
    char buf[96];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"slot\":%d,\"addr\":\"0x%04X\"}", id, slot, a & 0xFFFF);
    send_response(buf);
}

void handle_unwatch(int id) {
    uint32_t a;
    if (!read_addr_field(id, &a)) return;
    for (watchpoint_slot& w : s_watchpoints) {
        if (w.active && w.addr == a) {
            w.active = 0;
            char buf[96];
            snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"cleared\":\"0x%04X\"}", id, a & 0xFFFF);
            send_response(buf);
            return;
        }
    }
    send_err(id, "watchpoint not found");
}

void handle_addr_history(int id) {
    uint32_t a;
    if (!read_addr_field(id, &a)) return;
    int start = json_get_int("start", -1);
    int end = json_get_int("end", -1);
    if (start < 0 || end < 0 || end < start) {
        send_err(id, "invalid start/end");
        return;
    }
    if (end - start >= 600) {
        send_err(id, "max 600 frames per request");
        return;
    }
    send_err(id, "addr_history requires watchpoint recording (use watch + pellix_history for now)");
}
