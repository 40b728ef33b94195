#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/compiler/MiniQuorTokenizer.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/Expression.h"
#include "platform/base/Exception.h"

// Host types of the tests, in the global namespace unless said otherwise.
struct Outer {
    struct Inner {
        static void Reflect(Framework::TypeBuilder<Inner>& t) { t.Name("", "Inner").NestedIn<Outer>(); }
    };
    static void Reflect(Framework::TypeBuilder<Outer>& t) { t.Name("", "Outer").Nested<Inner>(); }
};

namespace TypeNamesTest {

using Framework::Module;
using Framework::TypeInfo;
using Framework::TypeOf;
using Framework::TypeRegistry;
using QuorScript::QuorScriptCompiler;
using QuorScript::ScriptCompilerSettings;
using QuorScript::Token;

struct Holder {
    struct Part {
        static void Reflect(Framework::TypeBuilder<Part>& t) { t.Name("Game", "Part").NestedIn<Holder>(); }
    };
    static void Reflect(Framework::TypeBuilder<Holder>& t) { t.Name("Game", "Holder").Nested<Part>(); }
};

constexpr std::uint32_t kClass = 0;

struct Fixture {
    const TypeInfo* hiddenGadget;   // Secret.Hidden.Gadget, module "TypeNamesA"
    const TypeInfo* visibleGadget;  // Visible.Gadget, module "TypeNamesB"
    const TypeInfo* plainClash;     // Clash in "TypeNamesA"
    const TypeInfo* priorityClash;  // Clash in "GameScripts", registered after "TypeNamesA"
    const TypeInfo* reloadedOld;    // Reload.Thing in "Reloaded" 1.0
    const TypeInfo* reloadedNew;    // Reload.Thing in "Reloaded" 2.0 (a module loaded again)
    const TypeInfo* keptSkipA;      // Skip.Kept in "Skipped" 1.0
    const TypeInfo* pluginType;     // Plug.Only in the excluded "Plugin.dll"
    const TypeInfo* hotTool;        // Hot.Tool in "Hot"
    Module* hot;
};

// Registers the test modules before any test runs (the compiler builds its module list on the
// first cache miss, whichever test of the program makes it; the reload rules of the tests below
// hold for modules that are there then).
const Fixture registeredTypes = [] {
    TypeRegistry& r = TypeRegistry::Instance();
    Fixture x{};
    Module& a = r.AddModule("TypeNamesA");
    Framework::AddType<Outer>(a);
    Framework::AddType<Holder>(a);
    x.hiddenGadget = r.DescribeByName(a, "Secret.Hidden", "Gadget", kClass);
    x.plainClash = r.DescribeByName(a, "Plain", "Clash", kClass);
    Module& b = r.AddModule("TypeNamesB");
    x.visibleGadget = r.DescribeByName(b, "Visible", "Gadget", kClass);
    x.priorityClash = r.DescribeByName(r.AddModule("GameScripts"), "Prio", "Clash", kClass);
    x.reloadedOld = r.DescribeByName(r.AddModule("Reloaded", "1.0.0.0"), "Reload", "Thing", kClass);
    x.keptSkipA = r.DescribeByName(r.AddModule("Skipped", "1.0.0.0"), "Skip", "Kept", kClass);
    x.reloadedNew = r.DescribeByName(r.LoadModule("Reloaded", "2.0.0.0", "Mods/Reloaded.dll"), "Reload", "Thing",
                                     kClass);
    r.DescribeByName(r.LoadModule("Skipped", "2.0.0.0", "C:/Game/Calder.EXE"), "Skip", "Kept", kClass);
    r.DescribeByName(r.LoadModule("Skipped", "3.0.0.0", std::nullopt), "Skip", "Kept", kClass);
    x.pluginType = r.DescribeByName(r.AddModule("Plugin.dll"), "Plug", "Only", kClass);
    x.hot = &r.AddModule("Hot");
    x.hotTool = r.DescribeByName(*x.hot, "Hot", "Tool", kClass);
    ScriptCompilerSettings::Reset();
    ScriptCompilerSettings::ExcludeAssembly("Plugin");
    return x;
}();

// The test modules, with the module list built.
const Fixture& TestTypes() {
    static const bool built = [] {
        EXPECT_EQ(QuorScriptCompiler::FindType("NoSuchTypeAnywhere", 0, false), nullptr);
        return true;
    }();
    (void)built;
    ScriptCompilerSettings::Reset();
    return registeredTypes;
}

std::vector<Token> Tokens(const std::string& text) { return QuorScript::MiniQuorTokenizer().TokenizeExpression(text); }

struct Parsed {
    const TypeInfo* type;
    int index;
};

Parsed Parse(const std::string& text, bool allowVoid = false, bool onlyTypeReference = false) {
    const auto tokens = Tokens(text);
    int index = 0;
    const TypeInfo* t = QuorScriptCompiler::ParseType(tokens, index, nullptr, allowVoid, onlyTypeReference);
    return {t, index};
}

TEST(QuorScriptCompilerTypeNames, TypeReferencesReadFromTokens) {
    const Fixture& f = TestTypes();
    const TypeInfo* intType = TypeOf<std::int32_t>();
    const TypeInfo* inner = TypeOf<Outer::Inner>();
    struct Case {
        std::string text;
        bool allowVoid;
        bool onlyTypeReference;
        const TypeInfo* type;
        int index;  // after a success; 0 (unchanged) after a failure
    } cases[] = {
        {"int x", false, false, intType, 1},
        {"Object", false, false, TypeOf<Framework::Any>(), 1},
        {"object", false, false, TypeOf<Framework::Any>(), 1},
        {"date", false, false, TypeOf<Base::DateTime>(), 1},
        {"char", false, false, TypeOf<char16_t>(), 1},
        {"void", true, false, QuorScriptCompiler::VoidType(), 1},
        {"void", false, false, nullptr, 0},
        {"var x", false, false, QuorScriptCompiler::varKeywordType(), 1},
        {"var x", false, true, nullptr, 0},
        {"int x", false, true, nullptr, 0},
        {"int )", false, true, intType, 1},
        {"int[] x", false, false, intType->MakeArrayType(), 3},
        {"int[,]", false, false, intType->MakeArrayType(2), 4},
        {"int[][]", false, false, intType->MakeArrayType()->MakeArrayType(1), 5},
        {"List<int>", false, false, TypeOf<std::vector<std::int32_t>>(), 4},
        {"Inner", false, false, inner, 1},  // a short name matches nested types too
        {"Outer.Inner", false, false, inner, 3},
        {"Outer.Inner[]", false, false, inner->MakeArrayType(), 5},
        {"Game.Outer.Inner", false, false, nullptr, 0},
        {"Holder.Part", false, false, nullptr, 0},  // found nested, but its dotted name is Game.Holder.Part
        {"Game.Holder.Part", false, false, nullptr, 0},
        {"NoSuchType", false, false, nullptr, 0},
        {"Gadget", false, false, f.hiddenGadget, 1},  // the first module's of two
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.text, c.allowVoid, c.onlyTypeReference);
        EXPECT_EQ(p.type, c.type) << c.text << " gave " << (p.type ? p.type->ToString() : "none");
        EXPECT_EQ(p.index, c.index) << c.text;
    }
}

TEST(QuorScriptCompilerTypeNames, NestedGenericArgumentsCloseWithTwoAngleTokens) {
    TestTypes();
    const auto tokens = Tokens("Dictionary<string, List<int>> d");
    ASSERT_EQ(tokens[7].value, ">");
    ASSERT_EQ(tokens[8].value, ">");
    int index = 0;
    const TypeInfo* t = QuorScriptCompiler::ParseType(tokens, index, nullptr, false, false);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ToString(),
              "System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1[System.Int32]]");
    EXPECT_EQ(index, 9);
    EXPECT_EQ(QuorScriptCompiler::ResolvedTypes().count("List`1"), 1u);
    EXPECT_EQ(QuorScriptCompiler::ResolvedTypes().count("Dictionary`2"), 1u);
}

TEST(QuorScriptCompilerTypeNames, MalformedReferencesFailAtTheirToken) {
    TestTypes();
    QuorScriptCompiler::SetDimensionReader(nullptr);
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"List<int x", "Unexpected token 'x', expected '>'"},
        {"List<int", "Unexpected EOF, expected '>'"},
        {"int[5]", "Unexpected token '5', expected ']'"},  // no expression reader installed
        {"int[", "Unexpected EOF, expected ']'"},
        {"List<void>", "Unexpected token 'void', expected '>'"},  // void is no type in generic arguments
    };
    for (const Case& c : cases) {
        const auto tokens = Tokens(c.text);
        int index = 0;
        try {
            QuorScriptCompiler::ParseType(tokens, index, nullptr, false, false);
            ADD_FAILURE() << c.text << ": no error";
        } catch (const QuorScript::CompilationException& e) {
            EXPECT_EQ(e.errorMessage(), c.message) << c.text;
        }
        EXPECT_EQ(index, 0) << c.text;
    }
    // Running out of tokens inside generic arguments, or reading at the end, is out of range.
    for (const std::string text : {"List<", ""}) {
        const auto tokens = Tokens(text);
        int index = 0;
        EXPECT_THROW(QuorScriptCompiler::ParseType(tokens, index, nullptr, false, false),
                     Base::ArgumentOutOfRangeException)
            << text;
    }
}

// A dimension expression: the number written in the brackets.
class NumberNode : public QuorScript::Expression {
public:
    NumberNode(std::string text, int line) : Expression(line), text(std::move(text)) {}
    std::string ToString() const override { return text; }
    std::string text;
};

TEST(QuorScriptCompilerTypeNames, OnlyTheLastBracketPairKeepsItsExpressions) {
    TestTypes();
    QuorScriptCompiler::SetDimensionReader(
        [](const std::vector<Token>& tokens, int& index, QuorScript::ParsingContext*) -> std::unique_ptr<QuorScript::Expression> {
            if (static_cast<std::size_t>(index) >= tokens.size() || tokens[index].type != QuorScript::TokenType::Number)
                return nullptr;
            ++index;
            return std::make_unique<NumberNode>(tokens[index - 1].value, tokens[index - 1].line);
        });
    struct Case {
        std::string text;
        const TypeInfo* type;
        std::vector<std::string> dimensions;
    } cases[] = {
        {"int[5] a", TypeOf<std::int32_t>()->MakeArrayType(), {"5"}},
        {"int[2, 3]", TypeOf<std::int32_t>()->MakeArrayType(2), {"2", "3"}},
        {"int[2][3]", TypeOf<std::int32_t>()->MakeArrayType()->MakeArrayType(1), {"3"}},
        {"int[, 4]", TypeOf<std::int32_t>()->MakeArrayType(2), {"4"}},
        {"int", TypeOf<std::int32_t>(), {}},
    };
    for (const Case& c : cases) {
        const auto tokens = Tokens(c.text);
        int index = 0;
        std::vector<std::unique_ptr<QuorScript::Expression>> dims;
        dims.push_back(std::make_unique<NumberNode>("stale", 1));
        EXPECT_EQ(QuorScriptCompiler::ParseType(tokens, index, dims, nullptr, false, false), c.type) << c.text;
        std::vector<std::string> texts;
        for (const auto& d : dims) texts.push_back(d->ToString());
        EXPECT_EQ(texts, c.dimensions) << c.text;
    }
    QuorScriptCompiler::SetDimensionReader(nullptr);
}

TEST(QuorScriptCompilerTypeNames, DottedNamesComeFromTheCache) {
    TestTypes();
    auto& cache = QuorScriptCompiler::ResolvedTypes();
    EXPECT_EQ(cache.count("Outer.Inner"), 0u);
    EXPECT_EQ(Parse("Outer.Inner").type, TypeOf<Outer::Inner>());
    ASSERT_EQ(cache.count("Outer.Inner"), 1u);
    EXPECT_EQ(QuorScriptCompiler::NestedTypeNames().at(TypeOf<Outer::Inner>()), "Outer.Inner");
    // The cached answer is what a later use reads.
    cache["Outer.Inner"] = TypeOf<bool>();
    EXPECT_EQ(Parse("Outer.Inner").type, TypeOf<bool>());
    // A dotted name the host adds resolves through the cache only.
    cache["Ui.Alias"] = TypeOf<double>();
    EXPECT_EQ(Parse("Ui.Alias x").type, TypeOf<double>());
    QuorScriptCompiler::Reset();
    EXPECT_EQ(cache.count("Ui.Alias"), 0u);
    EXPECT_EQ(Parse("Outer.Inner").type, TypeOf<Outer::Inner>());
    EXPECT_EQ(cache.size(), 15u);  // the 13 built-in names, Outer and Outer.Inner
}

TEST(QuorScriptCompilerTypeNames, ExcludedNamespacesHideTypesInAnyLetterCaseUntilReset) {
    const Fixture& f = TestTypes();
    EXPECT_EQ(QuorScriptCompiler::FindType("Gadget", 0, false), f.hiddenGadget);
    ScriptCompilerSettings::ExcludeNameSpace("hIDDen");
    // Cached before the exclusion: still answered.
    EXPECT_EQ(QuorScriptCompiler::FindType("Gadget", 0, false), f.hiddenGadget);
    ScriptCompilerSettings::Reset();  // empties the exclusions and the cache
    const std::vector<std::string> configured{"SECRET.h"};
    ScriptCompilerSettings::ExcludeNameSpace(&configured);
    ScriptCompilerSettings::ExcludeNameSpace(nullptr);
    EXPECT_TRUE(ScriptCompilerSettings::IsNameSpaceExcluded("Secret.Hidden.Gadget"));
    EXPECT_FALSE(ScriptCompilerSettings::IsNameSpaceExcluded("Visible.Gadget"));
    // Searched again: the excluded one is passed over, the next module's is found.
    EXPECT_EQ(QuorScriptCompiler::FindType("Gadget", 0, false), f.visibleGadget);
    ScriptCompilerSettings::Reset();
    EXPECT_FALSE(ScriptCompilerSettings::IsNameSpaceExcluded("Secret.Hidden.Gadget"));
    EXPECT_EQ(QuorScriptCompiler::FindType("Gadget", 0, false), f.hiddenGadget);
}

TEST(QuorScriptCompilerTypeNames, ModuleOrderOfTheSearch) {
    const Fixture& f = TestTypes();
    // A priority module comes before the modules registered earlier.
    EXPECT_EQ(QuorScriptCompiler::FindType("Clash", 0, false), f.priorityClash);
    // A module loaded again replaces the earlier one of its simple name...
    EXPECT_EQ(QuorScriptCompiler::FindType("Thing", 0, false), f.reloadedNew);
    // ...unless read from calder.exe or from nowhere.
    EXPECT_EQ(QuorScriptCompiler::FindType("Kept", 0, false), f.keptSkipA);
    // "Plugin.dll" is searched as "Plugin", which is excluded.
    EXPECT_EQ(QuorScriptCompiler::FindType("Only", 0, false), nullptr);
    EXPECT_NE(f.pluginType, nullptr);
}

TEST(QuorScriptCompilerTypeNames, ModulesRegisteredAfterTheListIsBuiltAreSearched) {
    TestTypes();
    TypeRegistry& r = TypeRegistry::Instance();
    EXPECT_EQ(QuorScriptCompiler::FindType("Arrival", 0, false), nullptr);

    Module& late = r.AddModule("LateComers");
    const TypeInfo* arrival = r.DescribeByName(late, "Late", "Arrival", kClass);
    const TypeInfo* lateDuo = r.DescribeByName(late, "Late", "Duo", kClass);
    EXPECT_EQ(QuorScriptCompiler::FindType("Arrival", 0, false), arrival);
    EXPECT_EQ(QuorScriptCompiler::FindType("Duo", 0, false), lateDuo);

    // A late priority module goes before the others, as in the first list.
    const TypeInfo* firstDuo = r.DescribeByName(r.AddModule("Cellblock-Game-FirstPass"), "First", "Duo", kClass);
    ScriptCompilerSettings::Reset();
    EXPECT_EQ(QuorScriptCompiler::FindType("Duo", 0, false), firstDuo);

    // A module loaded again under a name the search already used waits for an override.
    r.DescribeByName(r.LoadModule("LateComers", "2.0.0.0", "Mods/LateComers.dll"), "Late", "Arrival", kClass);
    ScriptCompilerSettings::Reset();
    EXPECT_EQ(QuorScriptCompiler::FindType("Arrival", 0, false), arrival);
}

TEST(QuorScriptCompilerTypeNames, OverrideModulesReplaceTheirNamesakes) {
    const Fixture& f = TestTypes();
    TypeRegistry& r = TypeRegistry::Instance();
    // Made after the module list: the same full name as "Hot", read from a patch.
    Module& patched = r.LoadModule("Hot", "1.0.0.0", "Patch/Hot.dll");
    const TypeInfo* patchedTool = r.DescribeByName(patched, "Hot", "Tool", kClass);
    ASSERT_EQ(patched.FullName(), f.hot->FullName());
    std::vector<const Module*> reloaded;
    ScriptCompilerSettings::SetAssemblyReloadTrigger([&](const Module* m) { reloaded.push_back(m); });

    EXPECT_EQ(QuorScriptCompiler::FindType("Tool", 0, false), f.hotTool);
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyOverride(f.hot->FullName()));
    ScriptCompilerSettings::OverrideAssembly(static_cast<const Module*>(nullptr));
    ScriptCompilerSettings::OverrideAssembly(f.hot);  // first registration: nothing else
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyOverride(f.hot->FullName()));
    EXPECT_TRUE(reloaded.empty());
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(patchedTool), f.hotTool);
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(f.visibleGadget), nullptr);
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(nullptr), nullptr);

    ScriptCompilerSettings::OverrideAssembly(&patched);  // replaces: types forgotten, event raised
    EXPECT_EQ(reloaded, std::vector<const Module*>{&patched});
    EXPECT_EQ(QuorScriptCompiler::ResolvedTypes().count("Tool"), 0u);
    EXPECT_EQ(QuorScriptCompiler::FindType("Tool", 0, false), patchedTool);
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(f.hotTool), patchedTool);

    const std::vector<const Module*> again{&patched};
    EXPECT_THROW(ScriptCompilerSettings::OverrideAssembly(&again), Base::ArgumentException);
    ScriptCompilerSettings::OverrideAssembly(static_cast<const std::vector<const Module*>*>(nullptr));
    ScriptCompilerSettings::SetAssemblyReloadTrigger(nullptr);
}

}  // namespace TypeNamesTest
