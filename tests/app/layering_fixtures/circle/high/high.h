// A higher layer that uses the lower one.
#pragma once

#include "low/low.h"
