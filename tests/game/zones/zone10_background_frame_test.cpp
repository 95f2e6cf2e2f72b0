// Zone 10 act 1 background frame: the range test that picks the lower or upper
// background, the switches' progressive redraws, and the scene mode's erase entries and
// vertical scroll (which return past the level frame step's own stores).
#include "game/scroll/tile_queue_room.h"
#include "tests/game/zones/zone0_events_fixture.h"

namespace {

constexpr uint32_t CAM_Y = 0xFFEE7C, Y_MASK = 0xFFEEAA, REDRAW_MASK = 0xFFEEAC;
constexpr uint32_t PLANE_B_X = 0xFFEE8C, PLANE_B_Y = 0xFFEE90;
constexpr uint32_t BG_ROUTINE = 0xFFEEC2, DRAW_B = 0xFFEECA, SAVED_X = 0xFFEEDE, SAVED_Y = 0xFFEEE0;
constexpr uint32_t SCENE = 0xFFEE98, ERASE = 0xFFEEFA, SCENE_Y = 0xFFEEEE;
constexpr uint32_t VSCROLL_A = 0xFFF616, VSCROLL_B = 0xFFF618;
constexpr uint32_t QUEUE = 0xFFF100, QUEUE_BYTES = 0x480;

// The column bounds and the upper background's band heights in the image (30 bands of 8
// lines), the zone 0 fixture's layout and registers, the masks of the level.
void begin() {
    fixture_rom_reset(zone0::ROM_SIZE);
    for (int i = 0; i < 10; i++) fixture_rom_poke16(0x0577B2 + 2 * i, i == 0 ? 0x19A0 : 0x20);
    for (int i = 0; i < 30; i++) fixture_rom_poke16(0x058502 + 2 * i, 8);
    fixture_reset();
    zone0::layout_pointers(zone0::LAYOUT, [](uint32_t a, uint16_t v) { fixture_ram_write16(a, v); });
    zone0::background_registers();
    fixture_ram_write16(Y_MASK, 0x0FFF);
    fixture_ram_write16(REDRAW_MASK, 0x0FF0);
    fixture_ram_write16(0xFFEEAE, 0x7F);  // layout row mask
}

// A frame as the level frame step makes it: a return address of the step's own caller
// under the routine's, which the scene mode returns to.
fixture_call_result frame(uint32_t address) {
    g_cpu.A[7] -= 4;
    fixture_ram_write32(g_cpu.A[7], 0x04E9F0);
    return fixture_call(address);
}

TEST(Zone10BackgroundFrame, RangeTestPicksTheUpperBackgroundFrom800ToEFF) {
    const struct {
        uint16_t cam_y;
        bool upper;
    } cases[] = {{0x7FF, false}, {0x800, true}, {0xEFF, true}, {0xF00, false}, {0x1800, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cam_y);
        begin();
        fixture_ram_write16(CAM_Y, c.cam_y);
        fixture_ram_write16(PLANE_B_X, 0x120);
        fixture_ram_write16(0xFFEE80, 0x100);
        uint32_t sp = g_cpu.A[7];
        frame(0x057892);
        EXPECT_EQ(g_cpu.A[7], sp - 4);  // the level step's return is still there
        EXPECT_EQ(fixture_ram_read16(BG_ROUTINE), c.upper ? 4 : 0);
        if (c.upper) {
            // The old plane B is kept, two rows already queued.
            EXPECT_EQ(fixture_ram_read16(SAVED_X), 0x120);
            EXPECT_EQ(fixture_ram_read16(PLANE_B_X), 0x120);
            EXPECT_EQ(fixture_ram_read16(DRAW_B), 13);
        }
    }
}

TEST(Zone10BackgroundFrame, SwitchToTheUpperBackgroundTakesEightFramesAndBack16) {
    begin();
    fixture_ram_write16(CAM_Y, 0x900);
    fixture_ram_write16(0xFFEE80, 0x100);
    int frames = 0;
    uint32_t sp = g_cpu.A[7];
    do {
        frame(0x057892);
        g_cpu.A[7] = sp;
        frames++;
    } while (fixture_ram_read16(BG_ROUTINE) == 4 && frames < 20);
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(fixture_ram_read16(BG_ROUTINE), 8);
    EXPECT_EQ(fixture_ram_read16(SAVED_X), 0);
    fixture_ram_write16(CAM_Y, 0x600);
    frames = 0;
    do {
        frame(0x057892);
        g_cpu.A[7] = sp;
        frames++;
    } while (fixture_ram_read16(BG_ROUTINE) != 0 && frames < 40);
    EXPECT_EQ(frames, 16);
}

TEST(Zone10BackgroundFrame, SceneModeQueuesAnEraseAndScrollsFromTheScene) {
    begin();
    fixture_ram_write16(ERASE, 0xE700);
    fixture_ram_write16(SCENE_Y, 0x1234);
    fixture_ram_write16(PLANE_B_Y, 0x0567);
    g_cpu.A[0] = QUEUE + 6;
    uint32_t sp = g_cpu.A[7];
    fixture_call_result r = frame(0x057916);
    // Returned past the level step: the call level ended with its caller's return dropped.
    EXPECT_TRUE(r.unwound);
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
    EXPECT_EQ(g_cpu.A[7], sp - 4);
    EXPECT_EQ(fixture_ram_read16(QUEUE + 6), 0xE700);
    EXPECT_EQ(fixture_ram_read16(QUEUE + 8), 7);
    for (int i = 0; i < 32; i++) EXPECT_EQ(fixture_ram_read16(QUEUE + 10 + 2 * i), 0x6061) << i;
    EXPECT_EQ(fixture_ram_read16(QUEUE + 74), 0);
    EXPECT_EQ(g_cpu.A[0], QUEUE + 74);
    EXPECT_EQ(fixture_ram_read16(ERASE), 0);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_A), 0x1234);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_B), 0x0567);

    // No request: nothing queued, the scroll words all the same.
    begin();
    fixture_ram_write16(SCENE_Y, 0x20);
    g_cpu.A[0] = QUEUE;
    fixture_ram_write16(QUEUE, 0xAAAA);
    r = frame(0x057916);
    EXPECT_TRUE(r.unwound);
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
    EXPECT_EQ(g_cpu.A[0], QUEUE);
    EXPECT_EQ(fixture_ram_read16(QUEUE), 0xAAAA);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_A), 0x20);
}

// The busiest frames leave the queue filled to about 1,060 bytes: an erase entry (70 bytes
// with its end word) still fits there; one that would run past the queue is refused,
// counted, and the frame goes on with its scroll words.
TEST(Zone10BackgroundFrame, EraseEntryFitsAfterTheBusiestFrameAndIsRefusedPastTheQueue) {
    begin();
    fixture_ram_write16(ERASE, 0xE700);
    g_cpu.A[0] = QUEUE + 1060;
    fixture_call_result r = frame(0x057916);
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
    EXPECT_EQ(fixture_ram_read16(QUEUE + 1060), 0xE700);
    EXPECT_EQ(g_cpu.A[0], QUEUE + 1060 + 68);

    begin();
    g_tile_queue_refusals = 0;
    fixture_ram_write16(ERASE, 0xE700);
    fixture_ram_write16(SCENE_Y, 0x40);
    fixture_ram_write16(0xFFF600, 0x1234);  // game_mode after the queue
    g_cpu.A[0] = QUEUE + QUEUE_BYTES - 68;
    r = frame(0x057916);
    EXPECT_EQ(g_cpu.A[7], r.a7_before);
    EXPECT_EQ(g_tile_queue_refusals, 1u);
    EXPECT_EQ(fixture_ram_read16(QUEUE + QUEUE_BYTES - 68), 0);
    EXPECT_EQ(fixture_ram_read16(QUEUE + QUEUE_BYTES - 66), 0);
    EXPECT_EQ(fixture_ram_read16(0xFFF600), 0x1234);
    EXPECT_EQ(fixture_ram_read16(ERASE), 0);
    EXPECT_EQ(fixture_ram_read16(VSCROLL_A), 0x40);
}

}  // namespace
