// The local backend's requests, apart from HTTP: the hosted service's client
// requests (POST /Client/<Request>, JSON in and out) and the social graph's
// reads (GET /graph/...), answered from a BackendStore.
//
// Every client request but the two logins needs a session ticket in
// X-Authorization and acts on that ticket's player only: nothing in a body can
// name another player to write. Reads of another player's user data see its
// public keys only. Graph reads need a social access token (access_token).
// Bad input of any kind (JSON that does not parse or nests too deep, members
// of the wrong type, a body above kMaxBodyBytes, an unknown request) is
// answered with the hosted service's error shape
//   {"code", "status", "error", "errorCode", "errorMessage"[, "errorDetails"]}
// and never throws.
#pragma once

#include <map>
#include <string>

#include "backend/backend_store.h"

namespace backend {

struct BackendSettings {
  std::string titleId;         // the one title this backend serves
  std::string sharedCustomId;  // the game's shared account, created at start when missing
};

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

class BackendService {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
  static constexpr int kMaxResults = 100;
  static constexpr int kPictureMaxSide = 512;

  BackendService(BackendStore& store, BackendSettings settings);

  // request: the part after "/Client/"; authorization: the X-Authorization header.
  Reply Client(const std::string& request, const std::string& authorization, const std::string& body);
  // path: the part after "/graph/"; query: decoded query members.
  Reply Graph(const std::string& path, const std::map<std::string, std::string>& query);
  // The error answer for requests that never reached a handler (a path not served, a body too large).
  static Reply Error(int status, const std::string& error, int errorCode, const std::string& message);

 private:
  BackendStore& store_;
  BackendSettings settings_;
};

}  // namespace backend
