#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace tidepaw_bench {
namespace {

// Resident memory of this process, in KiB, as the kernel counts it.
double ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// One round of a tap loop: a tap on the island, then the frames of the walk it starts.
void TapRound(app::GameSession& session, engine::Platform& platform, int round) {
  const float x = round % 2 == 0 ? 200.0f : 340.0f;
  platform.input.Push({0, engine::PointerPhase::Down, x, 620.0f});
  session.Scene().Tick(kFrame);
  platform.input.Push({0, engine::PointerPhase::Up, x, 620.0f});
  for (int frame = 0; frame < 10; ++frame) session.Scene().Tick(kFrame);
}

// The headless game taps the world 10,000 times, restarting every 100 rounds as a long scripted
// play does. Resident memory after the first 1,000 rounds, once every cache has filled, is the
// baseline; the figure to watch is how much it has grown by the end.
void TapLoopResidentMemory(benchmark::State& state) {
  constexpr int kRounds = 10'000;
  constexpr int kRestartEvery = 100;
  constexpr int kWarmRounds = 1'000;
  for (auto _ : state) {
    engine::Platform platform;
    platform.display = {540, 960, 1.0f};
    engine::MemoryPrefsStore store;
    app::GameSession session(kContent, store, platform, 1);
    if (!session.Ok()) return state.SkipWithError("the content did not load");
    double warm = 0.0;
    for (int round = 1; round <= kRounds; ++round) {
      TapRound(session, platform, round);
      if (round % kRestartEvery == 0) session.Restart();
      if (round == kWarmRounds) warm = ResidentKiB();
    }
    const double end = ResidentKiB();
    state.counters["rss_warm_KiB"] = warm;
    state.counters["rss_end_KiB"] = end;
    state.counters["growth_pct"] = 100.0 * (end - warm) / warm;
  }
}
BENCHMARK(TapLoopResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tidepaw_bench
