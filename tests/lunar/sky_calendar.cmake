# The computed calendar of 1800..2400: its rules over the committed moments, against the
# fixed tables where they overlap, its margins, and its conversions both ways.
wnl_add_test(sky_calendar_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sky_calendar_test.cpp
  LIBS lunar)

# The committed moments against the ephemeris, computed afresh: the same days, moments
# within a second, and the accuracy of the Sun and the Moon. CI must run this; without
# the Swiss Ephemeris library and data it fails and says so.
if(TARGET sky_moments)
  wnl_add_test(sky_moments_regenerates_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/sky_moments_regenerates_test.cpp
    LIBS lunar sky_moments)
elseif(TARGET solarterms_moments AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME sky_moments_regenerates_test
    COMMAND sh -c "echo 'needs libswe-dev and swe-basic-data (scripts/setup test)' >&2; exit 1")
endif()
