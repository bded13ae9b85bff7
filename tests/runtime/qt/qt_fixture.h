// The Qt backend of the test program (tests/support), on the platform the test's
// environment names (offscreen under ctest).
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "runtime/qt/qt_backend.h"
#include "tests/support/qt_backend.h"

namespace runtime::qt {

using test_support::QtTestBackend;

// Lets Qt run what it has queued, deleting the widgets of closed windows.
inline void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace runtime::qt
