/*
 * Passes when a scene with one object steps without crashing.
 */
#include <gtest/gtest.h>
#include "engine/scene.h"
TEST(Scene, Builds) { engine::Scene s; s.CreateObject("a"); s.Step(); }
