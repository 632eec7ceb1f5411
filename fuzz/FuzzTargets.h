// FuzzTargets: the checks the fuzzers run on one input each, shared by the libFuzzer mains in
// fuzz/ and the seed test that keeps them compiled and honest with the ordinary build.
//
// Each check feeds the bytes through the game's real reading path and returns what went wrong
// ("" when the input was handled soundly). A crash or sanitizer report is a fault as well.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace henna::fuzz {

/// The bytes as the content of SavedGame.json, loaded, saved and loaded again.
[[nodiscard]] std::string CheckSaveFile(std::string_view bytes);
/// The bytes as a scene file, built with every game component registered.
[[nodiscard]] std::string CheckScene(std::string_view bytes);
/// The bytes as an input recording, parsed and, when that succeeds, written back and re-read.
[[nodiscard]] std::string CheckRecording(std::string_view bytes);
/// The bytes as a scene that is loaded, started and played for two seconds with input.
[[nodiscard]] std::string CheckSceneRun(std::string_view bytes);
/// The bytes as the preference store's file, loaded, saved and loaded again.
[[nodiscard]] std::string CheckPrefs(std::string_view bytes);
/// The bytes as the cross-promotion list.
[[nodiscard]] std::string CheckPromoList(std::string_view bytes);
/// The bytes as a compiled translation catalogue, and as its plural rule.
[[nodiscard]] std::string CheckCatalogue(std::string_view bytes);
/// The bytes as JSON text, read by the game's reader and by the library's parser.
[[nodiscard]] std::string CheckJson(std::string_view bytes);

/// Runs a check for libFuzzer: a fault is printed and aborts, so it is kept as a crash.
inline int RunFuzzCheck(std::string (*check)(std::string_view), const uint8_t* data, size_t size) {
    const std::string fault = check({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

/// The bytes of `file` ("" when it cannot be read).
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

/// The fault when `file` + `asideSuffix` exists but is not `bytes`: a damaged file must be
/// kept aside exactly as it was loaded.
[[nodiscard]] inline std::string KeptAsideFault(const std::filesystem::path& file,
                                                std::string_view asideSuffix,
                                                std::string_view bytes) {
    std::filesystem::path aside = file;
    aside += asideSuffix;
    if (std::filesystem::exists(aside) && ReadBytes(aside) != bytes)
        return "the damaged file kept aside differs from the file that was loaded";
    return {};
}

/// The fault when saving what a save wrote, loaded again, changes the file.
[[nodiscard]] inline std::string RoundTripFault(const std::string& first,
                                                const std::string& second) {
    if (second == first) return {};
    return "save, load, save changed the file:\n--- first\n" + first + "\n--- second\n" + second;
}

/// An empty folder of this process for one kind of input, emptied again on every call and
/// removed at exit. In memory (/dev/shm) where there is one: saves flush to the disk, which
/// would otherwise be most of the time of an input.
inline std::filesystem::path FreshScratchDir(const std::string& kind) {
    namespace fs = std::filesystem;
    struct Scratch {
        fs::path dir;
        ~Scratch() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    };
    static Scratch scratch{[] {
        std::error_code ec;
        const fs::path shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
        return base / ("henna-fuzz-" + std::to_string(::getpid()));
    }()};
    const fs::path dir = scratch.dir / kind;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

}  // namespace henna::fuzz

// The fuzz mains define libFuzzer's entry point; the seed test builds the same sources with
// HENNA_FUZZ_NO_MAIN and calls the checks directly.
#ifdef HENNA_FUZZ_NO_MAIN
#define HENNA_FUZZ_ENTRY(check)
#else
#define HENNA_FUZZ_ENTRY(check)                                                \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {  \
        return ::henna::fuzz::RunFuzzCheck(&::henna::fuzz::check, data, size); \
    }
#endif
