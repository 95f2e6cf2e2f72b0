// The protection overlay: set-up, following its player's position, status and priority while
// protected, hidden (and left where it was) while the player is invulnerable, deleted once
// the protection is gone, the invulnerability test coming first.
#include "tests/game/common_objects/effects_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t P2 = PLAYER_2;
constexpr uint32_t SLOT = 0xFFB000 + 20 * 0x4A;

class ProtectionOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_rom_reset(0x20000);
        offset_table(0x018764, {0x018768, 0x01878C});
        fixture_rom_poke16(0x018A34, 2);  // animation 0: frame 3, looping
        const uint8_t script[] = {0, 3, 0xFF};
        fixture_rom_poke_bytes(0x018A36, script, sizeof script);
        reset_machine();
        fixture_ram_write16(P2 + OBJ_X, 0x0500);
        fixture_ram_write16(P2 + OBJ_Y, 0x0200);
        fixture_ram_write8(P2 + OBJ_STATUS, 0x03);
        fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x01);
        fixture_ram_write32(SLOT, 0x018756);
        fixture_ram_write16(SLOT + EFFECT_PARENT, 0xB04A);
    }
    uint16_t drawn() { return fixture_ram_read16(0xFFAC80); }
};

TEST_F(ProtectionOverlay, FollowsItsPlayerWhileProtected) {
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read32(SLOT + OBJ_MAPPINGS), 0x018A42u);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_WIDTH_PIXELS), 0x18);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0500);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_Y), 0x0200);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_STATUS), 0x03);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_MAPPING_FRAME), 3);
    EXPECT_EQ(fixture_ram_read8(SLOT + OBJ_RENDER_FLAGS), 0x07) << "flips from the copied status";
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x079C);
    EXPECT_EQ(drawn(), 2);
    // The player's priority bit follows, both ways.
    fixture_ram_write16(P2 + OBJ_ART_TILE, 0x8000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x879C);
    fixture_ram_write16(P2 + OBJ_ART_TILE, 0x0000);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x079C);
}

TEST_F(ProtectionOverlay, HiddenWhileInvulnerableThenDeletedWithoutProtection) {
    run_object(SLOT);
    fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x03);
    fixture_ram_write16(P2 + OBJ_X, 0x0540);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_X), 0x0500) << "keeps its last place";
    EXPECT_EQ(drawn(), 2);
    // Protection lost while still invulnerable: it lives on, undrawn.
    fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x02);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0x018756u);
    fixture_ram_write8(P2 + OBJ_STATUS_SECONDARY, 0x00);
    run_object(SLOT);
    EXPECT_EQ(fixture_ram_read32(SLOT), 0u);
    EXPECT_EQ(drawn(), 2);
}

}  // namespace
