// The interface language of page views' messages.
#include "workspace/interface_language.h"

#include "kelsira/kelsira.h"
#include "morvane/views/page_view.h"

namespace orvanta {

morvane::views::PageLanguage interfacePageLanguage() {
  return kelsira::Kelsira::isEnglish() ? morvane::views::PageLanguage::English : morvane::views::PageLanguage::French;
}

void useInterfaceLanguageForMessages(morvane::views::PageView& view) { view.setMessageLanguage(&interfacePageLanguage); }

}  // namespace orvanta
