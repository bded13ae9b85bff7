# The committed icon sizes hold exactly the pixels tools/icon_sizes computes from the
# committed icon: an icon drawn anew without `--target icon_sizes_asset` leaves them stale.
# The tool's average is integer arithmetic and the check decodes the PNGs, so the result
# is the same on every machine.
if(TARGET icon_sizes)
  add_test(NAME icon_sizes_are_current
    COMMAND icon_sizes --check ${PROJECT_SOURCE_DIR}/assets/icon.png ${PROJECT_SOURCE_DIR}/assets/icons
            ${WNL_ICON_SIZES})
  set_tests_properties(icon_sizes_are_current PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
