#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Handle.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/bag/Inventory.h"
#include "game/settings/Sound.h"
#include "game/widgets/DeleteButton.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/Frame.h"

namespace {

using tidepaw_test::kFrame;

// The shipped game, headless on the memory store, with a few stacks in the bag so that its slot
// views have something to throw away.
class ShippedGame : public ::testing::Test {
 protected:
  // The session is made in the body, not as a plain member, because the display size and the saved
  // bag have to be in place before it starts.
  ShippedGame() {
    platform_.display = {540, 960, 1.0f};
    store_.SetText("bag", "5,3,Wood,Stone");
    session_ = std::make_unique<app::GameSession>(TIDEPAW_CONTENT_DIR, store_, platform_, 1);
  }

  void SetUp() override {
    ASSERT_TRUE(session_->Ok());
    Frames(3);
  }

  engine::Scene& Scene() { return session_->Scene(); }
  const engine::RecordingAudioDevice& Device() { return platform_.NullAudio(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Scene().Tick(kFrame);
  }
  // Gathers the buttons before any is pressed, so that presses don't change the tree during the
  // walk. Handles are kept instead of pointers because a press may destroy a button further down
  // the list.
  std::vector<engine::Handle<engine::UiButton>> ActiveButtons() {
    std::vector<engine::Handle<engine::UiButton>> buttons;
    Scene().Walk([&](engine::SceneObject& object) {
      if (auto* button = object.Get<engine::UiButton>(); button && button->IsActiveAndEnabled())
        buttons.emplace_back(button);
    });
    return buttons;
  }

  // Closes the window a press opened, so the next opener in the band can open its own.
  void CloseOpenWindow() {
    if (!game::UIWindowBehaviour::IsWindowOpen) return;
    engine::SceneObject* canvas = Scene().FindByPath("Canvas");
    // Goes from the last child to the first and stops after one window, as closing may change the
    // children. The "(Clone)" ending matters: buttons that open windows carry the same behaviour,
    // and they must not be taken for an open window.
    for (std::size_t i = canvas != nullptr ? canvas->ChildCount() : 0; i-- > 0;) {
      engine::SceneObject& child = canvas->Child(i);
      auto* window = child.Get<game::UIWindowBehaviour>();
      if (window != nullptr && child.Name().ends_with("(Clone)")) {
        window->CloseWindow();
        return;
      }
    }
  }

  engine::Platform platform_;
  engine::MemoryPrefsStore store_;
  std::unique_ptr<app::GameSession> session_;
};

TEST_F(ShippedGame, HasSixEffectChannels) {
  ASSERT_NE(game::Sound::Instance, nullptr);
  EXPECT_EQ(game::Sound::Instance->sounds.size(), 6u);
}

TEST_F(ShippedGame, EveryButtonOnScreenAnswersAPressWithItsSound) {
  // Delete mode brings out the slots' delete buttons too; they throw a stack away.
  ASSERT_NE(game::DeleteButton::Instance, nullptr);
  game::DeleteButton::Instance->DeleteModeSwitch();
  Frames(1);
  const auto buttons = ActiveButtons();
  ASSERT_GE(buttons.size(), 3u);
  for (const auto& handle : buttons) {
    engine::UiButton* button = handle.Get();
    // An earlier press may have destroyed, hidden or disabled this button since the list was made.
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->interactable) continue;
    // The path and the expected clip are copied before the click, which may destroy the button
    // they are read from.
    const std::string path = button->Object().Path();
    const auto* opener = button->Object().Get<game::UIWindowBehaviour>();
    const std::string expected = opener                       ? opener->windowOpenSound.id
                                 : button->clickSound.IsSet() ? button->clickSound.id
                                                              : "button";
    const std::size_t before = Device().PlayCount();
    button->Click();
    // The press is heard first; what it sets off (another object's window, as the bag's "+" opens
    // the house's, or a hand-over to the board) may follow it.
    const std::size_t played = Device().PlayCount() - before;
    // The press's first sound is found by counting back from the end: with 2 new sounds in a list
    // of 12, it is at index 10. The second check keeps the unsigned subtraction from wrapping.
    ASSERT_GE(played, 1u) << path << " played nothing";
    ASSERT_LE(played, Device().Plays().size()) << path;
    EXPECT_EQ(Device().Plays()[Device().Plays().size() - played].clip, expected) << path;
    // A window left open would keep the next opener from opening, and from sounding.
    CloseOpenWindow();
    Frames(1);
  }
}

TEST_F(ShippedGame, TheBoardSoundsAHandOverAndAClaimButNotAGiveWithTooFewItems) {
  const auto press = [&](const char* path) {
    engine::SceneObject* object = Scene().FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    object->Get<engine::UiButton>()->Click();
    Frames(1);
  };
  // The order counts: the first Give hands over items the bag holds, and Claim takes the reward
  // for it. After the wait the same Give button finds too few items, so just the plain click is
  // heard.
  press("Canvas/TaskBoard/Give");
  EXPECT_EQ(Device().Plays().back().clip, "task_done");
  press("Canvas/TaskBoard/Claim");
  EXPECT_EQ(Device().Plays().back().clip, "reward");
  Frames(700);
  press("Canvas/TaskBoard/Give");
  EXPECT_EQ(Device().Plays().back().clip, "button");
}

TEST_F(ShippedGame, ThrowingAStackAwayPlaysTheTrashSound) {
  game::DeleteButton::Instance->DeleteModeSwitch();
  Frames(1);
  engine::SceneObject* remove = Scene().FindByPath("Canvas/Bag/Panel/ItemSlot(Clone)/Delete");
  ASSERT_NE(remove, nullptr);
  remove->Get<engine::UiButton>()->Click();
  // No frame passes after the click, so the sound has to start within the press itself.
  EXPECT_EQ(Device().Plays().back().clip, "trash");
}

TEST_F(ShippedGame, OpeningAWindowEndsDeleteMode) {
  game::DeleteButton::Instance->DeleteModeSwitch();
  // Without this check the test would also pass if delete mode had never come on.
  ASSERT_TRUE(game::DeleteButton::Instance->isDeleteModeActive);
  engine::SceneObject* settings = Scene().FindByPath("Canvas/SettingsButton");
  ASSERT_NE(settings, nullptr);
  settings->Get<engine::UiButton>()->Click();
  Frames(1);
  engine::SceneObject* window = Scene().FindByPath("Canvas/SettingsWindow(Clone)");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsActiveInScene());
  EXPECT_FALSE(game::DeleteButton::Instance->isDeleteModeActive);
}

TEST_F(ShippedGame, AnOpenWindowDimsTheWholeScreenTakesItsTapsAndLeavesTheBagOnTop) {
  Scene().FindByPath("Canvas/SettingsButton")->Get<engine::UiButton>()->Click();
  Frames(1);
  engine::SceneObject* dim = Scene().FindByPath("Canvas/SettingsWindow(Clone)/Dim");
  ASSERT_NE(dim, nullptr);
  const engine::UiRect* rect = dim->Get<engine::UiRect>();
  // At 1920 a side, a rect centred anywhere on the 540 by 960 screen still covers all of it.
  EXPECT_GE(rect->Width(), 2.0f * 960.0f);
  EXPECT_GE(rect->Height(), 2.0f * 960.0f);
  // The corners above the bag and the world's middle belong to the dim layer, not the world.
  for (const engine::Vec2 at :
       {engine::Vec2{2, 2}, engine::Vec2{538, 2}, engine::Vec2{2, 780}, engine::Vec2{538, 780}})
    EXPECT_EQ(engine::RaycastElements(Scene(), at), dim) << at.x << ", " << at.y;
  engine::SceneObject* canvas = Scene().FindByPath("Canvas");
  // The window is a child of the same canvas, yet the bag must remain the last one. The tap below,
  // at a height of 890, falls in the bag's band and has to reach the trash button, not the dim
  // layer.
  EXPECT_EQ(&canvas->Child(canvas->ChildCount() - 1), Scene().FindByPath("Canvas/Bag"));
  engine::SceneObject* trash = Scene().FindByPath("Canvas/Bag/TrashButton");
  EXPECT_EQ(engine::RaycastElements(Scene(), {488, 890}), trash);
}

TEST_F(ShippedGame, TheBagBouncesTheSlotThatGotItemsAndAnswersNoRoomWithTrashBounceAndFrameFlash) {
  game::Inventory& bag = *game::Inventory::Instance;
  const game::ItemData* wood = bag.items[0]->ItemData;
  auto played = [&](const char* path, const char* state) {
    return Scene().FindByPath(path)->Get<engine::AnimationPlayer>()->PlayCount(state);
  };
  bag.ItemAdd(wood, 1);
  Frames(1);
  EXPECT_EQ(bag.GetUIItems()[0]->Object().Get<engine::AnimationPlayer>()->PlayCount("Bounce"), 1);
  EXPECT_EQ(bag.GetUIItems()[1]->Object().Get<engine::AnimationPlayer>()->PlayCount("Bounce"), 0);

  // Asking is not a silent query: a refusal itself starts the bounce and the flash. Counts of
  // exactly 1 also show that the successful add above started neither.
  ASSERT_FALSE(bag.IsCanItemAdd(wood, 10000));
  EXPECT_EQ(played("Canvas/Bag/TrashButton", "Bounce"), 1);
  EXPECT_EQ(played("Canvas/Bag", "Flash"), 1);
}

// Where the view's edges and the interface bands lie: a pop-up must fit between them.
struct View {
  float left, right, bottom, top;
};

// Works in world units. With the camera at height 0 and a half height of 5, the view is 10 high,
// so the bottom band takes 1.5 and the top one 1, leaving -3.5 to 4.
View FreeView(const engine::Camera& camera) {
  const engine::Vec3 at = camera.Object().WorldPosition();
  const float h = camera.size;
  const float w = camera.HalfWidth();
  // The bands as the shipped pop-ups set them: the bag below, the energy bar above.
  return {at.x - w, at.x + w, at.y - h + 2.0f * h * 0.15f, at.y + h - 2.0f * h * 0.1f};
}

TEST_F(ShippedGame, HintsAppearWithABuzzAndWholeInsideTheViewBetweenTheBands) {
  const engine::Camera* camera = engine::Camera::Main(Scene());
  ASSERT_NE(camera, nullptr);
  const View view = FreeView(*camera);
  struct Case {
    const char* where;
    float x, y;
  };
  // Measured against a view taken once, so the camera must hold still throughout. A hint placed on
  // an edge would hang half outside unless it moves itself inwards.
  const Case cases[] = {
      {"past the left edge", view.left - 1.0f, 0.0f},   {"at the left edge", view.left, 0.0f},
      {"at the right edge", view.right, 0.0f},          {"in the top band", 0.0f, view.top},
      {"in the bottom band", 0.0f, view.bottom - 0.5f}, {"in the middle", 0.0f, 0.0f},
  };
  for (const char* hint : {"HintToolNeeded", "HintNoEnergy", "HintBagFull"}) {
    for (const Case& c : cases) {
      const std::size_t plays = Device().PlayCount();
      engine::SceneObject* copy =
          session_->Content().FindTemplate(hint).Instantiate(Scene(), {c.x, c.y, 0.0f});
      ASSERT_NE(copy, nullptr);
      Frames(2);
      const auto* rect = copy->Get<engine::UiRect>();
      const float scale = copy->Get<engine::Canvas>()->worldScale;
      const engine::Vec3 at = copy->WorldPosition();
      // The size is in canvas units, and worldScale turns it into world units. A width of 400 at
      // scale 0.01 with pivot 0.5 and x at 1 spans -1 to 3.
      const float left = at.x - rect->size.x * scale * rect->pivot.x;
      const float bottom = at.y - rect->size.y * scale * rect->pivot.y;
      const std::string label = std::string(hint) + " " + c.where;
      EXPECT_GE(left, view.left) << label;
      EXPECT_LE(left + rect->size.x * scale, view.right) << label;
      EXPECT_GE(bottom, view.bottom - 1e-4f) << label;
      EXPECT_LE(bottom + rect->size.y * scale, view.top + 1e-4f) << label;
      if (c.x == 0.0f && c.y == 0.0f) {
        EXPECT_FLOAT_EQ(at.x, 0.0f) << label << " moved although it fitted";
      }
      // The count proves the buzz is new; the last clip alone could be left from the case before.
      ASSERT_GT(Device().PlayCount(), plays) << label;
      EXPECT_EQ(Device().Plays().back().clip, "hint_buzz") << label;
      // Removes this hint and lets a frame pass, so that the next case starts without it.
      Scene().Destroy(*copy);
      Frames(1);
    }
  }
}

}  // namespace
