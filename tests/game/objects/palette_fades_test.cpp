// Palette fades run by objects: the fade to black and the fade toward a target, frame by
// frame against a model of the one-level steps (which frames step, the eight steps, the
// shared flag, the deletion mark at the end), the one-colour routines' register use, and
// the load of palette line 1.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/boss_palette_support.h"
#include "tests/game/objects/framework_routines.h"

namespace {

constexpr uint32_t FADE_TO_BLACK = 0x08554E;
constexpr uint32_t FADE_TOWARD_TARGET = 0x0855B2;
constexpr uint32_t MARK_FOR_DELETION = 0x0852A0;
constexpr uint32_t FADE_SLOT = 20;

// Calls of the deferred deletion: the object and the frame.
struct Deletion {
    uint32_t a0;
    int frame;
};
std::vector<Deletion> s_deletions;
int s_frame;

uint32_t record_deletion(uint32_t) {
    s_deletions.push_back({A0, s_frame});
    RTS();
}

std::vector<dispatch_entry> s_table;

void reset_with_recorder() {
    fixture_rom_reset(0x1000);
    effects_machine_reset();
    install_framework_routines(s_table, {{MARK_FOR_DELETION, record_deletion}});
    s_deletions.clear();
    s_frame = 0;
}

// A fade object as its creator leaves it.
void put_fade(uint32_t code, uint16_t reload, uint16_t count_minus_one, uint16_t first, uint16_t target = 0) {
    uint32_t s = slot(FADE_SLOT);
    fixture_ram_write32(s + OBJ_CODE, code);
    fixture_ram_write16(s + OBJ_TIMER, 0);
    fixture_ram_write16(s + 0x30, first);
    fixture_ram_write16(s + 0x32, target);
    fixture_ram_write16(s + 0x3A, reload);
    fixture_ram_write16(s + 0x3C, count_minus_one);
}

const uint16_t kColours[] = {0xFFFF, 0x0EEE, 0x0000, 0x0A4C, 0x0204, 0x00E0, 0x0C02, 0x1F31};

}  // namespace

// The fade to black, over the whole palette (one step every 6 frames) and over one colour
// (a step every frame): the first step on the first frame, eight steps, components down
// one level a step (bits outside them dropped at once), everything else untouched; the
// flag set from the first frame and cleared with the eighth step, when the object is
// marked for deletion once.
TEST(PaletteFades, FadeToBlack) {
    struct Case {
        const char* what;
        uint16_t reload, count_minus_one, first;
        uint32_t first_index, colours;
    };
    const Case cases[] = {
        {"whole palette, every 6 frames", 5, 63, 0xFC00, 0, 64},
        {"one colour, every frame", 0, 0, 0xFC02, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_with_recorder();
        std::vector<uint16_t> model(64 + 64);
        for (uint32_t i = 0; i < 128; i++) {
            model[i] = kColours[i % 8] ^ (uint16_t)(i << 4);
            fixture_ram_write16(PALETTE + 2 * i, model[i]);
        }
        put_fade(FADE_TO_BLACK, c.reload, c.count_minus_one, c.first);
        int steps = 0;
        for (s_frame = 1; steps < 8; s_frame++) {
            ASSERT_LT(s_frame, 100);
            run_slot(FADE_SLOT);
            if ((s_frame - 1) % (c.reload + 1) == 0) {
                steps++;
                for (uint32_t i = c.first_index; i < c.first_index + c.colours; i++) model[i] = lower_toward(model[i], 0);
            }
            for (uint32_t i = 0; i < 128; i++) ASSERT_EQ(fixture_ram_read16(PALETTE + 2 * i), model[i]) << "frame " << s_frame << " colour " << i;
            EXPECT_EQ(fixture_ram_read8(PAL_FADE_ACTIVE), steps < 8 ? 0xFFu : 0u) << "frame " << s_frame;
            EXPECT_EQ(fixture_ram_read8(slot(FADE_SLOT) + 0x39), (uint8_t)(7 - steps));
        }
        for (uint32_t i = c.first_index; i < c.first_index + c.colours; i++) EXPECT_EQ(colour(i), 0u);
        ASSERT_EQ(s_deletions.size(), 1u);
        EXPECT_EQ(s_deletions[0].a0, slot_a0(FADE_SLOT));
        EXPECT_EQ(s_deletions[0].frame, 1 + 7 * (c.reload + 1));
        EXPECT_EQ(fixture_ram_read32(slot(FADE_SLOT) + OBJ_CODE), 0x08555Eu);
        EXPECT_EQ(fixture_ram_read16(slot(FADE_SLOT) + OBJ_TIMER), c.reload);
    }
    restore_program_routines();
}

// The fade toward a target: palette line 1 toward the same line of palette_target, one
// step every 4 frames; components below the target rise one level a step, those above it
// stay, equal ones keep their value (bits outside the components dropped).
TEST(PaletteFades, FadeTowardTarget) {
    reset_with_recorder();
    std::vector<uint16_t> model(64);
    for (uint32_t i = 0; i < 64; i++) {
        model[i] = kColours[i % 8] ^ (uint16_t)(i << 3);
        set_colour(i, model[i]);
        set_target_colour(i, (uint16_t)(0x0EEE - kColours[(i + 3) % 8] % 0x0EEE) & 0x0EEE);
    }
    set_colour(16, 0x1EEE);   // equal to its target but for a stray bit
    model[16] = 0x1EEE;
    set_target_colour(16, 0x0EEE);
    set_colour(17, 0x0E0E);   // blue and red above the target, green below
    model[17] = 0x0E0E;
    set_target_colour(17, 0x02E2);
    put_fade(FADE_TOWARD_TARGET, 3, 15, 0xFC20, 0xFCA0);
    int steps = 0;
    for (s_frame = 1; steps < 8; s_frame++) {
        ASSERT_LT(s_frame, 100);
        run_slot(FADE_SLOT);
        if ((s_frame - 1) % 4 == 0) {
            steps++;
            for (uint32_t i = 16; i < 32; i++) model[i] = raise_toward(model[i], target_colour(i));
        }
        for (uint32_t i = 0; i < 64; i++) ASSERT_EQ(colour(i), model[i]) << "frame " << s_frame << " colour " << i;
        EXPECT_EQ(fixture_ram_read8(PAL_FADE_ACTIVE), steps < 8 ? 0xFFu : 0u);
    }
    EXPECT_EQ(colour(16), 0x0EEEu);
    EXPECT_EQ(colour(17), 0x0EEEu);
    ASSERT_EQ(s_deletions.size(), 1u);
    EXPECT_EQ(s_deletions[0].frame, 29);
    restore_program_routines();
}

// The one-colour routines as a boss calls them: A1 (and A2) advance by one colour, the
// mask registers D1 and D2 come back unchanged.
TEST(PaletteFades, OneColourRoutinesKeepTheirMasks) {
    fixture_rom_reset(0x1000);
    effects_machine_reset();
    set_colour(0, 0x0A4C);
    set_target_colour(0, 0x0CEE);
    D1 = 0x0E;
    D2 = 0xFFFFFFE0u;
    A1 = PALETTE;
    fixture_call(0x085590);
    EXPECT_EQ(colour(0), 0x082Au);
    EXPECT_EQ(A1, PALETTE + 2);
    A1 = PALETTE;
    A2 = PALETTE_TARGET;
    fixture_call(0x0855F8);
    EXPECT_EQ(colour(0), 0x0A4Cu);
    EXPECT_EQ(A1, PALETTE + 2);
    EXPECT_EQ(A2, PALETTE_TARGET + 2);
    EXPECT_EQ(D1, 0x0Eu);
    EXPECT_EQ(D2, 0xFFFFFFE0u);
}

// Palette line 1 from 16 colours at A1: the rest of the palette untouched, A1 and A2 past
// the source and the line, D0.w = 0xFFFF.
TEST(PaletteFades, LoadPaletteLineOne) {
    constexpr uint32_t SOURCE = 0x000800;
    fixture_rom_reset(0x1000);
    for (uint32_t i = 0; i < 16; i++) fixture_rom_poke16(SOURCE + 2 * i, (uint16_t)(0x0100 + i));
    effects_machine_reset();
    for (uint32_t i = 0; i < 64; i++) set_colour(i, 0x0EEE);
    A1 = SOURCE;
    fixture_call(0x085940);
    for (uint32_t i = 0; i < 64; i++)
        EXPECT_EQ(colour(i), i >= 16 && i < 32 ? 0x0100 + (i - 16) : 0x0EEEu) << "colour " << i;
    EXPECT_EQ(A1, SOURCE + 32);
    EXPECT_EQ(A2, 0xFFFFFC40u);
    EXPECT_EQ(D0 & 0xFFFF, 0xFFFFu);
}
