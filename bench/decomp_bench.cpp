// Decompression speed of the translated decoders on a synthetic image: a whole tile
// stream into RAM, one vertical blank's pattern-load budget to the VDP, and one
// 4 KB module through a RAM decompression job.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/glue.h"
#include "runtime/glue_state.h"
#include "runtime/translated.h"
#include "bench/bench_dir.h"

namespace {

constexpr uint32_t TILE_STREAM = 0x010000;
constexpr uint32_t LZ_STREAM = 0x020000;
constexpr uint32_t TILES = 64;

std::vector<uint8_t> s_image;
std::vector<uint16_t> s_words;

struct Bits {
    std::vector<uint8_t>& out;
    int used = 8;
    void put(uint32_t v, int n) {
        for (int i = n - 1; i >= 0; i--) {
            if (used == 8) { out.push_back(0); used = 0; }
            if ((v >> i) & 1) out.back() |= (uint8_t)(0x80 >> used);
            used++;
        }
    }
};

void build_image() {
    s_image.assign(0x40000, 0);
    // Tile stream: 64 tiles of pseudo-random 2- to 5-bit codes.
    std::vector<uint8_t> t = {0x00, (uint8_t)TILES, 0x80, 0x72, 0x00, 0x02, 0x01, 0x83, 0x13, 0x04,
                              0x8A, 0x04, 0x0A, 0x8F, 0x35, 0x18, 0xFF};
    Bits bits{t};
    uint32_t seed = 1;
    for (int i = 0; i < 4000; i++) {
        seed = seed * 1103515245u + 12345u;
        switch ((seed >> 16) % 5) {
        case 0: bits.put(0x0, 2); break;
        case 1: bits.put(0x1, 2); break;
        case 2: bits.put(0x4, 3); break;
        case 3: bits.put(0xA, 4); break;
        default: bits.put(0x18, 5); break;
        }
    }
    memcpy(&s_image[TILE_STREAM], t.data(), t.size());
    // LZ stream of 4 KB: 64 literals, then copies.
    std::vector<uint8_t> lz;
    size_t desc_at = 0;
    uint16_t desc = 0;
    int n = 0;
    lz.assign(2, 0);
    auto bit = [&](int b) {
        if (b) desc |= (uint16_t)(1u << n);
        if (++n == 16) {
            lz[desc_at] = (uint8_t)desc; lz[desc_at + 1] = (uint8_t)(desc >> 8);
            desc_at = lz.size(); lz.push_back(0); lz.push_back(0); desc = 0; n = 0;
        }
    };
    for (int i = 0; i < 64; i++) { bit(1); lz.push_back((uint8_t)(i * 37)); }
    for (int k = 0; k < 16; k++) { bit(0); bit(1); lz.push_back(0xC0); lz.push_back(0xF8); lz.push_back(0xEF); }
    bit(0); bit(1); lz.push_back(0); lz.push_back(0); lz.push_back(0);
    lz[desc_at] = (uint8_t)desc; lz[desc_at + 1] = (uint8_t)(desc >> 8);
    memcpy(&s_image[LZ_STREAM], lz.data(), lz.size());
}

void machine_up() {
    static bool done;
    if (done) return;
    done = true;
    build_image();
    VoskODEmu_Constant_Initialise();
    static VoskODEmu_Callbacks callbacks;
    memset(&callbacks, 0, sizeof callbacks);
    VoskODEmu_Configuration config;
    memset(&config, 0, sizeof config);
    config.region = VOSKODEMU_REGION_OVERSEAS;
    VoskODEmu_Initialise(&g_voskodemu, &config, &callbacks);
    s_words.assign(s_image.size() / 2, 0);
    for (size_t i = 0; i < s_image.size(); i++) s_words[i / 2] |= (uint16_t)(i % 2 == 0 ? s_image[i] << 8 : s_image[i]);
    VoskODEmu_SetCartridge(&g_voskodemu, s_words.data(), s_words.size());
    VoskODEmu_HardReset(&g_voskodemu, true, false);
    glue_init(&g_voskodemu, s_image.data(), (uint32_t)s_image.size());
    memset(&g_cpu, 0, sizeof g_cpu);
    g_cpu.A[7] = 0xFFFE00;
    g_cpu.SR = 0x2700;
    g_rte_pending_ptr = &s_glue.base_unwind_flag;
    g_vblank_threshold = 0xFFFFFFFFu;
    m68k_write16(VDP_CTRL, 0x8174);
    m68k_write16(VDP_CTRL, 0x8F02);
}

void call(uint32_t address) {
    recomp_push_return(0);
    recomp_call_addr(address);
    g_cpu.A[7] += 4;
    g_cycle_accumulator = 0;
    s_glue.bus_watchdog_count = 0;
}

void BM_TileStreamToRam(benchmark::State& state) {
    machine_up();
    for (auto _ : state) {
        A0 = TILE_STREAM;
        A4 = 0xFF0000;
        call(0x0015CC);
    }
    state.SetItemsProcessed(state.iterations() * TILES);
}
BENCHMARK(BM_TileStreamToRam);

void BM_PatternLoadVerticalBlank(benchmark::State& state) {
    machine_up();
    for (auto _ : state) {
        if (m68k_read16(PLC_TILES_LEFT) < 6) {
            call(0x001772);
            m68k_write32(PLC_QUEUE, TILE_STREAM);
            m68k_write16(PLC_QUEUE + 4, 0x2000);
            call(0x001780);
        }
        call(0x0017D8);
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_PatternLoadVerticalBlank);

void BM_LzModuleJob(benchmark::State& state) {
    machine_up();
    for (auto _ : state) {
        A1 = LZ_STREAM;
        A2 = DECOMP_BUFFER;
        call(0x001BD8);
        call(0x001C1A);
    }
    state.SetBytesProcessed(state.iterations() * (64 + 16 * 240));
}
BENCHMARK(BM_LzModuleJob);

}  // namespace
