#include "platform/engine/Screen.h"

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::WithFacts;

int Screen::width() {
    return WithFacts([](Internal::Facts& f) { return f.screenWidth; });
}
int Screen::height() {
    return WithFacts([](Internal::Facts& f) { return f.screenHeight; });
}
void Screen::SetSize(int width, int height) {
    if (width < 0) throw Base::ArgumentOutOfRangeException("width");
    if (height < 0) throw Base::ArgumentOutOfRangeException("height");
    WithFacts([&](Internal::Facts& f) {
        f.screenWidth = width;
        f.screenHeight = height;
    });
}

}  // namespace Engine
