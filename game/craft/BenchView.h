#pragma once

namespace game {

class Bench;

// What shows a bench in its window (the craft window's panel). A bench opened in a window hands
// itself to the first view in the window's copy; it knows this hook, not the view behind it.
class BenchView {
 public:
  virtual void ShowBench(Bench& bench) = 0;

 protected:
  ~BenchView() = default;
};

}  // namespace game
