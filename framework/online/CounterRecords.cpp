/*
 * Renders score items as text, with one helper shared by both range records.
 */
#include "framework/online/CounterRecords.h"

#include "platform/base/Format.h"

namespace Framework::Online {

namespace {

std::string EntriesText(const std::optional<std::vector<ItemScore>>& entries) {
    // No list gives "empty", but a list without entries gives an empty text.
    if (!entries) return "empty";
    std::string text;
    for (const ItemScore& entry : *entries) text += entry.ToString() + "\n";
    return text;
}

}  // namespace

std::string ItemScore::ToString() const {
    // ItemId "p1" with Score 5 gives "id: p1 with score : 5".
    return Base::FormatV("id: {0} with score : {1}", ItemId, Score ? Base::FormatArg(*Score) : Base::FormatArg());
}

std::string GetRange::ToString() const { return EntriesText(Entries); }

std::string GetScoreRange::ToString() const { return EntriesText(Entries); }

}  // namespace Framework::Online
