// Choice of the page language from the return's system values.
#include "morvane/views/page_language.h"

#include "morvane/document/document.h"

namespace morvane::views {

PageLanguage pageLanguageOf(const Document& document) {
  const bool french = !document.systemValue("Language").asDecimal().isZero();
  return french ? PageLanguage::French : PageLanguage::English;
}

}  // namespace morvane::views
