// The Linux desktop backend. This header needs no Qt: the program's main includes it.
//
// The backend makes the Qt application (unless one exists), maps the program's font
// faces (fonts.h), builds windows as QtWindowHost, runs Qt's event loop and shows fatal
// errors in a message box.
#pragma once

#include <memory>
#include <string>

#include "runtime/backend.h"

namespace runtime::qt {

// Whether Qt has somewhere to open a window: an X11 or Wayland display, or a platform
// chosen in QT_QPA_PLATFORM (such as offscreen).
bool HaveDisplay();

// Why the X11 display that Qt would open cannot be opened (DISPLAY naming a server that
// is not there, say); empty when it can, or when Qt goes elsewhere. Qt itself would
// abort the program there.
std::string DisplayProblem();

// `desktop_entry`: the base name of the program's desktop entry, by which a desktop finds
// the window's icon and name (on Wayland it is the window's app id).
std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv, const char* desktop_entry = nullptr);

}  // namespace runtime::qt
