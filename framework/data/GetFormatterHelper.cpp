/*
 * Finds a formatter object for a runtime type in a fixed table. The table's entries wrap
 * formatters that have only static functions, so callers can use them through the common formatter
 * interface.
 */
#include "framework/data/GetFormatterHelper.h"

#include <unordered_map>

#include "framework/data/DateTimeFormatter.h"
#include "framework/data/TimeSpanFormatter.h"

namespace Framework::Online {

namespace {

// The static date-time and time-span formatters as formatter objects.
template <class T, class F>
class StaticFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(Varnok::Serialization::MessagePackWriter& w, const T& v) const override { F::Serialize(w, v); }
    T Deserialize(Varnok::Serialization::MessagePackReader& r) const override { return F::Deserialize(r); }
};

using FormatterMap = std::unordered_map<std::type_index, std::shared_ptr<const IMessagePackFormatterBase>>;

// Built on the first call and constant afterwards; C++ makes this initialisation thread-safe.
const FormatterMap& formatterMap() {
    static const FormatterMap map{
        {typeid(std::optional<Base::DateTime>), std::make_shared<const StaticFormatter<std::optional<Base::DateTime>, DateTimeFormatter>>()},
        {typeid(std::optional<TimeSpan>), std::make_shared<const StaticFormatter<std::optional<TimeSpan>, TimeSpanFormatter>>()},
    };
    return map;
}

}  // namespace

std::shared_ptr<const IMessagePackFormatterBase> GetFormatterHelper::GetFormatter(std::type_index type) {
    const FormatterMap& map = formatterMap();
    const auto it = map.find(type);
    // The match is on the exact type: the optional date-time is found, while the plain one gives
    // null.
    return it == map.end() ? nullptr : it->second;
}

}  // namespace Framework::Online
