/*
 * Checks how save objects become JSON text and return from it, using a player with many kinds of
 * member and a few smaller types. Getters and setters work on the property bag by key, while
 * Reflect decides which members are written, in what order, under which name and by which read.
 * The fixture registers the types once and takes a new storage for each test. The tests follow an
 * object from writing to reading unbound and then to binding it to a storage, and cover refused
 * texts, depth limits and reference loops. Text can be made in two ways, by walking the value or
 * by dumping its JSON tree, and several tests hold the two to the same result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/ObservableDictionary.h"
#include "core/util/ObservableList.h"
#include "core/util/TypeRegistry.h"
#include "framework/util/JsonException.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "framework/util/JsonException.h"
#include "platform/base/DateTime.h"
#include "tests/framework/save/MemoryStorage.h"

using namespace SaveTests;
using Base::DateTime;
using Base::DateTimeKind;
using Framework::Collections::ObservableDictionary;
using Framework::Collections::ObservableList;

namespace {

// Written as its number, so Gold appears as 2. Bronze is 0, the value an unset rank reads as, and
// a new player's text has no Rank.
enum class Rank : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };

// A save object held by others, both directly (Best) and as a dictionary value (Shelf).
class Badge : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }

    static void Reflect(TypeBuilder<Badge>& t) {
        t.Name("SaveTests", "Badge").Base<SaveObject>().Constructor<>().Property("Level", &Badge::Level, &Badge::SetLevel);
    }
};
using BadgePtr = std::shared_ptr<Badge>;
using Scores = ObservableList<int>;
using Tags = std::vector<std::string>;
using Rates = Dictionary<std::string, double>;
using Badges = ObservableDictionary<std::string, BadgePtr>;

// Every kind of member a save class exposes. The constructor sets Speed, so a JSON without
// Speed keeps 1.5.
class Player : public SaveObject {
public:
    Player() { SetSpeed(1.5f); }

    // The optional tells an unset name from an empty one. The setter takes a plain string, so it
    // can set a name but not clear it.
    std::optional<std::string> Name() { return GetProperty<std::optional<std::string>>("Name"); }
    void SetName(const std::string& v) { SetProperty("Name", v); }
    std::int64_t Coins() { return GetProperty<std::int64_t>("Coins"); }
    void SetCoins(std::int64_t v) { SetProperty("Coins", v); }
    int Wins() { return GetProperty<int>("Wins"); }
    void SetWins(int v) { SetProperty("Wins", v); }
    float Speed() { return GetProperty<float>("Speed"); }
    void SetSpeed(float v) { SetProperty("Speed", v); }
    bool Muted() { return GetProperty<bool>("Muted"); }
    void SetMuted(bool v) { SetProperty("Muted", v); }
    DateTime Born() { return GetProperty<DateTime>("Born"); }
    void SetBorn(const DateTime& v) { SetProperty("Born", v); }
    // The accessors say Level, but the bag key and the reflected name are both "Rank".
    Rank Level() { return GetProperty<Rank>("Rank"); }
    void SetLevel(Rank v) { SetProperty("Rank", v); }
    // Three names are in play: the bag key "NickName", the reflected property "Nick" and the JSON
    // member "nick". The in-place read in Reflect has to use the bag key.
    std::optional<std::string> Nick() { return GetProperty<std::optional<std::string>>("NickName"); }
    void SetNick(const std::string& v) { SetProperty("NickName", v); }
    std::optional<std::string> Secret() { return GetProperty<std::optional<std::string>>("Secret"); }
    void SetSecret(const std::string& v) { SetProperty("Secret", v); }
    BadgePtr Best() { return GetProperty<BadgePtr>("Best"); }
    void SetBest(BadgePtr v) { SetProperty("Best", v); }
    std::shared_ptr<Scores> Points() { return GetProperty<std::shared_ptr<Scores>>("Points"); }
    void SetPoints(std::shared_ptr<Scores> v) { SetProperty("Points", v); }
    std::shared_ptr<Tags> Labels() { return GetProperty<std::shared_ptr<Tags>>("Labels"); }
    void SetLabels(std::shared_ptr<Tags> v) { SetProperty("Labels", v); }
    std::shared_ptr<Rates> Exchange() { return GetProperty<std::shared_ptr<Rates>>("Exchange"); }
    void SetExchange(std::shared_ptr<Rates> v) { SetProperty("Exchange", v); }
    std::shared_ptr<Badges> Shelf() { return GetProperty<std::shared_ptr<Badges>>("Shelf"); }
    void SetShelf(std::shared_ptr<Badges> v) { SetProperty("Shelf", v); }

    // A public field outside the bag.
    std::int32_t version = 0;

    static void Reflect(TypeBuilder<Player>& t) {
        // Members are written in the order they are registered, with ObjectId from the base after
        // them, so reordering the chain changes the text. ReadsInPlace, JsonName and JsonIgnore
        // apply to the property named just before them and must move together with it.
        t.Name("SaveTests", "Player").Base<SaveObject>().Constructor<>();
        // The texts are written from the bag as it keeps them (the tree reads them through
        // the getters: the tests comparing the two forms compare both reads).
        t.Property("Name", &Player::Name, &Player::SetName)
            .ReadsInPlace([](Player& p) { return p.PropertyInPlace<std::string>("Name"); })
            .Property("Coins", &Player::Coins, &Player::SetCoins)
            .Property("Wins", &Player::Wins, &Player::SetWins)
            .Property("Speed", &Player::Speed, &Player::SetSpeed)
            .Property("Muted", &Player::Muted, &Player::SetMuted)
            .Property("Born", &Player::Born, &Player::SetBorn)
            .Property("Rank", &Player::Level, &Player::SetLevel)
            .Property("Nick", &Player::Nick, &Player::SetNick)
            .ReadsInPlace([](Player& p) { return p.PropertyInPlace<std::string>("NickName"); })
            .JsonName("nick")
            .Property("Secret", &Player::Secret, &Player::SetSecret)
            .JsonIgnore()
            .Property("Best", &Player::Best, &Player::SetBest)
            .Property("Points", &Player::Points, &Player::SetPoints)
            .Property("Labels", &Player::Labels, &Player::SetLabels)
            .Property("Exchange", &Player::Exchange, &Player::SetExchange)
            .Property("Shelf", &Player::Shelf, &Player::SetShelf)
            .Field("version", &Player::version);
    }
};
using PlayerPtr = std::shared_ptr<Player>;

// A plain record whose first member is a text: the text shares the record's address.
struct Caption {
    std::string text;
    std::int32_t size = 0;
    static void Reflect(TypeBuilder<Caption>& t) {
        t.Name("SaveTests", "Caption").Constructor<>().Field("text", &Caption::text).Field("size", &Caption::size);
    }
};

// A link of a chain that can also point back to an earlier node, used for loops and depth. Next is
// registered before Value, so the nested object comes first in the text.
class Node : public SaveObject {
public:
    std::shared_ptr<Node> Next() { return GetProperty<std::shared_ptr<Node>>("Next"); }
    void SetNext(std::shared_ptr<Node> v) { SetProperty("Next", v); }
    int Value() { return GetProperty<int>("Value"); }
    void SetValue(int v) { SetProperty("Value", v); }
    static void Reflect(TypeBuilder<Node>& t) {
        t.Name("SaveTests", "Node").Base<SaveObject>().Constructor<>();
        t.Property("Next", &Node::Next, &Node::SetNext).Property("Value", &Node::Value, &Node::SetValue);
    }
};

// Wraps an innermost empty object depth times, so the text is depth + 1 objects deep: Nested(2)
// gives {"Next":{"Next":{}}}.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"Next":)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

class SaveDataJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test of the fixture, so it has to bear repeated calls.
        RegisterSaveModule();
        // The initializer of a static local runs once, so the types are added on the first SetUp
        // only and later tests share them.
        static const bool registered = [] {
            Module& m = TypeRegistry::Instance().AddModule("SaveDataJsonTests");
            AddType<Rank>(m);
            AddType<Badge>(m);
            AddType<Player>(m);
            AddType<Node>(m);
            AddType<Caption>(m);
            return true;
        }();
        (void)registered;
        // The manager is one shared instance, so the setting is made again for each test and does
        // not depend on what an earlier one left.
        SaveManager::Instance().SetCanSaveLocally(true);
        storage = NewStorage();
    }

    // Builds a new player on each call, not yet bound to a storage. Several values are there to
    // show a rule: one too large for 32 bits, one equal to its default, one that must not be
    // written, and zeros inside a list and a dictionary.
    PlayerPtr FullPlayer() {
        auto p = std::make_shared<Player>();
        p->SetName("Ann");
        // 2^40 is 1099511627776, beyond 32 bits, so a narrowing anywhere on the way would show.
        p->SetCoins(std::int64_t{1} << 40);
        p->SetWins(0);  // a default: not written
        // Must be written as 0.1. Widened to a double first, it would come out as
        // 0.10000000149011612.
        p->SetSpeed(0.1f);
        p->SetMuted(true);
        // The 250 milliseconds are written as .25, without the trailing zero, and the UTC kind as
        // Z.
        p->SetBorn(DateTime(2026, 3, 1, 12, 0, 5, 250, DateTimeKind::Utc));
        p->SetLevel(Rank::Gold);
        p->SetNick("annie");
        p->SetSecret("hidden");
        auto best = std::make_shared<Badge>();
        best->SetLevel(3);
        best->SetObjectId(std::string("b1"));
        p->SetBest(best);
        auto points = std::make_shared<Scores>();
        points->Add(0);
        points->Add(7);
        p->SetPoints(points);
        p->SetLabels(std::make_shared<Tags>(Tags{"a", "b"}));
        auto rates = std::make_shared<Rates>();
        rates->Set("EUR", 0.5);
        rates->Set("USD", 0.0);
        p->SetExchange(rates);
        auto shelf = std::make_shared<Badges>();
        auto gold = std::make_shared<Badge>();
        gold->SetLevel(9);
        shelf->Set("gold", gold);
        p->SetShelf(shelf);
        p->version = 2;
        p->SetObjectId(std::string("p1"));
        p->SetFromSave(true);
        return p;
    }

    // A plain pointer that the fixture does not delete; SetUp replaces it before each test.
    MemoryStorage* storage = nullptr;
};

}  // namespace

TEST_F(SaveDataJsonTest, AnObjectIsWrittenAsItsExposedMembersUnderTheirJsonNamesWithoutDefaults) {
    PlayerPtr p = FullPlayer();
    p->SetStorage(storage->Name());
    // Wins is missing because it equals its default and Secret because it is ignored, yet the 0 in
    // Points and the 0.0 in Exchange stay. Defaults are dropped for members, not for items, where
    // dropping one would shift the list or lose a key. The storage and the FromSave flag leave no
    // trace in the text.
    EXPECT_EQ(SaveDataJson::Serialize(Any(p)),
              R"({"Name":"Ann","Coins":1099511627776,"Speed":0.1,"Muted":true,)"
              R"("Born":"2026-03-01T12:00:05.25Z","Rank":2,"nick":"annie",)"
              R"("Best":{"Level":3,"ObjectId":"b1"},"Points":[0,7],"Labels":["a","b"],)"
              R"("Exchange":{"EUR":0.5,"USD":0.0},"Shelf":{"gold":{"Level":9}},"version":2,"ObjectId":"p1"})");
    // A new object: only what differs from the defaults; the constructor's Speed is kept.
    EXPECT_EQ(SaveDataJson::Serialize(Any(std::make_shared<Player>())), R"({"Speed":1.5})");
    // Unbinds the player before it is destroyed at the end of the test.
    p->SetStorage(std::nullopt);
}

TEST_F(SaveDataJsonTest, ReadingBuildsUnboundObjectsAndSetsOnlyTheMembersPresent) {
    const std::string text = SaveDataJson::Serialize(Any(FullPlayer()));
    // Empties the record first, so the check after reading covers only what Deserialize itself
    // caused.
    storage->Drain();
    PlayerPtr q = SaveDataJson::Deserialize<Player>(text);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(storage->Drain().empty());
    EXPECT_FALSE(q->Storage().has_value());
    EXPECT_EQ(q->RootStorage(), nullptr);
    // The written player had this flag set, but the text does not carry it.
    EXPECT_FALSE(q->FromSave());

    EXPECT_EQ(q->Name(), "Ann");
    EXPECT_EQ(q->Coins(), std::int64_t{1} << 40);
    // Wins() would give 0 for a stored zero as well; only HasProperty shows that nothing was
    // stored.
    EXPECT_FALSE(q->HasProperty("Wins"));
    EXPECT_FLOAT_EQ(q->Speed(), 0.1f);
    EXPECT_TRUE(q->Muted());
    EXPECT_EQ(q->Born(), DateTime(2026, 3, 1, 12, 0, 5, 250, DateTimeKind::Utc));
    EXPECT_EQ(q->Born().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(q->Level(), Rank::Gold);
    EXPECT_EQ(q->Nick(), "annie");
    EXPECT_FALSE(q->Secret().has_value());
    ASSERT_NE(q->Best(), nullptr);
    EXPECT_EQ(q->Best()->Level(), 3);
    EXPECT_EQ(q->Best()->ObjectId(), "b1");
    ASSERT_NE(q->Points(), nullptr);
    EXPECT_EQ(q->Points()->Count(), 2);
    EXPECT_EQ((*q->Points())[1], 7);
    EXPECT_EQ(*q->Labels(), (Tags{"a", "b"}));
    EXPECT_EQ(q->Exchange()->At("EUR"), 0.5);
    EXPECT_EQ(q->Exchange()->At("USD"), 0.0);
    ASSERT_TRUE(q->Shelf()->ContainsKey("gold"));
    // The untyped read takes its key wrapped in an Any. The cast works only if the value was
    // rebuilt as a Badge pointer and not kept as a generic JSON value.
    EXPECT_EQ(q->Shelf()->UntypedGet(Any(std::string("gold"))).As<BadgePtr>()->Level(), 9);
    EXPECT_EQ(q->version, 2);
    EXPECT_EQ(q->ObjectId(), "p1");
    // Read values are the bag's own: written again they give the same text.
    EXPECT_EQ(SaveDataJson::Serialize(Any(q)), text);

    // Absent, null and unknown members leave the constructor's values.
    PlayerPtr r = SaveDataJson::Deserialize<Player>(R"({"Name":null,"Unknown":[1,{"x":2}],"Coins":5})");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Name().has_value());
    EXPECT_EQ(r->Coins(), 5);
    EXPECT_FLOAT_EQ(r->Speed(), 1.5f);
    EXPECT_EQ(r->Best(), nullptr);
}

TEST_F(SaveDataJsonTest, ANestedObjectReadFromJsonIsBoundWithItsHolder) {
    PlayerPtr q = SaveDataJson::Deserialize<Player>(SaveDataJson::Serialize(Any(FullPlayer())));
    ASSERT_NE(q, nullptr);
    // The flag and the storage are set on the player alone; the badge has to get both through its
    // holder.
    q->SetFromSave(true);
    q->SetStorage(storage->Name());
    EXPECT_EQ(q->Best()->RootStorage(), storage);
    EXPECT_TRUE(q->Best()->FromSave());
    // Clears whatever the binding recorded, so the single operation counted below belongs to
    // SetLevel.
    storage->Drain();
    q->Best()->SetLevel(4);
    EXPECT_EQ(storage->Drain().size(), 1u);  // the badge's update, recorded by the root storage
    q->SetStorage(std::nullopt);
}

TEST_F(SaveDataJsonTest, TextsThatDoNotFitTheTypeGiveNothing) {
    const char* texts[] = {
        R"({"Coins":"many"})",   // a text for a number
        R"({"Wins":4294967296})",  // out of the 32-bit range
        R"({"Born":"yesterday"})",
        R"({"Points":{"a":1}})",   // an object for a list
        R"([1,2])",                // an array for an object
        R"({"Name":)",             // cut short
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // One unfit member discards the whole object: the caller gets null, neither an exception
        // nor a partly filled player.
        EXPECT_EQ(SaveDataJson::Deserialize<Player>(text), nullptr);
    }
}

// Needs no fixture, since Parse is given only text and no registered type.
TEST(SaveDataJsonParse, TextsNestedDeeperThanTheBoundAreRefusedBracketsInStringsAside) {
    using Framework::Save::SaveDataJson;
    const auto nested = [](int depth, const std::string& inside) {
        return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
    };
    struct Case {
        std::string name;
        std::string text;
        bool read;
    };
    // The bound is inclusive: MaxDepth brackets pass and one more fails. An object inside MaxDepth
    // arrays is one level too many as well. In the last case the escaped quote must not end the
    // string, or the brace after it would count as an opening one.
    const Case cases[] = {
        {"at the bound", nested(SaveDataJson::MaxDepth, "1"), true},
        {"one deeper", nested(SaveDataJson::MaxDepth + 1, "1"), false},
        {"objects count too", std::string(SaveDataJson::MaxDepth, '[') + "{\"a\":1}" + std::string(SaveDataJson::MaxDepth, ']'), false},
        {"brackets in a string", "[\"" + std::string(100, '[') + "\\\"{\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.read) {
            EXPECT_NO_THROW(SaveDataJson::Parse(c.text));
        } else {
            EXPECT_THROW(SaveDataJson::Parse(c.text), Framework::JsonException);
        }
    }
}

TEST_F(SaveDataJsonTest, DatesKeepTheirKind) {
    struct Case {
        DateTime date;
        std::string text;
    };
    const Case cases[] = {
        {DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "2026-01-02T03:04:05Z"},
        {DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Unspecified), "2026-01-02T03:04:05"},
    };
    for (const Case& c : cases) {
        const Framework::Json json = SaveDataJson::ToJson(Any(c.date));
        EXPECT_EQ(json.get<std::string>(), c.text);
        // In JSON a date is only a string, so the wanted type has to be passed for it to be read
        // as a date.
        const DateTime back = SaveDataJson::FromJson(json, TypeOf<DateTime>()).As<DateTime>();
        EXPECT_EQ(back, c.date);
        // Compared on its own, so a date that kept its time but lost its kind would not pass.
        EXPECT_EQ(back.Kind(), c.date.Kind());
    }
    // A local time's offset depends on the machine, so no fixed text is expected, only the same
    // ticks and kind after the round trip.
    const DateTime local = DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local);
    const DateTime back = SaveDataJson::FromJson(SaveDataJson::ToJson(Any(local)), TypeOf<DateTime>()).As<DateTime>();
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
}

TEST_F(SaveDataJsonTest, ReferenceLoopsAreLeftOutAndDeepNestingIsRefused) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->SetValue(1);
    b->SetValue(2);
    a->SetNext(b);
    b->SetNext(a);
    // While b is written, its Next leads to a, which is still being written. That member is left
    // out, neither written as null nor treated as an error, and the rest of both nodes remains.
    EXPECT_EQ(SaveDataJson::Serialize(Any(a)), R"({"Next":{"Value":2},"Value":1})");
    // The nodes own each other through shared pointers, so neither would be freed without this
    // cut.
    b->SetNext(nullptr);

    // Within the limit a chain reads back; past it the text is refused, never a crash.
    auto shallow = SaveDataJson::Deserialize<Node>(Nested(SaveDataJson::MaxDepth - 2));
    // Nested adds the innermost object, so this text is MaxDepth - 1 deep and the refused one
    // below is MaxDepth + 2 deep.
    ASSERT_NE(shallow, nullptr);
    EXPECT_NE(shallow->Next(), nullptr);
    EXPECT_EQ(SaveDataJson::Deserialize<Node>(Nested(SaveDataJson::MaxDepth + 1)), nullptr);
    // Deep and never closed. A parser making one nested call per bracket could run out of stack on
    // it.
    EXPECT_EQ(SaveDataJson::Deserialize<Node>(std::string(100000, '[')), nullptr);

    auto head = std::make_shared<Node>();
    // A plain pointer is enough to follow the end, as each node is owned by the one before it and
    // the first by head. The finished chain is MaxDepth + 2 nodes long.
    Node* tail = head.get();
    for (int i = 0; i < SaveDataJson::MaxDepth + 1; ++i) {
        auto next = std::make_shared<Node>();
        tail->SetNext(next);
        tail = next.get();
    }
    // Writing reports too much depth by throwing, whereas Deserialize returns null for it.
    EXPECT_THROW(SaveDataJson::Serialize(Any(head)), JsonException);
}

// The text written as the value is walked is the dump of the value's tree, numbers and
// escapes included; a text that is not UTF-8 fails as the tree's dump fails.
TEST_F(SaveDataJsonTest, TheWalkedTextIsTheDumpOfTheTree) {
    PlayerPtr p = FullPlayer();
    // Covers a fraction with no exact binary form, a large exponent, negative zero, a whole
    // number, the smallest normal float and a value rounded to float precision.
    const float speeds[] = {0.1f, 1e20f, -0.0f, 3.0f, 1.17549435e-38f, 123456.789f};
    // Covers quotes and a backslash, control characters, and UTF-8 sequences of two and four
    // bytes.
    const char* names[] = {"say \"hi\"\\", "tab\tline\n\x01\x7f", "caf\xc3\xa9 \xf0\x9f\x98\x80"};
    for (const float speed : speeds)
        for (const char* name : names) {
            SCOPED_TRACE(name);
            p->SetSpeed(speed);
            p->SetName(name);
            const Any value(p);
            EXPECT_EQ(SaveDataJson::Serialize(value), SaveDataJson::ToJson(value).dump());
            // AppendText has to add to what is already there, with no separator of its own.
            std::string text = "[1,";
            SaveDataJson::AppendText(text, value);
            EXPECT_EQ(text, "[1," + SaveDataJson::ToJson(value).dump());
        }
    EXPECT_EQ(SaveDataJson::Serialize(Any()), "null");

    // The byte 0xff never occurs in UTF-8. The tree's own error message is caught and used as the
    // expected one, so the library's wording is not repeated here.
    p->SetName("bad \xff");
    std::string text = "kept";
    std::string expected;
    try {
        (void)SaveDataJson::ToJson(Any(p)).dump();
    } catch (const std::exception& e) {
        expected = e.what();
    }
    // Without this check, a dump that did not fail would leave nothing to compare the second
    // failure with.
    ASSERT_FALSE(expected.empty());
    try {
        SaveDataJson::AppendText(text, Any(p));
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), expected);
    }
    // A failed append leaves the caller's text as it was, with no half-written object at its end.
    EXPECT_EQ(text, "kept");
}

// A bag entry that is not of its getter's type fails the same in both forms, as the getter
// fails; an absent one is left out of both.
TEST_F(SaveDataJsonTest, ATextReadInPlaceFailsAndIsLeftOutAsItsGetterReadsIt) {
    PlayerPtr p = FullPlayer();
    // The untyped setter puts a number under a key whose typed setter takes only text.
    p->SetProperty("Name", Any(std::int32_t{5}));
    EXPECT_THROW((void)SaveDataJson::ToJson(Any(p)), Base::InvalidCastException);
    EXPECT_THROW((void)SaveDataJson::Serialize(Any(p)), Base::InvalidCastException);

    auto bare = std::make_shared<Player>();
    bare->SetNick("annie");
    // Name was never set, so its in-place read finds nothing and the member is left out, not
    // written as null.
    EXPECT_EQ(SaveDataJson::Serialize(Any(bare)), R"({"Speed":1.5,"nick":"annie"})");
    EXPECT_EQ(SaveDataJson::Serialize(Any(bare)), SaveDataJson::ToJson(Any(bare)).dump());
}

TEST_F(SaveDataJsonTest, ARecordsFirstTextIsWrittenThoughItSharesTheRecordsAddress) {
    auto caption = std::make_shared<Caption>();
    caption->text = "Lights out at ten, no exceptions";
    caption->size = 12;
    const Any value = Any::Shared(caption);
    // Makes sure the case really occurs: the text lies at the record's own address. A loop check
    // going by address alone would take the text for the record already being written and drop it.
    ASSERT_EQ(TypeOf<Caption>()->GetField("text")->ReadInPlace(value).Data(), value.Data());
    EXPECT_EQ(SaveDataJson::Serialize(value), R"({"text":"Lights out at ten, no exceptions","size":12})");
    EXPECT_EQ(SaveDataJson::Serialize(value), SaveDataJson::ToJson(value).dump());
}
