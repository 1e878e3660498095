#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that steer the advert provider and check the scene's rewarded advert.
namespace app::script {

// ads fill|fail|offline|skip: what the provider does next; ads load|show: the scene's rewarded
// advert asks for an advert, or shows it.
CommandRun Ads(Play& play, const Arguments& args);
// expect-ad WHAT VALUE: loaded true|false, rewards N (views that reported their reward), loads N
// (loads asked of the provider), showing true|false.
CommandRun ExpectAd(Play& play, const Arguments& args);

}  // namespace app::script
