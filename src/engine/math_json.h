// JSON form of the math value types: {"x":..,"y":..,"z":..} and {"r":..,"g":..,"b":..,"a":..}.
#pragma once

#include "engine/json_record.h"
#include "engine/math.h"

namespace engine {
MEADOW_JSON_RECORD(Vec2, x, y)
MEADOW_JSON_RECORD(Vec3, x, y, z)
MEADOW_JSON_RECORD(Color, r, g, b, a)
}  // namespace engine
