#pragma once
// A handler of the named events: a callable with an identity (so that it can be found again
// to be removed) and the two names the events write for it, its function's name and the
// simple name of the class that declares the function.
//
//   ev += trackedHandler<void(int)>(this, &Player::OnScore, "OnScore");  // a member function
//   ev += &OnAnyScore;                                                     // a plain function
//   trackedHandler<void(int)> h = [](int s) { ... };                      // a lambda: keep h
//   ev += h;  ...  ev -= h;
//
// Two handlers are equal when they call the same member function on the same object, or the
// same plain function; a handler made from a lambda or another callable object is equal
// only to its own copies. Copies share one record, so copying a handler is cheap.
//
// Names: a member function's handler is named by the caller and its class is the one that
// declares the function; a lambda's handler is named after the function the lambda is
// written in and that function's class; a plain function's names are empty unless given.

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/util/internal/HandlerNames.h"
#include "platform/base/Exception.h"

namespace TrackedEvents {

namespace Internal {
template <class M>
struct MemberClass;
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...)> {
    using Type = C;
};
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...) const> {
    using Type = C;
};
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...) noexcept> {
    using Type = C;
};
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...) const noexcept> {
    using Type = C;
};

template <class F>
concept FunctionPointer = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>;
}  // namespace Internal

template <class Signature>
class trackedHandler;

template <class R, class... A>
class trackedHandler<R(A...)> {
public:
    // No handler.
    trackedHandler() = default;
    trackedHandler(std::nullptr_t) {}

    // A lambda or another callable object, equal only to its own copies.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, trackedHandler> && !std::is_null_pointer_v<std::decay_t<F>> &&
                 !Internal::FunctionPointer<std::decay_t<F>> && std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
    trackedHandler(F&& callable) {
        Internal::HandlerNames names = Internal::NamesOfCallable(typeid(std::decay_t<F>));
        Make(std::forward<F>(callable), std::move(names.functionName), std::move(names.className), {});
    }
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, trackedHandler> && !Internal::FunctionPointer<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
    trackedHandler(F&& callable, std::string functionName, std::string className) {
        Make(std::forward<F>(callable), std::move(functionName), std::move(className), {});
    }

    // A plain function, equal to every handler of the same function; nullptr gives no handler.
    template <Internal::FunctionPointer F>
        requires std::is_invocable_r_v<R, F, A...>
    trackedHandler(F function, std::string functionName = {}, std::string className = {}) {
        if (function == nullptr) return;
        Make(function, std::move(functionName), std::move(className), CodeOf(function, nullptr));
    }

    // A member function called on `target`, equal to every handler of the same function on the
    // same object. A null target gives no handler.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, A...>
    trackedHandler(T* target, Method method, std::string functionName) {
        if (target == nullptr || method == nullptr) return;
        using Declaring = typename Internal::MemberClass<Method>::Type;
        const void* object = target;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const void*>(target);
        Make([target, method](A... args) -> R { return std::invoke(method, target, std::forward<A>(args)...); },
             std::move(functionName), Internal::SimpleClassName(typeid(Declaring)), CodeOf(method, object));
    }

    explicit operator bool() const { return _record != nullptr; }

    // Calling no handler is a NullReferenceException.
    R operator()(A... args) const {
        if (!_record) throw Base::NullReferenceException();
        return _record->call(std::forward<A>(args)...);
    }

    const std::string& functionName() const { return _record ? _record->functionName : Empty(); }
    const std::string& className() const { return _record ? _record->className : Empty(); }

    friend bool operator==(const trackedHandler& a, const trackedHandler& b) {
        if (a._record == b._record) return true;
        if (!a._record || !b._record) return false;
        return a._record->code.kind != nullptr && b._record->code.kind != nullptr && a._record->code == b._record->code;
    }

private:
    // What a plain or member function handler is: the function (and object) it calls.
    struct Code {
        const std::type_info* kind = nullptr;  // the pointer's type; none for callables
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        friend bool operator==(const Code& a, const Code& b) {
            return *a.kind == *b.kind && a.target == b.target && a.bytes == b.bytes;
        }
    };
    struct Record {
        std::function<R(A...)> call;
        std::string functionName;
        std::string className;
        Code code;
    };

    template <class P>
    static Code CodeOf(P pointer, const void* target) {
        static_assert(sizeof(P) <= sizeof(Code::bytes), "a function pointer larger than two words");
        Code code;
        code.kind = &typeid(P);
        code.target = target;
        std::memcpy(code.bytes.data(), &pointer, sizeof(P));
        return code;
    }

    template <class F>
    void Make(F&& callable, std::string functionName, std::string className, Code code) {
        _record = std::make_shared<const Record>(
            Record{std::function<R(A...)>(std::forward<F>(callable)), std::move(functionName), std::move(className), code});
    }

    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const Record> _record;
};

}  // namespace TrackedEvents
