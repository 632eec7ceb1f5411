// Log: the engine's diagnostic log with three levels.
//
// Lines go to every attached sink; the default sink writes "[info] text" to standard error.
// Tests attach a capturing sink to read what the game reported. Messages quote outside text
// through Excerpt, which comes with this header.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Excerpt.h"

namespace henna {

/// Severity of a log line, lowest first.
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// Parses "info", "warning" or "error"; returns false for anything else.
[[nodiscard]] bool ParseLogLevel(std::string_view text, LogLevel& out);
/// "info", "warning" or "error".
[[nodiscard]] const char* LogLevelName(LogLevel level);

/// One line as a sink receives it.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Static facade over the process-wide log.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are dropped before any sink sees them (standard error only).
    static void SetStderrLevel(LogLevel level);
    /// Turns the standard-error sink on or off (tests keep their output quiet).
    static void SetStderrEnabled(bool enabled);
    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

/// Captures every line while it lives; used by tests and the replay checker.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some line of that level contains the text.
    [[nodiscard]] bool Contains(std::string_view text, LogLevel level) const;
    /// True when some line of any level contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    /// Number of lines of any level containing the text.
    [[nodiscard]] int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    int id_ = 0;
    std::vector<LogLine> lines_;
};

}  // namespace henna
