// A header that names no folder.
#include "low.h"
