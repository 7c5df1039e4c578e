// What the desktop host costs the learner's machine, measured on a real display (the README's
// `bash scripts/bench-desktop.sh` starts a virtual one): the share of a core on the main menu
// and in a running game, the time from process start to the first frame shown, the longest
// frame of a scene change, and the peak memory of a short scripted play. Each figure is taken
// in a fresh process of its own, once as the learner runs the game and once with drawing left
// out (the baseline), and printed with the ratio of the two.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "game/QuilloryT.h"
#include "host/desktop/DesktopHost.h"
#include "scenes/SelectionGlobals.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMeasuredSeconds = 3;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKibibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  return 0;
}

// The display with drawing left out: every frame is built and handed over, then dropped.
class NoDrawing final : public engine::DisplayService {
 public:
  explicit NoDrawing(desktop::DesktopHost& host) : m_host(host) {}
  engine::Size frameSize() override { return m_host.frameSize(); }
  void present(const engine::DrawList&) override {}
  void endApplication() override { m_host.endApplication(); }

 private:
  desktop::DesktopHost& m_host;
};

// The host as the learner runs it, or without drawing.
struct Subject {
  explicit Subject(bool draws) {
    if (!draws) engine::Platform::install(&host, &host, &host, &noDrawing, &host);
  }
  bool start() { return host.start(); }
  void turn() { host.turn(static_cast<double>(Clock::now().time_since_epoch().count()) / 1e9); }

  desktop::DesktopHost host;
  NoDrawing noDrawing{host};
};

// The centre of the label showing `text` in the running scene, in design units.
std::optional<engine::Vec2> whereTheTextIs(const engine::Node& node, const std::string& text) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->string() == text) {
    const engine::Size size = label->contentSize();
    return label->nodeToWorldTransform().apply(engine::Vec2{size.width / 2, size.height / 2});
  }
  for (const auto& child : node.children())
    if (auto found = whereTheTextIs(*child, text)) return found;
  return std::nullopt;
}

bool tap(const std::string& text) {
  engine::Director& director = engine::Director::instance();
  const std::optional<engine::Vec2> at = whereTheTextIs(*director.runningScene(), text);
  if (!at) return false;
  director.handleTouches(engine::TouchPhase::Began, {{1, *at}});
  director.handleTouches(engine::TouchPhase::Ended, {{1, *at}});
  return true;
}

// The learner's loop for the measured time, ended by the quit event a timer sends.
double cpuShareOfTheLoop(Subject& subject) {
  SDL_AddTimer(
      static_cast<Uint32>(kMeasuredSeconds * 1000),
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  const double cpu = processCpuSeconds();
  const Clock::time_point wall = Clock::now();
  subject.host.run();
  return (processCpuSeconds() - cpu) / (millisecondsSince(wall) / 1000);
}

void openGame(int bankType, int chapter) {
  iGrade = bankType;
  iLevel = chapter;
  iLevelSum = 8;
  wordIndex = 0;
  strGrde = "Children";
  engine::Director::instance().replaceScene(QuilloryT::createScene());
}

// Consent, main menu, chapter grid, a game and back to the menu, a tap each: the longest
// frame of work from a tap to the frames after it, in milliseconds. Fails (-1) when a button
// is not where the screens put it.
double longestSceneChangeFrame(Subject& subject) {
  subject.turn();  // the process's first frame
  double longest = 0;
  for (const char* button : {"同意协议", "少儿入门级英语词汇", "1", "start", "back"}) {
    for (int frame = 0; frame < 20; ++frame) {
      const Clock::time_point start = Clock::now();
      if (frame == 0 && !tap(button)) return -1;
      subject.turn();
      longest = std::max(longest, millisecondsSince(start));
      SDL_Delay(16);
    }
  }
  return longest;
}

// One figure of one fresh process: the child's side.
int measure(const std::string& what, bool draws) {
  Subject subject(draws);
  if (!subject.start()) {
    std::fprintf(stderr, "%s\n", subject.host.failure().c_str());
    return 1;
  }
  double figure = 0;
  if (what == "first-frame") {
    subject.turn();
    figure = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e6;  // the parent subtracts
  } else if (what == "menu-cpu") {
    figure = cpuShareOfTheLoop(subject);
  } else if (what == "game-cpu") {
    openGame(1, 1);
    figure = cpuShareOfTheLoop(subject);
  } else if (what == "scene-change") {
    figure = longestSceneChangeFrame(subject);
  } else if (what == "peak-memory") {
    longestSceneChangeFrame(subject);
    for (int frame = 0; frame < 120; ++frame) subject.turn();
    figure = static_cast<double>(peakKibibytes()) / 1024;
  }
  std::printf("%.6f\n", figure);
  return 0;
}

// The parent's side: runs the figure in a child with a data folder of its own.
double inAFreshProcess(const std::string& what, bool draws, bool consentGiven) {
  std::string folder = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return -1;
  if (consentGiven) std::ofstream(folder + "/privacy.plist") << "";
  const std::string output = folder + "/figure";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "QUILLORY_DATA_DIR='" + folder + "/' '" + self + "' --measure " + what +
                              (draws ? "" : " --no-drawing") + " > '" + output + "' 2>/dev/null";
  const double spawned = static_cast<double>(Clock::now().time_since_epoch().count()) / 1e6;
  const int status = std::system(command.c_str());
  double figure = -1;
  if (status == 0) std::ifstream(output) >> figure;
  if (what == "first-frame" && figure > 0) figure -= spawned;
  std::filesystem::remove_all(folder);
  return figure;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median of the iterations, each a fresh process as the learner runs it and one without drawing.
void report(benchmark::State& state, const std::string& what, bool consentGiven, const char* unit) {
  std::vector<double> values;
  std::vector<double> baselines;
  for (auto _ : state) {
    values.push_back(inAFreshProcess(what, true, consentGiven));
    baselines.push_back(inAFreshProcess(what, false, consentGiven));
  }
  const double value = median(values);
  const double baseline = median(baselines);
  state.counters[unit] = value;
  state.counters["baseline"] = baseline;
  state.counters["ratio"] = baseline > 0 ? value / baseline : 0;
}

void BM_MainMenuCpuShare(benchmark::State& state) { report(state, "menu-cpu", true, "share_of_a_core"); }
void BM_RunningGameCpuShare(benchmark::State& state) { report(state, "game-cpu", true, "share_of_a_core"); }
void BM_StartToFirstFrame(benchmark::State& state) { report(state, "first-frame", true, "ms"); }
void BM_LongestSceneChangeFrame(benchmark::State& state) { report(state, "scene-change", false, "ms"); }
void BM_PeakMemoryOfAShortPlay(benchmark::State& state) { report(state, "peak-memory", false, "MiB"); }

BENCHMARK(BM_MainMenuCpuShare)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RunningGameCpuShare)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongestSceneChangeFrame)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemoryOfAShortPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--measure")
    return measure(argv[2], !(argc >= 4 && std::string(argv[3]) == "--no-drawing"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
