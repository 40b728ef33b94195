#pragma once
// The start-up parameters of the save system (the application passes none): online storages
// to add, recovery fields, and a provider of support saves.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/EditableStringPair.h"
#include "framework/save/IOnlineSupportProvider.h"
#include "framework/save/SaveFrequency.h"
#include "framework/save/SaveRecoveryFormatParameter.h"

namespace Framework::Save {

// The online services an online storage can implement.
enum class OnlineStorageProvider : std::int32_t { None = 0, Parse = 1, S3 = 2, GCloud = 3 };

// The configuration of one online storage at start-up.
struct OnlineStorageParameters {
    OnlineStorageProvider OnlineProvider = OnlineStorageProvider::None;
    bool Enable = false;
    Save::SaveFrequency SaveFrequency = Save::SaveFrequency::Frame;
    float FrequencyValue = 0;
    std::vector<EditableStringPair> Parameters;
};

struct SaveSystemParameters {
    std::vector<OnlineStorageParameters> OnlineStorages;
    std::vector<SaveRecoveryFormatParameter> SaveRecovery;
    std::shared_ptr<IOnlineSupportProvider> SupportProvider;
};

}  // namespace Framework::Save
