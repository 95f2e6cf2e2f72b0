// The SDL side of the picture: window, renderer, streaming texture and presentation.
// The renderer scales the picture to the window (a logical size); only the rows shown are
// uploaded, and the window is cleared only where the picture leaves bars. Unthrottled, the
// picture is shown at most at the display's refresh rate: frames in between are emulated
// and captured as usual, just not put on the screen.
#include "frontend/frontend.h"

#include <SDL.h>

static SDL_Window* s_window;
static SDL_Renderer* s_renderer;
static SDL_Texture* s_texture;
static int s_logical_w, s_logical_h;
static uint64_t s_present_interval;  // performance-counter units between shown frames
static uint64_t s_last_present;
static int s_shown_once;
static int s_vsync_renderer;  // the renderer was made to wait for the display's refresh
static int s_vsync_on;

// Unthrottled frames are shown without waiting for the display (the limit above keeps
// them at its rate); paced frames wait as the renderer was made to.
static void set_vsync(int on)
{
    if (!s_vsync_renderer || on == s_vsync_on) return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    if (SDL_RenderSetVSync(s_renderer, on) == 0) s_vsync_on = on;
#endif
}

static void apply_logical_size(void)
{
    int w, h;
    video_logical_size(&w, &h);
    if (w <= 0 || h <= 0 || (w == s_logical_w && h == s_logical_h)) return;
    if (SDL_RenderSetLogicalSize(s_renderer, w, h) == 0) {
        s_logical_w = w;
        s_logical_h = h;
    }
}

// The display's refresh interval; 60 Hz when the display does not say.
static void measure_refresh_interval(void)
{
    int rate = 0;
    SDL_DisplayMode mode;
    int display = s_window ? SDL_GetWindowDisplayIndex(s_window) : 0;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) rate = mode.refresh_rate;
    if (rate <= 0) rate = 60;
    s_present_interval = SDL_GetPerformanceFrequency() / (uint64_t)rate;
}

// 1 when the picture fills the whole output, so that no bar needs clearing: the renderer
// keeps the logical size's aspect and fills the output when the aspects agree.
static int picture_fills_output(void)
{
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(s_renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return 0;
    if (s_logical_w <= 0 || s_logical_h <= 0) return 0;
    double want = (double)s_logical_w / (double)s_logical_h;
    double real = (double)ow / (double)oh;
    return SDL_fabs(want - real) < 0.0001;
}

int video_open(const char* title)
{
    s_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 448,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!s_window) {
        fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return -1;
    }
    // Accelerated and synchronised with the display, then accelerated alone, then the
    // software renderer, so that machines without acceleration (and virtual displays)
    // still get a picture.
    s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    s_vsync_renderer = s_vsync_on = s_renderer != nullptr;
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_ACCELERATED);
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    if (!s_renderer) {
        fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return -1;
    }
    s_logical_w = s_logical_h = 0;
    apply_logical_size();
    measure_refresh_interval();
    s_shown_once = 0;
    s_texture = SDL_CreateTexture(s_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  FRONTEND_FB_WIDTH, FRONTEND_FB_HEIGHT);
    if (!s_texture) {
        fprintf(stderr, "SDL_CreateTexture: %s\n", SDL_GetError());
        return -1;
    }
    return 0;
}

static void show_picture(void)
{
    int w = g_picture_width, h = g_picture_height;
    if (w > FRONTEND_FB_WIDTH) w = FRONTEND_FB_WIDTH;
    if (h > FRONTEND_FB_HEIGHT) h = FRONTEND_FB_HEIGHT;
    if (w < 1 || h < 1) return;
    SDL_Rect src = {0, 0, w, h};
    SDL_UpdateTexture(s_texture, &src, g_framebuf, FRONTEND_FB_WIDTH * 4);
    apply_logical_size();
    if (!picture_fills_output()) SDL_RenderClear(s_renderer);
    SDL_RenderCopy(s_renderer, s_texture, &src, nullptr);
    SDL_RenderPresent(s_renderer);
    s_last_present = SDL_GetPerformanceCounter();
    s_shown_once = 1;
}

void video_present(void)
{
    if (!s_renderer || !s_texture) return;
    set_vsync(1);
    show_picture();
}

void video_present_limited(void)
{
    if (!s_renderer || !s_texture) return;
    if (s_shown_once && SDL_GetPerformanceCounter() - s_last_present < s_present_interval) return;
    set_vsync(0);
    show_picture();
}

void video_toggle_fullscreen(void)
{
    if (!s_window) return;
    Uint32 flags = SDL_GetWindowFlags(s_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_SetWindowFullscreen(s_window, 0);
    else
        SDL_SetWindowFullscreen(s_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (s_renderer) {
        s_logical_w = s_logical_h = 0;
        apply_logical_size();
        measure_refresh_interval();
    }
}

void video_destroy_texture(void)
{
    if (s_texture) SDL_DestroyTexture(s_texture);
    s_texture = nullptr;
}

void video_close(void)
{
    video_destroy_texture();
    if (s_renderer) SDL_DestroyRenderer(s_renderer);
    s_renderer = nullptr;
    if (s_window) SDL_DestroyWindow(s_window);
    s_window = nullptr;
}
