/*
 * Answers two kinds of request from one BackendStore: JSON client calls chosen by a request name,
 * and read-only graph lookups chosen by a path. A client call reads its members through Body, and
 * a refusal travels as a thrown BadRequest until Client turns it into the error answer. The graph
 * side has an error shape of its own and returns refusals directly. The two logins hand out the
 * session ticket that the other client calls need, so a login comes first. Calls that write
 * several entries check them all before storing the first.
 */
#include "backend/backend_service.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/png_codec.h"
#include "engine/texture_2d.h"
#include "backend/json_text.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

// Bounds ids, names and other short members. Access tokens get twice this, 128 bytes, and an
// unknown request's name is cut to it before being echoed.
constexpr std::size_t kMaxKeyBytes = 64;
// The default limit of Body::String too. The refusal text in UpdateUserData spells the number out,
// so the two change together.
constexpr std::size_t kMaxValueBytes = 4096;
// Shared by UpdateUserData and UpdatePlayerStatistics, whose refusal texts both say 10.
constexpr std::size_t kMaxDataKeys = 10;

// A request refused for its input; becomes the error answer.
struct BadRequest {
  int status;
  std::string error;
  int errorCode;
  std::string message;
  // Null leaves errorDetails out of the answer altogether; InvalidParams fills it in.
  Json details = nullptr;
};

// Names the offending member in the details: InvalidParams("Value", "out of range") ends up as
// "errorDetails": {"Value": ["out of range"]}.
BadRequest InvalidParams(const std::string& member, const std::string& why) {
  BadRequest bad{400, "InvalidParams", 1000, "Invalid input parameters", Json::object()};
  bad.details[member] = Json::array({why});
  return bad;
}

Reply JsonReply(int status, const Json& json) {
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character. The
  // default handler would throw instead, and for an error answer that would happen inside Client's
  // catch blocks, where nothing here would catch it.
  return Reply{status, "application/json", json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Ok(Json data) { return JsonReply(200, Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}); }

std::string StatusText(int status) {
  switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 413: return "PayloadTooLarge";
    // A status without a case of its own reads as a server error, so a new refusal status needs a
    // line above.
    default: return "InternalServerError";
  }
}

Reply ErrorReply(const BadRequest& bad) {
  Json out{{"code", bad.status},
           {"status", StatusText(bad.status)},
           {"error", bad.error},
           {"errorCode", bad.errorCode},
           {"errorMessage", bad.message}};
  if (!bad.details.is_null()) out["errorDetails"] = bad.details;
  return JsonReply(bad.status, out);
}

// Typed reads of a request body's members.
class Body {
 public:
  // An empty body counts as {}, which lets a call without members, such as GetPlayerStatistics, be
  // sent bare. Anything else must parse to an object, or the constructor throws; Client therefore
  // builds the Body inside its try block.
  explicit Body(const std::string& text) {
    std::string why;
    if (text.empty()) {
      json_ = Json::object();
      return;
    }
    if (!ParseJson(text, json_, why)) throw BadRequest{400, "InvalidRequest", 1071, why};
    if (!json_.is_object()) throw BadRequest{400, "InvalidRequest", 1071, "the body is not a JSON object"};
  }
  const Json& json() const { return json_; }

  // A null member counts as absent. "Required" only means present: an empty string passes, and a
  // caller that cannot use one checks for it. The limit counts bytes, and a longer value is
  // refused, not cut.
  std::string String(const char* member, bool required, std::size_t maxBytes = kMaxValueBytes) const {
    const auto it = json_.find(member);
    if (it == json_.end() || it->is_null()) {
      if (required) throw InvalidParams(member, std::string("The ") + member + " field is required.");
      return {};
    }
    if (!it->is_string()) throw InvalidParams(member, "expected a string");
    const auto& value = it->get_ref<const std::string&>();
    if (value.size() > maxBytes) throw InvalidParams(member, "too long");
    return value;
  }
  bool Bool(const char* member, bool fallback) const {
    const auto it = json_.find(member);
    if (it == json_.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw InvalidParams(member, "expected true or false");
    return it->get<bool>();
  }
  int Int(const char* member, int fallback, int low, int high) const {
    const auto it = json_.find(member);
    if (it == json_.end() || it->is_null()) return fallback;
    if (!it->is_number_integer()) throw InvalidParams(member, "expected an integer");
    // Compared as 64 bits before narrowing: 3000000000 is refused as out of range instead of
    // wrapping to a negative int.
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) throw InvalidParams(member, "out of range");
    return static_cast<int>(value);
  }

 private:
  Json json_;
};

// Keeps the order of the entries and takes each position from the entry, not from its place in the
// list.
Json BoardJson(const std::vector<BoardEntry>& entries) {
  Json list = Json::array();
  for (const BoardEntry& e : entries) {
    list.push_back({{"PlayFabId", e.playFabId},
                    {"DisplayName", e.displayName},
                    {"StatValue", e.value},
                    {"Position", e.position},
                    {"Profile", {{"PlayerId", e.playFabId}, {"DisplayName", e.displayName}}}});
  }
  return Json{{"Leaderboard", std::move(list)}, {"Version", 0}};
}

// Accepts 1 to 64 bytes of printable ASCII, space included. A byte of 0x80 or above fails whether
// char is signed (negative, below 0x20) or unsigned (not below 0x7F).
bool ValidName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxKeyBytes &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A picture of one colour per social id with a lighter head, so that players tell each other apart.
std::string PictureOf(const std::string& id, int width, int height) {
  const std::size_t hash = std::hash<std::string>{}(id);
  // Takes seven bits of the hash from the given shift, so a channel lies between 60/255 (about
  // 0.24) and 187/255 (about 0.73), darker than every channel of the head. Shifts 0, 8 and 16 use
  // separate bits.
  const auto tone = [&](int shift) { return static_cast<float>(60 + ((hash >> shift) & 0x7F)) / 255.0f; };
  const engine::Color back{tone(0), tone(8), tone(16), 1.0f}, head{0.94f, 0.9f, 0.82f, 1.0f};
  engine::Texture2D picture(width, height);
  const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) * 0.6f;  // rows from the bottom
  // A quarter of the shorter side keeps the head round and inside the picture. At 50 x 50 the
  // centre is (25, 30) and the radius 12.5, so squares are compared with 156.25: (25, 42) gives
  // 144 and is head, (25, 43) gives 169 and is background.
  const float radius = static_cast<float>(std::min(width, height)) * 0.25f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
      picture.SetPixel(x, y, dx * dx + dy * dy < radius * radius ? head : back);
    }
  }
  return engine::PngCodec::Encode(picture);
}

}  // namespace

BackendService::BackendService(BackendStore& store, BackendSettings settings)
    : store_(store), settings_(std::move(settings)) {
  // Makes the shared account on the first run, so a login with its id works without CreateAccount;
  // the lookup keeps a later start on the same store from adding another. It reads settings_,
  // since the parameter has been moved from. The store is held by reference and must outlive the
  // service.
  if (!settings_.sharedCustomId.empty() && !store_.PlayerByCustomId(settings_.sharedCustomId))
    store_.CreatePlayer(settings_.sharedCustomId, "");
}

// Lets the HTTP layer answer its own failures in the same shape as Client's, without details.
Reply BackendService::Error(int status, const std::string& error, int errorCode, const std::string& message) {
  return ErrorReply(BadRequest{status, error, errorCode, message});
}

Reply BackendService::Client(const std::string& request, const std::string& authorization,
                             const std::string& text) {
  try {
    // Checked before parsing, so an oversized text costs no parse even when the caller has no cap
    // of its own.
    if (text.size() > kMaxBodyBytes) throw BadRequest{413, "RequestTooLarge", 1073, "the body is too large"};
    const Body body(text);

    // Used by the logins only; later calls are tied to a player by their ticket.
    const auto checkTitle = [&] {
      if (body.String("TitleId", true, kMaxKeyBytes) != settings_.titleId)
        throw BadRequest{400, "InvalidTitleId", 1004, "Invalid title id"};
    };
    const auto login = [&](const std::string& playFabId, bool created) {
      return Ok({{"PlayFabId", playFabId}, {"SessionTicket", store_.CreateSession(playFabId)},
                 {"NewlyCreated", created}});
    };

    if (request == "LoginWithCustomID") {
      checkTitle();
      const std::string customId = body.String("CustomId", true, kMaxKeyBytes);
      // String lets a present but empty value through, and an empty custom id is what a player
      // made by a social login is created with, so it must not be looked up here.
      if (customId.empty()) throw InvalidParams("CustomId", "The CustomId field is required.");
      // An existing player logs in whatever CreateAccount says; the flag is read only when nobody
      // matches.
      if (auto id = store_.PlayerByCustomId(customId)) return login(*id, false);
      if (!body.Bool("CreateAccount", false))
        throw BadRequest{400, "AccountNotFound", 1001, "User not found"};
      return login(store_.CreatePlayer(customId, ""), true);
    }
    if (request == "LoginWithFacebook") {
      checkTitle();
      // The token only identifies the social user. The player is tied to that user's id, so
      // another token of the same user reaches the same player.
      const auto user = store_.SocialUserOfToken(body.String("AccessToken", true, kMaxKeyBytes * 2));
      if (!user) throw BadRequest{401, "InvalidFacebookToken", 1013, "Invalid Facebook access token"};
      if (auto id = store_.PlayerBySocialId(user->id)) return login(*id, false);
      if (!body.Bool("CreateAccount", false))
        throw BadRequest{400, "AccountNotFound", 1001, "User not found"};
      return login(store_.CreatePlayer("", user->id), true);
    }

    // Everything below acts for the ticket's player and no one else.
    const auto player = authorization.empty() ? std::nullopt : store_.PlayerOfTicket(authorization);
    // Comes before the request name is matched, so an unknown name without a valid ticket answers
    // 401, not the 404 at the end.
    if (!player) throw BadRequest{401, "NotAuthenticated", 1074, "This API method requires a valid session ticket"};
    const std::string& me = *player;

    if (request == "UpdateUserTitleDisplayName") {
      const std::string name = body.String("DisplayName", true, kMaxKeyBytes);
      if (name.size() < 3 || name.size() > 25) throw InvalidParams("DisplayName", "3 to 25 characters");
      store_.SetDisplayName(me, name);
      return Ok({{"DisplayName", name}});
    }
    if (request == "UpdateUserData") {
      const auto it = body.json().find("Data");
      if (it == body.json().end() || !it->is_object()) throw InvalidParams("Data", "expected an object");
      if (it->size() > kMaxDataKeys) throw InvalidParams("Data", "at most 10 keys at once");
      std::string permission = body.String("Permission", false, kMaxKeyBytes);
      // Absent, null and empty all mean Private, and the one permission applies to every key of
      // the call.
      if (permission.empty()) permission = "Private";
      if (permission != "Public" && permission != "Private") throw InvalidParams("Permission", "Public or Private");
      // A separate pass before any write: if the third key is bad, the first two are not stored
      // either.
      for (const auto& [key, value] : it->items()) {
        if (!ValidName(key)) throw InvalidParams("Data", "a key is empty, too long or not printable");
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxValueBytes)
          throw InvalidParams("Data", "values are strings of at most 4096 bytes");
      }
      for (const auto& [key, value] : it->items()) store_.SetUserData(me, key, value.get<std::string>(), permission);
      return Ok({{"DataVersion", 0}});
    }
    if (request == "GetUserData") {
      std::string whose = body.String("PlayFabId", false, kMaxKeyBytes);
      if (whose.empty()) whose = me;
      // Tells an unknown player, an error, from a known one without data, who gets an empty
      // object.
      if (!store_.PlayerExists(whose)) throw BadRequest{400, "AccountNotFound", 1001, "User not found"};
      Json data = Json::object();
      for (const auto& [key, value] : store_.UserData(whose)) {
        // Another player's private keys are left out silently; the call still succeeds with the
        // public ones.
        if (whose != me && value.permission != "Public") continue;
        data[key] = {{"Value", value.value}, {"LastUpdated", value.lastUpdated}, {"Permission", value.permission}};
      }
      return Ok({{"Data", std::move(data)}, {"DataVersion", 0}});
    }
    if (request == "GetPlayerStatistics") {
      Json list = Json::array();
      for (const auto& [name, value] : store_.Statistics(me))
        list.push_back({{"StatisticName", name}, {"Value", value}, {"Version", 0}});
      return Ok({{"Statistics", std::move(list)}});
    }
    if (request == "UpdatePlayerStatistics") {
      const auto it = body.json().find("Statistics");
      if (it == body.json().end() || !it->is_array() || it->empty() || it->size() > kMaxDataKeys)
        throw InvalidParams("Statistics", "expected 1 to 10 updates");
      // Checks every update first, so a refusal stores nothing and the writing loop below can read
      // both members without testing them again.
      for (const auto& update : *it) {
        if (!update.is_object()) throw InvalidParams("Statistics", "each update is an object");
        const auto name = update.find("StatisticName");
        const auto value = update.find("Value");
        if (name == update.end() || !name->is_string() || !ValidName(name->get<std::string>()))
          throw InvalidParams("StatisticName", "expected a name");
        if (value == update.end() || !value->is_number_integer() || value->get<std::int64_t>() < INT32_MIN ||
            value->get<std::int64_t>() > INT32_MAX)
          throw InvalidParams("Value", "expected a 32-bit integer");
      }
      for (const auto& update : *it)
        store_.SetStatistic(me, update["StatisticName"].get<std::string>(), update["Value"].get<std::int64_t>());
      return Ok(Json::object());
    }
    if (request == "GetLeaderboard" || request == "GetFriendLeaderboard") {
      const std::string name = body.String("StatisticName", true, kMaxKeyBytes);
      const int start = body.Int("StartPosition", 0, 0, 1000000000);
      // A count outside the range is refused, not clamped.
      const int count = body.Int("MaxResultsCount", 10, 1, kMaxResults);
      if (request == "GetLeaderboard") return Ok(BoardJson(store_.Leaderboard(name, start, count)));
      return Ok(BoardJson(store_.FriendLeaderboard(name, me, start, count)));
    }
    throw BadRequest{404, "APINotFound", 1133, "Request not found: " + request.substr(0, kMaxKeyBytes)};
  } catch (const BadRequest& bad) {
    // BadRequest does not derive from std::exception, so it needs this handler of its own; other
    // failures, such as one thrown by the store, become a 500 below.
    return ErrorReply(bad);
  } catch (const std::exception& e) {
    return ErrorReply(BadRequest{500, "InternalServerError", 1110, e.what()});
  }
}

Reply BackendService::Graph(const std::string& path, const std::map<std::string, std::string>& query) {
  const auto graphError = [](int status, const std::string& message) {
    return JsonReply(status, Json{{"error", {{"message", message}, {"type", "OAuthException"}, {"code", 190}}}});
  };
  try {
    const auto token = query.find("access_token");
    const auto caller =
        token == query.end() ? std::nullopt : store_.SocialUserOfToken(token->second.substr(0, 256));
    // A missing token and an unknown one get the same answer, before the path is looked at.
    if (!caller) return graphError(401, "An active access token must be used to query information.");

    // "me/picture" splits into "me" and "picture". Without a slash, find gives npos, so substr
    // takes the whole path as the id and rest stays empty.
    const std::size_t slash = path.find('/');
    std::string id = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (id == "me") id = caller->id;
    const auto user = store_.SocialUserById(id);
    if (!user) return graphError(404, "Unsupported get request.");

    if (rest.empty()) return JsonReply(200, Json{{"id", user->id}, {"name", user->name}});
    if (rest == "friends") {
      // Only the caller's own friends list is readable.
      if (user->id != caller->id) return graphError(403, "Friends of other users cannot be read.");
      Json list = Json::array();
      for (const SocialUser& f : store_.Friends(user->id)) list.push_back({{"id", f.id}, {"name", f.name}});
      return JsonReply(200, Json{{"data", std::move(list)}});
    }
    if (rest == "picture") {
      // A missing side defaults to 50. Text that is no number, or one too big for int, becomes 0,
      // which the range check below turns into a 400 instead of the outer handler's 500.
      const auto side = [&](const char* key) {
        const auto it = query.find(key);
        int value = 50;
        if (it != query.end()) {
          try {
            value = std::stoi(it->second);
          } catch (const std::exception&) {
            value = 0;
          }
        }
        return value;
      };
      const int width = side("width"), height = side("height");
      // Must stay ahead of PictureOf, which allocates and fills width x height pixels.
      if (width < 1 || height < 1 || width > kPictureMaxSide || height > kPictureMaxSide)
        return graphError(400, "width and height are 1 to 512");
      // Drawn from the resolved id, so "me" and the caller's own id give the same picture.
      return Reply{200, "image/png", PictureOf(user->id, width, height)};
    }
    return graphError(404, "Unsupported get request.");
  } catch (const std::exception& e) {
    return graphError(500, e.what());
  }
}

}  // namespace backend
