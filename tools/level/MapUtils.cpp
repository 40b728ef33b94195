/*
 * Registers part of MapUtils with the reflection builder, so that the editor can show seven
 * switches as buttons and three numbers as plain fields.
 */
#include "tools/level/MapUtils.h"

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"

namespace LevelTools {

void MapUtils::Reflect(Framework::TypeBuilder<MapUtils>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    // Each Attribute call comes straight after the Field it marks, so a new field must not be put
    // between the two. posQuantize, scaleQuantize and wallHeight carry no button. Members left out
    // of this chain, such as wallthicc, applyRotation and concavity, are not registered here.
    t.Name("LevelTools", "MapUtils")
        .Field("getFloorsOut", &MapUtils::getFloorsOut)
        .Attribute(Annotation<ButtonAttribute>("GetFloorsOut", false))
        .Field("quantize", &MapUtils::quantize)
        .Attribute(Annotation<ButtonAttribute>("Quantize", false))
        .Field("posQuantize", &MapUtils::posQuantize)
        .Field("scaleQuantize", &MapUtils::scaleQuantize)
        .Field("generateWalls", &MapUtils::generateWalls)
        .Attribute(Annotation<ButtonAttribute>("GenerateWalls", false))
        .Field("wallHeight", &MapUtils::wallHeight)
        .Field("adjustWallsWithDoors", &MapUtils::adjustWallsWithDoors)
        .Attribute(Annotation<ButtonAttribute>("AdjustWallsWithDoors", false))
        .Field("configureRooms", &MapUtils::configureRooms)
        .Attribute(Annotation<ButtonAttribute>("ConfigureRooms", false))
        .Field("clearRooms", &MapUtils::clearRooms)
        .Attribute(Annotation<ButtonAttribute>("ClearRooms", false))
        .Field("clearWalls", &MapUtils::clearWalls)
        .Attribute(Annotation<ButtonAttribute>("ClearWalls", false));
}

}  // namespace LevelTools
