/*
 * Builds view objects out of empty game objects, adding named children and components that the
 * views later look up by name. The Dress functions fill an object the caller already has, while
 * the Make functions return a new template. The Register functions walk a database or a list and
 * store a template under a resource path only where nothing loads from it yet. Child names and
 * child order are therefore a contract with the view classes, WeaponView above all.
 */
#include "game/views/ViewTemplates.h"

#include "game/flow/hud/DmgNumbers.h"
#include "game/flow/hud/Lifebar.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/views/ActorView.h"
#include "game/views/LookAtCamera.h"
#include "game/views/MissHitbox.h"
#include "game/views/PickupView.h"
#include "game/views/ProjectileView.h"
#include "game/views/WeaponView.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Text.h"
#include "sim/systems/data/WeaponData.h"

namespace Game {

namespace {

// Parents the new object before setting its active state, and sets that state explicitly either
// way, so callers choose only whether the part starts hidden.
Engine::GameObject* Child(Engine::GameObject* parent, const char* name, bool active = true) {
    Engine::GameObject* child = Engine::GameObject::Create(name);
    child->SetParent(parent);
    child->SetActive(active);
    return child;
}

// A part of the view's on-screen panels: a child with its rectangle.
Engine::GameObject* PanelChild(Engine::GameObject* parent, const char* name, bool active = true) {
    Engine::GameObject* child = Child(parent, name, active);
    child->AddComponent<Engine::RectLayout>();
    return child;
}

// The image sits on its own panel child, so each one has a rectangle that can be laid out apart
// from its siblings.
Engine::UI::Image* PanelImage(Engine::GameObject* parent, const char* name, const Engine::Color& colour) {
    auto* image = PanelChild(parent, name)->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

Engine::UI::Text* PanelText(Engine::GameObject* parent, const char* name, int size) {
    auto* text = PanelChild(parent, name)->AddComponent<Engine::UI::Text>();
    text->SetFontSize(size);
    return text;
}

// The bar over a remote actor, built as the display builds its bars (a second bar behind
// the main one, the label of the value or the nickname) with the armour icon a shield
// shows. Its holder is what the local actor's view hides.
void AddFloatingBar(Engine::GameObject* view) {
    // LookAtCamera goes on the holder and not on the bar, so everything below turns together and
    // hiding this one object hides the whole bar.
    Engine::GameObject* holder = PanelChild(view, "LifebarHolder");
    holder->AddComponent<LookAtCamera>();
    Engine::GameObject* object = PanelChild(holder, "Lifebar");
    auto* bar = object->AddComponent<Lifebar>();
    // The second bar is created before the main one and so comes earlier among the children. Keep
    // that order, since the main bar is meant to cover it.
    bar->secondBarImage = Engine::MakeHandle(PanelImage(object, "SecondBar", {1, 1, 1, 0.6f}));
    bar->barImage = Engine::MakeHandle(PanelImage(object, "Bar", {0.2f, 0.9f, 0.2f, 1}));
    bar->text = Engine::MakeHandle(PanelText(object, "Value", 28));
    Engine::UI::Image* armor = PanelImage(object, "Armor", Engine::Color::white());
    // Only the icon's object is switched off; the handle stored next still refers to it, so the
    // bar can show it later.
    armor->gameObject()->SetActive(false);
    bar->armor = Engine::MakeHandle(armor);
}

// The floating damage numbers' parent and their template (kept inactive: the pool hands
// out copies).
void AddDamageNumbers(Engine::GameObject* view) {
    // The panel and the template are siblings: the template stays outside the panel that turns
    // with the camera.
    PanelChild(view, "DmgPanel")->AddComponent<LookAtCamera>();
    Engine::GameObject* number = PanelChild(view, "DmgTemplate", false);
    number->AddComponent<Engine::UI::Text>()->SetFontSize(36);
    number->AddComponent<DmgNumbers>();
}

}  // namespace

// Adds the parts first and ActorView last, because ActorView binds these children by name.
// Renaming a child here breaks that binding without a compile error.
void ViewTemplates::DressActorView(Engine::GameObject& object) {
    Engine::GameObject* container = Child(&object, "CharacterContainer");
    container->AddComponent<Engine::SphereCollider>();
    Child(&object, "WeaponLookAt");
    Child(&object, "WeaponContainer");
    Child(&object, "BountyContainer", false);
    Child(&object, "ArrowRevenge", false);
    Child(&object, "ArrowChopper", false);
    // The target-lock panel: a reticle that plays its lock and unlock animations.
    MovingReticle::Make(Child(Child(&object, "ReticlePanel", false), "Reticle"));
    AddFloatingBar(&object);
    AddDamageNumbers(&object);
    // The effect a local cop's revenge copies in front of the camera.
    Child(&object, "FXRevenge", false)->AddComponent<Engine::ParticleSystem>();
    Engine::GameObject* missBox = Child(&object, "MissHitbox");
    auto* volume = missBox->AddComponent<Engine::SphereCollider>();
    volume->SetRadius(MissRadius);
    // The centre is raised by half the radius: with 1.5 it lies at height 0.75, so the sphere
    // reaches from -0.75 to 2.25 in the object's own space.
    volume->SetCenter({0, MissRadius / 2, 0});
    volume->SetIsTrigger(true);
    auto* miss = missBox->AddComponent<MissHitbox>();
    // The miss box needs to know whose view it serves, so the handle is made from the ActorView in
    // the same step that adds it.
    miss->_actorView = Engine::MakeHandle(object.AddComponent<ActorView>());
}

// The fill image is named by PickupView::FillName, so the view and this template share one
// spelling.
void ViewTemplates::DressPickupView(Engine::GameObject& object) {
    // The gather bar starts empty.
    PanelImage(PanelChild(&object, "GatherBar"), PickupView::FillName, {1, 0.85f, 0.2f, 1})->SetFillAmount(0);
    object.AddComponent<PickupView>()->SoundFXOnPickup = PickupSound;
}

void ViewTemplates::DressProjectileView(Engine::GameObject& object) {
    // The view's own defaults name no effect of the list: every impact would only log.
    // The shot's volume, on the shots' layer, moved with the view: the actors' miss boxes
    // hear it leave.
    object.SetLayer(MissHitbox::ShotLayer);
    auto* volume = object.AddComponent<Engine::SphereCollider>();
    volume->SetRadius(ShotRadius);
    volume->SetIsTrigger(true);
    auto* body = object.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the body follows the view's transform and is not pushed or
    // pulled by physics.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* view = object.AddComponent<ProjectileView>();
    view->FXOnEnvImpact = "FxImpactBulletFire";
    view->FXOnBodyImpact = "FxImpactBloodRed";
    view->SoundFXOnEnvImpact = ImpactSound;
}

// Declares the animator parameters from the three lists in the header; a parameter the views set
// must be in the list of its type. The later loops reuse the word name for the parameter, which
// hides the function's argument, already used by then.
Engine::GameObject* ViewTemplates::MakeCharacterModel(const std::string& name) {
    Engine::GameObject* model = Engine::GameObject::CreateTemplate(name);
    auto* animator = model->AddComponent<Engine::Animator>();
    for (const char* trigger : Triggers) animator->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* name : Floats) animator->AddParameter(name, Engine::AnimatorControllerParameterType::Float);
    for (const char* name : Bools) animator->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    Child(model, "Body")->AddComponent<Engine::SkinnedMeshRenderer>();
    // WeaponView::Configure searches for these two bones by name to hang the weapon on; without
    // them its constraints get no source.
    Child(model, "B_prop_R");
    Child(model, "B_prop_L");
    return model;
}

// Lays out the children that WeaponView finds by name. There is no "MuzzleEmitter" here, so shots
// of these weapons show the flash object instead of particles.
Engine::GameObject* ViewTemplates::MakeWeapon(const std::string& weaponId) {
    Engine::GameObject* weapon = Engine::GameObject::CreateTemplate(weaponId);
    auto* view = weapon->AddComponent<WeaponView>();
    view->weaponID = weaponId;
    view->SoundFXOnShoot = ShotSound(weaponId);
    // A full turn as the range lets each flash appear at a different roll.
    view->muzzleRotationRange = {0, 360};
    Child(weapon, "Mesh");
    Engine::GameObject* muzzle = Child(weapon, "Muzzle");
    // Must stay the first child of the muzzle: WeaponView::HandleMuzzle takes child 0 as the
    // flash, whatever its name.
    Child(muzzle, "Flash", false);
    Child(weapon, "CaseEmitter")->AddComponent<Engine::ParticleSystem>();
    MovingReticle::Make(Child(weapon, "Reticle", false));
    // The two constraints get their sources only in WeaponView::Configure, once the weapon has an
    // owner.
    Child(weapon, "Grip")->AddComponent<Engine::ParentConstraint>();
    Child(weapon, "Aim")->AddComponent<Engine::LookAtConstraint>();
    return weapon;
}

int ViewTemplates::RegisterWeapons(const Lockstep::AssetDatabase& assets) {
    int made = 0;
    // Ids start at 1 and run up to and including the count: 3 assets means ids 1, 2 and 3. The
    // cast gives null for assets that are not weapon data, and those are skipped.
    for (int32_t id = 1; id <= static_cast<int32_t>(assets.Count()); ++id) {
        const auto* data = dynamic_cast<const Match::WeaponData*>(assets.FindById(id));
        if (data == nullptr) continue;
        const std::string path = "PREFABS/Weapons/" + data->Guid();
        // A resource that already loads wins, so a real model is not replaced, and it does not add
        // to the returned count.
        if (Engine::Resources::Load(path) != nullptr) continue;
        Engine::Resources::Register(path, MakeWeapon(data->Guid()));
        ++made;
    }
    return made;
}

}  // namespace Game

namespace Game {

int ViewTemplates::RegisterEffects(const FXList& list) {
    int made = 0;
    for (const FXResource& fx : list.availableFXs) {
        // Folder and name are joined with no separator, so pathRelative has to bring its own
        // trailing slash.
        const std::string path = list.pathRelative + fx.name;
        if (Engine::Resources::Load(path) != nullptr) continue;
        Engine::GameObject* effect = Engine::GameObject::CreateTemplate(fx.name);
        effect->AddComponent<Engine::ParticleSystem>();
        Engine::Resources::Register(path, effect);
        ++made;
    }
    return made;
}

}  // namespace Game
