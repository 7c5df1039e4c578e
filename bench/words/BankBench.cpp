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

#include "bench/support/AgainstCopiedTexts.h"

#include <memory>
#include <tuple>

namespace {

using AllBanks = std::tuple<CDataWordChild, CDataWordPrimaryOne, CDataWordPrimaryTwo, CDataWordPrimaryThree,
                            CDataWordPrimaryFour, CDataWordPrimaryFive, CDataWordPrimarySix, CDataWordMiddleOne,
                            CDataWordMiddleTwo, CDataWordMiddleThree, CDataWordCollegeThree, CDataWordGraduate>;

void BM_AllBanksAgainstCopiedTexts(benchmark::State& state) {
  const auto reference = std::make_unique<AllBanks>();
  const auto texts = std::apply([](const auto&... banks) { return benchsupport::storedTexts(banks...); }, *reference);
  benchsupport::timeAgainstCopiedTexts(state, texts, [] {
    const auto banks = std::make_unique<AllBanks>();
    benchmark::DoNotOptimize(banks.get());
  });
}
BENCHMARK(BM_AllBanksAgainstCopiedTexts)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
