// Input scripts: parsing a script file into its directive table, and running it one
// displayed frame at a time.
#include "tools/input_script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/crash_report.h"
#include "runtime/cpu.h"
#include "runtime/glue.h"
#include "runtime/paths.h"

enum { INPUT_SCRIPT_LINE_MAX = 255, INPUT_SCRIPT_WORD_MAX = 63 };

struct input_script_press_slot {
    uint8_t mask;
    uint64_t release_frame;
};

static script_op s_ops[INPUT_SCRIPT_MAX_OPS];
static uint8_t s_script_active = 0;
static uint8_t s_held_mask = 0;
static uint8_t s_should_exit = 0;
static int32_t s_exit_code = 0;
static int32_t s_op_count = 0;
static int32_t s_next_op = 0;
static uint64_t s_wait_until = 0;
static input_script_press_slot s_press_slots[4];
static char s_req_screenshot[INPUT_SCRIPT_PATH_MAX];
static char s_req_save_state[INPUT_SCRIPT_PATH_MAX];
static char s_req_load_state[INPUT_SCRIPT_PATH_MAX];
static char s_req_ram_dump[INPUT_SCRIPT_PATH_MAX];

static const char* const s_button_names[8] = {"UP", "DOWN", "LEFT", "RIGHT", "B", "C", "A", "START"};

int parse_button(const char* name, uint8_t* mask) {
    if (!name) return 0;
    for (int i = 0; i < 8; i++) {
        if (strcasecmp(name, s_button_names[i]) == 0) {
            *mask = static_cast<uint8_t>(1u << i);
            return 1;
        }
    }
    return 0;
}

// A frame count or exit status: decimal, hexadecimal with "0x", octal with a leading
// "0". The whole word must be a number that fits in 32 bits.
static int input_script_parse_count(const char* s, uint32_t* out) {
    int base = 10;
    const char* p = s;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p[0] == '0' && p[1] != '\0') {
        base = 8;
        p += 1;
    }
    if (*p == '\0') return 0;
    uint64_t v = 0;
    for (; *p; p++) {
        int d;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
        else return 0;
        if (d >= base) return 0;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return 0;
    }
    *out = static_cast<uint32_t>(v);
    return 1;
}

// An address or value: hexadecimal, with or without "0x"; the whole word must be
// hexadecimal digits that fit in 32 bits.
static int input_script_parse_hex(const char* s, uint32_t* out) {
    const char* p = s;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
    if (*p == '\0') return 0;
    uint64_t v = 0;
    for (; *p; p++) {
        if (!isxdigit(static_cast<unsigned char>(*p))) return 0;
        int d = isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : (tolower(static_cast<unsigned char>(*p)) - 'a' + 10);
        v = (v << 4) | static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return 0;
    }
    *out = static_cast<uint32_t>(v);
    return 1;
}

// Cuts the next white-space separated word from *p into buf (capacity cap); returns
// the word's length, 0 when none is left, or -1 when it does not fit.
static int input_script_next_word(const char** p, char* buf, size_t cap) {
    const char* s = *p;
    while (*s && isspace(static_cast<unsigned char>(*s))) s++;
    size_t n = 0;
    while (s[n] && !isspace(static_cast<unsigned char>(s[n]))) n++;
    *p = s + n;
    if (n == 0) {
        buf[0] = '\0';
        return 0;
    }
    if (n >= cap) return -1;
    memcpy(buf, s, n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

struct input_script_directive {
    const char* name;
    int32_t type;
};

static const input_script_directive s_directives[] = {
    {"WAIT", OP_WAIT},
    {"HOLD", OP_HOLD},
    {"RELEASE", OP_RELEASE},
    {"PRESS", OP_PRESS},
    {"ASSERT_RAM8", OP_ASSERT_RAM8},
    {"WAIT_RAM8", OP_WAIT_RAM8},
    {"ASSERT_RAM16", OP_ASSERT_RAM16},
    {"WAIT_RAM16", OP_WAIT_RAM16},
    {"WRITE_RAM8", OP_WRITE_RAM8},
    {"WRITE_RAM16", OP_WRITE_RAM16},
    {"WRITE_RAM32", OP_WRITE_RAM32},
    {"SCREENSHOT", OP_SCREENSHOT},
    {"SAVE_STATE", OP_SAVE_STATE},
    {"LOAD_STATE", OP_LOAD_STATE},
    {"DUMP_RAM", OP_DUMP_RAM},
    {"EXIT", OP_EXIT},
};

// Turns the text of one non-empty line into a directive; 0 when it does not form one.
static int input_script_parse_directive(const char* text, script_op* op) {
    char word[INPUT_SCRIPT_WORD_MAX + 1];
    char op1[INPUT_SCRIPT_PATH_MAX];
    char op2[INPUT_SCRIPT_PATH_MAX];
    const char* p = text;
    if (input_script_next_word(&p, word, sizeof word) <= 0) return 0;
    int n1 = input_script_next_word(&p, op1, sizeof op1);
    int n2 = input_script_next_word(&p, op2, sizeof op2);
    if (n1 < 0 || n2 < 0) return 0;

    int type = -1;
    for (const input_script_directive& d : s_directives) {
        if (strcasecmp(word, d.name) == 0) type = d.type;
    }
    if (type < 0) return 0;

    memset(op, 0, sizeof *op);
    op->type = type;
    switch (type) {
    case OP_WAIT:
        return n1 > 0 && input_script_parse_count(op1, &op->a);
    case OP_HOLD:
        return n1 > 0 && parse_button(op1, &op->mask);
    case OP_RELEASE:
        if (n1 == 0) {
            op->mask = 0xFF;
            return 1;
        }
        return parse_button(op1, &op->mask);
    case OP_PRESS:
        return n1 > 0 && n2 > 0 && parse_button(op1, &op->mask) && input_script_parse_count(op2, &op->b);
    case OP_ASSERT_RAM8:
    case OP_WAIT_RAM8:
    case OP_ASSERT_RAM16:
    case OP_WAIT_RAM16:
    case OP_WRITE_RAM8:
    case OP_WRITE_RAM16:
    case OP_WRITE_RAM32:
        return n1 > 0 && n2 > 0 && input_script_parse_hex(op1, &op->a) && input_script_parse_hex(op2, &op->b);
    case OP_SCREENSHOT:
        snprintf(op->path, sizeof op->path, "%s", n1 > 0 ? op1 : "screenshot.png");
        return 1;
    case OP_SAVE_STATE:
    case OP_LOAD_STATE:
    case OP_DUMP_RAM:
        if (n1 == 0) return 0;
        snprintf(op->path, sizeof op->path, "%s", op1);
        return 1;
    case OP_EXIT:
        if (n1 == 0) return 1;
        return input_script_parse_count(op1, &op->a);
    default:
        return 0;
    }
}

// Removes the comment and the trailing white space, skips the leading white space.
static char* input_script_trim(char* line) {
    char* hash = strchr(line, '#');
    if (hash) *hash = '\0';
    size_t n = strlen(line);
    while (n > 0 && isspace(static_cast<unsigned char>(line[n - 1]))) line[--n] = '\0';
    char* p = line;
    while (*p && isspace(static_cast<unsigned char>(*p))) p++;
    return p;
}

// Reads one line (without its line break, CR LF or LF) into buf, keeping at most
// cap - 1 characters; *len gets the line's length. Reading stops one character past the
// limit: such a line is refused whole, so a line that never ends (a file of zeros) is
// not read for ever. 0 at the end of the file.
static int input_script_read_line(FILE* f, char* buf, size_t cap, size_t* len) {
    size_t n = 0;
    int last = 0;
    int c = fgetc(f);
    if (c == EOF) return 0;
    while (c != EOF && c != '\n') {
        if (n + 1 < cap) buf[n] = static_cast<char>(c);
        n++;
        last = c;
        // Past the limit the line is refused whole; only a carriage return right at the
        // limit may still be the end of the line.
        if (n > cap || (n == cap && last != '\r')) break;
        c = fgetc(f);
    }
    if (last == '\r' && (c == '\n' || c == EOF)) n--;
    size_t kept = n < cap ? n : cap - 1;
    buf[kept] = '\0';
    *len = n;
    return 1;
}

static void input_script_reset() {
    s_script_active = 0;
    s_held_mask = 0;
    s_should_exit = 0;
    s_exit_code = 0;
    s_op_count = 0;
    s_next_op = 0;
    s_wait_until = 0;
    memset(s_press_slots, 0, sizeof s_press_slots);
    s_req_screenshot[0] = '\0';
    s_req_save_state[0] = '\0';
    s_req_load_state[0] = '\0';
    s_req_ram_dump[0] = '\0';
}

int input_script_load(const char* path) {
    input_script_reset();
    if (!path) return 0;
    int not_regular = 0;
    FILE* f = open_regular_file(path, "r", &not_regular);
    if (!f) {
        if (not_regular)
            fprintf(stderr, "input_script: '%s' is not a regular file\n", path);
        else
            fprintf(stderr, "input_script: cannot open '%s'\n", path);
        return 0;
    }
    char line[INPUT_SCRIPT_LINE_MAX + 1];
    int line_no = 0;
    size_t len;
    while (input_script_read_line(f, line, sizeof line, &len)) {
        line_no++;
        if (len > INPUT_SCRIPT_LINE_MAX) {
            // A line over the limit is refused as a whole rather than cut into pieces
            // that might each read as a directive.
            fprintf(stderr, "input_script: parse error at line %d: %s\n", line_no, input_script_trim(line));
            fclose(f);
            return 0;
        }
        char* text = input_script_trim(line);
        if (*text == '\0') continue;
        if (s_op_count >= INPUT_SCRIPT_MAX_OPS) {
            fprintf(stderr, "input_script: too many directives (>%d)\n", INPUT_SCRIPT_MAX_OPS);
            fclose(f);
            return 0;
        }
        script_op op;
        if (!input_script_parse_directive(text, &op)) {
            fprintf(stderr, "input_script: parse error at line %d: %s\n", line_no, text);
            fclose(f);
            return 0;
        }
        op.line = line_no;
        s_ops[s_op_count++] = op;
    }
    fclose(f);
    s_script_active = 1;
    fprintf(stderr, "input_script: loaded %d directives from %s\n", s_op_count, path);
    return 1;
}

static void input_script_assert_failed(const char* reason, uint32_t addr, uint64_t frame) {
    crash_report_dump_persistent(reason, &g_cpu, addr, 0, frame);
    // Through the runtime, so that the program writes its save RAM and finishes a
    // capture before it ends.
    glue_exit(3);
}

static void input_script_request(char* slot, const char* kind, const script_op& op, uint64_t frame) {
    snprintf(slot, INPUT_SCRIPT_PATH_MAX, "%s", op.path);
    fprintf(stderr, "[input_script] %s requested at frame %llu (path=%s)\n", kind,
            static_cast<unsigned long long>(frame), op.path);
}

void input_script_tick(uint64_t frame, input_script_read8_fn read8, input_script_read16_fn read16,
                       input_script_write8_fn write8, input_script_write16_fn write16,
                       input_script_write32_fn write32) {
    if (!s_script_active) return;
    for (input_script_press_slot& slot : s_press_slots) {
        if (slot.mask != 0 && frame >= slot.release_frame) {
            s_held_mask = static_cast<uint8_t>(s_held_mask & ~slot.mask);
            slot.mask = 0;
        }
    }
    if (frame < s_wait_until) return;

    while (s_next_op < s_op_count) {
        const script_op& op = s_ops[s_next_op];
        switch (op.type) {
        case OP_WAIT:
            s_wait_until = frame + op.a;
            s_next_op++;
            if (op.a != 0) return;
            break;
        case OP_HOLD:
            s_held_mask |= op.mask;
            s_next_op++;
            break;
        case OP_RELEASE:
            s_held_mask = static_cast<uint8_t>(s_held_mask & ~op.mask);
            s_next_op++;
            break;
        case OP_PRESS: {
            s_held_mask |= op.mask;
            bool timed = false;
            for (input_script_press_slot& slot : s_press_slots) {
                if (slot.mask == 0) {
                    slot.mask = op.mask;
                    slot.release_frame = frame + op.b;
                    timed = true;
                    break;
                }
            }
            if (!timed) {
                fprintf(stderr,
                        "[input_script] line %d: PRESS at frame %llu finds all 4 press timers busy; "
                        "the button stays held until a RELEASE\n",
                        op.line, static_cast<unsigned long long>(frame));
            }
            s_next_op++;
            break;
        }
        case OP_ASSERT_RAM8: {
            uint32_t v = read8 ? read8(op.a) : 0;
            if (v != (op.b & 0xFF)) {
                char reason[160];
                snprintf(reason, sizeof reason, "input_script line %d: ASSERT_RAM8 $%06X expected $%02X got $%02X",
                         op.line, op.a, op.b & 0xFF, v);
                input_script_assert_failed(reason, op.a, frame);
            }
            s_next_op++;
            break;
        }
        case OP_ASSERT_RAM16: {
            uint32_t v = read16 ? read16(op.a) : 0;
            if (v != (op.b & 0xFFFF)) {
                char reason[160];
                snprintf(reason, sizeof reason, "input_script line %d: ASSERT_RAM16 $%06X expected $%04X got $%04X",
                         op.line, op.a, op.b & 0xFFFF, v);
                input_script_assert_failed(reason, op.a, frame);
            }
            s_next_op++;
            break;
        }
        case OP_WAIT_RAM8: {
            uint32_t v = read8 ? read8(op.a) : 0;
            if (v != (op.b & 0xFF)) return;
            s_next_op++;
            break;
        }
        case OP_WAIT_RAM16: {
            uint32_t v = read16 ? read16(op.a) : 0;
            if (v != (op.b & 0xFFFF)) return;
            s_next_op++;
            break;
        }
        case OP_WRITE_RAM8:
            if (write8) write8(op.a, static_cast<uint8_t>(op.b));
            fprintf(stderr, "[input_script] WRITE_RAM8 at frame %llu ($%06X=$%02X)\n",
                    static_cast<unsigned long long>(frame), op.a, op.b & 0xFF);
            s_next_op++;
            break;
        case OP_WRITE_RAM16:
            if (write16) write16(op.a, static_cast<uint16_t>(op.b));
            fprintf(stderr, "[input_script] WRITE_RAM16 at frame %llu ($%06X=$%04X)\n",
                    static_cast<unsigned long long>(frame), op.a, op.b & 0xFFFF);
            s_next_op++;
            break;
        case OP_WRITE_RAM32:
            if (write32) write32(op.a, op.b);
            fprintf(stderr, "[input_script] WRITE_RAM32 at frame %llu ($%06X=$%08X)\n",
                    static_cast<unsigned long long>(frame), op.a, op.b);
            s_next_op++;
            break;
        case OP_SCREENSHOT:
            input_script_request(s_req_screenshot, "SCREENSHOT", op, frame);
            s_next_op++;
            break;
        case OP_SAVE_STATE:
            input_script_request(s_req_save_state, "SAVE_STATE", op, frame);
            s_next_op++;
            break;
        case OP_LOAD_STATE:
            input_script_request(s_req_load_state, "LOAD_STATE", op, frame);
            s_next_op++;
            break;
        case OP_DUMP_RAM:
            input_script_request(s_req_ram_dump, "DUMP_RAM", op, frame);
            s_next_op++;
            break;
        case OP_EXIT:
            s_should_exit = 1;
            s_exit_code = static_cast<int32_t>(op.a);
            fprintf(stderr, "[input_script] EXIT %d at frame %llu\n", s_exit_code,
                    static_cast<unsigned long long>(frame));
            s_next_op++;
            return;
        default:
            s_next_op++;
            break;
        }
    }
}

uint8_t input_script_held_mask() { return s_held_mask; }
uint8_t input_script_active() { return s_script_active; }
uint8_t input_script_should_exit() { return s_should_exit; }
int input_script_exit_code() { return s_exit_code; }

static int input_script_take(char* slot, char* buf, int size) {
    if (slot[0] == '\0') return 0;
    if (buf && size > 0) snprintf(buf, static_cast<size_t>(size), "%s", slot);
    slot[0] = '\0';
    return 1;
}

int input_script_take_save_state(char* buf, int size) { return input_script_take(s_req_save_state, buf, size); }
int input_script_take_load_state(char* buf, int size) { return input_script_take(s_req_load_state, buf, size); }
int input_script_take_ram_dump(char* buf, int size) { return input_script_take(s_req_ram_dump, buf, size); }
int input_script_take_screenshot(char* buf, int size) { return input_script_take(s_req_screenshot, buf, size); }

int input_script_op_count() { return s_op_count; }

const script_op* input_script_op(int index) {
    if (index < 0 || index >= s_op_count) return nullptr;
    return &s_ops[index];
}
