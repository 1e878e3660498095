#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A copy of a list of owned things, taken before hooks that may change the list run. It lives
// on a stack that the scene keeps, so that the copies a hook takes in turn (a hook that shows,
// hides or destroys more) sit above it, and taking one allocates nothing once the stack has
// grown: a destroy or a show of many thousand objects would otherwise make and free a list for
// each. Read it by index, since a copy above may move the stack.
// Raw pointers are safe while it lives: nothing is freed before step 7 of the frame. An empty
// place of the list (a gap) is copied as null.
template <class T>
class Snapshot {
 public:
  explicit Snapshot(std::vector<T*>& stack) : stack_(stack), begin_(stack.size()) {}
  template <class List>
  Snapshot(std::vector<T*>& stack, const List& list) : Snapshot(stack) {
    for (const auto& item : list) Add(item.get());
  }
  ~Snapshot() { stack_.resize(begin_); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  // Only while no other snapshot has been taken above this one.
  void Add(T* item) {
    stack_.push_back(item);
    ++size_;
  }
  std::size_t Size() const { return size_; }
  T* operator[](std::size_t index) const { return stack_[begin_ + index]; }

 private:
  std::vector<T*>& stack_;
  std::size_t begin_;
  std::size_t size_ = 0;
};

}  // namespace engine
