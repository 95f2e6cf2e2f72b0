// Zone 0 act 1 event objects: the fill counter (its first frame, when it rises, its
// deletion once the fill has ended) and the arrival platform (its platform call, and its
// removal once the act has changed).
#include <algorithm>
#include <vector>

#include "runtime/dispatch.h"
#include "tests/game/zones/zone0_events_fixture.h"

using namespace zone0;

namespace {

constexpr uint32_t TRIGGER_A = 0xFFEEC4;
constexpr uint32_t SLOT = 0xFFB128;    // slot 4
constexpr uint32_t PLAYER_1_Y = 0xFFB014;

void counter(uint16_t timer, uint16_t trigger, uint16_t player_y) {
    begin();
    fixture_ram_write32(SLOT, 0x04FA0C);
    fixture_ram_write16(SLOT + 0x2E, timer);
    fixture_ram_write16(TRIGGER_A, trigger);
    fixture_ram_write16(PLAYER_1_Y, player_y);
    g_cpu.A[0] = SLOT;
    call(0x04FA0C);
}

TEST(Zone0FillCounter, FirstFrameStartsTheTimerAndRaisesTheCounter) {
    counter(0, 0, 0x400);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0x04FA0Cu);
    EXPECT_EQ(fixture_ram_read16(SLOT + 0x2E), 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 1);
}

// Limit (0x480 - y) / 8 + 3: at or below it the counter rises every frame; above it
// only when the decremented timer is odd. A player below y 0x480 wraps the difference.
TEST(Zone0FillCounter, RisesEveryFrameUpToTheLimitElseOnOddTimers) {
    const struct {
        uint16_t player_y, trigger, timer;
        bool rises;
    } cases[] = {
        {0x400, 0x13, 0x0003, true},   // limit 0x13
        {0x400, 0x14, 0x0003, false},  // timer becomes 2
        {0x400, 0x14, 0x0002, true},   // timer becomes 1
        {0x3F8, 0x14, 0x0003, true},   // limit 0x14
        {0x480, 0x03, 0x0003, true},   // limit 3
        {0x480, 0x04, 0x0003, false},
        {0x500, 0x38, 0x0003, true},   // below 0x480: limit 0x1FF3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.player_y << " " << c.trigger << " " << c.timer);
        counter(c.timer, c.trigger, c.player_y);
        EXPECT_EQ(fixture_ram_read16(TRIGGER_A), c.trigger + (c.rises ? 1 : 0));
        EXPECT_EQ(fixture_ram_read16(SLOT + 0x2E), (uint16_t)(c.timer - 1));
    }
}

TEST(Zone0FillCounter, DeletesItselfOnceTheFillHasEnded) {
    counter(0xFFF0, 0, 0x400);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read16(SLOT + 0x2E), 0);
    EXPECT_EQ(fixture_ram_read16(TRIGGER_A), 0);
}

// The platform routine the arrival platform ends in, replaced to see its registers.
struct PlatformCall {
    uint32_t a0, d1, d2, d3, d4;
};
std::vector<PlatformCall> s_platform;
uint32_t record_platform(uint32_t) {
    s_platform.push_back({g_cpu.A[0], g_cpu.D[1] & 0xFFFF, g_cpu.D[2], g_cpu.D[3], g_cpu.D[4] & 0xFFFF});
    return 0;
}

class Zone0ArrivalPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        table_.clear();
        const dispatch_entry* program = game_dispatch_table();
        for (uint32_t i = 0; i < game_dispatch_table_size(); i++)
            if (program[i].addr != 0x01E2A6) table_.push_back(program[i]);
        table_.push_back({0x01E2A6, record_platform});
        std::sort(table_.begin(), table_.end(),
                  [](const dispatch_entry& a, const dispatch_entry& b) { return a.addr < b.addr; });
        table_.push_back({0, nullptr});
        s_platform.clear();
    }
    void TearDown() override { recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()); }
    void run(uint8_t act) {
        begin();
        recomp_set_dispatch_table(table_.data(), (uint32_t)table_.size() - 1);
        fixture_ram_write32(SLOT, 0x04FE38);
        fixture_ram_write16(SLOT + 0x10, 0x2FB0);
        fixture_ram_write16(SLOT + 0x14, 0x03A0);
        fixture_ram_write8(0xFFFE11, act);
        g_cpu.A[0] = SLOT;
        call(0x04FE38);
    }
    std::vector<dispatch_entry> table_;
};

TEST_F(Zone0ArrivalPlatform, IsAWideTopOnlyPlatformInAct1) {
    run(0);
    ASSERT_EQ(s_platform.size(), 1u);
    EXPECT_EQ(s_platform[0].a0, SLOT);
    EXPECT_EQ(s_platform[0].d1, 0xA0u);
    EXPECT_EQ(s_platform[0].d2, 0x10u);
    EXPECT_EQ(s_platform[0].d3, 0x10u);
    EXPECT_EQ(s_platform[0].d4, 0x2FB0u);
    EXPECT_EQ(fixture_ram_read8(SLOT + 6), 0x10);
    EXPECT_EQ(fixture_ram_read8(SLOT + 0x2A) & 0x80, 0x80);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0x04FE38u);
}

TEST_F(Zone0ArrivalPlatform, MovesAwayAndBecomesTheDeleteRoutineAfterTheSwitch) {
    run(1);
    ASSERT_EQ(s_platform.size(), 1u);
    EXPECT_EQ(s_platform[0].d4, 0x7FFFu);
    EXPECT_EQ(fixture_ram_read16(SLOT + 0x10), 0x7FFF);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0x01ABB6u);
    // Next frame the object manager runs the delete routine.
    g_cpu.A[0] = SLOT;
    call(0x01ABB6);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0u);
}

}  // namespace
