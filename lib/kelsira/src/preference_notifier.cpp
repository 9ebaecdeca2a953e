// The preference-change notice has no behaviour of its own beyond its signal.
#include "kelsira/preference_notifier.h"
