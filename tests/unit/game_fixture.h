// A whole game on the engine without SDL: silent audio, a platform that records what it is asked
// to open, the baked assets, and a fresh data folder. Touches and time are driven by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "levels/rooms.h"
#include "menus/menus.h"
#include "shell/app.h"

namespace testing_game {

struct SilentAudio : engine::Audio {
  Sound load(const std::string&) override { return 0; }
  void reserveChannels(int) override {}
  void setVolume(int, float) override {}
  void play(Sound, int channel, bool) override { played.push_back(channel); }
  void stop(int) override {}
  void pause(int channel) override { held.push_back("pause " + std::to_string(channel)); }
  void resume(int channel) override { held.push_back("resume " + std::to_string(channel)); }
  std::vector<int> played;
  std::vector<std::string> held;  // pauses and resumes, in order
};

struct RecordingPlatform : engine::Platform {
  void openAddress(const std::string& a) override { opened.push_back(a); }
  // As a desktop with no browser when `noBrowser`: every page fails, told at the next runPending.
  void openPage(const std::string& a, std::function<void()> failed) override {
    opened.push_back(a);
    if (noBrowser) failed_.push_back(std::move(failed));
  }
  bool runPending() override {
    auto ready = std::move(failed_);
    failed_.clear();
    for (auto& f : ready) f();
    return !ready.empty();
  }
  bool noBrowser = false;
  std::vector<std::function<void()>> failed_;
  void exitApp() override {}
  std::vector<std::string> opened;
};

// Every screen of the game under its scene name, as the game itself registers them.
inline engine::SceneRegistry gameScenes(shell::App& app) {
  engine::SceneRegistry registry;
  menus::addMenus(registry, app);
  levels::addRooms(registry, app);
  return registry;
}

class GameFixture : public ::testing::Test {
 protected:
  GameFixture()
      : data_(std::filesystem::temp_directory_path() /
              ("quillmarsh-game-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        engine_(screen(), QUILLMARSH_TEST_ASSETS, data_, "Linux", platform_, audio_, nullptr),
        app_(engine_, gameScenes) {
    std::filesystem::remove_all(data_);
    app_.start();
  }
  ~GameFixture() override { std::filesystem::remove_all(data_); }

  static engine::Screen screen() { return engine::Screen{}; }

  void tap(float x, float y) {
    engine_.input.touch(engine::Phase::Began, x, y);
    engine_.settle();
    engine_.input.touch(engine::Phase::Ended, x, y);
    engine_.settle();
    engine_.input.tap(x, y);
    engine_.settle();
  }
  void wait(engine::Millis ms) {
    engine_.clock.advanceTo(engine_.clock.now() + ms, [this] { engine_.settle(); });
  }
  // How many touch sounds have been played so far.
  int touchSounds() const {
    int n = 0;
    for (int c : audio_.played) n += c == shell::Sfx::kTouchChannel;
    return n;
  }
  void enter(const std::string& scene) {
    engine_.scenes->gotoScene(scene);
    engine_.settle();
  }

  std::filesystem::path data_;
  SilentAudio audio_;
  RecordingPlatform platform_;
  engine::Engine engine_;
  shell::App app_;
};

}  // namespace testing_game
