/*
 * Stores the two clamped bar values and runs the notice lists. Both lists go through the same Add,
 * Remove and Raise and share one key counter, so a key is unique across them and removing it from
 * the other list does nothing.
 */
#include "platform/widgets/ProgressBar.h"

#include <algorithm>

namespace Widgets {

void ProgressBar::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // Compares after clamping: 1.5 on a full bar becomes 1 and raises nothing. This also ends the
    // recursion when a change handler sets the same value again.
    if (clamped == _value) return;
    _value = clamped;
    Raise(_onChange);
}

void ProgressBar::SetMiddleValue(float value) { _middleValue = std::clamp(value, 0.0f, 1.0f); }

std::unique_ptr<Engine::Component> ProgressBar::Clone() const {
    auto copy = std::make_unique<ProgressBar>();
    copy->_value = _value;
    copy->_middleValue = _middleValue;
    copy->_fillDirection = _fillDirection;
    return copy;
}

ProgressBar::NoticeKey ProgressBar::Add(std::vector<Entry>& list, Notice handler) {
    const NoticeKey key = _nextKey++;
    list.push_back({key, std::move(handler)});
    return key;
}

void ProgressBar::Remove(std::vector<Entry>& list, NoticeKey key) {
    std::erase_if(list, [key](const Entry& e) { return e.key == key; });
}

void ProgressBar::Raise(const std::vector<Entry>& list) {
    // A handler may add or remove handlers: call each key still present, in order.
    std::vector<NoticeKey> keys;
    // Handlers added during the run are not among these keys, so they first hear the next raise.
    keys.reserve(list.size());
    for (const Entry& e : list) keys.push_back(e.key);
    for (NoticeKey key : keys) {
        auto it = std::find_if(list.begin(), list.end(), [key](const Entry& e) { return e.key == key; });
        if (it == list.end()) continue;
        Notice handler = it->handler;  // the list may change under the call
        handler();
    }
}

}  // namespace Widgets
