#include "high/high.h"
#include "other/other.h"
