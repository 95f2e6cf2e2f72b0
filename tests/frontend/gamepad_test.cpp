// Game controllers through SDL's virtual joysticks: opening, hot-plug, the button and
// stick map, turbo and the one-shot quick-slot requests.
#include "frontend/frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct Gamepad : testing::Test {
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        gamepad_shutdown();
    }
    void TearDown() override
    {
        gamepad_shutdown();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // A virtual controller with every standard button and axis; returns its device index.
    static int attach()
    {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "virtual pad";
        return SDL_JoystickAttachVirtualEx(&d);
    }
    static void pump()
    {
        SDL_Event e;
        SDL_GameControllerUpdate();
        while (SDL_PollEvent(&e)) gamepad_handle_event(&e);
    }
    static SDL_Joystick* joystick_of(int device_index)
    {
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_index));
    }
};

TEST_F(Gamepad, ButtonsSticksAndTurbo)
{
    int index = attach();
    ASSERT_GE(index, 0) << SDL_GetError();
    gamepad_init();
    ASSERT_TRUE(gamepad_is_open());
    SDL_Joystick* js = joystick_of(index);
    ASSERT_NE(js, nullptr);

    struct brow { SDL_GameControllerButton pad; int console; };
    const brow buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3},
        {SDL_CONTROLLER_BUTTON_A, 4}, {SDL_CONTROLLER_BUTTON_Y, 4}, {SDL_CONTROLLER_BUTTON_B, 5},
        {SDL_CONTROLLER_BUTTON_X, 6}, {SDL_CONTROLLER_BUTTON_START, 10},
    };
    for (const brow& b : buttons) {
        SDL_JoystickSetVirtualButton(js, b.pad, 1);
        pump();
        for (int c = 0; c < 12; c++) EXPECT_EQ(gamepad_button_pressed(c), c == b.console ? 1 : 0) << b.pad << " " << c;
        SDL_JoystickSetVirtualButton(js, b.pad, 0);
        pump();
    }

    struct arow { SDL_GameControllerAxis axis; int value; int console; };
    const arow axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 8001, 3}, {SDL_CONTROLLER_AXIS_LEFTX, 8000, -1},
        {SDL_CONTROLLER_AXIS_LEFTX, -8001, 2}, {SDL_CONTROLLER_AXIS_LEFTX, -8000, -1},
        {SDL_CONTROLLER_AXIS_LEFTY, 8001, 1}, {SDL_CONTROLLER_AXIS_LEFTY, -32768, 0},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, -1},
    };
    for (const arow& a : axes) {
        SDL_JoystickSetVirtualAxis(js, a.axis, (Sint16)a.value);
        pump();
        for (int c = 0; c < 4; c++) EXPECT_EQ(gamepad_button_pressed(c), c == a.console ? 1 : 0) << a.value << " " << c;
        SDL_JoystickSetVirtualAxis(js, a.axis, 0);
        pump();
    }

    EXPECT_EQ(gamepad_turbo_held(), 0);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_BACK, 1);
    pump();
    EXPECT_EQ(gamepad_turbo_held(), 1);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_BACK, 0);
    pump();

    // Two shoulder presses between frames: one request each, consumed once.
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
        SDL_JoystickSetVirtualButton(js, b, 1);
        pump();
        SDL_JoystickSetVirtualButton(js, b, 0);
        pump();
    }
    EXPECT_EQ(gamepad_consume_quicksave(), 1);
    EXPECT_EQ(gamepad_consume_quickload(), 1);
    EXPECT_EQ(gamepad_consume_quicksave(), 0);
    EXPECT_EQ(gamepad_consume_quickload(), 0);
    SDL_JoystickDetachVirtual(index);
}

TEST_F(Gamepad, HotPlug)
{
    EXPECT_FALSE(gamepad_is_open());
    EXPECT_EQ(gamepad_button_pressed(0), 0);
    EXPECT_EQ(gamepad_turbo_held(), 0);

    testing::internal::CaptureStderr();
    int first = attach();
    ASSERT_GE(first, 0);
    pump();
    EXPECT_TRUE(gamepad_is_open());
    int second = attach();
    pump();
    // Removing the controller that is not open changes nothing.
    SDL_JoystickDetachVirtual(second);
    pump();
    EXPECT_TRUE(gamepad_is_open());
    // Pulling the open one closes it; plugging it in again reopens it.
    SDL_JoystickDetachVirtual(first);
    pump();
    EXPECT_FALSE(gamepad_is_open());
    int again = attach();
    pump();
    EXPECT_TRUE(gamepad_is_open());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[gamepad] opened: "), std::string::npos);
    EXPECT_NE(err.find("[gamepad] removed: "), std::string::npos);
    SDL_JoystickDetachVirtual(again);
    pump();
}

}  // namespace
