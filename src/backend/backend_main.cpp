// meadow-backend: the game's backend for development, tests, offline play and
// self-hosting. It speaks the hosted service's client requests and the social
// graph's reads on 127.0.0.1 over plain HTTP.
//
//   meadow-backend serve [--port P] [--data-dir DIR] [--settings FILE]
//   meadow-backend add-user NAME [--friend ID ...] [--data-dir DIR]
//
// serve prints "listening on http://127.0.0.1:P" once it accepts requests
// (--port 0 picks a free port) and runs until SIGINT or SIGTERM. The title id
// and the shared account's custom id come from the settings file the game
// reads too (assets/Data/BackendSettings.json).
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/backend_service.h"
#include "backend/backend_store.h"
#include "engine/data_folder.h"
#include "backend/json_text.h"

namespace {

constexpr int kDefaultPort = 8765;
constexpr std::size_t kWorkers = 16;

int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "meadow-backend: " << problem << "\n";
  std::cerr << "usage: meadow-backend serve [--port P] [--data-dir DIR] [--settings FILE]\n"
               "       meadow-backend add-user NAME [--friend ID ...] [--data-dir DIR]\n";
  return problem.empty() ? 0 : 2;
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::string(xdg) + "/meadow-backend";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return std::string(home) + "/.local/share/meadow-backend";
  return {};
}

std::unique_ptr<backend::BackendStore> OpenStore(const std::string& dir) {
  std::string why;
  if (dir.empty() || !engine::DataFolder::CreateFolders(dir, &why)) {
    std::cerr << "meadow-backend: no data folder " << dir << " " << why << "\n";
    return nullptr;
  }
  auto store = backend::BackendStore::Open(dir + "/backend.sqlite", &why);
  if (!store) std::cerr << "meadow-backend: " << why << "\n";
  return store;
}

bool ReadSettings(const std::string& path, backend::BackendSettings& settings) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json json;
  std::string why;
  if (!in || !backend::ParseJson(text.str(), json, why) || !json.is_object() ||
      !json.value("TitleId", nlohmann::ordered_json()).is_string() ||
      !json.value("SharedCustomId", nlohmann::ordered_json()).is_string()) {
    std::cerr << "meadow-backend: " << path << ": needs TitleId and SharedCustomId strings " << why << "\n";
    return false;
  }
  settings.titleId = json["TitleId"].get<std::string>();
  settings.sharedCustomId = json["SharedCustomId"].get<std::string>();
  return true;
}

void Send(httplib::Response& res, const backend::Reply& reply) {
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType);
}

int Serve(int port, const std::string& dir, const std::string& settingsPath) {
  backend::BackendSettings settings;
  if (!ReadSettings(settingsPath, settings)) return 1;
  auto store = OpenStore(dir);
  if (!store) return 1;
  backend::BackendService service(*store, settings);
  std::mutex serviceMutex;  // the store is used from the server's worker threads one at a time

  // SIGINT and SIGTERM are taken by one thread that stops the server.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  server.set_payload_max_length(backend::BackendService::kMaxBodyBytes);
  server.set_tcp_nodelay(true);
  // An idle kept-alive connection holds a worker, so there are workers to spare and idling is short.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_keep_alive_timeout(1);  // small answers go out at once, not after a delayed ACK
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.Post(R"(/Client/([A-Za-z]{1,64}))", [&](const httplib::Request& req, httplib::Response& res) {
    const std::lock_guard lock(serviceMutex);
    Send(res, service.Client(req.matches[1], req.get_header_value("X-Authorization"), req.body));
  });
  server.Get(R"(/graph/([0-9A-Za-z]{1,64}(/[a-z]{1,16})?))", [&](const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> query;
    for (const auto& [key, value] : req.params) query[key] = value;
    const std::lock_guard lock(serviceMutex);
    Send(res, service.Graph(req.matches[1], query));
  });
  // Whatever no handler took (an unknown path, a body over the cap) still answers in the service's shape.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    const bool tooLarge = res.status == 413;
    Send(res, backend::BackendService::Error(res.status, tooLarge ? "RequestTooLarge" : "APINotFound",
                                             tooLarge ? 1073 : 1133,
                                             tooLarge ? "the body is too large" : "no such request"));
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Send(res, backend::BackendService::Error(500, "InternalServerError", 1110, "internal error"));
  });

  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::cerr << "meadow-backend: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
  });
  std::cout << "listening on http://127.0.0.1:" << bound << std::endl;
  const bool ok = server.listen_after_bind();
  if (stopper.joinable()) {
    if (!ok) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  umask(077);  // the database and its journals are the owner's only
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("needs a command");
  if (args[0] == "--help" || args[0] == "-h") return Usage("");
  const std::string command = args[0];
  std::string dir = DefaultDataDir();
  std::string settings = std::string(MEADOW_ASSETS_DIR) + "/Data/BackendSettings.json";
  int port = kDefaultPort;
  std::vector<std::string> friends;
  std::string name;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help") return Usage("");
    if ((a == "--data-dir" || a == "--port" || a == "--friend" || a == "--settings") && !hasValue)
      return Usage(a + " needs a value");
    if (a == "--data-dir") {
      dir = args[++i];
    } else if (a == "--settings") {
      settings = args[++i];
    } else if (a == "--port") {
      try {
        std::size_t used = 0;
        port = std::stoi(args[++i], &used);
        if (used != args[i].size() || port < 0 || port > 65535) throw std::out_of_range("port");
      } catch (const std::exception&) {
        return Usage("--port needs a number 0..65535");
      }
    } else if (a == "--friend") {
      friends.push_back(args[++i]);
    } else if (command == "add-user" && name.empty() && a.rfind("--", 0) != 0) {
      name = a;
    } else {
      return Usage("unknown argument " + a);
    }
  }
  if (command == "serve") return Serve(port, dir, settings);
  if (command == "add-user") {
    if (name.empty() || name.size() > 64) return Usage("add-user needs a NAME of at most 64 bytes");
    auto store = OpenStore(dir);
    if (!store) return 1;
    for (const std::string& f : friends)
      if (!store->SocialUserExists(f)) return Usage("no social user " + f);
    const auto user = store->AddSocialUser(name, friends);
    std::cout << nlohmann::json{{"id", user.id}, {"token", user.token}}.dump() << "\n";
    return 0;
  }
  return Usage("unknown command " + command);
}
