#pragma once
#include "core/bus.h"
#include "keyboard/layouts.h"
#include "../core/store.h"
