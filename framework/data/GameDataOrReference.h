/*
 * Lets a field carry either its own record or the ID of one kept by a manager. Resolve returns the
 * stored record if there is one, otherwise asks the manager of T by ID and stores the answer, so
 * later calls need no lookup.
 */
#pragma once
// A record held inline or referenced by ID. An inline record is returned by Resolve without
// any lookup, whatever the ID.

#include "framework/data/GameDataReference.h"

namespace Framework::Data {

template <class T>
class GameDataOrReference : public GameDataReference<void> {
public:
    GameDataOrReference() : GameDataOrReference(std::nullopt, nullptr, false) {}
    // Resolves at once.
    explicit GameDataOrReference(std::optional<std::string> id) : GameDataOrReference(std::move(id), nullptr, true) {}
    explicit GameDataOrReference(std::shared_ptr<T> data) : GameDataOrReference(std::nullopt, std::move(data), false) {}
    GameDataOrReference(std::optional<std::string> id, std::shared_ptr<T> data)
        : GameDataOrReference(std::move(id), std::move(data), false) {}

    std::shared_ptr<T> Data() const { return this->template StoredAs<T>(); }
    // A null pointer is stored as an absent value, not as an object holding null.
    void SetData(std::shared_ptr<T> data) { GameDataReference<void>::SetData(data ? Any(std::move(data)) : Any()); }

    std::shared_ptr<T> Resolve() {
        if (auto stored = Data()) return stored;
        Any answer = ResolveIdThroughManager(TypeOf<T>(), RefID());
        std::shared_ptr<T> typed = answer.Is<T>() ? answer.AsShared<T>() : nullptr;
        // A failed lookup stores null and still raises "Data"; the next call looks up again.
        SetData(typed);
        return typed;
    }

    std::string ToString() const override {
        // A non-empty ID wins over the stored record, so a resolved reference still prints as
        // "Reference - " and its ID.
        if (RefID() && !RefID()->empty()) return "Reference - " + *RefID();
        auto stored = Data();
        if (!stored || !stored->ID || stored->ID->empty()) return "Invalid Reference";
        return "Data - " + *stored->ID;
    }

    static void Reflect(TypeBuilder<GameDataOrReference<T>>& t) {
        t.Name("Framework.Data", "GameDataOrReference`1")
            .template GenericArguments<T>()
            .template Base<GameDataReference<void>>()
            .template Constructor<>()
            .Property("Data", &GameDataOrReference::Data, &GameDataOrReference::SetData)
            .Method("Resolve", &GameDataOrReference::Resolve);
    }

private:
    // The ID must be set before Resolve, which reads it for the lookup.
    GameDataOrReference(std::optional<std::string> id, std::shared_ptr<T> data, bool resolve) {
        SetRefID(std::move(id));
        SetData(std::move(data));
        if (resolve) Resolve();
    }
};

}  // namespace Framework::Data
