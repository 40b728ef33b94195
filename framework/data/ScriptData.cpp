/*
 * Describes the script record to the type model as a GameData with one text field.
 */
#include "framework/data/ScriptData.h"

namespace Framework::Data {

void ScriptData::Reflect(TypeBuilder<ScriptData>& t) {
    t.Name("Framework.Data", "ScriptData").Base<GameData>().Constructor<>().Field("Script", &ScriptData::Script);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ScriptData)
