#pragma once
// The particle effects of window elements, per element in creation order. Effects are
// hidden and shown again rather than made anew; an element's list lives as long as the
// element (an entry whose element is gone is forgotten when it is next looked up).
// Main thread only.
//
//   UIParticleManager::AddParticle(element, "FX/Sparkle");
//   UIParticleManager::RemoveParticle(element, "FX/Sparkle");   // hidden, kept for reuse

#include <memory>
#include <string>
#include <vector>

#include "framework/util/ui/UIParticle.h"

namespace Framework {

class UIParticleManager {
public:
    using ParticleList = std::vector<std::shared_ptr<UIParticle>>;

    // Shows the element's first hidden effect of the path, or makes a new one.
    static std::shared_ptr<UIParticle> AddParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path);
    // Plays the element's first visible effect of the path, or adds one.
    static std::shared_ptr<UIParticle> PlayParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path);
    // Hides the element's first visible effect of the path.
    static void RemoveParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path);
    static void RemoveAllParticles(const std::shared_ptr<QuorWin::QRWElement>& elt);
    static bool HasParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path);
    static bool HasAnyParticle(const std::shared_ptr<QuorWin::QRWElement>& elt);

    // The element's list, made when missing.
    static ParticleList& GetParticleListForElement(const std::shared_ptr<QuorWin::QRWElement>& elt);
    static std::shared_ptr<UIParticle> GetParticleForElement(const std::shared_ptr<QuorWin::QRWElement>& elt,
                                                            const std::string& path, bool isVisible);
    static void AddParticleForElement(const std::shared_ptr<QuorWin::QRWElement>& elt, std::shared_ptr<UIParticle> particle);

    // Takes the effect out of the list of the element it was made for.
    static void Forget(const QuorWin::QRWElement* elt, const UIParticle* particle);
};

}  // namespace Framework
