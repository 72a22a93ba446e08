// Native services: web pages, the mail, SMS and store-rating pop-ups, the exit request and the
// platform name. Each is traced; the backend's Platform decides what opening an address means.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/trace.h"

namespace engine {

// What a backend supplies: the system side of the services.
class Platform {
 public:
  virtual ~Platform() = default;
  // Hands an address (https:, mailto:, sms:, a store's scheme) to the system; failures are quiet.
  virtual void openAddress(const std::string& address) = 0;
  // Opens a page and says, later and on the event thread (through runPending), when no program
  // could open it; a platform that cannot tell opens it as any address.
  virtual void openPage(const std::string& address, std::function<void()> failed) {
    (void)failed;
    openAddress(address);
  }
  // Runs what came back from the system since the last call (a page that could not be opened);
  // true when something ran.
  virtual bool runPending() { return false; }
  // The game has asked to end; the backend stops after the current event.
  virtual void exitApp() = 0;
  virtual void hideStatusBar() {}
};

// Percent-encodes everything but the unreserved characters, for use inside an address.
std::string percentEncode(const std::string& text);

class Services {
 public:
  Services(Platform& platform, Trace& trace, std::string platformName)
      : platform_(platform), trace_(trace), platformName_(std::move(platformName)) {}

  // "Android", "iPhone OS", or the desktop system's own name.
  const std::string& platformName() const { return platformName_; }

  void openUrl(const std::string& address);
  // The same, told when no program could open the page (in a window; never headless).
  void openUrl(const std::string& address, std::function<void()> failed);
  bool runPending() { return platform_.runPending(); }
  void newMail(const std::string& subject, const std::string& body);
  void newSms(const std::string& body);
  // The store page to rate the game on this platform.
  void rateApp(const std::string& appStoreId, const std::string& package,
               const std::vector<std::string>& stores);
  std::string storePage(const std::string& appStoreId, const std::string& package) const;
  void requestExit();
  bool exitRequested() const { return exitRequested_; }
  void hideStatusBar() { platform_.hideStatusBar(); }

 private:
  Platform& platform_;
  Trace& trace_;
  std::string platformName_;
  bool exitRequested_ = false;
};

}  // namespace engine
