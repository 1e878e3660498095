#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "tests/HeadlessScene.h"

namespace {

using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;
using engine::SecondCopy;
using engine::SingleInstance;

struct Hooks {
  int created = 0;
  int destroyed = 0;
};

template <SecondCopy kRule>
class Board : public SingleInstance<Board<kRule>, kRule> {
 public:
  explicit Board(Hooks& hooks) : hooks_(hooks) {}

 protected:
  void OnInstanceCreated() override { ++hooks_.created; }
  void OnInstanceDestroyed() override { ++hooks_.destroyed; }

 private:
  Hooks& hooks_;
};

template <SecondCopy kRule>
void CheckRule(bool secondStaysAndWins) {
  using B = Board<kRule>;
  Hooks hooks;
  {
    Scene scene;
    auto& first = scene.CreateObject("first").template Add<B>(hooks);
    EXPECT_EQ(B::Instance, &first);
    auto& second = scene.CreateObject("second").template Add<B>(hooks);
    EXPECT_EQ(B::Instance, secondStaysAndWins ? &second : &first);
    EXPECT_EQ(second.IsDestroyed(), !secondStaysAndWins);
    // A copy that destroyed itself got no created hook; every copy that goes gets the other one.
    EXPECT_EQ(hooks.created, secondStaysAndWins ? 2 : 1);
    EXPECT_EQ(hooks.destroyed, secondStaysAndWins ? 0 : 1);

    // Destroying the copy Instance names leaves it null, even with an earlier copy still there.
    scene.Destroy(*B::Instance);
    EXPECT_EQ(B::Instance, nullptr);
    // A copy made while none is Instance becomes it under either rule.
    auto& third = scene.CreateObject("third").template Add<B>(hooks);
    EXPECT_EQ(B::Instance, &third);
  }
  // Tearing the scene down lets go of it.
  EXPECT_EQ(B::Instance, nullptr);
  EXPECT_EQ(hooks.destroyed, 3);
}

TEST(SingleInstance, ASecondCopyReplacesTheFirstOrDestroysItselfAsItsRuleSays) {
  {
    SCOPED_TRACE("Replaces");
    CheckRule<SecondCopy::Replaces>(true);
  }
  {
    SCOPED_TRACE("DestroysItself");
    CheckRule<SecondCopy::DestroysItself>(false);
  }
}

}  // namespace
