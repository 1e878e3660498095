#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/Frame.h"
#include "engine/render/SdlRenderer.h"

namespace tidepaw_bench {

// The software renderer needs SDL's video but no display.
struct SoftwareScreen {
  ScopedEnv videoDriver{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<engine::SdlRenderer> renderer =
      engine::SdlRenderer::Offscreen(540, 960, std::filesystem::path(TIDEPAW_SOURCE_CONTENT) / "sprites");
};

// Counts the sprites the renderer rasterised per iteration, since drawing a size it has not kept
// is what makes a software frame slow.
class Rasterisations {
 public:
  Rasterisations(benchmark::State& state, const engine::SdlRenderer* renderer)
      : state_(state), renderer_(renderer), before_(renderer ? renderer->GetStats().rasterisations : 0) {}
  ~Rasterisations() {
    if (renderer_ == nullptr) return;
    state_.counters["rasterised"] = benchmark::Counter(renderer_->GetStats().rasterisations - before_,
                                                       benchmark::Counter::kAvgIterations);
  }
  Rasterisations(const Rasterisations&) = delete;
  Rasterisations& operator=(const Rasterisations&) = delete;

 private:
  benchmark::State& state_;
  const engine::SdlRenderer* renderer_;
  int before_;
};

}  // namespace tidepaw_bench
