#include "engine/data/Content.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/PictureSize.h"
#include "engine/data/Prototype.h"

namespace engine {

namespace fs = std::filesystem;

// The top-level objects of one file, as authored.
struct Content::SceneTree {
  std::string file;
  Json json;
};

// A template as authored: its JSON tree, copied into the scene on demand. The first copy reads
// the tree once into a prototype that never runs; every copy after that is made from the
// prototype, object by object and component by component, without reading any data again.
class Content::TemplateData : public TemplateSource {
 public:
  TemplateData(const Content& content, std::string name, std::string file, Json json)
      : content_(content), name_(std::move(name)), file_(std::move(file)), json_(std::move(json)) {}

  const std::string& Name() const override { return name_; }
  const std::string& File() const { return file_; }
  const Json& Tree() const { return json_; }

  SceneObject* Build(Scene& scene, SceneObject* parent, const Placement* placement) const override {
    std::vector<Component*> built;
    SceneObject* copy = nullptr;
    if (const Prototype* prototype = GetPrototype()) {
      copy = prototype->Copy(scene, parent, built);
    } else {
      LoadErrors errors;
      copy = BuildUnstarted(scene, parent, errors, built, &scene);
      for (const auto& error : errors) Log::Error("template copy: " + error.ToString());
    }
    if (copy != nullptr && placement != nullptr) {
      copy->SetWorldPosition(placement->worldPosition);
      copy->SetWorldRotation(placement->rotation);
    }
    scene.RunCreatedAndShown(built);
    return copy;
  }

  // Builds and resolves a copy without running any lifecycle; outer references resolve in
  // `outer`, through `outerIndex` when one is given.
  SceneObject* BuildUnstarted(Scene& scene, SceneObject* parent, LoadErrors& errors,
                              std::vector<Component*>& built, Scene* outer,
                              const PathIndex* outerIndex = nullptr) const {
    ReadContext context(errors);
    context.where.file = file_;
    const std::string cloneName = name_ + "(Clone)";
    SceneObject* copy = content_.BuildTree(scene, parent, json_, context, built, &cloneName);
    context.ResolveAll(Resolver(content_, outer, copy, name_, outerIndex));
    return copy;
  }

  // The prototype's components may hold templates, this one included; letting go of it breaks
  // that ring so the content is freed whole.
  void ReleasePrototype() { prototype_.reset(); }

 private:
  // Null when copies must be read from the data each time: when the template refers to the scene
  // (those references resolve wherever and whenever a copy is made), when it has a fault (each
  // copy reports it), or when one of its component types cannot be copied.
  const Prototype* GetPrototype() const {
    std::call_once(prototypeOnce_, [this] { prototype_ = MakePrototype(); });
    return prototype_.get();
  }

  // Built once without the scene: a reference out of the template is a fault here.
  std::unique_ptr<Prototype> MakePrototype() const {
    auto scene = std::make_unique<Scene>(Scene::TreesOnly{});
    LoadErrors errors;
    std::vector<Component*> built;
    SceneObject* root = BuildUnstarted(*scene, nullptr, errors, built, nullptr);
    if (!errors.empty() || root == nullptr) return nullptr;
    return Prototype::Of(content_.Registry(), std::move(scene));
  }

  const Content& content_;
  std::string name_;
  std::string file_;
  Json json_;
  mutable std::once_flag prototypeOnce_;
  mutable std::unique_ptr<Prototype> prototype_;
};

Vec2 Content::SpriteSize(std::string_view id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? Vec2{} : it->second;
}

Content::Content(fs::path directory, const TypeRegistry& registry)
    : directory_(std::move(directory)), registry_(registry) {}

Content::~Content() {
  for (const auto& [name, data] : templates_) data->ReleasePrototype();
}

std::unique_ptr<Content> Content::Load(const fs::path& directory, const TypeRegistry& registry,
                                       LoadErrors& errors) {
  std::unique_ptr<Content> content(new Content(directory, registry));
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    errors.push_back({{directory.string(), "", ""}, "the content folder does not exist"});
    return content;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(directory, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (fs::is_directory(directory / "sprites", ec))
    for (const auto& entry : fs::directory_iterator(directory / "sprites", ec)) {
      const auto extension = entry.path().extension();
      if (extension == ".svg" || extension == ".png")
        content->sprites_[entry.path().stem().string()] = ReadPictureSize(entry.path());
    }
  if (fs::is_directory(directory / "sounds", ec))
    for (const auto& entry : fs::directory_iterator(directory / "sounds", ec))
      if (entry.path().extension() == ".wav") content->sounds_.insert(entry.path().stem().string());

  ReadContext assetContext(errors);
  for (const auto& file : files) {
    try {
      content->ReadFile(file, errors, assetContext);
    } catch (const Json::exception& error) {
      assetContext.where = {file.filename().string(), "", ""};
      assetContext.Error(std::string("not readable (") + error.what() + ")");
    }
  }
  assetContext.ResolveAll(Resolver(*content, nullptr, nullptr, ""));
  return content;
}

void Content::ReadFile(const fs::path& path, LoadErrors& errors, ReadContext& assetContext) {
  const std::string file = path.filename().string();
  std::ifstream stream(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  Json json;
  if (const std::string fault = ParseJson(text, json); !fault.empty()) {
    errors.push_back({{file, "", ""}, fault});
    return;
  }
  if (!json.is_object()) {
    errors.push_back({{file, "", ""}, "expected an object with \"assets\", \"templates\" or \"objects\""});
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (!value.is_array()) {
      errors.push_back({{file, "", key}, "expected a list, got " + Describe(value)});
      continue;
    }
    if (key == "assets") {
      ReadAssets(file, value, assetContext);
    } else if (key == "objects") {
      sceneTrees_.push_back({file, value});
    } else if (key == "templates") {
      for (const auto& tree : value) {
        const std::string* nameText = TextAt(tree, "name");
        const std::string name = nameText ? *nameText : std::string();
        if (name.empty()) {
          errors.push_back({{file, "", "templates"}, "a template needs a \"name\" text"});
        } else if (templates_.contains(name)) {
          errors.push_back({{file, name, ""}, "a second template named \"" + name + "\""});
        } else {
          templates_[name] = std::make_shared<TemplateData>(*this, name, file, tree);
        }
      }
    } else {
      errors.push_back({{file, "", key}, "unknown section (assets, templates, objects)"});
    }
  }
}

void Content::ReadAssets(const std::string& file, const Json& list, ReadContext& context) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    context.where = {file, "assets[" + std::to_string(i) + "]", ""};
    const std::string* typeText = TextAt(entry, "type");
    const std::string* idText = TextAt(entry, "id");
    if (typeText == nullptr || idText == nullptr) {
      context.Error("an asset needs a \"type\" text and an \"id\" text");
      continue;
    }
    const std::string& id = *idText;
    const std::string& typeName = *typeText;
    context.where.objectPath = id;
    const TypeInfo* type = registry_.Find(typeName);
    if (type == nullptr || !type->makeAsset) {
      context.Error("unknown asset type \"" + typeName + "\"");
      continue;
    }
    if (assetsById_.contains(id)) {
      context.Error("a second asset with id \"" + id + "\"");
      continue;
    }
    std::unique_ptr<Asset> asset = type->makeAsset();
    asset->id = id;
    asset->file = file;
    context.where.field = typeName;
    ReadFields(*type, dynamic_cast<void*>(asset.get()), entry, context, {"type", "id"});
    assetsById_[id] = asset.get();
    assets_.push_back(std::move(asset));
  }
}

SceneObject* Content::BuildTree(Scene& scene, SceneObject* parent, const Json& json, ReadContext& context,
                                std::vector<Component*>& built, const std::string* rename) const {
  // Each key is looked up once: in a scene of many thousand objects each lookup in the data's
  // tree waits on memory.
  const std::string* nameText = TextAt(json, "name");
  if (nameText == nullptr) {
    context.where.field = "";
    context.Error("an object needs a \"name\" text");
    return nullptr;
  }
  const std::string& name = *nameText;
  SceneObject& object = scene.CreateObject(rename ? *rename : name, parent);
  // Scene data is what references point at. Made now, the lifetime sits beside its object in
  // memory; made at the first reference, it would land wherever the resolve pass has got to,
  // and every later handle to the object would read one more block far from it.
  object.GetLifetime();
  // The path grows and shrinks in place as the tree is walked, so no object copies its
  // parent's path.
  std::string& path = context.where.objectPath;
  const std::size_t parentLength = path.size();
  if (parentLength != 0) path += '/';
  path += name;
  context.self = &object;
  const Json* children = nullptr;
  for (const auto& [key, value] : json.items()) {
    context.where.field = key;
    if (key == "name") continue;
    if (key == "shown") {
      bool shown = true;
      Codec<bool>::Read(value, shown, context);
      object.SetShown(shown);
    } else if (key == "position") {
      Vec3 position;
      Codec<Vec3>::Read(value, position, context);
      object.SetLocalPosition(position);
    } else if (key == "rotation") {
      float rotation = 0.0f;
      Codec<float>::Read(value, rotation, context);
      object.SetLocalRotation(rotation);
    } else if (key == "scale") {
      Vec3 scale{1, 1, 1};
      Codec<Vec3>::Read(value, scale, context);
      if (value.is_array() && value.size() == 2) scale.z = 1.0f;
      object.SetLocalScale(scale);
    } else if (key == "components") {
      if (!value.is_array()) {
        context.Error("expected a list of components");
        continue;
      }
      for (const auto& component : value) ReadComponent(object, component, context, built);
    } else if (key == "children") {
      children = &value;
    } else {
      context.Error("unknown key \"" + key +
                    "\" of an object (name, shown, position, rotation, scale, "
                    "components, children)");
    }
  }
  if (children != nullptr) {
    if (!children->is_array()) {
      context.where.field = "children";
      context.Error("expected a list of objects");
    } else {
      for (const auto& child : *children) BuildTree(scene, &object, child, context, built, nullptr);
    }
  }
  path.resize(parentLength);
  context.self = parent;
  return &object;
}

void Content::ReadComponent(SceneObject& object, const Json& json, ReadContext& context,
                            std::vector<Component*>& built) const {
  context.self = &object;
  const std::string* typeText = TextAt(json, "type");
  if (typeText == nullptr) {
    context.where.field = "components";
    context.Error("a component needs a \"type\" text");
    return;
  }
  const std::string& typeName = *typeText;
  context.where.field = typeName;
  const TypeInfo* type = registry_.Find(typeName);
  if (type == nullptr || !type->makeComponent) {
    context.Error("unknown component type \"" + typeName + "\"");
    return;
  }
  Component& component = object.Attach(type->makeComponent());
  component.GetLifetime();  // beside the component, as for objects
  built.push_back(&component);
  ReadFields(*type, dynamic_cast<void*>(&component), json, context, {"type"});
  context.where.field = "";
}

bool Content::BuildScene(Scene& scene, LoadErrors& errors, Lifecycle lifecycle) const {
  std::vector<Component*> built;
  const bool empty = scene.RootCount() == 0;
  if (const Prototype* prototype = empty ? ScenePrototype() : nullptr) {
    prototype->Copy(scene, nullptr, built);
  } else {
    if (!ReadScene(scene, errors, built, TemplateCheck::Run)) return false;
    if (empty) {
      const std::lock_guard lock(scenePrototypeMutex_);
      if (scenePrototypeState_ == ScenePrototypeState::WaitingForCleanRead)
        scenePrototypeState_ = ScenePrototypeState::MakeAtNextBuild;
    }
  }
  if (lifecycle == Lifecycle::Run) {
    scene.RunCreatedAndShown(built);
    scene.RunFirstActivations();
  }
  return true;
}

bool Content::ReadScene(Scene& scene, LoadErrors& errors, std::vector<Component*>& built,
                        TemplateCheck check) const {
  const std::size_t errorsBefore = errors.size();
  ReadContext context(errors);
  for (const auto& tree : sceneTrees_) {
    context.where = {tree.file, "", ""};
    for (const auto& object : tree.json) BuildTree(scene, nullptr, object, context, built, nullptr);
  }
  // Nothing is made or destroyed in the scene from here until the lifecycle runs.
  const PathIndex index(scene);
  context.ResolveAll(Resolver(*this, &scene, nullptr, "", &index));

  // Test-build every template in a scratch scene, its outer references against this scene.
  if (check == TemplateCheck::Run)
    for (const auto& [name, data] : templates_) {
      Scene scratch(Scene::TreesOnly{});
      std::vector<Component*> ignored;
      data->BuildUnstarted(scratch, nullptr, errors, ignored, &scene, &index);
    }
  return errors.size() == errorsBefore;
}

// Built into an empty scene, the data comes out the same every time, so from the second such
// build on the scene is copied from one read kept for that: no data is read again and no path
// looked up again. The first build does not keep one, so a game that builds its scene once, as
// every launch does, pays neither the time nor the memory.
const Prototype* Content::ScenePrototype() const {
  const std::lock_guard lock(scenePrototypeMutex_);
  if (scenePrototypeState_ != ScenePrototypeState::MakeAtNextBuild) return scenePrototype_.get();
  scenePrototypeState_ = ScenePrototypeState::Settled;
  auto scene = std::make_unique<Scene>(Scene::TreesOnly{});
  LoadErrors errors;
  std::vector<Component*> built;
  // The clean read before this one test-built the templates against the same data.
  if (ReadScene(*scene, errors, built, TemplateCheck::Skip))
    scenePrototype_ = Prototype::Of(registry_, std::move(scene));
  return scenePrototype_.get();
}

void Content::StartScene(Scene& scene) {
  // The walk visits objects in the order they were built, so the lifecycle order is the same as
  // with Lifecycle::Run.
  std::vector<Component*> components;
  scene.Walk([&](SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) components.push_back(&object.ComponentAt(i));
  });
  scene.RunCreatedAndShown(components);
  scene.RunFirstActivations();
}

const Asset* Content::FindAsset(std::string_view id) const {
  auto it = assetsById_.find(id);
  return it == assetsById_.end() ? nullptr : it->second;
}

Template Content::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? Template() : Template(it->second);
}

std::vector<std::string> Content::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, data] : templates_) names.push_back(name);
  return names;
}

std::string Content::SceneFileOf(std::string_view topLevelName) const {
  for (const auto& tree : sceneTrees_)
    for (const auto& object : tree.json)
      if (const std::string* name = TextAt(object, "name"); name && *name == topLevelName) return tree.file;
  return "";
}

fs::path Content::SpriteFile(std::string_view id) const {
  const fs::path svg = directory_ / "sprites" / (std::string(id) + ".svg");
  return fs::exists(svg) ? svg : directory_ / "sprites" / (std::string(id) + ".png");
}

}  // namespace engine
