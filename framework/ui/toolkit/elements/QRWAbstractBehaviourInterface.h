#pragma once
// What an element drives on each of its behaviours, whichever kind it is (an engine
// component, QRWAbstractBehaviour, or a plain object the element owns,
// QRWAbstractBehaviourFast). The element calls, each over its whole list in creation order:
// OnCreated once when it is built, OnInit before its script's "OnInit", UpdateBehaviour in
// every layout pass, DestroyBehaviour when it is destroyed.
//
// A behaviour holds its element weakly: Element() is nullptr once the element is gone. The
// hooks do nothing here; both bases take them as they are.

#include <memory>

namespace Framework::QuorWin {

class QRWElement;

class QRWAbstractBehaviourInterface {
public:
    virtual ~QRWAbstractBehaviourInterface() = default;

    virtual std::shared_ptr<QRWElement> Element() const { return _element.lock(); }
    virtual void SetElement(const std::shared_ptr<QRWElement>& element) { _element = element; }
    virtual void OnCreated() {}
    virtual void OnInit() {}
    virtual void UpdateBehaviour() {}
    virtual void DestroyBehaviour() {}

private:
    std::weak_ptr<QRWElement> _element;
};

}  // namespace Framework::QuorWin
