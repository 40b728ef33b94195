/*
 * Finds the class registered for an online provider by its attribute and creates it. The search
 * covers only the module that holds OnlineStorage itself, so a storage class registered in another
 * module is not found.
 */
#include "framework/save/OnlineStorageFactory.h"

#include "core/util/AssemblyHelper.h"
#include "framework/save/OnlineStorageAttribute.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

std::shared_ptr<OnlineStorage> OnlineStorageFactory::CreateProvider(OnlineStorageProvider provider) {
    if (provider == OnlineStorageProvider::None) return nullptr;
    const TypeInfo* base = TypeOf<OnlineStorage>();
    const Module* module = base->GetModule();
    if (!module) throw Base::InvalidOperationException("Failed to find assembly");
    const TypeInfo* attributeType = TypeOf<OnlineStorageAttribute>();
    for (const TypeInfo* type : AssemblyHelper::GetTypeByAttribute(module, attributeType, base)) {
        if (type == base) continue;
        // Inherited attributes count too, so a class derived from a provider's storage also
        // matches, and whichever of the two is listed first is made.
        for (const Any& found : type->GetCustomAttributes(attributeType, true)) {
            const auto* attribute = found.TryGet<OnlineStorageAttribute>();
            if (!attribute || attribute->Provider != provider) continue;
            std::shared_ptr<OnlineStorage> storage = type->CreateInstance().AsShared<OnlineStorage>();
            // The constructor takes no arguments, so the kinds to listen to are set afterwards,
            // before the caller gets the storage.
            storage->SetListeningOperations(attribute->ListeningOperations);
            return storage;
        }
    }
    throw Base::ArgumentException("Failed to find a storage for online provider " + ProviderName(provider));
}

std::string OnlineStorageFactory::ProviderName(OnlineStorageProvider provider) {
    switch (provider) {
        case OnlineStorageProvider::None:
            return "None";
        case OnlineStorageProvider::Parse:
            return "Parse";
        case OnlineStorageProvider::S3:
            return "S3";
        case OnlineStorageProvider::GCloud:
            return "GCloud";
    }
    // Reached by a value outside the enumeration: 42 gives "42", which keeps CreateProvider's
    // error message readable.
    return std::to_string(static_cast<std::int32_t>(provider));
}

}  // namespace Framework::Save
