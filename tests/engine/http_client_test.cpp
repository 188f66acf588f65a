/*
 * Tests which addresses an HTTP client agrees to fetch, what it reports and logs for one it
 * refuses, and how a PNG codec treats whole and damaged pictures. Nothing here goes out to the
 * network: the address rule is asked directly, and the one request sent is refused.
 */
#include "engine/http_client.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/png_codec.h"

namespace engine {
namespace {

TEST(HttpClient, FetchesHttpsAnywhereAndPlainHttpOnlyFromLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://backend.example.com/Client/GetLeaderboard", true},
      {"HTTPS://backend.example.com/", true},
      {"http://127.0.0.1:8765/Client/LoginWithCustomID", true},
      {"http://localhost:8765/graph/me", true},
      {"http://[::1]:8765/", true},
      {"http://backend.example.com/Client/GetLeaderboard", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://localhost.example.com/", false},
      {"file:///etc/passwd", false},
      {"ftp://127.0.0.1/", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpClient::Allowed(c.url), c.allowed) << c.url;
}

TEST(HttpClient, ARefusedAddressCallsBackAtOnceAndLogsNoQuery) {
  HttpClient client;
  LogCapture log;
  HttpResponse got;
  int calls = 0;
  client.Send({"GET", "http://example.com/graph/me?access_token=SECRET", {}, {}}, [&](const HttpResponse& r) {
    got = r;
    ++calls;
  });
  // Checked straight after Send, with no polling in between, so the callback must have run inside
  // that call. Status 0 with an error text marks the refusal.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got.status, 0);
  EXPECT_FALSE(got.error.empty());
  EXPECT_EQ(client.pendingCount(), 0);
  for (const auto& m : log.messages()) EXPECT_EQ(m.text.find("SECRET"), std::string::npos) << m.text;
  // The fragment goes along with the query; scheme, host and path stay.
  EXPECT_EQ(HttpClient::Redacted("https://h/p/q?access_token=x#f"), "https://h/p/q");
}

TEST(PngCodec, PicturesSurviveARoundTripAndDamageIsRefused) {
  Texture2D picture(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, Color{x / 2.0f, y * 1.0f, 0.2f, 1.0f});
  const std::string png = PngCodec::Encode(picture);
  const auto back = PngCodec::Decode(png);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_NEAR(back->GetPixel(x, y).r, x / 2.0f, 0.01f);
  // Covers empty input, a cut inside the first chunk, a lost end, another format's signature, and
  // four bytes overwritten in place while the length stays the same.
  for (const std::string& bad : {std::string(), png.substr(0, 30), png.substr(0, png.size() - 20), std::string("GIF89a"),
                                 std::string(png).replace(40, 4, "\xff\xff\xff\xff")}) {
    std::string why;
    EXPECT_EQ(PngCodec::Decode(bad, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace engine
