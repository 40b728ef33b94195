/*
 * Describes what the keyring client sends and reads: each record pairs its fields with their map
 * keys in MessagePackKeys. A read sends a KeyringOperation and gets a KeyringPack back, while a
 * write sends a bare KeyringEntry.
 */
#pragma once
// The keyring's MessagePack records. The network of an authorisation goes out under "mode".

#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct KeyringAuth {
    std::string Network;
    std::string Token;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("mode", &KeyringAuth::Network), Key("token", &KeyringAuth::Token));
    }
};

struct KeyringEntry {
    std::string Network;
    std::string Owner;
    std::string Key;
    std::string Value;

    static auto MessagePackKeys() {
        // Inside this struct the field Key hides the function Key, so the calls need the Online::
        // qualifier that the other records do without.
        return MessagePackObject(Online::Key("network", &KeyringEntry::Network), Online::Key("owner", &KeyringEntry::Owner),
                                 Online::Key("key", &KeyringEntry::Key), Online::Key("value", &KeyringEntry::Value));
    }
};

struct KeyringOperation {
    KeyringEntry Entry;
    KeyringAuth Auth;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("entry", &KeyringOperation::Entry), Key("auth", &KeyringOperation::Auth));
    }
};

struct KeyringPack {
    std::vector<KeyringEntry> Keys;

    static auto MessagePackKeys() { return MessagePackObject(Key("keys", &KeyringPack::Keys)); }
};

}  // namespace Framework::Online
