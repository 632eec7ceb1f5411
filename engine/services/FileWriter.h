// FileWriter: whole-file writes that the frame does not wait for.
//
//   FileWriter::Replace(path, text, [](const WriteOutcome& w) {     // main thread, later
//       if (!w.ok) Log::Error("Not saved: " + w.error);
//   });
//
// A write is the same atomic, durable sequence as Files::WriteAtomic (temporary file, flush,
// rename, flush of the folder), done on the engine's file worker (Background, lane Files), so
// the file on disk is always its previous or its newest whole content. Writes of one file keep
// their order; a write asked for while an earlier one of the same file has not started yet
// takes the newest bytes in its place (saves close together are written once, with the last
// state), and only the newest report is kept. The end of a run waits for every write
// (Background::Finish).
//
// Without threads (the browser build) the write runs at the start of the next frame on the
// main thread, into the browser's in-memory folder; SetAfterWrite is where the browser build
// hands each written file to its durable store.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/Background.h"

namespace henna {

/// How one write went.
struct WriteOutcome {
    bool ok = false;
    bool inPlace = false;  ///< the new content is in place (also when only the last flush failed)
    std::string error;     ///< why not, when not ok
    /// It failed just as the last write of the same file did, which was told already: a
    /// folder that cannot be written need not be told of again at every save.
    bool toldBefore = false;
};

class FileWriter {
  public:
    using Report = std::function<void(const WriteOutcome&)>;

    /// Replaces `file` with `content` (Files::WriteAtomic) off the frame; `report` runs on the
    /// main thread once it is written or has failed. Main thread only.
    static void Replace(const std::filesystem::path& file, std::string content, Report report = {});
    /// Writes `file` only if it does not exist yet (Files::WriteAtomicNew); never merged with
    /// another write. The report comes when done, or exactly one frame later with `at`.
    static void CreateNew(const std::filesystem::path& file, std::string content, Report report,
                          ReportAt at = ReportAt::WhenDone);
    /// True while a write of `file` is queued or running, or its report has not run yet.
    [[nodiscard]] static bool Pending(const std::filesystem::path& file);
    /// Called on the main thread after each write that put new content in place, before its
    /// report (the browser build syncs its durable store here); empty: nothing.
    static void SetAfterWrite(std::function<void(const std::filesystem::path&)> afterWrite);
};

}  // namespace henna
