#include "room/utility.h"

namespace room {

namespace {

struct KeySpec {
  const char* Type;
  const char* ID;
  float x, y, w, h;
};

// The key centres are fixed content coordinates matching the keypad picture.
constexpr KeySpec kKeys[] = {
    {"number", "1", 165, 115, 57, 57}, {"number", "2", 216, 115, 57, 57},
    {"number", "3", 265, 115, 57, 57}, {"number", "4", 315, 115, 57, 57},
    {"number", "5", 165, 169, 57, 57}, {"number", "6", 216, 169, 57, 57},
    {"number", "7", 265, 169, 57, 57}, {"number", "8", 315, 169, 57, 57},
    {"number", "9", 212, 221, 57, 57}, {"number", "0", 265, 221, 57, 57},
    {"clear", "", 195, 275, 81, 35},   {"enter", "", 287, 275, 81, 35},
};

void enter(shell::App& app, Keypad& pad) {
  auto& g = app.globals;
  if (pad.display->text != pad.code) {
    pad.display->text.clear();
    return;
  }
  if (auto exit = g.exitPicture.lock()) exit->visible = true;
  if (g.puzzle2) {
    ++g.check2;
    g.puzzle2 = false;
  }
  if (g.puzzle1) {
    ++g.check;
    g.puzzle1 = false;
  }
  pad.visible = false;
}

// One handler for all twelve keys. Only the end of a touch acts; digit and enter keys take every
// phase, the clear key lets its touch end go on to what lies beneath it.
bool onKey(shell::App& app, Keypad& pad, const KeypadKey& key, const engine::Touch& t) {
  if (t.phase != engine::Phase::Ended) return true;
  if (key.Type == "number") {
    pad.display->text += key.ID;
    return true;
  }
  if (key.Type == "enter") {
    enter(app, pad);
    return true;
  }
  clearKeypad(app, pad);
  return false;
}

}  // namespace

void clearKeypad(shell::App& app, Keypad& pad) {
  pad.display->text.clear();
  app.engine.clock.cancel(pad.slide);
  pad.x = app.globals._W + 200;
  app.globals.puzzle2 = false;
  app.globals.puzzle1 = false;
}

bool typeOnKeypad(shell::App& app, Keypad& pad, const std::string& keyName) {
  if (!pad.visibleOnScreen() || pad.x != 0) return false;
  if (keyName == "delete") {
    clearKeypad(app, pad);
    return true;
  }
  for (const auto& key : pad.keys) {
    if (key->Type == "clear" || (key->Type == "number" ? key->ID : key->Type) != keyName) continue;
    // Exactly a tap on the key, when a tap there would reach it (nothing covers it, no finger is
    // down), so that a recording of it as a tap plays the same.
    const float x = pad.x + key->x, y = pad.y + key->y;
    const auto targets = engine::touchTargets(app.engine.stage, x, y);
    if (!app.engine.input.touchDown() && !targets.empty() && targets.front() == key)
      app.engine.tap(x, y);
    return true;
  }
  return false;
}

nlohmann::json Keypad::report() const {
  return {{"display", display->text}, {"offset", x}, {"visible", visible}};
}

std::shared_ptr<Keypad> getNumPad(shell::App& app, const std::string&, const std::string& code) {
  auto& g = app.globals;
  auto pad = std::make_shared<Keypad>();
  pad->name = "numPadGroup";
  pad->code = code;
  pad->picture = app.engine.newPicture("assets/numpad/numpad.jpg", 300, 350);
  pad->picture->x = g._hW;
  pad->picture->y = g._hH;
  pad->insert(pad->picture);
  pad->display = std::make_shared<engine::Text>("", engine::Font::Regular, 33);
  pad->display->color = {0, 0, 0, 1};
  pad->display->x = g._hW;
  pad->display->y = g._hH - 123;
  // The display's glass is 240 wide: a long entry shows its last digits, within the glass.
  pad->display->maxWidth = 228;
  pad->insert(pad->display);
  Keypad* self = pad.get();
  for (const auto& spec : kKeys) {
    const std::string file =
        std::string("assets/numpad/") + (spec.ID[0] ? spec.ID : spec.Type) + ".png";
    auto key = app.engine.newPicture<KeypadKey>(file, spec.w, spec.h);
    key->Type = spec.Type;
    key->ID = spec.ID;
    key->name = spec.ID[0] ? std::string("key") + spec.ID : spec.Type;
    key->x = spec.x;
    key->y = spec.y;
    KeypadKey* k = key.get();
    key->onTouch = [&app, self, k](const engine::Touch& t) { return onKey(app, *self, *k, t); };
    pad->keys.push_back(key);
    pad->insert(key);
  }
  pad->x = g._W + 200;
  return pad;
}

void slideIn(shell::App& app, const std::shared_ptr<Keypad>& pad) {
  pad->slide = app.engine.clock.tween(pad, engine::Property::X, 0, 300, engine::Easing::Linear);
  app.stash.registerTransition("MVN", pad->slide);
}

void countIn(shell::App& app, Counter counter) {
  (counter == Counter::check ? app.globals.puzzle1 : app.globals.puzzle2) = true;
}

void countOnlyIn(shell::App& app, Counter counter) {
  app.globals.puzzle1 = counter == Counter::check;
  app.globals.puzzle2 = counter == Counter::check2;
}

int count(const shell::App& app, Counter counter) {
  return counter == Counter::check ? app.globals.check : app.globals.check2;
}

void resetCount(shell::App& app, Counter counter) {
  (counter == Counter::check ? app.globals.check : app.globals.check2) = 0;
}

std::shared_ptr<Keypad> getNumPadFor(shell::App& app, const std::string& code,
                                     const std::shared_ptr<engine::DisplayObject>& exitPicture,
                                     Counter counter) {
  auto pad = getNumPad(app, "*", code);
  app.globals.exitPicture = exitPicture;
  countIn(app, counter);
  return pad;
}

}  // namespace room
