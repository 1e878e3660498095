#include "engine/services/Worker.h"

namespace engine {

struct Worker::State {};

Worker::Worker() = default;
Worker::~Worker() = default;

void Worker::Post(std::function<void()> job) { job(); }

void Worker::Wait() {}

}  // namespace engine
