#pragma once
// Functions that produce a value, without a name (SupplierFunc) or for a name
// (NamedSupplierFunc), and Supplier, a pair of such functions.
//
//   Supplier<int> s = [] { return 7; };          // DefaultFunc
//   Supplier<int> n = [](const std::string& name) { return int(name.size()); };
//   n.MakeDefault();                             // 0: DefaultSupplier, the default of int

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/Exception.h"

namespace Varnok::Core {

template <class TResult>
using SupplierFunc = std::function<TResult()>;
template <class TResult>
using NamedSupplierFunc = std::function<TResult(const std::string& name)>;

template <class T>
struct Supplier {
    SupplierFunc<T> DefaultFunc;
    NamedSupplierFunc<T> NamedFunc;

    Supplier() = default;
    // From a function without a name: that DefaultFunc and no NamedFunc.
    template <class F>
        requires(std::is_invocable_r_v<T, F&> && !std::is_invocable_v<F&, const std::string&>)
    Supplier(F&& f) : DefaultFunc(std::forward<F>(f)) {}
    // From a function of a name: DefaultSupplier as DefaultFunc and that NamedFunc.
    template <class F>
        requires std::is_invocable_r_v<T, F&, const std::string&>
    Supplier(F&& f) : DefaultFunc(DefaultSupplier()), NamedFunc(std::forward<F>(f)) {}

    // One shared function returning the default of T.
    static const SupplierFunc<T>& DefaultSupplier() {
        static const SupplierFunc<T> supplier = [] { return T{}; };
        return supplier;
    }

    explicit operator SupplierFunc<T>() const { return DefaultFunc; }
    explicit operator NamedSupplierFunc<T>() const { return NamedFunc; }

    // DefaultFunc's result, or the default of T without one.
    T MakeDefault() const { return DefaultFunc ? DefaultFunc() : DefaultSupplier()(); }
    // NamedFunc's result for the name; without a NamedFunc a NullReferenceException.
    T MakeNamed(const std::string& name) const {
        if (!NamedFunc) throw Base::NullReferenceException();
        return NamedFunc(name);
    }
};

}  // namespace Varnok::Core
