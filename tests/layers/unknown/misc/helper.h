#pragma once
// A folder outside the rooms: the check must ask for it to be placed.
#include "core/lang.h"
