/*
 * Finds objects and texts by path in a list of entries held in the runtime state. An entry names
 * its object by id, so one that has been destroyed resolves to nullptr. A text entry also keeps
 * its text, from which Load by kind makes a TextAsset when no live one is there.
 */
#include "platform/engine/Resources.h"

#include <algorithm>

#include "platform/base/File.h"
#include "platform/engine/Font.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

Internal::ResourceEntry* FindEntry(std::string_view path) {
    for (auto& e : Internal::State().resources)
        if (e.path == path) return &e;
    return nullptr;
}

Internal::ResourceEntry& EntryFor(const std::string& path) {
    if (Internal::ResourceEntry* e = FindEntry(path)) return *e;
    return Internal::State().resources.emplace_back(Internal::ResourceEntry{path, {}, false, {}});
}

}  // namespace

void Resources::Register(const std::string& path, Object* object) {
    if (object == nullptr) {
        std::erase_if(Internal::State().resources, [&](const auto& e) { return e.path == path; });
        return;
    }
    Internal::ResourceEntry& entry = EntryFor(path);
    // The text fields are reset too, or an entry that once held a text would produce a TextAsset
    // after its object is gone.
    entry.object = object->Id();
    entry.isText = false;
    entry.text.clear();
}

void Resources::RegisterText(const std::string& path, std::string text) {
    Internal::ResourceEntry& entry = EntryFor(path);
    // Dropping the old id makes the next load build an asset from the new text instead of
    // returning the earlier one.
    entry.object = {};
    entry.isText = true;
    entry.text = std::move(text);
}

std::uint64_t Resources::loadCount() { return Internal::State().resourceLoads; }

GameObject* Resources::Load(std::string_view path) {
    ++Internal::State().resourceLoads;
    const Internal::ResourceEntry* entry = FindEntry(path);
    // This form makes no TextAsset: a path holding a text gives nullptr here, yet still counts as
    // a load.
    return entry != nullptr ? dynamic_cast<GameObject*>(ResolveObject(entry->object)) : nullptr;
}

Object* Resources::Load(std::string_view path, ObjectKind kind) {
    ++Internal::State().resourceLoads;
    Internal::ResourceEntry* entry = FindEntry(path);
    if (entry == nullptr) return nullptr;
    Object* object = ResolveObject(entry->object);
    if (object == nullptr && entry->isText && (kind == ObjectKind::TextAsset || kind == ObjectKind::Object)) {
        auto* text = AssetObject::Create<TextAsset>(entry->text);
        text->SetName(Base::Path::GetFileName(entry->path));
        // The id is remembered, so later loads return this same asset until it is destroyed.
        entry->object = text->Id();
        object = text;
    }
    return IsOfKind(object, kind) ? object : nullptr;
}

std::shared_ptr<LoadRequest> Resources::LoadAsync(std::string_view path, ObjectKind kind) {
    // The load happens right here, and the request is built with its result already known.
    return std::make_shared<LoadRequest>(Load(path, kind));
}

Font* Resources::GetBuiltinFont(std::string_view name) {
    static constexpr std::string_view builtin = "Arial.ttf";
    if (name != builtin) return nullptr;
    Internal::RuntimeState& state = Internal::State();
    if (auto* font = dynamic_cast<Font*>(ResolveObject(state.builtinFont))) return font;
    Font* font = AssetObject::Create<Font>(std::string(builtin));
    state.builtinFont = font->Id();
    return font;
}

void Resources::UnloadAsset(Object* object) {
    // The cast lets nullptr and objects that are not assets fall through untouched.
    if (auto* asset = dynamic_cast<AssetObject*>(object)) AssetObject::DestroyImmediate(asset);
}

void Resources::UnloadUnusedAssets() {
    // A text entry may have no object simply because it was not loaded yet, so that is no reason
    // to drop it.
    std::erase_if(Internal::State().resources,
                  [](const auto& e) { return !e.isText && ResolveObject(e.object) == nullptr; });
}

}  // namespace Engine
