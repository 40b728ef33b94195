#pragma once
// Delegates for static host methods: CreateDelegate gives a delegate of the shape that fits
// the method, a Func of its parameter types and result, or an Action of its parameter types
// (the plain Action without parameters), for 0 to 8 parameters. The closed delegate type
// must be a described type (every std::function the program uses is; see TypeOf); calling
// the delegate invokes the method through the registry.

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"

namespace QuorScript {

class MethodInfoExtensions {
public:
    static constexpr std::size_t maxParameters = 8;

    // A non-static method, more than 8 parameters or a shape that was never described are
    // an ArgumentException, ArgumentException and NotSupportedException.
    static Framework::Any CreateDelegate(const Framework::MethodInfo* method);
    // The delegate type CreateDelegate makes for the method.
    static const Framework::TypeInfo* DelegateTypeOf(const Framework::MethodInfo* method);
};

}  // namespace QuorScript
