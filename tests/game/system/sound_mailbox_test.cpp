// Sound command mailboxes in Z80 RAM and the driver load's mailbox block.
#include <gtest/gtest.h>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/bus.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

uint8_t& z80(uint32_t address) { return g_voskodemu.z80_ram[address & 0x1FFF]; }

// The machine as after the boot's driver load: the Z80 out of reset, its bus free.
void reset_machine() {
    fixture_rom_reset(0x4000);
    fixture_reset();
    g_voskodemu.z80_reset_held = 0;
}

// Whether any of the last `count` bus accesses touched `address`.
bool recently_accessed(uint32_t address, uint32_t count) {
    for (uint32_t i = 1; i <= count && i <= g_bus_ring_pos; i++) {
        const bus_access_entry& e = bus_access_ring[(g_bus_ring_pos - i) % BUS_RING_SIZE];
        if (e.address == address) return true;
    }
    return false;
}

}  // namespace

TEST(SoundEffects, SlotRules) {
    struct Case {
        const char* what;
        uint8_t slot1, slot2;     // before
        uint8_t ids[3];           // requests in order (0 ends the list)
        uint8_t want1, want2;     // after
    };
    const Case cases[] = {
        {"free first slot takes the request", 0x00, 0x55, {0xA0}, 0xA0, 0x55},
        {"same id twice: second dropped", 0x00, 0x55, {0xA0, 0xA0}, 0xA0, 0x55},
        {"three ids: third replaces second", 0x00, 0x00, {0xA0, 0xA1, 0xA2}, 0xA0, 0xA2},
        {"busy first slot: second slot replaced", 0xB0, 0x77, {0xA1}, 0xB0, 0xA1},
        {"waiting id requested again: dropped", 0xB0, 0x77, {0xB0}, 0xB0, 0x77},
    };
    for (const Case& c : cases) {
        reset_machine();
        z80(0x1C0B) = c.slot1;
        z80(0x1C0C) = c.slot2;
        for (uint8_t id : c.ids) {
            if (!id) break;
            D0 = 0xFFFFFF00u | id;
            uint32_t d0 = D0;
            fixture_call(0x001380);
            EXPECT_EQ(D0, d0) << c.what;
            EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << c.what << ": bus released";
        }
        EXPECT_EQ(z80(0x1C0B), c.want1) << c.what;
        EXPECT_EQ(z80(0x1C0C), c.want2) << c.what;
    }
}

TEST(SoundEffects, ObjectOffScreenRequestsNothing) {
    struct Case {
        uint8_t render_flags;
        uint8_t want_slot1;
    };
    const Case cases[] = {
        {0x00, 0x00},
        {0x7F, 0x00},
        {0x80, 0xA5},   // bit 7: on screen
        {0xC4, 0xA5},
    };
    for (const Case& c : cases) {
        reset_machine();
        fixture_ram_write8(OBJECT_SLOTS + 4, c.render_flags);
        A0 = OBJECT_SLOTS;
        D0 = 0xA5;
        uint64_t accesses = g_bus_access_total;
        fixture_call(0x00137A);
        EXPECT_EQ(z80(0x1C0B), c.want_slot1) << std::hex << (int)c.render_flags;
        if (!c.want_slot1) {
            // Only the stack push and pop of the call and the flag read: no Z80 bus handshake.
            EXPECT_FALSE(recently_accessed(Z80_BUS_REQUEST, (uint32_t)(g_bus_access_total - accesses)));
        }
    }
}

TEST(SoundCommands, MusicAndFurtherCommandBytes) {
    struct Case {
        uint32_t routine;
        uint32_t mailbox;
    };
    const Case cases[] = {
        {0x001358, 0x1C0A},
        {0x0013C2, 0x1C08},
    };
    for (const Case& c : cases) {
        reset_machine();
        z80(c.mailbox) = 0x33;   // written unconditionally, whatever it holds
        D0 = 0x12345681;
        fixture_call(c.routine);
        EXPECT_EQ(z80(c.mailbox), 0x81) << std::hex << c.routine;
        EXPECT_EQ(D0, 0x12345681u);
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0);
    }
}

TEST(SoundDriverLoad, MailboxBlockAndConsoleFlag) {
    struct Case {
        uint8_t console_version;
        uint8_t want_flag;   // Z80 0x1C02 after the load
    };
    const Case cases[] = {
        {0x00, 0x12},   // keeps the copied byte
        {0xBF, 0x12},   // other bits do not count
        {0x40, 0x01},
    };
    for (const Case& c : cases) {
        fixture_rom_reset(0x100000);
        for (uint32_t i = 0; i < 16; i++) fixture_rom_poke8(0x001348 + i, (uint8_t)(0x10 + i));
        // Two empty LZ streams (descriptor bits 0,1; b0; b1 with low bits 0; b2 = 0: end).
        const uint8_t end_stream[] = {0x02, 0x00, 0x00, 0x00, 0x00};
        fixture_rom_poke_bytes(0x0F6960, end_stream, sizeof end_stream);
        fixture_rom_poke_bytes(0x0F7760, end_stream, sizeof end_stream);
        fixture_reset();
        fixture_ram_write8(CONSOLE_VERSION, c.console_version);
        fixture_call(0x0012CE);
        for (uint32_t i = 0; i < 16; i++) {
            uint8_t want = (i == 2) ? c.want_flag : (uint8_t)(0x10 + i);
            EXPECT_EQ(z80(0x1C00 + i), want) << "byte " << i;
        }
        EXPECT_EQ(g_voskodemu.z80_bus_requested, 0) << "bus released at the end";
        EXPECT_EQ(g_voskodemu.z80_reset_held, 0) << "Z80 runs the driver";
    }
}
