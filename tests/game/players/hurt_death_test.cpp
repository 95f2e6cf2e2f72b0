// The hurt, death, restart, camera-wait and drowned states: the thrown player's own gravity,
// landing back in control, the kill lines, the vertical wrap, the edit-mode key; the death
// check's screen limits, the competition respawn, the partner's return, the lives path with
// its count-down, game over and time over; the camera wait and the sinking body.
#include <gtest/gtest.h>

#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "game/scroll/ram.h"
#include "tests/game/players/air_fixture.h"

namespace {

using namespace air;
using player::P1_A0;
using player::P2_A0;

constexpr uint32_t HURT_STATE = 0x0122BE;
constexpr uint32_t DEATH_STATE = 0x012390;
constexpr uint32_t DEATH_CHECK = 0x0123C2;
constexpr uint32_t COUNTDOWN = 0x01257C;
constexpr uint32_t CAMERA_WAIT = 0x012590;
constexpr uint32_t DROWNED = 0x0125AC;
constexpr uint32_t PARTNER_RETURN = 0x013ECA;
constexpr uint32_t DISPLAY_LIST = 0xFFAC00;
constexpr uint32_t P2 = PLAYER_2;

uint32_t s_partner_returns = 0;
uint32_t partner_return(uint32_t) {
    s_partner_returns++;
    return recomp_rts();
}
// The pattern-load queue's replacement, reached by a jump: the list number it was given.
constexpr uint32_t REPLACE_ART_LIST = 0x001746;
uint32_t s_art_lists = 0;
uint32_t replace_art_list(uint32_t) {
    s_art_lists = D0;
    return recomp_rts();
}
std::vector<dispatch_entry> s_table;

// The entries of the display lists (each list: a count of bytes, then the slot words).
uint32_t displayed() {
    uint32_t n = 0;
    for (uint32_t list = 0; list < 8; list++) n += fixture_ram_read16(DISPLAY_LIST + 0x80 * list) / 2;
    return n;
}

class HurtState : public testing::Test {
protected:
    void SetUp() override {
        begin();
        // Thrown back in open air, right of the terrain's sites.
        place(0x700, 0x200, -0x200, -0x400);
        fixture_ram_write8(SLOT + OBJ_ROUTINE, PLAYER_ROUTINE_HURT);
        fixture_ram_write8(SLOT + OBJ_STATUS, 0x02);
        fixture_ram_write8(SLOT + OBJ_ANIM, 0x1A);
    }
};

TEST_F(HurtState, FliesUnderItsOwnGravity) {
    struct Case {
        uint8_t status;
        int16_t yvel, after;
    } cases[] = {{0x02, -0x400, -0x3D0}, {0x42, -0x200, -0x1F0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SetUp();
        fixture_ram_write8(SLOT + OBJ_STATUS, c.status);
        place(0x700, 0x200, -0x200, c.yvel);
        call(HURT_STATE);
        EXPECT_EQ(s16(OBJ_X), 0x6FE);
        EXPECT_EQ(s16(OBJ_Y), 0x200 + c.yvel / 0x100) << "the first frame moves by the throw itself";
        EXPECT_EQ(s16(OBJ_YVEL), c.after);
        EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_HURT);
        EXPECT_EQ(displayed(), 1u);
    }
}

TEST_F(HurtState, LandingGivesControlBack) {
    place(0x180, player::FLOOR_Y - 2, 0x100, 0x400);
    fixture_ram_write8(SLOT + OBJ_OBJECT_CONTROL, 0x01);
    fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
    fixture_ram_write16(SLOT + OBJ_PRIORITY, 0x0300);
    call(HURT_STATE);
    EXPECT_FALSE(status_bit(STATUS_IN_AIR));
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_CONTROL);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_YVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(u8(OBJ_ANIM), 0);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
    EXPECT_EQ(u8(OBJ_FLASH_TIMER), 0x78);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_PRIORITY), 0x0100);
}

TEST_F(HurtState, KillLines) {
    struct Case {
        const char* what;
        uint8_t reverse, fall_death_off;
        uint16_t y;
        bool killed;
    } cases[] = {
        {"0xE0 below the bottom bound", 0, 0, 0x4E0, false},
        {"past it", 0, 0, 0x4E1, true},
        {"top bound, reversed gravity", 1, 0, 0x100, true},
        {"below the top bound, reversed gravity", 1, 0, 0x101, false},
        {"falling deaths off", 1, 1, 0x100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(CAMERA_MIN_Y, 0x100);
        fixture_ram_write16(CAMERA_MAX_Y, 0x400);
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write8(FALL_DEATH_OFF, c.fall_death_off);
        place(0x700, c.y, 0, 0);
        call(HURT_STATE);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.killed ? PLAYER_ROUTINE_DEATH : PLAYER_ROUTINE_HURT);
        if (c.killed) {
            EXPECT_EQ(s16(OBJ_YVEL), -0x700);
            EXPECT_EQ(u8(OBJ_ANIM), 0x18);
            EXPECT_EQ(displayed(), 1u) << "still displayed in the frame of the death";
        }
    }
}

TEST_F(HurtState, WrapsInAVerticallyWrappingLevel) {
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
    place(0x700, 0x904, 0, 0);
    call(HURT_STATE);
    EXPECT_EQ(s16(OBJ_Y), 0x104);
    fixture_ram_write16(CAMERA_MIN_Y, 0);
    place(0x700, 0x904, 0, 0);
    call(HURT_STATE);
    EXPECT_EQ(s16(OBJ_Y), 0x904);
}

// The edit-mode key ends the hurt, death and drowned states' frames before anything moves.
TEST_F(HurtState, EditModeKey) {
    for (uint32_t state : {HURT_STATE, DEATH_STATE, DROWNED}) {
        SCOPED_TRACE(state);
        SetUp();
        fixture_ram_write16(EDIT_MODE_ENABLE, 1);
        fixture_ram_write8(JOY_PRESS, 0x10);
        fixture_ram_write8(CONTROL_LOCK_P1, 1);
        call(state);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 1);
        EXPECT_EQ(fixture_ram_read8(CONTROL_LOCK_P1), 0);
        EXPECT_EQ(s16(OBJ_Y), 0x200);
        EXPECT_EQ(s16(OBJ_YVEL), -0x400);
        EXPECT_EQ(displayed(), 0u);
        // Without the enable word the key does nothing.
        SetUp();
        fixture_ram_write8(JOY_PRESS, 0x10);
        call(state);
        EXPECT_EQ(fixture_ram_read16(EDIT_MODE), 0);
        EXPECT_NE(s16(OBJ_YVEL), -0x400);
    }
}

class Death : public testing::Test {
protected:
    void SetUp() override {
        begin();
        player::install_overrides(s_table, {{PARTNER_RETURN, partner_return}, {REPLACE_ART_LIST, replace_art_list}});
        s_partner_returns = 0;
        s_art_lists = 0;
        place(0x700, 0x200, 0, -0x700);
        fixture_ram_write8(SLOT + OBJ_ROUTINE, PLAYER_ROUTINE_DEATH);
        fixture_ram_write8(SLOT + OBJ_STATUS, 0x02);
        fixture_ram_write16(CAMERA_Y, 0x300);
        fixture_ram_write8(LIVES, 3);
    }
    void TearDown() override { player::restore_program_table(); }
};

TEST_F(Death, BodyLeavesTheScreen) {
    struct Case {
        const char* what;
        uint8_t reverse;
        uint16_t split, y;
        bool off;
    } cases[] = {
        {"0x100 below camera_y", 0, 0, 0x400, false},
        {"one pixel more", 0, 0, 0x401, true},
        {"reversed: 0x11 above", 0, 0, 0x2EF, false},
        {"reversed: 0x10 above", 1, 0, 0x2F0, true},
        {"reversed: 0x0F above", 1, 0, 0x2F1, false},
        {"competition: 0x90 below", 0, 1, 0x390, false},
        {"competition: 0x91 below", 0, 1, 0x391, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, c.reverse);
        fixture_ram_write16(SPLIT_SCREEN, c.split);
        fixture_ram_write8(SLOT + OBJ_SPIN_CHARGE_FLAG, 1);
        place(0x700, c.y, 0, 0);
        call(DEATH_CHECK);
        EXPECT_EQ(fixture_ram_read8(CAMERA_X_LOCKED), c.off && c.split ? 0 : 1) << "player 1's camera held";
        EXPECT_EQ(u8(OBJ_SPIN_CHARGE_FLAG), 0);
        uint8_t routine = !c.off ? PLAYER_ROUTINE_DEATH : c.split ? PLAYER_ROUTINE_CONTROL : PLAYER_ROUTINE_RESTART;
        EXPECT_EQ(u8(OBJ_ROUTINE), routine);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.off && !c.split ? 2 : 3);
    }
}

TEST_F(Death, LivesPathCountsDownToTheRestart) {
    fixture_ram_write8(SPECIAL_ENTRY_FLAG, 1);
    place(0x700, 0x3F0, 0, 0x200);
    call(DEATH_STATE);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_DEATH);
    EXPECT_EQ(s16(OBJ_Y), 0x3F2);
    EXPECT_EQ(s16(OBJ_YVEL), 0x238);
    EXPECT_EQ(displayed(), 1u);
    place(0x700, 0x401, 0, 0x200);
    call(DEATH_STATE);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_RESTART);
    EXPECT_EQ(fixture_ram_read8(LIVES), 2);
    EXPECT_EQ(fixture_ram_read8(HUD_LIVES_UPDATE), 1);
    EXPECT_EQ(fixture_ram_read8(SPECIAL_ENTRY_FLAG), 0);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER), 60);
    EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2 + OBJ_CODE), 0u);
    for (int frame = 1; frame <= 60; frame++) {
        uint32_t shown = displayed();
        call(COUNTDOWN);
        ASSERT_EQ(fixture_ram_read16(LEVEL_RESTART), frame == 60 ? 1 : 0) << frame;
        ASSERT_EQ(displayed(), shown) << "nothing shown in the count-down";
    }
    fixture_ram_write16(LEVEL_RESTART, 0);
    call(COUNTDOWN);
    EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0) << "the count stops at 0";
}

TEST_F(Death, EndOfTheGame) {
    struct Case {
        const char* what;
        uint8_t lives, time_over;
        uint8_t frame_a, frame_b, lives_after, time_over_after;
    } cases[] = {
        {"game over", 1, 0, 0, 1, 0, 0},
        {"game over when the time ran out", 1, 1, 0, 1, 0, 0},
        {"time over with lives left", 3, 1, 2, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write8(LIVES, c.lives);
        fixture_ram_write8(LEVEL_FLAG_FE1A, c.time_over);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        fixture_ram_write8(P2_COUNT, 5);
        player::z80_mailbox(0x1C0A) = 0;
        place(0x700, 0x401, 0, 0);
        call(DEATH_CHECK);
        EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_RESTART);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.lives_after);
        EXPECT_EQ(fixture_ram_read8(LEVEL_FLAG_FE1A), c.time_over_after);
        EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_2 + OBJ_CODE), END_OF_GAME_TEXT_CODE);
        EXPECT_EQ(fixture_ram_read32(FIXED_SLOT_3 + OBJ_CODE), END_OF_GAME_TEXT_CODE);
        EXPECT_EQ(fixture_ram_read8(FIXED_SLOT_2 + OBJ_MAPPING_FRAME), c.frame_a);
        EXPECT_EQ(fixture_ram_read8(FIXED_SLOT_3 + OBJ_MAPPING_FRAME), c.frame_b);
        EXPECT_EQ(fixture_ram_read16(FIXED_SLOT_2 + 0x3E), 0xB000);
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), 0);
        EXPECT_EQ(fixture_ram_read8(P2_COUNT), 0);
        EXPECT_EQ(player::z80_mailbox(0x1C0A), 0x27);
        EXPECT_EQ(s_art_lists, 3u);
        EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_SPIN_CHARGE_COUNTER), 0);
        for (int frame = 0; frame < 100; frame++) call(COUNTDOWN);
        EXPECT_EQ(fixture_ram_read16(LEVEL_RESTART), 0) << "no automatic restart";
    }
}

TEST_F(Death, PartnerComesBackInsteadOfLosingALife) {
    struct Case {
        uint16_t mode;
        bool returns;
    } cases[] = {{0, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        fixture_ram_write16(PLAYER_MODE, c.mode);
        fixture_ram_write8(SLOT + OBJ_CHAR_ID, 1);
        place(0x700, 0x401, 0, 0);
        call(DEATH_CHECK);
        EXPECT_EQ(s_partner_returns, c.returns ? 1u : 0u);
        EXPECT_EQ(u8(OBJ_ROUTINE), c.returns ? PLAYER_ROUTINE_CONTROL : PLAYER_ROUTINE_RESTART);
        EXPECT_EQ(fixture_ram_read8(LIVES), c.returns ? 3 : 2);
    }
}

TEST_F(Death, CompetitionRespawn) {
    fixture_ram_write16(SPLIT_SCREEN, 1);
    fixture_ram_write16(SAVED_PLAYER_X, 0x0123);
    fixture_ram_write16(SAVED_PLAYER_Y, 0x0145);
    fixture_ram_write16(SAVED_PLAYER_ART, 0x0680);
    fixture_ram_write16(SAVED_PLAYER_LAYER, 0x0E0F);
    fixture_ram_write16(SAVED_P2_X, 0x0223);
    fixture_ram_write16(SAVED_P2_Y, 0x0245);
    fixture_ram_write16(SAVED_P2_ART, 0x06A0);
    fixture_ram_write16(SAVED_P2_LAYER, 0x0C0D);
    fixture_ram_write16(RINGS, 40);
    fixture_ram_write8(RING_AWARD_FLAGS, 2);
    fixture_ram_write16(P2_RINGS, 50);
    fixture_ram_write16(SLOT + OBJ_ART_TILE, 0x8680);
    fixture_ram_write8(SLOT + OBJ_OBJECT_CONTROL, 0x81);
    fixture_ram_write16(SLOT + OBJ_CONTROL_LOCK_TIMER, 9);
    fixture_ram_write8(SLOT + OBJ_SPEED_SHOES_TIMER, 9);
    fixture_ram_write16(SLOT + OBJ_GROUND_VEL, 9);
    fixture_ram_write8(SLOT + OBJ_CHAR_ID, 2);
    place(0x700, 0x391, 0x300, 0x500);
    call(DEATH_STATE);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_CONTROL);
    EXPECT_EQ(fixture_ram_read8(CAMERA_X_LOCKED), 0);
    EXPECT_EQ(s16(OBJ_X), 0x0123);
    EXPECT_EQ(s16(OBJ_Y), 0x0145) << "the rest of the frame moves it from the restart point";
    EXPECT_EQ(s16(OBJ_YVEL), 0x38);
    EXPECT_EQ(s16(OBJ_XVEL), 0);
    EXPECT_EQ(s16(OBJ_GROUND_VEL), 0);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_ART_TILE), 0x0680);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_TOP_SOLID_BIT), 0x0E0F);
    EXPECT_EQ(u8(OBJ_ANIM), 5);
    EXPECT_EQ(u8(OBJ_STATUS), 2);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(fixture_ram_read16(SLOT + OBJ_CONTROL_LOCK_TIMER), 0);
    EXPECT_EQ(u8(OBJ_SPEED_SHOES_TIMER), 0);
    EXPECT_EQ(fixture_ram_read16(RINGS), 0);
    EXPECT_EQ(fixture_ram_read8(RING_AWARD_FLAGS), 0);
    EXPECT_EQ(fixture_ram_read16(P2_RINGS), 50);
    EXPECT_EQ(fixture_ram_read8(P1_RESPAWN_FLAG), 1);
    EXPECT_EQ(fixture_ram_read8(P2_RESPAWN_FLAG), 0);
    EXPECT_EQ(fixture_ram_read8(LIVES), 3);
    EXPECT_EQ(fixture_ram_read16(P1_TOP_SPEED), fixture_rom_data()[PLAYER_SPEED_ROWS + 16] << 8 |
                                                    fixture_rom_data()[PLAYER_SPEED_ROWS + 17]);

    // Slot 1 with its own restart data, rings, flag and camera, and its speed block in A4.
    uint32_t q = P2;
    fixture_ram_write8(q + OBJ_ROUTINE, PLAYER_ROUTINE_DEATH);
    fixture_ram_write16(q + OBJ_Y, 0x391);
    A0 = P2_A0;
    A4 = abs_w(P2_TOP_SPEED);
    fixture_call_result r = fixture_call(DEATH_CHECK);
    EXPECT_EQ(A7, r.a7_before);
    EXPECT_EQ(fixture_ram_read8(q + OBJ_ROUTINE), PLAYER_ROUTINE_CONTROL);
    EXPECT_EQ(fixture_ram_read8(CAMERA_Y_LOCKED), 0);
    EXPECT_EQ(fixture_ram_read16(q + OBJ_X), 0x0223);
    EXPECT_EQ(fixture_ram_read16(q + OBJ_Y), 0x0245);
    EXPECT_EQ(fixture_ram_read16(q + OBJ_ART_TILE), 0x06A0);
    EXPECT_EQ(fixture_ram_read16(q + OBJ_TOP_SOLID_BIT), 0x0C0D);
    EXPECT_EQ(fixture_ram_read16(P2_RINGS), 0);
    EXPECT_EQ(fixture_ram_read8(P2_RESPAWN_FLAG), 1);
    EXPECT_EQ(fixture_ram_read16(P2_TOP_SPEED), fixture_rom_data()[PLAYER_SPEED_ROWS] << 8 |
                                                    fixture_rom_data()[PLAYER_SPEED_ROWS + 1]);
}

TEST_F(Death, CameraWaitAndDrowning) {
    fixture_ram_write8(SLOT + OBJ_ROUTINE, PLAYER_ROUTINE_WAIT_CAMERA);
    fixture_ram_write16(CAMERA_X_DIFF, 0);
    fixture_ram_write16(CAMERA_Y_DIFF, 0x0100);
    call(CAMERA_WAIT);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_WAIT_CAMERA);
    EXPECT_EQ(displayed(), 1u);
    fixture_ram_write16(CAMERA_Y_DIFF, 0);
    call(CAMERA_WAIT);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_CONTROL);

    // The drowned body sinks 0x10 faster each frame, through the floor site too.
    SetUp();
    fixture_ram_write8(SLOT + OBJ_ROUTINE, PLAYER_ROUTINE_DROWNED);
    place(0x180, player::FLOOR_Y, 0, 0x0100);
    call(DROWNED);
    call(DROWNED);
    EXPECT_EQ(s16(OBJ_YVEL), 0x0120);
    EXPECT_EQ(s16(OBJ_Y), player::FLOOR_Y + 2);
    EXPECT_EQ(u8(OBJ_ROUTINE), PLAYER_ROUTINE_DROWNED);
}

}  // namespace
