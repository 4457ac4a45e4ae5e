#pragma once

#include "guidance/PictureCaption.h"

// The content of the notice of a newly opened customer story: the customer's face and the
// story's title.
class eventInfomation : public PictureCaption<eventInfomation> {
 public:
  void SetInfo(int charID, int eventID);
};
