// A lower layer that includes the higher one back.
#pragma once

#include "high/high.h"
