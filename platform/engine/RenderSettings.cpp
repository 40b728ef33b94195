/*
 * Holds the ambient colour in one function-local static, built on first use, which getter and
 * setter share by reference.
 */
#include "platform/engine/RenderSettings.h"

namespace Engine {

namespace {

Color& Ambient() {
    static Color ambient = RenderSettings::DefaultAmbientSkyColor;
    return ambient;
}

}  // namespace

const Color& RenderSettings::ambientSkyColor() { return Ambient(); }

void RenderSettings::SetAmbientSkyColor(const Color& value) { Ambient() = value; }

}  // namespace Engine
