// Alerts: modal dialogs with a title, a message and buttons, answered later with the number of
// the button pressed (1 = first, 0 = closed without a button). They are drawn by the engine in the
// game's style, so they behave alike in a window and headless: the scene beneath stays live, and
// touches reach only the dialog. An alert asked for while another is open waits its turn. Once
// alerts follow the scenes, each belongs to the scene that asked for it, and leaving that scene
// closes its alerts, open or waiting, without a button: their answers never run.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/trace.h"

namespace engine {

struct AlertRequest {
  std::string title, message;
  std::vector<std::string> buttons;
  std::function<void(int)> answer;
};

class Alerts {
 public:
  // `layer` lies above everything; `width`/`height` are the content area's.
  Alerts(GroupPtr layer, Input& input, Trace& trace, float width, float height);

  void show(AlertRequest request);
  bool isOpen() const { return current_.has_value(); }
  const AlertRequest* current() const { return current_ ? &current_->request : nullptr; }
  // Presses button `number` (1-based) of the open alert; false when there is no such button.
  bool press(int number);
  bool pressLabel(const std::string& label);
  // Closes the open alert without a button.
  bool dismiss();

  // From now on each alert belongs to the scene acting when it is asked for, and goes with it.
  void followScenes(SceneManager& scenes);
  // Closes every alert of `scene`, open or waiting, without running its answer.
  void closeFor(const std::string& scene);
  // Told when the player closes the open alert: the button's label, or "" without a button.
  std::function<void(const std::string& label)> closedByPlayer;
  // The scene the open alert belongs to ("" when it belongs to none, or none is open).
  std::string currentScene() const { return current_ ? current_->scene : ""; }

 private:
  struct Asked {
    AlertRequest request;
    std::string scene;
  };
  void open(Asked asked);
  void close(int answer);
  // Takes the open alert off the screen and opens the next one waiting.
  void takeDown();
  void build();

  GroupPtr layer_;
  Input& input_;
  Trace& trace_;
  float width_, height_;
  std::optional<Asked> current_;
  std::deque<Asked> waiting_;
  const SceneManager* scenes_ = nullptr;
};

}  // namespace engine
