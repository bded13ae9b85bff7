wnl_add_test(runtime_console_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/terminal_text_test.cpp
  LIBS runtime_console)
