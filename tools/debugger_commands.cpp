// The debugger's commands of the command server: write-trace ranges and dumps, block and
// instruction breaks, steps and continue, the VBlank ring dump, the machine state and the
// instruction counters.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/cpu.h"
#include "runtime/game_ram.h"
#include "tools/cmd_server.h"
#include "tools/rdb.h"
#include "tools/tool_commands.h"
#include "tools/work_ram.h"

enum : uint32_t { RDB_ABSENT = 0xFFFFFFFFu };

uint32_t rdb_parse_hex(const char* name) {
    char text[32];
    if (json_get_str(name, text, sizeof text)) return hex_to_u32(text);
    int v = json_get_int(name, -1);
    return v < 0 ? RDB_ABSENT : static_cast<uint32_t>(v);
}

// A state-window field: only a hexadecimal string counts.
static bool rdb_window_field(const char* name, uint32_t* value) {
    char text[48];
    if (!json_get_str(name, text, sizeof text)) return false;
    *value = hex_to_u32(text);
    return true;
}

void handle_rdb_range(int id) {
    uint32_t lo = rdb_parse_hex("lo");
    uint32_t hi = rdb_parse_hex("hi");
    if (lo == RDB_ABSENT || hi == RDB_ABSENT) {
        send_err(id, "need lo + hi (hex strings like \"0xA04000\")");
        return;
    }
    if (!rdb_add_range(lo, hi)) {
        send_err(id, "range table full (max 8) \xE2\x80\x94 call rdb_reset first");
        return;
    }
    char buf[160];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"lo\":\"0x%06X\",\"hi\":\"0x%06X\",\"nranges\":%d}", id, lo, hi,
             rdb_range_count());
    send_response(buf);
}

void handle_rdb_reset(int id) {
    rdb_reset();
    send_ok(id);
}

// The trace ranges as a JSON list body: ["0xLO","0xHI"],...
static int format_ranges(char* out, size_t cap, size_t limit_len, size_t already) {
    size_t len = 0;
    for (int i = 0; i < rdb_range_count(); i++) {
        if (limit_len && already + len >= limit_len) break;
        uint32_t lo = 0, hi = 0;
        rdb_range_get(i, &lo, &hi);
        int n = snprintf(out + len, cap - len, "%s[\"0x%06X\",\"0x%06X\"]", i ? "," : "", lo, hi);
        if (n < 0 || static_cast<size_t>(n) >= cap - len) break;
        len += static_cast<size_t>(n);
    }
    out[len] = '\0';
    return static_cast<int>(len);
}

// The paging of both dumps: head, entries start .. start + cap - 1 of the snapshot, tail.
struct rdb_dump_kind {
    int default_count;
    int max_count;
    size_t bytes_per_entry;
    void (*begin)();
    void (*end)();
    uint32_t (*count)();
    int (*format)(uint32_t i, char* buf, uint32_t size);
};

static void rdb_dump_common(int id, const rdb_dump_kind& kind, bool with_ranges) {
    int start = json_get_int("start", 0);
    int count = json_get_int("count", kind.default_count);
    if (start < 0 || count <= 0) {
        send_err(id, "bad start/count");
        return;
    }
    int cap = count < kind.max_count ? count : kind.max_count;
    kind.begin();
    uint32_t total = kind.count();
    size_t size = static_cast<size_t>(cap) * kind.bytes_per_entry + 4096;
    char* buf = static_cast<char*>(malloc(size));
    if (!buf) {
        kind.end();
        send_err(id, "alloc failed");
        return;
    }
    size_t len;
    if (with_ranges) {
        len = static_cast<size_t>(
            snprintf(buf, size, "{\"id\":%d,\"ok\":true,\"total\":%u,\"start\":%d,\"ranges\":[", id, total, start));
        len += static_cast<size_t>(format_ranges(buf + len, size - len, 0, 0));
        len += static_cast<size_t>(snprintf(buf + len, size - len, "],\"log\":["));
    } else {
        len = static_cast<size_t>(snprintf(buf, size,
                                           "{\"id\":%d,\"ok\":true,\"total\":%u,\"start\":%d,\"iterate_count\":%llu,"
                                           "\"log\":[",
                                           id, total, start, static_cast<unsigned long long>(rdb_iterate_count())));
    }
    int returned = 0;
    for (uint32_t i = static_cast<uint32_t>(start); i < total && returned < cap; i++) {
        if (returned) buf[len++] = ',';
        int n = kind.format(i, buf + len, static_cast<uint32_t>(size - len - 64));
        if (n < 0) {
            if (returned) len--;
            break;
        }
        len += static_cast<size_t>(n);
        returned++;
    }
    snprintf(buf + len, size - len, "],\"returned\":%d,\"done\":%s}", returned,
             static_cast<uint64_t>(start) + static_cast<uint64_t>(returned) < total ? "false" : "true");
    kind.end();
    send_response(buf);
    free(buf);
}

void handle_rdb_dump(int id) {
    static const rdb_dump_kind kind = {50000,          200000,           160, rdb_snapshot_begin, rdb_snapshot_end,
                                       rdb_snapshot_count, rdb_format_entry};
    rdb_dump_common(id, kind, true);
}

void handle_rdb_vbla_dump(int id) {
    static const rdb_dump_kind kind = {5000,
                                       65536,
                                       96,
                                       rdb_vbla_snapshot_begin,
                                       rdb_vbla_snapshot_end,
                                       rdb_vbla_snapshot_count,
                                       rdb_vbla_format_entry};
    rdb_dump_common(id, kind, false);
}

void handle_rdb_count(int id) {
    rdb_snapshot_begin();
    char buf[1024];
    int len = snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"count\":%u,\"ranges\":[", id, rdb_snapshot_count());
    // Ranges are listed only while the reply so far is shorter than 448 characters.
    len += format_ranges(buf + len, sizeof buf - static_cast<size_t>(len) - 8, 448, static_cast<size_t>(len));
    snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "]}");
    rdb_snapshot_end();
    send_response(buf);
}

void handle_rdb_break(int id) {
    uint32_t block = rdb_parse_hex("block");
    if (block == RDB_ABSENT) {
        send_err(id, "need block (hex string)");
        return;
    }
    if (!rdb_break_add(block)) {
        send_err(id, "break table full (max 64)");
        return;
    }
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"block\":\"0x%06X\",\"count\":%d}", id, block,
             rdb_break_count());
    send_response(buf);
}

void handle_rdb_break_clear(int id) {
    rdb_break_clear_all();
    send_ok(id);
}

void handle_rdb_break_list(int id) {
    char buf[2048];
    int len = snprintf(buf, sizeof buf,
                       "{\"id\":%d,\"ok\":true,\"pending\":%d,\"slow_count\":%llu,\"park_count\":%llu,\"breaks\":[", id,
                       g_rdb_break_pending, static_cast<unsigned long long>(g_rdb_slow_count),
                       static_cast<unsigned long long>(g_rdb_park_count));
    for (int i = 0; i < rdb_break_count(); i++)
        len += snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "%s\"0x%06X\"", i ? "," : "", rdb_break_get(i));
    snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "]}");
    send_response(buf);
}

// The three steps need a parked game; they only set the request that the frame loop acts on.
static void rdb_step_command(int id, void (*step)()) {
    if (!rdb_is_parked()) {
        send_err(id, "not parked");
        return;
    }
    step();
    send_ok(id);
}

void handle_rdb_step(int id) { rdb_step_command(id, rdb_cmd_step_one); }
void handle_rdb_step_over(int id) { rdb_step_command(id, rdb_cmd_step_over); }
void handle_rdb_step_insn(int id) { rdb_step_command(id, rdb_cmd_step_insn); }

void handle_rdb_continue(int id) {
    rdb_cmd_continue();
    send_ok(id);
}

void handle_rdb_insn_break(int id) {
    uint32_t pc = rdb_parse_hex("pc");
    if (pc == RDB_ABSENT) {
        send_err(id, "need pc (hex string)");
        return;
    }
    if (!rdb_insn_break_add(pc)) {
        send_err(id, "insn-break table full (max 128)");
        return;
    }
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"pc\":\"0x%06X\",\"count\":%d}", id, pc, rdb_insn_break_count());
    send_response(buf);
}

void handle_rdb_insn_break_clear(int id) {
    rdb_insn_break_clear_all();
    send_ok(id);
}

void handle_rdb_get_state(int id) {
    uint32_t lo = 0, hi = 0;
    bool window = rdb_window_field("ram_lo", &lo) && rdb_window_field("ram_hi", &hi);
    if (window && (hi < lo || hi - lo > 2048)) {
        send_err(id, "ram window must be <=2048 bytes, lo<=hi");
        return;
    }
    uint32_t stack[4];
    for (uint32_t k = 0; k < 4; k++) stack[k] = cmd_server_stack_read32(g_cpu.A[7] + 4 * k) & 0xFFFFFF;
    size_t size = window ? 3 * static_cast<size_t>(hi - lo + 1) + 2048 : 2048;
    char* buf = static_cast<char*>(malloc(size));
    if (!buf) {
        send_err(id, "alloc failed");
        return;
    }
    const m68k_register_file& r = g_cpu;
    int len = snprintf(
        buf, size,
        "{\"id\":%d,\"ok\":true,\"parked\":%s,\"block\":\"0x%06X\",\"func\":\"0x%06X\",\"frame\":%u,"
        "\"D\":[%u,%u,%u,%u,%u,%u,%u,%u],\"A\":[%u,%u,%u,%u,%u,%u,%u,%u],\"SR\":\"0x%04X\",\"PC\":\"0x%06X\","
        "\"stack\":[\"0x%06X\",\"0x%06X\",\"0x%06X\",\"0x%06X\"]",
        id, rdb_is_parked() ? "true" : "false", rdb_parked_block(), g_rdb_current_func & 0xFFFFFF,
        cmd_server_current_frame(), r.D[0], r.D[1], r.D[2], r.D[3], r.D[4], r.D[5], r.D[6], r.D[7], r.A[0], r.A[1],
        r.A[2], r.A[3], r.A[4], r.A[5], r.A[6], r.A[7], r.SR, r.PC & 0xFFFFFF, stack[0], stack[1], stack[2], stack[3]);
    size_t at = static_cast<size_t>(len);
    if (window) {
        static const char digits[] = "0123456789ABCDEF";
        at += static_cast<size_t>(snprintf(buf + at, size - at, ",\"ram\":\""));
        for (uint32_t k = 0; k <= hi - lo; k++) {
            uint8_t v = work_ram_byte((lo + k) & 0xFFFF);
            buf[at++] = digits[v >> 4];
            buf[at++] = digits[v & 15];
        }
        at += static_cast<size_t>(snprintf(buf + at, size - at, "\",\"ram_lo\":\"0x%06X\",\"ram_hi\":\"0x%06X\"",
                                           lo + WORK_RAM_START, hi + WORK_RAM_START));
    }
    snprintf(buf + at, size - at, "}");
    send_response(buf);
    free(buf);
}

void handle_rdb_insn_counts(int id) {
    char buf[160];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"native\":%llu,\"oracle\":%llu,\"wall_frame\":%u}", id,
             static_cast<unsigned long long>(rdb_native_insn_count()),
             static_cast<unsigned long long>(rdb_oracle_insn_count()), cmd_server_current_frame());
    send_response(buf);
}
