/*
 * Shows the main menu and routes its taps: play changes scene, the sound icon flips the sound, the
 * other two open alerts. create builds the pictures once and destroy drops them; the scene can be
 * shown and hidden in between. At each showing, showBefore calls sfx.init ahead of the music that
 * showAfter asks for, and showAfter also counts towards the rating prompt. The share button takes
 * touches from showAfter until hideAfter, while the others keep the handlers they were built with.
 */
#include "menus/menu.h"

#include "menus/artassets.h"

namespace menus {

using engine::Phase;
using engine::Touch;

std::string shareText(const shell::Globals& g) {
  return g.gameRecommText + " - " + g.googlePlayLink + " - " + g.iTunesLink;
}

void Menu::create() {
  auto& g = app_.globals;
  auto& e = app_.engine;
  background_ = getBackground(app_, "assets/Background.jpg");
  soundIcon_ = getSoundIcon(app_, g._hW - 150, g._hH + 98);

  playIcon_ = e.newPicture("assets/playicon.png", 110, 110);
  playIcon_->name = "playIcon";
  playIcon_->x = g._hW;
  playIcon_->y = g._hH - 10;
  playIcon_->onTouch = [this](const Touch& t) {
    if (t.phase == Phase::Ended) app_.scenes().gotoScene("levels");
    return true;
  };

  shareButton_ = e.newPicture("assets/B_Share.png", 57, 57);
  shareButton_->name = "shareButton";
  shareButton_->x = g._hW + 150;
  shareButton_->y = g._hH + 98;

  moreApps_ = e.newPicture("assets/more_app_btn.png", 200, 40);
  moreApps_->name = "moreApps";
  moreApps_->x = g._hW;
  moreApps_->y = g._hH + 75;
  moreApps_->onTouch = [this](const Touch& t) {
    if (t.phase == Phase::Ended) moreApps();
    return true;
  };

  for (const auto& p : {background_, soundIcon_, playIcon_, shareButton_, moreApps_})
    view().insert(p);
}

void Menu::showBefore() {
  // A room left for the menu in the middle of its completion had put the loading screen up: it
  // goes with the room, whichever of the two won.
  app_.globals.loadingScreen->visible = false;
  app_.sfx.init();
}

void Menu::showAfter() {
  app_.scenes().removeHidden();
  app_.sfx.playBackgroundMusic();
  ratingPrompt();
  shareButton_->onTouch = [this](const Touch& t) {
    if (t.phase == Phase::Ended) share();
    return true;
  };
}

void Menu::hideAfter() { shareButton_->onTouch = nullptr; }

// showAfter and hideAfter both use the share button, so neither may run after this until create
// has run again.
void Menu::destroy() {
  background_.reset();
  soundIcon_.reset();
  playIcon_.reset();
  shareButton_.reset();
  moreApps_.reset();
}

// Asks once enough showings have been counted. With a frequency of 3 and a count of 0, four
// showings raise the count to 4; the fifth finds 4 above 3 and asks.
void Menu::ratingPrompt() {
  auto& s = app_.settings.record;
  // "Yes" and "Never" both end the prompting here, before anything is counted or saved.
  if (s.ratedUsOnAppStore != "No") return;
  if (s.ratedUsCount <= app_.globals.rateUsPopupFrequency) {
    ++s.ratedUsCount;
    app_.settings.save();
    return;
  }
  // The answer arrives in a callback, which captures the app and not `this`, so it does not depend
  // on the menu still existing.
  shell::App& app = app_;
  app.engine.alerts.show(
      {"Rate our game",
       "Rate us so we can keep making games for you! If you already rated, THANK YOU!",
       {"Sure", "Later", "Never"},
       [&app](int button) {
         auto& s = app.settings.record;
         // Buttons count from 1 in the order listed. A value outside 1 to 3 changes nothing, so
         // the next showing asks again.
         if (button == 1) {
           app.engine.services.rateApp(app.globals.iOSAddId, app.globals.googlePlayPackageName,
                                       {"google"});
           s.ratedUsOnAppStore = "Yes";
           app.settings.save();
         } else if (button == 2) {
           // Counting starts over, so the full run of showings passes before the next prompt.
           s.ratedUsCount = 0;
           app.settings.save();
         } else if (button == 3) {
           s.ratedUsOnAppStore = "Never";
           app.settings.save();
         }
       }});
}

void Menu::share() {
  shell::App& app = app_;
  app.engine.alerts.show({"Share our Game",
                          "Take a second to share our game, Thank you :)",
                          {"Email", "SMS", "Later"},
                          [&app](int button) {
                            // The text is put together when the answer comes; "Later" sends
                            // nothing.
                            const std::string text = shareText(app.globals);
                            if (button == 1)
                              app.engine.services.newMail("Game Recommendation", text);
                            else if (button == 2)
                              app.engine.services.newSms(text);
                          }});
}

void Menu::moreApps() {
  shell::App& app = app_;
  app.engine.alerts.show({"More Apps",
                          "Will you like to see our wonderful Apps and Game collection?",
                          {"Yes, Sure", "No, Thanks"},
                          [&app](int button) {
                            if (button != 1) return;
                            const auto& g = app.globals;
                            // The platform's name picks between the two developer pages; a name
                            // other than the one tested gets the second.
                            app.engine.services.openUrl(app.engine.services.platformName() ==
                                                                "iPhone OS"
                                                            ? g.iTunes_DevPage
                                                            : g.googlePlay_DevPage);
                          }});
}

}  // namespace menus
