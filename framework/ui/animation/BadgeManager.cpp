/*
 * Holds two maps, one from key to count and one from key to weakly held elements, and joins them
 * in UpdateElements. SetCount and Register both end there, so a change of either map is followed
 * by a full round of callbacks, not just one for the key concerned.
 */
#include "framework/ui/animation/BadgeManager.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

using QuorWin::QRWElement;

void BadgeManager::SetCount(const std::string& key, int count) {
    auto& counts = Instance()->_badgesCount;
    // Only zero removes the entry; a negative count is stored and lowers the sums above it.
    if (count == 0) {
        counts.erase(key);
    } else {
        counts[key] = count;
    }
    UpdateElements();
}

int BadgeManager::GetCount(const std::string& key) {
    // The slash keeps sibling names apart: "mail" takes in "mail/new" but not "mailbox".
    const std::string below = key + "/";
    int count = 0;
    for (const auto& [k, n] : Instance()->_badgesCount)
        if (k == key || k.starts_with(below)) count += n;
    return count;
}

void BadgeManager::Register(const Element& element, const std::string& key) {
    if (!element) return;
    auto& list = Instance()->_registeredElements[key];
    bool present = false;
    // The null test above matters here, since an expired reference locks to null and would equal a
    // null element.
    for (const std::weak_ptr<QRWElement>& e : list) present = present || e.lock() == element;
    if (!present) list.push_back(element);
    UpdateElements();
}

void BadgeManager::UpdateElements() {
    BadgeManager* self = Instance();
    // By key and by index: a callback may register more elements or change counts.
    for (auto& [key, list] : self->_registeredElements) {
        // Walks backwards so that an erase shifts only entries already visited.
        for (std::size_t i = list.size(); i-- > 0;) {
            const std::shared_ptr<QRWElement> e = list[i].lock();
            if (!e || e->IsDestroyed()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (list.empty()) continue;
        const int count = GetCount(key);
        // Tested after the pruning, so dead elements are dropped even while no callback is set.
        if (!self->_onBadgeUpdated) continue;
        // A copy: the callback may set another one.
        const Updated callback = self->_onBadgeUpdated;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (const std::shared_ptr<QRWElement> e = list[i].lock()) callback(e.get(), count);
    }
}

void BadgeManager::Reflect(TypeBuilder<BadgeManager>& t) {
    using Self = BadgeManager;
    t.Name("Framework.UI", "BadgeManager")
        .Static()
        .StaticProperty("onBadgeUpdated", &Self::onBadgeUpdated, &Self::SetOnBadgeUpdated)
        .StaticMethod("SetCount", &Self::SetCount, {"key", "count"})
        .StaticMethod("Delete", &Self::Delete, {"key"})
        .StaticMethod("GetCount", &Self::GetCount, {"key"})
        .StaticMethod("Register", &Self::Register, {"element", "key"})
        .StaticMethod("UpdateElements", &Self::UpdateElements);
}

}  // namespace Framework::UI
