#include "engine/services/FileWriter.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/services/Files.h"
#include "engine/services/ForkCount.h"

namespace fs = std::filesystem;

namespace henna {
namespace {

// The newest bytes of a file not yet taken by a write, and how many of its writes have not
// reported yet. Shared by the main thread (which asks) and the file worker (which takes).
struct PendingFile {
    std::string content;
    FileWriter::Report report;
    bool waiting = false;  // content and report not yet taken by a write
    int unreported = 0;    // writes posted whose report has not run
};

struct WriterState {
    explicit WriterState(unsigned madeAfterForks) : forks(madeAfterForks) {}
    const unsigned forks;
    std::mutex mutex;
    std::unordered_map<std::string, PendingFile> files;
    std::function<void(const fs::path&)> afterWrite;
};

// Per process, as Background's workers are: a child made by fork() has none of the writes its
// parent had under way.
WriterState& W() {
    static WriterState* state = nullptr;
    if (!state || state->forks != ForkCount()) {
        std::function<void(const fs::path&)> afterWrite = state ? state->afterWrite : nullptr;
        state = new WriterState(ForkCount());  // never freed, as Background's
        state->afterWrite = std::move(afterWrite);
    }
    return *state;
}

// What one write took and how it went.
struct Taken {
    std::string content;
    FileWriter::Report report;
    WriteOutcome outcome;
};

// The last failure of each file whose writes are failing; main thread only, as reports are.
std::unordered_map<std::string, std::string>& Failing() {
    static std::unordered_map<std::string, std::string> failing;
    return failing;
}

void Deliver(const fs::path& file, Taken& taken) {
    WriteOutcome& outcome = taken.outcome;
    if (outcome.ok || outcome.inPlace) {
        Failing().erase(file.string());
    } else {
        auto [it, fresh] = Failing().try_emplace(file.string(), outcome.error);
        outcome.toldBefore = !fresh && it->second == outcome.error;
        it->second = outcome.error;
    }
    if (taken.outcome.inPlace) {
        std::function<void(const fs::path&)> afterWrite;
        {
            std::lock_guard lock(W().mutex);
            afterWrite = W().afterWrite;
        }
        if (afterWrite) afterWrite(file);
    }
    if (taken.report) taken.report(taken.outcome);
}

void Write(const fs::path& file, Taken& taken, bool replace) {
    std::string error;
    bool inPlace = false;
    taken.outcome.ok = replace ? Files::WriteAtomic(file, taken.content, &error, &inPlace)
                               : Files::WriteAtomicNew(file, taken.content, &error, &inPlace);
    taken.outcome.inPlace = inPlace;
    if (!taken.outcome.ok) taken.outcome.error = std::move(error);
    // The bytes are on disk (or not); the memory goes now rather than with the report.
    std::string().swap(taken.content);
}

}  // namespace

void FileWriter::Replace(const fs::path& file, std::string content, Report report) {
    WriterState& w = W();
    const std::string key = file.string();
    {
        std::lock_guard lock(w.mutex);
        PendingFile& p = w.files[key];
        p.content = std::move(content);
        p.report = std::move(report);
        // A write not yet started takes these bytes when it starts.
        if (p.waiting) return;
        p.waiting = true;
        ++p.unreported;
    }
    auto taken = std::make_shared<Taken>();
    Background::Post(
        Lane::Files,
        [file, key, taken] {
            {
                std::lock_guard lock(W().mutex);
                PendingFile& p = W().files[key];
                taken->content = std::move(p.content);
                taken->report = std::move(p.report);
                p.content.clear();
                p.waiting = false;
            }
            Write(file, *taken, /*replace=*/true);
        },
        [file, key, taken] {
            {
                std::lock_guard lock(W().mutex);
                auto it = W().files.find(key);
                if (it != W().files.end() && --it->second.unreported == 0 && !it->second.waiting)
                    W().files.erase(it);
            }
            Deliver(file, *taken);
        });
}

void FileWriter::CreateNew(const fs::path& file, std::string content, Report report, ReportAt at) {
    auto taken = std::make_shared<Taken>();
    taken->content = std::move(content);
    taken->report = std::move(report);
    const std::string key = file.string();
    {
        std::lock_guard lock(W().mutex);
        ++W().files[key].unreported;
    }
    Background::Post(
        Lane::Files, [file, taken] { Write(file, *taken, /*replace=*/false); },
        [file, key, taken] {
            {
                std::lock_guard lock(W().mutex);
                auto it = W().files.find(key);
                if (it != W().files.end() && --it->second.unreported == 0 && !it->second.waiting)
                    W().files.erase(it);
            }
            Deliver(file, *taken);
        },
        at);
}

bool FileWriter::Pending(const fs::path& file) {
    std::lock_guard lock(W().mutex);
    return W().files.contains(file.string());
}

void FileWriter::SetAfterWrite(std::function<void(const fs::path&)> afterWrite) {
    std::lock_guard lock(W().mutex);
    W().afterWrite = std::move(afterWrite);
}

}  // namespace henna
