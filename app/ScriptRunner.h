#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

#include "app/GameSession.h"

namespace app {

// Plays a script against a session, one command a line ('#' starts a comment):
//   tap PATH            press and release on an object's on-screen place (world object or element)
//   tap-at X Y          press and release at a world point
//   drag PATH PATH      press on the first, move in steps, release on the second
//   wait SECONDS        frames of 1/60 s of game time
//   frames N
//   expect-count ITEM N total units of the item named ITEM in the player's inventory
//   wait-for-count ITEM N SECONDS  frames until the count is N, failing after SECONDS
//   expect-pref KEY VALUE
//   expect-active PATH true|false
//   expect-near PATH X Y  the object stands within 0.3 of the world point
//   screenshot FILE     the current frame, software-rendered, as PNG
//   set-pref KEY VALUE  write a preference (an int when VALUE is one), to set up a play
//   restart             tear the scene down and build it again on the same store
// A path is "Top/Child/..."; "Name[k]" picks the k-th child of that name (from 0), for copies.
class ScriptRunner {
 public:
  using Screenshot = std::function<bool(const std::filesystem::path&)>;

  ScriptRunner(GameSession& session, Screenshot screenshot)
      : session_(session), screenshot_(std::move(screenshot)) {}

  // Runs to the end or to the first failure. Answers 0, or 1 after printing
  // "FILE:LINE: what failed" to standard error.
  int Run(std::istream& script, const std::string& name);

 private:
  // Runs one command; answers an empty text on success or what went wrong.
  std::string Execute(const std::string& line);
  void Frames(long count);
  // Units of the named item in the player's inventory; -1 without an inventory.
  long CountInInventory(const std::string& item) const;
  engine::SceneObject* Find(const std::string& path) const;
  std::string Press(engine::Vec3 world, engine::Vec3 releaseWorld, int steps);

  GameSession& session_;
  Screenshot screenshot_;
};

}  // namespace app
