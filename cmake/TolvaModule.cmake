# tolva_module(Name DEPS a b ...): a static library from every .cpp under
# src/<Name> (or src/Platform/<Name> for a platform layer). Headers are
# included as "Name/File.hpp" from src/.
function(tolva_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A module of headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tolva_tests(Name DEPS a b ...): one GoogleTest binary NameTests from every
# .cpp under tests/<Name>, registered with CTest.
function(tolva_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}Tests ${sources})
  target_include_directories(${name}Tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}Tests PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name}Tests PRIVATE
    TOLVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TOLVA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Listing the tests starts the binary; on a busy two-core machine or under
  # the sanitizers that takes longer than CTest's five-second default.
  gtest_discover_tests(${name}Tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "TOLVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
