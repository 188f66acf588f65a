// The table import's downloads through libcurl: certificates and host names
// checked, redirects followed only to https (at most 5), connect and whole
// request timeouts, and an answer cut off past maxBytes (a failed download).
#pragma once

#include <cstddef>

#include "config_tables/sheet_downloader.h"

class CurlSheetDownloader : public SheetDownloader {
 public:
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{4} << 20;  // no sheet of ours comes near

  explicit CurlSheetDownloader(std::size_t maxBytes = kDefaultMaxBytes, long connectSeconds = 15,
                               long totalSeconds = 60);

  SheetAnswer Get(const std::string& address) override;

 private:
  std::size_t maxBytes_;
  long connectSeconds_;
  long totalSeconds_;
};
