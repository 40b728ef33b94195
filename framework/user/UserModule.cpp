/*
 * Wires the user types into the framework at start-up. The data and save modules are registered
 * first, then the types, the two clock hooks and the achievement's key, whose reader and writer go
 * in as template arguments. The hooks look the user record up at each call, so they can be
 * installed before there is one.
 */
#include "framework/user/UserModule.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/data/DataModule.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/app/TrustedClock.h"
#include "framework/save/SaveModule.h"
#include "framework/user/Achievement.h"
#include "framework/user/AchievementDataManager.h"
#include "framework/user/InstallData.h"
#include "framework/user/LogActivity.h"
#include "framework/user/QRUserData.h"

namespace Framework::User {

namespace {

using namespace Data::ProtoFields;

// Fields 1 Id (if set), 2 PercentCompleted (fixed64, always), 3 Reported (always); read
// through the setters in the order of arrival, so field 3 before field 2 reads back false.
void WriteAchievement(const Achievement& a, Data::ProtoWriter& w) {
    WriteString(w, 1, a.Id());
    WriteDouble(w, 2, a.PercentCompleted());
    WriteBoolean(w, 3, a.Reported);
}
void ReadAchievement(Achievement& a, Data::ProtoReader& r) {
    // A header of 0 ends the loop. Unknown fields are skipped, so the next header is read from the
    // right position.
    while (int field = r.ReadFieldHeader()) {
        switch (field) {
            case 1: a.SetId(r.ReadString()); break;
            case 2: a.SetPercentCompleted(r.ReadDouble()); break;
            case 3: a.Reported = r.ReadBoolean(); break;
            default: r.SkipField();
        }
    }
}

}  // namespace

void RegisterUserModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. If the body throws, the flag
    // stays unset and the next call runs it again.
    std::call_once(once, [] {
        Data::RegisterDataModule();
        Save::RegisterSaveModule();
        Module& module = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<Achievement>(module);
        AddType<AchievementDataManager>(module);
        AddType<LogActivity>(module);
        AddType<InstallData>(module);
        AddType<QRUserData>(module);
        // The trusted clock keeps its correction in the user record, once there is one.
        TrustedClock::StoreLocalOffsetFix = [](std::int64_t offset) {
            const std::shared_ptr<QRUserData> record = QRUserData::Instance();
            // False tells the caller that nothing was stored.
            if (!record) return false;
            record->SetSteadyclockLocalOffset(offset);
            return true;
        };
        TrustedClock::LoadLocalOffsetFix = []() -> std::optional<std::int64_t> {
            const std::shared_ptr<QRUserData> record = QRUserData::Instance();
            // No value is distinct from a stored offset of 0.
            if (!record) return std::nullopt;
            return record->SteadyclockLocalOffset();
        };
        Data::ProtobufSerializer::RegisterKey(
            30, Data::ProtobufSerializer::RecordKey<Achievement, WriteAchievement, ReadAchievement>(true));
    });
}

}  // namespace Framework::User
