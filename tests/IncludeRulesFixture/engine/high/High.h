#pragma once

#include "engine/core/Base.h"
#include "engine/low/Low.h"
