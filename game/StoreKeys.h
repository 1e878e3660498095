#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every key the game keeps its own state under in the preference store, spelt once: the code that
// reads and writes a key and the content check (which keeps the keys chosen in scene data clear of
// these) both take the spelling from here. Saved games rely on these names, so they never change,
// misspellings included.
namespace game::store_keys {

// Keys under a fixed name. The chosen skin, first launch, music, sound and locale keys are the
// defaults of scene fields that name them.
inline constexpr std::string_view kEnergy = "energy";
inline constexpr std::string_view kTask = "Task";
// 1 from the hand-over of a task's items until its reward is claimed, so that a relaunch between
// the two still pays the reward.
inline constexpr std::string_view kTaskRewardPending = "TaskRewardPending";
inline constexpr std::string_view kHouseLevel = "houseLevel";
inline constexpr std::string_view kChosenSkin = "choosedSkin";
inline constexpr std::string_view kFirstLaunch = "firstLaunch";
inline constexpr std::string_view kDailyRewardLastDay = "dailyRewardLastDay";
// The full date (yyyymmdd) the daily gift was last taken; the day alone reads a month later as
// the same day.
inline constexpr std::string_view kDailyRewardLastDate = "dailyRewardLastDate";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kLocale = "Locale";
// 1 once the player answered the advert consent window; it is then never shown again.
inline constexpr std::string_view kAdsConsent = "adsConsent";
// Rewards that came while the bag had no room for them, as a saved item list; the bag pays them
// once it has room, also after a relaunch.
inline constexpr std::string_view kOwedItems = "owedItems";
// The player's interface settings: the interface size in percent (100, 125 or 150), and 0 or 1
// for reduced motion and for the left-handed layout.
inline constexpr std::string_view kUiScale = "uiScale";
inline constexpr std::string_view kReducedMotion = "reducedMotion";
inline constexpr std::string_view kLeftHanded = "leftHanded";
// Where the desktop window was left: its place and size when not covering the screen, in the
// window system's pixels, and 1 when it covered the screen.
inline constexpr std::string_view kWindowX = "windowX";
inline constexpr std::string_view kWindowY = "windowY";
inline constexpr std::string_view kWindowWidth = "windowWidth";
inline constexpr std::string_view kWindowHeight = "windowHeight";
inline constexpr std::string_view kFullscreen = "fullscreen";
inline constexpr std::string_view kFixed[] = {kEnergy,
                                              kTask,
                                              kTaskRewardPending,
                                              kHouseLevel,
                                              kChosenSkin,
                                              kFirstLaunch,
                                              kDailyRewardLastDay,
                                              kDailyRewardLastDate,
                                              kMusic,
                                              kSound,
                                              kLocale,
                                              kAdsConsent,
                                              kOwedItems,
                                              kUiScale,
                                              kReducedMotion,
                                              kLeftHanded,
                                              kWindowX,
                                              kWindowY,
                                              kWindowWidth,
                                              kWindowHeight,
                                              kFullscreen};

// Keys made of a prefix and an index: an island opened, a skin bought, a tutorial step passed.
inline constexpr std::string_view kIslandPrefix = "Island";
inline constexpr std::string_view kSkinPrefix = "skin";
inline constexpr std::string_view kTutorialStepPrefix = "Tuttorial";
inline constexpr std::string_view kIndexedPrefixes[] = {kIslandPrefix, kSkinPrefix, kTutorialStepPrefix};

// The energy panel's tray: food put on it and not yet eaten survives a kill. Only the tray may
// use it.
inline constexpr std::string_view kFoodTray = "foodTray";

// What follows a container's own key in the keys of its bought slot count and its upgrade level.
inline constexpr std::string_view kSlotsSuffix = "slots";
inline constexpr std::string_view kSlotsLevelSuffix = "SlotsLevel";
// What follows a bench's input container key in the key of the recipe chosen at that bench, so
// that a relaunch goes on with the recipe the player left it on.
inline constexpr std::string_view kRecipeSuffix = "Recipe";

std::string Island(int index);
std::string Skin(int index);
std::string TutorialStep(int index);
std::string ContainerSlots(std::string_view containerKey);
std::string ContainerSlotsLevel(std::string_view containerKey);
std::string BenchRecipe(std::string_view inputContainerKey);
// The container's own key and every key made from it.
std::vector<std::string> ContainerKeys(std::string_view containerKey);

// The key of a guest's accepted mark: its template's name. A copy's name carries the "(Clone)"
// the engine gives every copy; the mark under that name would never be found at the next launch,
// so the suffix is taken off.
inline constexpr std::string_view kCopySuffix = "(Clone)";
std::string GuestAccepted(std::string_view guestName);

// Whether the game keeps its own state under `key`: a fixed key, or a prefix followed by an index
// (a sign included, as the index is written by std::to_string). "Islander" is not one.
bool IsGameKey(std::string_view key);

}  // namespace game::store_keys
