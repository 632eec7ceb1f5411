// Save file benchmarks: the text and digest of a full progress record, and a whole save
// against the bare atomic replace of the same bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/digest/PortableSha256.h"
#include "engine/digest/Sha256.h"
#include "engine/records/Json.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/RunReset.h"
#include "game/core/IndentedJsonText.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"

namespace {

using henna::game::SaveData;

// Every item list at 20 entries and 10 players: a player deep into the game.
void FillFullRecord(SaveData& r) {
    auto grow = [](std::vector<bool>& list) {
        list.clear();
        for (int i = 0; i < 20; ++i)
            list.push_back(i % 3 == 0);
    };
    auto& m = r.girlMakeupProps;
    for (auto* l : {&m.hairsUnlocked, &m.blashUnlocked, &m.eyeLashesUnloched, &m.eyeShadesUnlocked,
                    &m.lipStickUnlocked})
        grow(*l);
    auto& j = r.girlJewelryProps;
    for (auto* l : {&j.bindiUnlocked, &j.earringsUnlocked, &j.nosePinUnloched, &j.necklessUnlocked})
        grow(*l);
    auto& d = r.girlDressingProps;
    for (auto* l : {&d.dressUnlocked, &d.veilUnlocked, &d.bangelUnloched, &d.mehndiUnlocked,
                    &d.malaUnlocked, &d.purseUnlocked, &d.mangalsutarUnlocked})
        grow(*l);
    grow(r.boyDressingProps.dressUnlocked);
    r.Players.clear();
    for (int i = 0; i < 10; ++i)
        r.Players.push_back({"Player " + std::to_string(i), 100 + i, 10 + i, 5, i > 2});
    r.Coins = 123456;
    r.LevelsUnlocked = 12;
}

// A data folder of its own for the run of one benchmark.
class BenchDataDir {
  public:
    BenchDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "henna-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        henna::Files::SetDataDir(path_);
        // A new run: the save file's path is worked out again for this folder.
        henna::RunResetHooks();
    }
    ~BenchDataDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_SerialiseAndDigestFullRecord(benchmark::State& state) {
    SaveData record;
    FillFullRecord(record);
    for (auto _ : state) {
        std::string text = henna::game::ToIndentedJsonText(record);
        std::string digest = henna::Sha256Hex(text);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(henna::game::ToIndentedJsonText(record).size()));
}
BENCHMARK(BM_SerialiseAndDigestFullRecord);

// The two halves of the one above.
void BM_TextOfFullRecord(benchmark::State& state) {
    SaveData record;
    FillFullRecord(record);
    for (auto _ : state) {
        std::string text = henna::game::ToIndentedJsonText(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TextOfFullRecord);

void BM_DigestOfFullRecord(benchmark::State& state) {
    SaveData record;
    FillFullRecord(record);
    const std::string text = henna::game::ToIndentedJsonText(record);
    for (auto _ : state) {
        std::string digest = henna::Sha256Hex(text);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_DigestOfFullRecord);

// The same digest without the processor's SHA instructions, as the browser computes it.
void BM_PortableDigestOfFullRecord(benchmark::State& state) {
    SaveData record;
    FillFullRecord(record);
    const std::string text = henna::game::ToIndentedJsonText(record);
    for (auto _ : state) {
        std::string digest =
            henna::HexDigits(henna::PortableSha256(text, henna::Sha256Blocks::Plain));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_PortableDigestOfFullRecord);

// The same through a JSON tree, for comparison with the direct writer above.
void BM_SerialiseThroughJsonTreeAndDigest(benchmark::State& state) {
    SaveData record;
    FillFullRecord(record);
    for (auto _ : state) {
        std::string text = henna::ToIndentedText(henna::ToJson(record));
        std::string digest = henna::Sha256Hex(text);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_SerialiseThroughJsonTreeAndDigest);

void BM_SaveProgress(benchmark::State& state) {
    henna::Log::SetStderrEnabled(false);
    BenchDataDir dir;
    FillFullRecord(SaveData::Instance());
    if (!henna::game::ZNT_SaveLoad::SaveProgress()) state.SkipWithError("the save failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(henna::game::ZNT_SaveLoad::SaveProgress());
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

// The floor: the bytes of a whole save written with the same atomic replace, no JSON, no digest.
void BM_AtomicReplaceOfTheSameBytes(benchmark::State& state) {
    henna::Log::SetStderrEnabled(false);
    BenchDataDir dir;
    FillFullRecord(SaveData::Instance());
    henna::game::ZNT_SaveLoad::SaveProgress();
    const auto file = dir.path() / "SavedGame.json";
    const std::string bytes = *henna::Files::ReadAll(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(henna::Files::WriteAtomic(file, bytes));
}
BENCHMARK(BM_AtomicReplaceOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// A start with a hand-made file of very many members (a save with 100,000 the record does not
// know, preferences with 200,000 keys): reading it must stay far below a second.
std::string ObjectWithMembers(int count) {
    std::string text = "{\"Coins\": 5";
    for (int i = 0; i < count; ++i)
        text += ", \"k" + std::to_string(i) + "\": 1";
    return text + "}";
}

void BM_LoadSaveFileWith100kUnknownMembers(benchmark::State& state) {
    henna::Log::SetStderrEnabled(false);
    BenchDataDir dir;
    const std::string text = ObjectWithMembers(100000);
    if (!henna::Files::WriteAtomic(dir.path() / "SavedGame.json", text))
        state.SkipWithError("the file could not be written");
    for (auto _ : state) {
        henna::RunResetHooks();
        henna::game::ZNT_SaveLoad::LoadProgress();
        benchmark::DoNotOptimize(SaveData::Instance().Coins);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadSaveFileWith100kUnknownMembers)->Unit(benchmark::kMillisecond);

void BM_LoadPreferencesWith200kKeys(benchmark::State& state) {
    henna::Log::SetStderrEnabled(false);
    BenchDataDir dir;
    const std::string text = ObjectWithMembers(200000);
    if (!henna::Files::WriteAtomic(henna::Prefs::FilePath(), text))
        state.SkipWithError("the file could not be written");
    for (auto _ : state) {
        henna::Prefs::Reload();
        benchmark::DoNotOptimize(henna::Prefs::GetInt("Coins"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadPreferencesWith200kKeys)->Unit(benchmark::kMillisecond);

}  // namespace
