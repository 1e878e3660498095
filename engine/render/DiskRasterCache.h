#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RasterCache.h"

namespace engine {

// Rasterised sprites in files of a folder private to the user (0700, files 0600), one file per
// picture, written whole to a temporary file and renamed into place, so a reader never meets half
// of one. The folder is bounded: once it holds more than its limit, the oldest files go. It is
// safe to delete at any time. A file that is damaged, cut short or made by another version is
// passed over and made again. A folder that cannot be written leaves the game drawing as before,
// with one line saying so.
class DiskRasterCache final : public RasterCache {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 64u << 20;

  // TIDEPAW_CACHE_DIR when it is set: where tests and headless runs keep theirs, if anywhere.
  static std::optional<std::filesystem::path> ChosenFolder();
  // The chosen folder, else $XDG_CACHE_HOME/tidepaw when that is an absolute path (a relative
  // one is ignored, as the XDG rules say), else ~/.cache/tidepaw; none without a home.
  static std::optional<std::filesystem::path> UserFolder();

  explicit DiskRasterCache(std::filesystem::path folder, std::uintmax_t limit = kDefaultLimit);

  std::optional<RasterPicture> Find(std::string_view source, int width) override;
  void Keep(std::string_view source, int width, const RasterPicture& picture) override;
  // Read from the folder's listing, taken once, at the first call.
  std::vector<int> Widths(std::string_view source) override;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path EntryFile(std::string_view source, int width) const;
  static std::string KeyName(std::string_view source);
  bool MakeFolder();
  void DropOldest();
  void TurnOff(const std::string& why);

  std::filesystem::path folder_;
  std::uintmax_t limit_;
  // What the folder holds, counted at the first write; unknown until then.
  std::optional<std::uintmax_t> held_;
  bool writable_ = true;
  bool damageNoted_ = false;
  // The widths of each key the folder held when first listed.
  std::optional<std::map<std::string, std::vector<int>>> listed_;
};

}  // namespace engine
