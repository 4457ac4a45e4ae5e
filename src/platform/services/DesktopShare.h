#pragma once

#include <string>
#include <vector>

#include "platform/services/ShareService.h"

class BrowserService;
class NativeDialogs;

// Sharing on the desktop: each network's web share page opened in the browser with the
// message and the link. A web page cannot take the picture, so the player attaches the saved
// file by hand (the game tells where it is). There is no storage permission to ask for. In the
// browser build the save folder is out of the player's reach: the picture goes to the
// browser's downloads as well (WebSharePicture.cpp), and that is where the player finds it.
class DesktopShare : public ShareService {
 public:
  DesktopShare(BrowserService& browser, NativeDialogs& dialogs)
      : browser_(browser), dialogs_(dialogs) {}

  // The address of the network's share page for the post, its texts percent-encoded.
  static std::string Address(const Post& post);

  bool Share(const Post& post, const std::string& appMissing) override;
  void RequestWritePermission(const std::function<void(bool granted)>& answered) override {
    answered(true);
  }
  Permission permission() const override { return Permission::GRANTED; }
  const std::vector<Post>& posted() const override { return posted_; }
  std::string PictureLocation(const Post& post) const override;

 private:
  // Puts the picture of a post handed over where the player can pick it up.
  void OfferPicture(const Post& post);

  BrowserService& browser_;
  NativeDialogs& dialogs_;
  std::vector<Post> posted_;
};
