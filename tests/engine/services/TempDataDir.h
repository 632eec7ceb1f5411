// TempDataDir: a fresh data folder for one test, removed afterwards.
//
// Points Files at a new folder under the system's temporary folder, so tests never touch the
// player's real data folder and never see each other's files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/services/Background.h"
#include "engine/services/Files.h"
#include "engine/services/Prefs.h"

namespace henna::testing {

class TempDataDir {
  public:
    TempDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "henna-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        Files::SetDataDir(path_);
    }
    ~TempDataDir() {
        // Writes still on their way land (and report) before the folder goes.
        Background::Finish();
        Files::ClearWriteFailure();
        Prefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    /// The folder, also Files::DataDir() while this lives (unless a test changes it).
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace henna::testing
