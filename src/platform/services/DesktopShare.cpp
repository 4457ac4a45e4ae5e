#include "platform/services/DesktopShare.h"

#include <cctype>

#include "engine/Log.h"
#include "platform/services/BrowserService.h"
#include "platform/services/NativeDialogs.h"

namespace {

// Percent-encoding of a query value: every byte but the unreserved characters, so that the
// message and the link reach the page as they are, whatever they hold (&, #, line feeds, UTF-8).
std::string Encoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string DesktopShare::Address(const Post& post) {
  switch (post.network) {
    case Network::TWITTER:
      return "https://twitter.com/intent/tweet?text=" + Encoded(post.message) +
             "&url=" + Encoded(post.url);
    case Network::FACEBOOK:
      return "https://www.facebook.com/sharer/sharer.php?u=" + Encoded(post.url) +
             "&quote=" + Encoded(post.message);
    case Network::LINE:
      // LINE's page takes one text: the message with the link on its own line.
      return "https://line.me/R/share?text=" +
             Encoded(post.url.empty() ? post.message : post.message + "\n" + post.url);
  }
  return "";
}

bool DesktopShare::Share(const Post& post, const std::string& appMissing) {
  if (!browser_.Open(Address(post))) {
    engine::Log::Error(std::string("share: the browser did not open the page of ") +
                       NetworkName(post.network));
    if (!appMissing.empty()) dialogs_.ShowMessageBox(appMissing, "OK", [](const std::string&) {});
    return false;
  }
  OfferPicture(post);
  posted_.push_back(post);
  return true;
}
