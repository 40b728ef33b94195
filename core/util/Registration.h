#pragma once
// Describing C++ types to the registry, next to their definition:
//
//   class Pool { ...
//   public:
//       static void Reflect(Framework::TypeBuilder<Pool>& type) {
//           type.Name("Framework", "Pool")
//               .Field("capacity", &Pool::capacity)
//               .Property("Count", &Pool::Count)
//               .Method("Get", &Pool::Get, {"index"})
//               .Method("Resize", &Pool::Resize, {"size", "keep"}, {Framework::Any(true)})
//               .Private().Field("_items", &Pool::_items);
//       }
//   };
//
// or, for a type that cannot hold the function (templates of the standard library, types
// of other libraries), a specialisation of TypeDescription<T> with the same `Describe`.
// Each name and each default argument is written once; defaults apply to the last
// parameters. Generic classes describe every closed form through one template:
//
//   template <class T> struct TypeDescription<Pool<T>> {
//       static void Describe(TypeBuilder<Pool<T>>& type) {
//           type.Name("Framework", "Pool`1").GenericArguments<T>(); ... }
//   };
//
// A library lists its types in its module once at start-up:
//   auto& m = TypeRegistry::Instance().AddModule("Calder-Framework");
//   AddType<Pool<std::string>>(m); ...
//
// Members keep the order in which they are described; the access mode (Public(),
// Protected(), Private()) applies to the members described after it.

#include <array>
#include <cstddef>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/Attribute.h"
#include "core/util/CollectionEnumerator.h"
#include "core/util/Dictionary.h"
#include "core/util/JsonAttributes.h"
#include "core/util/NumericWidening.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/DateTime.h"
#include "platform/base/Decimal.h"
#include "platform/base/Demangle.h"
#include "platform/base/Format.h"

namespace Framework {

// The script language's own void marker: a function of a script that returns nothing.
struct VoidType {};

template <class T>
class TypeBuilder;

// Describes T when T cannot hold a static Reflect function; see the header comment.
template <class T>
struct TypeDescription;

namespace Internal {

[[noreturn]] void ThrowArgumentMismatch(const TypeInfo* from, const TypeInfo* to);
[[noreturn]] void ThrowNoTarget();
const TypeInfo* ObjectType();

// The type the registry describes for T: references, cv, pointers and shared pointers are
// seen through; `long long` is the 64-bit integer; a string_view is the text type.
template <class T>
struct CanonicalOf {
    using Type = T;
};
template <class T>
struct CanonicalOf<std::shared_ptr<T>> : CanonicalOf<std::remove_cv_t<T>> {};
template <class T>
struct CanonicalOf<T*> : CanonicalOf<std::remove_cv_t<T>> {};
template <>
struct CanonicalOf<std::string_view> {
    using Type = std::string;
};
template <>
struct CanonicalOf<long long> {
    using Type = std::conditional_t<std::is_same_v<long long, std::int64_t>, long long, std::int64_t>;
};
template <>
struct CanonicalOf<unsigned long long> {
    using Type = std::conditional_t<std::is_same_v<unsigned long long, std::uint64_t>, unsigned long long, std::uint64_t>;
};
template <class T>
using Canonical = typename CanonicalOf<std::remove_cvref_t<T>>::Type;

template <class T>
struct TypeCache {
    static inline std::atomic<const TypeInfo*> value{nullptr};
};

template <class T>
concept HasReflect = requires(TypeBuilder<T>& b) { T::Reflect(b); };
template <class T>
concept HasDescription = requires(TypeBuilder<T>& b) { TypeDescription<T>::Describe(b); };
template <class T>
concept HasToStringMember = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
struct IsContainer : std::false_type {};
template <class T, class A>
struct IsContainer<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsContainer<Array<T>> : std::true_type {};
template <class K, class V>
struct IsContainer<Dictionary<K, V>> : std::true_type {};
template <class T>
struct IsContainer<std::optional<T>> : std::true_type {};
template <class T>
struct IsContainer<std::function<T>> : std::true_type {};
template <class K, class V>
struct IsContainer<std::pair<K, V>> : std::true_type {};
// Value equality: numbers, texts, and classes with their own operator== (containers
// compare by identity, as the platform's do).
template <class T>
concept EqualityComparable = !IsContainer<T>::value && requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

template <class T>
const TypeInfo* ObtainType();

// --- Function shapes ----------------------------------------------------------------------

template <class F>
struct FnTraits : FnTraits<decltype(&F::operator())> {
    static constexpr bool isMember = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
    using Class = void;
    static constexpr bool isMember = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};
#define CELLBLOCK_FN_TRAITS(QUAL)                                  \
    template <class R, class C, class... A>                        \
    struct FnTraits<R (C::*)(A...) QUAL> {                         \
        using Ret = R;                                             \
        using Args = std::tuple<A...>;                             \
        using Class = C;                                           \
        static constexpr bool isMember = true;                     \
    };
CELLBLOCK_FN_TRAITS()
CELLBLOCK_FN_TRAITS(const)
CELLBLOCK_FN_TRAITS(noexcept)
CELLBLOCK_FN_TRAITS(const noexcept)
CELLBLOCK_FN_TRAITS(&)
CELLBLOCK_FN_TRAITS(const&)
#undef CELLBLOCK_FN_TRAITS

// A lambda's call operator seen as a plain function of its parameters.
template <class F>
struct CallableTraits : FnTraits<F> {};
template <class F>
    requires requires { &F::operator(); }
struct CallableTraits<F> {
    using Op = FnTraits<decltype(&F::operator())>;
    using Ret = typename Op::Ret;
    using Args = typename Op::Args;
    using Class = void;
    static constexpr bool isMember = false;
};

template <class Tuple>
struct TupleTail;
template <class H, class... T>
struct TupleTail<std::tuple<H, T...>> {
    using Type = std::tuple<T...>;
};

// --- Arguments: an Any bound to a C++ parameter ----------------------------------------------

// A value of one of the widening source types, converted to U.
template <class U, class S, class... More>
U WidenedFrom(const Any& a) {
    if (a.Type() == TypeOf<S>()) return static_cast<U>(*static_cast<const S*>(a.Data()));
    if constexpr (sizeof...(More) > 0) {
        return WidenedFrom<U, More...>(a);
    } else {
        ThrowArgumentMismatch(a.Type(), TypeOf<U>());
    }
}
template <class U>
U WidenedNumber(const Any& a) {
    return WidenedFrom<U, std::int32_t, float, std::int64_t, std::uint32_t, std::uint64_t, std::int16_t,
                       std::uint16_t, std::int8_t, std::uint8_t, char16_t>(a);
}

template <class A>
class ArgHolder {
    using U = std::remove_cvref_t<A>;
    static constexpr bool kAny = std::is_same_v<U, Any>;
    static constexpr bool kRef = std::is_lvalue_reference_v<A> && !kAny;
    static constexpr bool kWidenable = kRef && std::is_const_v<std::remove_reference_t<A>> &&
                                       std::is_arithmetic_v<U> && !std::is_same_v<U, bool>;

public:
    explicit ArgHolder(const Any& a) {
        if constexpr (kAny) {
            _value = &a;
        } else if constexpr (kRef) {
            _value = a.HasValue() ? a.TryGet<U>() : nullptr;
            if constexpr (kWidenable) {
                // A const reference to a number takes a narrower number converted.
                // (Held by value: the holder is moved into place after construction.)
                if (!_value && a.HasValue() && IsNumericWidening(a.Type(), TypeOf<U>())) {
                    _widened = WidenedNumber<U>(a);
                    return;
                }
            }
            if (!_value) ThrowArgumentMismatch(a.Type(), TypeOf<U>());
        } else if constexpr (std::is_same_v<U, std::string_view>) {
            // A text parameter taken as a view reads the held string.
            const std::string* s = a.HasValue() ? a.TryGet<std::string>() : nullptr;
            if (!s && a.HasValue()) ThrowArgumentMismatch(a.Type(), TypeOf<std::string>());
            _value.emplace(s ? std::string_view(*s) : std::string_view());
        } else {
            if constexpr (std::is_default_constructible_v<U> && !IsSharedPtr<U>::value && !std::is_pointer_v<U> &&
                          !IsOptional<U>::value) {
                // An absent argument for a value parameter passes the default value.
                if (!a.HasValue()) {
                    _value.emplace();
                    return;
                }
            }
            if constexpr (std::is_arithmetic_v<U> && !std::is_same_v<U, bool>) {
                // A number of a narrower numeric type arrives converted (NumericWidening.h).
                if (a.HasValue() && a.Type() != TypeOf<U>() && IsNumericWidening(a.Type(), TypeOf<U>())) {
                    _value.emplace(WidenedNumber<U>(a));
                    return;
                }
            }
            try {
                _value.emplace(a.template As<U>());
            } catch (const Base::InvalidCastException&) {
                ThrowArgumentMismatch(a.Type(), TypeOf<U>());
            }
        }
    }
    decltype(auto) Get() {
        if constexpr (kAny) {
            return const_cast<Any&>(*_value);
        } else if constexpr (kWidenable) {
            return static_cast<A>(_value ? *_value : _widened);
        } else if constexpr (kRef) {
            return static_cast<A>(*_value);
        } else {
            return std::move(*_value);
        }
    }

private:
    std::conditional_t<kAny, const Any*, std::conditional_t<kRef, U*, std::optional<U>>> _value{};
    [[no_unique_address]] std::conditional_t<kWidenable, U, std::tuple<>> _widened{};
};

// The Any of a value read from a member or returned by a method. Objects held by value
// inside `target` (not values, not texts) are referenced, kept alive by the target's owner.
template <class R>
Any BoxResult(R&& r, const Any& target) {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<U, Any> || IsInlineValue<U> || IsSharedPtr<U>::value || std::is_pointer_v<U> ||
                  IsOptional<U>::value || std::is_same_v<U, std::string>) {
        return Any(std::forward<R>(r));
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        const TypeInfo* type = TypeOf<U>();
        if constexpr (std::is_copy_constructible_v<U>) {
            if (type->IsByCopy()) return Any(r);
        }
        return Any::FromPointer(type, target.Owner(), const_cast<U*>(&r));
    } else {
        return Any(std::forward<R>(r));
    }
}

// Values whose BoxResult is a copy that BoxInPlace spares: texts, and optional texts.
template <class U>
inline constexpr bool HasInPlaceForm =
    std::is_same_v<U, std::string> || std::is_same_v<U, std::optional<std::string>>;

// BoxResult for a value that is only looked at while the target lives: a text (or the text
// of an optional text; none is absent) is referenced in place instead of copied into its own
// box.
template <class U>
Any BoxInPlace(const U& r, const Any& target) {
    if constexpr (std::is_same_v<U, std::string>) {
        return Any::FromPointer(TypeOf<std::string>(), target.Owner(), const_cast<std::string*>(&r));
    } else if constexpr (std::is_same_v<U, std::optional<std::string>>) {
        return r ? BoxInPlace<std::string>(*r, target) : Any();
    } else {
        return BoxResult<const U&>(r, target);
    }
}

template <class F, class Args, std::size_t Offset, class Self, std::size_t... I>
Any InvokeWith(F& f, Self* self, const Any& target, const Any* args, std::index_sequence<I...>) {
    // Every argument is converted before the call, so that a conversion error is told
    // apart from an error of the callee.
    std::tuple<ArgHolder<std::tuple_element_t<I + Offset, Args>>...> holders{
        ArgHolder<std::tuple_element_t<I + Offset, Args>>(args[I])...};
    (void)holders;
    auto call = [&]() -> decltype(auto) {
        if constexpr (std::is_void_v<Self>) {
            return std::invoke(f, std::get<I>(holders).Get()...);
        } else {
            return std::invoke(f, *self, std::get<I>(holders).Get()...);
        }
    };
    using R = decltype(call());
    if constexpr (std::is_void_v<R>) {
        call();
        return Any();
    } else {
        return BoxResult<R>(call(), target);
    }
}

template <class T, class... A, std::size_t... I>
Any ConstructWith(const Any* args, std::index_sequence<I...>) {
    std::tuple<ArgHolder<A>...> holders{ArgHolder<A>(args[I])...};
    (void)holders;
    if constexpr (IsInlineValue<T> || std::is_same_v<T, std::string>) {
        return Any(T(std::get<I>(holders).Get()...));
    } else {
        return Any::Shared(std::make_shared<T>(std::get<I>(holders).Get()...));
    }
}

template <class Tuple>
struct TypeList;
template <class... A>
struct TypeList<std::tuple<A...>> {
    static std::vector<const TypeInfo*> Get() { return {TypeOf<A>()...}; }
};

// Registry internals the builders reach.
struct BuilderAccess {
    static const TypeInfo* ValueTypeType();
    static const TypeInfo* EnumType();
    static const TypeInfo* ArrayBaseType();
    static const TypeInfo* MulticastDelegateType();
    static const TypeInfo* Interface(std::string_view fullName);
    static void SetFlags(TypeInfo& t, std::uint32_t flags) { t._flags |= flags; }
    static void ClearFlags(TypeInfo& t, std::uint32_t flags) { t._flags &= ~flags; }
    static void SetBase(TypeInfo& t, const TypeInfo* base) {
        t._baseType = base;
        t._baseUpcast = nullptr;
    }
    static void SetArray(TypeInfo& t, const TypeInfo* element, int rank) {
        t._elementType = element;
        t._rank = rank;
    }
    static void SetEnumUnderlying(TypeInfo& t, const TypeInfo* underlying) { t._elementType = underlying; }
    static void SetNullable(TypeInfo& t, const TypeInfo* underlying) { t._nullableUnderlying = underlying; }
    static void SetCppType(TypeInfo& t, const std::type_info* type) { t._cppType = type; }
    static TypeOps& Ops(TypeInfo& t) { return t._ops; }
    static void SetArrayTypeOf(const TypeInfo* element, const TypeInfo* array);
    static bool IsPublished(const TypeInfo& t) { return t._published; }
    // The built-in shapes: a keyword type, the interfaces of a list or collection of
    // `element`, the interfaces of a dictionary from `key` to `value`, an array of `element`.
    static void DescribeScalar(TypeInfo& type, const char* name);
    static void DescribeCollection(TypeInfo& type, const TypeInfo* element, bool isList);
    static void DescribeDictionary(TypeInfo& type, const TypeInfo* key, const TypeInfo* value);
    static void DescribeArray(TypeInfo& type, const TypeInfo* element);
};

// --- Delegates: made from Any callables, called with Any arguments -----------------------------

template <class R, class... A>
std::function<R(A...)>* FunctionBaseOf(std::function<R(A...)>*);

template <class Fn>
struct DelegateShape;
template <class R, class... A>
struct DelegateShape<std::function<R(A...)>> {
    using Fn = std::function<R(A...)>;

    template <class T>
    static void Describe(TypeInfo& type) {
        TypeOps& ops = BuilderAccess::Ops(type);
        if constexpr (!std::is_reference_v<R>) {
            ops.makeDelegate = [](AnyCallable callable) -> Any {
                Fn fn = [callable = std::move(callable)](A... args) -> R {
                    std::array<Any, sizeof...(A)> boxed{BoxResult<A&>(args, Any())...};
                    Any answer = callable(std::span<const Any>(boxed.data(), boxed.size()));
                    if constexpr (!std::is_void_v<R>) {
                        ArgHolder<R> result(answer);
                        return result.Get();
                    }
                };
                return Any(T(std::move(fn)));
            };
        }
        ops.invokeDelegate = [](const Any& delegate, std::span<const Any> args) -> Any {
            T* value = delegate.HasValue() ? delegate.TryGet<T>() : nullptr;
            if (!value) ThrowArgumentMismatch(delegate.Type(), TypeOf<T>());
            if (args.size() != sizeof...(A)) throw Base::ArgumentException("Parameter count mismatch.");
            Fn& fn = *value;
            if (!fn) throw Base::NullReferenceException();
            return InvokeWith<Fn, std::tuple<A...>, 0>(fn, static_cast<void*>(nullptr), delegate, args.data(),
                                                       std::index_sequence_for<A...>{});
        };
    }
};

// The delegate operations of T when T is, or derives from, a std::function it can be made from.
template <class T>
void DescribeDelegate(TypeInfo& type) {
    if constexpr (requires { FunctionBaseOf(static_cast<T*>(nullptr)); }) {
        using Fn = std::remove_pointer_t<decltype(FunctionBaseOf(static_cast<T*>(nullptr)))>;
        if constexpr (std::is_constructible_v<T, Fn> && std::is_copy_constructible_v<T>)
            DelegateShape<Fn>::template Describe<T>(type);
    }
}

}  // namespace Internal

// The signature of a generic method definition over its generic parameters.
struct GenericSignature {
    const TypeInfo* returnType;
    std::vector<const TypeInfo*> parameterTypes;
};

// The type lookup: describes T on first use (see TypeRegistry.h).
template <class T>
const TypeInfo* TypeOf() {
    using C = Internal::Canonical<T>;
    if constexpr (!std::is_same_v<C, T>) {
        return TypeOf<C>();
    } else {
        if (const TypeInfo* t = Internal::TypeCache<T>::value.load(std::memory_order_acquire)) return t;
        return Internal::ObtainType<T>();
    }
}

// Picks one overload of a member function for registration:
//   type.Method("F", Overload<int(int) const>(&T::F)).Method("F", Overload<int(const std::string&) const>(&T::F))
template <class Sig, class C>
constexpr auto Overload(Sig C::*member) {
    return member;
}
template <class Sig>
constexpr auto Overload(Sig* function) {
    return function;
}

// Adds T to a module's type list (describing it first when needed).
template <class T>
void AddType(Module& module) {
    module.AddDescribed([] { return TypeOf<T>(); });
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    TypeInfo& Info() { return _type; }

    // --- The type itself ------------------------------------------------------------------
    TypeBuilder& Name(std::string nameSpace, std::string name) {
        _type._namespace = std::move(nameSpace);
        _type._name = std::move(name);
        return *this;
    }
    // A type nested in Outer: its namespace is Outer's, its full name "Ns.Outer+Name". A
    // nested type of a closed generic type takes that type's generic arguments.
    template <class Outer>
    TypeBuilder& NestedIn() {
        const TypeInfo* outer = TypeOf<Outer>();
        _type._declaringType = outer;
        _type._namespace = outer->Namespace();
        _type._kind = MemberTypes::NestedType;
        if (_type._genericArguments.empty() && outer->IsGenericType() && !outer->IsGenericTypeDefinition())
            _type._genericArguments.assign(outer->GetGenericArguments().begin(), outer->GetGenericArguments().end());
        const_cast<TypeInfo*>(outer)->AddNested(&_type);
        return *this;
    }
    // Describes a nested type now (its own description says NestedIn<T>()).
    template <class Inner>
    TypeBuilder& Nested() {
        TypeOf<Inner>();
        return *this;
    }
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a C++ base class");
        _type._baseType = TypeOf<B>();
        _type._baseUpcast = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>, "Implements<I>() needs a C++ base class");
        _type._declaredInterfaces.push_back({TypeOf<I>(), [](void* p) -> void* {
                                                 return static_cast<I*>(static_cast<T*>(p));
                                             }});
        return *this;
    }
    // An interface that has no C++ class (the platform's collection interfaces).
    TypeBuilder& Implements(const TypeInfo* interfaceType) {
        _type._declaredInterfaces.push_back({interfaceType, nullptr});
        return *this;
    }
    TypeBuilder& Interface() {
        _type._flags |= TypeInfo::InterfaceFlag | TypeInfo::AbstractFlag;
        _type._baseType = nullptr;
        _type._baseUpcast = nullptr;
        return *this;
    }
    TypeBuilder& Abstract() {
        _type._flags |= TypeInfo::AbstractFlag;
        return *this;
    }
    // A static class: abstract and sealed, never instantiated.
    TypeBuilder& Static() {
        _type._flags |= TypeInfo::AbstractFlag | TypeInfo::SealedFlag;
        _type._ops.create = nullptr;
        return *this;
    }
    TypeBuilder& Sealed() {
        _type._flags |= TypeInfo::SealedFlag;
        return *this;
    }
    // A value type (struct): copied when read from a field or boxed.
    TypeBuilder& ValueType() {
        _type._flags |= TypeInfo::ValueTypeFlag | TypeInfo::ByCopyFlag | TypeInfo::SealedFlag;
        if (_type._baseType == Internal::ObjectType()) {
            _type._baseType = Internal::BuilderAccess::ValueTypeType();
            _type._baseUpcast = nullptr;
        }
        return *this;
    }
    // A named delegate type (T is, or derives from, a std::function).
    TypeBuilder& Delegate() {
        _type._flags |= TypeInfo::DelegateFlag | TypeInfo::SealedFlag;
        _type._baseType = Internal::BuilderAccess::MulticastDelegateType();
        _type._baseUpcast = nullptr;
        Internal::DescribeDelegate<T>(_type);
        return *this;
    }
    // For attribute classes: their attributes do not pass to subclasses of the type they
    // are written on.
    TypeBuilder& NotInherited() {
        _type._flags |= TypeInfo::AttributeNotInheritedFlag;
        return *this;
    }
    // A closed generic type: the name given to Name() is the definition's ("Pool`1").
    template <class... A>
    TypeBuilder& GenericArguments(std::vector<std::string> parameterNames = {}) {
        if (parameterNames.empty()) {
            if (sizeof...(A) == 1) {
                parameterNames = {"T"};
            } else {
                for (std::size_t i = 0; i < sizeof...(A); ++i) parameterNames.push_back("T" + std::to_string(i + 1));
            }
        }
        _type._genericArguments = {TypeOf<A>()...};
        _type._genericDefinition = TypeRegistry::Instance().GenericDefinition(
            nullptr, _type._namespace, _type._name, parameterNames,
            _type._flags & (TypeInfo::ValueTypeFlag | TypeInfo::InterfaceFlag | TypeInfo::AbstractFlag |
                            TypeInfo::DelegateFlag));
        return *this;
    }
    // An attribute of the type.
    TypeBuilder& TypeAttribute(Any attribute) {
        _type.AddAttribute(std::move(attribute));
        return *this;
    }
    template <class E>
        requires std::is_enum_v<T>
    TypeBuilder& Value(std::string name, E value) {
        _type._enumValues.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    // --- Access of the members described next -------------------------------------------------
    TypeBuilder& Public() {
        _access = MemberAccess::Public;
        return *this;
    }
    TypeBuilder& Protected() {
        _access = MemberAccess::Protected;
        return *this;
    }
    TypeBuilder& Private() {
        _access = MemberAccess::Private;
        return *this;
    }

    // --- Members ------------------------------------------------------------------------------
    template <class C, class F>
    TypeBuilder& Field(std::string name, F C::*field) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo::Setter setter;
        if constexpr (std::is_copy_assignable_v<F>) {
            setter = [field](void* self, const Any& value) {
                Internal::ArgHolder<F> v(value);
                static_cast<T*>(self)->*field = v.Get();
            };
        }
        auto info = std::make_unique<FieldInfo>(
            std::move(name), &_type, TypeOf<F>(), _access, false,
            [field](const Any& target, void* self) -> Any {
                return Internal::BoxResult<F&>(static_cast<T*>(self)->*field, target);
            },
            std::move(setter));
        if constexpr (Internal::HasInPlaceForm<std::remove_cv_t<F>>) {
            info->SetInPlaceGetter([field](const Any& target, void* self) -> Any {
                return Internal::BoxInPlace<std::remove_cv_t<F>>(static_cast<T*>(self)->*field, target);
            });
        }
        AddMember(std::move(info));
        return *this;
    }
    template <class F>
    TypeBuilder& StaticField(std::string name, F* variable) {
        FieldInfo::Setter setter;
        if constexpr (std::is_copy_assignable_v<F>) {
            setter = [variable](void*, const Any& value) {
                Internal::ArgHolder<F> v(value);
                *variable = v.Get();
            };
        }
        auto info = std::make_unique<FieldInfo>(
            std::move(name), &_type, TypeOf<F>(), _access, true,
            [variable](const Any& target, void*) -> Any { return Internal::BoxResult<F&>(*variable, target); },
            std::move(setter));
        if constexpr (Internal::HasInPlaceForm<std::remove_cv_t<F>>) {
            info->SetInPlaceGetter([variable](const Any& target, void*) -> Any {
                return Internal::BoxInPlace<std::remove_cv_t<F>>(*variable, target);
            });
        }
        AddMember(std::move(info));
        return *this;
    }

    // A property read by `getter` and written by `setter` (either may be nullptr): member
    // functions of T, or callables taking T& / const T& first.
    template <class G, class S = std::nullptr_t>
    TypeBuilder& Property(std::string name, G getter, S setter = nullptr) {
        return AddProperty<false>(std::move(name), getter, setter);
    }
    // A static property: plain functions or callables without the object.
    template <class G, class S = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string name, G getter, S setter = nullptr) {
        return AddProperty<true>(std::move(name), getter, setter);
    }
    // An indexer (the platform names it "Item"): `getter` takes the object first and then the
    // index values; `setter` (or nullptr) the object, the index values and the new value.
    template <class G, class S = std::nullptr_t>
    TypeBuilder& Indexer(std::string name, G getter, S setter = nullptr, std::vector<std::string> indexNames = {}) {
        using GetArgs = typename Internal::CallableTraits<G>::Args;
        using Ret = typename Internal::CallableTraits<G>::Ret;
        auto get = MakeMethod<GetArgs, 1, T>("get_" + name, getter, indexNames, {}, false);
        std::unique_ptr<MethodInfo> set;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            using SetArgs = typename Internal::CallableTraits<S>::Args;
            std::vector<std::string> names = indexNames;
            names.resize(std::tuple_size_v<SetArgs> - 2);
            names.push_back("value");
            set = MakeMethod<SetArgs, 1, T>("set_" + name, setter, names, {}, false);
        }
        AddMember(std::make_unique<PropertyInfo>(std::move(name), &_type, TypeOf<Ret>(), std::move(get), std::move(set)));
        return *this;
    }
    // A reader for looks only (PropertyInfo::ReadInPlace) of the property described last, for
    // a getter that makes its value (a getter that yields a reference has one already):
    // `reader` takes the object (T& or const T&) and gives the value the getter gives, as an
    // Any that refers to where the object keeps it instead of a copy. Not for static
    // properties.
    template <class R>
    TypeBuilder& ReadsInPlace(R reader) {
        static_assert(std::is_same_v<std::invoke_result_t<R&, T&>, Any>, "an in-place reader gives an Any");
        auto* p = dynamic_cast<PropertyInfo*>(_last);
        if (!p || p->IsStatic() || !p->CanRead())
            throw Base::InvalidOperationException("An in-place reader follows a readable instance property.");
        p->SetInPlaceReader(
            [reader](const Any&, void* self) mutable -> Any { return std::invoke(reader, *static_cast<T*>(self)); });
        return *this;
    }
    // The access of the setter of the property described last (its getter keeps the
    // property's access).
    TypeBuilder& SetterAccess(MemberAccess access) {
        if (auto* p = dynamic_cast<PropertyInfo*>(_last)) {
            if (MethodInfo* s = p->MutableSetter()) s->_access = access;
        }
        return *this;
    }

    // A method: a member function of T, or a callable taking T& / const T& first.
    // `names` names the parameters; `defaults` are the defaults of the last parameters.
    template <class F>
    TypeBuilder& Method(std::string name, F fn, std::vector<std::string> names = {}, std::vector<Any> defaults = {}) {
        using Tr = Internal::CallableTraits<F>;
        if constexpr (Tr::isMember) {
            using Args = typename Tr::Args;
            AddMethod<Args, 0, T>(std::move(name), fn, std::move(names), std::move(defaults), false);
        } else {
            using Args = typename Tr::Args;
            static_assert(std::tuple_size_v<Args> >= 1, "an instance method callable takes the object first");
            AddMethod<Args, 1, T>(std::move(name), fn, std::move(names), std::move(defaults), false);
        }
        return *this;
    }
    template <class F>
    TypeBuilder& StaticMethod(std::string name, F fn, std::vector<std::string> names = {},
                              std::vector<Any> defaults = {}) {
        using Args = typename Internal::CallableTraits<F>::Args;
        AddMethod<Args, 0, void>(std::move(name), fn, std::move(names), std::move(defaults), true);
        return *this;
    }
    // A generic method definition over the generic parameters named `typeParameters`:
    // `signature` gives its result and parameter types from those parameters (a parameter of
    // type T, of a list of T made with TypeRegistry::MakeGenericType, ...). Its closed forms
    // follow with Closed<A...>(fn) (ClosedStatic for a static definition), each a C++
    // instantiation as Method (StaticMethod) takes it.
    TypeBuilder& GenericMethod(std::string name, std::vector<std::string> typeParameters,
                               const std::function<GenericSignature(std::span<const TypeInfo* const>)>& signature,
                               std::vector<std::string> names = {}, bool isStatic = false) {
        std::vector<const TypeInfo*> generic;
        for (std::size_t i = 0; i < typeParameters.size(); ++i)
            generic.push_back(TypeRegistry::Instance().MethodGenericParameter(typeParameters[i], static_cast<int>(i)));
        GenericSignature sig = signature(generic);
        std::vector<ParameterInfo> params;
        for (std::size_t i = 0; i < sig.parameterTypes.size(); ++i)
            params.emplace_back(sig.parameterTypes[i], i < names.size() ? names[i] : "arg" + std::to_string(i),
                                static_cast<int>(i));
        auto m = std::make_unique<MethodInfo>(std::move(name), &_type, sig.returnType, std::move(params), _access,
                                              isStatic, MethodInfo::Invoker());
        m->SetGenericParameters(std::move(generic));
        AddMember(std::move(m));
        return *this;
    }
    template <class... A, class F>
    TypeBuilder& Closed(F fn) {
        MethodInfo& definition = GenericDefinitionDescribedLast(false);
        using Tr = Internal::CallableTraits<F>;
        using Args = typename Tr::Args;
        constexpr std::size_t offset = Tr::isMember ? 0 : 1;
        definition.AddClosedForm(MakeMethod<Args, offset, T>(definition.Name(), fn, NamesOf(definition), {}, false),
                                 {TypeOf<A>()...});
        return *this;
    }
    template <class... A, class F>
    TypeBuilder& ClosedStatic(F fn) {
        MethodInfo& definition = GenericDefinitionDescribedLast(true);
        using Args = typename Internal::CallableTraits<F>::Args;
        definition.AddClosedForm(MakeMethod<Args, 0, void>(definition.Name(), fn, NamesOf(definition), {}, true),
                                 {TypeOf<A>()...});
        return *this;
    }
    // A method given by its invoker, which sees the target as given (for members that must
    // keep the target alive, such as enumerators).
    TypeBuilder& InvokerMethod(std::string name, const TypeInfo* returnType, std::vector<ParameterInfo> parameters,
                               bool isStatic, MethodInfo::Invoker invoker) {
        AddMember(std::make_unique<MethodInfo>(std::move(name), &_type, returnType, std::move(parameters), _access,
                                               isStatic, std::move(invoker)));
        return *this;
    }
    // Marks the last parameter of the method described last as a variable-argument list.
    TypeBuilder& ParamArray() {
        if (auto* m = dynamic_cast<MethodInfo*>(_last)) {
            auto params = m->MutableParameters();
            if (!params.empty()) params.back().AddAttribute(Any(std::make_shared<ParamArrayAttribute>()));
        }
        return *this;
    }
    // An attribute of the member described last.
    TypeBuilder& Attribute(Any attribute) {
        if (_last) _last->AddAttribute(std::move(attribute));
        return *this;
    }
    // The JSON name of the member described last (JsonAttributes.h).
    TypeBuilder& JsonName(std::string name) {
        return Attribute(Any(std::make_shared<JsonPropertyAttribute>(std::move(name))));
    }
    // Leaves the member described last out of JSON forms.
    TypeBuilder& JsonIgnore() { return Attribute(Any(std::make_shared<JsonIgnoreAttribute>())); }
    // Marks the member described last as obsolete (ObsoleteAttribute).
    TypeBuilder& Obsolete(std::string message = {}) {
        return Attribute(Any(std::make_shared<ObsoleteAttribute>(std::move(message))));
    }

    template <class... A>
    TypeBuilder& Constructor(std::vector<std::string> names = {}, std::vector<Any> defaults = {}) {
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, A...>) {
            auto params = MakeParameters<std::tuple<A...>, 0>(names, std::move(defaults));
            AddMember(std::make_unique<ConstructorInfo>(
                &_type, std::move(params), _access, [](const Any&, void*, const Any* args) -> Any {
                    return Internal::ConstructWith<T, A...>(args, std::index_sequence_for<A...>{});
                }));
        }
        return *this;
    }

    // An event: `adder` and `remover` take the object and a handler (member functions of T
    // or callables taking T& first); the handler's type is the event's handler type.
    template <class Add, class Remove>
    TypeBuilder& Event(std::string name, Add adder, Remove remover) {
        using Tr = Internal::CallableTraits<Add>;
        using Handler = std::remove_cvref_t<std::tuple_element_t<Tr::isMember ? 0 : 1, typename Tr::Args>>;
        auto wrap = [](auto fn) {
            return [fn](void* self, const Any& handler) {
                Internal::ArgHolder<Handler> h(handler);
                std::invoke(fn, *static_cast<T*>(self), h.Get());
            };
        };
        AddMember(std::make_unique<EventInfo>(std::move(name), &_type, TypeOf<Handler>(), _access, false,
                                              wrap(adder), wrap(remover)));
        return *this;
    }

    // A static event with handlers of type Handler: `adder` and `remover` are callables taking
    // the handler, as a Handler or, when they take a const Any&, as the value given (so a host
    // can keep handlers as values and remove one by identity).
    template <class Handler, class Add, class Remove>
    TypeBuilder& StaticEvent(std::string name, Add adder, Remove remover) {
        auto wrap = [](auto fn) {
            return [fn](void*, const Any& handler) {
                if constexpr (std::is_invocable_v<decltype(fn)&, const Any&>) {
                    fn(handler);
                } else {
                    Internal::ArgHolder<Handler> h(handler);
                    std::invoke(fn, h.Get());
                }
            };
        };
        AddMember(std::make_unique<EventInfo>(std::move(name), &_type, TypeOf<Handler>(), _access, true, wrap(adder),
                                              wrap(remover)));
        return *this;
    }

private:
    void AddMember(std::unique_ptr<MemberInfo> member) {
        _last = member.get();
        _type.AddMember(std::move(member));
    }

    template <class Args, std::size_t Offset>
    static std::vector<ParameterInfo> MakeParameters(const std::vector<std::string>& names, std::vector<Any> defaults) {
        constexpr std::size_t n = std::tuple_size_v<Args> - Offset;
        std::vector<const TypeInfo*> types = Internal::TypeList<Args>::Get();
        std::vector<ParameterInfo> params;
        params.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            params.emplace_back(types[i + Offset], i < names.size() ? names[i] : "arg" + std::to_string(i),
                                static_cast<int>(i));
        }
        const std::size_t d = std::min(defaults.size(), n);
        for (std::size_t k = 0; k < d; ++k) params[n - d + k].SetDefault(std::move(defaults[defaults.size() - d + k]));
        return params;
    }

    template <class Args, std::size_t Offset, class Self, class F>
    std::unique_ptr<MethodInfo> MakeMethod(std::string name, F fn, std::vector<std::string> names,
                                           std::vector<Any> defaults, bool isStatic) {
        using Tr = Internal::CallableTraits<F>;
        constexpr std::size_t n = std::tuple_size_v<Args> - Offset;
        auto params = MakeParameters<Args, Offset>(names, std::move(defaults));
        MethodInfo::Invoker invoker = [fn](const Any& target, void* self, const Any* args) mutable -> Any {
            return Internal::InvokeWith<F, Args, Offset>(fn, static_cast<Self*>(self), target, args,
                                                         std::make_index_sequence<n>{});
        };
        return std::make_unique<MethodInfo>(std::move(name), &_type, TypeOf<typename Tr::Ret>(), std::move(params),
                                            _access, isStatic, std::move(invoker));
    }
    template <class Args, std::size_t Offset, class Self, class F>
    void AddMethod(std::string name, F fn, std::vector<std::string> names, std::vector<Any> defaults, bool isStatic) {
        AddMember(MakeMethod<Args, Offset, Self>(std::move(name), fn, std::move(names), std::move(defaults), isStatic));
    }
    MethodInfo& GenericDefinitionDescribedLast(bool isStatic) {
        auto* m = dynamic_cast<MethodInfo*>(_last);
        if (!m || !m->IsGenericMethodDefinition() || m->IsStatic() != isStatic)
            throw Base::InvalidOperationException("A closed form must follow its generic method definition.");
        return *m;
    }
    static std::vector<std::string> NamesOf(const MethodInfo& method) {
        std::vector<std::string> names;
        for (const ParameterInfo& p : method.GetParameters()) names.push_back(p.Name());
        return names;
    }

    template <bool IsStatic, class G, class S>
    TypeBuilder& AddProperty(std::string name, G getter, S setter) {
        constexpr bool hasGetter = !std::is_same_v<G, std::nullptr_t>;
        constexpr bool hasSetter = !std::is_same_v<S, std::nullptr_t>;
        static_assert(hasGetter || hasSetter, "a property needs a getter or a setter");
        using Self = std::conditional_t<IsStatic, void, T>;
        constexpr std::size_t offset = (IsStatic ? 0 : 1);
        const TypeInfo* valueType = nullptr;
        std::unique_ptr<MethodInfo> get;
        std::unique_ptr<MethodInfo> set;
        if constexpr (hasGetter) {
            using Tr = Internal::CallableTraits<G>;
            using Ret = typename Tr::Ret;
            valueType = TypeOf<Ret>();
            get = std::make_unique<MethodInfo>(
                "get_" + name, &_type, valueType, std::vector<ParameterInfo>{}, _access, IsStatic,
                [getter](const Any& target, void* self, const Any*) mutable -> Any {
                    if constexpr (IsStatic) {
                        return Internal::BoxResult<Ret>(std::invoke(getter), target);
                    } else {
                        return Internal::BoxResult<Ret>(std::invoke(getter, *static_cast<T*>(self)), target);
                    }
                });
        }
        if constexpr (hasSetter) {
            using Tr = Internal::CallableTraits<S>;
            using Args = typename Tr::Args;
            constexpr std::size_t off = Tr::isMember ? 0 : offset;
            using V = std::tuple_element_t<off, Args>;
            if (!valueType) valueType = TypeOf<V>();
            std::vector<ParameterInfo> params;
            params.emplace_back(TypeOf<V>(), "value", 0);
            set = std::make_unique<MethodInfo>(
                "set_" + name, &_type, TypeOf<void>(), std::move(params), _access, IsStatic,
                [setter](const Any& target, void* self, const Any* args) mutable -> Any {
                    return Internal::InvokeWith<S, Args, off>(setter, static_cast<Self*>(self), target, args,
                                                              std::make_index_sequence<1>{});
                });
        }
        auto property = std::make_unique<PropertyInfo>(std::move(name), &_type, valueType, std::move(get), std::move(set));
        if constexpr (hasGetter) {
            using Ret = typename Internal::CallableTraits<G>::Ret;
            using U = std::remove_cvref_t<Ret>;
            if constexpr (std::is_lvalue_reference_v<Ret> && Internal::HasInPlaceForm<U>) {
                property->SetInPlaceReader([getter](const Any& target, void* self) mutable -> Any {
                    if constexpr (IsStatic) {
                        return Internal::BoxInPlace<U>(std::invoke(getter), target);
                    } else {
                        return Internal::BoxInPlace<U>(std::invoke(getter, *static_cast<T*>(self)), target);
                    }
                });
            }
        }
        AddMember(std::move(property));
        return *this;
    }

    TypeInfo& _type;
    MemberAccess _access = MemberAccess::Public;
    MemberInfo* _last = nullptr;
};

namespace Internal {



// The defaults every described C++ type starts from, before its own description runs.
template <class T>
void DescribeDefaults(TypeInfo& type) {
    BuilderAccess::SetCppType(type, &typeid(T));
    TypeOps& ops = BuilderAccess::Ops(type);
    if constexpr (IsInlineValue<T>) {
        BuilderAccess::SetFlags(type, TypeInfo::InlineFlag | TypeInfo::ByCopyFlag | TypeInfo::ValueTypeFlag |
                                          TypeInfo::SealedFlag);
    }
    if constexpr (std::is_abstract_v<T>) BuilderAccess::SetFlags(type, TypeInfo::AbstractFlag);
    if constexpr (std::is_enum_v<T>) {
        BuilderAccess::SetFlags(type, TypeInfo::EnumFlag);
        BuilderAccess::SetEnumUnderlying(type, TypeOf<std::underlying_type_t<T>>());
        BuilderAccess::SetBase(type, BuilderAccess::EnumType());
    } else if constexpr (IsInlineValue<T>) {
        BuilderAccess::SetBase(type, BuilderAccess::ValueTypeType());
    } else {
        BuilderAccess::SetBase(type, ObjectType());
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if constexpr (IsInlineValue<T>) {
            ops.create = [] { return Any(T{}); };
        } else {
            const TypeInfo* self = &type;
            ops.create = [self] {
                if (self->IsByCopy()) {
                    if constexpr (std::is_copy_constructible_v<T>) return Any(T{});
                }
                return Any::Shared(std::make_shared<T>());
            };
        }
    }
    if constexpr (!IsContainer<T>::value && !std::is_same_v<T, Any>) {
        const TypeInfo* self = &type;
        ops.arrayType = [self]() -> const TypeInfo* {
            if (self->IsByCopy()) {
                if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
                    return TypeOf<Array<T>>();
                }
                return nullptr;
            }
            return TypeOf<Array<std::shared_ptr<T>>>();
        };
    }
    ops.toText = [](const Any& value) -> std::string {
        const T* v = static_cast<const T*>(value.Data());
        if constexpr (std::is_enum_v<T>) {
            const auto n = static_cast<std::int64_t>(*v);
            if (const EnumValue* e = value.Type()->FindEnumValue(n)) return e->name;
            return std::to_string(n);
        } else if constexpr (std::is_same_v<T, bool>) {
            return *v ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Base::FormatArg(*v).ToString();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return *v;
        } else if constexpr (HasToStringMember<T>) {
            return std::string(v->ToString());
        } else {
            return value.Type()->ToString();
        }
    };
    ops.equals = [](const Any& a, const Any& b) -> bool {
        if constexpr (EqualityComparable<T>) {
            const T* x = a.TryGet<T>();
            const T* y = b.TryGet<T>();
            if (x && y) return *x == *y;
        }
        return a.ReferenceEquals(b);
    };
}

template <class T>
const TypeInfo* ObtainType() {
    TypeRegistry& registry = TypeRegistry::Instance();
    std::lock_guard<std::recursive_mutex> lock(registry.Lock());
    const TypeInfo* found = registry.Find(typeid(T));
    if (!found) {
        TypeInfo* type = registry.BeginDescribe(typeid(T), Base::DemangledName(typeid(T)));
        try {
            if constexpr (!std::is_void_v<T>) DescribeDefaults<T>(*type);
            TypeBuilder<T> builder(*type);
            if constexpr (HasReflect<T>) {
                T::Reflect(builder);
            } else if constexpr (HasDescription<T>) {
                TypeDescription<T>::Describe(builder);
            }
        } catch (...) {
            registry.EndDescribe(type);
            throw;
        }
        registry.EndDescribe(type);
        found = type;
    }
    if (registry.IsComplete(found)) TypeCache<T>::value.store(found, std::memory_order_release);
    return found;
}


}  // namespace Internal

// --- Built-in descriptions -------------------------------------------------------------------

#define CELLBLOCK_SCALAR_TYPE(CPP, NAME)                                          \
    template <>                                                                   \
    struct TypeDescription<CPP> {                                                 \
        static void Describe(TypeBuilder<CPP>& b) { Internal::BuilderAccess::DescribeScalar(b.Info(), NAME); } \
    };
CELLBLOCK_SCALAR_TYPE(bool, "Boolean")
CELLBLOCK_SCALAR_TYPE(std::uint8_t, "Byte")
CELLBLOCK_SCALAR_TYPE(std::int8_t, "SByte")
CELLBLOCK_SCALAR_TYPE(char16_t, "Char")
CELLBLOCK_SCALAR_TYPE(float, "Single")
CELLBLOCK_SCALAR_TYPE(double, "Double")
CELLBLOCK_SCALAR_TYPE(std::int16_t, "Int16")
CELLBLOCK_SCALAR_TYPE(std::int32_t, "Int32")
CELLBLOCK_SCALAR_TYPE(std::int64_t, "Int64")
CELLBLOCK_SCALAR_TYPE(std::uint16_t, "UInt16")
CELLBLOCK_SCALAR_TYPE(std::uint32_t, "UInt32")
CELLBLOCK_SCALAR_TYPE(std::uint64_t, "UInt64")
CELLBLOCK_SCALAR_TYPE(std::string, "String")
#undef CELLBLOCK_SCALAR_TYPE

template <>
struct TypeDescription<Base::Decimal> {
    static void Describe(TypeBuilder<Base::Decimal>& b) {
        b.ValueType();
        Internal::BuilderAccess::DescribeScalar(b.Info(), "Decimal");
    }
};
// The platform's date-and-time value.
template <>
struct TypeDescription<Base::DateTime> {
    static void Describe(TypeBuilder<Base::DateTime>& b);
};
template <>
struct TypeDescription<Any> {
    static void Describe(TypeBuilder<Any>& b);
};
template <>
struct TypeDescription<void> {
    static void Describe(TypeBuilder<void>& b);
};
template <>
struct TypeDescription<VoidType> {
    static void Describe(TypeBuilder<VoidType>& b);
};
template <>
struct TypeDescription<TypeInfo> {
    static void Describe(TypeBuilder<TypeInfo>& b);
};
template <>
struct TypeDescription<Attribute> {
    static void Describe(TypeBuilder<Attribute>& b);
};
template <>
struct TypeDescription<ParamArrayAttribute> {
    static void Describe(TypeBuilder<ParamArrayAttribute>& b);
};
template <>
struct TypeDescription<ObsoleteAttribute> {
    static void Describe(TypeBuilder<ObsoleteAttribute>& b);
};
template <>
struct TypeDescription<JsonPropertyAttribute> {
    static void Describe(TypeBuilder<JsonPropertyAttribute>& b);
};
template <>
struct TypeDescription<JsonIgnoreAttribute> {
    static void Describe(TypeBuilder<JsonIgnoreAttribute>& b);
};

namespace Internal {
template <class C, class E>
void DescribeGetEnumerator(TypeBuilder<C>& b);
}  // namespace Internal

// List<T>.
template <class T>
struct TypeDescription<std::vector<T>> {
    static void Describe(TypeBuilder<std::vector<T>>& b) {
        using L = std::vector<T>;
        b.Name("System.Collections.Generic", "List`1").template GenericArguments<T>();
        Internal::BuilderAccess::DescribeCollection(b.Info(), TypeOf<T>(), true);
        auto& ops = Internal::BuilderAccess::Ops(b.Info());
        ops.length = [](const void* self) { return static_cast<const L*>(self)->size(); };
        if constexpr (!std::is_same_v<T, bool>) {
            ops.getItem = [](const Any& list, const void* self, std::size_t i) -> Any {
                const L& l = *static_cast<const L*>(self);
                if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
                return Internal::BoxResult<const T&>(l[i], list);
            };
            ops.setItem = [](void* self, std::size_t i, const Any& value) {
                L& l = *static_cast<L*>(self);
                if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
                Internal::ArgHolder<T> v(value);
                l[i] = v.Get();
            };
        }
        ops.removeAt = [](void* self, std::size_t i) {
            L& l = *static_cast<L*>(self);
            if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
            l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        };
        b.Property("Count", [](const L& l) { return static_cast<std::int32_t>(l.size()); });
        if constexpr (std::is_copy_constructible_v<T>) {
            b.Method("Add", [](L& l, const T& item) { l.push_back(item); }, {"item"});
        }
        auto at = [](const L& l, std::int32_t index) -> std::size_t {
            if (index < 0 || static_cast<std::size_t>(index) >= l.size())
                throw Base::ArgumentOutOfRangeException("index");
            return static_cast<std::size_t>(index);
        };
        if constexpr (std::is_same_v<T, bool>) {
            b.Indexer(
                "Item", [at](const L& l, std::int32_t index) -> bool { return l[at(l, index)]; },
                [at](L& l, std::int32_t index, bool value) { l[at(l, index)] = value; }, {"index"});
        } else if constexpr (std::is_copy_assignable_v<T>) {
            b.Indexer(
                "Item", [at](const L& l, std::int32_t index) -> const T& { return l[at(l, index)]; },
                [at](L& l, std::int32_t index, const T& value) { l[at(l, index)] = value; }, {"index"});
        }
        Internal::DescribeGetEnumerator<L, T>(b);
    }
};

// Dictionary<K, V>.
template <class K, class V>
struct TypeDescription<Dictionary<K, V>> {
    static void Describe(TypeBuilder<Dictionary<K, V>>& b) {
        using D = Dictionary<K, V>;
        b.Name("System.Collections.Generic", "Dictionary`2").template GenericArguments<K, V>({"TKey", "TValue"});
        Internal::BuilderAccess::DescribeDictionary(b.Info(), TypeOf<K>(), TypeOf<V>());
        auto& ops = Internal::BuilderAccess::Ops(b.Info());
        ops.forEachEntry = [](const Any& map, const void* self, const TypeOps::EntryVisitor& visit) {
            for (const auto& [key, value] : *static_cast<const D*>(self))
                visit(Internal::BoxResult<const K&>(key, map), Internal::BoxResult<const V&>(value, map));
        };
        if constexpr (std::is_same_v<K, std::string> || std::is_same_v<V, std::string>) {
            ops.forEachEntryInPlace = [](const Any& map, const void* self, const TypeOps::EntryVisitor& visit) {
                for (const auto& [key, value] : *static_cast<const D*>(self))
                    visit(Internal::BoxInPlace<K>(key, map), Internal::BoxInPlace<V>(value, map));
            };
        }
        if constexpr (std::is_copy_constructible_v<K> && std::is_copy_constructible_v<V>) {
            ops.setEntry = [](void* self, const Any& key, const Any& value) {
                Internal::ArgHolder<K> k(key);
                Internal::ArgHolder<V> v(value);
                static_cast<D*>(self)->Set(k.Get(), v.Get());
            };
        }
        ops.count = [](const void* self) { return static_cast<const D*>(self)->Count(); };
        if constexpr (std::is_copy_constructible_v<K>) {
            ops.removeKey = [](void* self, const Any& key) {
                Internal::ArgHolder<K> k(key);
                return static_cast<D*>(self)->Remove(k.Get());
            };
        }
        b.Property("Count", [](const D& d) { return static_cast<std::int32_t>(d.Count()); });
        if constexpr (std::is_copy_constructible_v<K> && std::is_copy_assignable_v<V>) {
            b.Indexer(
                "Item", [](const D& d, const K& key) -> const V& { return d.At(key); },
                [](D& d, const K& key, const V& value) { d.Set(key, value); }, {"key"});
        }
        Internal::DescribeGetEnumerator<D, std::pair<K, V>>(b);
    }
};

// KeyValuePair<K, V>: a dictionary's entry.
template <class K, class V>
struct TypeDescription<std::pair<K, V>> {
    static void Describe(TypeBuilder<std::pair<K, V>>& b) {
        using P = std::pair<K, V>;
        b.ValueType();
        b.Name("System.Collections.Generic", "KeyValuePair`2").template GenericArguments<K, V>({"TKey", "TValue"});
        b.Property("Key", [](const P& p) -> const K& { return p.first; });
        b.Property("Value", [](const P& p) -> const V& { return p.second; });
    }
};

// List<T>+Enumerator and Dictionary<K, V>+Enumerator.
template <class C, class E>
struct TypeDescription<CollectionEnumerator<C, E>> {
    static void Describe(TypeBuilder<CollectionEnumerator<C, E>>& b) {
        using En = CollectionEnumerator<C, E>;
        b.Name("System.Collections.Generic", "Enumerator").template NestedIn<C>();
        b.Method("MoveNext", &En::MoveNext);
        b.Property("Current", &En::Current);
    }
};

namespace Internal {
// GetEnumerator of a collection C of E: an enumerator that keeps the collection's owner.
template <class C, class E>
void DescribeGetEnumerator(TypeBuilder<C>& b) {
    using En = CollectionEnumerator<C, E>;
    b.InvokerMethod("GetEnumerator", TypeOf<En>(), {}, false, [](const Any& target, void* self, const Any*) -> Any {
        return Any(En(std::shared_ptr<const C>(target.Owner(), static_cast<const C*>(self))));
    });
}
}  // namespace Internal

// T[] (and T[][] as an array of arrays).
template <class T>
struct TypeDescription<Array<T>> {
    static void Describe(TypeBuilder<Array<T>>& b) {
        using A = Array<T>;
        const TypeInfo* element = TypeOf<T>();
        Internal::BuilderAccess::DescribeArray(b.Info(), element);
        auto& ops = Internal::BuilderAccess::Ops(b.Info());
        ops.create = nullptr;
        ops.newArray = [](std::size_t n) { return Any(A(n)); };
        ops.length = [](const void* self) { return static_cast<const A*>(self)->Length(); };
        if constexpr (!std::is_same_v<T, bool>) {
            ops.getItem = [](const Any& array, const void* self, std::size_t i) -> Any {
                return Internal::BoxResult<const T&>((*static_cast<const A*>(self))[i], array);
            };
        } else {
            ops.getItem = [](const Any&, const void* self, std::size_t i) -> Any {
                return Any(static_cast<bool>((*static_cast<const A*>(self))[i]));
            };
        }
        ops.setItem = [](void* self, std::size_t i, const Any& value) {
            A& a = *static_cast<A*>(self);
            if (i >= a.Length()) throw Base::IndexOutOfRangeException();
            try {
                Internal::ArgHolder<T> v(value);
                a[i] = v.Get();
            } catch (const Base::ArgumentException&) {
                throw Base::InvalidCastException("Object cannot be stored in an array of this type.");
            }
        };
        ops.removeAt = [](void*, std::size_t) {
            throw Base::NotSupportedException("Collection was of a fixed size.");
        };
        b.Property("Length", [](const A& a) { return static_cast<std::int32_t>(a.Length()); });
        Internal::BuilderAccess::SetArrayTypeOf(element, &b.Info());
    }
};

// Nullable<T>.
template <class T>
struct TypeDescription<std::optional<T>> {
    static void Describe(TypeBuilder<std::optional<T>>& b) {
        Internal::BuilderAccess::SetFlags(b.Info(), TypeInfo::ValueTypeFlag | TypeInfo::ByCopyFlag | TypeInfo::SealedFlag);
        Internal::BuilderAccess::SetBase(b.Info(), Internal::BuilderAccess::ValueTypeType());
        b.Name("System", "Nullable`1").template GenericArguments<T>();
        Internal::BuilderAccess::SetNullable(b.Info(), TypeOf<T>());
    }
};

// Delegates of any signature: Action, Action`N and Func`N.
template <class R, class... A>
struct TypeDescription<std::function<R(A...)>> {
    static void Describe(TypeBuilder<std::function<R(A...)>>& b) {
        using F = std::function<R(A...)>;
        constexpr std::size_t n = sizeof...(A);
        b.Delegate();
        if constexpr (std::is_void_v<R>) {
            if constexpr (n == 0) {
                b.Name("System", "Action");
            } else {
                b.Name("System", "Action`" + std::to_string(n));
                b.template GenericArguments<A...>();
            }
        } else {
            b.Name("System", "Func`" + std::to_string(n + 1));
            if constexpr (n == 0) {
                b.template GenericArguments<R>({"TResult"});
            } else {
                b.template GenericArguments<A..., R>();
            }
        }
        b.Method("Invoke", [](F& f, A... args) -> R { return f(std::forward<A>(args)...); });
    }
};

}  // namespace Framework
