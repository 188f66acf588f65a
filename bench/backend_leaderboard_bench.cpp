// The local backend's leaderboard reads over a million players: the global top
// 20 (read from the statistic's index) and a friends' board of a player with
// a handful of friends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backend/backend_service.h"
#include "backend/backend_store.h"

namespace {

constexpr int kPlayers = 1'000'000;

backend::BackendStore& MillionPlayers() {
  static std::unique_ptr<backend::BackendStore> store = [] {
    std::string why;
    auto s = backend::BackendStore::Open(":memory:", &why);
    s->InTransaction([&] {
      for (int k = 0; k < kPlayers; ++k) {
        const std::string id = s->CreatePlayer("bench-" + std::to_string(k), "");
        // Scores with many ties, so the index's tie order is exercised.
        s->SetStatistic(id, "BestScore", (static_cast<std::int64_t>(k) * 7919) % 250'000);
      }
    });
    return s;
  }();
  return *store;
}

void BM_GlobalTop20(benchmark::State& state) {
  backend::BackendStore& store = MillionPlayers();
  for (auto _ : state) benchmark::DoNotOptimize(store.Leaderboard("BestScore", 0, 20));
}
BENCHMARK(BM_GlobalTop20)->Unit(benchmark::kMicrosecond);

void BM_GlobalRequestTop20(benchmark::State& state) {
  backend::BackendStore& store = MillionPlayers();
  backend::BackendService service(store, {"T1TLE", ""});
  const auto user = store.AddSocialUser("Bench", {});
  const std::string login = R"({"AccessToken":")" + user.token + R"(","CreateAccount":true,"TitleId":"T1TLE"})";
  const backend::Reply reply = service.Client("LoginWithFacebook", "", login);
  const std::string ticket = reply.body.substr(reply.body.find("SessionTicket") + 16, 16 + 1 + 48);
  const std::string body = R"({"StatisticName":"BestScore","MaxResultsCount":20,"StartPosition":0})";
  for (auto _ : state) benchmark::DoNotOptimize(service.Client("GetLeaderboard", ticket, body));
}
BENCHMARK(BM_GlobalRequestTop20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
