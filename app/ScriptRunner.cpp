#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/items/Inventory.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Splits "rest of line" into its words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

bool ParseInt(const std::string& text, long& out) {
  auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && ptr == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// Where a finger would press an object: the middle of its interface rect or of its collider,
// else its position.
engine::Vec3 CentreOf(const engine::SceneObject& object) {
  if (const auto* rect = object.Get<engine::UiRect>()) {
    const engine::Box box = rect->LocalBox();
    return object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  }
  const auto* collider = object.Get<engine::Collider2D>();
  if (const std::vector<engine::Vec2> outline =
          collider ? collider->WorldOutline() : std::vector<engine::Vec2>{};
      !outline.empty()) {
    engine::Vec2 low = outline.front(), high = outline.front();
    for (const engine::Vec2 p : outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
  }
  return object.WorldPosition();
}

}  // namespace

int ScriptRunner::Run(std::istream& script, const std::string& name) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string command = Trim(line.substr(0, line.find('#')));
    if (command.empty()) continue;
    const std::string failure = Execute(command);
    if (!failure.empty()) {
      std::cerr << name << ":" << number << ": " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

long ScriptRunner::CountInInventory(const std::string& item) const {
  const game::Inventory* inventory = game::Inventory::Instance;
  if (inventory == nullptr) return -1;
  long found = 0;
  for (const auto& stack : inventory->items)
    if (stack && stack->ItemData->Name == item) found += stack->Count;
  return found;
}

void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count; ++i) session_.Scene().Tick(kFrame);
}

engine::SceneObject* ScriptRunner::Find(const std::string& path) const {
  engine::Scene& scene = session_.Scene();
  engine::SceneObject* current = nullptr;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    long index = 0;
    if (const auto open = step.rfind('['); open != std::string::npos && step.back() == ']') {
      if (!ParseInt(step.substr(open + 1, step.size() - open - 2), index)) return nullptr;
      step = step.substr(0, open);
    }
    engine::SceneObject* next = nullptr;
    const std::size_t count = current ? current->ChildCount() : scene.RootCount();
    for (std::size_t i = 0; i < count && !next; ++i) {
      engine::SceneObject& candidate = current ? current->Child(i) : scene.Root(i);
      if (candidate.Name() == step && index-- == 0) next = &candidate;
    }
    if (next == nullptr) return nullptr;
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

std::string ScriptRunner::Press(engine::Vec3 world, engine::Vec3 releaseWorld, int steps) {
  const engine::Camera* camera = engine::Camera::Main;
  if (camera == nullptr) return "the scene has no camera to aim with";
  engine::Input& input = session_.Scene().GetPlatform().input;
  const engine::Vec2 from = camera->WorldToScreen(world);
  const engine::Vec2 to = camera->WorldToScreen(releaseWorld);
  input.Push({0, engine::PointerPhase::Down, from.x, from.y});
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    input.Push({0, engine::PointerPhase::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frames(1);
  }
  input.Push({0, engine::PointerPhase::Up, to.x, to.y});
  Frames(1);
  return "";
}

std::string ScriptRunner::Execute(const std::string& line) {
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
  const std::vector<std::string> words = Words(rest);

  if (verb == "tap") {
    engine::SceneObject* object = Find(rest);
    if (object == nullptr) return "tap: no object at \"" + rest + "\"";
    return Press(CentreOf(*object), CentreOf(*object), 0);
  }
  if (verb == "tap-at") {
    float x = 0.0f, y = 0.0f;
    if (words.size() != 2 || !ParseFloat(words[0], x) || !ParseFloat(words[1], y)) return "tap-at needs X Y";
    return Press({x, y, 0.0f}, {x, y, 0.0f}, 0);
  }
  if (verb == "drag") {
    if (words.size() != 2) return "drag needs two paths";
    engine::SceneObject* from = Find(words[0]);
    engine::SceneObject* to = Find(words[1]);
    if (from == nullptr) return "drag: no object at \"" + words[0] + "\"";
    if (to == nullptr) return "drag: no object at \"" + words[1] + "\"";
    return Press(CentreOf(*from), CentreOf(*to), 12);
  }
  if (verb == "wait") {
    float seconds = 0.0f;
    if (words.size() != 1 || !ParseFloat(words[0], seconds) || seconds < 0.0f) return "wait needs SECONDS";
    Frames(static_cast<long>(seconds / kFrame + 0.5f));
    return "";
  }
  if (verb == "frames") {
    long count = 0;
    if (words.size() != 1 || !ParseInt(words[0], count) || count < 0) return "frames needs N";
    Frames(count);
    return "";
  }
  if (verb == "expect-count") {
    long expected = 0;
    const std::size_t last = rest.find_last_of(" \t");
    if (last == std::string::npos || !ParseInt(rest.substr(last + 1), expected))
      return "expect-count needs ITEM N";
    const std::string item = Trim(rest.substr(0, last));
    const long found = CountInInventory(item);
    if (found != expected)
      return "expect-count " + item + " " + std::to_string(expected) + " failed: found " +
             std::to_string(found);
    return "";
  }
  if (verb == "wait-for-count") {
    long expected = 0;
    float seconds = 0.0f;
    const std::size_t last = rest.find_last_of(" \t");
    const std::size_t middle = last == std::string::npos ? last : rest.find_last_of(" \t", last - 1);
    if (middle == std::string::npos || !ParseInt(rest.substr(middle + 1, last - middle - 1), expected) ||
        !ParseFloat(rest.substr(last + 1), seconds))
      return "wait-for-count needs ITEM N SECONDS";
    const std::string item = Trim(rest.substr(0, middle));
    for (long frame = 0; CountInInventory(item) != expected; ++frame) {
      if (static_cast<float>(frame) * kFrame > seconds)
        return "wait-for-count " + item + " " + std::to_string(expected) + " failed: still " +
               std::to_string(CountInInventory(item)) + " after " + words.back() + " s";
      Frames(1);
    }
    return "";
  }
  if (verb == "expect-pref") {
    if (words.size() != 2) return "expect-pref needs KEY VALUE";
    engine::PrefsStore& prefs = session_.Scene().Prefs();
    long expectedInt = 0;
    const bool isInt = ParseInt(words[1], expectedInt);
    const std::string found = prefs.HasKey(words[0])
                                  ? (isInt ? std::to_string(prefs.GetInt(words[0])) : prefs.GetText(words[0]))
                                  : "(absent)";
    if (found != words[1]) return "expect-pref " + words[0] + " " + words[1] + " failed: found " + found;
    return "";
  }
  if (verb == "expect-active") {
    if (words.size() != 2 || (words[1] != "true" && words[1] != "false"))
      return "expect-active needs PATH true|false";
    engine::SceneObject* object = Find(words[0]);
    const bool active = object != nullptr && object->IsActiveInScene();
    if (active != (words[1] == "true"))
      return "expect-active " + words[0] + " " + words[1] + " failed: " +
             (object ? std::string(active ? "active" : "not active") : std::string("no such object"));
    return "";
  }
  if (verb == "expect-near") {
    float x = 0.0f, y = 0.0f;
    if (words.size() != 3 || !ParseFloat(words[1], x) || !ParseFloat(words[2], y))
      return "expect-near needs PATH X Y";
    engine::SceneObject* object = Find(words[0]);
    if (object == nullptr) return "expect-near: no object at \"" + words[0] + "\"";
    const engine::Vec3 at = object->WorldPosition();
    // Within a step of the cat's stride: where it stops, not the exact float.
    constexpr float kNear = 0.3f;
    if (std::abs(at.x - x) > kNear || std::abs(at.y - y) > kNear)
      return "expect-near " + words[0] + " failed: it is at " + std::to_string(at.x) + " " +
             std::to_string(at.y);
    return "";
  }
  if (verb == "screenshot") {
    if (rest.empty()) return "screenshot needs FILE";
    if (!screenshot_(rest)) return "screenshot " + rest + " could not be written";
    return "";
  }
  if (verb == "set-pref") {
    const std::size_t gap = rest.find_first_of(" \t");
    if (gap == std::string::npos) return "set-pref needs KEY VALUE";
    const std::string key = rest.substr(0, gap);
    const std::string value = Trim(rest.substr(gap));
    engine::PrefsStore& prefs = session_.Scene().Prefs();
    long number = 0;
    if (!ParseInt(value, number)) {
      prefs.SetText(key, value);
      return "";
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return "set-pref: " + value + " is out of the 32-bit range";
    prefs.SetInt(key, static_cast<int>(number));
    return "";
  }
  if (verb == "restart") {
    session_.Restart();
    if (!session_.Ok()) return "restart: the scene could not be built again";
    return "";
  }
  return "unknown command \"" + verb + "\"";
}

}  // namespace app
