/*
 * Gathers helpers for engine objects: cloning and destroying, copying members by reflection,
 * searching the hierarchy and adjusting transforms. Several searches share two templates, one over
 * direct children and one over a subtree, which take the name test as a lambda. Searches for a
 * contained text lower-case both sides first, while the others compare names exactly. Destruction
 * goes through DestroySafely and IsNull, which treat an object already scheduled for destruction
 * as gone. Returned pointers are raw and keep nothing alive.
 */
#include "framework/util/EngineHelper.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <utility>

#include "framework/app/AppVersion.h"
#include "framework/script/ScriptUtils.h"
#include "platform/base/Culture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace Framework {

using Engine::GameObject;
using Engine::Transform;

namespace {

// The invariant culture keeps name matching independent of the user's language settings.
std::string Lower(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

// An empty part is found in every text, so a search for "" matches each name it tests.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The subtree of the transform (itself, then the active descendants, depth first) through
// `visit`.
template <class Visit>
void WalkSubtree(const Transform* transform, Visit&& visit) {
    // The start is visited even when it is inactive, since the active test below applies to
    // children. The cast lets searches that take a const start return it as a mutable result.
    visit(const_cast<Transform*>(transform));
    // An inactive child is left out together with everything below it, even descendants whose own
    // flag is active.
    for (GameObject* child : transform->gameObject()->children())
        if (child->activeSelf()) WalkSubtree(child->transform(), visit);
}

// Collects matches in visiting order, a parent before its descendants. The start itself can be
// among them.
template <class Match>
std::vector<Transform*> SubtreeWhere(const Transform* transform, Match&& match) {
    std::vector<Transform*> found;
    if (transform == nullptr) return found;
    WalkSubtree(transform, [&](Transform* t) {
        if (match(t->name())) found.push_back(t);
    });
    return found;
}

// Looks at direct children alone and, unlike the subtree walk, includes the inactive ones.
template <class Match>
std::vector<Transform*> ChildrenWhere(const Transform* transform, Match&& match) {
    std::vector<Transform*> found;
    if (transform == nullptr) return found;
    for (GameObject* child : transform->gameObject()->children())
        if (match(child->name())) found.push_back(child->transform());
    return found;
}

}  // namespace

// ---- Play mode, diagnostics and memory ------------------------------------------------

bool EngineHelper::IsPlayingInEditorOrInBuild() { return AppVersion::IsPlaying(); }

void EngineHelper::ForceCrash() {
    // The abort is deferred to the next frame, so the caller returns first.
    QuorScript::ScriptUtils::CallNextFrame([] { std::abort(); });
}

void EngineHelper::GC() { Engine::Resources::UnloadUnusedAssets(); }

// ---- Instantiation and destruction ----------------------------------------------------

GameObject* EngineHelper::InstantiatePrefabClone(const GameObject* prefab, Transform* parent,
                                                 const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (prefab == nullptr) return nullptr;
    GameObject* clone = Engine::Object::Instantiate(prefab, parent, position, rotation);
    // The clone takes the prefab's exact name, so the exact-name searches here find it under that
    // name.
    clone->SetName(prefab->name());
    return clone;
}

GameObject* EngineHelper::InstantiatePrefabClone(const GameObject* prefab, Transform* parent,
                                                 std::vector<GameObject*>& list, const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation) {
    GameObject* clone = InstantiatePrefabClone(prefab, parent, position, rotation);
    // A null prefab adds nothing, so this call never puts a null entry in the list.
    if (clone != nullptr) list.push_back(clone);
    return clone;
}

void EngineHelper::DestroySafely(Engine::Object* object) {
    // An object already scheduled is left alone, so calling this twice schedules it once.
    if (!IsNull(object)) Engine::Object::Destroy(object);
}

void EngineHelper::DestroyChildren(Transform* transform) {
    if (transform == nullptr) return;
    // Runs from the last child to the first, so the remaining indices stay right whether or not a
    // destroyed child leaves the list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        // Checked on each pass: once the parent's own object is scheduled for destruction, the
        // loop stops.
        if (IsNull(transform->gameObject())) return;
        DestroySafely(transform->GetChild(i)->gameObject());
    }
}

void EngineHelper::DestroyChildren(GameObject* gameObject) {
    if (gameObject != nullptr) DestroyChildren(gameObject->transform());
}

// The pointer is read to ask for the schedule flag, so it must be null or still point to an
// existing object.
bool EngineHelper::IsNull(const Engine::Object* object) { return object == nullptr || object->IsDestroyScheduled(); }

// ---- Components -----------------------------------------------------------------------

void EngineHelper::CopyDeclaredMembers(const TypeInfo& type, const Any& target, const Any& source) {
    // Properties go first and fields second. Where a property's setter also changes a writable
    // declared field, the second pass puts the source's field value in place.
    for (const MemberInfo* member : type.DeclaredMembers()) {
        if (member->MemberType() != MemberTypes::Property || member->IsStatic()) continue;
        const auto* property = static_cast<const PropertyInfo*>(member);
        if (!property->CanWrite()) continue;
        // The try encloses a single property, so one that throws does not keep the rest from being
        // copied. The field pass has no such guard, and an exception there reaches the caller.
        try {
            property->SetValue(target, property->GetValue(source));
        } catch (...) {
            // A property that cannot be read or written is left as it is.
        }
    }
    for (const MemberInfo* member : type.DeclaredMembers()) {
        if (member->MemberType() != MemberTypes::Field || member->IsStatic()) continue;
        const auto* field = static_cast<const FieldInfo*>(member);
        if (field->IsInitOnly()) continue;  // a const member cannot take another value
        field->SetValue(target, field->GetValue(source));
    }
}

// ---- Hierarchy search -----------------------------------------------------------------

std::string EngineHelper::GetFullPath(const GameObject* gameObject) {
    if (gameObject == nullptr) return {};
    std::string path = gameObject->name();
    // Each ancestor is put in front: for C under B under A the path grows from "C" to "B/C" to
    // "A/B/C". There is no leading slash.
    for (const GameObject* p = gameObject->parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

GameObject* EngineHelper::FindGameObject(std::string_view name) {
    // Objects scheduled for destruction or carrying any hide flag are passed over. Among several
    // of the same name, the first in the runtime's order wins.
    for (GameObject* o : Engine::Runtime::GameObjects())
        if (!o->IsDestroyScheduled() && o->hideFlags() == Engine::HideFlags::None && o->name() == name) return o;
    return nullptr;
}

std::vector<GameObject*> EngineHelper::FindGameObjects(std::string_view name) {
    std::vector<GameObject*> found;
    for (GameObject* o : Engine::Runtime::GameObjects())
        if (!o->IsDestroyScheduled() && o->hideFlags() == Engine::HideFlags::None && o->name() == name)
            found.push_back(o);
    return found;
}

Transform* EngineHelper::FindChildContaining(const Transform* transform, std::string_view name) {
    const std::string part = Lower(name);
    if (transform == nullptr) return nullptr;
    // Case is ignored on both sides: "btn" finds a child named "CloseBTN". The first match in
    // child order is returned.
    for (GameObject* child : transform->gameObject()->children())
        if (Contains(Lower(child->name()), part)) return child->transform();
    return nullptr;
}

std::vector<Transform*> EngineHelper::FindChildren(const Transform* transform, std::string_view name) {
    return ChildrenWhere(transform, [&](const std::string& n) { return n == name; });
}

std::vector<Transform*> EngineHelper::FindChildrenContaining(const Transform* transform, std::string_view name) {
    const std::string part = Lower(name);
    return ChildrenWhere(transform, [&](const std::string& n) { return Contains(Lower(n), part); });
}

Transform* EngineHelper::FindChildRecursively(const Transform* transform, std::string_view name) {
    if (transform == nullptr) return nullptr;
    // Find is asked at this level before any child is entered, so its match here wins over one
    // deeper down. After that, the first child's whole branch is searched before the second
    // child's. The start's own name is not compared in this function.
    if (Transform* found = transform->Find(name)) return found;
    for (GameObject* child : transform->gameObject()->children())
        if (Transform* found = FindChildRecursively(child->transform(), name)) return found;
    return nullptr;
}

Transform* EngineHelper::FindChildRecursively(const Transform* transform, const std::vector<std::string>& names) {
    if (transform == nullptr) return nullptr;
    // A queue makes this breadth-first, beginning with the start itself, so a shallower match wins
    // whatever the order of the names. With names "A" and "B", a B one level down is returned
    // before an A two levels down. Inactive objects are searched too.
    std::deque<const Transform*> queue{transform};
    while (!queue.empty()) {
        const Transform* t = queue.front();
        queue.pop_front();
        for (const std::string& n : names)
            if (t->name() == n) return const_cast<Transform*>(t);
        for (GameObject* child : t->gameObject()->children()) queue.push_back(child->transform());
    }
    return nullptr;
}

// Follows the active-only walk, so it can miss an inactive object that FindChildRecursively would
// return.
std::vector<Transform*> EngineHelper::FindChildrenRecursively(const Transform* transform, std::string_view name) {
    return SubtreeWhere(transform, [&](const std::string& n) { return n == name; });
}

std::vector<Transform*> EngineHelper::FindChildrenRecursivelyContaining(const Transform* transform,
                                                                        std::string_view name) {
    const std::string part = Lower(name);
    return SubtreeWhere(transform, [&](const std::string& n) { return Contains(Lower(n), part); });
}

std::vector<Transform*> EngineHelper::FindChildrenRecursivelyContaining(const Transform* transform,
                                                                        std::vector<std::string>& names) {
    // Lower-cases the caller's own list in place; the caller sees the changed names afterwards.
    for (std::string& n : names) n = Lower(n);
    // A transform is added once even when several parts match its name. An empty list of names
    // matches nothing.
    return SubtreeWhere(transform, [&](const std::string& n) {
        const std::string lower = Lower(n);
        for (const std::string& part : names)
            if (Contains(lower, part)) return true;
        return false;
    });
}

Transform* EngineHelper::FindChildRecursively(const Engine::Scene& scene, std::string_view path) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        // The root is compared here because the transform overload does not test its own start.
        if (root->name() == path) return root->transform();
        if (Transform* found = FindChildRecursively(root->transform(), path)) return found;
    }
    return nullptr;
}

std::vector<Transform*> EngineHelper::FindChildrenRecursively(const Engine::Scene& scene, std::string_view path) {
    std::vector<Transform*> all;
    for (GameObject* root : scene.GetRootGameObjects()) {
        // No separate test of the root is needed, since the subtree walk begins with it. Matches
        // stay grouped by root, in the scene's root order.
        std::vector<Transform*> found = FindChildrenRecursively(root->transform(), path);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

bool EngineHelper::IsSceneLoaded(std::string_view name) {
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        if (Engine::SceneManager::GetSceneAt(i).name() == name) return true;
    return false;
}

// ---- Transforms -----------------------------------------------------------------------

void EngineHelper::Reset(Transform* transform, bool resetRot, bool resetScale) {
    if (transform == nullptr) return;
    // These are local values, so the transform moves to its parent's origin, not the world's.
    transform->SetLocalPosition(Engine::Vector3::zero());
    if (resetRot) transform->SetLocalRotation(Engine::Quaternion::identity());
    if (resetScale) transform->SetLocalScale(Engine::Vector3::one());
}

void EngineHelper::ResetToChildren(Transform* parent) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        std::vector<Transform*> grandchildren;
        // The grandchildren are detached with their world pose kept, so resetting the child does
        // not move them. With the parent at the origin, unrotated and unscaled, a child at x = 3
        // goes to 0 while its grandchild at world x = 5 stays at 5.
        while (child->childCount() > 0) {
            // Index 0 is taken each time because detaching removes that entry and the next one
            // moves up. The list keeps the original order for attaching them again.
            grandchildren.push_back(child->GetChild(0));
            grandchildren.back()->SetParent(nullptr, true);
        }
        Reset(child);
        for (Transform* grandchild : grandchildren) grandchild->SetParent(child, true);
    }
}

void EngineHelper::CopyCoordinates(Transform* target, const Transform* source, Engine::Space space, bool applyScale) {
    if (target == nullptr || source == nullptr) return;
    // Self copies the pose relative to the parent, so under different parents the two can end up
    // at different places in the world. The other branch matches the world pose.
    if (space == Engine::Space::Self) {
        target->SetLocalPosition(source->localPosition());
        target->SetLocalRotation(source->localRotation());
    } else {
        target->SetPositionAndRotation(source->position(), source->rotation());
    }
    // Scale is copied as a local value in both cases, so differing parent scales still show in the
    // world size.
    if (applyScale) target->SetLocalScale(source->localScale());
}

void EngineHelper::Copy(const Transform* source, Transform* target, bool applyParent) {
    if (source == nullptr || target == nullptr) return;
    // The parent is changed first, so the world pose set next is applied under the new parent.
    if (applyParent) target->SetParent(source->parent(), true);
    target->SetPosition(source->position());
    target->SetRotation(source->rotation());
    target->SetEulerAngles(source->eulerAngles());
}

void EngineHelper::SetPositionFromChildPos(Transform* transform, const Engine::Vector3& childWorldPos,
                                           const Engine::Vector3& worldPos) {
    if (transform == nullptr) return;
    // Keeps the offset between transform and child and moves both so that the child lands on
    // worldPos. With the transform at x = 10, the child at 12 and a target of 5, the result is 5 +
    // (10 - 12) = 3, which puts the child at 5.
    transform->SetPosition(worldPos + (transform->position() - childWorldPos));
}

Transform* EngineHelper::FindClosest(std::span<Transform* const> transforms, const Engine::Vector3& position) {
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Transform* t : transforms) {
        if (t == nullptr) continue;
        const float distance = Engine::Vector3::Distance(t->position(), position);
        // The null test lets the first usable transform win even at infinite distance. The strict
        // comparison keeps the earlier of two equally near ones.
        if (closest == nullptr || distance < best) {
            closest = t;
            best = distance;
        }
    }
    return closest;
}

Engine::Quaternion EngineHelper::ClampRotationAroundXAxis(Engine::Quaternion q, float min, float max) {
    // Dividing by w leaves x as the tangent of half the angle for a rotation about X alone. y and
    // z are divided too, so their proportion to w is kept.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    // The factor is 360/π: it doubles the half angle and converts it to degrees, the unit of min
    // and max. An x of 1 gives 90 degrees.
    float angleX = 114.59156f * std::atan(q.x);
    if (angleX < min) {
        angleX = min;
    } else if (angleX > max) {
        angleX = max;
    }
    // The factor π/360 goes back from degrees to the half angle in radians. An angle clamped from
    // 90 to 45 degrees gives tan(0.3927), about 0.414.
    q.x = std::tan(0.008726646f * angleX);
    return q;
}

void EngineHelper::SetLayerRecursively(GameObject* gameObject, int layer) {
    if (gameObject == nullptr) return;
    gameObject->SetLayer(layer);
    // Inactive children get the layer as well, at every depth.
    for (GameObject* child : gameObject->children()) SetLayerRecursively(child, layer);
}

}  // namespace Framework
