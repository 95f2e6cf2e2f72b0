// The boot's load of the save blocks from battery save RAM (odd bytes from 0x200001).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint16_t SIG_MAIN = 0x4C44, SIG_SLOTS = 0x4244;
constexpr uint32_t MAIN_COPY1 = 0x200011, MAIN_COPY2 = 0x2000BD;
constexpr uint32_t SLOT_COPY1 = 0x200281, SLOT_COPY2 = 0x20032D;
constexpr uint32_t MAIN_DEFAULTS = 0x00C262, SLOT_DEFAULTS = 0x00C2B4;

// Reference check word: per word XOR, shift right one, XOR 0x8810 on a carry.
uint16_t check_word(const std::vector<uint16_t>& words) {
    uint16_t c = 0;
    for (uint16_t w : words) {
        c ^= w;
        bool out = c & 1;
        c >>= 1;
        if (out) c ^= 0x8810;
    }
    return c;
}

// A 42-word block: 40 data words from `seed`, the signature, the check word.
std::vector<uint16_t> make_block(uint16_t seed, uint16_t signature) {
    std::vector<uint16_t> b;
    for (int i = 0; i < 40; i++) b.push_back((uint16_t)(seed + i * 0x0101));
    b.push_back(signature);
    b.push_back(check_word(b));
    return b;
}

void store_copy(uint32_t start, const std::vector<uint16_t>& words) {
    for (size_t k = 0; k < words.size(); k++) {
        g_voskodemu.external_ram[(start - 0x200000) + 4 * k] = (uint8_t)(words[k] >> 8);
        g_voskodemu.external_ram[(start - 0x200000) + 4 * k + 2] = (uint8_t)words[k];
    }
}

std::vector<uint16_t> ram_image(uint32_t address) {
    std::vector<uint16_t> w;
    for (int i = 0; i < 42; i++) w.push_back(fixture_ram_read16(address + 2 * i));
    return w;
}

// ROM defaults: 40 data words and the signature (word 40) of each block.
void build_save_rom() {
    fixture_rom_reset(0x10000);
    for (int i = 0; i < 40; i++) fixture_rom_poke16(MAIN_DEFAULTS + 2 * i, (uint16_t)(0xD000 + i));
    fixture_rom_poke16(MAIN_DEFAULTS + 80, SIG_MAIN);
    for (int i = 0; i < 40; i++) fixture_rom_poke16(SLOT_DEFAULTS + 2 * i, (uint16_t)(0xE000 + i));
    fixture_rom_poke16(SLOT_DEFAULTS + 80, SIG_SLOTS);
    fixture_reset();
    // 64 KB of battery RAM on the odd bytes, not mapped until the game maps it.
    memset(g_voskodemu.external_ram, 0, sizeof g_voskodemu.external_ram);
    g_voskodemu.external_ram_info.size = 0x10000;
    g_voskodemu.external_ram_info.data_width = 3;
    g_voskodemu.external_ram_info.mapped = 0;
}

}  // namespace

TEST(SaveCheckWord, KnownValues) {
    struct Case {
        std::vector<uint16_t> words;
        uint16_t check;
    };
    std::vector<uint16_t> zeros_main(40, 0), zeros_slots(40, 0);
    zeros_main.push_back(SIG_MAIN);
    zeros_slots.push_back(SIG_SLOTS);
    const Case cases[] = {
        {{0x0001}, 0x8810},
        {{0x0001, 0x4C44}, 0x622A},
        {zeros_main, 0x2622},
        {zeros_slots, 0x2122},
    };
    build_save_rom();
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.words.size(); i++) fixture_ram_write16(DECOMP_BUFFER + 2 * i, c.words[i]);
        A6 = DECOMP_BUFFER;
        D6 = 0xABCD0000u | (uint32_t)(c.words.size() - 1);
        fixture_call(0x00C362);
        EXPECT_EQ(D7 & 0xFFFF, c.check) << c.words.size() << " words";
        EXPECT_EQ(c.check, check_word(c.words)) << "reference model";
        EXPECT_EQ(A6, DECOMP_BUFFER + 2 * c.words.size());
    }
}

TEST(SaveLoad, CopiesDefaultsAndFallBack) {
    enum Source { DEFAULTS, COPY1, COPY2 };
    struct Case {
        const char* what;
        bool blank;                    // save RAM all zero
        bool main1_ok, main2_ok;       // store a valid copy (else a damaged one)
        bool slot1_ok, slot2_ok;
        Source main_from, slots_from;
    };
    const Case cases[] = {
        {"blank save RAM", true, false, false, false, false, DEFAULTS, DEFAULTS},
        {"both copies valid", false, true, true, true, true, COPY1, COPY1},
        {"copy 1 damaged", false, false, true, false, true, COPY2, COPY2},
        {"both slot copies damaged", false, true, false, false, false, COPY1, DEFAULTS},
    };
    for (const Case& c : cases) {
        build_save_rom();
        std::vector<uint16_t> m1 = make_block(0x1100, SIG_MAIN), m2 = make_block(0x2200, SIG_MAIN);
        std::vector<uint16_t> s1 = make_block(0x3300, SIG_SLOTS), s2 = make_block(0x4400, SIG_SLOTS);
        // A damaged copy: one data word changed after its check word was computed.
        auto damage = [](std::vector<uint16_t> b) { b[7] ^= 0x0400; return b; };
        if (!c.blank) {
            store_copy(MAIN_COPY1, c.main1_ok ? m1 : damage(m1));
            store_copy(MAIN_COPY2, c.main2_ok ? m2 : damage(m2));
            store_copy(SLOT_COPY1, c.slot1_ok ? s1 : damage(s1));
            store_copy(SLOT_COPY2, c.slot2_ok ? s2 : damage(s2));
        }
        fixture_ram_write16(SAVE_KEEP_SR, 0xFF00);
        SR = 0x2700;
        fixture_call(0x00C154);

        std::vector<uint16_t> main = ram_image(SAVE_BLOCK_MAIN), slots = ram_image(SAVE_BLOCK_B);
        switch (c.main_from) {
        case DEFAULTS:
            for (int i = 0; i < 40; i++) EXPECT_EQ(main[i], 0xD000 + i) << c.what;
            EXPECT_EQ(main[40], SIG_MAIN) << c.what;
            break;
        case COPY1: EXPECT_EQ(main, m1) << c.what; break;
        case COPY2: EXPECT_EQ(main, m2) << c.what; break;
        }
        switch (c.slots_from) {
        case DEFAULTS:
            for (int i = 0; i < 40; i++) EXPECT_EQ(slots[i], 0xE000 + i) << c.what;
            EXPECT_EQ(slots[40], SIG_SLOTS) << c.what;
            break;
        case COPY1: EXPECT_EQ(slots, s1) << c.what; break;
        case COPY2: EXPECT_EQ(slots, s2) << c.what; break;
        }
        EXPECT_EQ(fixture_ram_read16(SAVE_KEEP_SR), 0) << c.what;
        EXPECT_EQ(SR & 0x0700, 0x0300) << c.what << ": interrupts back at mask 3";
        EXPECT_EQ(g_voskodemu.external_ram_info.mapped, 0) << c.what << ": save RAM unmapped again";
    }
}

TEST(SaveLoad, WrongSignatureFailsACopy) {
    build_save_rom();
    // Copy 1 of the main block carries the slot block's signature with a matching check
    // word; copy 2 is right.
    std::vector<uint16_t> wrong = make_block(0x5500, SIG_SLOTS), right = make_block(0x6600, SIG_MAIN);
    store_copy(MAIN_COPY1, wrong);
    store_copy(MAIN_COPY2, right);
    fixture_call(0x00C154);
    EXPECT_EQ(ram_image(SAVE_BLOCK_MAIN), right);
}

TEST(SaveLoad, NothingWhenBootConfigSet) {
    build_save_rom();
    store_copy(MAIN_COPY1, make_block(0x1100, SIG_MAIN));
    fixture_ram_write16(BOOT_CONFIG, 1);
    fixture_ram_write16(SAVE_KEEP_SR, 0xFF00);
    fixture_ram_write16(SAVE_BLOCK_MAIN, 0x9999);
    SR = 0x2700;
    uint64_t accesses = g_bus_access_total;
    fixture_call(0x00C154);
    EXPECT_EQ(fixture_ram_read16(SAVE_BLOCK_MAIN), 0x9999);
    EXPECT_EQ(fixture_ram_read16(SAVE_KEEP_SR), 0xFF00);
    EXPECT_EQ(SR, 0x2700);
    // The call's return-address push and the one test of boot_config.
    EXPECT_EQ(g_bus_access_total - accesses, 2u);
}
