#include "framework/script/runtime/MethodResolution.h"

#include <cstdint>
#include <utility>

#include "core/util/NumericWidening.h"
#include "core/util/Registration.h"
#include "framework/script/runtime/AmbiguousMatchException.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/TypeConversion.h"

namespace QuorScript {

using Framework::BindingFlags;
using Framework::MethodInfo;
using Framework::ParameterInfo;
using Framework::TypeInfo;
using Framework::TypeOf;

namespace {

using ArgTypes = std::vector<const TypeInfo*>;

// The scratch lists of a binding pass, one set per thread, keeping their storage.
struct Scratch {
    std::vector<std::pair<const MethodInfo*, int>> matchScores;
    std::vector<const TypeInfo*> genericArgsList;
    std::vector<const MethodInfo*> candidates;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

BindingFlags FilterOf(bool isStatic) {
    return isStatic ? MethodResolution::methodsFindFlagsStatic : MethodResolution::methodsFindFlagsInstance;
}

bool Accepts(const TypeInfo* parameter, const TypeInfo* argument) {
    if (!argument) return false;
    return parameter == argument || parameter == TypeOf<Framework::Any>() ||
           Framework::IsNumericWidening(argument, parameter) || parameter->IsAssignableFrom(argument);
}

// Which of two parameter types is more specific for an argument: 1 the first, 2 the second, 0 neither.
int MoreSpecificParameter(const TypeInfo* a, const TypeInfo* b, const TypeInfo* argument) {
    if (a == b) return 0;
    if (a == argument) return 1;
    if (b == argument) return 2;
    const bool aToB = Framework::IsNumericWidening(a, b) || b->IsAssignableFrom(a);
    const bool bToA = Framework::IsNumericWidening(b, a) || a->IsAssignableFrom(b);
    if (aToB && !bToA) return 1;
    if (bToA && !aToB) return 2;
    return 0;
}

int Depth(const TypeInfo* type) {
    int depth = 0;
    for (const TypeInfo* t = type; t; t = t->BaseType()) ++depth;
    return depth;
}

int MoreSpecificMethod(const MethodInfo* m1, const MethodInfo* m2, const ArgTypes& args) {
    const auto p1 = m1->GetParameters();
    const auto p2 = m2->GetParameters();
    bool firstBetter = false;
    bool secondBetter = false;
    bool sameTypes = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TypeInfo* a = p1[i].ParameterType();
        const TypeInfo* b = p2[i].ParameterType();
        if (a != b) sameTypes = false;
        const int r = MoreSpecificParameter(a, b, args[i]);
        if (r == 1) firstBetter = true;
        if (r == 2) secondBetter = true;
    }
    if (firstBetter != secondBetter) return firstBetter ? 1 : 2;
    if (sameTypes) {
        const int d1 = Depth(m1->DeclaringType());
        const int d2 = Depth(m2->DeclaringType());
        if (d1 != d2) return d1 > d2 ? 1 : 2;
    }
    return 0;
}

// The signature lookup: the most specific method of that name whose parameters take the
// arguments exactly one for one, or null.
const MethodInfo* SignatureLookup(const TypeInfo* type, std::string_view name, BindingFlags flags,
                                  const ArgTypes& args) {
    std::vector<const MethodInfo*>& candidates = ThreadScratch().candidates;
    candidates.clear();
    for (const Framework::MemberInfo* member : type->GetMember(name, flags, Framework::MemberTypes::Method)) {
        const auto* m = static_cast<const MethodInfo*>(member);
        const auto params = m->GetParameters();
        if (params.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) fits = Accepts(params[i].ParameterType(), args[i]);
        if (fits) candidates.push_back(m);
    }
    if (candidates.empty()) return nullptr;
    std::size_t best = 0;
    bool ambiguous = false;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const int r = MoreSpecificMethod(candidates[best], candidates[i], args);
        if (r == 0) {
            ambiguous = true;
        } else if (r == 2) {
            best = i;
            ambiguous = false;
        }
    }
    if (ambiguous) throw AmbiguousMatchException();
    return candidates[best];
}

bool FitsArity(const MethodInfo* m, std::size_t argCount) {
    const auto params = m->GetParameters();
    if (params.size() == argCount) return true;
    if (argCount < params.size() && params[argCount].IsOptional()) return true;
    return !params.empty() && params.back().IsParams() && argCount + 1 >= params.size();
}

int Score(const MethodInfo* m, const ArgTypes& args, const std::vector<const Expression*>* expressions) {
    const auto params = m->GetParameters();
    const std::size_t n = std::min(args.size(), params.size());
    int score = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ParameterInfo& p = params[i];
        const TypeInfo* type = p.ParameterType();
        if (p.IsParams()) continue;
        if (type->IsGenericParameter()) {
            ++score;
        } else if (expressions && i < expressions->size() && (*expressions)[i] && (*expressions)[i]->IsNullLiteral() &&
                   !type->IsValueType()) {
            ++score;
        } else {
            score += TypeConversion::CanConvert(args[i], type);
        }
    }
    return score;
}

const MethodInfo* CloseGeneric(const MethodInfo* winner, const ArgTypes& args,
                               const std::vector<const TypeInfo*>* genericList) {
    if (!winner->IsGenericMethodDefinition()) return winner;
    if (genericList) return winner->MakeGenericMethod(std::span<const TypeInfo* const>(*genericList));
    std::vector<const TypeInfo*>& inferred = ThreadScratch().genericArgsList;
    inferred.clear();
    const auto params = winner->GetParameters();
    for (std::size_t i = 0; i < params.size() && i < args.size(); ++i) {
        const TypeInfo* type = params[i].ParameterType();
        if (type->IsGenericParameter()) {
            inferred.push_back(args[i]);
        } else if (type->ContainsGenericParameters() && args[i] && !args[i]->GetGenericArguments().empty()) {
            inferred.push_back(args[i]->GetGenericArguments()[0]);
        }
    }
    return winner->MakeGenericMethod(std::span<const TypeInfo* const>(inferred));
}

}  // namespace

const MethodInfo* MethodResolution::Get(const TypeInfo* type, bool isStatic, std::string_view functionName,
                                        std::vector<const TypeInfo*>& argTypes,
                                        const std::vector<const TypeInfo*>* genericList,
                                        const std::vector<const Expression*>* expressions) {
    if (!type) return nullptr;
    // 1. Operator promotion of an int and a float.
    if (functionName.starts_with("operator_") && argTypes.size() == 2) {
        const TypeInfo* i = TypeOf<std::int32_t>();
        const TypeInfo* f = TypeOf<float>();
        if ((argTypes[0] == i && argTypes[1] == f) || (argTypes[0] == f && argTypes[1] == i)) {
            argTypes[0] = f;
            argTypes[1] = f;
        }
    }
    // 2, 3. The filter and the signature lookup.
    const BindingFlags flags = FilterOf(isStatic);
    if (!genericList) {
        if (const MethodInfo* match = SignatureLookup(type, functionName, flags, argTypes)) {
            if (!isStatic && SignatureLookup(type, functionName, methodsFindFlagsStatic, argTypes))
                throw CompilationException(std::nullopt, std::nullopt,
                                           "Function '" + std::string(functionName) +
                                               "' cannot be accessed with an instance reference; qualify it with a "
                                               "type name instead");
            return match;
        }
    }
    // 4. The interfaces an interface extends.
    if (type->IsInterface()) {
        for (const TypeInfo* extended : type->GetInterfaces()) {
            if (const MethodInfo* match = SignatureLookup(extended, functionName, flags, argTypes)) return match;
        }
    }
    // 5. Scoring.
    auto& scores = ThreadScratch().matchScores;
    scores.clear();
    for (const Framework::MemberInfo* member : type->GetMember(functionName, flags, Framework::MemberTypes::Method)) {
        const auto* m = static_cast<const MethodInfo*>(member);
        if (!FitsArity(m, argTypes.size())) continue;
        if (genericList && m->GetGenericArguments().size() != genericList->size()) continue;
        scores.emplace_back(m, Score(m, argTypes, expressions));
    }
    // 6. The highest non-negative score, the later one on ties.
    const MethodInfo* winner = nullptr;
    int best = -1;
    for (const auto& [m, score] : scores) {
        if (score < 0 || score < best) continue;
        best = score;
        winner = m;
    }
    if (!winner) return nullptr;
    // 7. Generic closing.
    return CloseGeneric(winner, argTypes, genericList);
}

bool MethodResolution::HasMethodWithName(const TypeInfo* type, bool isStatic, std::string_view name) {
    return type && type->FindMember(name, FilterOf(isStatic), Framework::MemberTypes::Method) != nullptr;
}

const Framework::FieldInfo* MethodResolution::GetField(const TypeInfo* type, std::string_view name, bool isStatic) {
    return type ? type->GetField(name, FilterOf(isStatic)) : nullptr;
}

const Framework::EventInfo* MethodResolution::GetEvent(const TypeInfo* type, std::string_view name, bool isStatic) {
    return type ? type->GetEvent(name, FilterOf(isStatic)) : nullptr;
}

const Framework::PropertyInfo* MethodResolution::GetProperty(const TypeInfo* type, std::string_view name,
                                                             bool isStatic) {
    if (!type) return nullptr;
    if (const Framework::PropertyInfo* p = type->GetProperty(name, FilterOf(isStatic))) return p;
    if (type->IsInterface()) {
        for (const TypeInfo* extended : type->GetInterfaces()) {
            if (const Framework::PropertyInfo* p = GetProperty(extended, name, isStatic)) return p;
        }
    }
    return nullptr;
}

const Framework::PropertyInfo* MethodResolution::GetIndexedPropertyMatch(const TypeInfo* type, std::string_view name,
                                                                         const std::vector<const TypeInfo*>& argTypes) {
    if (!type) return nullptr;
    const Framework::PropertyInfo* winner = nullptr;
    int best = 0;
    for (const Framework::MemberInfo* member :
         type->GetMember(name, methodsFindFlagsInstance, Framework::MemberTypes::Property)) {
        const auto* p = static_cast<const Framework::PropertyInfo*>(member);
        const auto index = p->GetIndexParameters();
        if (index.size() != argTypes.size()) continue;
        int sum = 0;
        for (std::size_t k = 0; k < index.size(); ++k) sum += TypeConversion::CanConvert(argTypes[k], index[k].ParameterType());
        if (sum < 0) continue;
        if (!winner || sum < best) {
            winner = p;
            best = sum;
        }
    }
    return winner;
}

std::vector<const TypeInfo*> MethodResolution::GetTypesInNamespace(const Framework::Module& module,
                                                                   std::string_view nameSpace) {
    std::vector<const TypeInfo*> all;
    try {
        all = module.GetTypes();
    } catch (const Framework::ReflectionTypeLoadException& e) {
        all = e.Types();
    }
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : all) {
        if (t && t->Namespace() == nameSpace) out.push_back(t);
    }
    return out;
}

}  // namespace QuorScript
