// Scenes: named screens, each with its own display group and six events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"

namespace engine {

class Scene {
 public:
  virtual ~Scene() = default;

  // The scene's display group; everything the scene shows is put into it.
  Group& view() { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }

  virtual void create() {}
  virtual void showBefore() {}  // about to come on screen
  virtual void showAfter() {}   // on screen
  virtual void hideBefore() {}  // about to leave the screen
  virtual void hideAfter() {}   // off screen
  virtual void destroy() {}     // about to be discarded

  // Whether a click may act at all now; false (a room on its way out) shows no hand anywhere.
  virtual bool takesClicks() const { return true; }
  // A key no key handler took while no alert is open; true when the scene used it.
  virtual bool key(const KeyEvent&) { return false; }

 private:
  GroupPtr view_ = std::make_shared<Group>();
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneRegistry {
 public:
  void add(const std::string& name, SceneFactory factory) { factories_[name] = std::move(factory); }
  bool has(const std::string& name) const { return factories_.count(name) > 0; }
  std::unique_ptr<Scene> make(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, SceneFactory> factories_;
};

class SceneManager {
 public:
  // `layer` is where scene views are put; `announce` is told each scene that comes on screen.
  // `prepare` runs once the new scene is built, before it comes on screen; `hidden` once a scene
  // has left the screen.
  SceneManager(SceneRegistry registry, Group& layer,
               std::function<void(const std::string&)> announce,
               std::function<void(Scene&)> prepare = {}, std::function<void(Scene&)> hidden = {});
  ~SceneManager();

  // Goes to the scene at once: the old scene's hide-before, the new scene's creation (when it
  // does not exist yet) and show-before, the old scene's hide-after, then the new scene is
  // announced and its show-after runs. Going to the current scene does nothing.
  void gotoScene(const std::string& name);
  const std::string& current() const { return current_; }
  // The scene whose steps are running: the one coming on screen while a change is under way
  // (from its creation on), the current one otherwise.
  const std::string& acting() const { return coming_.empty() ? current_ : coming_; }
  // `listener` is told the name of each scene that has left the screen, after its hide-after
  // and before the new scene is announced.
  void onLeft(std::function<void(const std::string&)> listener) {
    leftListeners_.push_back(std::move(listener));
  }
  Scene* currentScene() const;
  bool exists(const std::string& name) const { return scenes_.count(name) > 0; }
  // Discards every scene that is not on screen. A discarded scene is freed only at settle(),
  // since the handler that asked for it may still be running.
  void removeHidden();
  // Frees what was discarded; the backends call it between events.
  void settle() { discarded_.clear(); }
  const SceneRegistry& registry() const { return registry_; }

 private:
  SceneRegistry registry_;
  Group& layer_;
  std::function<void(const std::string&)> announce_;
  std::function<void(Scene&)> prepare_, hidden_;
  std::vector<std::function<void(const std::string&)>> leftListeners_;
  std::map<std::string, std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> discarded_;
  std::string current_, coming_;
};

}  // namespace engine
