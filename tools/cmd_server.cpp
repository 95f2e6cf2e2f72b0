// The command server: listening and client sockets, line framing, request field getters,
// dispatch by command name, replies, the control commands and the shutdown summary.
#include "tools/cmd_server.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/cpu.h"
#include "runtime/dispatch.h"
#include "runtime/paths.h"
#include "tools/frame_history.h"
#include "tools/tool_commands.h"
#include "tools/work_ram.h"

cmd_server_hooks g_cmd_server_hooks;

static int s_listen_fd = -1;
static int s_client_fd = -1;
static int s_pending_run_id = -1;
static char s_recv_buf[CMD_RECV_BUF_SIZE];
static int s_recv_len = 0;
// Set while the rest of an over-long line is being dropped up to its line feed.
static bool s_discarding = false;

// Replies the client has not taken yet, in order; written as the socket accepts them.
static char* s_send_buf = nullptr;
static size_t s_send_len = 0;
static size_t s_send_cap = 0;

// The request line being executed and the result of the poll that executes it.
static const char* s_line = "";
static cmd_poll_result s_result;

// ---------------------------------------------------------------------------
// Small text helpers

uint32_t hex_to_u32(const char* text) {
    const char* p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
    uint32_t v = 0;
    for (; *p; p++) {
        int d;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
        else break;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return v;
}

char* json_escape(const char* text, char* out, size_t cap) {
    size_t n = 0;
    if (cap == 0) return out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        char piece[8];
        size_t len;
        if (*p == '"' || *p == '\\') {
            piece[0] = '\\';
            piece[1] = static_cast<char>(*p);
            len = 2;
        } else if (*p < 0x20 || *p == 0x7F) {
            len = static_cast<size_t>(snprintf(piece, sizeof piece, "\\u%04x", *p));
        } else {
            piece[0] = static_cast<char>(*p);
            len = 1;
        }
        if (n + len >= cap) break;
        memcpy(out + n, piece, len);
        n += len;
    }
    out[n] = '\0';
    return out;
}

int cmd_path_is_bare_name(const char* path) {
    if (!path || !path[0]) return 0;
    if (strcmp(path, ".") == 0 || strcmp(path, "..") == 0) return 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(path); *p; p++) {
        if (*p == '/' || *p == '\\' || *p == ':' || *p < 0x20 || *p == 0x7F) return 0;
    }
    return 1;
}

// A small JSON syntax check: the request line must be one JSON object, so that text of
// another protocol (an HTTP request from a browser, say) is never taken for a command.
struct json_scan {
    const char* p;
    const char* end;
};

static void json_skip_ws(json_scan* s) {
    while (s->p < s->end && (*s->p == ' ' || *s->p == '\t' || *s->p == '\r' || *s->p == '\n')) s->p++;
}

static bool json_scan_value(json_scan* s, int depth);

static bool json_scan_string(json_scan* s) {
    if (s->p >= s->end || *s->p != '"') return false;
    s->p++;
    while (s->p < s->end) {
        unsigned char c = static_cast<unsigned char>(*s->p++);
        if (c == '"') return true;
        if (c < 0x20) return false;
        if (c == '\\') {
            if (s->p >= s->end) return false;
            char e = *s->p++;
            if (e == 'u') {
                for (int i = 0; i < 4; i++) {
                    if (s->p >= s->end || !isxdigit(static_cast<unsigned char>(*s->p))) return false;
                    s->p++;
                }
            } else if (!strchr("\"\\/bfnrt", e) || e == '\0') {
                return false;
            }
        }
    }
    return false;
}

static bool json_scan_digits(json_scan* s) {
    const char* start = s->p;
    while (s->p < s->end && isdigit(static_cast<unsigned char>(*s->p))) s->p++;
    return s->p > start;
}

// Numbers as JSON writes them, and also the C-notation integers (0x hexadecimal,
// leading zeros) that the address lists of some commands use.
static bool json_scan_number(json_scan* s) {
    if (s->p < s->end && *s->p == '-') s->p++;
    if (s->end - s->p > 2 && s->p[0] == '0' && (s->p[1] == 'x' || s->p[1] == 'X') &&
        isxdigit(static_cast<unsigned char>(s->p[2]))) {
        s->p += 2;
        while (s->p < s->end && isxdigit(static_cast<unsigned char>(*s->p))) s->p++;
        return true;
    }
    if (!json_scan_digits(s)) return false;
    if (s->p < s->end && *s->p == '.') {
        s->p++;
        if (!json_scan_digits(s)) return false;
    }
    if (s->p < s->end && (*s->p == 'e' || *s->p == 'E')) {
        s->p++;
        if (s->p < s->end && (*s->p == '+' || *s->p == '-')) s->p++;
        if (!json_scan_digits(s)) return false;
    }
    return true;
}

static bool json_scan_word(json_scan* s, const char* word) {
    size_t n = strlen(word);
    if (static_cast<size_t>(s->end - s->p) < n || memcmp(s->p, word, n) != 0) return false;
    s->p += n;
    return true;
}

static bool json_scan_container(json_scan* s, int depth, char close, bool members) {
    s->p++;
    json_skip_ws(s);
    if (s->p < s->end && *s->p == close) {
        s->p++;
        return true;
    }
    for (;;) {
        if (members) {
            if (!json_scan_string(s)) return false;
            json_skip_ws(s);
            if (s->p >= s->end || *s->p != ':') return false;
            s->p++;
        }
        if (!json_scan_value(s, depth + 1)) return false;
        json_skip_ws(s);
        if (s->p >= s->end) return false;
        if (*s->p == ',') {
            s->p++;
            json_skip_ws(s);
            continue;
        }
        if (*s->p != close) return false;
        s->p++;
        return true;
    }
}

static bool json_scan_value(json_scan* s, int depth) {
    if (depth > 64) return false;
    json_skip_ws(s);
    if (s->p >= s->end) return false;
    switch (*s->p) {
    case '{': return json_scan_container(s, depth, '}', true);
    case '[': return json_scan_container(s, depth, ']', false);
    case '"': return json_scan_string(s);
    case 't': return json_scan_word(s, "true");
    case 'f': return json_scan_word(s, "false");
    case 'n': return json_scan_word(s, "null");
    default: return json_scan_number(s);
    }
}

static int json_span_is_object(const char* text, size_t len) {
    json_scan s{text, text + len};
    json_skip_ws(&s);
    if (s.p >= s.end || *s.p != '{') return 0;
    if (!json_scan_value(&s, 0)) return 0;
    json_skip_ws(&s);
    return s.p == s.end;
}

int json_line_is_object(const char* line) { return json_span_is_object(line, strlen(line)); }

// ---------------------------------------------------------------------------
// Field getters

// Position after the quoted key and the spaces and colons that follow it, or null.
static const char* json_find_value(const char* line, const char* name) {
    char pattern[80];
    int n = snprintf(pattern, sizeof pattern, "\"%s\"", name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof pattern) return nullptr;
    const char* p = strstr(line, pattern);
    if (!p) return nullptr;
    p += n;
    while (*p == ' ' || *p == ':') p++;
    return p;
}

int json_line_get_int(const char* line, const char* name, int def) {
    const char* p = json_find_value(line, name);
    if (!p || !(*p == '-' || isdigit(static_cast<unsigned char>(*p)))) return def;
    long long v = strtoll(p, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

const char* cmd_server_request_line() { return s_line; }

int json_get_int(const char* name, int def) { return json_line_get_int(s_line, name, def); }

char* json_get_str(const char* name, char* out, uint32_t cap) {
    const char* p = json_find_value(s_line, name);
    if (!p || *p != '"' || cap == 0) return nullptr;
    p++;
    uint32_t n = 0;
    while (p[n] && p[n] != '"' && n + 1 < cap) {
        out[n] = p[n];
        n++;
    }
    out[n] = '\0';
    return out;
}

// ---------------------------------------------------------------------------
// Replies

static void cmd_close_client(const char* why) {
    if (s_client_fd < 0) return;
    close(s_client_fd);
    s_client_fd = -1;
    s_recv_len = 0;
    s_discarding = false;
    s_send_len = 0;
    if (why) fprintf(stderr, "[cmd] %s\n", why);
}

// Writes as much of the queued replies as the socket takes now.
static void cmd_flush() {
    size_t done = 0;
    while (s_client_fd >= 0 && done < s_send_len) {
        ssize_t n = send(s_client_fd, s_send_buf + done, s_send_len - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            cmd_close_client("Client disconnected");
            return;
        }
    }
    if (done > 0 && s_client_fd >= 0) {
        memmove(s_send_buf, s_send_buf + done, s_send_len - done);
        s_send_len -= done;
    }
}

// Queues text and a line feed whole, then writes what the socket takes.
static void cmd_queue(const char* text, size_t len) {
    if (s_client_fd < 0) return;
    size_t need = s_send_len + len + 1;
    // One large reply (a debugger dump may reach about 32 MB) is always taken into an
    // empty queue; only replies piling up behind unread ones count against the limit.
    if (s_send_len > 0 && need > CMD_SEND_QUEUE_LIMIT) {
        cmd_close_client("Client does not read its replies; connection closed");
        return;
    }
    if (need > s_send_cap) {
        size_t cap = s_send_cap ? s_send_cap : 65536;
        while (cap < need) cap *= 2;
        char* grown = static_cast<char*>(realloc(s_send_buf, cap));
        if (!grown) {
            cmd_close_client("Out of memory for replies; connection closed");
            return;
        }
        s_send_buf = grown;
        s_send_cap = cap;
    }
    memcpy(s_send_buf + s_send_len, text, len);
    s_send_buf[s_send_len + len] = '\n';
    s_send_len = need;
    cmd_flush();
}

void send_response(const char* text) { cmd_queue(text, strlen(text)); }
void cmd_send_response(const char* text) { send_response(text); }

void send_hex_reply(int id, const char* addr_text, int size, uint8_t (*byte_at)(uint32_t), uint32_t base) {
    size_t cap = 2 * static_cast<size_t>(size) + 256;
    char* buf = static_cast<char*>(malloc(cap));
    if (!buf) {
        send_err(id, "alloc failed");
        return;
    }
    int len = snprintf(buf, cap, "{\"id\":%d,\"ok\":true,\"addr\":\"%s\",\"size\":%d,\"hex\":\"", id, addr_text, size);
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < size; i++) {
        uint8_t v = byte_at(base + static_cast<uint32_t>(i));
        buf[len++] = digits[v >> 4];
        buf[len++] = digits[v & 15];
    }
    snprintf(buf + len, cap - static_cast<size_t>(len), "\"}");
    send_response(buf);
    free(buf);
}

void send_ok(int id) {
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true}", id);
    send_response(buf);
}

void send_err(int id, const char* text) {
    char escaped[400];
    json_escape(text, escaped, sizeof escaped);
    char buf[512];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":false,\"error\":\"%s\"}", id, escaped);
    send_response(buf);
}

void cmd_send_err(int id, const char* text) { send_err(id, text); }

// ---------------------------------------------------------------------------
// Accessors

uint32_t cmd_server_current_frame() { return frame_history_last_frame(); }
uint32_t cmd_server_current_a7() { return g_cpu.A[7]; }

uint32_t cmd_server_stack_read32(uint32_t addr) { return work_ram_long(addr & 0xFFFE); }

int cmd_server_is_paused() { return 0; }
int cmd_server_running() { return s_listen_fd >= 0; }

// ---------------------------------------------------------------------------
// Control commands

static void handle_ping(int id) {
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"frame\":%u}", id, frame_history_last_frame());
    send_response(buf);
}

static void handle_continue(int id) { send_ok(id); }

static void handle_pause(int id) {
    send_err(id,
             "pause is disabled by policy; query the always-on rings (frame_timeseries / get_frame / rdb_*) for the "
             "window of interest. If the ring is too small, enlarge it.");
}

static void handle_coverage_dump(int id) { send_err(id, "coverage_dump only available in interpreter mode"); }

static void handle_run_frames(int id) {
    int count = json_get_int("count", 0);
    if (count < 1 || count > 36000) {
        send_err(id, "count must be 1-36000");
        return;
    }
    s_pending_run_id = id;
    s_result.run_frames = count;
}

static void handle_set_input(int id) {
    char text[32];
    uint32_t keys;
    if (json_get_str("keys", text, sizeof text)) keys = hex_to_u32(text);
    else keys = static_cast<uint32_t>(json_get_int("keys", 0));
    send_ok(id);
    s_result.input_valid = true;
    s_result.input_keys = static_cast<uint8_t>(keys);
}

static void handle_quit(int id) {
    send_ok(id);
    s_result.quit = true;
}

struct cmd_entry {
    const char* name;
    void (*handler)(int id);
};

// The built-in commands, searched in this order after the game's own table.
static const cmd_entry s_commands[] = {
    {"pause", handle_pause},
    {"continue", handle_continue},
    {"ping", handle_ping},
    {"save_state", handle_save_state},
    {"load_state", handle_load_state},
    {"screenshot", handle_screenshot},
    {"get_registers", handle_get_registers},
    {"read_memory", handle_read_memory},
    {"write_memory", handle_write_memory},
    {"read_ram", handle_read_ram},
    {"pellix_history", handle_pellix_history},
    {"vblank_info", handle_vblank_info},
    {"frame_info", handle_frame_info},
    {"frame_range", handle_frame_range},
    {"watch", handle_watch},
    {"unwatch", handle_unwatch},
    {"run_frames", handle_run_frames},
    {"set_input", handle_set_input},
    {"addr_history", handle_addr_history},
    {"read_vram", handle_read_vram},
    {"read_cram", handle_read_cram},
    {"dump_vram", handle_dump_vram},
    {"audio_stats", handle_audio_stats},
    {"audio_wav", handle_audio_wav},
    {"io_log", handle_io_log},
    {"read_joypad_port", handle_read_joypad_port},
    {"get_frame", handle_get_frame},
    {"frame_timeseries", handle_frame_timeseries},
    {"z80_state", handle_z80_state},
    {"read_z80_ram", handle_read_z80_ram},
    {"fm_state", handle_fm_state},
    {"psg_state", handle_psg_state},
    {"vdp_state", handle_vdp_state},
    {"read_vsram", handle_read_vsram},
    {"dispatch_miss_info", handle_dispatch_miss_info},
    {"rdb_range", handle_rdb_range},
    {"rdb_reset", handle_rdb_reset},
    {"rdb_dump", handle_rdb_dump},
    {"rdb_count", handle_rdb_count},
    {"rdb_break", handle_rdb_break},
    {"rdb_break_clear", handle_rdb_break_clear},
    {"rdb_break_list", handle_rdb_break_list},
    {"rdb_step", handle_rdb_step},
    {"rdb_step_over", handle_rdb_step_over},
    {"rdb_continue", handle_rdb_continue},
    {"rdb_insn_break", handle_rdb_insn_break},
    {"rdb_insn_break_clear", handle_rdb_insn_break_clear},
    {"rdb_step_insn", handle_rdb_step_insn},
    {"rdb_get_state", handle_rdb_get_state},
    {"rdb_vbla_dump", handle_rdb_vbla_dump},
    {"rdb_insn_counts", handle_rdb_insn_counts},
    {"t3_range", handle_t3_range},
    {"t3_reset", handle_t3_reset},
    {"t3_dump", handle_t3_dump},
    {"rdb_oracle_break", handle_rdb_oracle_break},
    {"rdb_oracle_break_clear", handle_rdb_oracle_break_clear},
    {"rdb_oracle_step_insn", handle_rdb_oracle_step_insn},
    {"rdb_oracle_continue", handle_rdb_oracle_continue},
    {"rdb_oracle_step_back", handle_rdb_oracle_step_back},
    {"rdb_oracle_state", handle_rdb_oracle_state},
    {"coverage_dump", handle_coverage_dump},
    {"fm_trace", handle_fm_trace},
    {"memory_write_log", handle_memory_write_log},
    {"quit", handle_quit},
};

static void cmd_dispatch(const char* line) {
    s_line = line;
    int id = json_get_int("id", 0);
    const char* p = json_find_value(line, "cmd");
    if (!p || *p != '"') {
        send_err(id, "missing cmd");
        s_line = "";
        return;
    }
    p++;
    char name[64];
    size_t n = 0;
    while (p[n] && p[n] != '"' && n < sizeof name - 1) {
        name[n] = p[n];
        n++;
    }
    name[n] = '\0';

    for (uint32_t i = 0; i < tsl_command_count; i++) {
        if (strcmp(name, tsl_commands[i].name) == 0) {
            tsl_commands[i].handler(id, line);
            s_line = "";
            return;
        }
    }
    for (const cmd_entry& c : s_commands) {
        if (strcmp(name, c.name) == 0) {
            c.handler(id);
            s_line = "";
            return;
        }
    }
    send_err(id, "unknown command");
    s_line = "";
}

// ---------------------------------------------------------------------------
// Sockets

int cmd_server_peer_is_same_user(int fd) {
    sockaddr_in peer{}, self{};
    socklen_t plen = sizeof peer, slen = sizeof self;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &plen) != 0 || peer.sin_family != AF_INET) return 0;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&self), &slen) != 0 || self.sin_family != AF_INET) return 0;
    if ((ntohl(peer.sin_addr.s_addr) >> 24) != 127) return 0;

    // The kernel's tables print addresses as the in-memory words in hex and ports in
    // host order; the peer's socket is the one whose local end is the peer address and
    // whose remote end is ours. An IPv6 socket shows IPv4 ends in mapped form.
    char peer4[32], self4[32], peer6[64], self6[64];
    snprintf(peer4, sizeof peer4, "%08X:%04X", peer.sin_addr.s_addr, ntohs(peer.sin_port));
    snprintf(self4, sizeof self4, "%08X:%04X", self.sin_addr.s_addr, ntohs(self.sin_port));
    snprintf(peer6, sizeof peer6, "0000000000000000FFFF0000%08X:%04X", peer.sin_addr.s_addr, ntohs(peer.sin_port));
    snprintf(self6, sizeof self6, "0000000000000000FFFF0000%08X:%04X", self.sin_addr.s_addr, ntohs(self.sin_port));

    const char* tables[2] = {"/proc/net/tcp", "/proc/net/tcp6"};
    const char* want_local[2] = {peer4, peer6};
    const char* want_remote[2] = {self4, self6};
    for (int t = 0; t < 2; t++) {
        FILE* f = fopen(tables[t], "r");
        if (!f) continue;
        char row[512];
        while (fgets(row, sizeof row, f)) {
            char local[64], remote[64];
            unsigned state, uid;
            if (sscanf(row, " %*s %63s %63s %x %*s %*s %*s %u", local, remote, &state, &uid) != 4) continue;
            if (strcasecmp(local, want_local[t]) == 0 && strcasecmp(remote, want_remote[t]) == 0) {
                fclose(f);
                return uid == static_cast<unsigned>(geteuid());
            }
        }
        fclose(f);
    }
    return 0;
}

void cmd_server_init(int port) {
    if (s_listen_fd >= 0) close(s_listen_fd);
    s_listen_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s_listen_fd < 0) {
        fprintf(stderr, "[cmd] Failed to create socket\n");
        s_listen_fd = -1;
        return;
    }
    int one = 1;
    setsockopt(s_listen_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (port < 0 || port > 65535 || bind(s_listen_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        fprintf(stderr, "[cmd] Failed to bind port %d\n", port);
        close(s_listen_fd);
        s_listen_fd = -1;
        return;
    }
    if (listen(s_listen_fd, 1) != 0) {
        fprintf(stderr, "[cmd] Failed to bind port %d\n", port);
        close(s_listen_fd);
        s_listen_fd = -1;
        return;
    }
    fcntl(s_listen_fd, F_SETFL, fcntl(s_listen_fd, F_GETFL) | O_NONBLOCK);
    watchpoints_clear();
    fprintf(stderr, "[cmd] Listening on 127.0.0.1:%d\n", port);
}

// Runs every complete line held; returns false when the connection was closed.
static bool cmd_run_lines() {
    for (;;) {
        char* lf = static_cast<char*>(memchr(s_recv_buf, '\n', static_cast<size_t>(s_recv_len)));
        if (!lf) return true;
        size_t len = static_cast<size_t>(lf - s_recv_buf);
        *lf = '\0';
        // An empty line is skipped. A line of only blanks (spaces, tabs, carriage returns)
        // is a request without "cmd" and gets that error; any other line must be one
        // JSON object.
        bool blank = true;
        for (size_t i = 0; i < len; i++) {
            char c = s_recv_buf[i];
            if (c != ' ' && c != '\t' && c != '\r') blank = false;
        }
        if (len > 0) {
            if (!blank && !json_span_is_object(s_recv_buf, len)) {
                cmd_close_client("Client sent a line that is not a JSON object; connection closed");
                return false;
            }
            cmd_dispatch(s_recv_buf);
            if (s_client_fd < 0) return false;
        }
        size_t rest = static_cast<size_t>(s_recv_len) - len - 1;
        memmove(s_recv_buf, lf + 1, rest);
        s_recv_len = static_cast<int>(rest);
        s_recv_buf[s_recv_len] = '\0';
    }
}

cmd_poll_result cmd_server_poll() {
    s_result = cmd_poll_result{};
    if (s_listen_fd < 0) return s_result;
    if (s_client_fd < 0) {
        int fd = accept4(s_listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return s_result;
        if (!cmd_server_peer_is_same_user(fd)) {
            close(fd);
            fprintf(stderr, "[cmd] Refused a client that does not belong to this user\n");
            return s_result;
        }
        s_client_fd = fd;
        s_recv_len = 0;
        s_recv_buf[0] = '\0';
        s_discarding = false;
        s_send_len = 0;
        fprintf(stderr, "[cmd] Client connected\n");
    }
    cmd_flush();
    if (s_client_fd < 0) return s_result;
    // Watchpoint lines go out before the replies of this poll.
    watchpoints_check();

    if (s_recv_len < CMD_RECV_BUF_SIZE - 1) {
        ssize_t n = recv(s_client_fd, s_recv_buf + s_recv_len, static_cast<size_t>(CMD_RECV_BUF_SIZE - 1 - s_recv_len),
                         MSG_DONTWAIT);
        if (n > 0) {
            if (s_discarding) {
                // Drop the rest of an over-long line up to its line feed.
                char* lf = static_cast<char*>(memchr(s_recv_buf + s_recv_len, '\n', static_cast<size_t>(n)));
                if (lf) {
                    size_t keep = static_cast<size_t>(s_recv_buf + s_recv_len + n - (lf + 1));
                    memmove(s_recv_buf, lf + 1, keep);
                    s_recv_len = static_cast<int>(keep);
                    s_discarding = false;
                }
                // else: everything received belongs to the dropped line
            } else {
                s_recv_len += static_cast<int>(n);
            }
            s_recv_buf[s_recv_len] = '\0';
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            cmd_close_client("Client disconnected");
            return s_result;
        }
    }

    if (!cmd_run_lines()) return s_result;

    if (s_recv_len >= CMD_RECV_BUF_SIZE - 1) {
        // A line that does not fit: answer it and drop it up to its line feed.
        send_err(json_line_get_int(s_recv_buf, "id", 0), "request line too long");
        s_recv_len = 0;
        s_recv_buf[0] = '\0';
        s_discarding = true;
    }
    return s_result;
}

void cmd_server_send_frame_result(int frames_run) {
    if (s_pending_run_id < 0) return;
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"frames_run\":%d}", s_pending_run_id, frames_run);
    send_response(buf);
    s_pending_run_id = -1;
}

void cmd_server_shutdown() {
    if (s_client_fd >= 0) {
        cmd_flush();
        close(s_client_fd);
        s_client_fd = -1;
    }
    if (s_listen_fd >= 0) {
        close(s_listen_fd);
        s_listen_fd = -1;
    }
    s_recv_len = 0;
    s_send_len = 0;

    char* path = path_concat(exe_dir(), "dispatch_misses.log");
    FILE* f = path ? fopen(path, "w") : nullptr;
    if (f) {
        fputs("# dispatch_misses.log \xE2\x80\x94 addresses the recompiled binary\n", f);
        fputs("# called via call_by_address() that have no generated function.\n", f);
        fputs("# Add each as `extra_func 0xADDR` to game.cfg, regenerate, rebuild.\n", f);
        fprintf(f, "# Total misses (any address): %u\n", g_miss_count_any);
        fprintf(f, "# Unique missing addresses: %d\n", static_cast<int>(g_miss_unique_count));
        uint32_t unique = g_miss_unique_count < uint32_t{MISS_UNIQUE_MAX} ? g_miss_unique_count : uint32_t{MISS_UNIQUE_MAX};
        for (uint32_t i = 0; i < unique; i++) fprintf(f, "extra_func 0x%06X\n", g_miss_unique_addrs[i]);
        fclose(f);
        if (g_miss_unique_count > 0) {
            fprintf(stderr, "[cmd] %d unique dispatch misses written to %s\n", static_cast<int>(g_miss_unique_count),
                    path);
        }
    }
    free(path);
    fprintf(stderr, "[cmd] Shutdown\n");
}
