#include "apps/data/RecordDump.h"

#include <utility>
#include <vector>

#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"

namespace DataApp {

using namespace Framework;

namespace {

std::string Text(const Any& value) { return value.HasValue() ? value.ToString() : "null"; }

// A member's line; a map (a text table's keys and texts) gives its entry count, then one line
// per entry, indented below it.
void DumpMember(const std::string& name, const Any& value, std::ostream& out) {
    const TypeOps* ops = value.HasValue() ? &value.Type()->Ops() : nullptr;
    if (ops == nullptr || !ops->forEachEntry) {
        out << "  " << name << ": " << Text(value) << '\n';
        return;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    ops->forEachEntry(value, value.Data(), [&](const Any& key, const Any& item) { entries.emplace_back(Text(key), Text(item)); });
    out << "  " << name << ": " << entries.size() << (entries.size() == 1 ? " entry" : " entries") << '\n';
    for (const auto& [key, item] : entries) out << "    " << key << ": " << item << '\n';
}

}  // namespace

void DumpRecord(const Any& record, std::ostream& out) {
    out << Text(record) << '\n';
    if (!record.HasValue()) return;
    for (const MemberInfo* member : record.Type()->GetMembers(BindingFlags::Instance | BindingFlags::Public)) {
        if (const auto* field = dynamic_cast<const FieldInfo*>(member)) {
            DumpMember(field->Name(), field->GetValue(record), out);
        } else if (const auto* property = dynamic_cast<const PropertyInfo*>(member)) {
            if (!property->CanRead()) continue;
            DumpMember(property->Name(), property->GetValue(record), out);
        }
    }
}

}  // namespace DataApp
