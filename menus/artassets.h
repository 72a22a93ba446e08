// The pictures and controls of the main menu and the level select.
#pragma once

#include <functional>
#include <memory>

#include "engine/display.h"
#include "shell/app.h"

namespace menus {

// A full-screen background, 568 x 384, centred on the content area.
std::shared_ptr<engine::Picture> getBackground(shell::App& app, const std::string& file);

// The sound icon centred at (x, y): dimmed while sound is off; its handler switches sound.
std::shared_ptr<engine::Picture> getSoundIcon(shell::App& app, float x, float y);

// Called when a touch begins on the button of an open level.
using LevelButtonHandler = std::function<void(int level)>;
// Levels 1 to 8 in rows of four: open levels numbered with `onTouch` attached, locked ones as a
// dimmed padlock that takes no touches.
engine::GroupPtr getPack1LevelButtons(shell::App& app, const LevelButtonHandler& onTouch);
// Levels 9 and 10, always open.
engine::GroupPtr getPack2LevelButtons(shell::App& app, const LevelButtonHandler& onTouch);

// The back icon centred at (x, y); `onBack` runs when a touch ends on it.
std::shared_ptr<engine::Picture> getBackIcon(shell::App& app, float x, float y,
                                             std::function<void()> onBack);

}  // namespace menus
