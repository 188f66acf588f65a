// A number written into a screen's text in place: the digits fit the
// string's own short buffer, so counters that change every frame allocate
// nothing.
#pragma once

namespace engine {
class Text;
}

void ShowNumber(engine::Text& text, int value);
