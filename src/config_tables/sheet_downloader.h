// Fetches one address for the table import. The import talks to the
// spreadsheet service only through this, so tests can answer it themselves.
#pragma once

#include <string>

struct SheetAnswer {
  bool ok = false;          // the request completed (any status)
  long status = 0;          // HTTP status, 0 when there was none
  std::string contentType;  // as the server sent it, "" when it sent none
  std::string body;
  std::string error;        // why it did not complete, when !ok
};

class SheetDownloader {
 public:
  virtual ~SheetDownloader() = default;
  // Blocks until the answer is in or the request failed.
  virtual SheetAnswer Get(const std::string& address) = 0;
};
