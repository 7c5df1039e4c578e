# quillory_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest program whose cases CTest runs one by one.
function(quillory_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  # Parameters go by their names, not their printed values (which can run to hundreds of characters).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES NO_PRETTY_TYPES)
endfunction()
