// The engine as the game sees it: one object holding each seam. Game code never sees SDL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/recorder.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"

namespace engine {

// The content area and how it sits on the screen (letterbox: uniform scale, centred).
struct Screen {
  static constexpr float kContentWidth = 480, kContentHeight = 320;
  int pixelWidth = 960, pixelHeight = 640;

  float scale() const;  // device pixels per content unit
  // The visible screen's top-left corner in content coordinates: (0, 0) on a 3:2 screen,
  // negative in x on wider screens and in y on taller ones.
  float originX() const;
  float originY() const;
  // Device pixel to content coordinates and back.
  void toContent(float px, float py, float& cx, float& cy) const;
  float offsetX() const;  // left edge of the content area, in device pixels
  float offsetY() const;
  // Pictures use their "@2x" files from 1.3 device pixels per content unit.
  bool dense() const { return scale() >= 1.3f; }
  // From 2.5 the "@2x" pictures would be enlarged and blur: their "@3x" files are taken instead.
  bool veryDense() const { return scale() >= 2.5f; }
};

// How a screen is shown on an output of another size (a resized or full-screen window): the
// whole screen, scaled uniformly to fit and centred, with black bands beside it. The game never
// sees the output; it lays itself out for its screen only.
struct Viewport {
  float scale = 1;                 // output pixels per content unit
  float offsetX = 0, offsetY = 0;  // where content (0, 0) lands, in output pixels
  // The screen's area on the output, in output pixels: nothing is drawn or touched outside it.
  float left = 0, top = 0, width = 0, height = 0;

  // The screen on an output of `pixelWidth` x `pixelHeight`.
  static Viewport fit(const Screen& screen, int pixelWidth, int pixelHeight);
  bool contains(float px, float py) const;
  // Output pixel to content coordinates, clamped to the screen's area.
  void toContent(float px, float py, float& cx, float& cy) const;
};

class Engine {
 public:
  Engine(Screen screen, std::filesystem::path assetRoot, std::filesystem::path dataFolder,
         std::string platformName, Platform& platform, Audio& audio, std::FILE* traceOut);

  Screen screen;
  Trace trace;
  Clock clock;
  Assets assets;
  Store store;

  // The stage: scene views, then the overlay (the loading screen), then the alert layer.
  const GroupPtr stage = std::make_shared<Group>();
  const GroupPtr sceneLayer = std::make_shared<Group>();
  const GroupPtr overlay = std::make_shared<Group>();
  const GroupPtr alertLayer = std::make_shared<Group>();

  Input input{stage};
  Alerts alerts{alertLayer, input, trace, Screen::kContentWidth, Screen::kContentHeight};
  Services services;
  Audio& audio;
  std::unique_ptr<SceneManager> scenes;  // made by installScenes

  void installScenes(SceneRegistry registry);

  // Writes what the player does as a script, while set (a window with --record).
  void record(Recorder* recorder);
  Recorder* recorder() const { return recorder_; }

  // A picture of `file` drawn at width x height content units, decoded now; throws AssetError
  // naming the file when it is missing or cannot be decoded.
  // T may be a kind of picture of the game's own (a keypad key, say).
  template <typename T = Picture>
  std::shared_ptr<T> newPicture(const std::string& file, float width, float height) {
    auto p = std::make_shared<T>(file, assets.picturePath(file), width, height);
    decode(*p);
    return p;
  }
  // A sound file loaded whole, decoded in the background: a missing file throws AssetError
  // naming it at once, one that cannot be decoded at the next settle.
  Audio::Sound loadSound(const std::string& file);
  // How the backend decodes pictures: `decodePicture` starts on a new picture (on worker
  // threads), `finishPictures` makes the textures of all begun, reporting each file that fails.
  std::function<void(Picture&)> decodePicture;
  std::function<void(const std::function<void(const std::string&)>& fail)> finishPictures;
  // Starts decoding, ahead of the scene that will show them, the picture files (the game's
  // names) of a scene about to be asked for, so that it comes on screen the sooner; the scene
  // is not made any earlier. Files that are missing are left for the scene to report. What the
  // next scene to come on screen does not take is let go once it is built.
  void prefetchPictures(const std::vector<std::string>& files);
  // How the backend decodes ahead (`prefetchPicture`, with a file's path) and lets go of what
  // no scene took (`dropPrefetched`).
  std::function<void(const std::string&)> prefetchPicture;
  std::function<void()> dropPrefetched;
  // Waits for the pictures being decoded and makes their textures; throws AssetError (or, when
  // checking, records) for a file that cannot be decoded. Run before a scene comes on screen.
  void preparePictures();

  // A hardware key. "back" while an alert is open closes the alert without a button, and the
  // key's release goes no further either. A key no handler takes closes an open alert when it is
  // "escape", and otherwise goes to the current scene while no alert is open.
  void key(const KeyEvent& event);
  // A quick tap at a content point: touch began, touch ended, then the tap, as a finger's.
  void tap(float x, float y);
  // The mouse wheel turned at a content point (see Input::wheel).
  void wheel(float x, float y, int steps);

  // Whether a click at a content point would act now (the hand pointer): never while the scene
  // takes no clicks, and only on the alert while one is open.
  bool clickWouldAct(float x, float y) const;

  // Frees what the last event discarded; backends call it after every event.
  void settle();
  // The window was minimised or hidden (true), or came back (false); told to `hiddenChanged`.
  void setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hiddenChanged) hiddenChanged(hidden);
  }
  std::function<void(bool hidden)> hiddenChanged;

  // Runs after every settle (the benchmarks draw a frame there, headless).
  std::function<void()> afterSettle;

 private:
  void decode(Picture& picture);
  void handleKey(const KeyEvent& event);
  bool swallowBackRelease_ = false;
  bool hidden_ = false;
  Recorder* recorder_ = nullptr;
};

}  // namespace engine
