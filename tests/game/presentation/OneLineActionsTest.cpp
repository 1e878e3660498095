#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/services/UrlOpener.h"
#include "game/presentation/ObjectsDeleter.h"
#include "game/widgets/OpenUrlButton.h"
#include "tests/HeadlessScene.h"

namespace {

TEST(ObjectsDeleter, DestroysEachListedObjectAndPassesOverOnesAlreadyGone) {
  tidepaw_test::HeadlessScene scene;
  auto& deleter = scene.CreateObject("Deleter").Add<game::ObjectsDeleter>();
  deleter.DeleteObjects();
  engine::SceneObject& sign = scene.CreateObject("Sign");
  engine::SceneObject& gone = scene.CreateObject("Gone");
  engine::SceneObject& kept = scene.CreateObject("Kept");
  deleter.objects = {&sign, &gone, nullptr};
  scene.Destroy(gone);
  engine::Log::Capture log;
  deleter.DeleteObjects();
  EXPECT_EQ(scene.FindByName("Sign"), nullptr);
  EXPECT_EQ(scene.FindByName("Kept"), &kept);
  EXPECT_TRUE(log.Errors().empty());
}

TEST(OpenUrlButton, OpensOnlyWebAddressesAndNamesEveryOtherInOneErrorLine) {
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/tidepaw", true},       {"http://example.org", true},   {"", false},
      {"file:///home/cat/.ssh/id_rsa", false},     {"javascript:alert(1)", false}, {"example.org", false},
      {"https://example.org --new-window", false},
  };
  for (const Case& c : cases) {
    tidepaw_test::HeadlessScene scene;
    auto& button = scene.CreateObject("Site").Add<game::OpenUrlButton>();
    button.url = c.url;
    engine::Log::Capture log;
    button.OpenURL();
    const std::vector<std::string>& opened = scene.GetPlatform().NullUrls().Opened();
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    EXPECT_EQ(log.Errors().size(), c.opens ? 0u : 1u) << c.url;
    if (!c.opens && !log.Errors().empty()) {
      EXPECT_NE(log.Errors()[0].find("'Site'"), std::string::npos) << log.Errors()[0];
    }
  }
}

}  // namespace
