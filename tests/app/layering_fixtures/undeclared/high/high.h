// A layer that includes a lower one it does not declare.
#pragma once

#include "low/low.h"
