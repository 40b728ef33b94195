#pragma once
// The stand-in's mailboxes, on its route table; bodies and answers are JSON.
// - POST "/api/mail/add" (any logged-in caller may send) of an entry {"mailboxId" (not empty, no "/"), "kind" (not empty), "payload"
//   (a Base64 text, "" included)}: kept as unread in that mailbox under a new entry id
//   ("m0000000001", growing) with the present time as ISO 8601 text; answers the envelope
//   {"status":200,"data":<the entry as kept>}. Any other body gets 400.
// - GET "/api/mail/pop": the caller's (Call::caller; 400 without one) unread mails, oldest
//   first, as a bare {"name": <profile id>, "entries": [...]}; they are no longer kept.
// Each unread mail is kept in the store under "mail/<mailbox>/<entry id>" as its JSON text.

#include <string>

namespace Backend {

class BackendServer;

void AddMailRoutes(BackendServer& server);

}  // namespace Backend
