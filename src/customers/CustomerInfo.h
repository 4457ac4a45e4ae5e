#pragma once

#include "guidance/PictureCaption.h"

namespace engine {
class MessageTable;
}

// The content of the notice of a customer's first visit: the face and the name. The notice
// board tells it who by the message "SetInfo".
class CustomerInfo : public PictureCaption<CustomerInfo> {
 public:
  void SetInfo(int id);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
