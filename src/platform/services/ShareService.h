#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class World;
}

// The device's share plugin and the storage permission that saving a screenshot needs: a
// post hands one network a message, a link and the picture saved at `imagePath`.
class ShareService : public engine::Object {
 public:
  enum class Network { TWITTER, FACEBOOK, LINE };
  struct Post {
    Network network = Network::TWITTER;
    std::string message;
    std::string url;
    std::string imagePath;
  };
  // Where the storage permission stands: given, or not yet (and what a request will bring).
  enum class Permission { GRANTED, ASK_GRANTS, ASK_REFUSES };

  ~ShareService() override = default;

  // Hands the post to the network; `appMissing` is the text the plugin shows when that
  // network cannot be reached. False, with the reason logged, when the plugin failed.
  virtual bool Share(const Post& post, const std::string& appMissing) = 0;
  // Whether the platform lets the game save the picture.
  bool WritePermissionGranted() const { return permission() == Permission::GRANTED; }
  // Asks for it; `answered` hears whether it was granted.
  virtual void RequestWritePermission(const std::function<void(bool granted)>& answered) = 0;
  virtual Permission permission() const = 0;
  // The posts handed over so far, oldest first.
  virtual const std::vector<Post>& posted() const = 0;
  // Where the player finds the picture of a post handed over, to attach it by hand: the saved
  // file, unless the plugin put it somewhere else for the player.
  virtual std::string PictureLocation(const Post& post) const { return post.imagePath; }

  // The network's name as logs and the runner show it: "TWITTER", "Facebook", "LINE".
  static const char* NetworkName(Network network);
  static const char* PermissionName(Permission permission);
  // Lends this service to a world: components find it there.
  void LendTo(engine::World& world);
};
