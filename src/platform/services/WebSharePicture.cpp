#include <emscripten.h>

#include <filesystem>

#include "engine/Log.h"
#include "platform/services/DesktopShare.h"

namespace {

std::string FileName(const ShareService::Post& post) {
  return std::filesystem::path(post.imagePath).filename().string();
}

}  // namespace

// The save folder lives in the browser's storage, where no share page and no player can reach
// it: the picture is handed to the browser's downloads under its own name.
void DesktopShare::OfferPicture(const Post& post) {
  bool offered = EM_ASM_INT(
                     {
                       try {
                         var link = document.createElement("a");
                         link.href = URL.createObjectURL(new Blob([FS.readFile(UTF8ToString($0))], {
                           type:
                             "image/png"
                         }));
                         link.download = UTF8ToString($1);
                         document.body.appendChild(link);
                         link.click();
                         link.remove();
                         // The download has its copy once it started; a minute is ample.
                         setTimeout(
                             function() { URL.revokeObjectURL(link.href); }, 60000);
                         return 1;
                       } catch (e) {
                         return 0;
                       }
                     },
                     post.imagePath.c_str(), FileName(post).c_str()) != 0;
  if (offered)
    engine::Log::Info("share: the picture went to the browser's downloads as " + FileName(post));
  else
    engine::Log::Error("share: the picture could not be handed to the browser's downloads");
}

std::string DesktopShare::PictureLocation(const Post& post) const { return FileName(post); }
