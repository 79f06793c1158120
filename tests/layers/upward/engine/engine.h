#pragma once
#include "../core/store.h"
#include "core/bus.h"
#include "keyboard/layouts.h"
