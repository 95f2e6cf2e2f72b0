// The second title screen's scene objects, run frame by frame: the foreground sequence
// (scroll, two full pictures, hand-over), the background objects and the scene start, the
// spring's swing to rest and the menu objects it creates, the animated-art frame scripts,
// and the menu selector's turn and choice.
#include <gtest/gtest.h>

#include "core/voskodemu.h"
#include "game/screens/ram.h"
#include "game/screens/title_second/ram.h"
#include "tests/game/level/level_mode_fixture.h"

namespace {

constexpr uint32_t SFX_SLOT = 0x1C0B;

void reset_objects() {
    lvm::build_level_rom();
    lvm::reset_level_machine();
    m68k_write16(VDP_CTRL, 0x8F02);
    g_voskodemu.z80_ram[SFX_SLOT] = 0;
}

// One frame of the object in `slot`, as the object run calls it.
void run_object(uint32_t slot) {
    A0 = slot;
    fixture_call_result r = fixture_call(fixture_ram_read32(slot));
    ASSERT_EQ(A7, r.a7_before);
}

void fill_map(uint32_t map, uint16_t tag) {
    for (uint32_t i = 0; i < 40 * 28; i++) fixture_ram_write16(map + 2 * i, (uint16_t)(tag + i));
}

// With the scene in its last stage from the start: plane A scrolls 8 pixels a frame to
// 0xE0, the second picture on frame 29, 0x100 and the wait on frame 33, the third picture
// on frame 39, the hand-over to the final picture on frame 44.
TEST(SecondTitleForeground, ScrollPicturesAndHandOverOnTheirFrames) {
    reset_objects();
    fill_map(TITLE_PLANE_A_MAP2, 0x2000);
    fill_map(TITLE_PLANE_A_MAP3, 0x3000);
    fill_map(TITLE_PLANE_A_MAP4, 0x4000);
    fixture_ram_write32(OBJECT_SLOTS, 0x005628);
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 3);
    for (int frame = 1; frame <= 44; frame++) {
        run_object(OBJECT_SLOTS);
        uint16_t camera = fixture_ram_read16(CAMERA_Y);
        if (frame <= 28) {
            EXPECT_EQ(camera, 8 * frame) << frame;
        }
        if (frame == 28) {
            EXPECT_NE(vbt::vram_word(0xC000), 0x2000);
        }
        if (frame == 29) {
            EXPECT_EQ(camera, 0xE8);
            EXPECT_EQ(vbt::vram_word(0xC000), 0x2000) << "second picture";
            EXPECT_EQ(vbt::vram_word(0xC000 + 27 * 128 + 78), 0x2000 + 27 * 40 + 39);
        }
        if (frame == 32) {
            EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x00565Au);
        }
        if (frame == 33) {
            EXPECT_EQ(camera, 0x100);
            EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x0056E8u);
        }
        if (frame == 38) {
            EXPECT_EQ(vbt::vram_word(0xC000), 0x2000);
        }
        if (frame == 39) {
            EXPECT_EQ(vbt::vram_word(0xC000), 0x3000) << "third picture";
            EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x005718u);
        }
        if (frame == 43) {
            EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0u);
        }
    }
    EXPECT_EQ(vbt::vram_word(0xC000), 0x4000) << "final picture";
    EXPECT_EQ(fixture_ram_read32(OBJECT_SLOTS), 0x00576Eu);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0x0058A8u);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_3 + OBJ_ANIM_TIMER), 30);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0x100);
    EXPECT_EQ(SR & 0x0700, 0x0300);
}

TEST(SecondTitleForeground, BeforeTheLastStageItOnlySlides) {
    reset_objects();
    fixture_ram_write32(OBJECT_SLOTS, 0x005628);
    fixture_ram_write16(SCREEN_EVENT_ROUTINE, 2);
    for (int frame = 0; frame < 250; frame++) run_object(OBJECT_SLOTS);
    EXPECT_EQ(fixture_ram_read16(OBJECT_SLOTS + OBJ_Y), 0xF0);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), 0);
    EXPECT_EQ(fixture_ram_read16(OBJECT_SLOTS + OBJ_ART_TILE), 0x04EF);
}

// Slot 1 sinks to 0xF0 in 128 frames while the background climbs to 0x80; on frame 129 the
// scene starts and the background climbs on by half a pixel a frame. Slot 2 rides on the
// background, both shaken while the shake runs.
TEST(SecondTitleBackground, SinkThenSceneStartAndRideWithTheBackground) {
    lvm::build_level_rom();
    for (uint32_t i = 0; i < 128; i++) fixture_rom_poke8(TITLE_SHAKE_TABLE + i, 2);
    lvm::reset_level_machine();
    fixture_ram_write32(TITLE_SLOT_1, 0x005770);
    fixture_ram_write32(TITLE_SLOT_2, 0x005856);
    for (int frame = 1; frame <= 128; frame++) {
        run_object(TITLE_SLOT_1);
        run_object(TITLE_SLOT_2);
        ASSERT_EQ(fixture_ram_read16(TITLE_PLANE_B_Y), frame) << frame;
        ASSERT_EQ(fixture_ram_read16(TITLE_SLOT_2 + OBJ_Y), 0x1A8 - frame) << frame;
    }
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_Y), 0xF0);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 0);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_2 + OBJ_X), 0x140);

    run_object(TITLE_SLOT_1);
    run_object(TITLE_SLOT_2);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 1);
    EXPECT_EQ(fixture_ram_read16(SCREEN_SHAKE), 29);
    EXPECT_EQ(fixture_ram_read16(TITLE_SPLIT_TIMER), 34);
    EXPECT_EQ(fixture_ram_read32(TITLE_PLANE_B_Y), 0x00810000u) << "0x80 and a half, plus half a pixel";
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_1 + OBJ_HOME_Y), 0x00EF8000u);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_X), 0x140 - 2) << "shaken";
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_Y), 0xEF - 2);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_2 + OBJ_X), 0x140 - 2);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_2 + OBJ_Y), 0x1A8 - 0x81 - 2);

    fixture_ram_write16(SCREEN_SHAKE, 0);
    for (int frame = 0; frame < 400; frame++) {
        run_object(TITLE_SLOT_1);
        run_object(TITLE_SLOT_2);
    }
    EXPECT_EQ(fixture_ram_read16(TITLE_PLANE_B_Y), 0x100) << "stops at 0x100";
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_1 + OBJ_Y), 0x70);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_2 + OBJ_Y), 0xA8);
    EXPECT_EQ(fixture_ram_read16(SCREEN_EVENT_ROUTINE), 1) << "the shake was ended by hand";
}

// The start delay, then the swing: the first step moves -96 to -92 with the speed 0x440;
// at rest on step 100 at y 0x118 with the menu objects in slots 5 to 8.
TEST(SecondTitleSpring, SwingsToRestOnItsHundredthStep) {
    reset_objects();
    fixture_ram_write32(TITLE_SLOT_3, 0x0058A8);
    fixture_ram_write8(TITLE_SLOT_3 + OBJ_ANIM_TIMER, 30);
    for (int frame = 1; frame < 30; frame++) run_object(TITLE_SLOT_3);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0x0058A8u);
    run_object(TITLE_SLOT_3);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0x0058F0u);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_3 + OBJ_SPRING_POSITION), (uint16_t)-92);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_3 + OBJ_YVEL), 0x440);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_3 + OBJ_Y), 0x118 + 92);
    int step = 1, lowest = 0x118 + 92, highest = 0x118 + 92;
    while (fixture_ram_read32(TITLE_SLOT_3) == 0x0058F0u && step < 500) {
        run_object(TITLE_SLOT_3);
        step++;
        int y = fixture_ram_read16(TITLE_SLOT_3 + OBJ_Y);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (step < 100) {
            ASSERT_EQ(fixture_ram_read32(TITLE_SLOT_5), 0u) << step;
        }
    }
    EXPECT_EQ(step, 100);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_3), 0x00596Cu);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_3 + OBJ_Y), 0x118);
    EXPECT_EQ(lowest, 0xF2) << "38 pixels above the resting line";
    EXPECT_EQ(highest, 0x118 + 92);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_5), 0x005AE4u);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_6), 0x005C10u);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_7), 0x005C70u);
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_8), 0x005CB0u);
    run_object(TITLE_SLOT_3);
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_3 + OBJ_Y), 0x118) << "stays at rest";
}

// Frame script steps: D0 = the frame's offset x 32 on a change, -1 otherwise.
TEST(SecondTitleArtChannels, FrameScriptsRestartStepBackAndStop) {
    struct Case { const char* what; std::vector<uint8_t> script; std::vector<int> results; };
    const Case cases[] = {
        {"restart", {2, 0, 3, 6, 0xFF}, {0, -1, -1, 96, -1, -1, 192, -1, -1, 0, -1, -1, 96}},
        {"step back", {0, 1, 2, 0xFE, 2}, {32, 64, 32, 64, 32}},
        {"stop", {0, 5, 0x80, 7}, {160, -1, -1, -1}},
    };
    constexpr uint32_t SCRIPT = 0x070000, STATE = 0xFF0100;
    for (const Case& c : cases) {
        reset_objects();
        for (size_t i = 0; i < c.script.size(); i++) fixture_rom_poke8(SCRIPT + (uint32_t)i, c.script[i]);
        lvm::reset_level_machine();
        for (size_t call = 0; call < c.results.size(); call++) {
            A1 = SCRIPT;
            A2 = STATE;
            fixture_call(0x005A50);
            EXPECT_EQ((int16_t)D0, c.results[call]) << c.what << " call " << call;
            EXPECT_EQ((SR & SR_N) != 0, c.results[call] < 0) << c.what << " call " << call;
        }
    }
}

// The object queues a transfer only on the frames a channel changes frame; channel 1
// waits its 180 frames first.
TEST(SecondTitleArtChannels, ObjectQueuesOnlyOnFrameChanges) {
    reset_objects();
    const uint8_t slow[] = {9, 1, 0xFF};
    for (uint32_t script : {0x005A94u, 0x005A9Au, 0x005AC9u, 0x005ADAu})
        for (uint32_t i = 0; i < 3; i++) fixture_rom_poke8(script + i, slow[i]);
    lvm::reset_level_machine();
    fixture_ram_write16(DMA_QUEUE, 0);
    fixture_ram_write32(DMA_QUEUE_PTR, DMA_QUEUE);
    fixture_ram_write32(TITLE_SLOT_4, 0x005972);
    run_object(TITLE_SLOT_4);
    uint32_t after_start = fixture_ram_read32(DMA_QUEUE_PTR);
    EXPECT_EQ(after_start, DMA_QUEUE + 5 * 14) << "two first frames, then channels 2 to 4";
    EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_4), 0x0059A6u);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_4 + OBJ_ART_CHANNELS), 0xB3);
    fixture_ram_write16(DMA_QUEUE, 0);
    fixture_ram_write32(DMA_QUEUE_PTR, DMA_QUEUE);
    for (int frame = 0; frame < 9; frame++) run_object(TITLE_SLOT_4);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), DMA_QUEUE) << "nothing while the timers run";
    run_object(TITLE_SLOT_4);
    EXPECT_EQ(fixture_ram_read32(DMA_QUEUE_PTR), DMA_QUEUE + 3 * 14);
}

// The selector: a choice above 1 is cut to bit 0; up or down toggles the choice on the frame
// of the press (with the sound) and starts a half turn of 15 frames, during which input
// is ignored; the parts exchange frames with the side.
TEST(SecondTitleMenuSelector, TogglesTurnsAndIgnoresInputWhileTurning) {
    reset_objects();
    fixture_ram_write32(TITLE_SLOT_5, 0x005AE4);
    fixture_ram_write8(TITLE_MENU_CHOICE, 3);
    run_object(TITLE_SLOT_5);
    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 1);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_ANGLE), 0x80);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_SUB_SPRITE_1 + 5), 2) << "entry 1 frame at choice 1";
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_SUB_SPRITE_2 + 5), 1) << "entry 2 frame at choice 1";
    EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_5 + OBJ_SUB_SPRITE_COUNT), 2);
    EXPECT_TRUE(fixture_ram_read8(TITLE_SLOT_5 + OBJ_RENDER_FLAGS) & 0x40);

    fixture_ram_write8(JOY_PRESS, 0x01);   // up
    run_object(TITLE_SLOT_5);
    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 0);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_ANGLE), 0x70);
    EXPECT_EQ(g_voskodemu.z80_ram[SFX_SLOT], 0x5B);
    fixture_ram_write8(JOY_PRESS, 0x02);   // down while turning: ignored
    for (int frame = 2; frame <= 15; frame++) {
        run_object(TITLE_SLOT_5);
        EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 0) << frame;
    }
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_ANGLE), 0x00) << "half a turn in 15 frames";
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_SUB_SPRITE_1 + 5), 0);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_SUB_SPRITE_2 + 5), 3);
    run_object(TITLE_SLOT_5);
    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 1) << "down read on the 16th frame";
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_ANGLE), 0x10);

    // Both in one frame cancel; the sound plays all the same.
    reset_objects();
    fixture_ram_write32(TITLE_SLOT_5, 0x005AE4);
    fixture_ram_write8(TITLE_MENU_CHOICE, 0);
    run_object(TITLE_SLOT_5);
    fixture_ram_write8(JOY_PRESS, 0x03);
    run_object(TITLE_SLOT_5);
    EXPECT_EQ(fixture_ram_read8(TITLE_MENU_CHOICE), 0);
    EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_5 + OBJ_ANGLE), 0);
    EXPECT_EQ(g_voskodemu.z80_ram[SFX_SLOT], 0x5B);
}

TEST(SecondTitleMenuSelector, FixedSpritesAndTheLabel) {
    for (uint8_t console : {0x00, 0x80}) {
        reset_objects();
        fixture_ram_write8(CONSOLE_VERSION, console);
        fixture_ram_write8(TITLE_MENU_CHOICE, 1);
        fixture_ram_write32(TITLE_SLOT_6, 0x005C10);
        fixture_ram_write32(TITLE_SLOT_7, 0x005C70);
        fixture_ram_write32(TITLE_SLOT_8, 0x005CB0);
        run_object(TITLE_SLOT_6);
        run_object(TITLE_SLOT_7);
        run_object(TITLE_SLOT_8);
        EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_6 + OBJ_ANIM), 1);
        EXPECT_EQ(fixture_ram_read32(TITLE_SLOT_6), 0x005C42u);
        EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_7 + OBJ_X), 0x1A2);
        EXPECT_EQ(fixture_ram_read16(TITLE_SLOT_8 + OBJ_Y), 0x152);
        // Display list 1 (priority 0x80): slot 8 always, slot 7 on overseas consoles only.
        uint16_t count = fixture_ram_read16(SPRITE_PRIORITY_LISTS + 0x80);
        EXPECT_EQ(count, console & 0x80 ? 4 : 2) << console;
        fixture_ram_write8(TITLE_MENU_CHOICE, 0);
        run_object(TITLE_SLOT_6);
        EXPECT_EQ(fixture_ram_read8(TITLE_SLOT_6 + OBJ_ANIM), 0);
    }
}

}  // namespace
