// Palette scripts and the objects' palette cycling on synthetic ROM scripts: timed entries
// and restarts, chained scripts, the event command (its dropped return address: the stack
// balances over an object pass and nothing is copied for the slot), commands outside the
// two the game uses, the hold while a fade runs, and the cycling through colour sets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/game/objects/boss_palette_support.h"
#include "tests/game/objects/framework_routines.h"

namespace {

constexpr uint32_t RUNNER = 0x08598A;
constexpr uint32_t CYCLING = 0x085A1A;
constexpr uint32_t OBJECT_RUN = 0x01AADA;

// Test routines at addresses the game leaves free.
constexpr uint32_t EVENT_ROUTINE = 0x3F0200;     // the routine event_pointer names
constexpr uint32_t RUNNER_OBJECT = 0x3F0210;     // an object that calls the runner each frame

int s_events;
std::vector<uint32_t> s_event_a1;
int s_after_runner;

uint32_t event_routine(uint32_t) {
    s_events++;
    s_event_a1.push_back(A1);
    A1 = 0x00123456;   // the runner keeps the slot pointer itself
    RTS();
}

uint32_t runner_object(uint32_t) {
    JSR_ADDR(0x3F0216, RUNNER, 20);
    s_after_runner++;
    RTS();
}

std::vector<dispatch_entry> s_table;

// A script: destination word, colours per entry minus one, loop count, then words.
void poke_script(uint32_t at, uint16_t destination, uint8_t per_entry_minus_one, uint8_t loops,
                 std::initializer_list<uint16_t> words) {
    fixture_rom_poke16(at, destination);
    fixture_rom_poke8(at + 2, per_entry_minus_one);
    fixture_rom_poke8(at + 3, loops);
    uint32_t a = at + 4;
    for (uint16_t w : words) {
        fixture_rom_poke16(a, w);
        a += 2;
    }
}

// A slot record: position, timer, loop counter, script; a zero word ends the list.
void put_script_slot(uint32_t index, uint32_t script, uint16_t position = 4, uint8_t timer = 0) {
    uint32_t r = PAL_SCRIPT_SLOTS + 8 * index;
    fixture_ram_write16(r, position);
    fixture_ram_write8(r + 2, timer);
    fixture_ram_write8(r + 3, 0);
    fixture_ram_write32(r + 4, script);
    fixture_ram_write16(r + 8, 0);
}
uint16_t slot_position(uint32_t index) { return fixture_ram_read16(PAL_SCRIPT_SLOTS + 8 * index); }
uint8_t slot_timer(uint32_t index) { return fixture_ram_read8(PAL_SCRIPT_SLOTS + 8 * index + 2); }
uint8_t slot_loops(uint32_t index) { return fixture_ram_read8(PAL_SCRIPT_SLOTS + 8 * index + 3); }
uint32_t slot_script(uint32_t index) { return fixture_ram_read32(PAL_SCRIPT_SLOTS + 8 * index + 4); }

void start_machine() {
    effects_machine_reset();
    install_framework_routines(s_table, {{EVENT_ROUTINE, event_routine}, {RUNNER_OBJECT, runner_object}});
    fixture_ram_write32(EVENT_POINTER, EVENT_ROUTINE);
    s_events = 0;
    s_event_a1.clear();
    s_after_runner = 0;
}

void run_runner() {
    fixture_call_result r = fixture_call(RUNNER);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_FALSE(r.unwound);
}

constexpr uint32_t SCRIPT_A = 0x001000;
constexpr uint32_t SCRIPT_B = 0x001100;
constexpr uint32_t SCRIPT_C = 0x001200;
constexpr uint32_t SCRIPT_D = 0x001300;
constexpr uint32_t SCRIPT_E = 0x001400;
constexpr uint16_t SENTINEL = 0x1357;

}  // namespace

// Entries shown for timer + 1 frames each, then a command with loop count 0 restarts the
// script in the same frame; a slot whose timer is still zero or positive is left alone.
TEST(PaletteScripts, TimedEntriesAndRestart) {
    fixture_rom_reset(0x10000);
    poke_script(SCRIPT_A, 0xFC20, 1, 0, {0x0111, 0x0222, 0x0002, 0x0333, 0x0444, 0xFF00, 0xFFF0, 0x0000});
    start_machine();
    put_script_slot(0, SCRIPT_A);
    struct Frame {
        uint16_t first, second;   // colours 16 and 17 after the frame
        uint16_t position;
        uint8_t timer;
    };
    const Frame frames[] = {
        {0x0111, 0x0222, 10, 2}, {0x0111, 0x0222, 10, 1}, {0x0111, 0x0222, 10, 0},
        {0x0333, 0x0444, 16, 0}, {0x0111, 0x0222, 10, 2}, {0x0111, 0x0222, 10, 1},
    };
    int n = 0;
    for (const Frame& f : frames) {
        set_colour(16, SENTINEL);
        bool shows = n == 0 || frames[n - 1].timer == 0;
        run_runner();
        SCOPED_TRACE(testing::Message() << "frame " << n + 1);
        EXPECT_EQ(colour(16), shows ? f.first : SENTINEL);
        if (shows) {
            EXPECT_EQ(colour(17), f.second);
        }
        EXPECT_EQ(slot_position(0), f.position);
        EXPECT_EQ(slot_timer(0), f.timer);
        EXPECT_EQ(slot_loops(0), 0u);
        EXPECT_EQ(colour(18), 0u);
        n++;
    }
}

// Loop count 2 and the chain command: the script plays twice, then the next script (at
// the signed distance after the command) starts with timer and loop counter 0 and shows
// its first entry in the same frame. The next slot runs in the same frames.
TEST(PaletteScripts, ChainsAfterTheLoopCount) {
    fixture_rom_reset(0x10000);
    poke_script(SCRIPT_B, 0xFC40, 0, 2, {0x0AAA, 0x0000, 0xFFF0, (uint16_t)(SCRIPT_A - SCRIPT_B)});
    poke_script(SCRIPT_A, 0xFC60, 0, 0, {0x0BB1, 0x0001, 0x0BB2, 0x0000, 0xFFF0, 0x0000});
    poke_script(SCRIPT_C, 0xFC7E, 0, 0, {0x0CCC, 0x0000, 0xFFF0, 0x0000});
    start_machine();
    put_script_slot(0, SCRIPT_B);
    put_script_slot(1, SCRIPT_C);
    struct Frame {
        uint32_t address;   // where the shown colour went
        uint16_t value;
        uint32_t script;
        uint8_t loops;
    };
    const Frame frames[] = {
        {0xFFFC40, 0x0AAA, SCRIPT_B, 0}, {0xFFFC40, 0x0AAA, SCRIPT_B, 1}, {0xFFFC60, 0x0BB1, SCRIPT_A, 0},
        {0, 0, SCRIPT_A, 0}, {0xFFFC60, 0x0BB2, SCRIPT_A, 0}, {0xFFFC60, 0x0BB1, SCRIPT_A, 0},
    };
    int n = 1;
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << n++);
        fixture_ram_write16(0xFFFC40, SENTINEL);
        fixture_ram_write16(0xFFFC60, SENTINEL);
        fixture_ram_write16(0xFFFC7E, SENTINEL);
        run_runner();
        if (f.address) {
            EXPECT_EQ(fixture_ram_read16(f.address), f.value);
        }
        EXPECT_EQ(fixture_ram_read16(f.address == 0xFFFC40 ? 0xFFFC60 : 0xFFFC40), SENTINEL);
        EXPECT_EQ(slot_script(0), f.script);
        EXPECT_EQ(slot_loops(0), f.loops);
        EXPECT_EQ(fixture_ram_read16(0xFFFC7E), 0x0CCCu);
    }
}

// The event command in an object's frame: once the script has played its loop count, every
// frame whose timer has run out calls the routine at event_pointer with A1 = the slot and
// drops the command call's return address. The stack balances over the object pass, the
// object's own code after its call of the runner runs once, nothing is copied for that
// slot (the copy after the command call does not run) and the next slot is served in the
// same frame. Once with one event slot, once with two in one pass.
TEST(PaletteScripts, EventCommandUnwindsOverAnObjectPass) {
    for (int event_slots : {1, 2}) {
        SCOPED_TRACE(testing::Message() << event_slots << " event slots");
        fixture_rom_reset(0x10000);
        poke_script(SCRIPT_C, 0xFC60, 0, 1, {0x0C0C, 0x0000, 0xFFD0});
        poke_script(SCRIPT_E, 0xFC70, 0, 1, {0x0E0E, 0x0000, 0xFFD0});
        poke_script(SCRIPT_D, 0xFC62, 0, 0, {0x0D01, 0x0000, 0x0D02, 0x0000, 0xFFF0, 0x0000});
        start_machine();
        put_script_slot(0, SCRIPT_C);
        if (event_slots == 2) put_script_slot(1, SCRIPT_E);
        put_script_slot(event_slots, SCRIPT_D);
        fixture_ram_write32(slot(30) + OBJ_CODE, RUNNER_OBJECT);
        const uint16_t shown_d[] = {0x0D01, 0x0D02, 0x0D01, 0x0D02};
        for (int pass = 1; pass <= 4; pass++) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            fixture_ram_write16(0xFFFC60, SENTINEL);
            fixture_ram_write16(0xFFFC70, SENTINEL);
            fixture_call_result r = fixture_call(OBJECT_RUN);
            EXPECT_EQ(A7, r.a7_before);
            EXPECT_FALSE(r.unwound);
            EXPECT_EQ(s_after_runner, pass);
            EXPECT_EQ(fixture_ram_read16(0xFFFC60), pass == 1 ? 0x0C0Cu : SENTINEL);
            EXPECT_EQ(fixture_ram_read16(0xFFFC70), pass == 1 && event_slots == 2 ? 0x0E0Eu : SENTINEL);
            EXPECT_EQ(fixture_ram_read16(0xFFFC62), shown_d[pass - 1]);
            EXPECT_EQ(s_events, (pass - 1) * event_slots);
            EXPECT_EQ(slot_position(0), 8u);
            EXPECT_EQ(slot_loops(0), (uint8_t)(pass - 1));
            EXPECT_EQ(slot_timer(0), (uint8_t)(pass == 1 ? 0 : 0x100 - (pass - 1)));
        }
        ASSERT_FALSE(s_event_a1.empty());
        EXPECT_EQ(s_event_a1[0], 0xFFFFFADEu);
        if (event_slots == 2) {
            EXPECT_EQ(s_event_a1[1], 0xFFFFFAE6u);
        }
    }
    restore_program_routines();
}

// Command words other than -$10 and -$30 land where 0x0859D2 minus the word points:
// -$2A restarts the script as a zero loop count does; -$2E returns at once and -$04 (no
// routine there) is a dispatch miss, and both then copy from the command word itself.
TEST(PaletteScripts, OtherCommandWords) {
    struct Case {
        uint16_t command;
        uint16_t shown;
        uint16_t position;
    };
    const Case cases[] = {
        {0xFFD6, 0x0ABC, 8},
        {0xFFD2, 0xFFD2, 12},
        {0xFFFC, 0xFFFC, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.command);
        fixture_rom_reset(0x10000);
        poke_script(SCRIPT_A, 0xFC20, 0, 3, {0x0ABC, 0x0000, c.command, 0x0000, 0x0000});
        start_machine();
        put_script_slot(0, SCRIPT_A, 8);
        run_runner();
        EXPECT_EQ(colour(16), c.shown);
        EXPECT_EQ(slot_position(0), c.position);
        EXPECT_EQ(s_events, 0);
    }
    restore_program_routines();
}

// Nothing moves while a fade runs, and an empty list does nothing.
TEST(PaletteScripts, HeldByAFadeAndEmptyList) {
    fixture_rom_reset(0x10000);
    poke_script(SCRIPT_A, 0xFC20, 0, 0, {0x0ABC, 0x0000, 0xFFF0});
    start_machine();
    put_script_slot(0, SCRIPT_A);
    fixture_ram_write8(PAL_FADE_ACTIVE, 0xFF);
    run_runner();
    EXPECT_EQ(colour(16), 0u);
    EXPECT_EQ(slot_timer(0), 0u);
    EXPECT_EQ(slot_position(0), 4u);

    fixture_ram_write8(PAL_FADE_ACTIVE, 0);
    fixture_ram_write16(PAL_SCRIPT_SLOTS, 0);
    fixture_ram_write8(PAL_SCRIPT_SLOTS + 2, 0);
    run_runner();
    EXPECT_EQ(colour(16), 0u);
    EXPECT_EQ(slot_timer(0), 0u);
    restore_program_routines();
}

namespace {

constexpr uint32_t CYCLE_SCRIPT = 0x002000;
constexpr uint32_t SET_TABLE = 0x002100;
constexpr uint32_t CYCLER_SLOT = 12;

// Colour sets of two colours each: set k is 0x0100 * (k + 1) + 1 and + 2.
void poke_cycling(std::initializer_list<uint8_t> pairs) {
    fixture_rom_poke32(CYCLE_SCRIPT, SET_TABLE);
    fixture_rom_poke16(CYCLE_SCRIPT + 4, 1);
    uint32_t a = CYCLE_SCRIPT + 6;
    for (uint8_t b : pairs) fixture_rom_poke8(a++, b);
    for (uint32_t k = 0; k < 3; k++) {
        fixture_rom_poke16(SET_TABLE + 2 * k, (uint16_t)(0x10 + 0x10 * k));
        fixture_rom_poke16(SET_TABLE + 0x10 + 0x10 * k, (uint16_t)(0x0100 * (k + 1) + 1));
        fixture_rom_poke16(SET_TABLE + 0x12 + 0x10 * k, (uint16_t)(0x0100 * (k + 1) + 2));
    }
}

// One frame of cycling; returns the set shown (-1: none).
int cycle_frame() {
    set_colour(4, SENTINEL);
    A1 = CYCLE_SCRIPT;
    A2 = PALETTE + 8;
    call_with_slot(CYCLING, CYCLER_SLOT);
    if (colour(4) == SENTINEL) return -1;
    int set = (colour(4) >> 8) - 1;
    EXPECT_EQ(colour(5), colour(4) + 1);
    EXPECT_EQ(colour(6), 0u);
    return set;
}

}  // namespace

// Cycling from +$3A = +$3B = 0: the first frame shows the second pair's set, each pair
// holds for its delay + 1 frames, a negative set number wraps to the first pair; a list of
// one pair shows that pair every time; nothing moves while a fade runs.
TEST(PaletteCycling, StepsThroughTheColourSets) {
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> pairs;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"three pairs", {2, 3, 0, 1, 1, 0, 0x80}, {0, -1, 1, 2, -1, -1, -1, 0, -1, 1, 2}},
        {"one pair", {1, 0, 0xFF}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture_rom_reset(0x10000);
        poke_cycling(c.pairs);
        effects_machine_reset();
        std::vector<int> shown;
        for (size_t i = 0; i < c.shown.size(); i++) shown.push_back(cycle_frame());
        EXPECT_EQ(shown, c.shown);
    }

    fixture_ram_write8(PAL_FADE_ACTIVE, 1);
    fixture_ram_write8(slot(CYCLER_SLOT) + 0x3A, 0);
    EXPECT_EQ(cycle_frame(), -1);
    EXPECT_EQ(fixture_ram_read8(slot(CYCLER_SLOT) + 0x3A), 0u);
}
