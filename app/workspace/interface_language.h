// Page views show their messages in the interface language, whatever
// language the return's pages are drawn in.
#pragma once

#include "morvane/views/page_language.h"

namespace morvane::views {
class PageView;
}

namespace orvanta {

/// The interface language as a page language.
morvane::views::PageLanguage interfacePageLanguage();

/// Makes the view show its messages (refused entries) in the interface
/// language.
void useInterfaceLanguageForMessages(morvane::views::PageView& view);

}  // namespace orvanta
