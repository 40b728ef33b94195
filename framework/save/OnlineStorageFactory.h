#pragma once
// Makes the online storage of a provider: the first class, in the registry's order, of the
// module that holds the save library's types that derives from OnlineStorage and declares
// that provider with its OnlineStorageAttribute; made through its parameterless
// constructor and given the attribute's ListeningOperations.
//
// None gives none. Without the save library's module: InvalidOperationException "Failed to
// find assembly"; without a class for the provider: ArgumentException "Failed to find a
// storage for online provider <name>".

#include <memory>
#include <string>

#include "framework/save/OnlineStorage.h"
#include "framework/save/SaveSystemParameters.h"

namespace Framework::Save {

class OnlineStorageFactory {
public:
    static std::shared_ptr<OnlineStorage> CreateProvider(OnlineStorageProvider provider);
    // "None", "Parse", "S3", "GCloud" (the number for any other value).
    static std::string ProviderName(OnlineStorageProvider provider);
};

}  // namespace Framework::Save
