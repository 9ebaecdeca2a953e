// The layout and texts a page is shown in: English or French, chosen by the
// return's system value "Language".
#pragma once

namespace morvane {
class Document;
}

namespace morvane::views {

enum class PageLanguage { English, French };

/// French when the return's system value "Language" reads non-zero; English
/// when it is unset, blank or zero.
PageLanguage pageLanguageOf(const Document& document);

}  // namespace morvane::views
