// The game's own commands of the command server: the lead character's state and the
// list of object slots in use, read straight from work RAM.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/game_record.h"
#include "tools/cmd_server.h"
#include "tools/work_ram.h"

enum : uint32_t { OBJECT_SLOTS = 0xB000, OBJECT_SLOT_SIZE = 74, OBJECT_SLOT_LIMIT = 110 };

static int16_t signed_word(uint32_t offset) { return static_cast<int16_t>(work_ram_word(offset)); }

void tsl_cmd_state(int id, const char* line) {
    (void)line;
    const uint32_t s = OBJECT_SLOTS;
    char buf[768];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"x\":%u,\"y\":%u,\"xvel\":%d,\"yvel\":%d,\"ground_vel\":%d,\"routine\":%u,"
             "\"status\":%u,\"angle\":%u,\"char_id\":%u,\"game_mode\":%u,\"joy_held\":%u,\"joy_press\":%u,"
             "\"vint_routine\":%u,\"internal_frame\":%u,\"camera_x\":%u}",
             id, work_ram_word(s + 0x10), work_ram_word(s + 0x14), signed_word(s + 0x18), signed_word(s + 0x1A),
             signed_word(s + 0x1C), work_ram_byte(s + 0x05), work_ram_byte(s + 0x2A), work_ram_byte(s + 0x26),
             work_ram_byte(s + 0x38), work_ram_byte(0xF600), work_ram_byte(0xF604), work_ram_byte(0xF605),
             work_ram_byte(0xF62A), work_ram_long(0xFE0C), work_ram_word(0xEE78));
    cmd_send_response(buf);
}

void tsl_cmd_object_table(int id, const char* line) {
    int count = json_line_get_int(line, "count", 64);
    if (count < 0) count = 0;
    if (count > static_cast<int>(OBJECT_SLOT_LIMIT)) count = OBJECT_SLOT_LIMIT;
    size_t cap = static_cast<size_t>(count) * 256 + 256;
    char* buf = static_cast<char*>(malloc(cap));
    if (!buf) {
        cmd_send_err(id, "alloc failed");
        return;
    }
    size_t len = static_cast<size_t>(snprintf(buf, cap, "{\"id\":%d,\"ok\":true,\"objects\":[", id));
    bool first = true;
    for (int n = 0; n < count; n++) {
        uint32_t s = OBJECT_SLOTS + OBJECT_SLOT_SIZE * static_cast<uint32_t>(n);
        uint32_t code = work_ram_long(s);
        if (code == 0) continue;
        len += static_cast<size_t>(snprintf(buf + len, cap - len,
                                            "%s{\"slot\":%d,\"code\":\"$%06X\",\"x\":%u,\"y\":%u,\"xvel\":%d,"
                                            "\"yvel\":%d,\"routine\":%u,\"status\":%u}",
                                            first ? "" : ",", n, code, work_ram_word(s + 0x10),
                                            work_ram_word(s + 0x14), signed_word(s + 0x18), signed_word(s + 0x1A),
                                            work_ram_byte(s + 0x05), work_ram_byte(s + 0x2A)));
        first = false;
        if (cap - len < 512) {
            char* grown = static_cast<char*>(realloc(buf, cap * 2));
            if (!grown) {
                free(buf);
                cmd_send_err(id, "alloc failed");
                return;
            }
            buf = grown;
            cap *= 2;
        }
    }
    snprintf(buf + len, cap - len, "]}");
    cmd_send_response(buf);
    free(buf);
}

// The game's command table, searched before the built-in commands.
const game_command tsl_commands[] = {
    {"pellix_state", tsl_cmd_state},
    {"object_table", tsl_cmd_object_table},
};
