/*
 * Joins the parts of a fault's place and its message into one line.
 */
#include "engine/data/LoadError.h"

namespace engine {

std::string LoadError::ToString() const {
  std::string text;
  for (const std::string* part : {&where.file, &where.objectPath, &where.field})
    if (!part->empty()) text += *part + ": ";
  return text + message;
}

}  // namespace engine
