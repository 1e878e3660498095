#include "engine/data/Content.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/PictureSize.h"
#include "engine/data/Prototype.h"

namespace engine {

namespace fs = std::filesystem;

// The file that holds the scene, by its includes; every other file of its folder must be included.
constexpr const char* kSceneIndex = "scene/index.json";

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
    SceneObject* copy = content_.BuildTree(scene, parent, json_, context, built, {cloneName, {}}, nullptr);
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

// What a template copy in the scene changes of its template: per object of the copy, its shown
// flag and placement, and per component the fields named. Written as references are, "./IP" an
// object below the copy and "./IP:SpriteView" (".:SpriteView" on the copy itself) a component;
// a component override takes the object's first component of exactly that type. Each applies
// once; any not taken by the build names an object or component the template lacks.
class Content::Overrides {
 public:
  Overrides(const TemplateData& source, const Overrides* outer, std::string file, std::size_t rootLength)
      : source_(source), outer_(outer), file_(std::move(file)), rootLength_(rootLength) {}

  const TemplateData& Source() const { return source_; }
  const Overrides* Outer() const { return outer_; }
  const std::string& File() const { return file_; }
  // Whether the object at `objectPath` is the copy's root.
  bool IsRoot(std::string_view objectPath) const { return objectPath.size() == rootLength_; }

  // Reads the "override" object of a copy; faults are reported at the copy.
  void Read(const Json& value, ReadContext& context) {
    if (!value.is_object()) return context.Error("expected an object of overrides, got " + Describe(value));
    for (const auto& [key, fields] : value.items()) {
      FieldScope scope(context, "[\"" + key + "\"]");
      const std::size_t colon = key.find(':');
      const std::string path = key.substr(0, colon);
      const std::string type = colon == std::string::npos ? std::string() : key.substr(colon + 1);
      const bool named = path == "." ? !type.empty() : path.starts_with("./") && path.size() > 2;
      if (!named) {
        context.Error(path == "." ? "the copy's own shown, position, rotation and scale are written beside "
                                    "\"template\", not as an override"
                                  : "an override is named \"./Child\", \"./Child:Type\" or \".:Type\", from "
                                    "the copy down");
        continue;
      }
      if (colon != std::string::npos && type.empty()) {
        context.Error("no component type after \":\"");
        continue;
      }
      if (!fields.is_object()) {
        context.Error("expected an object of the values it changes, got " + Describe(fields));
        continue;
      }
      entries_.push_back({key, path.substr(1), type, &fields});
    }
  }

  // The override of the object at `objectPath` (with an empty `type`) or of its first component
  // of `type`; null when there is none or it was taken already.
  const Json* Take(std::string_view objectPath, std::string_view type) {
    const std::string_view path = objectPath.substr(rootLength_);
    for (Entry& entry : entries_) {
      if (entry.path != path) continue;
      entry.objectFound = true;
      if (entry.type == type && !entry.taken) {
        entry.taken = true;
        return entry.fields;
      }
    }
    return nullptr;
  }

  void ReportUntaken(ReadContext& context, const std::string& templateName) const {
    for (const Entry& entry : entries_) {
      if (entry.taken) continue;
      context.where.field = "override[\"" + entry.key + "\"]";
      const std::string object = "." + entry.path;
      context.Error(!entry.objectFound
                        ? "the template \"" + templateName + "\" has no object \"" + object + "\""
                        : "the object \"" + object + "\" of the template \"" + templateName +
                              "\" has no component " + entry.type);
    }
  }

 private:
  struct Entry {
    std::string key;
    std::string path;  // "" for the copy itself, "/IP" below it
    std::string type;  // empty for the object's own values
    const Json* fields;
    bool taken = false;
    bool objectFound = false;
  };

  const TemplateData& source_;
  const Overrides* outer_;
  std::string file_;
  std::size_t rootLength_;
  std::vector<Entry> entries_;
};

namespace {

// Reads one of the values every object takes besides its name, components and children; false
// when `key` is none of them.
bool ReadPlacement(SceneObject& object, const std::string& key, const Json& value, ReadContext& context) {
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
  } else {
    return false;
  }
  return true;
}

// The content-folder name of the file that `text`, an include of the file `from`, names; empty,
// with `fault` set, when it does not name a .json file from `from`'s folder down.
std::string IncludedName(std::string_view from, std::string_view text, std::string* fault = nullptr) {
  bool fits = text.ends_with(".json") && !text.starts_with('/') && text.find('\\') == std::string_view::npos;
  for (std::string_view rest = text; fits && !rest.empty();) {
    const std::size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    fits = !step.empty() && step != "." && step != "..";
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  if (!fits) {
    if (fault)
      *fault = "the include \"" + std::string(text) +
               "\" must name a .json file from this file's folder down (no \"..\", no leading \"/\")";
    return "";
  }
  const std::size_t slash = from.rfind('/');
  return std::string(slash == std::string_view::npos ? std::string_view{} : from.substr(0, slash + 1)) +
         std::string(text);
}

}  // namespace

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
  const auto read = [&](const std::string& file) {
    try {
      content->ReadFile(file, errors, assetContext);
    } catch (const Json::exception& error) {
      assetContext.where = {file, "", ""};
      assetContext.Error(std::string("not readable (") + error.what() + ")");
    }
  };
  for (const auto& file : files) read(file.filename().string());
  if (fs::is_regular_file(directory / kSceneIndex, ec)) read(kSceneIndex);
  content->ReportUnincluded(errors);
  assetContext.ResolveAll(Resolver(*content, nullptr, nullptr, ""));
  return content;
}

namespace {

// Parses one file; null when it is not a JSON object, with the fault reported.
std::optional<Json> ParseObject(const fs::path& path, const std::string& file, LoadErrors& errors) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << stream.rdbuf();
  const std::string text = std::move(buffer).str();
  Json json;
  if (const std::string fault = ParseJson(text, json); !fault.empty()) {
    errors.push_back({{file, "", ""}, fault});
    return std::nullopt;
  }
  if (!json.is_object()) {
    errors.push_back({{file, "", ""}, "expected an object with \"assets\", \"templates\" or \"objects\""});
    return std::nullopt;
  }
  return json;
}

}  // namespace

void Content::ReadFile(const std::string& file, LoadErrors& errors, ReadContext& assetContext) {
  std::optional<Json> json = ParseObject(directory_ / file, file, errors);
  if (!json) return;
  for (const auto& [key, value] : json->items()) {
    if (!value.is_array()) {
      errors.push_back({{file, "", key}, "expected a list, got " + Describe(value)});
      continue;
    }
    if (key == "assets") {
      ReadAssets(file, value, assetContext);
    } else if (key == "objects") {
      sceneTrees_.push_back({file, value});
      ReadIncludes(file, sceneTrees_.back().json, "", true, errors);
    } else if (key == "templates") {
      for (const auto& tree : value) {
        if (TextAt(tree, "include") == nullptr) {
          AddTemplate(file, tree, errors);
        } else if (const Included* included = Include(file, tree, "", "templates", errors)) {
          for (const auto& inner : included->second) AddTemplate(included->first, inner, errors);
        }
      }
    } else {
      errors.push_back({{file, "", key}, "unknown section (assets, templates, objects)"});
    }
  }
}

void Content::AddTemplate(const std::string& file, const Json& tree, LoadErrors& errors) {
  const std::string* nameText = TextAt(tree, "name");
  const std::string name = nameText ? *nameText : std::string();
  if (name.empty()) {
    errors.push_back({{file, "", "templates"}, "a template needs a \"name\" text"});
  } else if (templates_.contains(name)) {
    errors.push_back({{file, name, ""}, "a second template named \"" + name + "\""});
  } else {
    auto data = std::make_shared<TemplateData>(*this, name, file, tree);
    if (const Json* children = tree.is_object() && tree.contains("children") ? &tree["children"] : nullptr)
      ReadIncludes(file, *children, name, false, errors);
    templates_[name] = std::move(data);
  }
}

void Content::ReadIncludes(const std::string& file, const Json& list, const std::string& parentPath,
                           bool note, LoadErrors& errors) {
  if (!list.is_array()) return;  // the build reports it
  for (const Json& entry : list) {
    if (TextAt(entry, "include") != nullptr) {
      if (const Included* included = Include(file, entry, parentPath, "objects", errors))
        ReadIncludes(included->first, included->second, parentPath, note, errors);
      continue;
    }
    const std::string* name = TextAt(entry, "name");
    if (name == nullptr) continue;
    const std::string path = parentPath.empty() ? *name : parentPath + "/" + *name;
    if (note) fileOfObject_.emplace(path, file);
    if (auto children = entry.find("children"); children != entry.end())
      ReadIncludes(file, *children, path, note, errors);
  }
}

const Content::Included* Content::Include(const std::string& from, const Json& entry,
                                          const std::string& objectPath, const char* section,
                                          LoadErrors& errors) {
  const DataLocation where{from, objectPath, objectPath.empty() ? std::string(section) : "children"};
  if (entry.size() != 1) {
    errors.push_back({where, "an include holds nothing but \"include\""});
    return nullptr;
  }
  std::string fault;
  const std::string name = IncludedName(from, *TextAt(entry, "include"), &fault);
  if (!fault.empty()) {
    errors.push_back({where, fault});
    return nullptr;
  }
  if (included_.contains(name)) {
    errors.push_back({where, "\"" + name + "\" is included a second time"});
    return nullptr;
  }
  // Noted before it is read, so that a file that fails is not also reported as never included.
  Included& included = *included_.emplace(name, Json::array()).first;
  const fs::path path = directory_ / name;
  fs::file_status status;
  if (!StaysInside(name, status)) {
    errors.push_back({where, "\"" + name + "\" leads out of the content folder"});
    return nullptr;
  }
  if (!fs::is_regular_file(status)) {
    errors.push_back({where, "no file \"" + name + "\" to include"});
    return nullptr;
  }
  std::optional<Json> json = ParseObject(path, name, errors);
  if (!json) return nullptr;
  for (const auto& [key, value] : json->items())
    if (key != section || !value.is_array()) {
      errors.push_back({{name, "", key},
                        std::string("a file included into a list of ") + section + " holds only a \"" +
                            section + "\" list"});
      return nullptr;
    }
  if (auto it = json->find(section); it != json->end()) included.second = std::move(*it);
  return &included;
}

bool Content::StaysInside(const std::string& name, fs::file_status& status) const {
  // The name goes down step by step, so only a link on the way can lead out; the whole path is
  // resolved only then, since resolving costs a look-up of every step from the root.
  std::error_code ec;
  fs::path at = directory_;
  for (const auto& step : fs::path(name)) {
    at /= step;
    status = fs::symlink_status(at, ec);
    if (fs::is_symlink(status)) {
      const fs::path inside = fs::weakly_canonical(directory_ / name, ec)
                                  .lexically_relative(fs::weakly_canonical(directory_, ec));
      status = fs::status(directory_ / name, ec);
      return !ec && !inside.empty() && *inside.begin() != "..";
    }
    if (!fs::exists(status)) return true;
  }
  return true;
}

void Content::ReportUnincluded(LoadErrors& errors) const {
  std::error_code ec;
  const fs::path folder = directory_ / fs::path(kSceneIndex).parent_path();
  if (!fs::is_directory(folder, ec)) return;
  std::vector<std::string> missed;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().lexically_relative(directory_).generic_string();
    if (name != kSceneIndex && !included_.contains(name)) missed.push_back(name);
  }
  std::sort(missed.begin(), missed.end());
  for (const std::string& name : missed)
    errors.push_back(
        {{name, "", ""}, std::string("no file includes it: the scene is what ") + kSceneIndex + " includes"});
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

void Content::BuildList(Scene& scene, SceneObject* parent, const Json& list, ReadContext& context,
                        std::vector<Component*>& built, Overrides* overrides) const {
  for (const auto& entry : list) {
    const std::string* include = TextAt(entry, "include");
    if (include == nullptr) {
      BuildTree(scene, parent, entry, context, built, {}, overrides);
      continue;
    }
    // A file that could not be included was reported by Load.
    auto it = included_.find(IncludedName(context.where.file, *include));
    if (it == included_.end()) continue;
    std::string file = std::exchange(context.where.file, it->first);
    BuildList(scene, parent, it->second, context, built, overrides);
    context.where.file = std::move(file);
  }
}

SceneObject* Content::BuildTree(Scene& scene, SceneObject* parent, const Json& json, ReadContext& context,
                                std::vector<Component*>& built, Naming naming, Overrides* overrides) const {
  // Each key is looked up once: in a scene of many thousand objects each lookup in the data's
  // tree waits on memory.
  const std::string* nameText = TextAt(json, "name");
  if (nameText == nullptr) {
    context.where.field = "";
    context.Error("an object needs a \"name\" text");
    return nullptr;
  }
  if (const std::string* source = TextAt(json, "template"))
    return BuildCopy(scene, parent, json, *source, context, built, naming, overrides);
  const std::string_view name = naming.path.empty() ? std::string_view(*nameText) : naming.path;
  SceneObject& object = scene.CreateObject(std::string(naming.object.empty() ? name : naming.object), parent);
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
  if (overrides != nullptr && overrides->IsRoot(path)) context.copy = {&object, overrides->Source().Name()};
  const Json* children = nullptr;
  for (const auto& [key, value] : json.items()) {
    context.where.field = key;
    if (key == "name" || ReadPlacement(object, key, value, context)) continue;
    if (key == "components") {
      if (!value.is_array()) {
        context.Error("expected a list of components");
        continue;
      }
      for (const auto& component : value) ReadComponent(object, component, context, built, overrides);
    } else if (key == "children") {
      children = &value;
    } else {
      context.Error("unknown key \"" + key +
                    "\" of an object (name, shown, position, rotation, scale, "
                    "components, children, template, override)");
    }
  }
  if (overrides != nullptr)
    if (const Json* changed = overrides->Take(path, {})) {
      std::string file = std::exchange(context.where.file, overrides->File());
      for (const auto& [key, value] : changed->items()) {
        context.where.field = key;
        if (!ReadPlacement(object, key, value, context))
          context.Error("unknown key \"" + key +
                        "\": an override of an object changes its shown, position, "
                        "rotation and scale");
      }
      context.where.file = std::move(file);
    }
  if (children != nullptr) {
    if (!children->is_array()) {
      context.where.field = "children";
      context.Error("expected a list of objects");
    } else {
      BuildList(scene, &object, *children, context, built, overrides);
    }
  }
  path.resize(parentLength);
  context.self = parent;
  return &object;
}

// A copy of a template in the scene: the template's tree built under the copy's name, with the
// overrides the copy gives, and the copy's own placement over the template's.
SceneObject* Content::BuildCopy(Scene& scene, SceneObject* parent, const Json& json,
                                const std::string& source, ReadContext& context,
                                std::vector<Component*>& built, Naming naming, Overrides* outer) const {
  const std::string& name = *TextAt(json, "name");
  if (naming.path.empty()) naming.path = name;
  std::string& path = context.where.objectPath;
  const std::size_t parentLength = path.size();
  if (parentLength != 0) path += '/';
  path += naming.path;
  const auto finish = [&](SceneObject* object) {
    path.resize(parentLength);
    context.self = parent;
    return object;
  };
  context.where.field = "template";
  auto it = templates_.find(source);
  if (it == templates_.end()) {
    context.Error("no template named \"" + source + "\"");
    return finish(nullptr);
  }
  const TemplateData& data = *it->second;
  for (const Overrides* enclosing = outer; enclosing != nullptr; enclosing = enclosing->Outer())
    if (&enclosing->Source() == &data) {
      context.Error("the template \"" + source + "\" holds a copy of itself");
      return finish(nullptr);
    }
  Overrides overrides(data, outer, context.where.file, path.size());
  context.copied.push_back(data.Name());
  for (const auto& [key, value] : json.items()) {
    context.where.field = key;
    if (key == "override")
      overrides.Read(value, context);
    else if (key != "name" && key != "template" && key != "shown" && key != "position" && key != "rotation" &&
             key != "scale")
      context.Error("unknown key \"" + key +
                    "\" of a template copy (name, template, shown, position, rotation, scale, override): "
                    "its components and children are the template's, changed by \"override\"");
  }
  path.resize(parentLength);
  std::string file = std::exchange(context.where.file, data.File());
  const CopyScope enclosingCopy = context.copy;
  SceneObject* object = BuildTree(scene, parent, data.Tree(), context, built, naming, &overrides);
  context.copy = enclosingCopy;
  context.where.file = std::move(file);
  if (object == nullptr) return finish(nullptr);
  if (parentLength != 0) path += '/';
  path += naming.path;
  context.self = object;
  for (const auto& [key, value] : json.items()) {
    context.where.field = key;
    ReadPlacement(*object, key, value, context);
  }
  overrides.ReportUntaken(context, source);
  return finish(object);
}

void Content::ReadComponent(SceneObject& object, const Json& json, ReadContext& context,
                            std::vector<Component*>& built, Overrides* overrides) const {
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
  void* self = dynamic_cast<void*>(&component);
  const Json* changed = overrides ? overrides->Take(context.where.objectPath, typeName) : nullptr;
  ReadFields(*type, self, json, context, {"type"}, changed);
  if (changed != nullptr) {
    std::string file = std::exchange(context.where.file, overrides->File());
    ReadFields(*type, self, *changed, context);
    context.where.file = std::move(file);
  }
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
    BuildList(scene, nullptr, tree.json, context, built, nullptr);
  }
  // Nothing is made or destroyed in the scene from here until the lifecycle runs.
  const PathIndex index(scene);
  context.ResolveAll(Resolver(*this, &scene, nullptr, "", &index));

  // Test-build every template in a scratch scene, its outer references against this scene. One
  // that the scene copies was just built in it, so it would only say the same again.
  if (check == TemplateCheck::Run)
    for (const auto& [name, data] : templates_) {
      if (std::find(context.copied.begin(), context.copied.end(), name) != context.copied.end()) continue;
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

std::string Content::SceneFileOf(std::string_view objectPath) const {
  // A part of a template copy is not written in the scene's files; the copy is.
  for (std::string_view path = objectPath; !path.empty();) {
    if (auto it = fileOfObject_.find(path); it != fileOfObject_.end()) return it->second;
    const std::size_t slash = path.rfind('/');
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  }
  return "";
}

fs::path Content::SpriteFile(std::string_view id) const {
  const fs::path svg = directory_ / "sprites" / (std::string(id) + ".svg");
  return fs::exists(svg) ? svg : directory_ / "sprites" / (std::string(id) + ".png");
}

}  // namespace engine
