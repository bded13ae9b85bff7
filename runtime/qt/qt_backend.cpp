#include "runtime/qt/qt_backend.h"

#include <dlfcn.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/qt/fonts.h"
#include "runtime/qt/gbk.h"
#include "runtime/qt/translations.h"
#include "runtime/qt/window_host.h"

namespace runtime::qt {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

class QtBackend final : public Backend {
 public:
  QtBackend(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) owned_ = std::make_unique<QApplication>(argc, argv);
    // The runtime ends the loop when its last window is gone.
    QApplication::setQuitOnLastWindowClosed(false);
    MapFaces();
    translator_ = InstallQtTranslations(QLocale());
  }

  // Windows closed outside the event loop (a still picture's) left their widgets to it;
  // they go before the application object does.
  ~QtBackend() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::unique_ptr<WindowHost> CreateWindowHost(Window& window) override {
    return std::make_unique<QtWindowHost>(window);
  }

  void RunEventLoop() override {
    QApplication::exec();
    // The widgets of closed windows were handed to the loop for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void QuitEventLoop() override { QCoreApplication::exit(0); }

  void ShowFatalError(const Text& title, const Text& text) override {
    QMessageBox box(QMessageBox::Critical, FromGbk(title), FromGbk(text), QMessageBox::Ok);
    box.exec();
  }

 private:
  std::unique_ptr<QApplication> owned_;
  std::unique_ptr<QTranslator> translator_;
};

// The X server's connection library, as Qt's own X11 platform loads it; found at run
// time so that the program needs nothing of X11 to build.
struct XcbLibrary {
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  void* handle = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  Connect connect = handle ? reinterpret_cast<Connect>(dlsym(handle, "xcb_connect")) : nullptr;
  HasError has_error = handle ? reinterpret_cast<HasError>(dlsym(handle, "xcb_connection_has_error")) : nullptr;
  Disconnect disconnect = handle ? reinterpret_cast<Disconnect>(dlsym(handle, "xcb_disconnect")) : nullptr;
  ~XcbLibrary() {
    if (handle != nullptr) dlclose(handle);
  }
};

// Whether Qt will open an X11 display: no other platform chosen, and no Wayland session
// for Qt to prefer.
bool GoesToX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && platform[0] != '\0') return std::string_view(platform).starts_with("xcb");
  return Set("DISPLAY") && !Set("WAYLAND_DISPLAY");
}

}  // namespace

std::string DisplayProblem() {
  if (!GoesToX11()) return {};
  const char* display = std::getenv("DISPLAY");
  const std::string name = display == nullptr ? "" : display;
  XcbLibrary xcb;
  // Without the library Qt's X11 platform cannot load either, and says why itself.
  if (xcb.connect == nullptr || xcb.has_error == nullptr || xcb.disconnect == nullptr) return {};
  void* connection = xcb.connect(display, nullptr);
  const int error = connection == nullptr ? 1 : xcb.has_error(connection);
  if (connection != nullptr) xcb.disconnect(connection);
  if (error == 0) return {};
  return "cannot open the display \"" + name + "\" (no X server answers there)";
}

bool HaveDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }

std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv, const char* desktop_entry) {
  auto backend = std::make_unique<QtBackend>(argc, argv);
  if (desktop_entry != nullptr) QGuiApplication::setDesktopFileName(QString::fromUtf8(desktop_entry));
  return backend;
}

}  // namespace runtime::qt
