// The SDL side of the picture: window, renderer, streaming texture and presentation.
#include "frontend/frontend.h"

#include <SDL.h>

static SDL_Window* s_window;
static SDL_Renderer* s_renderer;
static SDL_Texture* s_texture;

static void apply_logical_size(void)
{
    int w, h;
    video_logical_size(&w, &h);
    if (w > 0 && h > 0) SDL_RenderSetLogicalSize(s_renderer, w, h);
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
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_ACCELERATED);
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    if (!s_renderer) {
        fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return -1;
    }
    apply_logical_size();
    s_texture = SDL_CreateTexture(s_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  FRONTEND_FB_WIDTH, FRONTEND_FB_HEIGHT);
    if (!s_texture) {
        fprintf(stderr, "SDL_CreateTexture: %s\n", SDL_GetError());
        return -1;
    }
    return 0;
}

void video_present(void)
{
    if (!s_renderer || !s_texture) return;
    SDL_UpdateTexture(s_texture, nullptr, g_framebuf, FRONTEND_FB_WIDTH * 4);
    apply_logical_size();
    SDL_RenderClear(s_renderer);
    int w = g_picture_width, h = g_picture_height;
    if (w > FRONTEND_FB_WIDTH) w = FRONTEND_FB_WIDTH;
    if (h > FRONTEND_FB_HEIGHT) h = FRONTEND_FB_HEIGHT;
    SDL_Rect src = {0, 0, w, h};
    SDL_RenderCopy(s_renderer, s_texture, &src, nullptr);
    SDL_RenderPresent(s_renderer);
}

void video_toggle_fullscreen(void)
{
    if (!s_window) return;
    Uint32 flags = SDL_GetWindowFlags(s_window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_SetWindowFullscreen(s_window, 0);
    else
        SDL_SetWindowFullscreen(s_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (s_renderer) apply_logical_size();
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
