// Kept for the files that still include it: the pointer handlers and their
// event data live in pointer_handlers.h.
#pragma once

#include "engine/pointer_handlers.h"
