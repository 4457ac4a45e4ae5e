#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The wish strip a story customer hung on the bamboo at the diner's entrance: the strip's
// picture with the wish written on it in the player's language, top to bottom in Japanese.
// It is made from its template over whatever screen earned or asked for it and closes on the
// next touch release or the back key.
class tanzakuDetail : public engine::Behaviour<tanzakuDetail> {
 public:
  static constexpr const char* kObjectName = "tanzakuDetail";  // the template
  static constexpr const char* kCloneName = "tanzakuDetail(Clone)";
  static constexpr const char* kInit = "Init";
  static constexpr int kFirstCustomer = 2;  // strip k belongs to customer k + 2
  static constexpr int kStripCount = 8;
  // The wish of customer c is the text of this key followed by c in two digits.
  static constexpr const char* kWishKey = "tanzaku_wish";

  // Configured.
  engine::Ref<engine::Image> image;                    // the strip picture
  std::array<std::string, kStripCount> spriteList;     // the strips of customers 2..9
  engine::Ref<engine::Text> wishText;                  // the wish written across (Chinese)
  std::vector<engine::Ref<engine::Text>> wishColumns;  // columns, right to left (Japanese)
  engine::Ref<engine::Text> nameText;                  // who wrote it
  float columnGap = 58;                                // between two columns' centres

  int charID = -1;  // the customer whose strip shows

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;

  // Shows the strip of customer charID (2..9).
  void Init(int charID);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void WriteWish(const std::string& wish, bool vertical);
};
