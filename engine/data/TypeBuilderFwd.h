#pragma once

// What a header needs to declare its type's `Describe`; the source that defines it includes
// TypeRegistry.h.

namespace engine {

template <class T>
class TypeBuilder;

}  // namespace engine
