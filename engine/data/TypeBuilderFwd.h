#pragma once

// What a header needs to declare its type's `Describe` and its folder's registration; the source
// that defines them includes TypeRegistry.h.

namespace engine {

template <class T>
class TypeBuilder;
class TypeRegistry;

}  // namespace engine
