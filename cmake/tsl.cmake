# Each folder of the system is one static library built from every source in it,
# so that adding a file needs no edit of a list.
#   tsl_folder_library(NAME DIR [RECURSE])
function(tsl_folder_library name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  endif()
  if(NOT srcs)
    # A folder whose code is not written yet still gives a target to link.
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TSL_WARNINGS})
endfunction()

include(GoogleTest)

# One test executable per folder of tests: every *_test.cpp in it, linked with the
# libraries it tests (and what they link themselves).
#   tsl_folder_tests(NAME DIR LIBS...)
function(tsl_folder_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${TSL_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    TSL_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/../shared/testdata"
    TSL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# The dispatch table: every translated routine (a line "uint32_t func_XXXXXX(" that is a
# definition) of the given sources, sorted by address, written at build time into OUT.
#   tsl_generate_dispatch_table(OUT SOURCES...)
function(tsl_generate_dispatch_table out)
  set(srcs ${ARGN})
  list(SORT srcs)
  set(list_file ${out}.sources)
  string(JOIN "\n" content ${srcs})
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${content}\n")
  add_custom_command(OUTPUT ${out}
    COMMAND tsl_gen_dispatch_table ${list_file} ${out}
    DEPENDS tsl_gen_dispatch_table ${list_file} ${srcs}
    COMMENT "Generating dispatch table ${out}"
    VERBATIM)
endfunction()

# A test executable whose tests define routines of their own gets its own table, linked
# into the executable (which then links no tsl_dispatch). By default the table holds only
# the routines of the test folder, so the tests may use any address (also the game's hook
# addresses) without meeting the game's routines; WITH_GAME adds every routine of game/
# and game2/ (the executable must then link tsl_game).
#   tsl_test_dispatch_table(TARGET DIR [WITH_GAME])
function(tsl_test_dispatch_table target dir)
  cmake_parse_arguments(ARG "WITH_GAME" "" "" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  set(game_srcs "")
  if(ARG_WITH_GAME)
    file(GLOB_RECURSE game_srcs CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game2/*.cpp)
  endif()
  file(GLOB test_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_dispatch_table.cpp)
  tsl_generate_dispatch_table(${out} ${game_srcs} ${test_srcs})
  target_sources(${target} PRIVATE ${out})
endfunction()
