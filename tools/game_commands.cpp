// The game's own commands of the command server: the lead character's state and the
// list of object slots in use, read straight from work RAM.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/game_ram.h"
#include "tools/cmd_server.h"
#include "tools/work_ram.h"

// Work-RAM offsets of the common names.
static uint32_t ram_offset(uint32_t address) { return address & 0xFFFF; }
static int16_t signed_word(uint32_t offset) { return static_cast<int16_t>(work_ram_word(offset)); }

void tsl_cmd_state(int id, const char* line) {
    (void)line;
    const uint32_t s = ram_offset(PLAYER_1);
    char buf[768];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"x\":%u,\"y\":%u,\"xvel\":%d,\"yvel\":%d,\"ground_vel\":%d,\"routine\":%u,"
             "\"status\":%u,\"angle\":%u,\"char_id\":%u,\"game_mode\":%u,\"joy_held\":%u,\"joy_press\":%u,"
             "\"vint_routine\":%u,\"internal_frame\":%u,\"camera_x\":%u}",
             id, work_ram_word(s + OBJ_X), work_ram_word(s + OBJ_Y), signed_word(s + OBJ_XVEL), signed_word(s + OBJ_YVEL),
             signed_word(s + OBJ_GROUND_VEL), work_ram_byte(s + OBJ_ROUTINE), work_ram_byte(s + OBJ_STATUS),
             work_ram_byte(s + OBJ_ANGLE), work_ram_byte(s + OBJ_CHAR_ID), work_ram_byte(ram_offset(GAME_MODE)),
             work_ram_byte(ram_offset(JOY_HELD)), work_ram_byte(ram_offset(JOY_PRESS)),
             work_ram_byte(ram_offset(VINT_ROUTINE)), work_ram_long(ram_offset(INTERNAL_FRAME)),
             work_ram_word(ram_offset(CAMERA_X)));
    cmd_send_response(buf);
}

void tsl_cmd_object_table(int id, const char* line) {
    int count = json_line_get_int(line, "count", 64);
    if (count < 0) count = 0;
    if (count > static_cast<int>(OBJECT_SLOT_COUNT)) count = OBJECT_SLOT_COUNT;
    size_t cap = static_cast<size_t>(count) * 256 + 256;
    char* buf = static_cast<char*>(malloc(cap));
    if (!buf) {
        cmd_send_err(id, "alloc failed");
        return;
    }
    size_t len = static_cast<size_t>(snprintf(buf, cap, "{\"id\":%d,\"ok\":true,\"objects\":[", id));
    bool first = true;
    for (int n = 0; n < count; n++) {
        uint32_t s = ram_offset(OBJECT_SLOTS) + OBJECT_SLOT_SIZE * static_cast<uint32_t>(n);
        uint32_t code = work_ram_long(s);
        if (code == 0) continue;
        len += static_cast<size_t>(snprintf(buf + len, cap - len,
                                            "%s{\"slot\":%d,\"code\":\"$%06X\",\"x\":%u,\"y\":%u,\"xvel\":%d,"
                                            "\"yvel\":%d,\"routine\":%u,\"status\":%u}",
                                            first ? "" : ",", n, code, work_ram_word(s + OBJ_X),
                                            work_ram_word(s + OBJ_Y), signed_word(s + OBJ_XVEL),
                                            signed_word(s + OBJ_YVEL), work_ram_byte(s + OBJ_ROUTINE),
                                            work_ram_byte(s + OBJ_STATUS)));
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
const uint32_t tsl_command_count = sizeof tsl_commands / sizeof tsl_commands[0];
