#include "engine/data/ReadContext.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"

namespace engine {

PathIndex::PathIndex(const Scene& scene) {
  std::vector<std::pair<SceneObject*, SceneObject*>> pairs;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    SceneObject& root = scene.Root(i);
    roots_[root.Name()].push_back(&root);
  }
  scene.Walk([&](SceneObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) pairs.emplace_back(&object, &object.Child(i));
  });
  // A power of two lets a mask wrap the position, and twice the number of pairs leaves empty
  // entries, without which a search for a missing name would never end. 20 pairs need at least 40
  // entries and get 64.
  std::size_t size = 16;
  while (size < 2 * pairs.size()) size *= 2;
  children_.resize(size);
  // Pairs come in child order, so of two siblings with one name the earlier goes in first and
  // stays.
  for (const auto& [parent, child] : pairs) Insert(*parent, *child);
}

std::size_t PathIndex::Hash(const SceneObject* parent, std::string_view name) {
  return std::hash<std::string_view>()(name) ^ (std::hash<const void*>()(parent) * 0x9e3779b97f4a7c15ULL);
}

void PathIndex::Insert(const SceneObject& parent, SceneObject& child) {
  const std::size_t hash = Hash(&parent, child.Name());
  const std::size_t mask = children_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Entry& entry = children_[i];
    if (entry.child == nullptr) {
      entry = {hash, &parent, &child};
      return;
    }
    if (entry.hash == hash && entry.parent == &parent && entry.child->Name() == child.Name()) return;
  }
}

SceneObject* PathIndex::Lookup(const SceneObject& parent, std::string_view name) const {
  const std::size_t hash = Hash(&parent, name);
  const std::size_t mask = children_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& entry = children_[i];
    // Nothing is ever taken out of the table, so an empty entry proves the name is not there.
    if (entry.child == nullptr) return nullptr;
    if (entry.hash == hash && entry.parent == &parent && entry.child->Name() == name) return entry.child;
  }
}

SceneObject* PathIndex::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  auto it = roots_.find(path.substr(0, slash));
  if (it == roots_.end()) return nullptr;
  for (SceneObject* root : it->second) {
    if (slash == std::string_view::npos) return root;
    // With two top objects named "A", "A/B" is found under the second when the first has no such
    // child.
    if (SceneObject* found = Child(*root, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* PathIndex::Child(const SceneObject& parent, std::string_view path) const {
  SceneObject* current = const_cast<SceneObject*>(&parent);
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    current = Lookup(*current, path.substr(0, slash));
    if (current == nullptr) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current;
}

Resolver::Resolver(const Content& content, Scene* scene, SceneObject* buildRoot, std::string buildRootName,
                   const PathIndex* index)
    : content_(content),
      scene_(scene),
      buildRoot_(buildRoot),
      buildRootName_(std::move(buildRootName)),
      index_(index) {}

SceneObject* Resolver::FindObject(std::string_view path, SceneObject* self) const {
  if (expected_ && expected_->path == path && expected_->self == self) return expected_->object;
  if (path == ".") return self;
  if (path.starts_with("./")) return self ? self->Find(path.substr(2)) : nullptr;
  if (copy_.root != nullptr) {
    const std::size_t slash = path.find('/');
    if (path.substr(0, slash) == copy_.templateName)
      return slash == std::string_view::npos ? copy_.root : copy_.root->Find(path.substr(slash + 1));
  }
  if (buildRoot_ != nullptr) {
    const std::size_t slash = path.find('/');
    if (path.substr(0, slash) == buildRootName_)
      return slash == std::string_view::npos ? buildRoot_ : buildRoot_->Find(path.substr(slash + 1));
  }
  if (index_ != nullptr) return index_->Find(path);
  return scene_ ? scene_->FindByPath(path) : nullptr;
}

std::string Resolver::NoObjectAt(std::string_view path) {
  std::string fault = "no object at path \"" + std::string(path) + "\"";
  const std::string padded = "/" + std::string(path) + "/";
  if (padded.find("/../") != std::string::npos)
    fault += ": a path leads down, from \".\" or from a top-level object, never up with \"..\"";
  return fault;
}

SceneObject* Resolver::LookAhead(std::string_view reference, SceneObject* self) const {
  if (index_ == nullptr) return nullptr;
  SceneObject* object = FindObject(PathOf(reference), self);
  // A reference to a component reads the object's first component next: ask for it now too.
  if (object != nullptr && object->ComponentCount() > 0) __builtin_prefetch(&object->ComponentAt(0));
  return object;
}

void Resolver::Expect(std::string_view reference, SceneObject* self, SceneObject* object) const {
  expected_ = index_ == nullptr || reference.empty()
                  ? std::nullopt
                  : std::optional<Expected>({PathOf(reference), self, object});
}

Component* Resolver::FindComponent(std::string_view reference, SceneObject* self,
                                   const std::function<bool(Component&)>& accepts,
                                   std::string& whyNot) const {
  const std::size_t colon = reference.rfind(':');
  const std::string_view path = reference.substr(0, colon);
  const std::string_view type =
      colon == std::string_view::npos ? std::string_view{} : reference.substr(colon + 1);
  SceneObject* object = FindObject(path, self);
  if (object == nullptr) {
    whyNot = NoObjectAt(path);
    return nullptr;
  }
  if (!type.empty() && Registry().Find(type) == nullptr) {
    whyNot = "unknown component type \"" + std::string(type) + "\" in \"" + std::string(reference) + "\"";
    return nullptr;
  }
  for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
    Component& component = object->ComponentAt(i);
    if ((type.empty() || Registry().IsOfType(component, type)) && accepts(component)) return &component;
  }
  whyNot =
      "object \"" + std::string(path) + "\" has no component " +
      (type.empty() ? std::string("of the kind this field takes") : std::string(type) + " that fits here");
  return nullptr;
}

const Asset* Resolver::FindAsset(std::string_view id) const { return content_.FindAsset(id); }
Template Resolver::FindTemplate(std::string_view name) const { return content_.FindTemplate(name); }
bool Resolver::HasSprite(std::string_view id) const { return content_.HasSprite(id); }
Vec2 Resolver::SpriteSize(std::string_view id) const { return content_.SpriteSize(id); }
bool Resolver::HasSound(std::string_view id) const { return content_.HasSound(id); }
const TypeRegistry& Resolver::Registry() const { return content_.Registry(); }

ReadContext::Span ReadContext::Keep(std::string_view text) {
  // Offsets stay right when `texts_` grows and moves; views into it would not.
  const Span span{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
  texts_ += text;
  return span;
}

void ReadContext::Defer(Deferred resolve, std::string_view text) {
  Pending pending{{}, {}, {}, {}, self, copy, std::move(resolve)};
  if (!deferred_.empty() && Text(deferred_.back().objectPath) == where.objectPath &&
      Text(deferred_.back().file) == where.file) {
    pending.file = deferred_.back().file;
    pending.objectPath = deferred_.back().objectPath;
  } else {
    pending.file = Keep(where.file);
    pending.objectPath = Keep(where.objectPath);
  }
  pending.field = Keep(where.field);
  pending.text = Keep(text);
  deferred_.push_back(std::move(pending));
}

void ReadContext::ResolveAll(const Resolver& resolver) {
  std::string text;
  // The references of a large scene point all over its memory, and each step of a lookup waits
  // for it. Looking a block of paths up back to back, before any of them is resolved, lets those
  // waits overlap, since no lookup depends on another; each resolve then takes its answer.
  constexpr std::size_t kBlock = 32;
  std::array<SceneObject*, kBlock> ahead{};
  std::size_t blockStart = 0;
  std::size_t blockEnd = 0;
  // Resolving may queue more (nested references), so drain by index.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    if (i == blockEnd) {
      blockStart = i;
      blockEnd = std::min(deferred_.size(), i + kBlock);
      for (std::size_t j = blockStart; j < blockEnd; ++j) {
        resolver.EnterCopy(deferred_[j].copy);
        ahead[j - blockStart] = resolver.LookAhead(Text(deferred_[j].text), deferred_[j].self);
      }
    }
    // Moved out: a nested reference queued below may move the list.
    Pending pending = std::move(deferred_[i]);
    where.file = Text(pending.file);
    where.objectPath = Text(pending.objectPath);
    where.field = Text(pending.field);
    text = Text(pending.text);
    self = pending.self;
    copy = pending.copy;
    resolver.EnterCopy(copy);
    resolver.Expect(text, self, ahead[i - blockStart]);
    pending.resolve(text, resolver, *this);
  }
  resolver.Expect({}, nullptr, nullptr);
  resolver.EnterCopy({});
  copy = {};
  deferred_.clear();
  texts_.clear();
}

}  // namespace engine
