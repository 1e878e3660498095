#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/audio/QuietAlsa.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void AlsaLineToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log::Debug(std::string("ALSA ") + file + ":" + std::to_string(line) + " (" + function + "): " + text);
}

// A null handler puts ALSA's own back.
void SetAlsaHandler(void* library, AlsaHandler handler) {
  if (library == nullptr) return;
  if (auto set = reinterpret_cast<int (*)(AlsaHandler)>(dlsym(library, "snd_lib_error_set_handler")))
    set(handler);
}

}  // namespace

// SDL loads ALSA by itself at run time, so it is reached the same way here, and a system without
// it has nothing to quiet.
QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  SetAlsaHandler(library_, &AlsaLineToDebugLog);
}

QuietAlsa::~QuietAlsa() {
  SetAlsaHandler(library_, nullptr);
  if (library_ != nullptr) dlclose(library_);
}

}  // namespace engine
