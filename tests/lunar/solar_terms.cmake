# The solar-term table (against the fixed days and sample moments), its two lookups, and
# GetSolarTerm over them.
wnl_add_test(solar_term_table_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/solar_term_table_test.cpp
  LIBS lunar)
wnl_add_test(solar_terms_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/solar_terms_test.cpp
  LIBS lunar)
wnl_add_test(get_solar_term_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/get_solar_term_test.cpp
  LIBS lunar)

# Where the generator can be built, the committed table must be what it computes: the
# same days, and moments within a second (the last digit may round the other way where
# the processor's maths library takes another path).
if(TARGET solarterms_moments)
  wnl_add_test(solar_term_table_regenerates_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/solar_term_table_regenerates_test.cpp
    LIBS lunar solarterms_moments)
endif()
