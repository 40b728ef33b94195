/*
 * Registers the game-data library's types first, then adds the save types to one module of the
 * shared type registry. A single guarded block does it all, so repeated or concurrent calls run it
 * once.
 */
#include "framework/save/SaveModule.h"

#include <mutex>

#include "framework/data/DataModule.h"
#include "framework/save/GCloudDBAttribute.h"
#include "framework/save/GCloudDBFieldNameAttribute.h"
#include "framework/save/IGameLogic.h"
#include "framework/save/OnlineStorage.h"
#include "framework/save/OnlineStorageAttribute.h"
#include "framework/save/SaveFrequency.h"
#include "framework/save/SaveObjectProxy.h"
#include "framework/save/StorageAttribute.h"
#include "framework/save/VariablesContainer.h"

namespace Framework::Save {

void RegisterSaveModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. If the block throws, the flag
    // stays unset and the next call runs it again from the top.
    std::call_once(once, [] {
        Data::RegisterDataModule();
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<SaveOperationType>(m);
        AddType<ObjectPropertiesStore>(m);
        AddType<SaveData>(m);
        AddType<SaveObject>(m);
        AddType<SaveObjectProxy>(m);
        AddType<VariablesContainer>(m);
        AddType<SaveFrequency>(m);
        AddType<StorageAttribute>(m);
        AddType<IGameLogic>(m);
        AddType<GCloudDBAttribute>(m);
        AddType<GCloudDBFieldNameAttribute>(m);
        AddType<OnlineStorage>(m);
        AddType<OnlineStorageAttribute>(m);
    });
}

}  // namespace Framework::Save
