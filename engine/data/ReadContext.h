#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Vec3.h"
#include "engine/data/LoadError.h"

namespace engine {

class Asset;
class Component;
class Content;
class Scene;
class SceneObject;
class TypeRegistry;

// Every object of a scene by its parent and name, taken once, for a build that resolves a great
// many paths: looking each step up among the siblings by name would cost, over a whole build,
// the square of the objects side by side. It answers as Scene::FindByPath would and holds only
// while no object of the scene is made, renamed or destroyed.
class PathIndex {
 public:
  explicit PathIndex(const Scene& scene);
  PathIndex(const PathIndex&) = delete;
  PathIndex& operator=(const PathIndex&) = delete;

  SceneObject* Find(std::string_view path) const;

 private:
  // One child under its parent, in an open table: a lookup reads one entry, not a chain of nodes,
  // which keeps a build of many objects from waiting on memory for each step of each path.
  struct Entry {
    std::size_t hash = 0;
    const SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
  };
  static std::size_t Hash(const SceneObject* parent, std::string_view name);
  // Keeps the first child of a name, the one a path step takes.
  void Insert(const SceneObject& parent, SceneObject& child);
  SceneObject* Lookup(const SceneObject& parent, std::string_view name) const;
  SceneObject* Child(const SceneObject& parent, std::string_view path) const;

  // Top-level objects may share a name; a path is tried under each of them in turn.
  std::unordered_map<std::string_view, std::vector<SceneObject*>> roots_;
  std::vector<Entry> children_;  // a power of two long, at most half full
};

// The scene copy of a template that a reference was written in: a path whose first step is the
// template's name leads into that copy, as it does in a copy made while the game runs.
struct CopyScope {
  SceneObject* root = nullptr;
  std::string_view templateName;
};

// Answers the references of a freshly built tree once every object of it exists. Paths are
// tried inside the tree being built first (its top object is named as authored), then in the
// scene. "." is the object that holds the field and "./A/B" a path below it.
class Resolver {
 public:
  // With an index, paths into the scene are looked up there; it must be of `scene`.
  Resolver(const Content& content, Scene* scene, SceneObject* buildRoot, std::string buildRootName,
           const PathIndex* index = nullptr);

  SceneObject* FindObject(std::string_view path, SceneObject* self) const;
  // The fault of a path that FindObject did not find.
  static std::string NoObjectAt(std::string_view path);
  // "Path:Type" names the first component of that registered type (or derived) on the object;
  // a bare "Path" the first component that `accepts`.
  Component* FindComponent(std::string_view reference, SceneObject* self,
                           const std::function<bool(Component&)>& accepts, std::string& whyNot) const;
  const Asset* FindAsset(std::string_view id) const;
  Template FindTemplate(std::string_view name) const;
  bool HasSprite(std::string_view id) const;
  Vec2 SpriteSize(std::string_view id) const;
  bool HasSound(std::string_view id) const;
  const TypeRegistry& Registry() const;

  // The copy that the references resolved next were written in; none by default.
  void EnterCopy(CopyScope copy) const { copy_ = copy; }

  // In a build with a scene index, the object that the path of `reference` (the text before a
  // ":Type") names from `self`, looked up ahead of the resolve that will ask for it; nullptr
  // when it names nothing, and always without an index.
  SceneObject* LookAhead(std::string_view reference, SceneObject* self) const;
  // What LookAhead answered, for the resolve that runs next: its lookup of that very path from
  // that object takes the answer instead of looking again. Nothing is made, renamed or destroyed
  // while a resolve pass runs, so the answer holds. The text must outlive that resolve; an empty
  // one expects nothing.
  void Expect(std::string_view reference, SceneObject* self, SceneObject* object) const;

 private:
  static std::string_view PathOf(std::string_view reference) {
    return reference.substr(0, reference.rfind(':'));
  }

  const Content& content_;
  Scene* scene_;
  SceneObject* buildRoot_;
  std::string buildRootName_;
  const PathIndex* index_;
  struct Expected {
    std::string_view path;
    SceneObject* self = nullptr;
    SceneObject* object = nullptr;
  };
  mutable std::optional<Expected> expected_;
  mutable CopyScope copy_;
};

// The state of one read of scene data: the current place, the faults found so far and the
// references waiting for the resolve pass.
class ReadContext {
 public:
  // Runs in the resolve pass with the text queued with it (a reference as written, or nothing).
  using Deferred = std::function<void(const std::string& text, const Resolver&, ReadContext&)>;

  explicit ReadContext(LoadErrors& errors) : errors_(errors) {}

  DataLocation where;
  SceneObject* self = nullptr;           // the object whose fields are being read
  CopyScope copy;                        // the template copy they are read in, if any
  std::vector<std::string_view> copied;  // the templates copied so far, by name

  void Error(std::string message) { errors_.push_back({where, std::move(message)}); }
  // Queues a resolve; it runs with the place and object it was queued at.
  void Defer(Deferred resolve, std::string_view text = {});
  void ResolveAll(const Resolver& resolver);
  bool HasErrors() const { return !errors_.empty(); }
  std::size_t ErrorCount() const { return errors_.size(); }

 private:
  // A stretch of `texts_`. Scene data of 4 GB would never load, so 32 bits hold any place in it.
  struct Span {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
  };
  struct Pending {
    Span file;
    Span objectPath;
    Span field;
    Span text;
    SceneObject* self;
    CopyScope copy;
    Deferred resolve;
  };
  Span Keep(std::string_view text);
  std::string_view Text(Span span) const { return std::string_view(texts_).substr(span.at, span.size); }

  LoadErrors& errors_;
  std::vector<Pending> deferred_;
  // The texts of the queue, one after another in one block: a build of many thousand references
  // would otherwise make and free a block for each path and field it copies. A resolve queued at
  // the same file and object as the one before shares its texts.
  std::string texts_;
};

// Appends a sub-field ("[3]", ".count") to the current field for the duration of a read.
class FieldScope {
 public:
  FieldScope(ReadContext& context, std::string_view suffix) : context_(context), saved_(context.where.field) {
    context.where.field += suffix;
  }
  ~FieldScope() { context_.where.field = saved_; }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  ReadContext& context_;
  std::string saved_;
};

}  // namespace engine
