// What wnl's human outputs need of a terminal: the texts measured, cut and painted as
// runtime/console does it for every program, and wnl's own way of writing and
// complaining.
#pragma once

#include <cstdio>
#include <string_view>

#include "runtime/console/console.h"
#include "runtime/console/terminal_text.h"

namespace cli {

using runtime::console::Bold;
using runtime::console::ColourWanted;
using runtime::console::DisplayWidth;
using runtime::console::Paint;
using runtime::console::UseBinaryStreams;
using runtime::console::WrapColumns;

void Write(std::FILE* stream, std::string_view bytes);

// "wnl: " + message + "\n" on standard error.
void Complain(std::string_view message);

}  // namespace cli
