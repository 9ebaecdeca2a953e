// The fixed English texts of the online-mail agreement: the registration
// notice and the agency's terms of use.
#pragma once

#include <QString>

namespace orvanta {

struct OnlineMailTerms {
  static QString goGreenNotice();
  static QString termsOfUse();
};

}  // namespace orvanta
