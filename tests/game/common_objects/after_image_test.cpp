// The after-image of player 1 in its special state: set-up by player mode, the copy at the
// history entry 3 or 5 back by the level frame's parity (wrapping in the 256-byte history),
// player 1's frame, flags and priority, and the end with the special state.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P1 = PLAYER_1;
constexpr uint32_t SLOT = SPEED_EFFECT_SLOT;  // slot 96

class AfterImage : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x10000);
        reset_machine();
        fixture_ram_write8(PLAYER_SPECIAL_STATE, 0xFF);
        for (uint32_t e = 0; e < 64; e++) {
            fixture_ram_write16(HISTORY_POSITIONS + 4 * e, (uint16_t)(0x1000 + e));
            fixture_ram_write16(HISTORY_POSITIONS + 4 * e + 2, (uint16_t)(0x2000 + e));
            fixture_ram_write8(HISTORY_PAD_STATUS + 4 * e + 3, (uint8_t)(0x80 | e));
        }
        fixture_ram_write8(P1 + OBJ_MAPPING_FRAME, 0x2A);
        fixture_ram_write8(P1 + OBJ_RENDER_FLAGS, 0x85);
        fixture_ram_write16(P1 + OBJ_PRIORITY, 0x0180);
        fixture_ram_write32(SLOT, 0x01A494);
    }
};

TEST_F(AfterImage, SetUpMappingsByPlayerMode) {
    for (uint16_t mode : {0, 2, 3}) {
        SCOPED_TRACE(mode);
        SetUp();
        fixture_ram_write16(PLAYER_MODE, mode);
        run_object(SLOT);
        EXPECT_EQ(fixture_ram_read32(SLOT), 0x01A4D0u);
        EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), mode == 3 ? 0x14A8D6u : 0x146816u);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_WIDTH_PIXELS), 24);
    }
}

TEST_F(AfterImage, CopyStandsAtAnEarlierHistoryEntry) {
    struct Case {
        uint8_t index, frame_low;
        uint32_t entry;
    } cases[] = {{0x40, 0, 0x10 - 3}, {0x40, 1, 0x10 - 5}, {0x04, 0, 62}, {0x04, 1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << int(c.index) << " frame " << int(c.frame_low));
        SetUp();
        fixture_ram_write8(HISTORY_INDEX + 1, c.index);
        fixture_ram_write8(LEVEL_FRAME, c.frame_low);
        run_object(SLOT);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x1000 + c.entry);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_Y), 0x2000 + c.entry);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), (uint16_t)((0x80 | c.entry) << 8 | 0x80));
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 0x2A);
        EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x85);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x0180);
        EXPECT_EQ(fixture_ram_read16(0xFFAD80), 2) << "drawn at player 1's priority";
    }
}

TEST_F(AfterImage, GoneWithTheSpecialState) {
    run_object(SLOT);
    fixture_ram_write8(PLAYER_SPECIAL_STATE, 0);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0u);
    EXPECT_EQ(fixture_ram_read16(0xFFAC00 + 0x0100), 0) << "nothing drawn";
}

}  // namespace
