// render inside wnl-render: the calendar window itself, built on the Qt backend and
// photographed.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "runtime/console/console.h"
#include "runtime/encoding/gbk.h"
#include "runtime/properties.h"
#include "runtime/qt/qt_backend.h"
#include "runtime/qt/still_image.h"
#include "runtime/runtime.h"

namespace cli {
namespace {

// A picture needs no display: Qt draws offscreen unless the user chose a platform.
void ChoosePlatform() { runtime::console::SetEnvironmentDefault("QT_QPA_PLATFORM", "offscreen"); }

void WriteBox(std::int32_t box, const std::string& utf8) {
  runtime::WriteProperty(app::kCalendarWindow, box, runtime::kPropertyText, runtime::kWholeValue,
                         runtime::encoding::Utf8ToGbk(utf8));
}

// The whole file or nothing: a file that could not be written completely is removed.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  if (path == "-") {
    UseBinaryStreams();
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      error = std::strerror(errno);
      return false;
    }
    return true;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int saved = errno;
  if (std::fclose(file) != 0 || !written) {
    error = std::strerror(written ? errno : saved);
    std::remove(path.c_str());
    return false;
  }
  return true;
}

// The format a file's extension names ("png" for "May.PNG"), or PNG for standard output
// and for a file name without an extension.
std::string FormatOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (path == "-" || dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return "png";
  }
  std::string format = path.substr(dot + 1);
  for (char& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return format;
}

}  // namespace

int RenderCommand(char**, const Argument& year, const Argument& month, const std::string& path,
                  bool canvas_only) {
  ChoosePlatform();
  runtime::console::PrepareRuntimeFolder();
  // Qt's own arguments are not ours to pass on: the command line was wnl's.
  static int argc = 1;
  static char name[] = "wnl";
  static char* argv[] = {name, nullptr};
  const std::unique_ptr<runtime::Backend> backend = runtime::qt::MakeQtBackend(argc, argv);

  const std::string format = FormatOf(path);
  const std::vector<std::string> formats = runtime::qt::PictureFormats();
  if (std::find(formats.begin(), formats.end(), format) == formats.end()) {
    std::string offered;
    for (const std::string& f : formats) offered += (offered.empty() ? "." : ", .") + f;
    Complain("render: " + Quoted(path) + " names no picture format: the file name ends in ." +
             Cut(format) + ", and pictures can be written as " + offered);
    return kUsageError;
  }

  std::vector<std::uint8_t> picture;
  runtime::Text header;
  {
    // No sound: a picture is silent. The start-up fills the boxes from the clock and
    // draws that month; each given text then goes into its box as typed.
    runtime::Runtime runtime(*backend);
    runtime::Window& window = runtime.LoadWindow(app::kCalendarWindowDefinition);
    if (year) WriteBox(app::编辑框1, *year);
    if (month) WriteBox(app::编辑框2, *month);
    header = runtime::ReadProperty(app::kCalendarWindow, app::标签4, runtime::kPropertyText).AsText();
    picture = canvas_only ? runtime::qt::CanvasPicture(window, app::画板1, format)
                          : runtime::qt::WindowPicture(window, format);
  }
  if (picture.empty()) {
    Complain("render: the picture could not be made as ." + format);
    return kNoAnswer;
  }
  std::string error;
  if (!WriteFile(path, picture, error)) {
    Complain("render: cannot write " + path + ": " + error);
    return kNoAnswer;
  }
  // Out of range, the picture shows the window with its message; the status says so.
  if (header == app::kYearMessage || header == app::kMonthMessage) {
    Complain(runtime::encoding::GbkToUtf8(header));
    return kNoAnswer;
  }
  return kSuccess;
}

}  // namespace cli
