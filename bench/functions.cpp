// Figures that are functions: the settings loader, the script parser, and touch dispatch through
// a room-sized display tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/display.h"
#include "engine/headless/script.h"
#include "engine/input.h"
#include "engine/store.h"
#include "shell/gamesettings.h"

namespace {

void SettingsLoadAndSave(benchmark::State& state) {
  // The text is made once before the loop, so a timed round covers parsing it, reading the
  // settings from the record and writing them out again.
  const std::string text = shell::GameSettings::defaults().toJson().dump(2);
  for (auto _ : state) {
    auto loaded = engine::Store::parse(text);
    auto settings = shell::GameSettings::fromJson(loaded.record);
    benchmark::DoNotOptimize(settings.toJson().dump(2));
  }
}
BENCHMARK(SettingsLoadAndSave);

void ScriptParse1000Lines(benchmark::State& state) {
  std::string text;
  // Four lines a round over 250 rounds give the 1000 lines, built before timing starts.
  for (int i = 0; i < 250; ++i) text += "tap 240 150\nwait 300\npress 1 2\nrelease 3 4\n";
  for (auto _ : state) benchmark::DoNotOptimize(engine::headless::parseScript(text));
}
BENCHMARK(ScriptParse1000Lines);

// Twenty full-screen views, a keypad of twelve keys and a briefcase, the top view visible.
void TouchThroughARoom(benchmark::State& state) {
  auto root = std::make_shared<engine::Group>();
  for (int i = 0; i < 20; ++i) {
    auto v = std::make_shared<engine::Rect>(568, 384);
    v->x = 240;
    v->y = 160;
    v->visible = i == 0;
    v->onTouch = [](const engine::Touch&) { return true; };
    root->insert(v);
  }
  auto pad = std::make_shared<engine::Group>();
  for (int i = 0; i < 12; ++i) {
    auto key = std::make_shared<engine::Rect>(57, 57);
    // Keys are 57 wide and high but stand 50 apart across and 54 down, so neighbours overlap by 7
    // and 3. Key 6 is in column 2 of row 1, at 265, 169.
    key->x = 165 + 50 * (i % 4);
    key->y = 115 + 54 * (i / 4);
    key->onTouch = [](const engine::Touch&) { return true; };
    pad->insert(key);
  }
  pad->x = 680;
  root->insert(pad);
  engine::Input input(root);
  // Every round reuses one tree and one input, so each Began is paired with an Ended. The point
  // 200, 200 lies inside the views, which span -44 to 524 by -32 to 352.
  for (auto _ : state) {
    input.touch(engine::Phase::Began, 200, 200);
    input.touch(engine::Phase::Ended, 200, 200);
    input.tap(200, 200);
  }
}
BENCHMARK(TouchThroughARoom);

}  // namespace

BENCHMARK_MAIN();
