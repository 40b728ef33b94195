#pragma once
// What a component hears of the kit's selection: the kit tells every component of an object
// that takes these notices when the object gains or loses the selection, and when it is
// clicked (WidgetKit::NotifySelect, WidgetKit::NotifyClick). A component takes them by
// deriving from this class as well as from its component class.

namespace Widgets {

class SelectionListener {
public:
    virtual ~SelectionListener() = default;
    // True when the object gained the selection, false when it lost it.
    virtual void OnSelect(bool selected) = 0;
    virtual void OnClick() {}
};

}  // namespace Widgets
