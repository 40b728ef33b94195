#include "game/common/Options.h"

#include "core/Log.h"
#include "framework/util/IOUtils.h"
#include "game/common/NetworkHooks.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"

namespace Game {

void Options::SimulateIGDisconnection() { NetworkHooks::applicationPause(true); }

void Options::ClearSave() {
    Engine::Preferences::DeleteKey(OldProfileKey);
    Engine::Preferences::Save();
    const std::string root = Engine::Application::persistentDataPath();
    if (root.empty() || !Base::Directory::Exists(root)) return;
    for (const char* name : {SaveFolder, ProductionSaveFolder}) {
        const std::string folder = Base::Path::Combine(root, name);
        if (!Base::Directory::Exists(folder)) continue;
        Framework::IOUtils::Delete(folder);
        Framework::Log::Trace("Options: deleted " + folder);
    }
}

void Options::SetTrophies() { setProfileTrophies(trophies); }

void Options::DisplayHidden() {
    for (Engine::GameObject* object : Engine::Runtime::GameObjects())
        if (object != nullptr) object->SetHideFlags(Engine::HideFlags::None);
}

}  // namespace Game
