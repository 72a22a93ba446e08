/*
 * Creates scenes by name on first visit, keeps them for later visits and switches between them.
 * gotoScene drives each change in a fixed order of scene events and callbacks. A scene stays in
 * scenes_ until removeHidden moves it to discarded_, where it lives on until settle(); a later
 * visit then builds a new one.
 */
#include "engine/scene.h"

#include <stdexcept>

#include "engine/bench.h"

namespace engine {

std::unique_ptr<Scene> SceneRegistry::make(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) throw std::runtime_error("no scene named \"" + name + "\"");
  return it->second();
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

SceneManager::SceneManager(SceneRegistry registry, Group& layer,
                           std::function<void(const std::string&)> announce,
                           std::function<void(Scene&)> prepare, std::function<void(Scene&)> hidden)
    : registry_(std::move(registry)),
      layer_(layer),
      announce_(std::move(announce)),
      prepare_(std::move(prepare)),
      hidden_(std::move(hidden)) {}

// The scenes' groups leave the layer with them: their handlers would outlive the scenes.
SceneManager::~SceneManager() {
  for (auto& [name, scene] : scenes_) {
    scene->destroy();
    scene->view().removeSelf();
  }
}

// Null until the first scene has been shown.
Scene* SceneManager::currentScene() const {
  auto it = scenes_.find(current_);
  return it == scenes_.end() ? nullptr : it->second.get();
}

void SceneManager::gotoScene(const std::string& name) {
  if (name == current_ && exists(name)) return;
  if (bench::enabled())
    bench::mark("scene-request " + name + " rss " + std::to_string(bench::residentKb()));
  // Checked before hideBefore, so an unknown name leaves the current scene undisturbed.
  if (!registry_.has(name)) throw std::runtime_error("no scene named \"" + name + "\"");
  Scene* old = currentScene();
  if (old) old->hideBefore();
  const std::string left = current_;
  // Set after the old scene's hideBefore, which therefore still runs with acting() naming the old
  // scene.
  coming_ = name;
  Scene* next;
  if (auto it = scenes_.find(name); it != scenes_.end()) {
    next = it->second.get();
  } else {
    auto made = registry_.make(name);
    next = made.get();
    scenes_[name] = std::move(made);
    // Hidden while create() fills it, so a half-built scene is not shown.
    next->view().visible = false;
    layer_.insert(next->viewPtr());
    next->create();
  }
  // The new scene's group goes on top, so it covers the one it replaces.
  layer_.insert(next->viewPtr());
  next->view().visible = true;
  next->showBefore();
  if (prepare_) prepare_(*next);
  if (old) {
    // The old view stays visible until the new one is shown and prepared, so the layer is not left
    // empty between them.
    old->view().visible = false;
    old->hideAfter();
    if (hidden_) hidden_(*old);
    for (const auto& listener : leftListeners_) listener(left);
  }
  // Until here current() names the old scene, also for the listeners; the announcement and
  // showAfter already see the new one.
  coming_.clear();
  current_ = name;
  if (announce_) announce_(name);
  next->showAfter();
}

void SceneManager::removeHidden() {
  for (auto it = scenes_.begin(); it != scenes_.end();) {
    if (it->first == current_) {
      ++it;
      continue;
    }
    it->second->destroy();
    it->second->view().removeSelf();
    discarded_.push_back(std::move(it->second));
    // erase returns the next entry, so the loop goes on without touching the removed one.
    it = scenes_.erase(it);
  }
}

}  // namespace engine
