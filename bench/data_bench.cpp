// The settings store and the texts, against their goals:
//  - serializeToString and deserialize of a 20,000-entry store: each at most 3x its baseline
//    and under 5 ms; deserialize both over a store with the same keys (the reloads at start-up)
//    and into a store just made (the first load). The baselines do the least any store must:
//    writing, each entry's key copied into a std::string builder and its
//    number written with std::to_chars; reading, each entry cut out and its number read with
//    std::from_chars, appended with a view of its key to a vector in order.
//    (Copying the snapshot's bytes entry by entry, the baseline before, leaves out turning
//    15,000 numbers into text and back, which a profile shows is most of the work.)
//  - readTextValue for a key of a 60-key group: under 2 us repeated, under 200 us the first
//    time (a fresh manager: the settings file and the group file are read and parsed).
// The baselines run in the same process; the goals are checked and printed after the run.
#include "data/CloudSaveManager.h"
#include "data/TranslateManager.h"
#include "reef/AutoreleasePool.h"
#include "reef/FileUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEntries = 20000;

// Years of daily records: a finished flag for a quarter of the days and a score for the
// others. Filled once, before any benchmark runs, with the days in key order: the entries lie
// in memory as after loading the saved store into the empty one at start-up.
void fillStore(CloudSaveManager& store) {
    std::vector<std::pair<std::string, int>> days;
    for (int i = 0; i < kEntries; ++i) {
        days.emplace_back(std::to_string(2000 + i / 372) + "_" + std::to_string(i / 31 % 12 + 1) + "_" +
                              std::to_string(i % 31 + 1),
                          i);
    }
    std::sort(days.begin(), days.end());
    for (const auto& [date, i] : days) {
        if (i % 4 == 0) store.setBoolForKey("calendar_challange_finished" + date, true);
        else store.setFloatForKey("calendar_statistics__score" + date, static_cast<float>(i) * 0.25f);
    }
}

// One entry of the snapshot for the baselines: its key and its number (a flag is 0 or 1).
struct Entry {
    std::string key;
    float number;
};

// The snapshot's entries ("key:number," with ';' between the sections), in order.
std::vector<Entry> snapshotEntries(const std::string& snapshot) {
    std::vector<Entry> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        if (snapshot[i] != ',' && snapshot[i] != ';') continue;
        const std::string entry = snapshot.substr(start, i - start);
        start = i + 1;
        const std::size_t colon = entry.rfind(':');
        if (colon != std::string::npos) entries.push_back({entry.substr(0, colon), std::stof(entry.substr(colon + 1))});
    }
    return entries;
}

void BM_WriteEntriesBaseline(benchmark::State& state) {
    const std::vector<Entry> entries = snapshotEntries(CloudSaveManager::getInstance()->serializeToString());
    for (auto _ : state) {
        std::string out;
        out.reserve(entries.size() * 64);
        char digits[32];
        for (const Entry& entry : entries) {
            out += entry.key;
            out += ':';
            out.append(digits, std::to_chars(digits, digits + sizeof digits, entry.number).ptr);
            out += ',';
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ReadEntriesBaseline(benchmark::State& state) {
    const std::string snapshot = CloudSaveManager::getInstance()->serializeToString();
    for (auto _ : state) {
        std::vector<std::pair<std::string_view, float>> entries;
        entries.reserve(kEntries);
        for (std::size_t start = 0; start < snapshot.size();) {
            const std::size_t colon = snapshot.find(':', start);
            const std::size_t end = snapshot.find_first_of(",;", colon);
            if (colon == std::string::npos || end == std::string::npos) break;
            float number = 0;
            std::from_chars(snapshot.data() + colon + 1, snapshot.data() + end, number);
            entries.emplace_back(std::string_view(snapshot).substr(start, colon - start), number);
            start = snapshot.find_first_not_of(";", end + 1);
        }
        benchmark::DoNotOptimize(entries.data());
    }
}

void BM_Serialize(benchmark::State& state) {
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    for (auto _ : state) {
        std::string snapshot = store.serializeToString();
        benchmark::DoNotOptimize(snapshot.data());
    }
}

void BM_Deserialize(benchmark::State& state) {
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    const std::string snapshot = store.serializeToString();
    for (auto _ : state) {
        store.deserialize(snapshot);
        benchmark::ClobberMemory();
    }
}

// The first load at start-up: into an empty store, so every entry is made anew (the store
// left behind is no longer laid out as fillStore made it, so this runs last).
void BM_DeserializeIntoEmptyStore(benchmark::State& state) {
    CloudSaveManager& store = *CloudSaveManager::getInstance();
    const std::string snapshot = store.serializeToString();
    for (auto _ : state) {
        state.PauseTiming();
        store.deserialize("");
        state.ResumeTiming();
        store.deserialize(snapshot);
        benchmark::ClobberMemory();
    }
}

std::string g_textsFolder;

void prepareTexts() {
    g_textsFolder = (std::filesystem::temp_directory_path() / ("gillcrest-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(g_textsFolder + "/translate/en");
    std::ofstream(g_textsFolder + "/translate/translate_setting.xml")
        << "<translations><language name=\"en\"/><language name=\"de\"/></translations>";
    std::ofstream group(g_textsFolder + "/translate/en/main.xml");
    group << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<translations>\n";
    for (int i = 0; i < 60; ++i) {
        group << "  <text key=\"key_number_" << i << "\">The text of key " << i << ", a short sentence.</text>\n";
    }
    group << "</translations>\n";
    reef::FileUtils::getInstance().setResourceRoot(g_textsFolder);
}

void BM_ReadTextValueRepeated(benchmark::State& state) {
    CloudSaveManager::getInstance()->setStringForKey("language", "en");
    TranslateManager::resetForTests();
    TranslateManager& texts = *TranslateManager::getInstance();
    texts.readTextValue("key_number_59", "main");
    for (auto _ : state) benchmark::DoNotOptimize(texts.readTextValue("key_number_59", "main"));
}

void BM_ReadTextValueFirstCall(benchmark::State& state) {
    CloudSaveManager::getInstance()->setStringForKey("language", "en");
    for (auto _ : state) {
        state.PauseTiming();
        TranslateManager::resetForTests();
        state.ResumeTiming();
        benchmark::DoNotOptimize(TranslateManager::getInstance()->readTextValue("key_number_59", "main"));
    }
}

const char* const kWriteBaseline = "Baseline/20000/write_entries_to_chars";
const char* const kReadBaseline = "Baseline/20000/read_entries_from_chars";
const char* const kSerialize = "Serialize/20000/goal:max_3x_baseline_and_5ms";
const char* const kDeserialize = "Deserialize/20000/goal:max_3x_baseline_and_5ms";
const char* const kDeserializeEmpty = "Deserialize/20000/into_empty_store/goal:max_3x_baseline_and_5ms";
const char* const kRepeated = "ReadTextValue/repeated/goal:under_2us";
const char* const kFirst = "ReadTextValue/first_call/goal:under_200us";

// Keeps each benchmark's time per iteration (ns) for the goal lines.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime() * nanosPer(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;

private:
    static double nanosPer(const Run& run) {
        switch (run.time_unit) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1.0;
        }
    }
};

bool report(const std::string& goal, bool met) {
    std::cout << (met ? "GOAL MET    " : "GOAL MISSED ") << goal << "\n";
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    fillStore(*CloudSaveManager::getInstance());
    prepareTexts();
    benchmark::RegisterBenchmark(kWriteBaseline, BM_WriteEntriesBaseline)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kReadBaseline, BM_ReadEntriesBaseline)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kSerialize, BM_Serialize)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kDeserialize, BM_Deserialize)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kDeserializeEmpty, BM_DeserializeIntoEmptyStore)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kRepeated, BM_ReadTextValueRepeated);
    benchmark::RegisterBenchmark(kFirst, BM_ReadTextValueFirstCall)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(g_textsFolder);

    auto& t = reporter.times;
    bool allMet = true;
    const std::pair<const char*, const char*> againstBaseline[] = {
        {kSerialize, kWriteBaseline}, {kDeserialize, kReadBaseline}, {kDeserializeEmpty, kReadBaseline}};
    for (const auto& [name, baseline] : againstBaseline) {
        if (!t.count(name) || !t.count(baseline)) continue;
        double ratio = t[name] / t[baseline];
        allMet &= report(std::string(name) + ": " + std::to_string(t[name] / 1e6) + " ms, " + std::to_string(ratio) +
                             "x " + baseline + " (" + std::to_string(t[baseline] / 1e6) + " ms)",
                         ratio <= 3.0 && t[name] < 5e6);
    }
    if (t.count(kRepeated)) allMet &= report(std::string(kRepeated) + ": " + std::to_string(t[kRepeated]) + " ns", t[kRepeated] < 2000);
    if (t.count(kFirst)) allMet &= report(std::string(kFirst) + ": " + std::to_string(t[kFirst] / 1e3) + " us", t[kFirst] < 200e3);
    reef::AutoreleasePool::getInstance().clear();
    return allMet ? 0 : 1;
}
