#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DiskRasterCache.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::DiskRasterCache;
using engine::RasterPicture;

const std::filesystem::path kSpriteFolder = std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sprites";

RasterPicture Picture(int width, int height, std::uint32_t seed) {
  RasterPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    picture.pixels.push_back(seed * 2654435761u + static_cast<std::uint32_t>(i));
  return picture;
}

std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

int Mode(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return static_cast<int>(status.st_mode & 0777);
}

// Sets or clears an environment variable for one test, putting the old value back after.
class EnvFor {
 public:
  EnvFor(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvFor() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

TEST(DiskRasterCache, KeepsAPictureByItsSourceAndWidthInAPrivateFolder) {
  prefs_test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "deep" / "cache";
  DiskRasterCache cache(folder);
  EXPECT_FALSE(cache.Find("<svg/>", 32));
  const RasterPicture picture = Picture(32, 20, 1);
  cache.Keep("<svg/>", 32, picture);

  const std::optional<RasterPicture> found = cache.Find("<svg/>", 32);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->height, 20);
  EXPECT_EQ(found->pixels, picture.pixels);
  // Another width or a changed file is another picture.
  EXPECT_FALSE(cache.Find("<svg/>", 48));
  EXPECT_FALSE(cache.Find("<svg />", 32));
  // A later run finds what this one kept.
  EXPECT_TRUE(DiskRasterCache(folder).Find("<svg/>", 32));

  EXPECT_EQ(Mode(folder), 0700);
  const std::vector<std::filesystem::path> files = Entries(folder);
  ASSERT_EQ(files.size(), 1u) << "no temporary file is left behind";
  EXPECT_EQ(Mode(files[0]), 0600);
}

TEST(DiskRasterCache, ADamagedEntryIsPassedOverWithOneLineAndMadeAgain) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
  };
  const auto change = [](std::streamoff at) {
    return [at](const std::filesystem::path& file) {
      std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
      io.seekg(at >= 0 ? at : static_cast<std::streamoff>(std::filesystem::file_size(file)) + at);
      const char byte = static_cast<char>(io.get());
      io.seekp(at >= 0 ? at : static_cast<std::streamoff>(std::filesystem::file_size(file)) + at);
      io.put(static_cast<char>(byte ^ 0x5a));
    };
  };
  const std::vector<Case> cases = {
      {"cut short",
       [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3); }},
      {"a byte more", [](const auto& file) { std::ofstream(file, std::ios::app | std::ios::binary) << 'x'; }},
      {"empty", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
      {"another format", change(0)},
      {"a height beyond any sprite", change(36)},
      {"a pixel changed", change(-1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs_test::TempDir dir;
    DiskRasterCache writer(dir.Path());
    writer.Keep("<svg/>", 16, Picture(16, 16, 7));
    c.spoil(Entries(dir.Path()).at(0));

    engine::Log::Capture capture;
    DiskRasterCache reader(dir.Path());
    EXPECT_FALSE(reader.Find("<svg/>", 16));
    EXPECT_FALSE(reader.Find("<svg/>", 16));
    EXPECT_EQ(capture.Infos().size(), 1u);
    EXPECT_TRUE(capture.Errors().empty());
    reader.Keep("<svg/>", 16, Picture(16, 16, 7));
    ASSERT_TRUE(reader.Find("<svg/>", 16));
    EXPECT_EQ(reader.Find("<svg/>", 16)->pixels, Picture(16, 16, 7).pixels);
  }
}

TEST(DiskRasterCache, AFolderThatCannotBeWrittenFindsNothingAndSaysSoOnce) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  prefs_test::TempDir dir;
  std::filesystem::permissions(dir.Path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  engine::Log::Capture capture;
  DiskRasterCache cache(dir.Path());
  for (int width = 16; width <= 64; width += 16) {
    cache.Keep("<svg/>", width, Picture(width, 4, 1));
    EXPECT_FALSE(cache.Find("<svg/>", width));
  }
  EXPECT_EQ(capture.Infos().size(), 1u);
  EXPECT_TRUE(capture.Errors().empty());
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
}

TEST(DiskRasterCache, StaysWithinItsLimitByDroppingTheOldest) {
  prefs_test::TempDir dir;
  // Each picture takes 64x64x4 bytes and a header: three fit, a fourth does not.
  DiskRasterCache cache(dir.Path(), 3 * (64 * 64 * 4 + 64));
  std::vector<std::filesystem::path> seen;
  for (int i = 0; i < 4; ++i) {
    cache.Keep("sprite" + std::to_string(i), 64, Picture(64, 64, static_cast<std::uint32_t>(i)));
    // Distinct write times, a minute apart, so "oldest" means the first kept.
    for (const auto& file : Entries(dir.Path())) {
      if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
      seen.push_back(file);
      std::filesystem::last_write_time(
          file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10 - i));
    }
  }
  EXPECT_EQ(Entries(dir.Path()).size(), 3u);
  EXPECT_FALSE(cache.Find("sprite0", 64));
  EXPECT_TRUE(cache.Find("sprite3", 64));
}

TEST(DiskRasterCache, TheUsersFolderFollowsTheXdgRules) {
  struct Case {
    const char* chosen;
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "/x/cache", "/x/cache/tidepaw"},  {nullptr, "relative/cache", "/home/cat/.cache/tidepaw"},
      {nullptr, "", "/home/cat/.cache/tidepaw"},  {nullptr, nullptr, "/home/cat/.cache/tidepaw"},
      {"/tmp/chosen", "/x/cache", "/tmp/chosen"},
  };
  const EnvFor home("HOME", "/home/cat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const EnvFor chosen("TIDEPAW_CACHE_DIR", c.chosen);
    const EnvFor xdg("XDG_CACHE_HOME", c.xdg);
    ASSERT_TRUE(DiskRasterCache::UserFolder());
    EXPECT_EQ(*DiskRasterCache::UserFolder(), c.expected);
    EXPECT_EQ(DiskRasterCache::ChosenFolder().has_value(), c.chosen != nullptr);
  }
}

class SpriteCacheScreenshot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // A few real sprites at several sizes, written as a PNG.
  static engine::SdlRenderer::Stats Shoot(const std::filesystem::path& file, engine::RasterCache* cache) {
    auto renderer = engine::SdlRenderer::Offscreen(160, 120, kSpriteFolder, cache);
    renderer->BeginFrame({0.2f, 0.5f, 0.7f, 1.0f});
    int at = 0;
    for (const char* sprite : {"apple", "berries", "wood"}) {
      for (float size : {24.0f, 40.0f}) {
        engine::SpriteDraw draw;
        draw.sprite = sprite;
        draw.x = 20.0f + static_cast<float>(at % 4) * 40.0f;
        draw.y = 20.0f + static_cast<float>(at / 4) * 50.0f;
        draw.w = draw.h = size;
        renderer->DrawSprite(draw);
        ++at;
      }
    }
    renderer->EndFrame();
    EXPECT_TRUE(renderer->SaveScreenshot(file));
    return renderer->GetStats();
  }

  static std::vector<Uint32> Pixels(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> pixels;
    for (int y = 0; y < argb->h; ++y)
      for (int x = 0; x < argb->w; ++x)
        pixels.push_back(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return pixels;
  }
};

TEST_F(SpriteCacheScreenshot, EveryStateOfTheCacheDrawsTheSamePicture) {
  prefs_test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "cache";
  Shoot(dir.Path() / "none.png", nullptr);
  const std::vector<Uint32> expected = Pixels(dir.Path() / "none.png");

  struct Case {
    const char* name;
    std::function<void()> before;
    bool readsKept;
  };
  const auto spoilAll = [&] {
    for (const auto& file : Entries(folder)) std::filesystem::resize_file(file, 40);
  };
  const std::vector<Case> cases = {
      {"a new cache", [] {}, false},
      {"a warm cache", [] {}, true},
      {"every entry damaged", spoilAll, false},
      {"made again", [] {}, true},
      {"deleted", [&] { std::filesystem::remove_all(folder); }, false},
      {"read-only and empty",
       [&] {
         std::filesystem::remove_all(folder);
         std::filesystem::create_directory(folder);
         std::filesystem::permissions(
             folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       },
       false},
  };
  int shot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    engine::Log::Capture capture;
    DiskRasterCache cache(folder);
    const std::filesystem::path file = dir.Path() / ("shot" + std::to_string(shot++) + ".png");
    const engine::SdlRenderer::Stats stats = Shoot(file, &cache);
    EXPECT_EQ(Pixels(file), expected);
    EXPECT_EQ(stats.cacheReads > 0, c.readsKept);
    if (c.readsKept) {
      EXPECT_EQ(stats.rasterisations, 0);
    }
    EXPECT_LE(capture.Infos().size(), 1u);
    EXPECT_TRUE(capture.Errors().empty());
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A window reads the pictures an earlier run kept, one sprite a frame after the frames it draws,
// so that the first frame to show them reads and rasterises nothing; such a texture waits for its
// first use however long that takes, and ages as any other from then on.
TEST_F(SpriteCacheScreenshot, AWindowReadsKeptSpritesAheadOfTheirFirstDraw) {
  prefs_test::TempDir dir;
  DiskRasterCache cache(dir.Path() / "cache");
  engine::SpriteDraw apple;
  apple.sprite = "apple";
  apple.x = apple.y = 30.0f;
  apple.w = apple.h = 40.0f;
  {
    auto earlier = engine::SdlRenderer::Offscreen(64, 64, kSpriteFolder, &cache);
    earlier->BeginFrame({});
    earlier->DrawSprite(apple);
    earlier->EndFrame();
  }
  DiskRasterCache later(dir.Path() / "cache");
  SDL_Window* window = SDL_CreateWindow("ahead", 0, 0, 64, 64, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = engine::SdlRenderer::ForWindow(window, kSpriteFolder, &later);
    const auto emptyFrames = [&](int count) {
      for (int i = 0; i < count; ++i) {
        renderer->BeginFrame({});
        renderer->EndFrame();
      }
    };
    for (int i = 0; i < 500 && renderer->GetStats().cacheReads == 0; ++i) emptyFrames(1);
    EXPECT_EQ(renderer->GetStats().cacheReads, 1);
    emptyFrames(engine::SdlRenderer::kKeepFrames + 10);
    EXPECT_EQ(renderer->GetStats().spriteTextures, 1);

    renderer->BeginFrame({});
    renderer->DrawSprite(apple);
    EXPECT_EQ(renderer->GetStats().cacheReads, 1);
    EXPECT_EQ(renderer->GetStats().rasterisations, 0);
    renderer->EndFrame();
    emptyFrames(engine::SdlRenderer::kKeepFrames + 1);
    EXPECT_EQ(renderer->GetStats().spriteTextures, 0);
  }
  SDL_DestroyWindow(window);
}

}  // namespace
