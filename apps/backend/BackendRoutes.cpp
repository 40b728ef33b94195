#include "apps/backend/BackendRoutes.h"

#include <cstdlib>

#include "platform/backend/BackendServer.h"
#include "platform/backend/CounterRoutes.h"
#include "platform/backend/EventRoutes.h"
#include "platform/backend/GeoIpRoutes.h"
#include "platform/backend/GifterRoutes.h"
#include "platform/backend/GroupRoutes.h"
#include "platform/backend/DeviceVerifier.h"
#include "platform/backend/IdMapperRoutes.h"
#include "platform/backend/IdentityRoutes.h"
#include "platform/backend/JournalRoutes.h"
#include "platform/backend/KeyringRoutes.h"
#include "platform/backend/LeaderboardRoutes.h"
#include "platform/backend/LeaderboardV2Routes.h"
#include "platform/backend/MailRoutes.h"
#include "platform/backend/PlayersRegistryRoutes.h"
#include "platform/backend/ProfanityRoutes.h"
#include "platform/backend/ProfileRoutes.h"
#include "platform/backend/PrototypeStoreRoutes.h"
#include "platform/backend/PushRoutes.h"
#include "platform/backend/SaveRoutes.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/backend/UserSecretRoutes.h"

namespace BackendApp {

void AddRoutes(Backend::BackendServer& server) {
    // Before the identity routes: their cloud functions by name would answer these paths.
    Backend::AddSaveRoutes(server);
    Backend::AddProfanityRoutes(server);
    Backend::AddGeoIpRoutes(server);
    Backend::AddPushRoutes(server);
    const char* prototypeToken = std::getenv("CELLBLOCK_PROTOTYPE_TOKEN");
    Backend::AddPrototypeStoreRoutes(server, prototypeToken ? prototypeToken : "");
    Backend::AddLeaderboardRoutes(server);
    Backend::AddIdentityRoutes(server);
    // Before the storages: the secrets live below the file storage's raw paths.
    // A device's secret is checked as the client makes its token (the hash of the device id).
    const std::shared_ptr<Backend::SecretVerifiers> verifiers = Backend::AddUserSecretRoutes(server);
    verifiers->Set("device", Backend::DeviceVerifier());
    Backend::AddStorageRoutes(server);
    Backend::AddKeyringRoutes(server, verifiers);
    Backend::AddIdMapperRoutes(server);
    Backend::AddJournalRoutes(server);
    Backend::AddCounterRoutes(server);
    Backend::AddEventRoutes(server);
    Backend::AddMailRoutes(server);
    Backend::AddGifterRoutes(server);
    Backend::AddLeaderboardV2Routes(server);
    Backend::AddGroupRoutes(server);
    Backend::AddPlayersRegistryRoutes(server);
    Backend::AddProfileRoutes(server);
}

}  // namespace BackendApp
