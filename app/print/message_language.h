// Printing tells the user what went wrong in the interface language, while
// the pages print in the return's language.
#pragma once

#include "kelsira/kelsira.h"
#include "morvane/views/page_language.h"

namespace orvanta {

inline morvane::views::PageLanguage printMessageLanguage() {
  return kelsira::Kelsira::isEnglish() ? morvane::views::PageLanguage::English : morvane::views::PageLanguage::French;
}

}  // namespace orvanta
