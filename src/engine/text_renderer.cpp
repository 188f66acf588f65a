#include "engine/text_renderer.h"

// Data only; the file keeps the one-class-per-file layout.
