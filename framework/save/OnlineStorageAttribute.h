#pragma once
// The declaration on a concrete online storage class of the provider it implements and the
// kinds of change it listens to (none by default); at most one per class, inherited.

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/save/SaveOperationType.h"
#include "framework/save/SaveSystemParameters.h"

namespace Framework::Save {

class OnlineStorageAttribute final : public Attribute {
public:
    explicit OnlineStorageAttribute(OnlineStorageProvider provider) : Provider(provider) {}

    OnlineStorageProvider Provider;
    SaveOperationType ListeningOperations = SaveOperationType::None;

    static Any Make(OnlineStorageProvider provider, SaveOperationType listening = SaveOperationType::None) {
        auto attribute = std::make_shared<OnlineStorageAttribute>(provider);
        attribute->ListeningOperations = listening;
        return Any(std::move(attribute));
    }

    static void Reflect(TypeBuilder<OnlineStorageAttribute>& t) {
        t.Name("Framework.Save", "OnlineStorageAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Save
