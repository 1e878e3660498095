#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// What one key holds.
using PrefsValue = std::variant<int, std::string>;

// The persistent key-value store the game keeps its preferences and progress in. Every key holds
// one value, either an int or a text: writing a text over an int replaces it, and reading a key
// as the other type gives the default, as if it were absent.
class PrefsStore {
 public:
  // Every write made while a batch lives is one change: a process killed at any moment keeps all
  // of it or none of it. Batches nest; only the outermost one ends the change. A batch must not
  // outlive its store.
  class Batch {
   public:
    Batch(Batch&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}
    Batch& operator=(Batch&& other) noexcept {
      if (this != &other) {
        End();
        store_ = std::exchange(other.store_, nullptr);
      }
      return *this;
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { End(); }

   private:
    friend class PrefsStore;
    explicit Batch(PrefsStore* store) : store_(store) {}

    void End() {
      if (store_ != nullptr && --store_->batchDepth_ == 0) store_->EndGroup();
      store_ = nullptr;
    }

    PrefsStore* store_;
  };

  PrefsStore() = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  virtual ~PrefsStore() = default;

  // An absent key, or one holding a text, reads 0.
  virtual int GetInt(std::string_view key) const = 0;
  // An absent key, or one holding an int, reads "".
  virtual std::string GetText(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Calls `visit` once per readable key, in key order. `visit` must not write to the store.
  virtual void ForEach(
      const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const = 0;

  [[nodiscard]] Batch BeginBatch() {
    if (batchDepth_++ == 0) BeginGroup();
    return Batch(this);
  }

 protected:
  // Called around the outermost batch only, so a store never sees nesting.
  virtual void BeginGroup() = 0;
  virtual void EndGroup() = 0;

 private:
  int batchDepth_ = 0;
};

}  // namespace engine
