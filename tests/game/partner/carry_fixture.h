// The partner carrying the lead, on character 1's fixture: character 1 flying in slot 1 in
// the open air above the floor site, the lead in slot 0 in the air below it, the lead's
// hanging frames in the image, and the carry step called with its registers.
#pragma once
#include <gtest/gtest.h>

#include "tests/game/partner/char1_fixture.h"

namespace carry {

using namespace char1;

constexpr uint32_t CARRY_STEP = 0x0143BA;
constexpr uint32_t GRAB_SETUP = 0x01459E;
constexpr uint32_t HANGING_FRAMES = 0x014522;

// The partner's place in the open air (the floor site's top row is 0x120).
constexpr uint16_t AIR_X = 0x180, AIR_Y = 0x60;

// Hanging frames 0x31, 0x32, end.
constexpr uint8_t FRAME_A = 0x31, FRAME_B = 0x32;

inline void image() {
    const uint8_t frames[] = {FRAME_A, FRAME_B, 0xFF};
    fixture_rom_poke_bytes(HANGING_FRAMES, frames, sizeof frames);
}

inline uint8_t lead8(uint32_t field) { return fixture_ram_read8(PLAYER_1 + field); }
inline int16_t lead16(uint32_t field) { return (int16_t)fixture_ram_read16(PLAYER_1 + field); }
inline void set_lead8(uint32_t field, uint8_t v) { fixture_ram_write8(PLAYER_1 + field, v); }
inline void set_lead16(uint32_t field, int32_t v) { fixture_ram_write16(PLAYER_1 + field, (uint16_t)v); }

// The image with the hanging frames, the machine reset, character 1 flying at (AIR_X,
// AIR_Y) with velocity (0x120, -0x80), and the lead in the air `dx`, `dy` from it.
inline void begin_in_air(int dx = 0, int dy = 0x20) {
    char1::begin(image);
    set8(OBJ_STATUS, 0x02);
    set8(OBJ_AIR_ACTION, 1);
    set16(OBJ_X, AIR_X);
    set16(OBJ_Y, AIR_Y);
    set16(OBJ_XVEL, 0x120);
    set16(OBJ_YVEL, -0x80);
    set_lead8(OBJ_STATUS, 0x02);
    set_lead16(OBJ_X, AIR_X + dx);
    set_lead16(OBJ_Y, AIR_Y + dy);
    sound_effect() = 0;
}

// The carry step with D0 = `pad` (held byte high, pressed byte low).
inline void step(uint16_t pad = 0) {
    A1 = abs_w(PLAYER_1);
    A2 = abs_w(PARTNER_CARRY_FLAG);
    D0 = 0xABCD0000u | pad;
    call(CARRY_STEP);
    EXPECT_EQ(A2, abs_w(PARTNER_CARRY_FLAG)) << "A2 survives the step";
}

// The lead hanging as the grab and one step leave it.
inline void grabbed() {
    step();
    ASSERT_EQ(fixture_ram_read8(PARTNER_CARRY_FLAG), 1);
}

}  // namespace carry
