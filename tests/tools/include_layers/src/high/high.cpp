#include "high/high.h"

#include <string>

#include "low/part/detail.h"
