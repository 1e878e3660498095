#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a value of the scene data sits: its file, the object path (or asset id) and the field.
struct DataLocation {
  std::string file;
  std::string objectPath;
  std::string field;
};

// One fault found in the scene data, reported with its place.
struct LoadError {
  DataLocation where;
  std::string message;

  // "file: object: field: message", leaving out the parts that are empty.
  std::string ToString() const;
};

using LoadErrors = std::vector<LoadError>;

}  // namespace engine
