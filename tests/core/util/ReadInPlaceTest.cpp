// Reads of members for a look only: a text the object keeps (a field, a getter that yields a
// reference, or a getter with an in-place reader) is referred to where it is, with no box and
// no copy; other members read as GetValue reads them, and GetValue still copies.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/MemberInfo.h"
#include "platform/base/Exception.h"
#include "testing/CountingAllocator.h"

namespace ReadInPlaceTest {

using Framework::Any;
using Framework::TypeBuilder;
using Framework::TypeOf;

// Longer than a short text, so that a copy would allocate.
const std::string LongTitle(40, 't');
const std::string LongNote(40, 'n');

struct Card {
    std::string title = LongTitle;
    std::optional<std::string> note = LongNote;
    std::optional<std::string> none;
    int count = 3;

    const std::string& Title() const { return title; }
    const std::optional<std::string>& Note() const { return note; }
    const std::optional<std::string>& None() const { return none; }
    // Made on every read: nothing to refer to.
    std::string Made() const { return title + "!"; }
    // A copy of a kept text, whose reader refers to the kept one.
    std::string Kept() const { return title; }
    int Count() const { return count; }

    static void Reflect(TypeBuilder<Card>& t) {
        t.Name("ReadInPlaceTest", "Card")
            .Field("title", &Card::title)
            .Field("note", &Card::note)
            .Field("none", &Card::none)
            .Field("count", &Card::count)
            .Property("Title", &Card::Title)
            .Property("Note", &Card::Note)
            .Property("None", &Card::None)
            .Property("Made", &Card::Made)
            .Property("Kept", &Card::Kept)
            .ReadsInPlace([](const Card& c) { return Any::Ref(&c.title); })
            .Property("Count", &Card::Count);
    }
};

// An in-place reader only follows a readable instance property.
struct Misplaced {
    int value = 0;
    static int Shared() { return 1; }

    static void Reflect(TypeBuilder<Misplaced>& t) {
        t.Name("ReadInPlaceTest", "Misplaced").Constructor<>();
        const auto reader = [](Misplaced&) { return Any(); };
        t.Field("value", &Misplaced::value);
        EXPECT_THROW(t.ReadsInPlace(reader), Base::InvalidOperationException);
        t.StaticProperty("Shared", &Misplaced::Shared);
        EXPECT_THROW(t.ReadsInPlace(reader), Base::InvalidOperationException);
        t.Property("Written", nullptr, [](Misplaced& m, int v) { m.value = v; });
        EXPECT_THROW(t.ReadsInPlace(reader), Base::InvalidOperationException);
    }
};

TEST(ReadInPlace, KeptTextsAreReferredToWhereTheyAreAndReadAsGetValueReadsThem) {
    struct Case {
        const char* member;
        bool isField;
        // The kept value the read refers to, or null when it is a value of its own.
        const void* (*at)(const Card&);
    };
    const auto title = [](const Card& c) -> const void* { return &c.title; };
    const auto note = [](const Card& c) -> const void* { return &*c.note; };
    const auto own = [](const Card&) -> const void* { return nullptr; };
    const std::vector<Case> cases = {
        {"title", true, title}, {"note", true, note},   {"none", true, own},  {"count", true, own},
        {"Title", false, title}, {"Note", false, note}, {"None", false, own}, {"Made", false, own},
        {"Kept", false, title},  {"Count", false, own},
    };
    auto card = std::make_shared<Card>();
    const Any target = Any::Shared(card);
    const Framework::TypeInfo* type = TypeOf<Card>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const Framework::FieldInfo* field = c.isField ? type->GetField(c.member) : nullptr;
        const Framework::PropertyInfo* property = c.isField ? nullptr : type->GetProperty(c.member);
        ASSERT_TRUE(field || property);
        const auto look = [&] { return field ? field->ReadInPlace(target) : property->ReadInPlace(target); };
        const Any value = field ? field->GetValue(target) : property->GetValue(target);
        (void)look();  // the registry's first reads describe what they meet

        const std::uint64_t before = Testing::CountingAllocator::Allocations();
        const Any seen = look();
        const std::uint64_t made = Testing::CountingAllocator::Allocations() - before;

        EXPECT_EQ(seen.HasValue(), value.HasValue());
        EXPECT_EQ(seen.Type(), value.Type());
        EXPECT_TRUE(seen.Equals(value));
        if (const void* kept = c.at(*card)) {
            EXPECT_EQ(seen.Data(), kept);
            EXPECT_NE(value.Data(), kept);  // GetValue still hands out a copy of its own
            EXPECT_EQ(made, 0u);
        }
    }
}

TEST(ReadInPlace, AReaderNeedsAReadableInstancePropertyBeforeIt) {
    const Framework::TypeInfo* type = TypeOf<Misplaced>();
    ASSERT_NE(type->GetProperty("Written"), nullptr);
    // With no reader of its own, a property reads in place as GetValue reads it.
    const Any target = type->CreateInstance();
    EXPECT_EQ(type->GetProperty("Shared")->ReadInPlace(target).As<int>(), 1);
    EXPECT_THROW((void)type->GetProperty("Written")->ReadInPlace(target), Base::ArgumentException);
}

}  // namespace ReadInPlaceTest
