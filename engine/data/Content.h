#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/data/Asset.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

class Prototype;

// Everything a content folder holds: assets, templates, the scene tree and the sprite files.
// Every *.json file of the folder may carry "assets", "templates" and "objects" lists. The content
// must outlive every scene built from it: templates and assets are shared by reference.
class Content {
 public:
  enum class Lifecycle { Run, Skip };

  ~Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  // Reads the folder; faults go to `errors`, each with its file, object path and field.
  static std::unique_ptr<Content> Load(const std::filesystem::path& directory, const TypeRegistry& registry,
                                       LoadErrors& errors);

  // Builds every object, then resolves every reference, then (with Lifecycle::Run) runs the
  // lifecycle up to the first activations. Templates are test-built too, so a fault inside one
  // is found before the game starts. Answers false, and runs nothing, when anything was wrong.
  bool BuildScene(Scene& scene, LoadErrors& errors, Lifecycle lifecycle = Lifecycle::Run) const;

  // Runs the lifecycle of a scene built with Lifecycle::Skip, once its checks have passed.
  static void StartScene(Scene& scene);

  const Asset* FindAsset(std::string_view id) const;
  template <class T>
  std::vector<const T*> AssetsOf() const {
    std::vector<const T*> found;
    for (const auto& asset : assets_)
      if (auto* typed = dynamic_cast<const T*>(asset.get())) found.push_back(typed);
    return found;
  }
  Template FindTemplate(std::string_view name) const;
  // Every template's name, in name order.
  std::vector<std::string> TemplateNames() const;
  bool HasSprite(std::string_view id) const { return sprites_.find(id) != sprites_.end(); }
  // The sprite's own size in its file's units; zero when the file does not say.
  Vec2 SpriteSize(std::string_view id) const;
  std::filesystem::path SpriteFile(std::string_view id) const;
  bool HasSound(std::string_view id) const { return sounds_.contains(std::string(id)); }
  // The file that holds the scene object at that path (for a part of a template copy, the file
  // of the copy); empty when no file does.
  std::string SceneFileOf(std::string_view objectPath) const;
  const std::filesystem::path& Directory() const { return directory_; }
  const TypeRegistry& Registry() const { return registry_; }

 private:
  class TemplateData;
  class Overrides;
  struct SceneTree;
  // The name an object is built under and the name its path takes; empty takes the data's name.
  struct Naming {
    std::string_view object;
    std::string_view path;
  };
  using Included = std::pair<const std::string, Json>;

  Content(std::filesystem::path directory, const TypeRegistry& registry);
  // `file` is named from the content folder ("items.json", "scene/World/Home.json").
  void ReadFile(const std::string& file, LoadErrors& errors, ReadContext& assetContext);
  void ReadAssets(const std::string& file, const Json& list, ReadContext& context);
  void AddTemplate(const std::string& file, const Json& tree, LoadErrors& errors);
  // Reads the files that the includes of an object list (and of its objects' children) name, and
  // notes the file of every object; `parentPath` is the path of the list's object, if any.
  void ReadIncludes(const std::string& file, const Json& list, const std::string& parentPath, bool note,
                    LoadErrors& errors);
  // Reads the file that an include entry of `from` names, which must hold only a `section` list;
  // null when it cannot be read (the fault is reported at `objectPath`, the list's object if any).
  const Included* Include(const std::string& from, const Json& entry, const std::string& objectPath,
                          const char* section, LoadErrors& errors);
  // Whether the file `name` lies inside the folder, links on its way followed; `status` is its own.
  bool StaysInside(const std::string& name, std::filesystem::file_status& status) const;
  void ReportUnincluded(LoadErrors& errors) const;
  void BuildList(Scene& scene, SceneObject* parent, const Json& list, ReadContext& context,
                 std::vector<Component*>& built, Overrides* overrides) const;
  SceneObject* BuildTree(Scene& scene, SceneObject* parent, const Json& json, ReadContext& context,
                         std::vector<Component*>& built, Naming naming, Overrides* overrides) const;
  SceneObject* BuildCopy(Scene& scene, SceneObject* parent, const Json& json, const std::string& source,
                         ReadContext& context, std::vector<Component*>& built, Naming naming,
                         Overrides* outer) const;
  void ReadComponent(SceneObject& object, const Json& json, ReadContext& context,
                     std::vector<Component*>& built, Overrides* overrides) const;
  enum class TemplateCheck { Run, Skip };
  // Reads the scene data into `scene`, and with TemplateCheck::Run test-builds every template
  // against it; false on any fault.
  bool ReadScene(Scene& scene, LoadErrors& errors, std::vector<Component*>& built, TemplateCheck check) const;
  // Null until a build has read the scene data cleanly into an empty scene; then made at the next.
  const Prototype* ScenePrototype() const;

  std::filesystem::path directory_;
  const TypeRegistry& registry_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::map<std::string, const Asset*, std::less<>> assetsById_;
  std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> templates_;
  std::vector<SceneTree> sceneTrees_;
  // Every included file by its name, holding the one list it was included for.
  std::map<std::string, Json, std::less<>> included_;
  // The file of every scene object written in the data, by its path.
  std::map<std::string, std::string, std::less<>> fileOfObject_;
  std::map<std::string, Vec2, std::less<>> sprites_;
  std::set<std::string> sounds_;
  enum class ScenePrototypeState { WaitingForCleanRead, MakeAtNextBuild, Settled };
  // Last, so that it goes first: its components may hold assets and templates of the above.
  mutable std::mutex scenePrototypeMutex_;
  mutable ScenePrototypeState scenePrototypeState_ = ScenePrototypeState::WaitingForCleanRead;
  mutable std::unique_ptr<Prototype> scenePrototype_;  // null when Settled without one
};

}  // namespace engine
