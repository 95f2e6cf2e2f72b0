// One SDL game controller: opened at start-up or when plugged in, closed when pulled.
// Back is the turbo key; the shoulder buttons request a quick save and a quick load.
#include "frontend/frontend.h"

#include <SDL.h>

static SDL_GameController* s_pad;
static int s_pad_jid = -1;
static uint8_t s_quick_save_requested;
static uint8_t s_quick_load_requested;

void open_pad_index(int device_index)
{
    if (s_pad || !SDL_IsGameController(device_index)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        fprintf(stderr, "[gamepad] SDL_GameControllerOpen(%d): %s\n", device_index, SDL_GetError());
        return;
    }
    s_pad = pad;
    s_pad_jid = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const char* name = SDL_GameControllerName(pad);
    fprintf(stderr, "[gamepad] opened: %s\n", name ? name : "(unnamed)");
}

void gamepad_init(void)
{
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n && !s_pad; i++) open_pad_index(i);
}

void gamepad_shutdown(void)
{
    if (s_pad) SDL_GameControllerClose(s_pad);
    s_pad = nullptr;
    s_pad_jid = -1;
    s_quick_save_requested = 0;
    s_quick_load_requested = 0;
}

void gamepad_handle_event(const SDL_Event* e)
{
    if (!e) return;
    switch (e->type) {
    case SDL_CONTROLLERDEVICEADDED:
        open_pad_index(e->cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (s_pad && e->cdevice.which == s_pad_jid) {
            const char* name = SDL_GameControllerName(s_pad);
            fprintf(stderr, "[gamepad] removed: %s\n", name ? name : "(unnamed)");
            SDL_GameControllerClose(s_pad);
            s_pad = nullptr;
            s_pad_jid = -1;
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (s_pad && e->cbutton.which == s_pad_jid) {
            if (e->cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) s_quick_save_requested = 1;
            if (e->cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) s_quick_load_requested = 1;
        }
        break;
    default:
        break;
    }
}

static int pad_button(SDL_GameControllerButton b)
{
    return SDL_GameControllerGetButton(s_pad, b) ? 1 : 0;
}

static int pad_axis(SDL_GameControllerAxis a)
{
    return SDL_GameControllerGetAxis(s_pad, a);
}

int gamepad_button_pressed(int button)
{
    if (!s_pad) return 0;
    switch (button) {
    case 0: return pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP) || pad_axis(SDL_CONTROLLER_AXIS_LEFTY) < -8000;
    case 1: return pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || pad_axis(SDL_CONTROLLER_AXIS_LEFTY) > 8000;
    case 2: return pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || pad_axis(SDL_CONTROLLER_AXIS_LEFTX) < -8000;
    case 3: return pad_button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || pad_axis(SDL_CONTROLLER_AXIS_LEFTX) > 8000;
    case 4: return pad_button(SDL_CONTROLLER_BUTTON_A) || pad_button(SDL_CONTROLLER_BUTTON_Y);
    case 5: return pad_button(SDL_CONTROLLER_BUTTON_B);
    case 6: return pad_button(SDL_CONTROLLER_BUTTON_X);
    case 10: return pad_button(SDL_CONTROLLER_BUTTON_START);
    default: return 0;
    }
}

int gamepad_turbo_held(void)
{
    return s_pad ? pad_button(SDL_CONTROLLER_BUTTON_BACK) : 0;
}

int gamepad_consume_quicksave(void)
{
    if (!s_quick_save_requested) return 0;
    s_quick_save_requested = 0;
    return 1;
}

int gamepad_consume_quickload(void)
{
    if (!s_quick_load_requested) return 0;
    s_quick_load_requested = 0;
    return 1;
}

int gamepad_is_open(void) { return s_pad != nullptr; }
