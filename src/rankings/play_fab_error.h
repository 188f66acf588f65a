// An error answer of the game backend, as its client library hands it over.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PlayFabError {
  int HttpCode = 0;          // 0 when no answer came (no network, refused address)
  std::string Error;         // the error's name ("NotAuthenticated")
  int ErrorCode = 0;
  std::string ErrorMessage;
  std::map<std::string, std::vector<std::string>> ErrorDetails;

  // The report of the backend error: the message and one line per detail
  // ("key => a | b"), or a fixed text when the backend sent no message.
  std::string GenerateErrorReport() const;
};
