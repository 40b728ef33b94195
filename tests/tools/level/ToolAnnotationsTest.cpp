// The level tools' editor switches are the buttons of their tools, through the type registry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/InspectorAnnotations.h"
#include "tools/level/Init.h"
#include "tools/level/MapUtils.h"
#include "tools/level/Snapper.h"

namespace {

// Walks a table of type, field and expected text, so a new tool switch needs just one more row.
// The field names are looked up as strings, so they must match the registered names exactly.
TEST(ToolAnnotations, EveryToolSwitchIsTheButtonOfItsTool) {
    const struct {
        const Framework::TypeInfo* type;
        const char* field;
        const char* button;
    } table[] = {
        {Framework::TypeOf<LevelTools::MapUtils>(), "getFloorsOut", "button GetFloorsOut"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "quantize", "button Quantize"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "generateWalls", "button GenerateWalls"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "adjustWallsWithDoors", "button AdjustWallsWithDoors"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "configureRooms", "button ConfigureRooms"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "clearRooms", "button ClearRooms"},
        {Framework::TypeOf<LevelTools::MapUtils>(), "clearWalls", "button ClearWalls"},
        {Framework::TypeOf<LevelTools::Snapper>(), "snap", "button Snap"},
        {Framework::TypeOf<ConcaveHull::Init>(), "generate", "button Generate"},
    };
    for (const auto& row : table) {
        const Framework::FieldInfo* field = row.type->GetField(row.field);
        // Stops the whole test at the first unknown field, because the next check dereferences the
        // pointer.
        ASSERT_NE(field, nullptr) << row.field;
        // Compares the complete list of annotations, so a second annotation on the field fails the
        // row just as a missing one does.
        EXPECT_EQ(Framework::Diagnostics::InspectorAnnotations(*field), std::vector<std::string>{row.button}) << row.field;
    }
}

}  // namespace
