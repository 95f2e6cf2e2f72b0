// Input scripts: unattended runs driven by a text file of directives that hold and
// press the buttons of controller 1, wait, assert and write RAM, request screenshots,
// state saves and loads and RAM dumps, and end the program with a chosen status.
#pragma once
#include <cstdint>

enum {
    OP_WAIT = 0,
    OP_HOLD = 1,
    OP_RELEASE = 2,
    OP_PRESS = 3,
    OP_ASSERT_RAM8 = 4,
    OP_WAIT_RAM8 = 5,
    OP_ASSERT_RAM16 = 6,
    OP_WAIT_RAM16 = 7,
    OP_WRITE_RAM8 = 8,
    OP_WRITE_RAM16 = 9,
    OP_WRITE_RAM32 = 10,
    OP_SCREENSHOT = 11,
    OP_SAVE_STATE = 12,
    OP_LOAD_STATE = 13,
    OP_DUMP_RAM = 14,
    OP_EXIT = 15,
};

enum { INPUT_SCRIPT_MAX_OPS = 4096, INPUT_SCRIPT_PATH_MAX = 260 };

// One directive of a loaded script.
struct script_op {
    int32_t type;
    uint32_t a;     // frames, address or exit status
    uint32_t b;     // value, or frames of a PRESS
    uint8_t mask;   // buttons of HOLD, RELEASE and PRESS
    int32_t line;   // line of the file it came from
    char path[INPUT_SCRIPT_PATH_MAX];
};

// The RAM accessors the frontend passes: the game's bus entry points on 24-bit addresses.
typedef uint8_t (*input_script_read8_fn)(uint32_t addr);
typedef uint16_t (*input_script_read16_fn)(uint32_t addr);
typedef void (*input_script_write8_fn)(uint32_t addr, uint8_t value);
typedef void (*input_script_write16_fn)(uint32_t addr, uint16_t value);
typedef void (*input_script_write32_fn)(uint32_t addr, uint32_t value);

// Loads and activates a script; 1 on success, else 0 (and no script runs).
int input_script_load(const char* path);

// Advances the script at host frame `frame`. A failed RAM assertion writes a crash
// report and ends the program with status 3.
void input_script_tick(uint64_t frame, input_script_read8_fn read8, input_script_read16_fn read16,
                       input_script_write8_fn write8, input_script_write16_fn write16,
                       input_script_write32_fn write32);

uint8_t input_script_held_mask();
uint8_t input_script_active();
uint8_t input_script_should_exit();
int input_script_exit_code();

// When such a request is pending: copy its path into buf (truncated to size - 1),
// clear it and return 1; else 0.
int input_script_take_save_state(char* buf, int size);
int input_script_take_load_state(char* buf, int size);
int input_script_take_ram_dump(char* buf, int size);
int input_script_take_screenshot(char* buf, int size);

// Single-bit pad mask of a button name ("UP" ... "START", any case); 0 for other names.
int parse_button(const char* name, uint8_t* mask);

// Directives loaded (also after a failed load) and read access to them.
int input_script_op_count();
const script_op* input_script_op(int index);
