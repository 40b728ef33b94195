#pragma once
// The component classes the engine can make by their C++ type, for code that knows a class
// only at run time (a type found by name in a registry above the engine):
//
//   ComponentTypes::Register<Carousel>();                 // once, where the class is described
//   Component* c = gameObject->AddComponent(typeid(Carousel));
//
// A registered class is made with its parameterless constructor. Registering a class again
// changes nothing. Main thread only.

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;

class ComponentTypes {
public:
    using Maker = std::unique_ptr<Component> (*)();

    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component class is a Component with a parameterless constructor");
        Register(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    static void Register(const std::type_info& type, Maker maker);
    static bool IsRegistered(const std::type_info& type);
    // A new component of the class, or nullptr when the class is not registered.
    static std::unique_ptr<Component> Make(const std::type_info& type);
};

}  // namespace Engine
