// Shows a modeless window and brings it to the front.
#pragma once

#include "core/ui/window_openers.h"
