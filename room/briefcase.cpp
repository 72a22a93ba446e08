/*
 * Lays out a column of slots at the screen's right edge, with a room's items in place from the
 * start but hidden, and slides it in and out. Slots, icons, button and help icon sit in one group,
 * so toggle moves them together through its y. Close-ups stay outside that group: a room fetches
 * them with closeUpNamed and places them itself.
 */
#include "room/briefcase.h"

#include <stdexcept>

namespace room {

namespace {

constexpr float kSlotSpacing = 50, kFirstSlotY = 26;

// Slots count from 1: slot 1 is centred at 26 and slot 5 at 26 + 4 * 50 = 226.
float slotY(int slot) { return kFirstSlotY + kSlotSpacing * (slot - 1); }

}  // namespace

Briefcase::Briefcase(shell::App& app, const std::vector<ItemSpec>& specs)
    : group(std::make_shared<engine::Group>()),
      slots(std::make_shared<engine::Group>()),
      app_(app) {
  auto& g = app.globals;
  // Anchored to the right edge and the top of the visible screen, not of the content area.
  const float x = g._W - 25 - app.originX();
  const float top = app.originY();
  slots->x = x;
  for (int slot = 1; slot <= 5; ++slot) {
    auto frame = app.engine.newPicture("assets/briefcase.png", 50, 50);
    frame->y = slotY(slot) + top;
    slots->insert(frame);
  }
  group->insert(slots);
  for (const auto& spec : specs) {
    Item it;
    it.name = spec.name;
    it.icon = app.engine.newPicture(spec.icon, 40, 40);
    it.icon->name = spec.name;
    it.icon->x = x;
    // The place depends on the slot alone, so items given the same slot lie over one another when
    // shown together.
    it.icon->y = slotY(spec.slot) + top;
    it.icon->visible = false;
    if (!spec.closeUp.empty()) {
      it.closeUp = app.engine.newPicture(spec.closeUp, 568, 384);
      // Without a given name, an item called "box" would get "boxCloseUp".
      it.closeUp->name = spec.closeUpName.empty() ? spec.name + "CloseUp" : spec.closeUpName;
      it.closeUp->x = g._hW;
      it.closeUp->y = g._hH;
      it.closeUp->visible = false;
    }
    group->insert(it.icon);
    // Comes after the icon's insertion, since the move empties `it.icon`.
    items.push_back(std::move(it));
  }
  button = app.engine.newPicture("assets/brifcase_opend.png", 50, 40);
  button->name = "briefcaseButton";
  button->x = x;
  // Slot 5's frame ends at 226 + 25 = 251, which is where this 40-high button begins.
  button->y = 271 + top;
  group->insert(button);
  helpIcon = app.engine.newPicture("assets/helpicon.png", 40, 40);
  helpIcon->name = "helpicon";
  helpIcon->x = x;
  helpIcon->y = slotY(5) + top;
  group->insert(helpIcon);
  group->y = kCollapsedOffset;
}

std::shared_ptr<engine::Picture> Briefcase::closeUpNamed(const std::string& name) const {
  for (const auto& it : items)
    if (it.closeUp && it.closeUp->name == name) return it.closeUp;
  throw std::out_of_range("no close-up named " + name);
}

// The reference points into `items`, so it holds until that vector grows or is replaced.
Item& Briefcase::item(const std::string& name) {
  for (auto& it : items)
    if (it.name == name) return it;
  throw std::out_of_range("no item named " + name + " in this room");
}

// Other items are left as they are, so several stay selected unless the caller deselects them.
void Briefcase::select(Item& it) {
  it.selected = true;
  it.icon->exposure = kExposure;
}

void Briefcase::deselect(Item& it) {
  it.selected = false;
  it.icon->exposure = 0;
}

// The tween's key names the state being left; the status changes as the tween starts, so a second
// tap turns the panel round at once from wherever it is.
void Briefcase::toggle() {
  const bool opening = status == "collapsed";
  const auto tween = app_.engine.clock.tween(
      group, engine::Property::Y, opening ? 0 : kCollapsedOffset, 300, engine::Easing::OutBack);
  app_.stash.registerTransition(opening ? "COLLAPSED" : "EXPANDED", tween);
  status = opening ? "expanded" : "collapsed";
}

nlohmann::json Briefcase::report() const {
  auto out = nlohmann::json::array();
  for (const auto& it : items)
    out.push_back({{"name", it.name}, {"visible", it.icon->visible}, {"selected", it.selected}});
  return out;
}

}  // namespace room
