// Palette flash to white and fade back, frame by frame against a model of the one-level
// steps: the flash alone (then deleted) and the flash handing over to the fade back, the
// shared flag through both stages, and the quirks of the two colour steps.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/objects/boss_palette_support.h"
#include "tests/game/objects/framework_routines.h"

namespace {

constexpr uint32_t FLASH = 0x085E64;
constexpr uint32_t FADE_BACK = 0x085EE6;
constexpr uint32_t MARK_FOR_DELETION = 0x0852A0;
constexpr uint32_t FLASH_SLOT = 40;

std::vector<int> s_deletion_frames;
int s_frame;

uint32_t record_deletion(uint32_t) {
    EXPECT_EQ(A0, slot_a0(FLASH_SLOT));
    s_deletion_frames.push_back(s_frame);
    RTS();
}

std::vector<dispatch_entry> s_table;

void start(uint8_t subtype, uint16_t first_timer, uint16_t reload, std::vector<uint16_t>& model,
           std::vector<uint16_t>& target) {
    fixture_rom_reset(0x1000);
    effects_machine_reset();
    install_framework_routines(s_table, {{MARK_FOR_DELETION, record_deletion}});
    s_deletion_frames.clear();
    model.assign(64, 0);
    target.assign(64, 0);
    for (uint32_t i = 0; i < 64; i++) {
        model[i] = (uint16_t)((i * 0x0246) & 0x0EEE);
        target[i] = (uint16_t)(((i + 5) * 0x0462) & 0x0EEE);
        set_colour(i, model[i]);
        set_target_colour(i, target[i]);
    }
    uint32_t s = slot(FLASH_SLOT);
    fixture_ram_write32(s + OBJ_CODE, FLASH);
    fixture_ram_write8(s + OBJ_SUBTYPE, subtype);
    fixture_ram_write16(s + OBJ_TIMER, first_timer);
    fixture_ram_write16(s + 0x3A, reload);
}

}  // namespace

// Subtype 0: eight steps toward white, the first when the creator's timer runs out, then
// one every +$3A + 1 frames; all white after seven; the flag from the first run until the
// eighth step, when the object is marked for deletion.
TEST(PaletteFlash, FlashAlone) {
    struct Case {
        uint16_t first_timer, reload;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 3}}) {
        SCOPED_TRACE(testing::Message() << "timer " << c.first_timer << " reload " << c.reload);
        std::vector<uint16_t> model, target;
        start(0, c.first_timer, c.reload, model, target);
        int steps = 0, next_step = c.first_timer + 1;
        for (s_frame = 1; steps < 8; s_frame++) {
            ASSERT_LT(s_frame, 100);
            run_slot(FLASH_SLOT);
            if (s_frame == next_step) {
                steps++;
                next_step += c.reload + 1;
                for (uint16_t& m : model) m = raise_toward(m, 0x0EEE);
            }
            for (uint32_t i = 0; i < 64; i++) ASSERT_EQ(colour(i), model[i]) << "frame " << s_frame << " colour " << i;
            EXPECT_EQ(fixture_ram_read8(PAL_FADE_ACTIVE), steps < 8 ? 0xFFu : 0u);
            if (steps == 7) {
                for (uint32_t i = 0; i < 64; i++) ASSERT_EQ(colour(i), 0x0EEEu);
            }
        }
        EXPECT_EQ(s_deletion_frames, std::vector<int>{next_step - c.reload - 1});
        for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(target_colour(i), target[i]) << "target untouched";
    }
    restore_program_routines();
}

// Any other subtype: after the eighth flash step the object becomes the fade back (bit 5
// of +$38 set, the flag still up); the fade back steps every fourth run from its first,
// only lowers components toward palette_target (a colour darker than its target stays),
// and after its eighth step clears the flag and marks the object for deletion.
TEST(PaletteFlash, FlashThenFadeBack) {
    std::vector<uint16_t> model, target;
    start(2, 0, 0, model, target);
    for (s_frame = 1; s_frame <= 8; s_frame++) run_slot(FLASH_SLOT);
    uint32_t s = slot(FLASH_SLOT);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), (uint32_t)FADE_BACK);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_FRAMEWORK_FLAGS) & 0x20, 0x20u);
    EXPECT_EQ(fixture_ram_read8(PAL_FADE_ACTIVE), 0xFFu);
    EXPECT_TRUE(s_deletion_frames.empty());
    for (uint32_t i = 0; i < 64; i++) model[i] = colour(i);
    ASSERT_EQ(model[0], 0x0EEEu);

    int steps = 0;
    for (int run = 1; steps < 8; run++, s_frame++) {
        ASSERT_LT(run, 100);
        run_slot(FLASH_SLOT);
        if (run % 4 == 0) {
            steps++;
            for (uint32_t i = 0; i < 64; i++) model[i] = lower_toward(model[i], target[i]);
        }
        for (uint32_t i = 0; i < 64; i++) ASSERT_EQ(colour(i), model[i]) << "fade-back run " << run << " colour " << i;
        EXPECT_EQ(fixture_ram_read8(PAL_FADE_ACTIVE), steps < 8 ? 0xFFu : 0u);
        if (steps == 8) {
            EXPECT_EQ(run, 32);
        }
    }
    for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(colour(i), target[i]);
    EXPECT_EQ(s_deletion_frames.size(), 1u);

    // Started on its own with the palette darker than the target: nothing rises.
    start(0, 0, 0, model, target);
    for (uint32_t i = 0; i < 64; i++) set_target_colour(i, 0x0EEE);
    fixture_ram_write32(slot(FLASH_SLOT) + OBJ_CODE, FADE_BACK);
    for (s_frame = 1; s_frame <= 32; s_frame++) run_slot(FLASH_SLOT);
    for (uint32_t i = 0; i < 64; i++) EXPECT_EQ(colour(i), model[i]);
    EXPECT_EQ(s_deletion_frames, std::vector<int>{32});
    restore_program_routines();
}

// The colour steps on their own: brightening leaves the blue byte as it was (stray bits
// and all) when blue is at its maximum and writes it masked when it rises; the green-red
// byte is always written masked. Lowering compares the whole blue byte with the masked
// target, so a stray bit there makes blue drop by one level although it equals its
// target. D2 = $0E after brightening; A1 (and A2) advance by one colour.
TEST(PaletteFlash, ColourStepQuirks) {
    struct Case {
        uint16_t before, target;
        uint16_t brightened, lowered;
    };
    const Case cases[] = {
        {0xFE1F, 0x0000, 0xFE2E, 0xFC0C},
        {0x1A4C, 0x0000, 0x0C6E, 0x182A},
        {0x0EEE, 0x0EEE, 0x0EEE, 0x0EEE},
        {0x1EEE, 0x0EEE, 0x1EEE, 0x1CEE},
        {0x0244, 0x0666, 0x0466, 0x0244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before);
        fixture_rom_reset(0x1000);
        effects_machine_reset();
        set_colour(0, c.before);
        set_target_colour(0, c.target);
        A1 = PALETTE;
        fixture_call(0x085EB4);
        EXPECT_EQ(colour(0), c.brightened);
        EXPECT_EQ(A1, PALETTE + 2);
        EXPECT_EQ(D2, 0x0Eu);
        set_colour(0, c.before);
        A1 = PALETTE;
        A2 = PALETTE_TARGET;
        fixture_call(0x085F2A);
        EXPECT_EQ(colour(0), c.lowered);
        EXPECT_EQ(A1, PALETTE + 2);
        EXPECT_EQ(A2, PALETTE_TARGET + 2);
    }
}
