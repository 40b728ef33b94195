/*
 * Finds a child by id and returns it as the class the caller names; a mismatch throws, so callers
 * need no null check.
 */
#pragma once
// The template of MenuScreens.h.

#include "platform/base/Exception.h"

namespace Game::MenuScreens {

template <class T>
T& ChildAs(QRWElement* parent, const std::string& id) {
    QRWElement& child = Child(parent, id);
    T* typed = dynamic_cast<T*>(&child);
    if (!typed) throw Base::InvalidCastException("The element " + id + " is not of the expected class");
    return *typed;
}

}  // namespace Game::MenuScreens
