#pragma once
// A live container element, and every window instance (the window parameter of element
// events): the element with ordered children, which it owns. It builds its children from its
// record's children, passes the lifecycle, update, asset, data and event operations on to
// them in list order, closes or destroys them with itself, unites their boundings, and keeps
// a cache of name lookups.
//
// A cached lookup answers only while the element it names is not destroyed, still has that
// id and still lies under this container; otherwise the entry is dropped and the search runs
// again.

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

class QRWContainer : public QRWElement {
public:
    QRWContainer() = default;
    ~QRWContainer() override;

    static void Reflect(TypeBuilder<QRWContainer>& t);

    // The highest widget depth in this container's subtree (RecalculateDepth keeps it).
    int MaxChildDepth = 0;

    // The child's position, -1 when absent.
    virtual int IndexOf(const QRWElement* child) const;
    // The element QRWFactory::Create makes of the record, appended.
    virtual std::shared_ptr<QRWElement> AddChild(const std::shared_ptr<QRWElementModel>& model);
    // Appends the element (taken from its former parent); an element already here stays
    // where it is.
    virtual std::shared_ptr<QRWElement> AddChild(std::shared_ptr<QRWElement> element);
    // Inserts at the index clamped to 0..count (an element already here moves) and puts its
    // transform at the same place among its siblings.
    virtual void InsertChild(std::shared_ptr<QRWElement> element, int index);
    virtual void RemoveAllChild();
    // Fails with InvalidOperationException: "Element <id> does not have parent" or
    // "Element <id> is not child of <this id>". The child stays alive, without parent and
    // without its panel component.
    virtual void RemoveChild(QRWElement& element);
    void RemoveFromFastFindChildCache(const std::optional<std::string>& name);
    virtual void DestroyChild(QRWElement& child);
    virtual void DestroyChildren();
    // The children (a scroll area answers its content's).
    virtual std::span<const std::shared_ptr<QRWElement>> Children() const { return _children; }

    int ChildrenCount() const override { return static_cast<int>(_children.size()); }
    // Out of range: ArgumentOutOfRangeException.
    std::shared_ptr<QRWElement> FindChild(int index) override;
    std::shared_ptr<QRWElement> FindChild(const std::string& name, bool recursive) override;
    using QRWElement::FindChild;

    // The number of elements below this container (plus depth).
    int GetRelativeDepth(int depth = 0) const;
    // Asks the window manager to close (and destroy) the open window of this container's id.
    void Close();

    bool GetChildrenBounding(Geometry::Rect& bound, float offsetX, float offsetY, float scaleX, float scaleY);
    bool GetLocalChildrenBounding(Geometry::Rect& bound, bool recursive);
    Geometry::Rect GetBounding(float offsetX, float offsetY, float scaleX, float scaleY) override;
    Geometry::Rect GetLocalBounding(float parentRealScaleX, float parentRealScaleY, bool recursive) override;

    void GetRequiredAssets(std::vector<std::string>& assets) override;
    using QRWElement::GetRequiredAssets;
    void ResolveAsset() override;
    void ReleaseAsset() override;
    void ResetSize() override;
    void BindData(Any data) override;
    void DoUpdate() override;
    void DoUpdateSelf() override;
    void UpdateTransform() override;
    void UpdateWidgets() override;
    void Destroy() override;
    void OnInit(bool force) override;
    void GetHierarchyPrint(std::string* sb, int hierarchyDepth) override;
    void SetRootWindow(const std::shared_ptr<QRWContainer>& window) override;
    void SetScrollView(Widgets::ScrollView* scrollView) override;
    void SetUserInteractionEnabled(bool value) override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;
    // Whether a copy of `source` clones that child of it (every child, unless the class makes
    // that child itself, as a button its caption).
    virtual bool ClonesChild(const QRWContainer& source, const QRWElement& child) const {
        (void)source, (void)child;
        return true;
    }
    // Itself first, then each child's subtree in order, with the same array.
    Any CallEventImpl(std::string_view eventName, std::span<Any> parameters) override;

private:
    std::vector<std::shared_ptr<QRWElement>> _children;
    std::unordered_map<std::string, std::weak_ptr<QRWElement>> _fastFindChildCache;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWContainer)
