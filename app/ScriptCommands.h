#pragma once

#include <string_view>

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

namespace app::script {

// The commands, one a line ('#' starts a comment):
//   tap PATH                    press and release on an object's on-screen place (world object or
//                               element); fails when the object is not shown or something else
//                               there would take the press
//   tap-at X Y                  press and release at a world point
//   drag PATH PATH              press on the first, move in steps, release on the second
//   wait SECONDS                frames of 1/60 s of game time (at most an hour)
//   frames N
//   expect-count ITEM N [KEY]   units of ITEM saved under the container key KEY (the bag without it)
//   wait-for-count ITEM N SECONDS  frames until the bag holds N units of ITEM, failing after SECONDS
//   expect-pref KEY VALUE
//   expect-active PATH true|false
//   expect-near PATH X Y        the object stands within 0.3 of the world point
//   expect-text PATH TEXT       the object's text as shown (after the locale) is the rest of the line
//   open-window PATH            open the window of the object's UIWindowBehaviour, as its button would
//   screenshot FILE             the current frame, software-rendered, as PNG
//   set-pref KEY VALUE          write a preference (an int when VALUE is one), to set up a play
//   set-clock YYYY-MM-DD HH:MM  set the local wall clock the game reads; it stays set over restarts
//   clock +SECONDS              move the wall clock on
//   expect-clock YYYY-MM-DD HH:MM  the wall clock the game reads shows that minute
//   expect-event NAME           the analytics event NAME was reported after the one expected last
//                               (waiting up to 120 frames for the provider's check to answer)
//   restart                     tear the scene down and build it again on the same store
//   ads OUTCOME                 the advert provider: fill (back online, loads fill), fail (the next
//                               load fails), offline (every load fails), skip (the next advert is
//                               closed early); or load, show: the scene's rewarded advert does so
//   expect-ad WHAT VALUE        loaded true|false, rewards N (views that reported their reward),
//                               loads N (loads asked of the provider), showing true|false
// A path is "Top/Child/..."; "Name[k]" picks the k-th child of that name (from 0), for copies. A
// path that begins "**/Name" starts at the first active object of that name anywhere in the scene.
// ITEM may hold spaces ("Stone Block"); so may the last argument of expect-pref, expect-text,
// set-pref and screenshot. A command with a word too many, a number that is not finite or past its
// bound, a true-or-false argument that is neither, and a line longer than 4096 bytes are failures.
//
// A command of the play language. A new command is a handler in the file of what it drives and
// one row of the table in ScriptCommands.cpp.
struct Command {
  std::string_view name;
  // The arguments as the user writes them: "[X]" may be left out, "X..." may hold spaces (at
  // least one word, as many as the line has).
  std::string_view usage;
  CommandRun (*handler)(Play&, const Arguments&);
};

// The command of that name, or nullptr.
const Command* FindCommand(std::string_view name);

}  // namespace app::script
