#pragma once
// Keeps the registry's description of a type in one object file: a header declares
// CELLBLOCK_EXTERN_TYPE(T) after its namespace, and the type's .cpp says
// CELLBLOCK_INSTANTIATE_TYPE(T). Other files that name TypeOf<T>() then call that one copy
// instead of compiling the whole description again (which is costly per type).

#include "core/util/Registration.h"

#define CELLBLOCK_EXTERN_TYPE(...) extern template const ::Framework::TypeInfo* ::Framework::TypeOf<__VA_ARGS__>();
#define CELLBLOCK_INSTANTIATE_TYPE(...) template const ::Framework::TypeInfo* ::Framework::TypeOf<__VA_ARGS__>();
