// The briefcase: five slots at the right edge of the screen, the objects picked up, the help icon
// and the button that slides the panel down into view and back up.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/display.h"
#include "shell/app.h"

namespace room {

// An object of a room, as its art gives it: its slot (1 to 4), its icon, its close-up picture (""
// for none) and the close-up's name (the item's name and "CloseUp" unless given). Several items may
// share a slot.
struct ItemSpec {
  std::string name;
  int slot;
  std::string icon;
  std::string closeUp;
  std::string closeUpName = "";
};

struct Item {
  std::string name;
  bool selected = false;
  std::shared_ptr<engine::Picture> icon;     // invisible until picked up
  std::shared_ptr<engine::Picture> closeUp;  // null when the item has none
};

class Briefcase {
 public:
  static constexpr float kCollapsedOffset = -270;
  static constexpr float kExposure = 1.2f;

  // Builds the panel collapsed, every item invisible and unselected, and each item's close-up
  // (568 x 384, centred, invisible) for the room to stack where it wants.
  Briefcase(shell::App& app, const std::vector<ItemSpec>& items);

  engine::GroupPtr group;  // the slot group, the items, the button and the help icon
  engine::GroupPtr slots;
  std::vector<Item> items;
  std::shared_ptr<engine::Picture> button, helpIcon;
  std::string status = "collapsed";

  Item& item(const std::string& name);
  bool isSelected(const std::string& name) { return item(name).selected; }
  std::shared_ptr<engine::Picture> closeUp(const std::string& name) { return item(name).closeUp; }
  // The close-up that carries `name` ("cakeZoom"); throws std::out_of_range when none does.
  std::shared_ptr<engine::Picture> closeUpNamed(const std::string& name) const;

  void select(Item& item);
  void deselect(Item& item);
  // The button: slides the panel the other way from wherever it is, with a slight overshoot.
  void toggle();

  nlohmann::json report() const;

 private:
  shell::App& app_;
};

}  // namespace room
