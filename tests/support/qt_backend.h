// One Qt backend for a whole test or benchmark program. Qt's application object is made
// once per process, so the backend lives until the program ends.
#pragma once

#include "runtime/backend.h"
#include "runtime/qt/qt_backend.h"

namespace test_support {

inline runtime::Backend& QtTestBackend() {
  static int argc = 1;
  static char name[] = "wnl_test";
  static char* argv[] = {name, nullptr};
  static runtime::Backend* backend = runtime::qt::MakeQtBackend(argc, argv).release();
  return *backend;
}

}  // namespace test_support
