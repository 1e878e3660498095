#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Asset.h"
#include "engine/data/ReadContext.h"

namespace engine {

using Json = nlohmann::json;

// The fixed argument a scene-data binding passes to an operation.
enum class ArgKind { None, Int, Float, Bool, Text, Object };
using BoundArgument = std::variant<std::monostate, int, float, bool, std::string, Handle<SceneObject>>;

struct FieldInfo {
  std::string name;
  std::function<void(void* self, const Json& value, ReadContext& context)> read;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* self, const BoundArgument& argument)> call;
};

// Everything the scene data knows of one type: its name, fields and bindable operations, and how
// to make one. `self` pointers handed to fields and operations point at the exact type.
struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::function<std::unique_ptr<Component>()> makeComponent;
  // Copies the fields of one component onto a fresh one of the same type; unset for a type that
  // cannot be copied, whose templates are then read from their data for every copy.
  std::function<void(Component& to, const Component& from)> copyComponent;
  std::function<std::unique_ptr<Asset>()> makeAsset;

  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  std::string FieldNames() const;
};

// Reads the members of a JSON object into `self` by `type`'s fields; every key that is not a field
// (and not in `skip`) is reported. Keys that `replaced` holds too are left out: a template copy
// reads those from its override instead.
void ReadFields(const TypeInfo& type, void* self, const Json& object, ReadContext& context,
                std::initializer_list<std::string_view> skip = {}, const Json* replaced = nullptr);

template <class T, class Enable = void>
struct Codec;

// The range a numeric field accepts, both ends included. A point is checked coordinate by
// coordinate and a list element by element; a value outside is a load fault naming it.
struct Bounds {
  double min;
  double max;
};

template <class M>
void CheckBounds(const M& value, Bounds bounds, ReadContext& context);

template <class T>
struct ArgKindOf;
template <>
struct ArgKindOf<int> {
  static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgKindOf<float> {
  static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgKindOf<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgKindOf<std::string> {
  static constexpr ArgKind kind = ArgKind::Text;
};
template <>
struct ArgKindOf<SceneObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
};

// Describes T to the scene data. Each type declares `static void Describe(TypeBuilder<T>&)` in its
// class and defines it in its source file, starting with `type.Base<B>()` when it extends a
// described base.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Takes over the fields and operations of the described base B; they reach B through T.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    TypeInfo base;
    TypeBuilder<B> builder(base);
    B::Describe(builder);
    for (FieldInfo& field : base.fields)
      info_.fields.push_back(
          {std::move(field.name),
           [read = std::move(field.read)](void* self, const Json& value, ReadContext& context) {
             read(AsBase<B>(self), value, context);
           }});
    for (OperationInfo& operation : base.operations)
      info_.operations.push_back(
          {std::move(operation.name), operation.arg,
           [call = std::move(operation.call)](void* self, const BoundArgument& argument) {
             call(AsBase<B>(self), argument);
           }});
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "a field must be a member of the type or of its base");
    info_.fields.push_back({std::move(name), [member](void* self, const Json& value, ReadContext& context) {
                              Codec<M>::Read(value, static_cast<T*>(self)->*member, context);
                            }});
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member, Bounds bounds) {
    static_assert(std::is_base_of_v<C, T>, "a field must be a member of the type or of its base");
    info_.fields.push_back(
        {std::move(name), [member, bounds](void* self, const Json& value, ReadContext& context) {
           M& field = static_cast<T*>(self)->*member;
           const std::size_t errorsBefore = context.ErrorCount();
           Codec<M>::Read(value, field, context);
           if (context.ErrorCount() == errorsBefore) CheckBounds(field, bounds, context);
         }});
    return *this;
  }

  template <class C>
  TypeBuilder& Operation(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.operations.push_back({std::move(name), ArgKind::None, [method](void* self, const BoundArgument&) {
                                  (static_cast<T*>(self)->*method)();
                                }});
    return *this;
  }

  template <class C, class A>
  TypeBuilder& Operation(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Value = std::remove_cvref_t<A>;
    info_.operations.push_back(
        {std::move(name), ArgKindOf<Value>::kind, [method](void* self, const BoundArgument& argument) {
           if constexpr (std::is_same_v<Value, SceneObject*>)
             (static_cast<T*>(self)->*method)(std::get<Handle<SceneObject>>(argument).Get());
           else
             (static_cast<T*>(self)->*method)(std::get<Value>(argument));
         }});
    return *this;
  }

 private:
  template <class B>
  static B* AsBase(void* self) {
    return static_cast<B*>(static_cast<T*>(self));
  }

  TypeInfo& info_;
};

template <class T>
TypeInfo DescribeType(std::string name) {
  TypeInfo info;
  info.name = std::move(name);
  TypeBuilder<T> builder(info);
  T::Describe(builder);
  return info;
}

// A plain record read field by field (a stack description, a recipe line).
template <class T>
const TypeInfo& RecordType() {
  static const TypeInfo info = DescribeType<T>("this entry");
  return info;
}

// The one place where component and asset types meet the data format.
class TypeRegistry {
 public:
  template <class T>
  void AddComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info = DescribeType<T>(name);
    info.makeComponent = [] { return std::make_unique<T>(); };
    if constexpr (std::is_copy_assignable_v<T>)
      info.copyComponent = [](Component& to, const Component& from) {
        static_cast<T&>(to) = static_cast<const T&>(from);
      };
    isOfType_[name] = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    Add(std::type_index(typeid(T)), std::move(info));
  }

  template <class T>
  void AddAsset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>);
    TypeInfo info = DescribeType<T>(name);
    info.makeAsset = [] { return std::make_unique<T>(); };
    Add(std::type_index(typeid(T)), std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The entry of a component's exact type.
  const TypeInfo* TypeOf(const Component& component) const {
    return Find(std::type_index(typeid(component)));
  }
  // Whether `component` is of the named type or derived from it.
  bool IsOfType(const Component& component, std::string_view typeName) const;

 private:
  void Add(std::type_index type, TypeInfo info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, const TypeInfo*, std::less<>> byName_;
  std::map<std::type_index, const TypeInfo*> byType_;
  std::map<std::string, std::function<bool(const Component&)>, std::less<>> isOfType_;
};

}  // namespace engine

#include "engine/data/Codec.h"
