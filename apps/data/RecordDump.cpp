#include "apps/data/RecordDump.h"

#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"

namespace DataApp {

using namespace Framework;

namespace {

std::string Text(const Any& value) { return value.HasValue() ? value.ToString() : "null"; }

}  // namespace

void DumpRecord(const Any& record, std::ostream& out) {
    out << Text(record) << '\n';
    if (!record.HasValue()) return;
    for (const MemberInfo* member : record.Type()->GetMembers(BindingFlags::Instance | BindingFlags::Public)) {
        if (const auto* field = dynamic_cast<const FieldInfo*>(member)) {
            out << "  " << field->Name() << ": " << Text(field->GetValue(record)) << '\n';
        } else if (const auto* property = dynamic_cast<const PropertyInfo*>(member)) {
            if (!property->CanRead()) continue;
            out << "  " << property->Name() << ": " << Text(property->GetValue(record)) << '\n';
        }
    }
}

}  // namespace DataApp
