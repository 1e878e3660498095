#pragma once

// How each kind of field value is read from scene data. Included by TypeRegistry.h.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Color.h"
#include "engine/core/Template.h"
#include "engine/core/TextAlign.h"
#include "engine/core/Vec3.h"
#include "engine/data/SoundClip.h"
#include "engine/data/SpriteRef.h"

namespace engine {

// A short rendering of a bad value for error messages.
std::string Describe(const Json& value);

template <>
struct Codec<int> {
  static void Read(const Json& value, int& out, ReadContext& context);
};
template <>
struct Codec<float> {
  static void Read(const Json& value, float& out, ReadContext& context);
};
template <>
struct Codec<bool> {
  static void Read(const Json& value, bool& out, ReadContext& context);
};
template <>
struct Codec<std::string> {
  static void Read(const Json& value, std::string& out, ReadContext& context);
};
template <>
struct Codec<Vec3> {
  static void Read(const Json& value, Vec3& out, ReadContext& context);
};
template <>
struct Codec<Vec2> {
  static void Read(const Json& value, Vec2& out, ReadContext& context);
};
// A record of r, g, b and a, each 0 to 1.
template <>
struct Codec<Color> {
  static void Read(const Json& value, Color& out, ReadContext& context);
};
// "left", "center" or "right".
template <>
struct Codec<TextAlign> {
  static void Read(const Json& value, TextAlign& out, ReadContext& context);
};
template <>
struct Codec<SoundClip> {
  static void Read(const Json& value, SoundClip& out, ReadContext& context);
};
template <>
struct Codec<SpriteRef> {
  static void Read(const Json& value, SpriteRef& out, ReadContext& context);
};
template <>
struct Codec<Template> {
  static void Read(const Json& value, Template& out, ReadContext& context);
};
template <>
struct Codec<ActionList> {
  static void Read(const Json& value, ActionList& out, ReadContext& context);
};
template <>
struct Codec<Handle<SceneObject>> {
  static void Read(const Json& value, Handle<SceneObject>& out, ReadContext& context);
};

// Reads a reference text and queues it; `resolve` runs in the resolve pass.
void ReadReference(const Json& value, ReadContext& context,
                   std::function<void(const std::string&, const Resolver&, ReadContext&)> resolve);

template <class T>
struct Codec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const Json& value, Handle<T>& out, ReadContext& context) {
    ReadReference(
        value, context, [&out](const std::string& reference, const Resolver& resolver, ReadContext& ctx) {
          std::string whyNot;
          Component* found = resolver.FindComponent(
              reference, ctx.self, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, whyNot);
          if (found == nullptr) return ctx.Error(whyNot);
          out = dynamic_cast<T*>(found);
        });
  }
};

template <class T>
struct Codec<const T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const Json& value, const T*& out, ReadContext& context) {
    ReadReference(value, context, [&out](const std::string& id, const Resolver& resolver, ReadContext& ctx) {
      const Asset* asset = resolver.FindAsset(id);
      if (asset == nullptr) return ctx.Error("no asset with id \"" + id + "\"");
      out = dynamic_cast<const T*>(asset);
      if (out == nullptr) ctx.Error("asset \"" + id + "\" is not of the kind this field takes");
    });
  }
};

// The list codec reaches the elements through these two, so that the types that only describe
// their fields need not see the whole JSON library. A value that is no list is reported and has
// no size.
std::optional<std::size_t> ListSize(const Json& value, ReadContext& context);
const Json& ListElement(const Json& list, std::size_t index);

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& value, std::vector<T>& out, ReadContext& context) {
    const std::optional<std::size_t> size = ListSize(value, context);
    if (!size) return;
    // Sized once: queued references point into the elements.
    out.clear();
    out.resize(*size);
    for (std::size_t i = 0; i < *size; ++i) {
      FieldScope scope(context, "[" + std::to_string(i) + "]");
      Codec<T>::Read(ListElement(value, i), out[i], context);
    }
  }
};

// Reports `value` when it lies outside `bounds`.
void CheckNumber(double value, Bounds bounds, ReadContext& context);

template <class M>
void CheckBounds(const M& value, Bounds bounds, ReadContext& context) {
  if constexpr (std::is_arithmetic_v<M>) {
    CheckNumber(static_cast<double>(value), bounds, context);
  } else if constexpr (std::is_same_v<M, Vec2>) {
    for (float coordinate : {value.x, value.y}) CheckNumber(coordinate, bounds, context);
  } else if constexpr (std::is_same_v<M, Vec3>) {
    for (float coordinate : {value.x, value.y, value.z}) CheckNumber(coordinate, bounds, context);
  } else {
    static_assert(std::is_same_v<M, std::vector<typename M::value_type>>,
                  "bounds fit numbers, points and lists");
    for (std::size_t i = 0; i < value.size(); ++i) {
      FieldScope scope(context, "[" + std::to_string(i) + "]");
      CheckBounds(value[i], bounds, context);
    }
  }
}

template <class T>
concept DescribedRecord = requires(TypeBuilder<T>& builder) {
  T::Describe(builder);
}
&&!std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T>;

template <DescribedRecord T>
struct Codec<T> {
  static void Read(const Json& value, T& out, ReadContext& context) {
    ReadFields(RecordType<T>(), &out, value, context);
  }
};

}  // namespace engine
