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

Engine::Engine(Screen screen, std::filesystem::path assetRoot, std::filesystem::path dataFolder,
               std::string platformName, Platform& platform, Audio& audio, std::FILE* traceOut)
    : screen(screen),
      trace(traceOut),
      assets(std::move(assetRoot), screen.dense()),
      store(std::move(dataFolder)),
      services(platform, trace, std::move(platformName)),
      audio(audio) {
  stage->insert(sceneLayer);
  stage->insert(overlay);
  stage->insert(alertLayer);
}

void Engine::installScenes(SceneRegistry registry) {
  scenes = std::make_unique<SceneManager>(std::move(registry), *sceneLayer,
                                          [this](const std::string& n) { trace.line("scene " + n); });
}

std::shared_ptr<Picture> Engine::newPicture(const std::string& file, float width, float height) {
  return std::make_shared<Picture>(file, assets.picturePath(file), width, height);
}

void Engine::key(const KeyEvent& event) {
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
  input.key(event);
}

void Engine::settle() {
  if (scenes) scenes->settle();
}

}  // namespace engine
