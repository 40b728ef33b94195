#pragma once
// Binding of a script's member accesses to host members, once per access when a script is
// compiled (never while it runs): methods and operators by name and argument types, fields,
// properties, events and indexers by name.
//
// Get (choosing a method):
//  1. An operator ("operator_..." with two arguments) of an int and a float, in either order,
//     binds as two floats: the caller's argument-type list is changed in place.
//  2. Instance accesses look at public instance members, static accesses at public static
//     ones, inherited ones included.
//  3. Without explicit type arguments, the signature lookup: the methods of that name with one
//     parameter per argument whose every parameter takes its argument (the same type, object,
//     a numeric widening, or an assignable type). One is the match; of several the most
//     specific (a parameter equal to its argument beats one that is not; else a type that
//     widens or is assignable to the other beats it; equal signatures: the more derived
//     declaring class); no single one is an AmbiguousMatchException. An instance access whose
//     lookup also finds a static method fails with "Function '{0}' cannot be accessed with an
//     instance reference; qualify it with a type name instead".
//  4. On an interface, the lookup is repeated on each interface it extends; the first hit is
//     the answer.
//  5. Scoring of every method of that name: it must fit the argument count (equal, or an
//     optional parameter right after the last argument, or a trailing variable-length list
//     with at least the parameters before it); with explicit type arguments, as many generic
//     parameters. Its score sums, over the first min(arguments, parameters) positions: 0 for
//     a variable-length list, +1 for a generic parameter, +1 for a null literal given to a
//     reference type, else TypeConversion::CanConvert of the argument to the parameter.
//  6. The highest non-negative score wins, the later method on equal scores.
//  7. A winner with open generic parameters is closed over the explicit type arguments, or
//     over those inferred from the arguments (a parameter of type T gives the argument's type,
//     a parameter that contains T, a list of T say, the argument type's first generic argument).
//
// The scratch lists of the scoring are kept per thread and keep their storage between calls.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/Module.h"
#include "core/util/TypeInfo.h"

namespace QuorScript {

class Expression;

class MethodResolution {
public:
    // The method the call binds to, or null. `argTypes` may be changed (step 1);
    // `genericList` holds the explicit type arguments (or is null); `expressions` the argument
    // nodes (or null).
    static const Framework::MethodInfo* Get(const Framework::TypeInfo* type, bool isStatic,
                                            std::string_view functionName,
                                            std::vector<const Framework::TypeInfo*>& argTypes,
                                            const std::vector<const Framework::TypeInfo*>* genericList,
                                            const std::vector<const Expression*>* expressions);
    static bool HasMethodWithName(const Framework::TypeInfo* type, bool isStatic, std::string_view name);
    static const Framework::FieldInfo* GetField(const Framework::TypeInfo* type, std::string_view name, bool isStatic);
    static const Framework::EventInfo* GetEvent(const Framework::TypeInfo* type, std::string_view name, bool isStatic);
    // By name; on an interface, failing that, each interface it extends in turn (the first hit).
    static const Framework::PropertyInfo* GetProperty(const Framework::TypeInfo* type, std::string_view name,
                                                      bool isStatic);
    // The indexer of an index access: of the instance properties named `name`, the one whose
    // index parameters cost least from `argTypes` (negative sums left out, the first on ties).
    // Candidates with another number of index parameters than arguments are left out.
    static const Framework::PropertyInfo* GetIndexedPropertyMatch(
        const Framework::TypeInfo* type, std::string_view name, const std::vector<const Framework::TypeInfo*>& argTypes);
    // The module's types whose namespace is exactly `nameSpace`, in the module's order.
    static std::vector<const Framework::TypeInfo*> GetTypesInNamespace(const Framework::Module& module,
                                                                       std::string_view nameSpace);

    static constexpr Framework::BindingFlags methodsFindFlagsInstance =
        Framework::BindingFlags::Public | Framework::BindingFlags::Instance;
    static constexpr Framework::BindingFlags methodsFindFlagsStatic =
        Framework::BindingFlags::Public | Framework::BindingFlags::Static | Framework::BindingFlags::FlattenHierarchy;
};

}  // namespace QuorScript
