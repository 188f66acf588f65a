// Fuzzes the local backend's requests as they arrive over HTTP: the first
// byte picks the request, the rest is its body, sent once without a ticket
// and once with a player's. Every input must end in an answer of the
// service's shape, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/backend_service.h"
#include "backend/backend_store.h"
#include "fuzz_support.h"

namespace {

const char* const kRequests[] = {"LoginWithCustomID",    "LoginWithFacebook",      "UpdateUserTitleDisplayName",
                                 "UpdateUserData",       "GetUserData",            "GetPlayerStatistics",
                                 "UpdatePlayerStatistics", "GetLeaderboard",       "GetFriendLeaderboard",
                                 "Unknown"};

struct World {
  std::unique_ptr<backend::BackendStore> store;
  std::unique_ptr<backend::BackendService> service;
  std::string ticket;
};

World MakeWorld() {
    World w;
    std::string why;
    w.store = backend::BackendStore::Open(":memory:", &why);
    w.service = std::make_unique<backend::BackendService>(*w.store, backend::BackendSettings{"T1TLE", "SHARED"});
    const auto answer = nlohmann::json::parse(
        w.service->Client("LoginWithCustomID", "", R"({"CustomId":"SHARED","TitleId":"T1TLE"})").body);
    w.ticket = answer["data"]["SessionTicket"];
    return w;
}

// Logins that create accounts make the store grow; a fresh one now and then keeps long runs within memory.
World& TheWorld() {
  static World world = MakeWorld();
  static int uses = 0;
  if (++uses % 20000 == 0) world = MakeWorld();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  World& world = TheWorld();
  const std::string request = kRequests[data[0] % (sizeof kRequests / sizeof kRequests[0])];
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const std::string& ticket : {std::string(), world.ticket}) {
    const backend::Reply reply = world.service->Client(request, ticket, body);
    const auto answer = nlohmann::json::parse(reply.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("code")) __builtin_trap();
  }
  return 0;
}
