/*
 * Creates programs from source text, binds them to the events of an element type and calls their
 * functions by name. Compiling fills the exposed scope, and lookups by name give null until then.
 * RegisterScript resolves an element type's events against that scope and stores the result in a
 * process-wide map keyed by program address. IsMethodDefined, CallMethod and TryCallMethod consult
 * that binding before the scope, while the Exec family goes straight to the scope. The maps have
 * no lock, so their users must stay on one thread.
 */
#include "framework/script/program/QuorScriptBaseProgram.h"

#include "core/Log.h"
#include "core/util/TypeHelper.h"
#include "framework/script/program/QuorScriptNativeProgram.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;

namespace {

QuorScriptBaseProgram::ElementEventsLookup& EventsLookup() {
    static QuorScriptBaseProgram::ElementEventsLookup lookup;
    return lookup;
}

// Keyed by raw address, so an entry must go before its program's memory is reused;
// UnregisterScript and the destructor both erase it.
std::unordered_map<const QuorScriptBaseProgram*, QuorScriptBaseProgram::EventBinding>& Bindings() {
    static std::unordered_map<const QuorScriptBaseProgram*, QuorScriptBaseProgram::EventBinding> map;
    return map;
}

// The owners the binding map holds: a registered program lives until it is unregistered.
std::unordered_map<const QuorScriptBaseProgram*, std::shared_ptr<QuorScriptBaseProgram>>& KeptAlive() {
    static std::unordered_map<const QuorScriptBaseProgram*, std::shared_ptr<QuorScriptBaseProgram>> map;
    return map;
}

// Line `number` of the text (lines split at line feeds, from 1); absent when out of range.
std::optional<std::string> SourceLine(const std::string& text, int number) {
    if (number < 1) return std::nullopt;
    std::size_t begin = 0;
    // Each pass moves begin just past the next line feed. For "a\nb\nc" and number 2, begin goes
    // from 0 to 2, the next feed is at 3, and the result is "b"; number 4 runs out of feeds and
    // gives none. A carriage return before the feed stays in the line.
    for (int line = 1; line < number; ++line) {
        begin = text.find('\n', begin);
        if (begin == std::string::npos) return std::nullopt;
        ++begin;
    }
    std::size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

void QuorScriptBaseProgram::SetElementEventsLookup(ElementEventsLookup lookup) { EventsLookup() = std::move(lookup); }

// An absent text is stored as an empty one. The element context is kept as a bare pointer and is
// not owned.
QuorScriptBaseProgram::QuorScriptBaseProgram(std::optional<std::string> text, const void* elementContext,
                                             std::optional<std::string> codeContext)
    : _stringToCompile(text.value_or(std::string())),
      _elementContext(elementContext),
      _codeContext(std::move(codeContext)) {}

QuorScriptBaseProgram::~QuorScriptBaseProgram() {
    // Only a program that no shared_ptr kept alive can still be bound here.
    Bindings().erase(this);
}

std::shared_ptr<QuorScriptBaseProgram> QuorScriptBaseProgram::CompileNewScript(const std::optional<std::string>& text,
                                                                               const void* elementContext,
                                                                               std::optional<std::string> codeContext) {
    if (!text || text->empty()) return nullptr;
    // Only the very first character decides, so a space before "@" gives an interpreted program.
    // The "@" itself is passed on with the text.
    if ((*text)[0] == '@') {
        return std::make_shared<QuorScriptNativeProgram>(*text, false, elementContext, std::move(codeContext));
    }
    return std::make_shared<QuorScriptProgram>(*text, false, elementContext, std::move(codeContext));
}

void QuorScriptBaseProgram::CompileWithContext() {
    try {
        Compile();
    } catch (CompilationException& e) {
        // The exception is changed in place and rethrown as the same object, so its type and its
        // other details survive. Exceptions of other types pass through without context.
        e.SetCodeContext(_codeContext);
        // Without a token there is no line number, and the script line is set to none.
        e.SetScriptLine(e.token() ? SourceLine(_stringToCompile, e.token()->line) : std::nullopt);
        throw;
    }
}

const std::unordered_map<const QuorScriptBaseProgram*, QuorScriptBaseProgram::EventBinding>&
QuorScriptBaseProgram::ScriptBindingMap() {
    return Bindings();
}

// The pointer stays valid while other programs are added to the map, but not after this program's
// own entry is erased.
const QuorScriptBaseProgram::EventBinding* QuorScriptBaseProgram::Binding() const {
    auto it = Bindings().find(this);
    return it == Bindings().end() ? nullptr : &it->second;
}

void QuorScriptBaseProgram::RegisterScript(const TypeInfo* elementType) {
    // The first registration wins: a later call changes nothing, even with another element type,
    // until UnregisterScript.
    if (Binding()) return;
    std::optional<std::vector<ElementEvent>> events;
    if (EventsLookup() && elementType) events = EventsLookup()(elementType);
    // An empty event table is not a failure. It gives an empty binding, and the program then
    // counts as registered.
    if (!events) {
        throw Base::ArgumentException(
            Base::Format("Failed to find events descriptions for type {0}",
                         {elementType ? elementType->FullName() : std::string("null")}),
            "elementType");
    }
    // Built aside and stored only when complete, so an exception during the lookups leaves the
    // program unregistered.
    EventBinding binding;
    // An event without a fitting function is stored as null, not left out; TryCallMethod relies on
    // the difference. If a key occurs twice, the last event wins.
    for (const ElementEvent& event : *events) binding[event.key] = GetFunction(event.name, event.parameterTypes);
    Bindings()[this] = std::move(binding);
    // A program not owned by a shared_ptr gives an empty lock here. It is bound but not kept
    // alive, and its destructor removes the binding.
    if (auto owner = weak_from_this().lock()) KeptAlive()[this] = std::move(owner);
}

void QuorScriptBaseProgram::UnregisterScript() {
    Bindings().erase(this);
    auto it = KeptAlive().find(this);
    if (it == KeptAlive().end()) return;
    // The entry may hold the last owner of this program: let it go after the maps are updated.
    std::shared_ptr<QuorScriptBaseProgram> owner = std::move(it->second);
    KeptAlive().erase(it);
}

VariableDefinition* QuorScriptBaseProgram::GetVariable(std::string_view name) const {
    return _exposedScope ? _exposedScope->GetVariable(name) : nullptr;
}

FunctionDefinition* QuorScriptBaseProgram::GetFunction(std::string_view name) const {
    return _exposedScope ? _exposedScope->GetFunction(name) : nullptr;
}

// Finds the function by name and then only checks it; no other candidate is tried. In name mode
// the given types serve just for their count, and the names must match in order.
FunctionDefinition* QuorScriptBaseProgram::GetFunction(std::string_view name,
                                                       std::span<const TypeInfo* const> parameterTypes,
                                                       const std::vector<std::string>* parameterNames,
                                                       const TypeInfo* returnType, bool compareByNameOnly) const {
    FunctionDefinition* function = GetFunction(name);
    if (!function) return nullptr;
    if (returnType) {
        const TypeInfo* declared = function->returnType();
        // A function without a return type counts as void, whether its type is null or VoidType. A
        // request for VoidType accepts both; any other request needs the identical type, not
        // merely an assignable one.
        const bool isVoid = declared == nullptr || declared == QuorScriptCompiler::VoidType();
        if (returnType == QuorScriptCompiler::VoidType() ? !isVoid : declared != returnType) return nullptr;
    }
    const auto& parameters = function->parameters();
    if (parameters.size() != parameterTypes.size()) return nullptr;
    if (compareByNameOnly) {
        // Reached only when the function exists and the counts agree, so a missing function gives
        // null even if the names are missing too.
        if (!parameterNames) {
            throw Base::ArgumentException("Failed to compare by name only, no array of names provided", "paramNames");
        }
        if (parameterNames->size() != parameterTypes.size()) {
            throw Base::ArgumentException("Failed to compare by name only, incorrect number of names provided",
                                          "paramNames");
        }
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (compareByNameOnly) {
            if (parameters[i]->identifier() != (*parameterNames)[i]) return nullptr;
        } else {
            const TypeInfo* declared = parameters[i]->varType();
            // The declared type must accept the given one: a parameter of a base type fits a
            // derived argument type, not the reverse. A null type on either side is no match.
            if (!declared || !parameterTypes[i] || !declared->IsAssignableFrom(parameterTypes[i])) return nullptr;
        }
    }
    return function;
}

bool QuorScriptBaseProgram::IsMethodDefined(std::string_view name) {
    if (const EventBinding* binding = Binding()) {
        auto it = binding->find(name);
        // A null entry is not final here: the plain lookup by name below can still find a function
        // whose parameters did not fit the event.
        if (it != binding->end() && it->second) return true;
    }
    return GetFunction(name) != nullptr;
}

Any QuorScriptBaseProgram::CallMethod(std::string_view name, Arguments arguments) {
    FunctionDefinition* function = nullptr;
    if (const EventBinding* binding = Binding()) {
        auto it = binding->find(name);
        if (it != binding->end()) function = it->second;
    }
    if (!function) function = GetFunction(name);
    if (!function) return Any();
    return function->CallFunction(arguments);
}

bool QuorScriptBaseProgram::TryCallMethod(Any& result, std::string_view name, Arguments arguments) {
    // Cleared first, so every false answer leaves no value behind.
    result = Any();
    const EventBinding* binding = Binding();
    if (!binding) return false;
    FunctionDefinition* function = nullptr;
    auto it = binding->find(name);
    if (it != binding->end()) {
        // Unlike in CallMethod, a null entry ends the search: a function of the right name but
        // unfitting parameters is not called.
        function = it->second;
    } else {
        function = GetFunction(name);
    }
    if (!function) return false;
    try {
        result = function->CallFunction(arguments);
        return true;
    } catch (const std::exception& e) {
        Framework::Log::Exception(e);
        result = Any();
        return false;
    }
}

void QuorScriptBaseProgram::Exec(std::string_view name, Arguments arguments) {
    if (FunctionDefinition* function = GetFunction(name)) function->CallFunction(arguments);
}

Any QuorScriptBaseProgram::ExecAs(const TypeInfo* resultType, std::string_view name, Arguments arguments) {
    // The default is made before the function is looked up, so a value type is instantiated even
    // when the call succeeds.
    return ExecWithDefaultResultAs(resultType, name, DefaultOf(resultType), arguments);
}

Any QuorScriptBaseProgram::ExecWithDefaultResultAs(const TypeInfo* resultType, std::string_view name,
                                                   const Any& defaultValue, Arguments arguments) {
    FunctionDefinition* function = GetFunction(name);
    // The default is returned as given, without conversion to the result type.
    if (!function) return defaultValue;
    return EnsureCastResult(function->CallFunction(arguments), resultType);
}

void QuorScriptBaseProgram::Export(std::string& builder) {
    if (!_exposedScope) return;
    ExportWriter writer;
    // Written to a separate writer first, so an exception during the export leaves the caller's
    // text unchanged.
    _exposedScope->Export(writer, 0);
    builder += writer.text;
}

Any QuorScriptBaseProgram::DefaultOf(const TypeInfo* type) {
    // Nullable types are value types too, but their default is none, so they are sorted out before
    // an instance is made.
    if (!type || !type->IsValueType() || type == QuorScriptCompiler::VoidType()) return Any();
    if (type->GetNullableUnderlyingType()) return Any();
    return type->CreateInstance();
}

Any QuorScriptBaseProgram::EnsureCastResult(const Any& value, const TypeInfo* type) {
    using Framework::TypeHelper;
    if (!type) return value;
    Any converted = value;
    // Converts only when the types differ and both take part in the general conversion. An Int32 1
    // wanted as Single becomes 1.0 here and then passes the exact type check below; a value
    // already of the type skips this step.
    if (value.HasValue() && value.Type() != type && TypeHelper::IsConvertible(value.Type()) &&
        TypeHelper::IsConvertible(type)) {
        converted = TypeHelper::ChangeType(value, type);
    }
    if (type->IsValueType()) {
        // A missing value never satisfies a value type, so it falls through to the exception,
        // which names it "null".
        if (converted.HasValue() && converted.Type() == type) return converted;
    } else if (!converted.HasValue() || type->IsAssignableFrom(converted.Type())) {
        return converted;
    }
    throw Base::InvalidCastException(Base::Format("Invalid cast from {0} to {1}",
                                                  {converted.HasValue() ? converted.Type()->FullName() : "null",
                                                   type->FullName()}));
}

}  // namespace QuorScript
