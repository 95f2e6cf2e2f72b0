// Audio, I/O and dispatch-miss commands of the command server, and the commands of the
// companion server that this one recognises and refuses.
#include <cstdio>
#include <cstring>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/game_ram.h"
#include "tools/cmd_server.h"
#include "tools/tool_commands.h"
#include "tools/work_ram.h"

static int wav_active() { return g_cmd_server_hooks.wav_active ? g_cmd_server_hooks.wav_active() : 0; }

void handle_audio_stats(int id) {
    audio_stats s;
    memset(&s, 0, sizeof s);
    if (g_cmd_server_hooks.audio_stats) g_cmd_server_hooks.audio_stats(&s);
    char buf[320];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"last_fm_frames\":%llu,\"last_psg_frames\":%llu,\"total_fm_frames\":%llu,"
             "\"total_psg_frames\":%llu,\"total_flushes\":%u,\"dropped_flushes\":%u,\"wav_active\":%d}",
             id, static_cast<unsigned long long>(s.last_fm_frames), static_cast<unsigned long long>(s.last_psg_frames),
             static_cast<unsigned long long>(s.total_fm_frames), static_cast<unsigned long long>(s.total_psg_frames),
             s.total_flushes, s.dropped_flushes, wav_active());
    send_response(buf);
}

void handle_audio_wav(int id) {
    char action[32];
    if (!json_get_str("action", action, sizeof action)) {
        send_err(id, "missing action (start/stop/status)");
        return;
    }
    if (strcmp(action, "start") == 0) {
        char path[256];
        if (!json_get_str("path", path, sizeof path)) snprintf(path, sizeof path, "audio_capture.wav");
        // A client names the file only: the capture lands in the working directory.
        if (!cmd_path_is_bare_name(path)) {
            send_err(id, "path must be a bare file name");
            return;
        }
        if (!g_cmd_server_hooks.wav_start || g_cmd_server_hooks.wav_start(path) != 0) {
            send_err(id, "cannot open wav file");
            return;
        }
        send_ok(id);
    } else if (strcmp(action, "stop") == 0) {
        if (g_cmd_server_hooks.wav_stop) g_cmd_server_hooks.wav_stop();
        send_ok(id);
    } else if (strcmp(action, "status") == 0) {
        char buf[96];
        snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"active\":%d}", id, wav_active());
        send_response(buf);
    } else {
        send_err(id, "action must be start/stop/status");
    }
}

void handle_io_log(int id) {
    int enable = json_get_int("enable", -1);
    if (enable >= 0) {
        s_io_log_enabled = static_cast<uint32_t>(enable);
        s_io_log_count = 0;
    }
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"enabled\":%d,\"logged\":%d}", id,
             static_cast<int>(s_io_log_enabled), static_cast<int>(s_io_log_count));
    send_response(buf);
}

// Controller 1's data port, driven through the bus in both phases of its TH line.
void handle_read_joypad_port(int id) {
    enum : uint32_t { PORT1_DATA = 0xA10003 };
    m68k_write8(PORT1_DATA, 0x00);
    uint8_t phase0 = m68k_read8(PORT1_DATA);
    m68k_write8(PORT1_DATA, 0x40);
    uint8_t phase1 = m68k_read8(PORT1_DATA);
    uint8_t combined = static_cast<uint8_t>((phase1 & 0x3F) | ((phase0 << 2) & 0xC0));
    uint8_t buttons = static_cast<uint8_t>(~combined);
    char buf[256];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"phase0_raw\":\"0x%02X\",\"phase1_raw\":\"0x%02X\",\"combined\":\"0x%02X\","
             "\"buttons\":\"0x%02X\",\"F604_held\":\"0x%02X\",\"F605_press\":\"0x%02X\"}",
             id, phase0, phase1, combined, buttons, work_ram_byte(JOY_HELD & 0xFFFF), work_ram_byte(JOY_PRESS & 0xFFFF));
    send_response(buf);
}

void handle_dispatch_miss_info(int id) {
    char buf[1024];
    int len = snprintf(buf, sizeof buf,
                       "{\"id\":%d,\"ok\":true,\"count\":%u,\"unique_count\":%d,\"last_addr\":%u,\"last_frame\":%llu,"
                       "\"unique\":[",
                       id, g_miss_count_any, static_cast<int>(g_miss_unique_count), g_miss_last_addr,
                       static_cast<unsigned long long>(g_miss_last_frame));
    uint32_t n = g_miss_unique_count < uint32_t{MISS_UNIQUE_MAX} ? g_miss_unique_count : uint32_t{MISS_UNIQUE_MAX};
    for (uint32_t i = 0; i < n; i++)
        len += snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "%s%u", i ? "," : "", g_miss_unique_addrs[i]);
    snprintf(buf + len, sizeof buf - static_cast<size_t>(len), "]}");
    send_response(buf);
}

void handle_t3_range(int id) { send_err(id, "t3_range is oracle only (port 4379)"); }
void handle_t3_reset(int id) { send_err(id, "t3_reset is oracle only"); }
void handle_t3_dump(int id) { send_err(id, "t3_dump is oracle only"); }
void handle_rdb_oracle_break(int id) { send_err(id, "rdb_oracle_break is oracle only"); }
void handle_rdb_oracle_break_clear(int id) { send_err(id, "rdb_oracle_break_clear is oracle only"); }
void handle_rdb_oracle_step_insn(int id) { send_err(id, "rdb_oracle_step_insn is oracle only"); }
void handle_rdb_oracle_continue(int id) { send_err(id, "rdb_oracle_continue is oracle only"); }
void handle_rdb_oracle_step_back(int id) { send_err(id, "rdb_oracle_step_back is oracle only"); }
void handle_rdb_oracle_state(int id) { send_err(id, "rdb_oracle_state is oracle only"); }
