// Building and destroying all twelve banks, as every new game scene does, against a
// baseline that allocates and copies the same texts into plain strings. The "ratio"
// counter is the banks' time over the baseline's.

#include "words/CDataWordChild.h"
#include "words/graduate/CDataWordGraduate.h"
#include "words/high/CDataWordCollegeThree.h"
#include "words/school/CDataWordMiddleOne.h"
#include "words/school/CDataWordMiddleThree.h"
#include "words/school/CDataWordMiddleTwo.h"
#include "words/school/CDataWordPrimaryFive.h"
#include "words/school/CDataWordPrimaryFour.h"
#include "words/school/CDataWordPrimaryOne.h"
#include "words/school/CDataWordPrimarySix.h"
#include "words/school/CDataWordPrimaryThree.h"
#include "words/school/CDataWordPrimaryTwo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using AllBanks = std::tuple<CDataWordChild, CDataWordPrimaryOne, CDataWordPrimaryTwo, CDataWordPrimaryThree,
                            CDataWordPrimaryFour, CDataWordPrimaryFive, CDataWordPrimarySix, CDataWordMiddleOne,
                            CDataWordMiddleTwo, CDataWordMiddleThree, CDataWordCollegeThree, CDataWordGraduate>;

// The texts that the fill operations store, taken from built banks.
std::vector<const char*> storedTexts(const AllBanks& banks) {
  std::vector<const char*> texts;
  std::apply(
      [&texts](const auto&... bank) {
        const auto append = [&texts](const auto& one) {
          for (const auto& row : one.wordTable)
            for (const auto& record : row)
              if (!record.word.empty()) {
                texts.push_back(record.word.c_str());
                texts.push_back(record.meaning.c_str());
              }
        };
        (append(bank), ...);
      },
      banks);
  return texts;
}

void copyTexts(const std::vector<const char*>& texts) {
  std::vector<std::string> copies;
  copies.reserve(texts.size());
  for (const char* text : texts) copies.emplace_back(text);
  benchmark::DoNotOptimize(copies.data());
}

void BM_AllBanksAgainstCopiedTexts(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto reference = std::make_unique<AllBanks>();
  const auto texts = storedTexts(*reference);

  std::chrono::duration<double> banksTime{}, baselineTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    {
      const auto banks = std::make_unique<AllBanks>();
      benchmark::DoNotOptimize(banks.get());
    }
    const auto middle = Clock::now();
    copyTexts(texts);
    const auto end = Clock::now();

    banksTime += middle - start;
    baselineTime += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  state.counters["texts"] = static_cast<double>(texts.size());
  state.counters["baseline_us"] = benchmark::Counter(baselineTime.count() * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = banksTime / baselineTime;
}
BENCHMARK(BM_AllBanksAgainstCopiedTexts)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
