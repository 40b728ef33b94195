#include "apps/data/DataProgram.h"

#include <fstream>
#include <iterator>

#include "apps/data/DataOptions.h"
#include "apps/data/RecordDump.h"
#include "core/util/AssemblyHelper.h"
#include "framework/data/DataModule.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/user/UserModule.h"

namespace DataApp {

using namespace Framework;

namespace {

// The record type of that simple or full name that has a key of the record kind.
const Data::ProtobufSerializer::KeyEntry* FindRecordType(const std::string& name) {
    for (int key = 0; key < Data::ProtobufSerializer::keyCount; ++key) {
        const auto* entry = Data::ProtobufSerializer::Entry(key);
        if (!entry || entry->kind != Data::ProtobufSerializer::KeyKind::Record || !entry->listType) continue;
        if (entry->type->Name() == name || entry->type->FullName() == name) return entry;
    }
    return nullptr;
}

}  // namespace

int RunDataProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<DataOptions> options = ParseDataOptions(args, error);
    if (!options) {
        err << "cellblock-data: " << error << '\n' << DataUsage();
        return 2;
    }
    if (options->help) {
        out << DataUsage();
        return 0;
    }
    Data::RegisterDataModule();
    User::RegisterUserModule();
    Localization::RegisterLocalizationModule();
    const auto* entry = FindRecordType(options->recordType);
    if (!entry) {
        err << "cellblock-data: unknown record type " << options->recordType << '\n';
        return 2;
    }
    std::ifstream file(options->file, std::ios::binary);
    if (!file) {
        err << "cellblock-data: cannot read " << options->file << '\n';
        return 1;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Data::ProtobufSerializer model;
    std::optional<Any> list = model.Read(entry->listType, bytes, &error);
    if (!list) {
        err << "cellblock-data: " << options->file << " does not decode as a list of " << entry->type->Name() << ": "
            << error << '\n';
        return 1;
    }
    const TypeOps& ops = list->Type()->Ops();
    const std::size_t n = ops.length(list->Data());
    for (std::size_t i = 0; i < n; ++i) DumpRecord(ops.getItem(*list, list->Data(), i), out);
    return 0;
}

}  // namespace DataApp
