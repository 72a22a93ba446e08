#include "engine/engine.h"

#include <algorithm>

namespace engine {

float Screen::scale() const {
  return std::min(pixelWidth / kContentWidth, pixelHeight / kContentHeight);
}
float Screen::offsetX() const { return (pixelWidth - kContentWidth * scale()) / 2; }
float Screen::offsetY() const { return (pixelHeight - kContentHeight * scale()) / 2; }
float Screen::originX() const { return -offsetX() / scale(); }
float Screen::originY() const { return -offsetY() / scale(); }

void Screen::toContent(float px, float py, float& cx, float& cy) const {
  cx = (px - offsetX()) / scale();
  cy = (py - offsetY()) / scale();
}

Viewport Viewport::fit(const Screen& screen, int pixelWidth, int pixelHeight) {
  Viewport v;
  v.width = static_cast<float>(screen.pixelWidth);
  v.height = static_cast<float>(screen.pixelHeight);
  // On its own size the screen is drawn exactly as laid out, with no rounding of its own.
  const float fitted = pixelWidth == screen.pixelWidth && pixelHeight == screen.pixelHeight
                           ? 1.f
                           : std::min(pixelWidth / v.width, pixelHeight / v.height);
  v.width *= fitted;
  v.height *= fitted;
  v.left = (pixelWidth - v.width) / 2;
  v.top = (pixelHeight - v.height) / 2;
  v.scale = screen.scale() * fitted;
  v.offsetX = v.left + screen.offsetX() * fitted;
  v.offsetY = v.top + screen.offsetY() * fitted;
  return v;
}

bool Viewport::contains(float px, float py) const {
  return px >= left && px < left + width && py >= top && py < top + height;
}

void Viewport::toContent(float px, float py, float& cx, float& cy) const {
  px = std::clamp(px, left, left + width);
  py = std::clamp(py, top, top + height);
  cx = (px - offsetX) / scale;
  cy = (py - offsetY) / scale;
}

Engine::Engine(Screen screen, std::filesystem::path assetRoot, std::filesystem::path dataFolder,
               std::string platformName, Platform& platform, Audio& audio, std::FILE* traceOut)
    : screen(screen),
      trace(traceOut),
      assets(std::move(assetRoot), screen.dense(), screen.veryDense()),
      store(std::move(dataFolder)),
      services(platform, trace, std::move(platformName)),
      audio(audio) {
  stage->insert(sceneLayer);
  stage->insert(overlay);
  stage->insert(alertLayer);
}

void Engine::installScenes(SceneRegistry registry) {
  // A scene off screen gives its textures back; shown again, it has them made anew first.
  auto eachPicture = [](Scene& s, const std::function<void(Picture&)>& fn) {
    forEachObject(s.view(), [&fn](DisplayObject& o) {
      if (auto* p = dynamic_cast<Picture*>(&o)) fn(*p);
    });
  };
  scenes = std::make_unique<SceneManager>(
      std::move(registry), *sceneLayer, [this](const std::string& n) { trace.line("scene " + n); },
      [this, eachPicture](Scene& s) {
        eachPicture(s, [this](Picture& p) {
          if (!p.texture) decode(p);
        });
        preparePictures();
        if (dropPrefetched) dropPrefetched();
      },
      [eachPicture](Scene& s) { eachPicture(s, [](Picture& p) { p.texture.reset(); }); });
  // A scene's questions must not outlive it: an answer would act on the scene shown after it.
  // Wired here, so that alerts always follow the scene manager that is in charge.
  alerts.followScenes(*scenes);
}

void Engine::record(Recorder* recorder) {
  recorder_ = recorder;
  alerts.closedByPlayer = [this](const std::string& label) {
    if (recorder_) recorder_->say(label.empty() ? "dismiss" : "answer " + label);
  };
}

void Engine::decode(Picture& p) {
  // A missing file has been reported already.
  if (!decodePicture || !std::filesystem::is_regular_file(p.source)) return;
  decodePicture(p);
}

void Engine::prefetchPictures(const std::vector<std::string>& files) {
  if (!prefetchPicture) return;
  for (const auto& file : files)
    if (const std::string path = assets.findPicture(file); !path.empty()) prefetchPicture(path);
}

void Engine::preparePictures() {
  if (finishPictures) finishPictures([this](const std::string& problem) { assets.fail(problem); });
}

Audio::Sound Engine::loadSound(const std::string& file) {
  const std::string path = assets.path(file);
  try {
    return audio.loadInBackground(path);
  } catch (const AssetError& e) {
    assets.fail(e.what());
    return -1;
  }
}

void Engine::key(const KeyEvent& event) {
  // A key is written when it goes down (the runner's key is down and up at once), unless it turns
  // out to be something else: a tap on a keypad key, an alert closed.
  // A key the runner has no one-word name for ("Left Ctrl") means nothing to the game: unwritten.
  if (recorder_ && event.down && event.name.find(' ') == std::string::npos) {
    recorder_->begin();
    handleKey(event);
    recorder_->end("key " + event.name);
    return;
  }
  handleKey(event);
}

void Engine::handleKey(const KeyEvent& event) {
  if (event.name == "back") {
    if (alerts.isOpen()) {
      if (event.down) {
        swallowBackRelease_ = true;
        alerts.dismiss();
      }
      return;
    }
    if (!event.down && swallowBackRelease_) {
      swallowBackRelease_ = false;
      return;
    }
  }
  if (input.key(event)) return;
  if (alerts.isOpen()) {
    if (event.name == "escape" && event.down) alerts.dismiss();
    return;
  }
  if (scenes && scenes->currentScene()) scenes->currentScene()->key(event);
}

void Engine::tap(float x, float y) {
  if (recorder_) recorder_->say("tap " + Recorder::number(x) + " " + Recorder::number(y));
  input.touch(Phase::Began, x, y);
  settle();
  input.touch(Phase::Ended, x, y);
  settle();
  input.tap(x, y);
  settle();
}

void Engine::wheel(float x, float y, int steps) {
  if (recorder_)
    recorder_->say("wheel " + Recorder::number(x) + " " + Recorder::number(y) + " " +
                   std::to_string(steps));
  input.wheel(x, y, steps);
  settle();
}

bool Engine::clickWouldAct(float x, float y) const {
  if (scenes && scenes->currentScene() && !scenes->currentScene()->takesClicks()) return false;
  return input.clickWouldAct(x, y);
}

void Engine::settle() {
  preparePictures();
  if (const std::string problem = audio.takeProblem(); !problem.empty()) assets.fail(problem);
  if (scenes) scenes->settle();
  if (afterSettle) afterSettle();
}

}  // namespace engine
