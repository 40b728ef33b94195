#pragma once
// The platform's culture database: the cultures the program knows by name, read-only, in a
// fixed order (by name). A specific culture is bound to a country ("fr-FR", "zh-Hans-CN"); a
// neutral culture names only a language ("fr"). The list of all cultures begins with the
// invariant culture, whose name is empty.
//
//   const CultureRecord* fr = CultureTable::Find("fr-FR");
//   fr->englishName;                           // "French (France)"
//   CultureTable::GetCulture("fr-FR");         // a Culture writing 1,5 and "1 234,5"
//
// The table holds the cultures of the device languages' culture codes, of the game's
// languages and of a few countries with several languages; only French has number and date
// conventions of its own here, every other culture writes as the invariant one.

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/Culture.h"

namespace Base {

struct CultureRecord {
    std::string_view name;
    std::string_view englishName;
    std::string_view nativeName;
    std::string_view twoLetterISOLanguageName;
    bool neutral = false;
};

class CultureTable {
public:
    // The specific cultures, in the table's order.
    static std::span<const CultureRecord> SpecificCultures();
    // Every culture: the invariant one, then neutral and specific ones in the table's order.
    static std::span<const CultureRecord> AllCultures();
    // The culture of exactly this name (case-sensitive); nullptr when none.
    static const CultureRecord* Find(std::string_view name);
    // A culture object of a known name, with the conventions of its language; none for an
    // unknown name.
    static std::optional<Culture> GetCulture(std::string_view name);
};

}  // namespace Base
