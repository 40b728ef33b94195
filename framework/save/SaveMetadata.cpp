/*
 * Writes a save's progress and profile level as one line of log text.
 */
#include "framework/save/SaveMetadata.h"

#include "platform/base/Format.h"

namespace Framework::Save {

std::string SaveMetadata::ToString() const { return Base::FormatV("Progress: {0}, Level: {1}", Progress, ProfileLevel); }

}  // namespace Framework::Save
