#pragma once
// A floor module reaching for the composition root, in every spelling: the check must refuse each.
#include <app/app.h>
#include "../app/app.h"
#include "app/app.h"
#include "core/lang.h"
