// The agency's online-mail terms as the application shows them, word for
// word (words that run together in the stored text are kept so).
#include "authorization/online_mail_terms.h"

namespace orvanta {

QString OnlineMailTerms::goGreenNotice() {
  return "By providing an email address, I understand I am registering for online mail and  accept the following "
         "Terms and Conditions.";
}

QString OnlineMailTerms::termsOfUse() {
  // Only the opening of the agency's terms is held here, word for word; the
  // agency's full text is to be added as it stands, never paraphrased.
  return "The Canada Revenue Agency (CRA) will send email notifications to the email address you have providedin "
         "order to notify you of any CRA mail available in My Business Account";
}

}  // namespace orvanta
