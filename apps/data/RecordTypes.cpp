#include "apps/data/RecordTypes.h"

#include <algorithm>

#include "framework/data/DataModule.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/user/UserModule.h"

namespace DataApp {

using Framework::Data::ProtobufSerializer;

namespace {

// Calls `visit` with every key entry of the record kind that has a list form, in key order.
template <class F>
void ForEachRecordType(F&& visit) {
    for (int key = 0; key < ProtobufSerializer::keyCount; ++key) {
        const ProtobufSerializer::KeyEntry* entry = ProtobufSerializer::Entry(key);
        if (entry && entry->kind == ProtobufSerializer::KeyKind::Record && entry->listType) visit(*entry);
    }
}

}  // namespace

void RegisterRecordModules() {
    Framework::Data::RegisterDataModule();
    Framework::User::RegisterUserModule();
    Framework::Localization::RegisterLocalizationModule();
}

const ProtobufSerializer::KeyEntry* FindRecordType(const std::string& name) {
    const ProtobufSerializer::KeyEntry* found = nullptr;
    ForEachRecordType([&](const ProtobufSerializer::KeyEntry& entry) {
        if (!found && (entry.type->Name() == name || entry.type->FullName() == name)) found = &entry;
    });
    return found;
}

std::vector<std::string> RecordTypeNames() {
    std::vector<std::string> names;
    ForEachRecordType([&](const ProtobufSerializer::KeyEntry& entry) { names.push_back(entry.type->Name()); });
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace DataApp
