#pragma once
// References from one record to another by ID.
//
// GameDataReference<> (the untyped base, abstract) holds the ID (`RefID`) and the resolved
// object (`GetData`, any object), and raises PropertyChanged with "RefID" or "Data" on every
// write of either, also when the value is unchanged. GameDataReference<T> resolves its ID
// through the broker and the manager of record type T the first time it is asked, and keeps
// the result; a failed resolution stores null, so the next Resolve tries again.

#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"

namespace Framework::Data {

template <class T = void>
class GameDataReference;

template <>
class GameDataReference<void> {
public:
    using PropertyChangedList = HandlerList<GameDataReference<void>*, const std::string&>;

    GameDataReference(const GameDataReference&) = delete;
    GameDataReference& operator=(const GameDataReference&) = delete;
    virtual ~GameDataReference() = 0;

    const std::optional<std::string>& RefID() const { return _refID; }
    // Stores the ID and raises "RefID".
    void SetRefID(std::optional<std::string> id);
    // Stores the object and raises "Data".
    void SetData(Any data);
    // The stored object, unconverted.
    const Any& GetData() const { return _data; }

    // Subscribers receive the sender and the property's name.
    EventAccess<GameDataReference<void>*, const std::string&> PropertyChanged() {
        return {_propertyChanged, EventAccess<GameDataReference<void>*, const std::string&>::Adding::Combine};
    }
    void OnPropertyChanged(const std::string& propertyName) { _propertyChanged.Raise(this, propertyName); }

    virtual std::string ToString() const = 0;

    static void Reflect(TypeBuilder<GameDataReference<void>>& t) {
        t.Name("Framework.Data", "GameDataReference")
            .Abstract()
            .Property("RefID", &GameDataReference::RefID, &GameDataReference::SetRefID);
    }

protected:
    GameDataReference() = default;
    explicit GameDataReference(std::optional<std::string> id) { SetRefID(std::move(id)); }

    // Resolution through the broker: the answer of the manager of `dataType` to the whole
    // reference, or to its ID alone; absent when there is no such manager.
    static Any ResolveThroughManager(const TypeInfo* dataType, GameDataReference<void>& reference);
    static Any ResolveIdThroughManager(const TypeInfo* dataType, const std::optional<std::string>& id);

    // The stored object when it is a T, else null.
    template <class T>
    std::shared_ptr<T> StoredAs() const {
        return _data.Is<T>() ? _data.AsShared<T>() : nullptr;
    }

private:
    std::optional<std::string> _refID;
    Any _data;
    PropertyChangedList _propertyChanged;
};

template <class T>
class GameDataReference : public GameDataReference<void> {
public:
    GameDataReference() : GameDataReference(std::nullopt, nullptr, false) {}
    // Resolves at once.
    explicit GameDataReference(std::optional<std::string> id) : GameDataReference(std::move(id), nullptr, true) {}
    explicit GameDataReference(std::shared_ptr<T> data) : GameDataReference(std::nullopt, std::move(data), false) {}
    GameDataReference(std::optional<std::string> id, std::shared_ptr<T> data)
        : GameDataReference(std::move(id), std::move(data), false) {}

    // The stored object when it is a T; reading never resolves.
    std::shared_ptr<T> Data() const { return this->template StoredAs<T>(); }

    std::shared_ptr<T> Resolve() {
        if (auto stored = Data()) return stored;
        Any answer = ResolveThroughManager(TypeOf<T>(), *this);
        return Settle(answer);
    }

    std::string ToString() const override {
        if (!RefID() || RefID()->empty()) return "Invalid Reference";
        return *RefID() + " ref";
    }

    static void Reflect(TypeBuilder<GameDataReference<T>>& t) {
        t.Name("Framework.Data", "GameDataReference`1")
            .template GenericArguments<T>()
            .template Base<GameDataReference<void>>()
            .template Constructor<>()
            .Property("Data", &GameDataReference::Data)
            .Method("Resolve", &GameDataReference::Resolve);
    }

private:
    GameDataReference(std::optional<std::string> id, std::shared_ptr<T> data, bool resolve) {
        SetRefID(std::move(id));
        SetData(data ? Any(std::move(data)) : Any());
        if (resolve) Resolve();
    }
    std::shared_ptr<T> Settle(const Any& answer) {
        std::shared_ptr<T> typed = answer.Is<T>() ? answer.AsShared<T>() : nullptr;
        SetData(typed ? Any(typed) : Any());
        return typed;
    }

    template <class>
    friend class GameDataOrReference;
};

}  // namespace Framework::Data
