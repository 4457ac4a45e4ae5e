#pragma once

// Names of the window copies and screens that presentation looks for to decide what the back
// key and a tap may do; the components above that make those copies take their names from here.
namespace screenNames {

constexpr const char* kCookWindow = "cookWindow(Clone)";
constexpr const char* kConversation = "EventManager(Clone)";
constexpr const char* kDishList = "foodList(Clone)";
constexpr const char* kHelpCopy = "HelpManager(Clone)";
constexpr const char* kLegalWindow = "LegalWindow(Clone)";
constexpr const char* kReviewWindow = "ReviewWindow(Clone)";
constexpr const char* kSnsWindow = "SnsWindow(Clone)";
constexpr const char* kAdPopWindow = "AdPopWindow";

}  // namespace screenNames
