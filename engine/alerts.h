// Alerts: modal dialogs with a title, a message and buttons, answered later with the number of
// the button pressed (1 = first, 0 = closed without a button). They are drawn by the engine in the
// game's style, so they behave alike in a window and headless: the scene beneath stays live, and
// touches reach only the dialog. An alert asked for while another is open waits its turn.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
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
  const AlertRequest* current() const { return current_ ? &*current_ : nullptr; }
  // Presses button `number` (1-based) of the open alert; false when there is no such button.
  bool press(int number);
  bool pressLabel(const std::string& label);
  // Closes the open alert without a button.
  bool dismiss();

 private:
  void open(AlertRequest request);
  void close(int answer);
  void build();

  GroupPtr layer_;
  Input& input_;
  Trace& trace_;
  float width_, height_;
  std::optional<AlertRequest> current_;
  std::deque<AlertRequest> waiting_;
};

}  // namespace engine
