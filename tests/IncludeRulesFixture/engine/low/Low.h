#pragma once

#include "engine/core/Base.h"
#include "engine/high/High.h"
