#pragma once
// The element function library that window scripts call by name (every public overload is
// described in the type registry, so the script binder picks the overload by the kind of the
// first argument). Most functions come as a family over the target's kind:
//   - an element: its own properties change and, where stated, its scene object; layout
//     values mark the element stale (MarkUpdatedNeeded) for the next pass;
//   - a scene object, a transform or a widget: only the transform or the components change.
// A null target does nothing (or answers none, false, the empty text). The functions keep no
// state; main thread only.
//
// The families live in one file each: state and geometry (UIUtilsGeometry.cpp), colours
// (UIUtilsColors.cpp), creation and lookup (UIUtilsCreation.cpp), content arrangement and
// list binding (UIUtilsArrangement.cpp), timer, download and click bindings (UIUtilsBindings.cpp).
//
// Colours come as engine colours, Color3Data and Color4Data records (channels 0 to 255; a
// null Color3Data does nothing, a null Color4Data is white), colour texts (parsed as the
// toolkit parses them; a null or empty text does nothing, an unparsable one is white) and
// QRWColor values. Elements store colours as texts: the HTML form (six upper-case digits,
// no prefix), or the toolkit form ("0x" and six digits) for a QRWColor.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Color.h"
#include "platform/widgets/KitSettings.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Animator;
class BoxCollider;
class GameObject;
class Light;
class Material;
class ParticleSystem;
class Shader;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework {
class UIParticle;
}

namespace Framework::Game {
class IGameTimer;
class Invoker;
}  // namespace Framework::Game

namespace QuorScript {
class QuorScriptBaseProgram;
}

namespace Framework::Data {
class Color3Data;
class Color4Data;
}  // namespace Framework::Data

namespace Framework::QuorWin {
class QRWColor;
class QRWContainer;
class QRWElement;
class QRWElementModel;
class QRWImage;
}  // namespace Framework::QuorWin

namespace Tween {
class Tweener;
}

namespace Widgets {
class Widget;
}

namespace Framework::UI {

class UIUtils {
public:
    using QRWElement = QuorWin::QRWElement;
    using GameObject = Engine::GameObject;
    using Transform = Engine::Transform;
    using Widget = ::Widgets::Widget;

    static void Reflect(TypeBuilder<UIUtils>& t);
    // The registry entries of the families kept in their own files.
    static void ReflectCreation(TypeBuilder<UIUtils>& t);
    static void ReflectArrangement(TypeBuilder<UIUtils>& t);

    // ---- Visibility and enabled state ---------------------------------------------------------
    static void SetVisible(QRWElement* elt, bool visible);
    static void SetVisible(GameObject* obj, bool visible);
    static void SetVisible(Transform* t, bool visible);
    static void SetVisible(Widget* w, bool visible);
    // An element: Enabled, then its UpdateWidgets. Otherwise the enabled state of the kit's
    // button on the scene object, when it has one.
    static void SetEnabled(QRWElement* elt, bool enabled);
    static void SetEnabled(GameObject* obj, bool enabled);
    static void SetEnabled(Transform* t, bool enabled);
    static void SetEnabled(Widget* w, bool enabled);

    // ---- Position ---------------------------------------------------------------------------------
    // The element forms with numbers keep the anchoring: along an anchored axis the margins
    // follow the move (a stretching axis shifts both, a one-sided anchor its own margin).
    static void SetX(QRWElement* elt, float val);
    static void SetX(GameObject* obj, float val);
    static void SetX(Transform* t, float val);
    static void SetX(Widget* w, float val);
    static void SetY(QRWElement* elt, float val);
    static void SetY(GameObject* obj, float val);
    static void SetY(Transform* t, float val);
    static void SetY(Widget* w, float val);
    static void SetPos(QRWElement* elt, float x, float y);
    static void SetPos(GameObject* obj, float x, float y);
    static void SetPos(Transform* t, float x, float y);
    // The vector forms leave the margins alone; the 3D form writes z too.
    static void SetPos(QRWElement* elt, const Engine::Vector3& pos);
    static void SetPos(GameObject* obj, const Engine::Vector3& pos);
    static void SetPos(Transform* t, const Engine::Vector3& pos);
    static void SetPos(QRWElement* elt, const Engine::Vector2& pos);
    static void SetPos(GameObject* obj, const Engine::Vector2& pos);
    static void SetPos(Transform* t, const Engine::Vector2& pos);
    // item's world position in the local space of from's scene object (x, y).
    static Engine::Vector2 GetRelativePos(QRWElement* item, QRWElement* from);

    // ---- Size -------------------------------------------------------------------------------------
    // The element forms keep the anchoring: a stretching axis takes half of the growth from
    // each margin, a one-sided anchor keeps that edge in place, no anchor grows around the
    // centre. The widget takes the size truncated toward zero, a box collider beside it the
    // exact size (depth 0). A scroll area is rebuilt in the next late update.
    static void SetWidth(QRWElement* elt, float val);
    static void SetWidth(GameObject* obj, float val);
    static void SetWidth(Transform* t, float val);
    static void SetWidth(Widget* w, float val);
    static void SetHeight(QRWElement* elt, float val);
    static void SetHeight(GameObject* obj, float val);
    static void SetHeight(Transform* t, float val);
    static void SetHeight(Widget* w, float val);
    static void SetSize(QRWElement* elt, float w, float h);
    static void SetSize(GameObject* obj, float w, float h);
    static void SetSize(Transform* t, float w, float h);
    static void SetSize(Widget* widget, float w, float h);

    // ---- Margins ----------------------------------------------------------------------------------
    // Stored, marked stale and laid out at once. A scene object has no margins: its forms do
    // nothing.
    static void SetLeftMargin(QRWElement* elt, float val);
    static void SetLeftMargin(GameObject* obj, float val);
    static void SetRightMargin(QRWElement* elt, float val);
    static void SetRightMargin(GameObject* obj, float val);
    static void SetTopMargin(QRWElement* elt, float val);
    static void SetTopMargin(GameObject* obj, float val);
    static void SetBottomMargin(QRWElement* elt, float val);
    static void SetBottomMargin(GameObject* obj, float val);

    // ---- Scale and rotation (degrees) -----------------------------------------------------------
    // Written to the element and its transform at once; the layout is not marked stale.
    static void SetScale(QRWElement* elt, float val);
    static void SetScale(GameObject* obj, float val);
    static void SetScale(Transform* t, float val);
    static void SetScale(Widget* w, float val);
    static void SetScale(QRWElement* elt, const Engine::Vector3& val);
    // Only z: x and y go to 0.
    static void SetRotation(QRWElement* elt, float val);
    static void SetRotation(GameObject* obj, float val);
    static void SetRotation(Transform* t, float val);
    static void SetRotationXYZ(QRWElement* elt, float x, float y, float z);
    static void SetRotationXYZ(GameObject* obj, float x, float y, float z);
    static void SetRotationXYZ(Transform* t, float x, float y, float z);
    // One angle; the other two are kept.
    static void SetRotationX(QRWElement* elt, float val);
    static void SetRotationX(GameObject* obj, float val);
    static void SetRotationX(Transform* t, float val);
    static void SetRotationY(QRWElement* elt, float val);
    static void SetRotationY(GameObject* obj, float val);
    static void SetRotationY(Transform* t, float val);
    static void SetRotationZ(QRWElement* elt, float val);
    static void SetRotationZ(GameObject* obj, float val);
    static void SetRotationZ(Transform* t, float val);

    // ---- Opacity ----------------------------------------------------------------------------------
    // An element: Opacity, its widget's alpha when it has one, then its UpdateWidgets.
    static void SetOpacity(QRWElement* elt, float opacity);
    static void SetOpacity(GameObject* obj, float opacity);
    static void SetOpacity(Transform* t, float opacity);
    static void SetOpacity(Widget* w, float opacity);

    // ---- Depth, name and measure ------------------------------------------------------------------
    // The widget on the element's scene object is drawn at depth 3000, and depth passes leave
    // the element alone from then on.
    static constexpr int frontDepth = 3000;
    static void BringToFront(QRWElement* elt);
    // The element's RecalculateDepth, then, for a container, the same for each child in the
    // order of its children: a parent is recomputed before its children, depth first.
    static void RecalculateDepthRec(QRWElement* elt);
    // The element's id and its scene object's name.
    static void SetName(QRWElement* elt, const std::string& newName);
    // The on-screen width of the element's widget in layout units (0 without widget or
    // camera).
    static float GetRealWidth(QRWElement* elt);

    // ---- Texts ------------------------------------------------------------------------------------
    using Args = std::span<const Any>;
    // A string is a key; any other value (and none) is shown as its text form.
    static void SetText(QRWElement* elt, const Any& obj);
    static void SetText(QRWElement* elt, const std::string& text, Args args);
    // A label's, a button's or an edit text's SetText and layout pass, when the (formatted)
    // text differs from the one it stores.
    static void SetTextImpl(QRWElement* elt, bool isAlreadyLocalized, const std::string& text, Args args = {});
    // Shown as it is: no formatting, no lookup, no layout pass.
    static void SetTextSimple(QRWElement* elt, const std::string& text);
    // The stored text of a label, button or edit text; empty otherwise.
    static std::string GetText(QRWElement* elt);
    // A label's widget font style, then its layout pass.
    static void SetFontStyle(QRWElement* elt, ::Widgets::FontStyle style);
    // Empty after trimming, or printing no width (markup only).
    static bool TextLooksEmpty(const std::string& str);
    // The placeholder of an edit text (no pass); nothing for other elements.
    static void SetDefaultText(QRWElement* elt, const Any& obj);
    static void SetDefaultText(QRWElement* elt, const std::string& text, Args args);
    static void SetDefaultText(QRWElement* elt, bool isAlreadyLocalized, const std::string& text, Args args);
    // The localised text of `text` with the named placeholders of the pairs (name, value) in
    // args (an odd last argument and pairs whose name is not a string are skipped; a later
    // name wins).
    static std::string GetLocalizationFromKeys(const std::string& text, Args args);
    static void SetLocalizationFromKeys(QRWElement* elt, const std::string& text, Args args);
    // The localised text of `text` with {0}, {1}, ... filled by args in order.
    static void SetLocalizationFromIndexes(QRWElement* elt, const std::string& text, Args args);

    // ---- Colours ----------------------------------------------------------------------------------
    using Color = Engine::Color;
    using C3 = const Data::Color3Data*;
    using C4 = const Data::Color4Data*;
    // The widget's colour on obj; white without one.
    static Color GetColor(GameObject* obj);
    // An element: Color as text, then its scene object. A scene object: its widget's colour,
    // its kit button's normal, hover and pressed colours (and the button's colour tween's
    // start and end), its input's active text colour.
    static void SetColor(QRWElement* elt, const Color& color);
    static void SetColor(QRWElement* elt, C3 color);
    static void SetColor(QRWElement* elt, C4 color);
    static void SetColor(QRWElement* elt, const QuorWin::QRWColor& color);
    static void SetColor(QRWElement* elt, const std::string& color);
    static void SetColor(QRWElement* elt, const char* color) { SetColor(elt, std::string(color ? color : "")); }
    // The descendant of that id (searched in depth); nothing when none has it.
    static void SetColor(QRWElement* elt, const std::string& childName, const Color& color);
    static void SetColor(QRWElement* elt, const std::string& childName, C3 color);
    static void SetColor(QRWElement* elt, const std::string& childName, C4 color);
    static void SetColor(QRWElement* elt, const std::string& childName, const std::string& color);
    static void SetColor(GameObject* obj, const Color& color);
    static void SetColor(GameObject* obj, C3 color);
    static void SetColor(GameObject* obj, C4 color);
    static void SetColor(GameObject* obj, const std::string& color);
    static void SetColor(Transform* t, const Color& color);
    static void SetColor(Transform* t, C3 color);
    static void SetColor(Transform* t, C4 color);
    static void SetColor(Transform* t, const std::string& color);
    // The child object of that name or "/"-separated path under obj.
    static void SetColor(GameObject* obj, const std::string& childName, const Color& color);
    static void SetColor(GameObject* obj, const std::string& childName, C3 color);
    static void SetColor(GameObject* obj, const std::string& childName, C4 color);
    static void SetColor(GameObject* obj, const std::string& childName, const std::string& color);
    static void SetColor(Widget* w, const Color& color);
    static void SetColor(Widget* w, C3 color);
    static void SetColor(Widget* w, C4 color);
    static void SetColor(Widget* w, const std::string& color);

    // A label's or a button caption's TextColor (HTML form) with its pass, then the label
    // widget on the scene object (or its input's active text colour).
    static void SetTextColor(QRWElement* elt, const Color& color);
    static void SetTextColor(QRWElement* elt, C3 color);
    static void SetTextColor(QRWElement* elt, C4 color);
    static void SetTextColor(QRWElement* elt, const std::string& color);
    static void SetTextColor(QRWElement* elt, const char* color) { SetTextColor(elt, std::string(color ? color : "")); }
    static void SetTextColor(GameObject* obj, const Color& color);
    static void SetTextColor(GameObject* obj, C3 color);
    static void SetTextColor(GameObject* obj, C4 color);
    static void SetTextColor(GameObject* obj, const std::string& color);
    static void SetTextColor(Transform* t, const Color& color);
    static void SetTextColor(Transform* t, C3 color);
    static void SetTextColor(Transform* t, C4 color);
    static void SetTextColor(Transform* t, const std::string& color);
    static void SetTextColor(Widget* w, const Color& color);
    static void SetTextColor(Widget* w, C3 color);
    static void SetTextColor(Widget* w, C4 color);
    static void SetTextColor(Widget* w, const std::string& color);

    // A label's (or caption's) gradient texts, unparsed, then the label widget on the scene
    // object: both gradient colours, its colour white, the gradient on.
    static void SetGradientColor(QRWElement* elt, const std::string& topColor, const std::string& bottomColor);
    static void SetGradientColor(GameObject* obj, const Color& colorTop, const Color& colorBottom);
    // A label's, a caption's or an edit text's StrokeOrShadowColor, unparsed, then its layout
    // pass; any other element: nothing, no pass.
    static void SetStrokeColor(QRWElement* elt, const std::string& color);
    static void SetStrokeColor(QRWElement* elt, const char* color) { SetStrokeColor(elt, std::string(color ? color : "")); }
    static void SetStrokeColor(QRWElement* elt, const Color& color);
    static void SetStrokeColor(QRWElement* elt, C3 color);
    static void SetStrokeColor(QRWElement* elt, C4 color);

    // ---- Shaders and progress ---------------------------------------------------------------------
    static constexpr std::string_view greyscaleShaderName = "Unlit/Transparent Greyscale";
    static constexpr std::string_view coloredShaderName = "Unlit/Transparent Colored";
    // The two shaders of the grey level, found by name on first use and kept; a shader not
    // found is looked for again on the next read (nullptr meanwhile).
    static Engine::Shader* UnlitTransparentGreyscale();
    static Engine::Shader* UnlitTransparentColored();
    // ---- Sprites and images ------------------------------------------------------------------------
    // A sprite element's atlas and sprite (then its ResolveAsset); the kit's sprite on the
    // scene object gets the atlas of the group member holding the sprite, a kit button its
    // normal sprite.
    static void SetSprite(QRWElement* elt, const std::string& atlasPath, const std::string& spriteName);
    static void SetSprite(GameObject* obj, const std::string& atlasPath, const std::string& spriteName);
    static void SetSprite(Transform* t, const std::string& atlasPath, const std::string& spriteName);
    // A sprite element sized to its sprite's aspect within its rectangle.
    static void FitImageAspect(QRWElement* elt);
    // An image element: an address starting with "http://" or "https://" (case ignored) is
    // downloaded; anything else is an asset id shown at once (a pending download no longer
    // applies), true even when the asset is missing.
    static bool SetImage(QRWElement* elt, const std::string& imagePath);
    // An image element's texture; false for any other element.
    static bool SetTexture(QRWElement* elt, Engine::Texture2D* texture);
    // The material asset matPath (loaded at once), when it exists, on a label's or an image's
    // scene object; nothing for an element without scene object. On a scene object: the
    // label widget draws with the material (by name), the texture widget with the material.
    static void SetMaterial(QRWElement* elt, const std::string& matPath);
    static void SetMaterial(QRWElement* elt, Engine::Material* mat);
    static void SetMaterial(GameObject* obj, Engine::Material* mat);
    // An image element's shader: greyscale above 0 with the colour from white (0) to black
    // (1), else the coloured shader and white; a missing shader is logged and nothing changes.
    static void SetGrayscale(QRWElement* imageElt, bool enabled);
    static void SetGrayscale(QRWElement* imageElt, float grayscale);
    // The additive shader (doubled unless isX2 is false), or back to the coloured one.
    static void SetAdditive(QRWElement* imageElt, bool enabled, bool isX2 = true);
    // An image element's shader by name, then its layout pass; nothing when not found.
    static void SetShader(QRWElement* imageElt, const std::string& shaderPath);
    // The kit's sprite on the element's scene object: a full-circle radial fill (the text is
    // not read), or its fill amount (0 to 1).
    static void SetFilledType(QRWElement* sender, const std::string& fillType);
    static void SetFillAmount(QRWElement* sender, float percentage);
    // The kit's sprite on the image's scene object sized to its atlas sprite (with its empty
    // borders, times the pixel size, rounded half to even, odd sizes raised by 1) times
    // Ratio, truncated.
    static void MakePixelPerfectWithRatio(QuorWin::QRWImage* image, float Ratio);

    // The texture widget's main texture = the asset manager's texture of imagePath (loaded at
    // once); false for a null or empty path, an object without a texture widget, and a
    // missing texture (which empties the widget).
    static bool SetImage(GameObject* t, const std::string& imagePath);
    static bool SetImage(Transform* t, const std::string& imagePath);
    // The texture widget's main texture, when there is one.
    static void SetTexture(GameObject* t, Engine::Texture2D* texture);
    static void SetTexture(Transform* t, Engine::Texture2D* texture);
    // A progress-bar element's Value, then every progress bar of the kit on its scene object
    // and its active descendants.
    static void SetProgress(QRWElement* elt, float ratio);
    // value / target; 0 for a zero target.
    static void SetProgress(QRWElement* elt, float value, float target);
    static void SetProgress(GameObject* obj, float ratio);
    static void SetProgress(GameObject* obj, float current, float target);
    // A progress-bar element's ProgressionColor (unparsed), then its UpdateWidgets.
    static void SetProgressionColor(QRWElement* elt, const std::string& color);

    // ---- Conversions and formatting (UIUtilsConversions.cpp) -------------------------------------
    static void ReflectConversions(TypeBuilder<UIUtils>& t);
    // i's decimal text with zeros after the sign up to digitsCount characters in all
    // (-5 with 3 gives "-05"); longer texts are unchanged.
    static std::string FormatNumberWithZeros(int i, int digitsCount);
    // The number rounded to a float's seven significant digits, then written whole with its
    // digits in groups of three separated by one space ("1 234 567", "-1 500", 0.4 gives "0").
    static std::string FormatBigNumber(float number);
    // "(x, y, z)" or "x,y,z": three floats of the current culture, blanks around each allowed,
    // parts after the third ignored. Fewer parts or a part that is no number give nothing
    // (logged).
    static std::optional<Engine::Vector3> StringToVector3(const std::string& sVector);
    // Layout coordinates: origin at the screen centre, y up, over the window manager's layout
    // size. Screen coordinates: pixels from the bottom left. Viewport: 0 to 1 from the bottom
    // left, or from the top left with origineTop. z is carried unchanged. Without a window
    // manager, or along an axis of zero size, the result on that axis is 0.
    static Engine::Vector3 ConvertViewportToUI(const Engine::Vector3& v, bool origineTop = false);
    static Engine::Vector2 ConvertScreenToUI(const Engine::Vector2& v);
    static Engine::Vector3 ConvertScreenToUI(const Engine::Vector3& v);
    // The inverse of ConvertScreenToUI.
    static Engine::Vector2 ConvertUIToScreen(const Engine::Vector2& v);
    static Engine::Vector3 ConvertUIToScreen(const Engine::Vector3& v);
    static float Deg2Rad() { return 0.017453292f; }
    // A script function runScript whose body is input.
    static std::string GetRunScript(const std::string& input);
    // The tween's text id: text, composite-formatted with args when there are any. A format
    // that does not fit its arguments is logged and answers false, the id unchanged; so does
    // a null tween.
    static bool SetDebugId(const std::shared_ptr<Tween::Tweener>& tween, const std::string& text, Args args);
    // Composite formatting of the arguments' text forms; no arguments leave the text as it is.
    // A format that does not fit its arguments raises FormatException.
    static std::string FormatWithArgs(const std::string& text, Args args);

    // ---- Timer, download and click bindings (UIUtilsBindings.cpp) ---------------------------------
    using IGameTimer = Game::IGameTimer;
    using ScriptProgram = std::shared_ptr<QuorScript::QuorScriptBaseProgram>;
    // A binding in force is keyed by what it binds: the element (a timer display) or the script
    // program (a completion binding), the timer, and its kind; keys of objects that are gone
    // stay distinct from those of later objects. Each binding made gets a new number, so a step
    // of a binding that was removed and made again does nothing. A completion binding listens
    // to its timer's events; `detach` takes its handlers off the timer when the binding ends
    // (empty for a display).
    enum class BindingKind { BindTimer, BindTimerComplete };
    struct BindingKey {
        std::weak_ptr<const void> owner;
        std::weak_ptr<const void> timer;
        BindingKind kind = BindingKind::BindTimer;
    };
    struct BindingKeyLess {
        bool operator()(const BindingKey& a, const BindingKey& b) const;
    };
    struct Binding {
        std::uint64_t number = 0;
        std::function<void()> detach;
    };
    using BindingMap = std::map<BindingKey, Binding, BindingKeyLess>;

    // The class-wide values: the scheduler of the displays' refresh steps (no label), the
    // bindings in force, and the scratch list of SetHierarchyClickableStatus.
    static Game::Invoker& invoker();
    static BindingMap& mappedInvoker();
    static std::vector<Engine::BoxCollider*>& colliders();

    // The sum of the values' hash codes with 32-bit wrap-around (none counts 0): a text's
    // stable hash, a value's the hash of its text form, an object's its identity. For scripts;
    // bindings are not keyed by it.
    static std::int32_t GetUUID(const Any& obj1);
    static std::int32_t GetUUID(const Any& obj1, const Any& obj2);
    static std::int32_t GetUUID(const Any& obj1, const Any& obj2, const Any& obj3);

    // Shows the timer's time left on the element (whole seconds, rounded up, localised with
    // locaIndexedText when given) and refreshes it each time the shown value changes, until
    // the timer finishes, the element is destroyed or the binding is removed. A display of
    // that timer already running on the element: nothing. A finished timer is shown once,
    // unless skipFinishUpdate.
    static void BindTimer(QRWElement* elt, IGameTimer* timer);
    static void BindTimer(QRWElement* elt, IGameTimer* timer, const std::string& locaIndexedText,
                          bool skipFinishUpdate);
    // The duration text (in locaIndexedText's {0} when given) as the element's text.
    static void DisplayTimer(QRWElement* elt, double timeLeft, const std::string& locaIndexedText);
    // The display stops changing.
    static void RemoveTimerBinding(QRWElement* elt, IGameTimer* timer);
    // At the timer's next completion, after the timer's own delegate (whatever it is by
    // then), the script function is called with (elt, timer) unless the element is destroyed;
    // a function the element's script does not define binds nothing. One binding per script
    // and timer; it ends at that completion, at its removal or when the timer is destroyed,
    // and a binding of the same script and timer can be made again after that.
    static void BindTimerComplete(QRWElement* elt, IGameTimer* timer, const std::string& function);
    // The same on a script program, its function called with the parameters as given.
    static void BindTimerComplete(IGameTimer* timer, const ScriptProgram& script, const std::string& function,
                                  std::span<const Any> parameters);
    // Cancels the completion binding of the element's script on the timer.
    static void RemoveTimerCompleteBinding(QRWElement* elt, IGameTimer* timer);
    // An address starting with "http://" or "https://" (case ignored) is downloaded (true when
    // the picture was at hand and the function already ran); anything else is the asset id of
    // a texture loaded at once, the function called at once (true). The element's script
    // function gets (the element, the texture or none, texturePath), unless the element is
    // destroyed by then.
    static bool BindTextureDownload(QRWElement* elt, const std::string& texturePath,
                                    const std::string& onImageDownloadedFn);
    // The element's click handling as for a tap, when it listens to clicks.
    static void SimulateClick(QRWElement* element);

    // ---- Creation and lookup (UIUtilsCreation.cpp) -------------------------------------------
    using ElementPtr = std::shared_ptr<QRWElement>;
    using QRWAnchorPoint = QuorWin::QRWAnchorPoint;
    // CreateElement(windowID, containerElt, false, false).
    static ElementPtr CreateElement(QRWElement* containerElt, const std::string& windowID);
    // A new instance of the registered window in the container (none for a null or
    // destroyed element that is no container; every failure is logged and answers none):
    // the container's own child of that id, made by an earlier call, is destroyed first
    // (traced), so a container holds one element made this way per window id. With a
    // current, active pool context the element comes from the context's pool named after the
    // window (built there when it has none free) and is shown again; otherwise it is built
    // under the container. It takes the window id as its id, gets the scroll wiring of a
    // scroller it lies in (when it has a box collider), runs OnInit, marks the container's
    // depths for the late pass and, in a container that has run OnInit, is sent
    // "OnActivated".
    static ElementPtr CreateElement(const std::string& windowID, QRWElement* containerElt, bool clearContainer = false,
                                    bool allowResize = false);
    // The two-argument form; an index of 0 or more is appended to the id; then BindData.
    static ElementPtr CreateElement(QRWElement* containerElt, const std::string& windowID, const Any& bindedData,
                                    int index = -1);
    // A new instance of the window under the window manager's dynamic root.
    static std::shared_ptr<QuorWin::QRWContainer> CreateDynamicElement(const std::string& referenceWindow);
    // A new element built from the original's record, laid out once, without parent (none
    // for an element without record).
    static ElementPtr CloneElement(QRWElement* original);
    // A new element built from the record: its OnInit runs before it has a parent, then it
    // is added to the parent (a container; none otherwise), laid out, and sent "OnActivated"
    // in a parent that has run OnInit.
    static ElementPtr DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model, QRWElement* parent);
    static ElementPtr DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model,
                                            const std::string& name, QRWElement* parent);
    static ElementPtr DuplicateElementModel(const std::shared_ptr<QuorWin::QRWElementModel>& model, QRWElement* parent,
                                            const Any& bindedData);
    // "OnDeactivated" to the container and its subtree, its child elements destroyed, then
    // every other child object of its scene object but "ScrollContent" (at the end of the
    // frame).
    static void ClearContainer(QRWElement* containerElt);
    // Logs one error per other sibling that already has the id; changes nothing.
    static void CheckNoSameSiblingId(QRWElement* elt, const std::string& id);
    // The first descendant of that id, in depth. Hits are kept by the container's own lookup
    // cache (never in the property bag), and a kept hit answers only while it is alive,
    // under the sender and still of that id.
    static ElementPtr FindChild(QRWElement* sender, const std::string& childName);
    // The parts of a "/"-separated path, each the first descendant of that id under the one
    // before; none as soon as one is missing, the sender itself for no parts.
    static ElementPtr FindChildByPath(QRWElement* sender, const std::string& path);
    static ElementPtr FindChildByPath(QRWElement* sender, std::span<const std::string> pathParts);
    // The element of a scene object under the UI root, through the open window it belongs
    // to; none outside the root or when the path passes a scene object of no element.
    static ElementPtr GetQRWElement(GameObject* obj);
    // The ancestor-or-self of elt whose parent has the id parentID.
    static ElementPtr GetParent(QRWElement* elt, const std::string& parentID);

    // ---- Content arrangement and list binding (UIUtilsArrangement.cpp) ------------------------
    // A new element of the window, its id ending in indexId, placed outside the container's
    // present content on the side the anchor names, at a gap of offset (an empty container
    // counts as its own rectangle); bound to data when bindData.
    static ElementPtr AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                       QRWAnchorPoint anchor, const Any& data, bool bindData, float offset = 0);
    static ElementPtr AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                       QRWAnchorPoint anchor);
    static ElementPtr AppendNewElement(QRWElement* containerElt, const std::string& uiTemplateType, int indexId,
                                       QRWAnchorPoint anchor, const Any& data);
    static ElementPtr AppendNewElementWithOffset(QRWElement* containerElt, const std::string& uiTemplateType,
                                                 int indexId, QRWAnchorPoint anchor, float offset);
    static ElementPtr AppendNewElementWithOffset(QRWElement* containerElt, const std::string& uiTemplateType,
                                                 int indexId, QRWAnchorPoint anchor, const Any& data, float offset);
    // The point of the container's local rectangle, around its centre.
    static Engine::Vector2 GetAnchorPoint(QuorWin::QRWContainer* container, QRWAnchorPoint point);
    // Stacks the children from the anchor point, downwards for direction -1 and upwards for
    // +1 (leftwards and rightwards across), space between them; a side anchor aligns their
    // edges on it. The container is laid out again when it has been once.
    static void OrganizeContentVertically(QRWElement* containerElt, int direction = -1, float space = 0,
                                          QRWAnchorPoint anchor = QRWAnchorPoint::Center, bool ignoreX = false);
    static void OrganizeContentHorizontally(QRWElement* containerElt, int direction = -1, float space = 0,
                                            QRWAnchorPoint anchor = QRWAnchorPoint::Center, bool ignoreY = false);
    // Into the parent's rectangle at the anchor, the offset moving it inwards.
    static void AnchorIntoParent(QRWElement* elt, QRWAnchorPoint anchor, const Engine::Vector2& offset);
    // Outside the sibling on the anchor's side at a gap of offset; on an axis the anchor does
    // not name the coordinate is the offset. Elements of different parents (or none) are
    // logged and left.
    static void AnchorToSibling(QRWElement* elt, QRWElement* sibling, QRWAnchorPoint anchor,
                                const Engine::Vector2& offset);
    // The container takes its children's bounding size and the children are centred in it
    // (stored, not marked stale).
    static void FitContentSize(QRWElement* containerElt);
    // FitContentSize of a direct child, the container growing with it along its anchored
    // axes; another element is logged and left.
    static void FitChildContentSize(QRWElement* containerElt, QRWElement* child);
    // One element per item (bound to it), the first in the anchor's corner, each later one
    // beside the one before at a gap of offset.
    static void BindChildrenList(QRWElement* container, std::span<const Any> data, const std::string& uiTemplateType,
                                 ::Widgets::ScrollMovement direction = ::Widgets::ScrollMovement::Vertical,
                                 QRWAnchorPoint anchor = QRWAnchorPoint::TopLeft, bool clearInitialContent = true,
                                 float offset = 0);
    // One element per item in a scroll area, along its axis (reversed: from the far end), a
    // gap of offset between items and the first offset / 2 from the start; then the area
    // scrolls to the start.
    static void BindScrollArea(QRWElement* scrollAreaElt, std::span<const Any> data, const std::string& uiTemplateType,
                               bool clearInitialContent = true, bool reverseDirection = false, float offset = 0);
    // Every box collider on the target's scene object and its active descendants; those of
    // inactive objects keep their state.
    static void SetHierarchyClickableStatus(QRWElement* target, bool enabled);
    static void ReflectBindings(TypeBuilder<UIUtils>& t);

    // ---- Scene objects, templates and particles (UIUtilsSceneObjects.cpp) ------------------------
    // Project settings: the file extension of object templates, and the name of the engine
    // layer the widget kit's camera draws.
    static inline std::string TemplateExtension = ".prefab";
    static inline std::string WidgetKitLayerName = "UI";
    // Where an object placed into a container sits and draws: in front of the container's
    // widget, in the transparent queue.
    static constexpr float sceneObjectZ = -130;
    static constexpr int sceneObjectRenderQueue = 3000;
    using InstanciateFunc = std::function<GameObject*(GameObject* asset)>;

    // A copy of the object template (the extension appended when missing, loaded at once) put
    // into the container (AddSceneObjectToContainer), after emptying it when clear. A template
    // that does not load is logged as an error naming it, and an inactive cube named
    // "MissingReference from AddTemplateToContainer" (or ...Custom) takes its place. renderQ is
    // not read.
    static GameObject* AddTemplateToContainer(const std::string& templateId, QuorWin::QRWContainer* container,
                                              bool clear = false, bool useSort = true, int renderQ = -1);
    // The same with the copy made by instanciateFunc (none, or a null copy: the placeholder).
    static GameObject* AddTemplateToContainerCustom(const InstanciateFunc& instanciateFunc, const std::string& templateId,
                                                    QuorWin::QRWContainer* container, bool clear = false,
                                                    bool useSort = true, int renderQ = -1);
    // Under the container's scene object (unless it is null or destroyed): a scale that undoes
    // the UI root's (an axis where the root's scale is 0 keeps the object's own), at z -130,
    // every material in queue 3000 (transparent ones 3001), on the widget-kit layer. Then the
    // object's descendants move to that layer in every case, and with useSort the object gets
    // a sort component in front of the container when it has none. renderQ is not read.
    static void AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container, bool useSort, int renderQ);
    static void AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container);
    // The same at that local position, without render queue or sort component.
    static void AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container,
                                          const Engine::Vector3& localPosition);
    // Every descendant of obj, not obj itself, moves to the widget-kit layer.
    static void AddAllChildrenToUI(GameObject* obj);

    // The UI particle manager's operations on the element's effects of a template path. The
    // manager sits above this library and installs these hooks at start-up; until then the
    // functions do nothing and answer false or none.
    using ParticlePtr = std::shared_ptr<UIParticle>;
    using ParticleOwner = const std::shared_ptr<QRWElement>&;
    struct ParticleHooks {
        std::function<ParticlePtr(ParticleOwner, const std::string&)> AddParticle, PlayParticle;
        std::function<void(ParticleOwner, const std::string&)> RemoveParticle;
        std::function<void(ParticleOwner)> RemoveAllParticles;
        std::function<bool(ParticleOwner, const std::string&)> HasParticle;
        std::function<bool(ParticleOwner)> HasAnyParticle;
        // The effect's particle system (pS), and the effect as a script value.
        std::function<Engine::ParticleSystem*(const UIParticle&)> SystemOf;
        std::function<Any(const ParticlePtr&)> ScriptValue;
    };
    static inline ParticleHooks particleHooks;
    static void AddParticle(QRWElement* elt, const std::string& particleTemplatePath);
    static void RemoveParticle(QRWElement* elt, const std::string& particleTemplatePath);
    static void RemoveAllParticles(QRWElement* elt);
    static bool HasAnyParticle(QRWElement* elt);
    static bool HasParticle(QRWElement* elt, const std::string& particleTemplatePath);
    static ParticlePtr PlayParticle(QRWElement* elt, const std::string& particleTemplatePath);
    // PlayParticle, then the emission shape scaled to (x * 0.19 / 100, y * 0.19 / 100, 0.1).
    static ParticlePtr PlayParticleWithScale(QRWElement* elt, const std::string& particleTemplatePath,
                                             const Engine::Vector2& scale);
    static void SetLightAsDirectional(Engine::Light* l);
    // The animator keeps animating while off screen.
    static void SetAlwaysAnimate(Engine::Animator* a);
    static void ReflectSceneObjects(TypeBuilder<UIUtils>& t);
};

}  // namespace Framework::UI
