// The command server: one local client drives and inspects the running game over TCP,
// one JSON request per line, one JSON reply line per request. It runs on the host fiber
// inside the frame loop, so every handler sees the game and the devices suspended.
#pragma once
#include <cstddef>
#include <cstdint>

// The sound statistics of the "audio_stats" reply (kept by the frontend's audio output).
struct audio_stats {
    uint64_t last_fm_frames;
    uint64_t last_psg_frames;
    uint64_t total_fm_frames;
    uint64_t total_psg_frames;
    uint32_t total_flushes;
    uint32_t dropped_flushes;
};

// The program's services behind some commands: sound statistics, the WAV capture, state
// files and screenshots (paths as the request gives them, resolved by the service).
// Filled by the frontend at start-up; a test fills what it looks at. Every entry may be
// null, and a null entry answers as a service that does nothing: statistics all 0, no
// capture running, and a capture, state file or screenshot that fails.
struct cmd_server_hooks {
    void (*audio_stats)(audio_stats* out);
    int (*wav_start)(const char* path);    // 0 when the capture runs
    void (*wav_stop)(void);
    int (*wav_active)(void);               // 1 while a capture runs
    int (*save_state)(const char* path);   // 1 on success
    int (*load_state)(const char* path);   // 1 on success
    int (*screenshot)(const char* path);   // 1 on success
    // What path is when it names one of the program's own files, which no request may
    // replace ("the ROM image"); null for any other file (and when unset).
    const char* (*own_file)(const char* path);
};
extern cmd_server_hooks g_cmd_server_hooks;

// A game-specific command: name and handler (request id, request line).
struct game_command {
    const char* name;
    void (*handler)(int id, const char* line);
};

// The game's own commands, searched before the built-in ones (tools/game_commands.cpp).
extern const game_command tsl_commands[];
extern const uint32_t tsl_command_count;

// What one poll hands to the frame loop.
struct cmd_poll_result {
    bool quit;           // a "quit" ran in this poll
    int32_t run_frames;  // count of the last accepted "run_frames" of this poll; 0 when none
    bool input_valid;    // a "set_input" ran in this poll
    uint8_t input_keys;  // its pad byte (bit 0 up ... bit 7 start; 1 = pressed)
};

enum {
    CMD_RECV_BUF_SIZE = 8192,
    CMD_DEFAULT_PORT = 4386,
    // Replies a client has not read yet, beyond which the client is dropped.
    CMD_SEND_QUEUE_LIMIT = 16 * 1024 * 1024,
};

// Opens the listening socket on 127.0.0.1:port; prints one line.
void cmd_server_init(int port);
// Accepts a client, reports watchpoints, receives once and runs every complete line.
cmd_poll_result cmd_server_poll();
// Sends the deferred reply of "run_frames" when one is pending.
void cmd_server_send_frame_result(int frames_run);
// Closes the sockets and writes "dispatch_misses.log".
void cmd_server_shutdown();
// Always 0: the server never pauses the game.
int cmd_server_is_paused();
// 1 while the listening socket is open.
int cmd_server_running();

// Wall frame of the most recent frame-history record (0 before the first).
uint32_t cmd_server_current_frame();
uint32_t cmd_server_current_a7();
// Big-endian long of work RAM at addr (an odd addr reads the long at addr - 1; words wrap).
uint32_t cmd_server_stack_read32(uint32_t addr);

// The request line being executed ("" outside a request).
const char* cmd_server_request_line();

// Field getters on the request line being executed.
int json_get_int(const char* name, int def);
char* json_get_str(const char* name, char* out, uint32_t cap);
// Integer field of a given line (the rule of json_get_int).
int json_line_get_int(const char* line, const char* name, int def);

// Replies. Texts passed to send_err are escaped for JSON.
void send_response(const char* text);
void send_ok(int id);
void send_err(int id, const char* text);
void cmd_send_response(const char* text);
void cmd_send_err(int id, const char* text);
// Replies {"id":N,"ok":true,"addr":"<addr_text>","size":N,"hex":"..."} with the bytes
// byte_at(base + i) for i below size, or "alloc failed" when the reply cannot be built.
void send_hex_reply(int id, const char* addr_text, int size, uint8_t (*byte_at)(uint32_t), uint32_t base);

// Writes text escaped for a JSON string (quote, backslash and control characters) into
// out, at most cap - 1 characters, never cutting an escape in half; returns out.
char* json_escape(const char* text, char* out, size_t cap);
// 1 when the whole line is one JSON object (with optional white space around it).
int json_line_is_object(const char* line);
// 1 when a file name in a request is a bare name: no directory part, no absolute
// path, no drive letter, not "." or "..", no control characters.
int cmd_path_is_bare_name(const char* path);

// Hexadecimal text to u32: an optional "0x"/"0X", then hex digits up to the first other character.
uint32_t hex_to_u32(const char* text);

// 1 when the peer of a connected loopback socket is a socket of this process's user
// (looked up in the kernel's TCP socket tables); 0 otherwise or when it cannot be told.
int cmd_server_peer_is_same_user(int fd);

// Handlers of the built-in commands, each called with the request's id while its line
// is the current request line; each sends exactly one reply.
void handle_save_state(int id);
void handle_load_state(int id);
void handle_screenshot(int id);
void handle_get_registers(int id);
void handle_read_memory(int id);
void handle_fm_trace(int id);
void handle_memory_write_log(int id);

// The game's own commands (the game command table `tsl_commands`).
void tsl_cmd_state(int id, const char* line);
void tsl_cmd_object_table(int id, const char* line);
