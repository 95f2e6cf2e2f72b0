// The partner's arrival: placement by act at the start, the park, the parked wait and its
// call-ins, the fly-in with its speed, landing and give-up, and the off-screen watchdog.
#include <gtest/gtest.h>

#include "game/scroll/ram.h"
#include "tests/game/partner/char1_fixture.h"

namespace {

using namespace char1;

constexpr uint32_t PLACEMENT = 0x013A10;
constexpr uint32_t PARKED = 0x013B26;
constexpr uint32_t FLY_IN = 0x013BF8;
constexpr uint32_t PARK = 0x013ECA;
constexpr uint32_t WATCHDOG = 0x013EFC;
constexpr uint16_t INDEX = 0x0048;
constexpr uint32_t ENTRY = 0x04;

class PartnerArrival : public testing::Test {
protected:
    void SetUp() override {
        begin();
        fixture_ram_write16(HISTORY_INDEX, INDEX);
        fixture_ram_write16(LEVEL_FRAME_WORD, 1);
    }
    void run(uint32_t routine) {
        A1 = player::P1_A0;
        call(routine);
    }
    void target(uint16_t x, uint16_t y, uint8_t status = 0) {
        fixture_ram_write16(HISTORY_POSITIONS + ENTRY, x);
        fixture_ram_write16(HISTORY_POSITIONS + ENTRY + 2, y);
        fixture_ram_write8(HISTORY_PAD_STATUS + ENTRY + 2, status);
    }
    // Flying in (state 0x04) from (x, y) toward player 1's recorded (0x400, 0x200).
    void flying_in(uint16_t x, uint16_t y) {
        fixture_ram_write16(PARTNER_AI_ROUTINE, 4);
        target(0x400, 0x200);
        set16(OBJ_X, x);
        set16(OBJ_Y, y);
    }
    uint16_t state() { return fixture_ram_read16(PARTNER_AI_ROUTINE); }
    uint16_t timer() { return fixture_ram_read16(PARTNER_AI_TIMER); }
    bool parked_at(uint16_t x) {
        return state() == 2 && s16(OBJ_X) == (int16_t)x && s16(OBJ_Y) == 0 && u8(OBJ_OBJECT_CONTROL) == 0x81 &&
               u8(OBJ_STATUS) == 0x02;
    }
};

// The park: off the level at (0x7F00, 0), held, not flying, state 0x02, timers cleared.
TEST_F(PartnerArrival, Park) {
    fixture_ram_write16(PARTNER_AI_STATE, 300);
    fixture_ram_write16(PARTNER_AI_TIMER, 12);
    set8(OBJ_STATUS, 0x29);
    set8(OBJ_AIR_ACTION, 3);
    run(PARK);
    EXPECT_TRUE(parked_at(0x7F00));
    EXPECT_EQ(u8(OBJ_AIR_ACTION), 0);
    EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
    EXPECT_EQ(timer(), 0);
}

// Placement by act: from a checkpoint always the ordinary start; parked idle, following at
// once (keeping speeds, some keeping the object control too), or placed for the scripted
// carry.
TEST_F(PartnerArrival, PlacementByAct) {
    enum Kind { ORDINARY, IDLE, FOLLOW, FOLLOW_KEEP, SCRIPTED };
    struct Case {
        uint16_t act;
        uint8_t checkpoint;
        uint8_t cartridge;
        Kind kind;
        uint16_t x, y;
    } cases[] = {
        {0x0000, 0, 0, IDLE, 0x7F00, 0},   {0x0500, 0, 0, IDLE, 0x7F00, 0},
        {0x0A00, 0, 0, IDLE, 0x7F00, 0},   {0x0500, 1, 0, ORDINARY, 0, 0},
        {0x0100, 0, 0, FOLLOW, 0, 0},      {0x0200, 0, 0, FOLLOW, 0, 0},
        {0x0600, 0, 0, FOLLOW, 0, 0},      {0x0900, 0, 0, FOLLOW, 0, 0},
        {0x1600, 0, 0, FOLLOW, 0, 0},      {0x0300, 0, 0, SCRIPTED, 0x18, 0x600},
        {0x0300, 1, 0, ORDINARY, 0, 0},    {0x0700, 0, 0, SCRIPTED, 0xD8, 0x500},
        {0x0700, 0, 1, ORDINARY, 0, 0},    {0x0800, 0, 0, FOLLOW_KEEP, 0, 0},
        {0x1701, 0, 0, FOLLOW_KEEP, 0, 0}, {0x0101, 0, 0, ORDINARY, 0, 0},
        {0x0400, 0, 0, ORDINARY, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << std::hex << c.act << " checkpoint " << (int)c.checkpoint
                                        << " cartridge " << (int)c.cartridge);
        SetUp();
        fixture_ram_write16(ZONE_ACT, c.act);
        fixture_ram_write8(PARTNER_SAVED_CHECKPOINT, c.checkpoint);
        fixture_ram_write8(BOOT_CONFIG, c.cartridge);
        fixture_ram_write16(PARTNER_AI_STATE, 99);
        fixture_ram_write16(PARTNER_AI_TIMER, 7);
        set8(OBJ_OBJECT_CONTROL, 0x40);
        set8(OBJ_STATUS, 0x04);
        set8(OBJ_ANIM, 5);
        set16(OBJ_XVEL, 0x123);
        run(PLACEMENT);
        switch (c.kind) {
        case ORDINARY:
            EXPECT_EQ(state(), 6);
            EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
            EXPECT_EQ(u8(OBJ_STATUS), 0);
            EXPECT_EQ(u8(OBJ_ANIM), 0);
            EXPECT_EQ(s16(OBJ_XVEL), 0);
            EXPECT_EQ(timer(), 0);
            break;
        case IDLE:
            EXPECT_EQ(state(), 0x0A);
            EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x83);
            EXPECT_EQ(s16(OBJ_X), 0x7F00);
            EXPECT_EQ(s16(OBJ_Y), 0);
            break;
        case FOLLOW:
        case FOLLOW_KEEP:
            EXPECT_EQ(state(), 6);
            EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), c.kind == FOLLOW ? 0 : 0x40);
            EXPECT_EQ(u8(OBJ_STATUS), 0x04);
            EXPECT_EQ(s16(OBJ_XVEL), 0x123);
            EXPECT_EQ(timer(), 0);
            break;
        case SCRIPTED:
            EXPECT_EQ(state(), 0x0C);
            EXPECT_EQ(s16(OBJ_X), (int16_t)c.x);
            EXPECT_EQ(s16(OBJ_Y), (int16_t)c.y);
            EXPECT_EQ(u8(OBJ_STATUS), 0x02);
            EXPECT_EQ(fixture_ram_read16(PARTNER_AI_STATE), 0);
            EXPECT_EQ(timer(), 0);
            break;
        }
    }
}

// Parked: a button of controller 2 calls it in at once; otherwise only on the 64-frame mark,
// and not while something holds player 1 or player 1's status bit 7 is set.
TEST_F(PartnerArrival, CallIn) {
    struct Case {
        const char* what;
        uint8_t pad2;
        uint16_t frame;
        uint8_t lead_control;
        uint8_t lead_status;
        bool called;
    } cases[] = {
        {"Start on controller 2", 0x80, 1, 0x81, 0x80, true},
        {"A on controller 2", 0x40, 1, 0, 0, true},
        {"right on controller 2", 0x08, 1, 0, 0, false},
        {"64-frame mark", 0, 0x80, 0, 0, true},
        {"off the mark", 0, 0x81, 0, 0, false},
        {"player 1 held", 0, 0x80, 0x81, 0, false},
        {"player 1 status bit 7", 0, 0x80, 0, 0x80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fixture_ram_write16(PARTNER_AI_ROUTINE, 2);
        fixture_ram_write8(CTRL_P2_HELD, c.pad2);
        fixture_ram_write16(LEVEL_FRAME_WORD, c.frame);
        fixture_ram_write8(player::P1 + OBJ_OBJECT_CONTROL, c.lead_control);
        fixture_ram_write8(player::P1 + OBJ_STATUS, c.lead_status);
        run(PARKED);
        EXPECT_EQ(state(), c.called ? 4 : 2);
    }
}

// The fly-in starts 0xC0 above player 1 (below under reversed gravity), in front, every
// movement field cleared, held and in the flight animation, aiming at player 1.
TEST_F(PartnerArrival, FlyInStart) {
    for (uint8_t reversed : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "reversed " << (int)reversed);
        SetUp();
        fixture_ram_write8(REVERSE_GRAVITY, reversed);
        fixture_ram_write16(player::P1 + OBJ_X, 0x345);
        fixture_ram_write16(player::P1 + OBJ_Y, 0x300);
        fixture_ram_write8(CTRL_P2_HELD, 0x80);
        for (uint32_t f = 0x18; f < 0x42; f++) fixture_ram_write8(P2 + f, 0x5A);
        set16(OBJ_ART_TILE, 0x06A0);
        run(PARKED);
        EXPECT_EQ(state(), 4);
        EXPECT_EQ(s16(OBJ_X), 0x345);
        EXPECT_EQ(s16(OBJ_Y), reversed ? 0x3C0 : 0x240);
        EXPECT_EQ(fixture_ram_read16(PARTNER_TARGET_X), 0x345);
        EXPECT_EQ(fixture_ram_read16(PARTNER_TARGET_Y), 0x300);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_ART_TILE), 0x86A0);
        EXPECT_EQ(fixture_ram_read16(P2 + OBJ_PRIORITY), 0x100);
        for (uint32_t f : {0x18u, 0x1Au, 0x1Cu, 0x32u, 0x3Au, 0x3Eu}) EXPECT_EQ(fixture_ram_read16(P2 + f), 0) << f;
        for (uint32_t f : {0x2Du, 0x2Fu, 0x30u, 0x31u, 0x34u, 0x35u, 0x36u, 0x37u, 0x39u, 0x3Cu, 0x3Du, 0x40u, 0x41u})
            EXPECT_EQ(u8(f), 0) << f;
        EXPECT_EQ(u8(OBJ_STATUS), 0x02);
        EXPECT_EQ(u8(OBJ_AIR_LEFT), 0x1E);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
        EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
        EXPECT_EQ(u8(OBJ_ANIM), 0x20);
        EXPECT_EQ(u8(OBJ_CHAR_ID), 0x5A);
    }
}

// Issue example: from 0x100 to the right of a standing player 1 the partner flies 0x0D
// pixels a frame, its steps then shrink with the distance and the last one ends exactly on
// the target; facing left all the way. Level with the target, it lands in the frame it
// reaches the target's x, following player 1's priority and layers.
TEST_F(PartnerArrival, FlyInSpeedAndLanding) {
    flying_in(0x500, 0x200);
    set8(OBJ_STATUS, 0x42);
    set8(OBJ_OBJECT_CONTROL, 0x81);
    set16(OBJ_ART_TILE, 0x86A0);
    fixture_ram_write16(player::P1 + OBJ_XVEL, 0);
    fixture_ram_write16(player::P1 + OBJ_ART_TILE, 0x0680);
    fixture_ram_write16(player::P1 + OBJ_TOP_SOLID_BIT, 0x0E0F);
    int16_t x = 0x500;
    int frames = 0;
    while (state() == 4 && frames < 200) {
        run(FLY_IN);
        int16_t step = (int16_t)(x - s16(OBJ_X));
        if (frames == 0) {
            EXPECT_EQ(step, 0x0D);
        }
        EXPECT_GE(step, 1);
        EXPECT_LE(step, 0x0D);
        EXPECT_GE(s16(OBJ_X), 0x400);
        EXPECT_TRUE(status_bit(STATUS_FACING_LEFT) || state() == 6);
        x = s16(OBJ_X);
        frames++;
    }
    EXPECT_EQ(state(), 6);
    EXPECT_EQ(s16(OBJ_X), 0x400);
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0);
    EXPECT_EQ(u8(OBJ_STATUS), 0x42);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_ART_TILE), 0x06A0);
    EXPECT_EQ(fixture_ram_read16(P2 + OBJ_TOP_SOLID_BIT), 0x0E0F);
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);
}

// The horizontal step adds player 1's whole-pixel speed either way; the vertical one is a
// pixel; reaching the x while still a pixel off in y lands one frame later, and a partner
// flagged in the history, or with player 1 dying, stays in the air at the target.
TEST_F(PartnerArrival, FlyInDetails) {
    flying_in(0x300, 0x210);
    fixture_ram_write16(player::P1 + OBJ_XVEL, (uint16_t)-0x0380);
    run(FLY_IN);
    EXPECT_EQ(s16(OBJ_X), 0x300 + 0x0C + 4 + 1);
    EXPECT_EQ(s16(OBJ_Y), 0x20F);
    EXPECT_FALSE(status_bit(STATUS_FACING_LEFT));
    EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);

    set16(OBJ_X, 0x3FE);
    set16(OBJ_Y, 0x1FF);
    run(FLY_IN);
    EXPECT_EQ(s16(OBJ_X), 0x400);
    EXPECT_EQ(s16(OBJ_Y), 0x200);
    EXPECT_EQ(state(), 4);
    run(FLY_IN);
    EXPECT_EQ(state(), 6);

    for (int blocker = 0; blocker < 2; blocker++) {
        SCOPED_TRACE(blocker ? "player 1 dying" : "history status bit 7");
        SetUp();
        flying_in(0x400, 0x200);
        target(0x400, 0x200, blocker ? 0 : 0x80);
        if (blocker) fixture_ram_write8(player::P1 + OBJ_ROUTINE, 6);
        run(FLY_IN);
        run(FLY_IN);
        EXPECT_EQ(state(), 4);
        EXPECT_EQ(s16(OBJ_X), 0x400);
        EXPECT_EQ(u8(OBJ_OBJECT_CONTROL), 0x81);
    }
}

// Issue example: after 300 frames off screen the fly-in gives up and parks at (0, 0) in
// state 2; on screen the count starts again.
TEST_F(PartnerArrival, FlyInGivesUp) {
    flying_in(0x1000, 0x1000);
    set8(OBJ_RENDER_FLAGS, 0x04);
    for (int i = 0; i < 299; i++) run(FLY_IN);
    EXPECT_EQ(state(), 4);
    EXPECT_EQ(timer(), 299);
    run(FLY_IN);
    EXPECT_TRUE(parked_at(0));
    EXPECT_EQ(timer(), 0);
    EXPECT_EQ(u8(OBJ_FLIGHT_TIMER), 0xF0);

    SetUp();
    flying_in(0x1000, 0x1000);
    fixture_ram_write16(PARTNER_AI_TIMER, 250);
    run(FLY_IN);
    EXPECT_EQ(timer(), 0);
}

// The watchdog: off screen it parks after 300 frames, or at once when the partner stands on
// an object other than the one it last stood on while on screen; on screen it clears the
// count and remembers that object.
TEST_F(PartnerArrival, Watchdog) {
    constexpr uint32_t OBJECT = 0xFFB100;
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    fixture_ram_write16(OBJECT, 0x0002);
    fixture_ram_write16(PARTNER_AI_TIMER, 40);
    set8(OBJ_STATUS, 0x08);
    set16(OBJ_STANDING_ON, 0xB100);
    run(WATCHDOG);
    EXPECT_EQ(timer(), 0);
    EXPECT_EQ(fixture_ram_read16(SCRL_WORD), 0x0002);

    set8(OBJ_RENDER_FLAGS, 0x04);
    fixture_ram_write16(PARTNER_AI_TIMER, 298);
    run(WATCHDOG);
    EXPECT_EQ(state(), 6);
    EXPECT_EQ(timer(), 298);

    fixture_ram_write16(OBJECT, 0x0003);
    run(WATCHDOG);
    EXPECT_TRUE(parked_at(0x7F00));

    SetUp();
    fixture_ram_write16(PARTNER_AI_ROUTINE, 6);
    set8(OBJ_RENDER_FLAGS, 0x04);
    fixture_ram_write16(PARTNER_AI_TIMER, 298);
    run(WATCHDOG);
    EXPECT_EQ(state(), 6);
    EXPECT_EQ(timer(), 299);
    run(WATCHDOG);
    EXPECT_TRUE(parked_at(0x7F00));
}

}  // namespace
