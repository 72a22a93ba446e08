/*
 * Turns the game's requests into addresses for the platform to open, writing a trace line before
 * handing each one over. Mail, SMS and store text is percent-encoded as it enters an address,
 * while the trace keeps it as given. Page addresses pass through untouched, so they must arrive
 * already encoded.
 */
#include "engine/services.h"

namespace engine {

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that a byte above 127 gives a table index of 8 to 15 below, not a negative one.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes %20, and a two-byte UTF-8 "é" becomes %C3%A9.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void Services::openUrl(const std::string& address) {
  trace_.line("url " + address);
  platform_.openAddress(address);
}

void Services::openUrl(const std::string& address, std::function<void()> failed) {
  trace_.line("url " + address);
  platform_.openPage(address, std::move(failed));
}

void Services::newMail(const std::string& subject, const std::string& body) {
  trace_.line("mail " + subject + " | " + body);
  platform_.openAddress("mailto:?subject=" + percentEncode(subject) +
                        "&body=" + percentEncode(body));
}

void Services::newSms(const std::string& body) {
  trace_.line("sms " + body);
  platform_.openAddress("sms:?body=" + percentEncode(body));
}

std::string Services::storePage(const std::string& appStoreId, const std::string& package) const {
  if (platformName_ == "iPhone OS")
    return "itms-apps://itunes.apple.com/app/id" + percentEncode(appStoreId);
  if (platformName_ == "Android") return "market://details?id=" + percentEncode(package);
  return "https://play.google.com/store/apps/details?id=" + percentEncode(package);
}

void Services::rateApp(const std::string& appStoreId, const std::string& package,
                       const std::vector<std::string>& stores) {
  std::string list;
  // Joined for the trace alone; the page opened depends only on the platform name.
  for (const auto& s : stores) list += (list.empty() ? "" : ",") + s;
  trace_.line("rate " + appStoreId + " | " + package + " | " + list);
  platform_.openAddress(storePage(appStoreId, package));
}

void Services::requestExit() {
  trace_.line("exit");
  exitRequested_ = true;
  platform_.exitApp();
}

}  // namespace engine
