#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// Plays the game headless on a screen of `width` x `height` pixels, on an in-memory store, and
// shows it in every state a player meets: the tutorial's steps one after another, the interface
// with no window, every window (each tab, the recipe list of a bench), the advert consent and a
// guest's bubble; each in English, in Russian and in the pseudo-locale. Every state is held to
// the rules of LayoutRules; each fault goes to `out` as one line naming the size, the state, the
// object's path and what is wrong. Answers the process's exit code: 0 when nothing is wrong, 1
// otherwise (also when the content does not load). With `shots` set, each state is also saved
// there as a PNG named after its number, language and state, to be looked at.
int CheckLayout(const std::filesystem::path& contentDir, int width, int height,
                const std::filesystem::path& shots, std::ostream& out);

}  // namespace app
