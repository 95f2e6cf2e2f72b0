// Frame-history queries of the command server: which frames the ring holds, a few lead-
// character and game fields over a span of frames, one whole frame record, one named
// field over a span, and the live vertical-blank timing of the runtime.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/cpu.h"
#include "runtime/glue.h"
#include "tools/cmd_server.h"
#include "tools/frame_history.h"
#include "tools/json_builder.h"
#include "tools/tool_commands.h"

// The game's frame record at the start of a history record's game area, as the game's
// frame-record hook lays it out (little-endian numbers).
struct frame_game_fields {
    uint32_t version;
    uint8_t game_mode, vint_routine, joy_held, joy_press;
    uint16_t camera_x, x, y;
    int16_t xvel, yvel, ground_vel;
    uint8_t routine, status, angle, char_id;
    uint32_t internal_frame;
};

static uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
static uint32_t le32(const uint8_t* p) { return le16(p) | static_cast<uint32_t>(le16(p + 2)) << 16; }

static frame_game_fields game_fields(const frame_history_record* r) {
    const uint8_t* g = r->game_area;
    frame_game_fields f;
    f.version = le32(g + 0);
    f.game_mode = g[4];
    f.vint_routine = g[5];
    f.joy_held = g[6];
    f.joy_press = g[7];
    f.camera_x = le16(g + 8);
    f.x = le16(g + 10);
    f.y = le16(g + 12);
    f.xvel = static_cast<int16_t>(le16(g + 14));
    f.yvel = static_cast<int16_t>(le16(g + 16));
    f.ground_vel = static_cast<int16_t>(le16(g + 18));
    f.routine = g[20];
    f.status = g[21];
    f.angle = g[22];
    f.char_id = g[23];
    f.internal_frame = le32(g + 28);
    return f;
}

// Sends a finished builder as one line, or "alloc failed" when it could not grow.
static void send_built(int id, json_builder* jb) {
    if (jb->failed) send_err(id, "alloc failed");
    else send_response(jb->data);
    jb_free(jb);
}

void handle_frame_info(int id) {
    uint32_t t = frame_history_next_frame();
    char buf[160];
    snprintf(buf, sizeof buf, "{\"id\":%d,\"ok\":true,\"current_frame\":%u,\"oldest_frame\":%u,\"capacity\":%u}", id,
             t, t > FRAME_HISTORY_SIZE ? t - FRAME_HISTORY_SIZE : 0u, static_cast<unsigned>(FRAME_HISTORY_SIZE));
    send_response(buf);
}

void handle_vblank_info(int id) {
    char buf[192];
    snprintf(buf, sizeof buf,
             "{\"id\":%d,\"ok\":true,\"cycle_accum\":%u,\"threshold\":%u,\"imask\":%d,\"frame_count\":%llu}", id,
             g_cycle_accumulator, g_vblank_threshold, (g_cpu.SR >> 8) & 7,
             static_cast<unsigned long long>(g_frame_count));
    send_response(buf);
}

// One entry of a span query for an available frame.
typedef void (*span_entry_fn)(json_builder* jb, uint32_t frame, const frame_game_fields& f);

static void pellix_entry(json_builder* jb, uint32_t frame, const frame_game_fields& f) {
    jb_printf(jb,
              "{\"frame\":%u,\"x\":%u,\"y\":%u,\"xvel\":%d,\"yvel\":%d,\"inertia\":%d,\"routine\":%u,\"status\":%u,"
              "\"angle\":%u,\"game_mode\":%u,\"joy_held\":%u,\"joy_press\":%u}",
              frame, f.x, f.y, f.xvel, f.yvel, f.ground_vel, f.routine, f.status, f.angle, f.game_mode, f.joy_held,
              f.joy_press);
}

static void range_entry(json_builder* jb, uint32_t frame, const frame_game_fields& f) {
    jb_printf(jb, "{\"frame\":%u,\"game_mode\":%u,\"yvel\":%d,\"routine\":%u,\"joy\":%u,\"scroll_x\":%u}", frame,
              f.game_mode, f.yvel, f.routine, f.joy_held, f.camera_x);
}

static void span_query(int id, span_entry_fn entry) {
    int start = json_get_int("start", -1);
    int end = json_get_int("end", -1);
    if (start < 0 || end < 0 || end < start) {
        send_err(id, "invalid start/end");
        return;
    }
    if (end - start >= FRAME_HISTORY_SIZE) {
        send_err(id, "max 600 frames per request");
        return;
    }
    json_builder jb;
    if (!jb_init(&jb, static_cast<size_t>(end - start) * 256 + 512)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,\"frames\":[", id);
    for (int f = start; f <= end; f++) {
        if (f != start) jb_printf(&jb, ",");
        const frame_history_record* r = frame_history_get(static_cast<uint32_t>(f));
        if (r) entry(&jb, static_cast<uint32_t>(f), game_fields(r));
        else jb_printf(&jb, "{\"frame\":%d,\"available\":false}", f);
    }
    jb_printf(&jb, "]}");
    send_built(id, &jb);
}

void handle_pellix_history(int id) { span_query(id, pellix_entry); }
void handle_frame_range(int id) { span_query(id, range_entry); }

// 1 when name is one whole item of the comma-separated list.
static bool list_has(const char* list, const char* name) {
    size_t n = strlen(name);
    for (const char* p = list;;) {
        const char* comma = strchr(p, ',');
        size_t len = comma ? static_cast<size_t>(comma - p) : strlen(p);
        if (len == n && memcmp(p, name, n) == 0) return true;
        if (!comma) return false;
        p = comma + 1;
    }
}

void handle_get_frame(int id) {
    int frame = json_get_int("frame", -1);
    if (frame < 0) {
        send_err(id, "missing or invalid frame");
        return;
    }
    const frame_history_record* r = frame_history_get(static_cast<uint32_t>(frame));
    if (!r) {
        send_err(id, "frame not in ring buffer");
        return;
    }
    char include[256];
    if (!json_get_str("include", include, sizeof include)) include[0] = '\0';
    bool all = list_has(include, "all");
    bool with_z80_ram = all || list_has(include, "z80_ram");
    bool with_wram = all || list_has(include, "wram");
    const char* vdp_list = all ? "vram,cram,vsram" : include;

    json_builder jb;
    size_t cap = 4096;
    if (with_z80_ram) cap += 2 * sizeof r->z80.ram;
    if (with_wram) cap += 2 * sizeof r->wram;
    if (list_has(vdp_list, "vram")) cap += 2 * sizeof r->vdp.vram;
    if (!jb_init(&jb, cap)) {
        send_err(id, "alloc failed");
        return;
    }
    const m68k_snap& m = r->m68k;
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,\"frame\":%u,\"verify_pass\":%d,", id, r->frame, r->verify_pass);
    jb_printf(&jb,
              "\"m68k\":{\"D\":[%u,%u,%u,%u,%u,%u,%u,%u],\"A\":[%u,%u,%u,%u,%u,%u,%u,%u],\"USP\":%u,\"PC\":%u,"
              "\"SR\":%u,\"flags\":{\"C\":%u,\"V\":%u,\"Z\":%u,\"N\":%u,\"X\":%u,\"S\":%u,\"imask\":%u}},",
              m.D[0], m.D[1], m.D[2], m.D[3], m.D[4], m.D[5], m.D[6], m.D[7], m.A[0], m.A[1], m.A[2], m.A[3], m.A[4],
              m.A[5], m.A[6], m.A[7], m.USP, m.PC, m.SR, m.C, m.V, m.Z, m.N, m.X, m.S, m.imask);
    json_z80(&jb, &r->z80, with_z80_ram);
    jb_printf(&jb, ",");
    json_vdp(&jb, &r->vdp, vdp_list);
    jb_printf(&jb, ",");
    json_fm(&jb, &r->fm);
    jb_printf(&jb, ",");
    json_psg(&jb, &r->psg);
    frame_game_fields g = game_fields(r);
    jb_printf(&jb,
              ",\"game_data\":{\"pellix\":{\"version\":%u,\"game_mode\":%u,\"vblank_flag\":%u,\"joy_held\":%u,"
              "\"joy_press\":%u,\"scroll_x\":%u,\"x\":%u,\"y\":%u,\"xvel\":%d,\"yvel\":%d,\"inertia\":%d,"
              "\"routine\":%u,\"status\":%u,\"angle\":%u,\"obj_id\":%u,\"internal_frame\":%u},\"raw\":",
              g.version, g.game_mode, g.vint_routine, g.joy_held, g.joy_press, g.camera_x, g.x, g.y, g.xvel, g.yvel,
              g.ground_vel, g.routine, g.status, g.angle, g.char_id, g.internal_frame);
    jb_hex(&jb, r->game_area, 64);
    jb_printf(&jb, "}");
    if (with_wram) {
        jb_printf(&jb, ",\"wram\":");
        jb_hex(&jb, r->wram, sizeof r->wram);
    }
    jb_printf(&jb, "}");
    send_built(id, &jb);
}

// The hexadecimal index of a bracketed field name ("wram[FE10]"), read from after the
// bracket up to the first character that is not a hex digit.
static bool bracket_index(const char* field, const char* prefix, uint32_t* index) {
    size_t n = strlen(prefix);
    if (strncmp(field, prefix, n) != 0) return false;
    *index = static_cast<uint32_t>(strtoul(field + n, nullptr, 16));
    return true;
}

static uint8_t rec_wram(const frame_history_record* r, uint32_t offset) { return r->wram[offset & 0xFFFF]; }

// Writes the field's value in frame record r, or "null" for an unknown name.
static void timeseries_value(json_builder* jb, const frame_history_record* r, const char* field) {
    frame_game_fields g = game_fields(r);
    struct named {
        const char* name;
        long long value;
    };
    const named plain[] = {
        {"pellix.x", g.x},
        {"pellix.y", g.y},
        {"pellix.xvel", g.xvel},
        {"pellix.yvel", g.yvel},
        {"pellix.routine", g.routine},
        {"game_mode", g.game_mode},
        {"internal_frame", g.internal_frame},
        {"scroll_x", g.camera_x},
        {"m68k.SR", r->m68k.SR},
        {"m68k.A7", r->m68k.A[7]},
        {"z80.PC", r->z80.PC},
        {"z80.SP", r->z80.SP},
        {"vdp.access_addr", r->vdp.access_addr},
        {"verify_pass", r->verify_pass},
    };
    for (const named& n : plain) {
        if (strcmp(field, n.name) == 0) {
            jb_printf(jb, "%lld", n.value);
            return;
        }
    }
    uint32_t h;
    if (bracket_index(field, "wram[", &h)) {
        jb_printf(jb, "%u", rec_wram(r, h));
    } else if (bracket_index(field, "wram16[", &h)) {
        uint32_t o = h & 0xFFFE;
        jb_printf(jb, "%u", static_cast<unsigned>(rec_wram(r, o) << 8 | rec_wram(r, o + 1)));
    } else if (bracket_index(field, "wram32[", &h)) {
        uint32_t o = h & 0xFFFC;
        uint32_t v = 0;
        for (uint32_t k = 0; k < 4; k++) v = v << 8 | rec_wram(r, o + k);
        jb_printf(jb, "%u", v);
    } else if (bracket_index(field, "z80ram[", &h)) {
        jb_printf(jb, "%u", r->z80.ram[h & 0x1FFF]);
    } else if (bracket_index(field, "fm[", &h)) {
        uint32_t len = r->fm.len < sizeof r->fm.raw ? r->fm.len : static_cast<uint32_t>(sizeof r->fm.raw);
        jb_printf(jb, "%u", h < len ? r->fm.raw[h] : 0u);
    } else {
        jb_printf(jb, "null");
    }
}

void handle_frame_timeseries(int id) {
    int from = json_get_int("from", -1);
    int to = json_get_int("to", -1);
    if (from < 0 || to < 0 || to < from) {
        send_err(id, "invalid from/to");
        return;
    }
    if (to - from >= FRAME_HISTORY_SIZE) {
        send_err(id, "range exceeds ring");
        return;
    }
    char field[64];
    if (!json_get_str("field", field, sizeof field)) {
        send_err(id, "missing field");
        return;
    }
    // The name is echoed as received, unless it was cut inside an escape sequence (at the
    // quote of a \" in the request): then it is escaped, so that the reply stays valid JSON.
    char echoed[400];
    char probe[96];
    snprintf(probe, sizeof probe, "{\"f\":\"%s\"}", field);
    if (json_line_is_object(probe)) snprintf(echoed, sizeof echoed, "%s", field);
    else json_escape(field, echoed, sizeof echoed);
    json_builder jb;
    if (!jb_init(&jb, 4096)) {
        send_err(id, "alloc failed");
        return;
    }
    jb_printf(&jb, "{\"id\":%d,\"ok\":true,\"field\":\"%s\",\"values\":[", id, echoed);
    for (int f = from; f <= to; f++) {
        if (f != from) jb_printf(&jb, ",");
        const frame_history_record* r = frame_history_get(static_cast<uint32_t>(f));
        if (r) timeseries_value(&jb, r, field);
        else jb_printf(&jb, "null");
    }
    jb_printf(&jb, "]}");
    send_built(id, &jb);
}
