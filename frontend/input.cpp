// The controller question of the core: is this button of this player held? Answered from
// the input script, the synthetic start-up presses, the command server's pad byte, the
// keyboard and the game controller, in that order.
#include "frontend/frontend.h"
#include "tools/input_script.h"

#include <SDL.h>

uint32_t g_input_frame;
uint32_t g_input_script_start;
uint32_t g_input_script_right;
int g_input_pad_override_active;
uint8_t g_input_pad_override;

enum { BTN_UP, BTN_DOWN, BTN_LEFT, BTN_RIGHT, BTN_A, BTN_B, BTN_C, BTN_X, BTN_Y, BTN_Z, BTN_START, BTN_MODE };

int input_pad_bit(int button)
{
    switch (button) {
    case BTN_UP: return 0;
    case BTN_DOWN: return 1;
    case BTN_LEFT: return 2;
    case BTN_RIGHT: return 3;
    case BTN_B: return 4;
    case BTN_C: return 5;
    case BTN_A: return 6;
    case BTN_START: return 7;
    default: return -1;
    }
}

static int pad_byte_has(uint8_t pad, int button)
{
    int bit = input_pad_bit(button);
    return bit >= 0 ? (pad >> bit) & 1 : 0;
}

static int key_of(int button)
{
    switch (button) {
    case BTN_UP: return SDL_SCANCODE_UP;
    case BTN_DOWN: return SDL_SCANCODE_DOWN;
    case BTN_LEFT: return SDL_SCANCODE_LEFT;
    case BTN_RIGHT: return SDL_SCANCODE_RIGHT;
    case BTN_A: return SDL_SCANCODE_Z;
    case BTN_B: return SDL_SCANCODE_X;
    case BTN_C: return SDL_SCANCODE_C;
    case BTN_START: return SDL_SCANCODE_RETURN;
    default: return -1;
    }
}

int input_answer(const input_sources* s, int player, int button)
{
    if (player != 0) return 0;
    if (s->script_active) return pad_byte_has(s->script_mask, button);

    uint32_t f = s->frame, st = s->script_start, rt = s->script_right;
    if (st != 0 || rt != 0) {
        if (button == BTN_START && st != 0 && f >= st && f - st < 2) return 1;
        if (button == BTN_RIGHT && rt != 0 && f >= rt) return 1;
        if (button == BTN_A && st != 0 && f >= st) {
            uint32_t d = f - st;
            if ((d >= 700 && d < 702) || (d >= 750 && d < 752) || (d >= 800 && d < 802)) return 1;
        }
    }
    if (s->pad_override_active) return pad_byte_has(s->pad_override, button);

    int key = key_of(button);
    if (key >= 0 && s->keys && s->keys[key]) return 1;
    return s->gamepad ? (s->gamepad(button) ? 1 : 0) : 0;
}

bool input_requested_cb(void*, uint8_t player, uint8_t button)
{
    input_sources s;
    s.script_active = input_script_active();
    s.script_mask = s.script_active ? input_script_held_mask() : 0;
    s.frame = g_input_frame;
    s.script_start = g_input_script_start;
    s.script_right = g_input_script_right;
    s.pad_override_active = g_input_pad_override_active;
    s.pad_override = g_input_pad_override;
    s.keys = SDL_GetKeyboardState(nullptr);
    s.gamepad = gamepad_button_pressed;
    return input_answer(&s, player, button) != 0;
}
