/*
 * Adds the toolkit's layout records, enumerations, elements and behaviours to the type registry
 * and connects them to the script system, the prefab cache and the element factory. Registration
 * runs in a fixed order: game data, types, layout keys, script lookups, then element classes with
 * their default prefabs and makers. Two helpers turn the event tables of EventMethodDispatcher
 * into the shapes the script side asks for: one gives a whole table by element type, the other a
 * single event by record and function name. Both answer nullopt when there is no table, which a
 * caller can tell apart from an empty list.
 */
#include "framework/ui/toolkit/ToolkitModule.h"

#include <mutex>

#include "framework/data/DataModule.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/GUIProcessor.h"
#include "framework/ui/toolkit/model/LayoutModelCodec.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourFast.h"
#include "framework/ui/toolkit/elements/QRWBehaviorEventAttribute.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWColor.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/editors/FontInfo.h"
#include "framework/ui/toolkit/model/editors/QRWColor.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWPrefab.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/toolkit/widgets/QRWSprite.h"
#include "framework/ui/toolkit/widgets/QRWToggle.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/widgets/QRWSkeleton.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"

namespace Framework::QuorWin {

namespace {

// The programs' view of an element type's event table.
std::optional<std::vector<QuorScript::QuorScriptBaseProgram::ElementEvent>> ElementEvents(const TypeInfo* elementType) {
    const EventMethodDispatcher::EventMap* events = EventMethodDispatcher::GetEventMethods(elementType);
    if (!events) return std::nullopt;
    std::vector<QuorScript::QuorScriptBaseProgram::ElementEvent> out;
    // The table is a map sorted by name, so the list comes out alphabetically and not in the order
    // of registration: OnActivated, OnClick, OnDataBind, OnDeactivated, OnDestroy, OnInit for an
    // element with only the common events.
    for (const auto& [key, description] : *events) {
        // This is a view into the description's own list, valid here because the table's shared
        // pointer keeps the description alive.
        auto types = description->ParametersType();
        out.push_back({key, description->EventName(), {types.begin(), types.end()}});
    }
    return out;
}

// The compiler's view of a layout record's events: the event of that name of the record
// type's table (the element context is the record compiling its script).
std::optional<QuorScript::QuorScriptCompiler::ElementEventSignature> ModelEventSignature(const void* elementContext,
                                                                                       std::string_view functionName) {
    if (!elementContext) return std::nullopt;
    // The cast from void checks and adjusts nothing, so the context must have been passed as a
    // pointer to QRWElementModel itself.
    const auto* model = static_cast<const QRWElementModel*>(elementContext);
    // The table is looked up by the type typeid reports for the record, not by a name stored in
    // it. The match is exact: a record type derived from one with a table does not inherit that
    // table.
    const EventMethodDispatcher::EventMap* events =
        EventMethodDispatcher::GetModelEventMethods(TypeRegistry::Instance().Find(typeid(*model)));
    if (!events) return std::nullopt;
    auto it = events->find(functionName);
    // A function whose name is not an event's is an ordinary script function, so it gets no
    // signature. The comparison is case-sensitive.
    if (it == events->end()) return std::nullopt;
    // The text carries short type names, while the list filled below carries full names in the
    // same parameter order. For OnClick that is two entries, the sender's type and then the
    // window's.
    QuorScript::QuorScriptCompiler::ElementEventSignature signature{it->second->ToString(), {}};
    // Each parameter type is dereferenced here, so it must not be null, although ToString accepts
    // a null one and prints a question mark for it.
    for (const TypeInfo* type : it->second->ParametersType()) signature.parameterTypeFullNames.push_back(type->FullName());
    return signature;
}

}  // namespace

// Concurrent first callers wait in call_once until the running registration has finished, so the
// registrations are complete for each caller on return. If the lambda throws, the flag stays unset
// and the next call runs the whole list again from the top.
void RegisterToolkitModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        Data::RegisterDataModule();
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        // Base records stand ahead of those derived from them: QRWElementModel comes before the
        // reference, skeleton and toggle records, and QRWContainerModel before the scroll area,
        // scroll bar and sprite records.
        AddType<QRWBehaviorModel>(m);
        AddType<QRWElementModel>(m);
        AddType<QRWContainerModel>(m);
        AddType<QRWButtonModel>(m);
        AddType<QRWImageModel>(m);
        AddType<QRWLabelModel>(m);
        AddType<QRWEditTextModel>(m);
        AddType<QRWProgressBarModel>(m);
        AddType<QRWScrollAreaModel>(m);
        AddType<QRWScrollBarModel>(m);
        AddType<QRWSpriteModel>(m);
        AddType<QRWPrefabModel>(m);
        AddType<QRWReferenceModel>(m);
        AddType<QRWSkeletonModel>(m);
        AddType<QRWToggleModel>(m);
        AddType<QRWTextAlignment>(m);
        AddType<QRWLabelOverflow>(m);
        AddType<QRWLabelEffect>(m);
        AddType<QRWStretch>(m);
        AddType<QRWLabelVerticalAlign>(m);
        AddType<QRWInputType>(m);
        AddType<QRWKeyboardType>(m);
        AddType<QRWValidationType>(m);
        AddType<QRWReturnKeyBehaviour>(m);
        AddType<QRWScrollMovement>(m);
        AddType<QRWAnchorPoint>(m);
        AddType<QRWScrollBarDirection>(m);
        AddType<QRWCameraMode>(m);
        AddType<QRWColor>(m);
        // This is a different type from the QRWColor added just above; only the Editors namespace
        // separates them, so the qualifier must stay.
        AddType<Editors::QRWColor>(m);
        AddType<Editors::FontInfo>(m);
        AddType<QRWElement>(m);
        AddType<QRWContainer>(m);
        AddType<QRWSkeleton>(m);
        AddType<QRWLabel>(m);
        AddType<QRWButton>(m);
        AddType<QRWProgressBar>(m);
        AddType<QRWToggle>(m);
        AddType<QRWEditText>(m);
        AddType<QRWImage>(m);
        AddType<QRWSprite>(m);
        AddType<QRWPrefab>(m);
        AddType<QRWScrollArea>(m);
        AddType<QRWScrollContent>(m);
        AddType<QRWScrollBar>(m);
        AddType<QRWBehaviorEventAttribute>(m);
        AddType<QRWAbstractBehaviour>(m);
        AddType<QRWAbstractBehaviourFast>(m);
        AddType<GUIProcessor>(m);
        // Fills in keys on the records and enumerations, so it comes after they have been added to
        // the module.
        LayoutModelCodec::RegisterKeys();
        // Both lookups read the dispatcher's tables at the time of each call, so installing them
        // before the element classes below are registered fixes no early snapshot.
        QuorScript::QuorScriptBaseProgram::SetElementEventsLookup(ElementEvents);
        QuorScript::QuorScriptCompiler::SetElementEventLookup(ModelEventSignature);
        QRWElement::RegisterClass<QRWElement>();
        QRWElement::RegisterClass<QRWContainer>();
        QRWElement::RegisterClass<QRWSkeleton>();
        QRWElement::RegisterClass<QRWLabel>();
        QRWElement::RegisterClass<QRWButton>();
        // These names are the ones DefaultElementTemplates registers its templates under, so a
        // name changed here has to change there too.
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWLabel), "QuorWin_Label");
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWButton), "QuorWin_Button");
        QRWElement::RegisterClass<QRWProgressBar>();
        QRWElement::RegisterClass<QRWToggle>();
        QRWElement::RegisterClass<QRWPrefab>();
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWPrefab), "QuorWin_Prefab");
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWProgressBar), "QuorWin_ProgressBar");
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWToggle), "QuorWin_Toggle");
        // Ties a record type to the function that makes its element and to the element type that
        // results: a QRWProgressBarModel yields a QRWProgressBar. The three arguments have to name
        // the same pair.
        QRWFactory::Register(
            typeid(QRWProgressBarModel), [](const auto& m) { return QRWElement::Make<QRWProgressBar>(m); },
            typeid(QRWProgressBar));
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<QRWToggle>(m); }, typeid(QRWToggle));
        QRWElement::RegisterClass<QRWEditText>();
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWEditText), "QuorWin_EditText");
        QRWElement::RegisterClass<QRWImage>();
        QRWElement::RegisterClass<QRWSprite>();
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWImage), "QuorWin_Image");
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWSprite), "QuorWin_Sprite");
        QRWFactory::Register(
            typeid(QRWImageModel), [](const auto& m) { return QRWElement::Make<QRWImage>(m); }, typeid(QRWImage));
        QRWFactory::Register(
            typeid(QRWSpriteModel), [](const auto& m) { return QRWElement::Make<QRWSprite>(m); }, typeid(QRWSprite));
        QRWFactory::Register(
            typeid(QRWPrefabModel), [](const auto& m) { return QRWElement::Make<QRWPrefab>(m); }, typeid(QRWPrefab));
        QRWElement::RegisterClass<QRWScrollArea>();
        // The scroll content is registered as a class but, unlike the area and the bar, is given
        // no default prefab of its own here.
        QRWElement::RegisterClass<QRWScrollContent>();
        QRWElement::RegisterClass<QRWScrollBar>();
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWScrollArea), "QuorWin_ScrollArea");
        PrefabCacheManager::SetDefaultPrefab(typeid(QRWScrollBar), "QuorWin_ScrollBar");
    });
}

}  // namespace Framework::QuorWin
