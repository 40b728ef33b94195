#pragma once
// Counts of notification badges (markers of new content) under hierarchical keys, and the
// elements that show them. Keys are paths with "/" between their parts; the count of a key
// is its own count plus the counts of every key below it (beginning with the key and a "/"):
// with 2 under "shop/chest" and 1 under "shop/offer", "shop" counts 3 and "sho" nothing.
//
// Every change tells each element registered under a key the key's count through
// onBadgeUpdated (set by the game), key by key in key order, elements in order of
// registration. Elements are held weakly: destroyed ones are dropped at the next update.
// Only keys with a non-zero count are kept. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LazySingleton.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class BadgeManager : public LazySingleton<BadgeManager> {
public:
    using Element = std::shared_ptr<QuorWin::QRWElement>;
    using Updated = std::function<void(QuorWin::QRWElement* element, int count)>;

    // Stores the count (0 removes the key), then UpdateElements.
    static void SetCount(const std::string& key, int count);
    static void Delete(const std::string& key) { SetCount(key, 0); }
    static int GetCount(const std::string& key);
    // Adds the element to the key's list once (a null element is not added), then
    // UpdateElements.
    static void Register(const Element& element, const std::string& key);
    static void UpdateElements();

    static const Updated& onBadgeUpdated() { return Instance()->_onBadgeUpdated; }
    static void SetOnBadgeUpdated(Updated callback) { Instance()->_onBadgeUpdated = std::move(callback); }
    static const std::map<std::string, int>& badgesCount() { return Instance()->_badgesCount; }

    static void Reflect(TypeBuilder<BadgeManager>& t);

private:
    Updated _onBadgeUpdated;
    std::map<std::string, int> _badgesCount;
    std::map<std::string, std::vector<std::weak_ptr<QuorWin::QRWElement>>> _registeredElements;
};

}  // namespace Framework::UI
