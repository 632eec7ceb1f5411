// TempAssets: a throwaway assets folder with scene files written by the test.
#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace henna::testing {

// Makes a folder with scenes and prefabs subfolders under the system's temporary folder, lets the
// test fill it, and deletes the whole tree on destruction, so nothing may rely on dir() after
// that.
class TempAssets {
  public:
    TempAssets() {
        // The process id keeps test processes running at once apart; the counter does so for
        // objects within one process.
        static std::atomic<int> n{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("henna-assets-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "prefabs");
    }
    ~TempAssets() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Scene(const std::string& name, const std::string& json) const {
        Write("scenes/" + name + ".json", json);
    }
    void Prefab(const std::string& name, const std::string& json) const {
        Write("prefabs/" + name + ".json", json);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // Writing "a/b.json" makes folder "a" first, as ofstream creates no folders.
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace henna::testing
