// The vertical follow of one camera: the speed classes on the ground (6 or 24 pixels, 2
// while the offset is not 0x60), the 64-pixel window in the air, rolling, split screen,
// the bounds applied once after a limit moved, the fraction word, and the vertical wrap
// of levels whose top bound is 0xFF00.
#include "tests/game/level/camera_fixture.h"

using namespace camfx;

namespace {

constexpr uint8_t GROUND = 0, AIR = 2, ROLLING = 4;

struct Case {
    const char* what;
    uint8_t status;
    uint16_t ground_vel, player_y, offset;
    uint8_t aux, track_state;
    uint16_t split;
    uint16_t camera_y, fraction, min_y, max_y, mask;
    uint16_t camera_after, fraction_after, diff, d4;
};

void run(const Case& c) {
    SCOPED_TRACE(c.what);
    build_image();
    reset();
    fixture_ram_write8(PLAYER_1 + OBJ_STATUS, c.status);
    fixture_ram_write16(PLAYER_1 + OBJ_GROUND_VEL, c.ground_vel);
    fixture_ram_write16(PLAYER_1 + OBJ_Y, c.player_y);
    fixture_ram_write8(CAMERA_AUX_FLAG, c.aux);
    fixture_ram_write8(CAMERA_TRACK_STATE, c.track_state);
    fixture_ram_write16(SPLIT_SCREEN, c.split);
    fixture_ram_write16(CAMERA_Y, c.camera_y);
    fixture_ram_write16(CAMERA_Y + 2, c.fraction);
    fixture_ram_write16(CAMERA_MIN_Y, c.min_y);
    fixture_ram_write16(CAMERA_MAX_Y, c.max_y);
    fixture_ram_write16(PLANE_A_Y_MASK, c.mask);
    fixture_ram_write16(CAMERA_Y_DIFF, 0x5555);
    A0 = PLAYER_1;
    A1 = CAMERA_Y;
    A2 = CAMERA_MIN_X;
    A4 = CAMERA_Y_DIFF;
    D3 = c.offset;
    D4 = 0x12345678;
    call(VERTICAL_FOLLOW);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y), c.camera_after);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y + 2), c.fraction_after);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y_DIFF), c.diff);
    EXPECT_EQ(D4 & 0xFFFF, c.d4);
    EXPECT_EQ(fixture_ram_read8(CAMERA_TRACK_STATE), 0);
}

}  // namespace

TEST(CameraVertical, OnTheGround) {
    const Case cases[] = {
        {"at rest: no move", GROUND, 0, 0x0560, 0x60, 0, 0, 0, 0x0500, 0x4000, 0, 0x0FFF, 0x0FFF, 0x0500, 0x4000, 0, 0x5678},
        {"10 below, slow: 6 pixels with the fraction", GROUND, 0x0400, 0x056A, 0x60, 0, 0, 0, 0x0500, 0x4000, 0, 0x0FFF, 0x0FFF,
         0x0506, 0x4000, 0x0600, 0x0500},
        {"4 below: exact, the fraction reset", GROUND, 0x0400, 0x0564, 0x60, 0, 0, 0, 0x0500, 0x8000, 0, 0x0FFF, 0x0FFF,
         0x0504, 0x0000, 0x0380, 0x0500},
        {"10 below, fast leftward: the whole 10 at once", GROUND, 0xF700, 0x056A, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF,
         0x050A, 0, 0x0A00, 0x0500},
        {"0x20 below at speed 0x800: 24 pixels", GROUND, 0x0800, 0x0580, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF,
         0x0518, 0, 0x1800, 0x0500},
        {"ground speed 0x8000 stays 0x8000: fast", GROUND, 0x8000, 0x0580, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF,
         0x0518, 0, 0x1800, 0x0500},
        {"0x20 above, slow: 6 pixels up", GROUND, 0x0100, 0x0540, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF,
         0x04FA, 0, 0xFA00, 0x0500},
        {"aux flag: always fast", GROUND, 0, 0x0580, 0x60, 1, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x0518, 0, 0x1800, 0x0500},
        {"looking up (offset 0x40): creeps 2 pixels", GROUND, 0x0900, 0x0560, 0x40, 1, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF,
         0x0502, 0, 0x0200, 0x0500},
        {"looking up, 1 pixel left: exact", GROUND, 0, 0x0541, 0x40, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x0501, 0, 0x0100, 0x0500},
        {"rolling 0x65 below counts as the rest line", ROLLING, 0x0400, 0x0565, 0x60, 0, 0, 0, 0x0500, 0x4000, 0, 0x0FFF, 0x0FFF,
         0x0500, 0x4000, 0, 0x5678},
        {"split screen: offset 0x60 acts as 0x30", GROUND, 0, 0x0530, 0x60, 0, 0, 1, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x0500, 0, 0, 0x5678},
        {"split screen: the stored y masked", GROUND, 0, 0x203E, 0x60, 0, 0, 1, 0x1FFE, 0, 0, 0x7000, 0x0FFF, 0x0004, 0, 0x0600, 0x1FFE},
        {"a limit moved while standing: the bottom bound at once", GROUND, 0, 0x0560, 0x60, 0, 1, 0, 0x0500, 0x4000, 0, 0x04F0, 0x0FFF,
         0x04F0, 0, 0xEFC0, 0x0500},
        {"a limit moved while standing within the bounds: the fraction dropped", GROUND, 0, 0x0560, 0x60, 0, 1, 0, 0x0500, 0x4000, 0,
         0x0FFF, 0x0FFF, 0x0500, 0, 0xFFC0, 0x0500},
        {"the bottom bound stops a speed step, keeping its fraction", GROUND, 0x0900, 0x0600, 0x60, 0, 0, 0, 0x0500, 0x1200, 0, 0x0510, 0x0FFF,
         0x0510, 0x1200, 0x1000, 0x0500},
    };
    for (const Case& c : cases) run(c);
}

TEST(CameraVertical, InTheAir) {
    const Case cases[] = {
        {"window top 0x40: no move", AIR, 0, 0x0540, 0x60, 0, 0, 0, 0x0500, 0x4000, 0, 0x0FFF, 0x0FFF, 0x0500, 0x4000, 0, 0x5678},
        {"window bottom 0x7F: no move", AIR, 0, 0x057F, 0x60, 0, 0, 0, 0x0500, 0x4000, 0, 0x0FFF, 0x0FFF, 0x0500, 0x4000, 0, 0x5678},
        {"0xA8 below: 24 pixels", AIR, 0, 0x05A8, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x0518, 0, 0x1800, 0x0500},
        {"0x90 below: the 16 left, exactly", AIR, 0, 0x0590, 0x60, 0, 0, 0, 0x0500, 0x1234, 0, 0x0FFF, 0x0FFF, 0x0510, 0, 0x0FED, 0x0500},
        {"0x80 below: a step of 0, the fraction dropped", AIR, 0, 0x0580, 0x60, 0, 0, 0, 0x0500, 0x1234, 0, 0x0FFF, 0x0FFF,
         0x0500, 0, 0xFFED, 0x0500},
        {"0x3F below: one pixel up", AIR, 0, 0x053F, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x04FF, 0, 0xFF00, 0x0500},
        {"far above: 24 pixels up", AIR, 0, 0x0400, 0x60, 0, 0, 0, 0x0500, 0, 0, 0x0FFF, 0x0FFF, 0x04E8, 0, 0xE800, 0x0500},
        {"in the window after a limit moved: the bounds once", AIR, 0, 0x0560, 0x60, 0, 1, 0, 0x0500, 0, 0, 0x04F8, 0x0FFF,
         0x04F8, 0, 0xF800, 0x0500},
        {"the top bound stops an upward step", AIR, 0, 0x0000, 0x60, 0, 0, 0, 0x0110, 0, 0x0100, 0x0FFF, 0x0FFF, 0x0100, 0, 0xF000, 0x0110},
    };
    for (const Case& c : cases) run(c);
}

// A top bound of 0xFF00 marks a level that wraps vertically (height = mask + 1): the
// distance is taken through the mask, a camera past the bottom comes in at the top with
// the stored y moved by the height first (a true movement word), and a camera above
// -0x100 wraps to the bottom with the movement word against the old y.
TEST(CameraVertical, VerticalWrap) {
    const Case cases[] = {
        {"down through the bottom", AIR, 0, 0x0898, 0x60, 0, 0, 0, 0x07F0, 0, 0xFF00, 0x0800, 0x07FF, 0x0008, 0, 0x1800, 0xFFF0},
        {"up through the top", AIR, 0, 0xFF08, 0x60, 0, 0, 0, 0xFF08, 0, 0xFF00, 0x0800, 0x07FF, 0x06F0, 0, 0xE800, 0xFF08},
        {"the distance through the mask", GROUND, 0, 0x1050, 0x60, 0, 0, 0, 0x07F0, 0, 0xFF00, 0x0800, 0x07FF, 0x07F0, 0, 0, 0x5678},
        {"above the top bound but not -0x100: onto the bound", AIR, 0, 0x0000, 0x60, 0, 0, 0, 0x0010, 0, 0x0000, 0x0800, 0x07FF,
         0x0000, 0, 0xF000, 0x0010},
    };
    for (const Case& c : cases) run(c);
}
