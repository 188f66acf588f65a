// Fuzzes what the game reads from the network: a backend answer (any HTTP
// status, any body) through the client's answer reading and its error
// report, and the same bytes as a picture through the PNG decoder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/png_codec.h"
#include "fuzz_support.h"
#include "rankings/play_fab_client.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  PlayFabClient::Json answer;
  PlayFabError error;
  if (!PlayFabClient::ReadAnswer(data[0] % 2 == 0 ? 200 : 400, bytes, answer, error))
    (void)error.GenerateErrorReport();
  std::string why;
  if (const auto picture = engine::PngCodec::Decode(bytes, &why)) (void)engine::PngCodec::Encode(*picture);
  return 0;
}
