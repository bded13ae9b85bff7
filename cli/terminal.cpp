/*
 * Writes raw bytes to a stdio stream and builds wnl's prefixed error line for standard error.
 */
#include "cli/terminal.h"

#include <string>

namespace cli {

void Write(std::FILE* stream, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

void Complain(std::string_view message) {
  std::string line = "wnl: ";
  line.append(message).push_back('\n');
  Write(stderr, line);
}

}  // namespace cli
