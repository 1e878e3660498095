#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vec3.h"
#include "engine/data/Asset.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeRegistry.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace content_test {

// Lifecycle hooks and operation calls of the fixture components, one "Path:Type what" line each,
// so a test can read the exact order in which the loader and the actions reached them.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Journaled : public engine::Component {
 protected:
  explicit Journaled(std::string kind) : kind_(std::move(kind)) {}

  void Note(const std::string& what) { Journal().push_back(Object().Path() + ":" + kind_ + " " + what); }
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  void OnFirstActivated() override { Note("first"); }

 private:
  std::string kind_;
};

class Probe : public Journaled {
 public:
  Probe() : Journaled("Probe") {}
  static void Describe(engine::TypeBuilder<Probe>&) {}
};

class Recipe : public engine::Asset {
 public:
  int servings = 0;
  std::string title;
  const Recipe* follows = nullptr;

  static void Describe(engine::TypeBuilder<Recipe>& type) {
    type.Field("servings", &Recipe::servings)
        .Field("title", &Recipe::title)
        .Field("follows", &Recipe::follows);
  }
};

// An asset of another kind, for a recipe field given the wrong one.
class Token : public engine::Asset {
 public:
  int weight = 0;
  static void Describe(engine::TypeBuilder<Token>& type) { type.Field("weight", &Token::weight); }
};

struct Slot {
  int count = 0;
  std::string label;
  engine::Handle<engine::SceneObject> anchor;

  static void Describe(engine::TypeBuilder<Slot>& type) {
    type.Field("count", &Slot::count, engine::Bounds{0, 50})
        .Field("label", &Slot::label)
        .Field("anchor", &Slot::anchor);
  }
};

// One field of every kind the scene data can set, and operations for action lists to bind.
class Gadget : public Journaled {
 public:
  Gadget() : Journaled("Gadget") {}

  int count = 0;
  float speed = 0.0f;
  bool armed = false;
  std::string label;
  engine::Vec3 offset;
  engine::Handle<engine::SceneObject> target;
  engine::Handle<Probe> probe;
  engine::Template spawn;
  engine::ActionList onFire;
  engine::SpriteRef icon;
  std::vector<Slot> slots;
  const Recipe* recipe = nullptr;

  // What `target` pointed at while "created" ran: references must be resolved by then.
  engine::SceneObject* targetWhenCreated = nullptr;

  void Ping() { Note("Ping"); }
  void Add(int amount) {
    count += amount;
    Note("Add " + std::to_string(amount));
  }
  void Say(const std::string& text) { Note("Say " + text); }
  void Aim(engine::SceneObject* at) { Note("Aim " + at->Path()); }

  static void Describe(engine::TypeBuilder<Gadget>& type) {
    type.Field("count", &Gadget::count)
        .Field("speed", &Gadget::speed, engine::Bounds{0, 100})
        .Field("armed", &Gadget::armed)
        .Field("label", &Gadget::label)
        .Field("offset", &Gadget::offset, engine::Bounds{-1000, 1000})
        .Field("target", &Gadget::target)
        .Field("probe", &Gadget::probe)
        .Field("spawn", &Gadget::spawn)
        .Field("onFire", &Gadget::onFire)
        .Field("icon", &Gadget::icon)
        .Field("slots", &Gadget::slots)
        .Field("recipe", &Gadget::recipe)
        .Operation("Ping", &Gadget::Ping)
        .Operation("Add", &Gadget::Add)
        .Operation("Say", &Gadget::Say)
        .Operation("Aim", &Gadget::Aim);
  }

 protected:
  void OnCreated() override {
    targetWhenCreated = target.Get();
    Journaled::OnCreated();
  }
};

// A content folder of its own per test, read with the fixture types above.
class ContentFolder : public ::testing::Test {
 protected:
  ContentFolder() {
    registry_.AddComponent<Gadget>("Gadget");
    registry_.AddComponent<Probe>("Probe");
    registry_.AddAsset<Recipe>("Recipe");
    registry_.AddAsset<Token>("Token");
    Journal().clear();
  }

  void Write(const std::string& file, const std::string& json) {
    prefs_test::WriteFile(dir_.Path() / file, json);
  }
  void AddSprite(const std::string& id) {
    std::filesystem::create_directories(dir_.Path() / "sprites");
    prefs_test::WriteFile(dir_.Path() / "sprites" / (id + ".svg"),
                          "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  }

  void Load() { content_ = engine::Content::Load(dir_.Path(), registry_, errors_); }
  bool Build() { return content_->BuildScene(scene_, errors_); }
  // As the game's content check does: the scene is built even after faults in the files, so one
  // pass lists every fault.
  bool LoadAndBuild() {
    Load();
    return Build() && errors_.empty();
  }

  std::string Listing() const {
    std::string text;
    for (const auto& error : errors_) text += "\n  " + error.ToString();
    return errors_.empty() ? "no errors" : text;
  }

  // Lookups throw rather than hand back null, so a missing object fails the test, not the run.
  engine::SceneObject& At(std::string_view path) const {
    if (engine::SceneObject* object = scene_.FindByPath(path)) return *object;
    throw std::runtime_error("no object at " + std::string(path));
  }
  template <class T>
  static T& On(const engine::SceneObject& object) {
    if (T* component = object.Get<T>()) return *component;
    throw std::runtime_error("no such component on " + object.Path());
  }
  template <class T>
  T& On(std::string_view path) const {
    return On<T>(At(path));
  }

  prefs_test::TempDir dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  tidepaw_test::HeadlessScene scene_;
};

}  // namespace content_test
