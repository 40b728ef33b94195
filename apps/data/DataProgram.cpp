#include "apps/data/DataProgram.h"

#include <fstream>
#include <iterator>

#include "apps/data/DataOptions.h"
#include "apps/data/RecordDump.h"
#include "apps/data/RecordTypes.h"
#include "core/util/AssemblyHelper.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace DataApp {

using namespace Framework;

int RunDataProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RegisterRecordModules();
    std::string error;
    std::optional<DataOptions> options = ParseDataOptions(args, error);
    if (!options) {
        err << "cellblock-data: " << error << '\n' << DataUsage(RecordTypeNames());
        return 2;
    }
    if (options->help) {
        out << DataUsage(RecordTypeNames());
        return 0;
    }
    const auto* entry = FindRecordType(options->recordType);
    if (!entry) {
        err << "cellblock-data: unknown record type " << options->recordType << " (--help lists them)\n";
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
