// Battery save RAM (odd bytes from 0x200001): the check word, reading a block with its
// fall-back copy, the boot load with its defaults, write-back and carry-over of the
// earlier slot block, and the block writes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/voskodemu.h"
#include "game/save/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

extern uint32_t g_earlier_progress_clamps;

namespace {

constexpr uint16_t SIG_MAIN = 0x4C44, SIG_SLOTS = 0x4244;
constexpr uint32_t MAIN_COPY1 = 0x200011, MAIN_COPY2 = 0x2000BD;
constexpr uint32_t SLOT_COPY1 = 0x200281, SLOT_COPY2 = 0x20032D;
constexpr uint32_t EARLIER_COPY1 = 0x200169, EARLIER_COPY2 = 0x2001F5;
constexpr uint32_t MAIN_DEFAULTS = 0x00C262, SLOT_DEFAULTS = 0x00C2B4, EARLIER_PROGRESS = 0x00C306;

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

// A block of data words followed by the signature and the check word.
std::vector<uint16_t> seal(std::vector<uint16_t> b, uint16_t signature) {
    b.push_back(signature);
    b.push_back(check_word(b));
    return b;
}

// A 42-word block: 40 data words from `seed`, the signature, the check word.
std::vector<uint16_t> make_block(uint16_t seed, uint16_t signature) {
    std::vector<uint16_t> b;
    for (int i = 0; i < 40; i++) b.push_back((uint16_t)(seed + i * 0x0101));
    return seal(b, signature);
}

// The words of a block laid out as bytes (records), and back.
std::vector<uint16_t> words_of(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> w;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) w.push_back((uint16_t)(bytes[i] << 8 | bytes[i + 1]));
    return w;
}

std::vector<uint16_t> load_copy(uint32_t start, size_t words) {
    std::vector<uint16_t> w;
    for (size_t k = 0; k < words; k++)
        w.push_back((uint16_t)(g_voskodemu.external_ram[(start - 0x200000) + 4 * k] << 8 |
                               g_voskodemu.external_ram[(start - 0x200000) + 4 * k + 2]));
    return w;
}

void store_copy(uint32_t start, const std::vector<uint16_t>& words) {
    for (size_t k = 0; k < words.size(); k++) {
        g_voskodemu.external_ram[(start - 0x200000) + 4 * k] = (uint8_t)(words[k] >> 8);
        g_voskodemu.external_ram[(start - 0x200000) + 4 * k + 2] = (uint8_t)words[k];
    }
}

std::vector<uint16_t> ram_image(uint32_t address, int words = 42) {
    std::vector<uint16_t> w;
    for (int i = 0; i < words; i++) w.push_back(fixture_ram_read16(address + 2 * i));
    return w;
}

// The defaults as the boot load leaves them in a RAM image (41 words), with their check word.
std::vector<uint16_t> defaults_block(uint16_t first, uint16_t signature) {
    std::vector<uint16_t> b;
    for (int i = 0; i < 40; i++) b.push_back((uint16_t)(first + i));
    return seal(b, signature);
}

// ROM defaults: 40 data words and the signature (word 40) of each block.
void build_save_rom() {
    fixture_rom_reset(0x10000);
    for (int i = 0; i < 40; i++) fixture_rom_poke16(MAIN_DEFAULTS + 2 * i, (uint16_t)(0xD000 + i));
    fixture_rom_poke16(MAIN_DEFAULTS + 80, SIG_MAIN);
    for (int i = 0; i < 40; i++) fixture_rom_poke16(SLOT_DEFAULTS + 2 * i, (uint16_t)(0xE000 + i));
    fixture_rom_poke16(SLOT_DEFAULTS + 80, SIG_SLOTS);
    for (uint32_t i = 0; i < 8; i++) fixture_rom_poke8(EARLIER_PROGRESS + i, (uint8_t)(0x40 + i));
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
        std::vector<uint16_t> main_defaults = defaults_block(0xD000, SIG_MAIN);
        std::vector<uint16_t> slot_defaults = defaults_block(0xE000, SIG_SLOTS);
        switch (c.main_from) {
        case DEFAULTS:
            // Taken and written back: the image carries its new check word, both copies hold it.
            EXPECT_EQ(main, main_defaults) << c.what;
            EXPECT_EQ(load_copy(MAIN_COPY1, 42), main_defaults) << c.what;
            EXPECT_EQ(load_copy(MAIN_COPY2, 42), main_defaults) << c.what;
            break;
        case COPY1: EXPECT_EQ(main, m1) << c.what; break;
        case COPY2: EXPECT_EQ(main, m2) << c.what; break;
        }
        switch (c.slots_from) {
        case DEFAULTS:
            EXPECT_EQ(slots, slot_defaults) << c.what;
            EXPECT_EQ(load_copy(SLOT_COPY1, 42), slot_defaults) << c.what;
            EXPECT_EQ(load_copy(SLOT_COPY2, 42), slot_defaults) << c.what;
            break;
        case COPY1: EXPECT_EQ(slots, s1) << c.what; break;
        case COPY2: EXPECT_EQ(slots, s2) << c.what; break;
        }
        if (c.main_from != DEFAULTS && !c.blank) {
            // A block read from save RAM is not written back: a damaged copy 1 stays damaged.
            EXPECT_EQ(load_copy(MAIN_COPY1, 42), c.main1_ok ? m1 : damage(m1)) << c.what;
        }
        EXPECT_EQ(fixture_ram_read16(SAVE_KEEP_SR), 0) << c.what;
        EXPECT_EQ(fixture_ram_read8(SLOT_SELECTOR_POS), 1) << c.what;
        EXPECT_EQ(SR & 0x0700, 0x0300) << c.what << ": interrupts back at mask 3";
        EXPECT_EQ(g_voskodemu.external_ram_info.mapped, 0) << c.what << ": save RAM unmapped again";
    }
}

// The first boot on blank save RAM writes both blocks back; the second finds them, reads
// copy 1 and writes nothing.
TEST(SaveLoad, SecondBootVerifiesWhatTheFirstWrote) {
    build_save_rom();
    fixture_call(0x00C154);
    std::vector<uint8_t> after_first(g_voskodemu.external_ram, g_voskodemu.external_ram + 0x400);
    for (int i = 0; i < 42; i++) {
        fixture_ram_write16(SAVE_BLOCK_MAIN + 2 * i, 0);
        fixture_ram_write16(SAVE_BLOCK_B + 2 * i, 0);
    }
    fixture_ram_write8(SLOT_SELECTOR_POS, 0);
    fixture_ram_write16(NO_SAVE_PLAYER_MODE, 0x1234);
    fixture_call(0x00C154);
    EXPECT_EQ(ram_image(SAVE_BLOCK_MAIN), defaults_block(0xD000, SIG_MAIN));
    EXPECT_EQ(ram_image(SAVE_BLOCK_B), defaults_block(0xE000, SIG_SLOTS));
    EXPECT_EQ(std::vector<uint8_t>(g_voskodemu.external_ram, g_voskodemu.external_ram + 0x400), after_first);
    EXPECT_EQ(fixture_ram_read8(SLOT_SELECTOR_POS), 1);
    EXPECT_EQ(fixture_ram_read16(NO_SAVE_PLAYER_MODE), 0);
}

// A slot block that verifies but has no slot in use is treated as a failed one: defaults,
// the earlier slot block's records carried over into slots 0 to 5, written back.
TEST(SaveLoad, EmptySlotBlockTakesTheEarlierSlots) {
    struct Case {
        const char* what;
        bool slot_in_use;          // one slot_state byte with bit 7 clear
        bool earlier_ok;           // the earlier slot block verifies
    };
    const Case cases[] = {
        {"a slot in use: kept, nothing written", true, true},
        {"all slots empty: carried over", false, true},
        {"all slots empty, no earlier block: defaults", false, false},
    };
    // Earlier records: r = 1 is empty; the others carry distinct fields.
    std::vector<uint8_t> earlier;
    for (uint8_t r = 0; r < 6; r++) {
        const uint8_t record[8] = {r == 1 ? (uint8_t)0x80 : r, (uint8_t)(0x10 + r), (uint8_t)(0x21 + r),
                                   (uint8_t)(r + 2), (uint8_t)(0x05 + r), 0x77, (uint8_t)(0xA5 ^ (r << 4)),
                                   (uint8_t)(0x60 + r)};
        earlier.insert(earlier.end(), record, record + 8);
    }
    for (const Case& c : cases) {
        build_save_rom();
        std::vector<uint8_t> slot_bytes(80, 0x00);
        for (int slot = 0; slot < 8; slot++) {
            for (int b = 0; b < 10; b++) slot_bytes[10 * slot + b] = (uint8_t)(0x30 + 10 * slot + b);
            slot_bytes[10 * slot] = 0x80 | (uint8_t)slot;   // empty
        }
        if (c.slot_in_use) slot_bytes[10 * 5] = 0x02;
        std::vector<uint16_t> slots = seal(words_of(slot_bytes), SIG_SLOTS);
        store_copy(MAIN_COPY1, make_block(0x1100, SIG_MAIN));
        store_copy(SLOT_COPY1, slots);
        std::vector<uint16_t> earlier_block = seal(words_of(earlier), SIG_SLOTS);
        if (!c.earlier_ok) earlier_block[3] ^= 1;
        store_copy(EARLIER_COPY1, earlier_block);
        store_copy(EARLIER_COPY2, earlier_block);
        fixture_call(0x00C154);

        std::vector<uint16_t> image = ram_image(SAVE_BLOCK_B);
        if (c.slot_in_use) {
            EXPECT_EQ(image, slots) << c.what;
            EXPECT_EQ(load_copy(SLOT_COPY2, 42), std::vector<uint16_t>(42, 0)) << c.what << ": nothing written";
            continue;
        }
        std::vector<uint8_t> expected;
        for (uint16_t w : defaults_block(0xE000, SIG_SLOTS)) {
            expected.push_back((uint8_t)(w >> 8));
            expected.push_back((uint8_t)w);
        }
        if (c.earlier_ok) {
            for (int r = 0; r < 6; r++) {
                if (r == 1) continue;   // empty earlier record: the slot keeps its defaults
                const uint8_t* e = &earlier[8 * r];
                uint8_t* n = &expected[10 * r];
                uint16_t items = 0;
                for (int k = 1; k <= 7; k++)
                    if (e[6] & (1 << k)) items |= (uint16_t)(1 << (2 * k));
                n[0] = 0;
                n[2] = (uint8_t)((e[2] << 4) | e[4]);
                n[3] = (uint8_t)(0x40 + e[3]);
                n[4] = e[1];
                n[5] = e[7];
                n[6] = (uint8_t)(items >> 8);
                n[7] = (uint8_t)items;
            }
        }
        std::vector<uint16_t> expected_words = words_of(expected);
        expected_words.resize(41);
        expected_words.push_back(check_word(expected_words));
        EXPECT_EQ(image, expected_words) << c.what;
        EXPECT_EQ(load_copy(SLOT_COPY1, 42), expected_words) << c.what;
        EXPECT_EQ(load_copy(SLOT_COPY2, 42), expected_words) << c.what;
        EXPECT_EQ(fixture_ram_read8(SLOT_SELECTOR_POS), 1) << c.what;
    }
}

// An earlier record's progress index of 8 or more would read the code behind the 8-entry
// table: it takes entry 0 instead, logged once; the other records carry over as usual.
TEST(SaveLoad, EarlierProgressIndexPastTheTableTakesEntryZero) {
    const uint8_t indexes[6] = {3, 8, 0xFF, 7, 0x80, 0};
    std::vector<uint8_t> earlier;
    for (uint8_t r = 0; r < 6; r++) {
        const uint8_t record[8] = {0x00, 0x10, 0x01, indexes[r], 0x00, 0x00, 0x00, 0x00};
        earlier.insert(earlier.end(), record, record + 8);
    }
    build_save_rom();
    for (uint32_t i = 0; i < 0x100; i++) fixture_rom_poke8(EARLIER_PROGRESS + 8 + i, 0xEE);   // what lies behind
    fixture_reset();
    g_voskodemu.external_ram_info.size = 0x10000;
    g_voskodemu.external_ram_info.data_width = 3;
    g_voskodemu.external_ram_info.mapped = 0;
    memset(g_voskodemu.external_ram, 0, sizeof g_voskodemu.external_ram);
    store_copy(MAIN_COPY1, make_block(0x1100, SIG_MAIN));
    store_copy(EARLIER_COPY1, seal(words_of(earlier), SIG_SLOTS));
    uint32_t clamps = g_earlier_progress_clamps;
    fixture_call(0x00C154);
    for (int r = 0; r < 6; r++) {
        uint8_t expected = indexes[r] < 8 ? (uint8_t)(0x40 + indexes[r]) : 0x40;
        EXPECT_EQ(fixture_ram_read8(SAVE_BLOCK_B + 10 * r + 3), expected) << "record " << r;
        EXPECT_EQ(fixture_ram_read8(SAVE_BLOCK_B + 10 * r + 2), 0x10) << "record " << r;
    }
    EXPECT_EQ(g_earlier_progress_clamps - clamps, 3u);
    EXPECT_EQ(load_copy(SLOT_COPY1, 42), ram_image(SAVE_BLOCK_B)) << "written back";
}

// The block writes keep A0 and D7 for their callers; with save_keep_sr set (the race
// record's save) the status register is left alone, else it ends at mask 3.
TEST(SaveWrite, BothCopiesWithTheCheckWord) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint32_t image, copy1, copy2;
        uint16_t signature;
        uint16_t keep_sr;
        uint16_t sr_after;
        uint16_t keep_sr_after;
    };
    const Case cases[] = {
        {"main block", 0x00C3C6, SAVE_BLOCK_MAIN, MAIN_COPY1, MAIN_COPY2, SIG_MAIN, 0, 0x2300, 0},
        {"slot block", 0x00C3E4, SAVE_BLOCK_B, SLOT_COPY1, SLOT_COPY2, SIG_SLOTS, 0, 0x2300, 0},
        {"slot block, SR left alone", 0x00C3E4, SAVE_BLOCK_B, SLOT_COPY1, SLOT_COPY2, SIG_SLOTS, 0x0100, 0x2500, 0x0100},
        {"race records during play", 0x00C3C2, SAVE_BLOCK_MAIN, MAIN_COPY1, MAIN_COPY2, SIG_MAIN, 0x0000, 0x2500, 0xFF00},
    };
    for (const Case& c : cases) {
        build_save_rom();
        std::vector<uint16_t> block = make_block(0x5A00, c.signature);
        for (int i = 0; i < 41; i++) fixture_ram_write16(c.image + 2 * i, block[(size_t)i]);
        fixture_ram_write16(c.image + 82, 0xDEAD);   // stale check word
        fixture_ram_write16(SAVE_KEEP_SR, c.keep_sr);
        SR = 0x2500;
        A0 = 0x00FFB04A;
        D7 = 0x12345678;
        uint32_t a7 = A7;
        fixture_call(c.routine);
        EXPECT_EQ(ram_image(c.image), block) << c.what;
        EXPECT_EQ(load_copy(c.copy1, 42), block) << c.what;
        EXPECT_EQ(load_copy(c.copy2, 42), block) << c.what;
        EXPECT_EQ(A0, 0x00FFB04Au) << c.what;
        EXPECT_EQ(D7, 0x12345678u) << c.what;
        EXPECT_EQ(A7, a7) << c.what;
        EXPECT_EQ(SR & 0xFF00, c.sr_after) << c.what << ": the system byte";
        EXPECT_EQ(fixture_ram_read16(SAVE_KEEP_SR), c.keep_sr_after) << c.what;
        EXPECT_EQ(g_voskodemu.external_ram_info.mapped, 0) << c.what;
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
    fixture_ram_write8(SLOT_SELECTOR_POS, 7);
    fixture_ram_write16(NO_SAVE_PLAYER_MODE, 3);
    SR = 0x2700;
    uint64_t accesses = g_bus_access_total;
    fixture_call(0x00C154);
    EXPECT_EQ(fixture_ram_read16(SAVE_BLOCK_MAIN), 0x9999);
    EXPECT_EQ(fixture_ram_read16(SAVE_KEEP_SR), 0xFF00);
    EXPECT_EQ(fixture_ram_read8(SLOT_SELECTOR_POS), 7);
    EXPECT_EQ(fixture_ram_read16(NO_SAVE_PLAYER_MODE), 3);
    EXPECT_EQ(SR, 0x2700);
    // The call's return-address push and the one test of boot_config.
    EXPECT_EQ(g_bus_access_total - accesses, 2u);
}
