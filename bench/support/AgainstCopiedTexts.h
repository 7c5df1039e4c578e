#pragma once

// The baseline of the vocabulary benchmarks: the texts that built banks hold, allocated and
// copied into plain strings. A benchmark reports its work's time over the baseline's as "ratio".

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace benchsupport {

// Every word and meaning that the fill operations stored in the banks.
template <class... Banks>
std::vector<const char*> storedTexts(const Banks&... banks) {
  std::vector<const char*> texts;
  const auto append = [&texts](const auto& bank) {
    for (const auto& row : bank.wordTable)
      for (const auto& record : row)
        if (!record.word.empty()) {
          texts.push_back(record.word.c_str());
          texts.push_back(record.meaning.c_str());
        }
  };
  (append(banks), ...);
  return texts;
}

inline void copyTexts(const std::vector<const char*>& texts) {
  std::vector<std::string> copies;
  copies.reserve(texts.size());
  for (const char* text : texts) copies.emplace_back(text);
  benchmark::DoNotOptimize(copies.data());
}

// Each iteration runs `work`, then the baseline; the iteration's time is the work's.
template <class Work>
void timeAgainstCopiedTexts(benchmark::State& state, const std::vector<const char*>& texts, Work&& work) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> workTime{}, baselineTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    work();
    const auto middle = Clock::now();
    copyTexts(texts);
    const auto end = Clock::now();
    workTime += middle - start;
    baselineTime += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  state.counters["texts"] = static_cast<double>(texts.size());
  state.counters["baseline_us"] = benchmark::Counter(baselineTime.count() * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = workTime / baselineTime;
}

}  // namespace benchsupport
