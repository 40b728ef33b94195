#include "core/Log.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveManager.h"

namespace Framework::Save {

void SaveManager::CheckException(const Base::FileError& failure) {
    Log::WarningCategory(LocalStorage::LogId, "A save file could not be written ({0}): {1}",
                         std::string(Base::ToString(failure.Kind)), failure.Message);
}

}  // namespace Framework::Save
