/*
 * Passes each log line to standard error, if its level qualifies, and to the sinks attached at
 * that moment. One process-wide state behind one mutex holds the settings and the sinks, which run
 * after the mutex is released. LogCapture is such a sink, attached from its construction to its
 * destruction.
 */
#include "engine/services/Log.h"

#include <cstdio>
#include <mutex>

namespace henna {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// Case matters, and on false `out` keeps its old value, so a caller can set a default first.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else
        return false;
    return true;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogLine line{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The level filters standard error alone: with it at Warning, an Info line is not printed
        // but still reaches the sinks.
        if (s.stderrEnabled && level >= s.stderrLevel) {
            std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
        }
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    // The mutex is not recursive, so a sink that logs or removes itself would deadlock if called
    // under it. Looping over copies also keeps the iteration valid when the list changes.
    for (auto& sink : sinks)
        sink(line);
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at one address while it is attached.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_) {
        // Counts lines, not occurrences: "a a" searched for "a" adds 1. An empty text matches
        // every line.
        if (line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace henna
