#pragma once
// The backend's blob storage as the patch tests need it: batches of version blobs answered
// from names the test sets, on the test's local server, and the storage component that
// reads them.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/util/Base64.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OnlineSettings.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace PatchTests {

class VersionBlobService {
public:
    // Adds the batch route; before the server starts.
    void AddRoutes(EngineTests::LocalHttpServer& http) {
        http.server.Post("/api/file-storage/batch", [this](const httplib::Request& req, httplib::Response& res) {
            ++batches;
            if (delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
            std::lock_guard guard(_lock);
            const auto names = Framework::Json::parse(req.body).at("names").get<std::vector<std::string>>();
            Framework::Json pack = {{"context", nullptr}, {"files", Framework::Json::object()}};
            for (const std::string& name : names) {
                if (name == failing) {
                    res.status = 500;
                    return;
                }
                if (const auto found = _blobs.find(name); found != _blobs.end())
                    pack["files"][name] = Framework::Base64::Encode(std::vector<std::uint8_t>(found->second.begin(), found->second.end()));
            }
            res.set_content(pack.dump(), "application/json");
        });
    }
    // Points the online settings at the started server and registers a blob storage.
    void Connect(const EngineTests::LocalHttpServer& http) {
        Framework::Online::OnlineSettings::OnlineEnabled = true;
        Framework::Online::OnlineSettings::Protocol = "http";
        Framework::Online::OnlineSettings::MetaApiHost = http.Url("").substr(std::string("http://").size());
        // The backend's object lives as long as the program, across scene loads.
        Engine::GameObject* online = Engine::GameObject::Create("Online");
        onlineObject = Engine::Handle<Engine::GameObject>(online);
        Engine::Object::DontDestroyOnLoad(online);
        online->AddComponent<Framework::Online::OnlineCore>();
        online->AddComponent<Framework::Online::BlobStorage>();
    }
    // The online settings back to their defaults.
    static void Disconnect() {
        Framework::Online::OnlineSettings::Protocol = "https";
        Framework::Online::OnlineSettings::MetaApiHost.clear();
    }
    void Set(const std::string& name, const std::string& content) {
        std::lock_guard guard(_lock);
        _blobs[name] = content;
    }

    // A name whose batch the service fails with 500.
    std::string failing;
    std::atomic<int> batches = 0;
    // How long the service takes to answer a batch.
    int delayMilliseconds = 0;
    // The object holding the storage.
    Engine::Handle<Engine::GameObject> onlineObject;

private:
    std::mutex _lock;
    std::map<std::string, std::string> _blobs;
};

}  // namespace PatchTests
