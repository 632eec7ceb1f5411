// Running the henna executable from end-to-end tests, and the small file helpers they share.
#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace henna::testing {

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

/// A new empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& label) {
        static std::atomic<int> n{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("henna-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

struct RunResult {
    int exit = -1;  ///< exit code, -1 when the game did not exit normally
    std::string out;
    std::string err;
};

/// Runs `program <args>` (shell words) with no standard input; its standard output and error
/// are captured through files in `scratch`.
inline RunResult RunProgram(const std::string& program, const std::string& args,
                            const std::filesystem::path& scratch) {
    const auto out = scratch / "stdout.txt";
    const auto err = scratch / "stderr.txt";
    const std::string cmd = "'" + program + "' " + args + " >'" + out.string() + "' 2>'" +
                            err.string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
}

/// Runs the built `henna <args>`, as RunProgram does.
inline RunResult RunHenna(const std::string& args, const std::filesystem::path& scratch) {
    return RunProgram(HENNA_EXE, args, scratch);
}

}  // namespace henna::testing
