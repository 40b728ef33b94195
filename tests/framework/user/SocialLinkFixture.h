#pragma once
// Account linking against the stand-in backend: its user-secret routes (the device's
// verifier under "device"), journals and id mapper on 127.0.0.1, and an online object with
// the identity, user-secret, journal and id-mapper services. The user's hooks are a small
// fake that records the ends of connection attempts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/MessagePackProtocol.h"
#include "framework/online/IdMapperService.h"
#include "framework/online/IdentityService.h"
#include "framework/online/JournalService.h"
#include "framework/online/UserSecrets.h"
#include "framework/user/SocialInterface.h"
#include "framework/user/SocialUserHooks.h"
#include "platform/backend/DeviceVerifier.h"
#include "platform/backend/IdMapperRoutes.h"
#include "platform/backend/JournalRoutes.h"
#include "platform/backend/UserSecretRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace UserTests {

class SocialLinkTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        // Accounts are linked here without a backend login (the services' own logic is what
        // the tests look at): the stand-in's identity check is off.
        backend.CheckIdentity(false);
        Framework::Online::MessagePackProtocol::Install();
        verifiers = Backend::AddUserSecretRoutes(backend);
        verifiers->Set("device", Backend::DeviceVerifier());
        Backend::AddJournalRoutes(backend);
        Backend::AddIdMapperRoutes(backend);
        identities = online->AddComponent<Framework::Online::IdentityService>();
        secrets = online->AddComponent<Framework::Online::UserSecrets>();
        journal = online->AddComponent<Framework::Online::JournalService>();
        mapper = online->AddComponent<Framework::Online::IdMapperService>();
        Framework::User::SocialUserHooks::ConnectionEnd = [this](Framework::User::SocialInterface& s) {
            connectionEnds.push_back(s.name);
        };
    }
    void TearDown() override {
        Framework::User::SocialUserHooks::Clear();
        BackendServiceTest::TearDown();
    }
    // The requests whose path begins with the text.
    int RequestsTo(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : backend.Requests())
            if (r.path.starts_with(prefix)) ++n;
        return n;
    }
    std::shared_ptr<Backend::SecretVerifiers> verifiers;
    Framework::Online::IdentityService* identities = nullptr;
    Framework::Online::UserSecrets* secrets = nullptr;
    Framework::Online::JournalService* journal = nullptr;
    Framework::Online::IdMapperService* mapper = nullptr;
    std::vector<std::string> connectionEnds;
};

}  // namespace UserTests
