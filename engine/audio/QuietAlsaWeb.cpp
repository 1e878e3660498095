#include "engine/audio/QuietAlsa.h"

namespace engine {

QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;

}  // namespace engine
