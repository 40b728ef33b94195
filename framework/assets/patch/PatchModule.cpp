/*
 * Makes the asset index types known to the type registry and the protobuf serializer, at most once
 * per process.
 */
#include "framework/assets/patch/PatchModule.h"

#include <mutex>

#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/internal/AssetsIndexCodec.h"
#include "framework/data/DataModule.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace Framework::Patch {

void RegisterPatchModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the first finishes, so the keys are registered when any
    // call returns. An exception leaves the flag unset, and the next call repeats every step.
    std::call_once(once, [] {
        using S = Data::ProtobufSerializer;
        Data::RegisterDataModule();
        auto& module = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<AssetsIndexTable>(module);
        AddType<PackageInfo>(module);
        AddType<PackageManager>(module);
        // Each key pairs a writer with its reader, so change both together.
        S::RegisterKey(44, S::RecordKey<AssetsIndexTable, Internal::WriteAssetsIndexTable, Internal::ReadAssetsIndexTable>(true));
        S::RegisterKey(45, S::RecordKey<PackageInfo, Internal::WritePackageInfo, Internal::ReadPackageInfo>(true));
        S::RegisterKey(52, S::ValueKey<PackageEntry, Internal::WritePackageEntry, Internal::ReadPackageEntry>());
    });
}

}  // namespace Framework::Patch
