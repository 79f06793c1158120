#pragma once
// A floor module reaching for the composition root: the check must refuse it.
#include "core/lang.h"
#include "app/app.h"
