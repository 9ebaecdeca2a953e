// The identification messages in the interface language.
#include "identification/identification_error_messages.h"

#include "kelsira/kelsira.h"

namespace orvanta::identification_messages {

QString inInterfaceLanguage(const IdMessage& message) {
  return QString::fromUtf8(kelsira::Kelsira::isEnglish() ? message.english : message.french);
}

}  // namespace orvanta::identification_messages
