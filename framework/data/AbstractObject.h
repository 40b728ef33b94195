/*
 * Pairs a value of type T with a type name kept beside it, behind an interface that lets code hold
 * such objects without knowing T. The subscription methods are there to satisfy that interface;
 * SetContent replaces the value and calls no handler.
 */
#pragma once
// A wrapped value with the name of its real type. It takes change subscriptions and keeps
// none: it raises no change notifications.

#include <functional>
#include <string>

#include "core/util/Registration.h"

namespace Framework::Data {

class IAbstractObject {
public:
    using PropertyChangedHandler = std::function<void(const void* sender, const std::string& propertyName)>;
    virtual ~IAbstractObject() = default;
    virtual void AddPropertyChanged(PropertyChangedHandler handler) = 0;
    virtual void RemovePropertyChanged(PropertyChangedHandler handler) = 0;

    static void Reflect(TypeBuilder<IAbstractObject>& t) { t.Name("Framework.Data", "IAbstractObject").Interface(); }
};

template <class T>
class AbstractObject : public IAbstractObject {
public:
    std::string RealType;

    // Refers to the stored value itself, so a later SetContent changes what a kept reference
    // shows.
    const T& Content() const { return realData; }
    void SetContent(T value) { realData = std::move(value); }

    void AddPropertyChanged(PropertyChangedHandler) override {}
    void RemovePropertyChanged(PropertyChangedHandler) override {}

    static void Reflect(TypeBuilder<AbstractObject>& t) {
        // The "`1" suffix is the .NET form for a generic type of one parameter.
        t.Name("Framework.Data", "AbstractObject`1")
            .template GenericArguments<T>()
            .template Implements<IAbstractObject>()
            .template Constructor<>()
            .Field("RealType", &AbstractObject::RealType)
            .Property("Content", &AbstractObject::Content, &AbstractObject::SetContent);
    }

private:
    // Value-initialised: a number starts at 0, a pointer at null.
    T realData{};
};

}  // namespace Framework::Data
