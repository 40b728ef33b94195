#pragma once
// An engine object that belongs to no scene: a texture, an audio clip, a text resource, an
// asset bundle. Made with AssetObject::Create and owned by the runtime like scene objects:
// held across frames through Handle<T>, destroyed with Object::Destroy (end of frame) or
// AssetObject::DestroyImmediate (at once, its data with it). Runtime::Reset frees them all.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Object.h"

namespace Engine {

class AssetObject : public Object {
public:
    const std::string& name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    // A new object of type T made from the arguments, owned by the runtime.
    template <class T, class... Args>
    static T* Create(Args&&... args) {
        static_assert(std::is_base_of_v<AssetObject, T>, "Create makes asset objects");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* object = owned.get();
        Adopt(std::move(owned));
        return object;
    }

    // Frees the object at once; nullptr and destroyed objects do nothing.
    static void DestroyImmediate(AssetObject* object);

protected:
    AssetObject() = default;

private:
    // Hands the object to the runtime's object table.
    static void Adopt(std::unique_ptr<AssetObject> object);
    std::string _name;
};

}  // namespace Engine
