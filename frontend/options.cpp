// Command-line options, "debug.ini" and the memory-write log's range list.
#include "frontend/frontend.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Port text to a number in 1..65535, or 0 (with a message) when it is not one.
static int parse_port(const char* text, const char* source)
{
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) end++;
    if (errno != 0 || end == text || (end && *end != '\0') || v < 1 || v > 65535) {
        fprintf(stderr, "[cmd] port '%s' from %s is not in 1-65535; ignored\n", text, source);
        return 0;
    }
    return (int)v;
}

// Frame-rate text to a rate in the pacer's range, or 0 (with a message).
static double parse_fps(const char* text, const char* source)
{
    char* end = nullptr;
    double v = strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) end++;
    if (end == text || (end && *end != '\0') || !std::isfinite(v) || v < FRONTEND_MIN_FPS ||
        v > FRONTEND_MAX_FPS) {
        fprintf(stderr, "[pacer] target frame rate '%s' from %s is not in %.0f-%.0f fps; ignored\n",
                text, source, FRONTEND_MIN_FPS, FRONTEND_MAX_FPS);
        return 0.0;
    }
    return v;
}

static void set_backend(frontend_options* o, const char* value)
{
    if (strcmp(value, "ours") == 0)
        o->audio_backend = FRONTEND_BACKEND_OURS;
    else if (strcmp(value, "voskodemu") == 0)
        o->audio_backend = FRONTEND_BACKEND_VOSKODEMU;
    else
        fprintf(stderr, "warning: unknown --audio-backend=%s (use ours|voskodemu)\n", value);
    fprintf(stderr, "[audio] backend=%s\n",
            o->audio_backend == FRONTEND_BACKEND_VOSKODEMU ? "voskodemu" : "ours");
}

void frontend_parse_options(int argc, char** argv, frontend_options* o)
{
    memset(o, 0, sizeof *o);
    o->audio_backend = FRONTEND_BACKEND_OURS;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* next = (i + 1 < argc) ? argv[i + 1] : nullptr;
        if (a[0] != '-') {
            o->rom_path = a;
            continue;
        }
        if (strncmp(a, "--pacing=", 9) == 0) { o->pacing = a + 9; continue; }
        if (strncmp(a, "--interlace-display=", 20) == 0) { o->interlace = a + 20; continue; }
        if (strncmp(a, "--audio-backend=", 16) == 0) { set_backend(o, a + 16); continue; }
        if (strcmp(a, "--turbo") == 0) { o->turbo = 1; continue; }

        static const char* const with_value[] = {
            "--max-frames", "--framelog", "--port", "--target-fps", "--script-start",
            "--script-right", "--mem-write-log", "--wav", "--pacing", "--interlace-display",
            "--hash-frames", "--input-script",
        };
        int known = -1;
        for (size_t k = 0; k < sizeof with_value / sizeof with_value[0]; k++)
            if (strcmp(a, with_value[k]) == 0) known = (int)k;
        if (known < 0 || !next) continue;  // unknown option, or a value missing at the end
        i++;
        switch (known) {
        case 0: o->max_frames = (uint32_t)atol(next); break;
        case 1: o->framelog_path = next; break;
        case 2: o->port = parse_port(next, "--port"); break;
        case 3: o->target_fps = parse_fps(next, "--target-fps"); break;
        case 4: o->script_start = (uint32_t)atol(next); break;
        case 5: o->script_right = (uint32_t)atol(next); break;
        case 6: o->mem_write_log_spec = next; break;
        case 7: o->wav_path = next; break;
        case 8: o->pacing = next; break;
        case 9: o->interlace = next; break;
        case 10: o->hash_frames = (uint32_t)atol(next); break;
        case 11: o->input_script = next; break;
        }
    }
}

static void trim_right(char* s, const char* blanks)
{
    size_t n = strlen(s);
    while (n > 0 && strchr(blanks, s[n - 1])) s[--n] = '\0';
}

static char* skip_blanks(char* s)
{
    while (*s == ' ' || *s == '\t') s++;
    return s;
}

int frontend_read_ini(const char* path, frontend_ini* out)
{
    memset(out, 0, sizeof *out);
    // Only a regular file: a FIFO would hold start-up and a device never ends.
    int not_regular = 0;
    FILE* f = open_regular_file(path, "r", &not_regular);
    if (!f) {
        if (not_regular) fprintf(stderr, "[ini] %s is not a regular file; ignored\n", path);
        return 0;
    }
    out->present = 1;
    char line[256];
    while (fgets(line, sizeof line, f)) {
        char* eq = strchr(line, '=');
        if (!eq) continue;
        *eq = '\0';
        char* key = skip_blanks(line);
        trim_right(key, " \t");
        char* value = skip_blanks(eq + 1);
        trim_right(value, " \t\r\n");
        if (strcmp(key, "port") == 0)
            out->port = parse_port(value, "debug.ini");
        else if (strcmp(key, "target_fps") == 0)
            out->target_fps = parse_fps(value, "debug.ini");
        else if (strcmp(key, "pacing") == 0)
            snprintf(out->pacing, sizeof out->pacing, "%s", value);
        else if (strcmp(key, "interlace_display") == 0)
            snprintf(out->interlace, sizeof out->interlace, "%s", value);
    }
    fclose(f);
    return 1;
}

// One number of a range: decimal, 0x hexadecimal or 0 octal; the whole text must be used.
static int parse_number(const char* text, size_t len, uint32_t* out)
{
    char buf[64];
    if (len == 0 || len >= sizeof buf) return 0;
    memcpy(buf, text, len);
    buf[len] = '\0';
    char* end = nullptr;
    errno = 0;
    unsigned long v = strtoul(buf, &end, 0);
    if (errno != 0 || *end != '\0' || buf[0] == '-' || buf[0] == '+' || v > 0xFFFFFFFFul) return 0;
    *out = (uint32_t)v;
    return 1;
}

int frontend_parse_mem_ranges(const char* spec, uint32_t* starts, uint32_t* ends, uint32_t* frames)
{
    char text[256];
    if (!spec || strlen(spec) >= sizeof text) return 0;
    strcpy(text, spec);
    *frames = 0;
    char* at = strchr(text, '@');
    if (at) {
        *at = '\0';
        if (!parse_number(at + 1, strlen(at + 1), frames)) return 0;
    }
    int count = 0;
    char* p = text;
    for (;;) {
        char* comma = strchr(p, ',');
        size_t len = comma ? (size_t)(comma - p) : strlen(p);
        if (count == FRONTEND_MAX_MEM_RANGES) return 0;
        const char* dash = (const char*)memchr(p, '-', len);
        uint32_t a, b;
        if (dash) {
            if (!parse_number(p, (size_t)(dash - p), &a)) return 0;
            if (!parse_number(dash + 1, len - (size_t)(dash - p) - 1, &b)) return 0;
            if (b < a) return 0;
        } else {
            if (!parse_number(p, len, &a)) return 0;
            b = a;
        }
        starts[count] = a;
        ends[count] = b;
        count++;
        if (!comma) break;
        p = comma + 1;
    }
    return count;
}
