// Shared test fixture (see fixture.h).
#include "tests/support/fixture.h"

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"

static std::vector<uint8_t> s_rom;
static std::vector<uint16_t> s_rom_words;
static bool s_core_constants_ready;

void fixture_rom_reset(uint32_t size) { s_rom.assign(size, 0); }

void fixture_rom_poke8(uint32_t address, uint8_t value) {
    if (address >= s_rom.size()) s_rom.resize(address + 1, 0);
    s_rom[address] = value;
}

void fixture_rom_poke16(uint32_t address, uint16_t value) {
    fixture_rom_poke8(address, (uint8_t)(value >> 8));
    fixture_rom_poke8(address + 1, (uint8_t)value);
}

void fixture_rom_poke32(uint32_t address, uint32_t value) {
    fixture_rom_poke16(address, (uint16_t)(value >> 16));
    fixture_rom_poke16(address + 2, (uint16_t)value);
}

void fixture_rom_poke_bytes(uint32_t address, const uint8_t* bytes, uint32_t count) {
    for (uint32_t i = 0; i < count; i++) fixture_rom_poke8(address + i, bytes[i]);
}

const uint8_t* fixture_rom_data(void) { return s_rom.data(); }
uint32_t fixture_rom_size(void) { return (uint32_t)s_rom.size(); }

// The core's callback table: every slot empty (the core skips empty slots).
static VoskODEmu_Callbacks make_callbacks() {
    VoskODEmu_Callbacks c;
    memset(&c, 0, sizeof c);
    return c;
}

void fixture_reset(void) {
    if (!s_core_constants_ready) {
        VoskODEmu_Constant_Initialise();
        s_core_constants_ready = true;
    }
    static VoskODEmu_Callbacks callbacks = make_callbacks();
    VoskODEmu_Configuration config;
    memset(&config, 0, sizeof config);
    config.region = VOSKODEMU_REGION_OVERSEAS;
    VoskODEmu_Initialise(&g_voskodemu, &config, &callbacks);

    // The cartridge as host-order words (word n = bytes 2n and 2n+1 of the image).
    s_rom_words.assign((s_rom.size() + 1) / 2, 0);
    for (size_t i = 0; i < s_rom.size(); i++)
        s_rom_words[i / 2] |= (uint16_t)(i % 2 == 0 ? s_rom[i] << 8 : s_rom[i]);
    VoskODEmu_SetCartridge(&g_voskodemu, s_rom_words.data(), s_rom_words.size());
    VoskODEmu_HardReset(&g_voskodemu, true, false);

    glue_init(&g_voskodemu, s_rom.empty() ? nullptr : s_rom.data(), (uint32_t)s_rom.size());
    if (s_rom.empty()) {
        memset(g_rom, 0, sizeof g_rom);
        g_rom_size = 0;
    }

    memset(&g_cpu, 0, sizeof g_cpu);
    g_cpu.A[7] = 0xFFFE00;
    g_cpu.SR = 0x2700;
    memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);

    g_cycle_accumulator = 0;
    g_audio_cycle_counter = 0;
    g_native_insn_count = 0;
    g_vblank_threshold = M68K_DEFAULT_VBLANK_THRESHOLD;
    g_split_sp_popped = 0;
    s_glue.base_unwind_flag = 0;
    s_glue.interrupt_unwind_flag = 0;
    g_rte_pending_ptr = &s_glue.base_unwind_flag;
    g_recomp_tail_frame = nullptr;
    g_frame_count = 0;
    g_hybrid_cycle_counter = 0;
    g_pacing_mode = PACING_FIBER;
    g_yield_log_file = nullptr;
    s_glue.waiting_for_vblank = 0;
    s_glue.parked_for_break = 0;
    s_glue.chunk_running = 0;
    s_glue.in_interrupt = 0;
    s_glue.vblank_fired = 0;
    s_glue.vblank_serviced = 0;
    s_glue.chunk_budget = 0;
    s_glue.bus_watchdog_count = 0;
    s_glue.insn_mark = 0;
    s_glue.z80_poll.address = 0xFFFFFFFFu;
    s_glue.z80_poll.repeats = 0;
    s_glue.spin_read.address = 0xFFFFFFFFu;
    s_glue.spin_read.repeats = 0;
}

static uint16_t& ram_word(uint32_t address) { return g_voskodemu.work_ram[(address & 0xFFFFu) >> 1]; }

uint8_t fixture_ram_read8(uint32_t address) {
    uint16_t w = ram_word(address);
    return (address & 1) ? (uint8_t)w : (uint8_t)(w >> 8);
}

uint16_t fixture_ram_read16(uint32_t address) { return ram_word(address); }

uint32_t fixture_ram_read32(uint32_t address) {
    return ((uint32_t)ram_word(address) << 16) | ram_word(address + 2);
}

void fixture_ram_write8(uint32_t address, uint8_t value) {
    uint16_t& w = ram_word(address);
    w = (address & 1) ? (uint16_t)((w & 0xFF00) | value) : (uint16_t)((w & 0x00FF) | (value << 8));
}

void fixture_ram_write16(uint32_t address, uint16_t value) { ram_word(address) = value; }

void fixture_ram_write32(uint32_t address, uint32_t value) {
    ram_word(address) = (uint16_t)(value >> 16);
    ram_word(address + 2) = (uint16_t)value;
}

fixture_call_result fixture_call(uint32_t address, uint32_t return_address) {
    fixture_call_result r;
    r.a7_before = g_cpu.A[7];
    uint32_t cycles_before = g_audio_cycle_counter;
    uint64_t insns_before = g_native_insn_count;
    recomp_push_return(return_address);
    int32_t saved = g_split_sp_popped;
    g_split_sp_popped = 0;
    recomp_call_addr(address);
    g_split_sp_popped = saved;
    r.unwound = *g_rte_pending_ptr != 0;
    if (r.unwound) *g_rte_pending_ptr = 0;
    else g_cpu.A[7] += 4;
    r.cycles = g_audio_cycle_counter - cycles_before;
    r.instructions = g_native_insn_count - insns_before;
    return r;
}

void fixture_run_frame(void) {
    glue_reset_frame_sync();
    glue_run_game_frame();
    VoskODEmu_Iterate(&g_voskodemu);
    glue_service_vblank();
    glue_end_of_wall_frame();
}
