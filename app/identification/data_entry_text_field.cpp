// The data-entry shade of text fields.
#include "identification/data_entry_text_field.h"

#include <QLineEdit>
#include <QPalette>

#include "kelsira/preference_options.h"

namespace orvanta {

void showAsDataEntry(QLineEdit& field) {
  QPalette palette = field.palette();
  palette.setColor(QPalette::Base, kelsira::PreferenceOptions::dataEntryCellBackColor());
  palette.setColor(QPalette::Text, Qt::black);
  field.setPalette(palette);
}

}  // namespace orvanta
