// Checkpoint posts: the passing box, the number test (bits 0-6 only), what passing
// saves, the ball and its end, the zone gates from 20 rings, a full object table, edit
// mode, and a post already passed or overtaken.
#include "tests/game/stage_flow/restart_fixture.h"

using namespace rsp;

namespace {

constexpr uint32_t POST = 10;              // the post's slot; the free-slot search starts at 4
constexpr uint16_t POST_X = 0x0400, POST_Y = 0x0300;

// A post with `subtype` in its first frame, player 1 at (px, py), `last` the restart
// point passed last.
void place_post(uint8_t subtype, uint8_t last, uint16_t px, uint16_t py, uint16_t rings = 0) {
    build_image();
    reset();
    fixture_ram_write32(slot(POST), POST_CODE);
    fixture_ram_write16(slot(POST) + OBJ_X, POST_X);
    fixture_ram_write16(slot(POST) + OBJ_Y, POST_Y);
    fixture_ram_write8(slot(POST) + OBJ_SUBTYPE, subtype);
    fixture_ram_write16(slot(POST) + OBJ_RESPAWN_ENTRY, RESPAWN_BYTE & 0xFFFF);
    fixture_ram_write8(RESPAWN_BYTE, 0x80);
    fixture_ram_write8(CHECKPOINT_STATE, last);
    fixture_ram_write16(PLAYER_1 + OBJ_X, px);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, py);
    fixture_ram_write16(RINGS, rings);
    fixture_ram_write16(CAMERA_X_COARSE, 0x0300);
}

bool passed_now() { return fixture_ram_read8(slot(POST) + OBJ_ROUTINE) == 4; }

uint32_t count_gates() {
    uint32_t n = 0;
    for (uint32_t s = 4; s < 94; s++)
        if (fixture_ram_read32(slot(s)) == POST_CODE && fixture_ram_read8(slot(s) + OBJ_ROUTINE) == 8) n++;
    return n;
}

}  // namespace

// Player 1 passes inside x-8..x+7 and y-0x40..y+0x27 and nowhere else.
TEST(CheckpointPost, PassingBox) {
    struct Case {
        int dx, dy;
        bool passes;
    };
    const Case cases[] = {
        {-8, 0, true}, {7, 0, true}, {8, 0, false}, {-9, 0, false},
        {0, -0x40, true}, {0, 0x27, true}, {0, 0x28, false}, {0, -0x41, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        place_post(0x03, 0x02, (uint16_t)(POST_X + c.dx), (uint16_t)(POST_Y + c.dy));
        run_slot(POST);
        EXPECT_EQ(passed_now(), c.passes);
        EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), c.passes ? 0x03 : 0x02);
        EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), c.passes ? 1 : 0);
        EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), c.passes ? 0x81 : 0x80);
        EXPECT_EQ(g_sounds, c.passes ? std::vector<uint8_t>{0x63} : std::vector<uint8_t>{});
        EXPECT_EQ(fixture_ram_read32(slot(4)), c.passes ? POST_CODE : 0u);  // the ball
        EXPECT_TRUE(displayed(POST));
        end();
    }
}

// Passing saves the whole restart record with the post's own position and subtype.
TEST(CheckpointPost, PassingSavesTheRestartPoint) {
    place_post(0x86, 0x05, POST_X, POST_Y, 12);
    fixture_ram_write16(PLAYER_1 + OBJ_X, POST_X - 3);  // player's own place is not saved
    fixture_ram_write16(ZONE_ACT, 0x0201);
    fixture_ram_write32(LEVEL_TIME, 0x00010203);
    run_slot(POST);
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x86);
    EXPECT_EQ(fixture_ram_read8(SAVED_CHECKPOINT_STATE), 0x86);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), POST_X);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_Y), POST_Y);
    EXPECT_EQ(fixture_ram_read16(SAVED_ZONE_ACT), 0x0201);
    EXPECT_EQ(fixture_ram_read16(SAVED_RINGS), 12);
    EXPECT_EQ(fixture_ram_read32(SAVED_LEVEL_TIME), 0x00010203u);
    EXPECT_EQ(count_gates(), 0u);
    end();
}

// Only bits 0-6 of the numbers count: after point 0x85 a post 0x05 starts as passed
// (its respawn bit set, animation 2) and is never passed again; a post overtaken later
// turns to animation 2 in place.
TEST(CheckpointPost, NumberNotAboveTheLastPoint) {
    place_post(0x05, 0x85, POST_X, POST_Y);
    run_slot(POST);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), 2);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0x81);
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x85);
    EXPECT_TRUE(g_sounds.empty());
    end();

    // Waiting with number 4, then a later point 4 is passed elsewhere.
    place_post(0x04, 0x01, 0x0100, 0x0100);
    run_slot(POST);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), 0);
    fixture_ram_write8(CHECKPOINT_STATE, 0x04);
    run_slot(POST);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), 2);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ROUTINE), 2);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_BYTE), 0x80);
    end();

    // A post reloaded with its respawn bit set starts passed, whatever the numbers.
    place_post(0x09, 0x01, 0x0100, 0x0100);
    fixture_ram_write8(RESPAWN_BYTE, 0x81);
    run_slot(POST);
    EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), 2);
    end();
}

// In edit mode a waiting post is never passed, but still displays.
TEST(CheckpointPost, EditModeNeverPasses) {
    place_post(0x03, 0x00, POST_X, POST_Y);
    fixture_ram_write16(EDIT_MODE, 1);
    run_slot(POST);
    EXPECT_FALSE(passed_now());
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0);
    EXPECT_TRUE(displayed(POST));
    end();
}

// 19 rings: no gates; 20: four gates 0x30 above the post, a quarter turn apart.
TEST(CheckpointPost, ZoneGatesFromTwentyRings) {
    for (uint16_t rings : {19, 20}) {
        SCOPED_TRACE(rings);
        place_post(0x01, 0x00, POST_X, POST_Y, rings);
        run_slot(POST);
        EXPECT_TRUE(passed_now());
        EXPECT_EQ(count_gates(), rings >= 20 ? 4u : 0u);
        if (rings >= 20) {
            for (uint32_t i = 0; i < 4; i++) {
                uint32_t s = slot(5 + i);  // after the ball in slot 4
                EXPECT_EQ(fixture_ram_read16(s + OBJ_X), POST_X);
                EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), POST_Y - 0x30);
                EXPECT_EQ(fixture_ram_read16(s + 0x34), 0x40 * i);
            }
        }
        end();
    }
}

// No free slot: still passed and saved, but no ball and no gates.
TEST(CheckpointPost, FullObjectTable) {
    place_post(0x02, 0x00, POST_X, POST_Y, 40);
    for (uint32_t s = 4; s < 94; s++)
        if (s != POST) fixture_ram_write32(slot(s), 0x000100);
    run_slot(POST);
    EXPECT_TRUE(passed_now());
    EXPECT_EQ(fixture_ram_read8(CHECKPOINT_STATE), 0x02);
    EXPECT_EQ(fixture_ram_read16(SAVED_PLAYER_X), POST_X);
    EXPECT_EQ(count_gates(), 0u);
    for (uint32_t s = 4; s < 94; s++) {
        if (s != POST) {
            EXPECT_EQ(fixture_ram_read32(slot(s)), 0x000100u) << s;
        }
    }
    end();
}

// The ball starts at the top of a 12-pixel circle 0x14 above the post, moves 32 times,
// and in the 33rd frame turns the post to animation 2, frame 0, and deletes itself; when
// the post's slot no longer holds a post it only deletes itself.
TEST(CheckpointPost, BallCirclesTwiceThenEnds) {
    for (bool post_gone : {false, true}) {
        SCOPED_TRACE(post_gone);
        place_post(0x01, 0x00, POST_X, POST_Y);
        run_slot(POST);
        ASSERT_EQ(fixture_ram_read8(slot(4) + OBJ_ROUTINE), 6);
        run_slot(4);
        EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_X), POST_X);
        EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_Y), POST_Y - 0x14 - 12);
        for (int i = 0; i < 4; i++) run_slot(4);  // a quarter turn later: 12 to one side
        EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_Y), POST_Y - 0x14);
        EXPECT_EQ(std::abs((int16_t)(fixture_ram_read16(slot(4) + OBJ_X) - POST_X)), 12);
        for (int i = 0; i < 4; i++) run_slot(4);  // half a turn: the bottom
        EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_Y), POST_Y - 0x14 + 12);
        for (int i = 0; i < 23; i++) run_slot(4);
        EXPECT_EQ(fixture_ram_read32(slot(4)), POST_CODE);  // 32 moves made
        if (post_gone) fixture_ram_write32(slot(POST), 0x000100);
        fixture_ram_write8(slot(POST) + OBJ_MAPPING_FRAME, 5);
        run_slot(4);
        EXPECT_EQ(fixture_ram_read32(slot(4)), 0u);
        EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_ANIM), post_gone ? 1 : 2);
        EXPECT_EQ(fixture_ram_read8(slot(POST) + OBJ_MAPPING_FRAME), post_gone ? 5 : 0);
        end();
    }
}
