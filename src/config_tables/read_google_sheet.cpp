/*
 * Downloads a sheet as CSV and turns it into rows of equal width. GetTable runs the whole path:
 * Download builds a checked address and refuses anything that is not a plain CSV answer,
 * SplitCsvGrid cuts the text into lines and cells, and RowsOf pads the lines. Each step reports
 * failure by throwing SheetError, which GetTable turns into false and a message. The remaining
 * helpers word cell positions and cell texts for such messages.
 */
#include "config_tables/read_google_sheet.h"

// pcre2.h needs this before it is included, to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>
#include <memory>
#include <utility>

namespace {

// Bounds on one line's matching: a line of ours needs a tiny part of either.
constexpr uint32_t kMatchLimit = 10'000'000;
// PCRE2 counts this limit in KiB, so it comes to 64 MiB.
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

struct CodeFree {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataFree {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct ContextFree {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// The compiled expression and the numbers of its groups named x.
struct FieldExpression {
  std::unique_ptr<pcre2_code, CodeFree> code;
  std::unique_ptr<pcre2_match_context, ContextFree> context;
  std::vector<uint32_t> xGroups;

  FieldExpression() {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const auto& pattern = ReadGoogleSheet::kFieldPattern;
    // Unnamed groups do not capture; the three alternatives share the name x.
    code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                             PCRE2_DUPNAMES | PCRE2_NO_AUTO_CAPTURE, &error, &offset, nullptr));
    if (!code) throw SheetError("the field expression does not compile");
    context.reset(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(context.get(), kMatchLimit);
    pcre2_set_heap_limit(context.get(), kHeapLimitKiB);
    PCRE2_SPTR first = nullptr;
    PCRE2_SPTR last = nullptr;
    const int size = pcre2_substring_nametable_scan(code.get(), reinterpret_cast<PCRE2_SPTR>("x"), &first, &last);
    if (size <= 0) throw SheetError("the field expression has no group x");
    // Entries of one name lie side by side in the name table, size bytes apart, and last is itself
    // an entry, hence <=. The first two bytes of each are the group number, high byte first: 0 and
    // 3 mean group 3.
    for (PCRE2_SPTR entry = first; entry <= last; entry += size)
      xGroups.push_back((static_cast<uint32_t>(entry[0]) << 8) | entry[1]);
  }
};

// Compiled on the first call and kept for later ones. If the constructor throws, the static stays
// unset and the next call tries again.
const FieldExpression& Expression() {
  static const FieldExpression expression;
  return expression;
}

bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

bool IsHostName(std::string_view host) {
  if (host == "[::1]") return true;
  if (host.empty() || host.size() > 253) return false;
  for (char c : host)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '.') return false;
  return host.front() != '.' && host.front() != '-';
}

// Empty text fails, so an empty document key, sheet id or port is refused without a test of its
// own.
bool AllOf(std::string_view text, bool (*ok)(char)) {
  if (text.empty()) return false;
  for (char c : text)
    if (!ok(c)) return false;
  return true;
}

// "https://host" for a bare host; an origin stays as it is once checked.
std::string Origin(std::string_view host) {
  std::string_view scheme = "https";
  std::string_view rest = host;
  if (const std::size_t at = host.find("://"); at != std::string_view::npos) {
    scheme = host.substr(0, at);
    rest = host.substr(at + 3);
    if (scheme != "https" && scheme != "http") throw SheetError("the host's scheme must be https");
  }
  std::string_view name = rest;
  // The last colon starts the port unless the text ends in a bracket, where the colon belongs to
  // an IPv6 address. So localhost:8080 splits into name and port. An empty rest has no colon, so
  // back() is not reached for it.
  if (const std::size_t colon = rest.rfind(':'); colon != std::string_view::npos && rest.back() != ']') {
    name = rest.substr(0, colon);
    const std::string_view port = rest.substr(colon + 1);
    if (port.size() > 5 || !AllOf(port, [](char c) { return c >= '0' && c <= '9'; }))
      throw SheetError("the host's port is not a number");
  }
  // Characters such as / and ? fail here, which keeps the path and query of the address to what
  // ExportAddress appends.
  if (!IsHostName(name)) throw SheetError("the host is not a host name: " + std::string(host));
  // Sheets carry prices: over the network only encrypted and checked.
  if (scheme == "http" && !IsLoopback(name)) throw SheetError("plain http only to this machine; use https");
  return std::string(scheme) + "://" + std::string(rest);
}

// Skips a UTF-8 byte order mark and white space, then compares in lower case. Nine characters are
// enough, the length of the longest start looked for, <!doctype.
bool StartsLikeWebPage(std::string_view text) {
  std::size_t i = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  std::string start;
  for (; i < text.size() && start.size() < 9; ++i)
    start += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return start.rfind("<!doctype", 0) == 0 || start.rfind("<html", 0) == 0 || start.rfind("<?xml", 0) == 0;
}

// Spreadsheet letters have no zero digit, so each round takes one off before dividing: column 0 is
// A, 25 is Z, 26 is AA and 27 is AB.
std::string ColumnLetters(std::size_t column) {
  std::string letters;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

}  // namespace

ReadGoogleSheet::ReadGoogleSheet(SheetDownloader& downloader, std::string host)
    : downloader_(downloader), host_(std::move(host)) {}

// Takes one field per match, moving along the line until nothing matches. Doubled quotes inside a
// field are left as they are; SplitCsvGrid reduces them.
std::vector<std::string> ReadGoogleSheet::SplitCsvLine(std::string_view line) {
  const FieldExpression& expression = Expression();
  std::unique_ptr<pcre2_match_data, MatchDataFree> match(
      pcre2_match_data_create_from_pattern(expression.code.get(), nullptr));
  if (!match) throw SheetError("out of memory splitting a line");
  std::vector<std::string> fields;
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(line.data());
  PCRE2_SIZE start = 0;
  while (start <= line.size()) {
    // At a comma or line break only the empty-field alternative can match, and
    // its look-ahead needs one character: ending the subject there keeps a run
    // of commas from being rescanned from every position in it.
    const bool atSeparator = start < line.size() && (line[start] == ',' || line[start] == '\r' || line[start] == '\n');
    const PCRE2_SIZE length = atSeparator ? start + 1 : line.size();
    const int found =
        pcre2_match(expression.code.get(), subject, length, start, 0, match.get(), expression.context.get());
    if (found == PCRE2_ERROR_NOMATCH) break;
    // Any other negative result is an error, for example a match limit reached, and must not pass
    // for the end of the line.
    if (found < 0) throw SheetError("a line is too long or tangled to split");
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
    std::string field;
    // The alternatives exclude each other, so the first group that took part holds the field. A
    // group that matched nothing still counts as set and gives an empty field.
    for (uint32_t group : expression.xGroups) {
      if (ovector[2 * group] != PCRE2_UNSET) {
        field.assign(line.substr(ovector[2 * group], ovector[2 * group + 1] - ovector[2 * group]));
        break;
      }
    }
    fields.push_back(std::move(field));
    // After an empty match the next one starts a character later.
    start = ovector[1] > ovector[0] ? ovector[1] : ovector[0] + 1;
  }
  return fields;
}

// Only \r\n ends a line, so a lone \n inside a quoted cell stays in its cell. Text that ends in
// \r\n gives one more, empty line: "a\r\nb\r\n" makes three. Lines keep their own lengths here,
// and width records the longest.
CsvGrid ReadGoogleSheet::SplitCsvGrid(std::string_view csvText) {
  CsvGrid grid;
  std::size_t begin = 0;
  std::size_t cells = 0;
  while (true) {
    if (grid.lines.size() == kMaxLines)
      throw SheetError("the sheet has more than " + std::to_string(kMaxLines) + " lines");
    const std::size_t end = csvText.find("\r\n", begin);
    const std::string_view line = csvText.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    std::vector<std::string> fields;
    try {
      fields = SplitCsvLine(line);
    } catch (const SheetError& e) {
      throw SheetError("line " + std::to_string(grid.lines.size() + 1) + ": " + e.what());
    }
    // Each doubled quote becomes one. The search goes on behind the quote that was kept, so four
    // in a row become two, not one.
    for (std::string& field : fields) {
      for (std::size_t at = field.find("\"\""); at != std::string::npos; at = field.find("\"\"", at + 1))
        field.erase(at, 1);
    }
    cells += fields.size();
    if (cells > kMaxCells) throw SheetError("the sheet has more than " + std::to_string(kMaxCells) + " cells");
    grid.width = std::max(grid.width, fields.size());
    grid.lines.push_back(std::move(fields));
    if (end == std::string_view::npos) break;
    begin = end + 2;
  }
  return grid;
}

ReadGoogleSheet::Rows ReadGoogleSheet::RowsOf(const CsvGrid& grid) {
  // Padding can need far more cells than the text held: 5000 lines with a single one 1000 wide
  // make 5,000,000. Dividing instead of multiplying avoids overflow, and the width test avoids
  // dividing by zero.
  if (grid.width > 0 && grid.lines.size() > kMaxCells / grid.width)
    throw SheetError("the sheet has more than " + std::to_string(kMaxCells) + " cells");
  Rows rows;
  rows.reserve(grid.lines.size());
  for (const auto& line : grid.lines) {
    std::vector<std::string> row(line);
    row.resize(grid.width);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string ReadGoogleSheet::ExportAddress(std::string_view host, std::string_view id, std::string_view gridId) {
  // Limiting the characters keeps & and # out, so neither value can add to or cut off the query.
  if (id.size() > 128 || !AllOf(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_'; }))
    throw SheetError("the document key is not one (letters, digits, - and _)");
  if (gridId.size() > 12 || !AllOf(gridId, [](char c) { return c >= '0' && c <= '9'; }))
    throw SheetError("the sheet id is not a number");
  return Origin(host) + "/spreadsheet/ccc?key=" + std::string(id) + "&usp=sharing&output=csv&id=KEY&gid=" +
         std::string(gridId);
}

std::string ReadGoogleSheet::Download(std::string_view id, std::string_view gridId) const {
  const std::string address = ExportAddress(host_, id, gridId);
  SheetAnswer answer = downloader_.Get(address);
  if (!answer.ok) throw SheetError("the download failed: " + answer.error);
  // The downloader reports ok for any completed transfer, so error statuses are caught here.
  if (answer.status != 200)
    throw SheetError("the service answered " + std::to_string(answer.status) + " (is the sheet shared for reading?)");
  std::string type;
  for (char c : answer.contentType) type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Looks at the body too, because a page may come under another content type.
  if (type.find("html") != std::string::npos || StartsLikeWebPage(answer.body))
    throw SheetError("the service answered with a web page, not the sheet's CSV (is the sheet shared for reading?)");
  return std::move(answer.body);
}

// The callback runs only after the entire sheet has been read and split, so a failed download
// never reaches it. A SheetError thrown by the callback is also turned into false; other
// exceptions pass through. On success error is left untouched.
bool ReadGoogleSheet::GetTable(std::string_view id, std::string_view gridId,
                               const std::function<void(const Rows&)>& callBack, std::string& error) const {
  try {
    const Rows rows = RowsOf(SplitCsvGrid(Download(id, gridId)));
    callBack(rows);
    return true;
  } catch (const SheetError& e) {
    error = e.what();
    return false;
  }
}

// Turns zero-based positions into what a spreadsheet shows: 0 and 0 give row 1, column A.
std::string ReadGoogleSheet::CellPlace(std::size_t row, std::size_t column, std::string_view header) {
  return "row " + std::to_string(row + 1) + ", column " + ColumnLetters(column) + " (" + std::string(header) + ")";
}

std::string ReadGoogleSheet::Quoted(std::string_view text) {
  constexpr std::size_t kShown = 60;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters where char
    // is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      out += '?';
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kShown) out += "...";
  return out + "\"";
}

std::string ReadGoogleSheet::WithoutCarriageReturns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

bool ReadGoogleSheet::LooksLikeWebPage(std::string_view text) { return StartsLikeWebPage(text); }
