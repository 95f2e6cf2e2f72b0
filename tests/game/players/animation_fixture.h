// The lead character's animation on a synthetic image: both script tables with a few
// scripts of every kind, the fixed walk, run, roll and push frames (normal and special
// form), the somersault base bytes, and the slot-0 record the animation reads. Calls check
// that A7 balances.
//
// Frame numbers are chosen so that a test can tell where a frame came from: plain scripts
// use 0x20-0x2F (special form 0x60-0x6F), walk 0x40+, run 0x50+, roll 0x70+, fast roll
// 0x78+, push 0x80+ (special form: walk 0xA0+, run 0xB0+, push 0xC0+).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace anim_fx {

constexpr uint32_t SLOT = PLAYER_1;
constexpr uint32_t SLOT_A0 = 0xFFFFB000;

constexpr uint32_t ANIMATE = 0x012600;
constexpr uint32_t SOMERSAULT_FRAMES = 0x0127C0;
constexpr uint32_t AIR_ROTATION = 0x011E8C;

constexpr uint32_t TABLE = 0x012AA6;
constexpr uint32_t TABLE_SPECIAL = 0x012C3A;
constexpr uint32_t WALK = 0x012AEE, RUN = 0x012AF8, ROLL = 0x012B02, FAST_ROLL = 0x012B0C, PUSH = 0x012B16;
constexpr uint32_t WALK_SPECIAL = 0x012C7A, RUN_SPECIAL = 0x012C84, PUSH_SPECIAL = 0x012C8E;
constexpr uint32_t SOMERSAULT_BASE = 0x01286E;
constexpr uint32_t SCRIPTS = 0x013100;                 // the test's own scripts, past the tables

// Animation numbers of the test tables.
enum : uint8_t {
    A_WALK = 0,        // walk/run script
    A_ROLL = 1,        // roll script (byte 0 = 0x80)
    A_PLAIN = 2,       // frame time 3: 0x20 0x21 0x22, then 0xFF
    A_BACK = 3,        // frame time 0: 0x23 0x24 0x25, then 0xFE 2
    A_SWITCH = 4,      // frame time 0: 0x26, then 0xFD 2
    A_HOLD = 5,        // frame time 0: 0x27 0x28, then 0xFC
    A_ROLL_FF = 6,     // roll script (byte 0 = 0xFE)
};

inline void bytes(uint32_t at, std::initializer_list<uint8_t> b) {
    for (uint8_t v : b) fixture_rom_poke8(at++, v);
}

// Writes a table of signed word offsets (from the table's start) to the scripts given.
inline void table(uint32_t at, std::initializer_list<uint32_t> scripts) {
    uint32_t a = at;
    for (uint32_t s : scripts) {
        fixture_rom_poke16(a, (uint16_t)(s - at));
        a += 2;
    }
}

inline void begin_image() {
    fixture_rom_reset(0x200000);
    const uint32_t walkrun = SCRIPTS, roll = SCRIPTS + 0x10, plain = SCRIPTS + 0x20, back = SCRIPTS + 0x30,
                   sw = SCRIPTS + 0x40, hold = SCRIPTS + 0x50, roll_ff = SCRIPTS + 0x60, plain_sp = SCRIPTS + 0x70;
    bytes(walkrun, {0xFF, 0x01, 0x02, 0xFF});        // its own frame bytes are never shown
    bytes(roll, {0x80, 0x03, 0xFF});
    bytes(roll_ff, {0xFE, 0x03, 0xFF});
    bytes(plain, {3, 0x20, 0x21, 0x22, 0xFF});
    bytes(back, {0, 0x23, 0x24, 0x25, 0xFE, 2});
    bytes(sw, {0, 0x26, 0xFD, A_PLAIN});
    bytes(hold, {0, 0x27, 0x28, 0xFC});
    bytes(plain_sp, {0, 0x60, 0x61, 0xFF});
    table(TABLE, {walkrun, roll, plain, back, sw, hold, roll_ff});
    table(TABLE_SPECIAL, {walkrun, roll, plain_sp, back, sw, hold, roll_ff});
    // Fixed frame lists: four frames each, then 0xFF (byte 0 is never read).
    bytes(WALK, {0xEE, 0x40, 0x41, 0x42, 0x43, 0xFF});
    bytes(RUN, {0xEE, 0x50, 0x51, 0x52, 0x53, 0xFF});
    bytes(ROLL, {0xEE, 0x70, 0x71, 0x72, 0x73, 0xFF});
    bytes(FAST_ROLL, {0xEE, 0x78, 0x79, 0x7A, 0x7B, 0xFF});
    bytes(PUSH, {0xEE, 0x80, 0x81, 0x82, 0x83, 0xFF});
    bytes(WALK_SPECIAL, {0xEE, 0xA0, 0xA1, 0xA2, 0xA3, 0xFF});
    bytes(RUN_SPECIAL, {0xEE, 0xB0, 0xB1, 0xB2, 0xB3, 0xFF});
    bytes(PUSH_SPECIAL, {0xEE, 0xC0, 0xC1, 0xC2, 0xC3, 0xFF});
    // Somersault base frames of types 1 to 3; the later bytes are read and not used.
    bytes(SOMERSAULT_BASE, {0xEE, 0x90, 0xA0, 0xB0, 0x11, 0x22});
}

// Resets the machine on the image and puts the lead character in slot 0 with the animation
// state of a just-started animation `anim` (prev_anim equal, frame and timer 0).
inline void begin(uint8_t anim = A_WALK) {
    fixture_reset();
    fixture_ram_write32(SLOT + OBJ_CODE, 0x010A94);
    fixture_ram_write8(SLOT + OBJ_RENDER_FLAGS, 0x84);
    fixture_ram_write8(SLOT + OBJ_ANIM, anim);
    fixture_ram_write8(SLOT + OBJ_PREV_ANIM, anim);
}

inline uint8_t byte(uint32_t off) { return fixture_ram_read8(SLOT + off); }
inline void set(uint32_t off, uint8_t v) { fixture_ram_write8(SLOT + off, v); }
inline void set_ground_vel(int16_t v) { fixture_ram_write16(SLOT + OBJ_GROUND_VEL, (uint16_t)v); }
inline uint8_t frame() { return byte(OBJ_MAPPING_FRAME); }
inline uint8_t timer() { return byte(OBJ_ANIM_TIMER); }
inline uint8_t flips() { return byte(OBJ_RENDER_FLAGS) & 3; }

// Calls a routine for slot 0; A7 must balance.
inline fixture_call_result call(uint32_t routine) {
    A0 = SLOT_A0;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(r.unwound, 0);
    return r;
}

}  // namespace anim_fx
