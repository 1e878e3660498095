#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& info : fields)
    if (info.name == field) return &info;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (const auto& info : operations)
    if (info.name == operation) return &info;
  return nullptr;
}

std::string TypeInfo::FieldNames() const {
  std::string names;
  for (const auto& info : fields) names += (names.empty() ? "" : ", ") + info.name;
  return names.empty() ? "none" : names;
}

void ReadFields(const TypeInfo& type, void* self, const Json& object, ReadContext& context,
                std::initializer_list<std::string_view> skip, const Json* replaced) {
  if (!object.is_object()) return context.Error("expected an object, got " + Describe(object));
  const std::string base = context.where.field;
  for (const auto& [key, value] : object.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    if (replaced != nullptr && replaced->contains(key)) continue;
    FieldScope scope(context, (base.empty() ? "" : ".") + key);
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) {
      context.Error("unknown field \"" + key + "\" of " + type.name + " (its fields: " + type.FieldNames() +
                    ")");
      continue;
    }
    field->read(self, value, context);
  }
}

void TypeRegistry::Add(std::type_index type, TypeInfo info) {
  // Held by pointer so that the entries in the maps stay valid when `types_` grows.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  const TypeInfo* entry = types_.back().get();
  byName_[entry->name] = entry;
  byType_[type] = entry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

bool TypeRegistry::IsOfType(const Component& component, std::string_view typeName) const {
  auto it = isOfType_.find(typeName);
  // Only components are given a test, so an asset's name answers false.
  return it != isOfType_.end() && it->second(component);
}

}  // namespace engine
