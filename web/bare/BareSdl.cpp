// The smallest SDL page built the same way as the game (same libraries, same shell, same
// renderer): what the game's time to first frame is measured against.
#include <SDL.h>
#include <emscripten.h>

namespace {

struct Bare {
  SDL_Window* window;
  SDL_Renderer* renderer;
  bool drewOnce = false;
};

void Frame(void* arg) {
  Bare& bare = *static_cast<Bare*>(arg);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(bare.renderer, 40, 120, 160, 255);
  SDL_RenderClear(bare.renderer);
  const SDL_Rect square{40, 40, 120, 120};
  SDL_SetRenderDrawColor(bare.renderer, 240, 200, 80, 255);
  SDL_RenderFillRect(bare.renderer, &square);
  SDL_RenderPresent(bare.renderer);
  if (!bare.drewOnce) {
    bare.drewOnce = true;
    EM_ASM({
      if (Module.tidepawFirstFrame) Module.tidepawFirstFrame();
    });
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    EM_ASM({
      if (Module.tidepawStarted) Module.tidepawStarted(false, "SDL did not start");
    });
    return 1;
  }
  auto* bare = new Bare{SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                         SDL_WINDOW_RESIZABLE),
                        nullptr};
  if (bare->window != nullptr)
    bare->renderer = SDL_CreateRenderer(bare->window, -1, SDL_RENDERER_ACCELERATED);
  const bool ok = bare->renderer != nullptr;
  EM_ASM(
      {
        if (Module.tidepawStarted) Module.tidepawStarted($0, "WebGL did not start");
      },
      ok);
  if (!ok) return 1;
  emscripten_set_main_loop_arg(Frame, bare, 0, false);
  return 0;
}
