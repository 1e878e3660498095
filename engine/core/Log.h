#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's debug log: plain lines, error lines and debug lines. Lines go to standard error
// unless a capture is installed, which tests use to read exactly what the game wrote. Each line on
// standard error begins with the program's name once it is set ("tidepaw: "), so a player can tell
// the game's lines from those of other programs in the same terminal. Debug lines trace the game's inner
// steps; they reach standard error only while the environment variable TIDEPAW_DEBUG_LOG is set,
// so a player's log holds what matters to them.
class Log {
 public:
  enum class Level { Debug, Info, Error };

  struct Line {
    Level level;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Error(std::string_view text);
  // The name every line on standard error begins with, set once by the program at its start.
  static void SetProgramName(std::string_view name);
  // "name: ", or nothing before a name is set: for the lines a program writes itself.
  static std::string Prefix();

  // Collects every line written while it lives; nests, the innermost capture wins.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Infos() const;
    std::vector<std::string> Debugs() const;
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<Line> lines_;
    Capture* previous_;
  };

 private:
  static void Write(Level level, std::string_view text);
};

// A name or a path set off in single quotes, as log lines show them.
std::string Quoted(std::string_view text);

}  // namespace engine
