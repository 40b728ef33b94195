/*
 * Turns parsed client JSON into sound assets, and the registered bank into a running sound engine.
 * Read walks the lists while the local helpers check the members and record problems in the shared
 * reader; the bank is made only if the reader holds no failure at the end. Build fetches the bank
 * through Instance, copies its lists, ties each copy to a music or effects mixer group and hands
 * them to the engine component.
 */
#include "game/views/SoundBank.h"

#include <algorithm>
#include <set>

#include "framework/app/sound/SoundManagerEngine.h"
#include "game/common/CachedResource.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

namespace Game {

namespace {

using Json = nlohmann::json;

// The member's number, or the fallback when the file leaves it out.
float SoundBankNumber(ClientJsonReader& r, const Json& object, const char* name, const std::string& at, float fallback) {
    // The fallback covers an absent member only; one that is present but malformed is left to the
    // reader to report.
    return object.contains(name) ? r.Number(object, name, at) : fallback;
}

// The member's two numbers, or the fallback when the file leaves it out.
Engine::Vector2 SoundBankPair(ClientJsonReader& r, const Json& object, const char* name, const std::string& at,
                              Engine::Vector2 fallback) {
    if (!object.contains(name)) return fallback;
    const std::vector<float> pair = r.Numbers(object, name, at);
    // The reader's failure state is shared, so a failure in an earlier member also ends here with
    // the fallback, and the size check below doesn't add a second complaint.
    if (r.Failed()) return fallback;
    if (pair.size() != 2) {
        r.Fail(ClientJsonReader::Join(at, name), "expected two numbers");
        return fallback;
    }
    return {pair[0], pair[1]};
}

// A clip of the name (none: the file's own, given to its resource) and the member's length.
Engine::AudioClip* SoundBankClip(ClientJsonReader& r, const Json& object, const std::string& at, bool named) {
    const std::string name = named ? r.Text(object, "name", at).value_or("") : std::string();
    const float length = r.Number(object, "length", at);
    if (named && name.empty()) r.Fail(ClientJsonReader::Join(at, "name"), "a clip needs a name");
    // Written as !(length > 0) so that 0, negatives and NaN are all refused; the test is skipped
    // after a failure, when length may not be a real value.
    if (!r.Failed() && !(length > 0)) r.Fail(ClientJsonReader::Join(at, "length"), "a clip lasts more than 0 seconds");
    return r.Failed() ? nullptr : Engine::AssetObject::Create<Engine::AudioClip>(name, length);
}

// Returns an entry even when a check failed, possibly half filled; that is harmless because Read
// drops all entries once the reader has failed.
SoundBank::Entry SoundBankEntry(ClientJsonReader& r, const Json& e, const std::string& at) {
    r.CheckMembers(e, at, {"name", "clips", "volume", "range", "pitchRange", "spatialBlend", "delay", "priority", "group"});
    SoundBank::Entry entry;
    Framework::AudioClipList& list = entry.list;
    list.name = r.Text(e, "name", at).value_or("");
    if (list.name.empty()) r.Fail(ClientJsonReader::Join(at, "name"), "a clip list needs a name");
    r.Objects(e, "clips", at, [&](const Json& clip, const std::string& clipAt) {
        r.CheckMembers(clip, clipAt, {"name", "length"});
        if (Engine::AudioClip* made = SoundBankClip(r, clip, clipAt, true)) list.list.emplace_back(made);
    });
    // A refused clip comes back null and is not added, so an empty list is reported here only when
    // nothing else has failed.
    if (!r.Failed() && list.list.empty()) r.Fail(ClientJsonReader::Join(at, "clips"), "a clip list needs a clip");
    // The list's own initial value serves as the fallback, here and for the members below, so the
    // defaults stay defined in AudioClipList alone.
    list.volume = SoundBankNumber(r, e, "volume", at, list.volume);
    list.range = SoundBankPair(r, e, "range", at, list.range);
    list.pitchRange = SoundBankPair(r, e, "pitchRange", at, list.pitchRange);
    list.spatialBlend = SoundBankNumber(r, e, "spatialBlend", at, list.spatialBlend);
    list.delay = SoundBankNumber(r, e, "delay", at, list.delay);
    if (e.contains("priority")) list.priority = r.Int(e, "priority", at);
    entry.group = r.Text(e, "group", at).value_or(SoundBank::EffectsGroup);
    // The comparison is exact and case-sensitive: "Music" is refused. Build relies on this when it
    // treats a group other than "music" as effects.
    if (entry.group != SoundBank::MusicGroup && entry.group != SoundBank::EffectsGroup)
        r.Fail(ClientJsonReader::Join(at, "group"), "expected \"music\" or \"sfxs\"");
    return entry;
}

}  // namespace

SoundBank* SoundBank::Instance() {
    static CachedResource<SoundBank> instance;
    return instance.Get(ResourcePath, LogId);
}

SoundBank* SoundBank::Read(const Json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"poolOnStart", "lists"});
    std::vector<Entry> lists;
    std::set<std::string> names;
    r.Objects(root, "lists", "", [&](const Json& e, const std::string& at) {
        Entry entry = SoundBankEntry(r, e, at);
        // insert returns false in second when the name is already in the set: with two lists
        // called "Click", the first goes in and the second fails at its own path. Names are not
        // recorded once the reader has failed.
        if (!r.Failed() && !names.insert(entry.list.name).second)
            r.Fail(ClientJsonReader::Join(at, "name"), "the name " + entry.list.name + " is taken by an earlier list");
        lists.push_back(std::move(entry));
    });
    const int pool = root.contains("poolOnStart") ? r.Int(root, "poolOnStart", "") : Framework::SoundManagerEngine::DefaultPoolOnStart;
    // 0 is accepted and means that no sources are asked for at the start.
    if (!r.Failed() && pool < 0) r.Fail("poolOnStart", "expected 0 or more sources");
    if (r.Failed()) return nullptr;
    auto* bank = Engine::AssetObject::Create<SoundBank>();
    bank->poolOnStart = pool;
    bank->lists = std::move(lists);
    return bank;
}

// Passes named as false, so the clip is created with an empty name and only its length is read and
// checked.
Engine::AudioClip* SoundBank::ReadClip(const Json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"length"});
    return SoundBankClip(r, root, "", false);
}

// Each call creates a new object, template and pair of mixers, so calling it twice gives two
// engines.
Framework::SoundManagerEngine* SoundBank::Build() {
    const SoundBank* bank = Instance();
    Engine::GameObject* object = Engine::GameObject::Create("SoundManager");
    Engine::GameObject* source = Engine::GameObject::CreateTemplate("AudioSource");
    source->AddComponent<Engine::AudioSource>();
    // Music and effects get a mixer each, so that the "Volume" parameter of one can change without
    // touching the other.
    auto* musicMixer = Engine::AssetObject::Create<Engine::AudioMixer>("Music");
    auto* effectsMixer = Engine::AssetObject::Create<Engine::AudioMixer>("Effects");
    for (Engine::AudioMixer* mixer : {musicMixer, effectsMixer}) mixer->ExposeParameter("Volume", 0);
    Engine::AudioMixerGroup* music = musicMixer->CreateGroup(MusicGroup);
    Engine::AudioMixerGroup* effects = effectsMixer->CreateGroup(EffectsGroup);
    std::vector<Framework::AudioClipList> lists;
    if (bank != nullptr)
        for (const Entry& entry : bank->lists) {
            // The list is copied because the bank is a shared, cached asset: the mixer group
            // belongs to this engine and must not be written into the bank. The reference is good
            // only until the next emplace_back.
            Framework::AudioClipList& list = lists.emplace_back(entry.list);
            list.mixerGroup = Engine::Handle<Engine::AudioMixerGroup>(entry.group == MusicGroup ? music : effects);
        }
    const int pool = bank != nullptr ? bank->poolOnStart : Framework::SoundManagerEngine::DefaultPoolOnStart;
    auto* engine = object->AddComponent<Framework::SoundManagerEngine>(std::move(lists), source, pool);
    engine->music = Engine::Handle<Engine::AudioMixerGroup>(music);
    engine->sfxs = Engine::Handle<Engine::AudioMixerGroup>(effects);
    engine->defaultMixerGroup = Engine::Handle<Engine::AudioMixerGroup>(effects);
    return engine;
}

bool SoundBank::Has(const std::string& name) const {
    return std::any_of(lists.begin(), lists.end(), [&](const Entry& entry) { return entry.list.name == name; });
}

}  // namespace Game
