#pragma once

#include "guidance/PictureCaption.h"
#include "guidance/infomationManager.h"

// The content of the notice of a newly opened customer story: the customer's face and the
// story's title.
class eventInfomation : public PictureCaption<eventInfomation>, public EventNoticeContent {
 public:
  void SetInfo(int charID, int eventID) override;
};
