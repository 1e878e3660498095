#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonText.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// The JSON text is held to 40 characters: a dump of 50 becomes its first 37 plus three dots. The
// type name in front is not counted.
std::string Describe(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(value.type_name()) + " " + text;
}

namespace {

// Numbers above the signed 64-bit range are stored unsigned and would wrap if read as signed.
bool FitsInt(const Json& value) {
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  // Negative numbers come this way, since the parser stores those without a sign as unsigned.
  // 3000000000 is therefore refused by the test above and -3000000000 by this one.
  const auto wide = value.get<long long>();
  return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

// Compared as a double, before narrowing, because converting a double beyond a float's range is
// undefined: 1e39 is stopped here.
bool FitsFloat(const Json& value) {
  return std::abs(value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void Codec<int>::Read(const Json& value, int& out, ReadContext& context) {
  // A number written 3.0 is stored as floating point and is refused, though its value is whole.
  if (!value.is_number_integer()) return context.Error("expected an integer, got " + Describe(value));
  if (!FitsInt(value)) return context.Error("integer " + value.dump() + " is out of the 32-bit range");
  out = value.get<int>();
}

void Codec<float>::Read(const Json& value, float& out, ReadContext& context) {
  // Whole numbers pass too, so 3 and 3.0 read the same.
  if (!value.is_number()) return context.Error("expected a number, got " + Describe(value));
  if (!FitsFloat(value)) return context.Error("number " + value.dump() + " is beyond the range of a float");
  out = value.get<float>();
}

void CheckNumber(double value, Bounds bounds, ReadContext& context) {
  // Both ends belong to the range, and NaN fails both comparisons, so it is reported as well. The
  // value is only reported, not clamped.
  if (value >= bounds.min && value <= bounds.max) return;
  context.Error("value " + NumberText(value) + " is out of range (" + NumberText(bounds.min) + " to " +
                NumberText(bounds.max) + ")");
}

void Codec<bool>::Read(const Json& value, bool& out, ReadContext& context) {
  if (!value.is_boolean()) return context.Error("expected true or false, got " + Describe(value));
  out = value.get<bool>();
}

void Codec<std::string>::Read(const Json& value, std::string& out, ReadContext& context) {
  if (!value.is_string()) return context.Error("expected a text, got " + Describe(value));
  out = value.get<std::string>();
}

void Codec<Vec3>::Read(const Json& value, Vec3& out, ReadContext& context) {
  const bool shaped = value.is_array() && (value.size() == 2 || value.size() == 3) &&
                      std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
  if (!shaped) return context.Error("expected [x, y] or [x, y, z], got " + Describe(value));
  // Must follow the shape test: asking a text element for a double would throw.
  if (!std::all_of(value.begin(), value.end(), FitsFloat))
    return context.Error("a coordinate of " + Describe(value) + " is beyond the range of a float");
  // With two numbers z becomes 0, so [3, 4] reads as (3, 4, 0).
  out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
}

void Codec<Vec2>::Read(const Json& value, Vec2& out, ReadContext& context) {
  const bool shaped = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
  if (!shaped) return context.Error("expected [x, y], got " + Describe(value));
  if (!FitsFloat(value[0]) || !FitsFloat(value[1]))
    return context.Error("a coordinate of " + Describe(value) + " is beyond the range of a float");
  out = {value[0].get<float>(), value[1].get<float>()};
}

void Codec<Color>::Read(const Json& value, Color& out, ReadContext& context) {
  // The table of the four channels is built once, on the first colour read, and shared by later
  // reads. Each channel is bounded to 0 through 1.
  static const TypeInfo type = [] {
    TypeInfo info;
    info.name = "this entry";
    TypeBuilder<Color>(info)
        .Field("r", &Color::r, Bounds{0, 1})
        .Field("g", &Color::g, Bounds{0, 1})
        .Field("b", &Color::b, Bounds{0, 1})
        .Field("a", &Color::a, Bounds{0, 1});
    return info;
  }();
  ReadFields(type, &out, value, context);
}

void Codec<TextAlign>::Read(const Json& value, TextAlign& out, ReadContext& context) {
  // A value that is not a text matches none of the names and so ends in the same error as an
  // unknown one. The match is exact: "Left" is refused.
  const std::string name = value.is_string() ? value.get<std::string>() : std::string();
  if (name == "left")
    out = TextAlign::Left;
  else if (name == "center")
    out = TextAlign::Center;
  else if (name == "right")
    out = TextAlign::Right;
  else
    context.Error("expected \"left\", \"center\" or \"right\", got " + Describe(value));
}

// No value means the JSON was not a list and the error is already reported; an empty list gives 0,
// which is no error.
std::optional<std::size_t> ListSize(const Json& value, ReadContext& context) {
  if (!value.is_array()) {
    context.Error("expected a list, got " + Describe(value));
    return std::nullopt;
  }
  return value.size();
}

// The index must be below what ListSize gave, as a constant JSON list does not check it.
const Json& ListElement(const Json& list, std::size_t index) { return list[index]; }

void ReadReference(const Json& value, ReadContext& context,
                   std::function<void(const std::string&, const Resolver&, ReadContext&)> resolve) {
  // Null and an empty text both mean that nothing is referred to: no error, and the field keeps
  // the value it had.
  if (value.is_null()) return;
  if (!value.is_string()) return context.Error("expected a reference text, got " + Describe(value));
  const std::string& reference = value.get_ref<const std::string&>();
  if (reference.empty()) return;
  context.Defer(std::move(resolve), reference);
}

void Codec<SpriteRef>::Read(const Json& value, SpriteRef& out, ReadContext& context) {
  ReadReference(value, context, [&out](const std::string& id, const Resolver& resolver, ReadContext& ctx) {
    if (!resolver.HasSprite(id)) return ctx.Error("no sprite \"" + id + "\" in the sprites folder");
    // The id and the size are set together, and only for a sprite that exists, so a failed lookup
    // leaves the field as it was.
    out.id = id;
    out.sourceSize = resolver.SpriteSize(id);
  });
}

void Codec<SoundClip>::Read(const Json& value, SoundClip& out, ReadContext& context) {
  ReadReference(value, context, [&out](const std::string& id, const Resolver& resolver, ReadContext& ctx) {
    if (!resolver.HasSound(id)) return ctx.Error("no sound \"" + id + "\" in the sounds folder");
    out.id = id;
  });
}

void Codec<Template>::Read(const Json& value, Template& out, ReadContext& context) {
  ReadReference(value, context, [&out](const std::string& name, const Resolver& resolver, ReadContext& ctx) {
    // Assigned before the test, so a name that is not found leaves the field unset even if it held
    // a template before.
    out = resolver.FindTemplate(name);
    if (!out.IsSet()) ctx.Error("no template named \"" + name + "\"");
  });
}

void Codec<Handle<SceneObject>>::Read(const Json& value, Handle<SceneObject>& out, ReadContext& context) {
  ReadReference(value, context, [&out](const std::string& path, const Resolver& resolver, ReadContext& ctx) {
    out = resolver.FindObject(path, ctx.self);
    if (!out) ctx.Error(Resolver::NoObjectAt(path));
  });
}

namespace {

// Operations every object has, whatever its components.
bool BindObjectOperation(const std::string& operation, const Handle<SceneObject>& target,
                         const Json* argument, ActionList& out, ReadContext& context) {
  // The result tells whether the operation's name is known, not whether binding went well. A stray
  // argument is reported, yet the action is still added.
  if (operation == "Show" || operation == "Hide" || operation == "Destroy") {
    if (argument) context.Error("operation " + operation + " takes no argument");
    out.Add([target, operation] {
      // Looked up when the action runs, since the object may be gone by then; in that case nothing
      // happens and nothing is logged.
      SceneObject* object = target.Get();
      if (object == nullptr) return;
      if (operation == "Destroy")
        object->GetScene().Destroy(*object);
      else
        object->SetShown(operation == "Show");
    });
    return true;
  }
  if (operation == "SetActive") {
    if (!argument || !argument->is_boolean()) {
      context.Error("operation SetActive takes true or false");
      // True although nothing was added: the fault is already reported, and false would make the
      // caller also claim that the operation does not exist.
      return true;
    }
    const bool shown = argument->get<bool>();
    out.Add([target, shown] {
      if (SceneObject* object = target.Get()) object->SetShown(shown);
    });
    return true;
  }
  return false;
}

bool ConvertArgument(ArgKind kind, const Json* argument, BoundArgument& bound, const Resolver& resolver,
                     ReadContext& context) {
  if (kind == ArgKind::None) {
    if (argument) context.Error("this operation takes no argument");
    return argument == nullptr;
  }
  if (argument == nullptr) {
    context.Error("this operation needs an argument");
    return false;
  }
  switch (kind) {
    case ArgKind::Int:
      if (!argument->is_number_integer() || !FitsInt(*argument)) break;
      bound = argument->get<int>();
      return true;
    case ArgKind::Float:
      if (!argument->is_number() || !FitsFloat(*argument)) break;
      bound = argument->get<float>();
      return true;
    case ArgKind::Bool:
      if (!argument->is_boolean()) break;
      bound = argument->get<bool>();
      return true;
    case ArgKind::Text:
      if (!argument->is_string()) break;
      bound = argument->get<std::string>();
      return true;
    case ArgKind::Object:
      if (!argument->is_string()) break;
      if (SceneObject* object = resolver.FindObject(argument->get<std::string>(), context.self)) {
        bound = Handle<SceneObject>(object);
        return true;
      }
      context.Error(Resolver::NoObjectAt(argument->get<std::string>()) + " for the argument");
      return false;
    case ArgKind::None:
      break;
  }
  context.Error("the argument " + Describe(*argument) + " does not fit this operation");
  return false;
}

void BindAction(const Json& binding, ActionList& out, const Resolver& resolver, ReadContext& context) {
  const std::string target = binding["target"].get<std::string>();
  const std::string operation = binding["operation"].get<std::string>();
  const Json* argument = binding.contains("argument") ? &binding["argument"] : nullptr;
  if (target.find(':') == std::string::npos) {
    SceneObject* object = resolver.FindObject(target, context.self);
    if (object == nullptr) return context.Error(Resolver::NoObjectAt(target));
    if (!BindObjectOperation(operation, object, argument, out, context))
      context.Error("objects have no operation \"" + operation +
                    "\" (Show, Hide, SetActive, Destroy); name a component as \"Path:Type\"");
    return;
  }
  std::string whyNot;
  Component* component = resolver.FindComponent(
      target, context.self, [](Component&) { return true; }, whyNot);
  if (component == nullptr) return context.Error(whyNot);
  const TypeInfo* type = resolver.Registry().TypeOf(*component);
  const OperationInfo* info = type ? type->FindOperation(operation) : nullptr;
  if (info == nullptr)
    return context.Error("component " + (type ? type->name : std::string("?")) + " has no operation \"" +
                         operation + "\"");
  BoundArgument bound;
  if (!ConvertArgument(info->arg, argument, bound, resolver, context)) return;
  Handle<Component> handle(component);
  out.Add(
      [handle, call = info->call, bound, operation] {
        if (Component* live = handle.Get())
          call(dynamic_cast<void*>(live), bound);
        else
          Log::Error("action " + operation + " skipped: its target was destroyed");
      },
      {handle, operation});
}

}  // namespace

void Codec<ActionList>::Read(const Json& value, ActionList& out, ReadContext& context) {
  if (!value.is_array()) return context.Error("expected a list of actions, got " + Describe(value));
  for (std::size_t i = 0; i < value.size(); ++i) {
    FieldScope scope(context, "[" + std::to_string(i) + "]");
    const Json& binding = value[i];
    if (TextAt(binding, "target") == nullptr || TextAt(binding, "operation") == nullptr) {
      context.Error("an action needs a \"target\" text and an \"operation\" text");
      // Skips just this entry; the rest of the list is still read and checked.
      continue;
    }
    // An unknown key is reported but does not stop the action from being queued.
    for (const auto& [key, unused] : binding.items())
      if (key != "target" && key != "operation" && key != "argument")
        context.Error("unknown key \"" + key + "\" in an action (target, operation, argument)");
    // The entry is copied, so the step does not depend on the JSON document still being there, but
    // the list is held by reference. The text parameter goes unused because the target is inside
    // the entry.
    context.Defer([binding, &out](const std::string&, const Resolver& resolver, ReadContext& ctx) {
      BindAction(binding, out, resolver, ctx);
    });
  }
}

}  // namespace engine
