#include "platform/services/DesktopShare.h"

// On the desktop the saved file is at hand in the data folder: it stays where it is.
void DesktopShare::OfferPicture(const Post&) {}

std::string DesktopShare::PictureLocation(const Post& post) const {
  return ShareService::PictureLocation(post);
}
