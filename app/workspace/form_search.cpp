// The search ranks every text of an entry and keeps the best rank found.
#include "workspace/form_search.h"

#include <QStringList>
#include <algorithm>

namespace orvanta {
namespace {

FormSearchMatch matchText(const QString& candidate, const QString& text) {
  const QString trimmed = candidate.trimmed();
  if (trimmed.startsWith(text, Qt::CaseInsensitive)) return FormSearchMatch::AtStart;
  if (trimmed.contains(text, Qt::CaseInsensitive)) return FormSearchMatch::Anywhere;
  return FormSearchMatch::None;
}

/// Key words are separated by commas.
FormSearchMatch matchKeyWords(const std::optional<std::string>& words, const QString& text) {
  FormSearchMatch best = FormSearchMatch::None;
  if (!words) return best;
  for (const QString& word : QString::fromStdString(*words).split(',')) best = std::max(best, matchText(word, text));
  return best;
}

}  // namespace

FormSearchMatch matchFormSearch(const morvane::FormCatalogueEntry& entry, const QString& text,
                                const std::string& province) {
  if (!entry.federal && entry.province && *entry.province != province) return FormSearchMatch::None;
  const QString wanted = text.trimmed();
  if (wanted.isEmpty()) return FormSearchMatch::AtStart;
  const QString id = QString::fromStdString(entry.name);
  if (id.compare(wanted, Qt::CaseInsensitive) == 0) return FormSearchMatch::SameId;
  if (id.startsWith(wanted, Qt::CaseInsensitive)) return FormSearchMatch::IdAtStart;
  return std::max({matchText(id, wanted), matchText(QString::fromStdString(entry.title), wanted),
                   matchText(QString::fromStdString(entry.frTitle), wanted), matchKeyWords(entry.keyWords, wanted),
                   matchKeyWords(entry.frKeyWords, wanted)});
}

}  // namespace orvanta
