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

# tolva_screen_module(Name DEPS a b ... [IMPORTS Tolva.X ...]): a tolva_module
# whose QObject models sit under Quick/ and whose views under qml/ form the QML
# module "Tolva.<Name>" (plugin target <Name>plugin), drawn with the design
# system "Tolva.TolvaUI" and any further modules named in IMPORTS.
function(tolva_screen_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;IMPORTS" ${ARGN})
  tolva_module(${name} DEPS ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # The type registration generated from QML_ELEMENT includes the headers by name.
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Quick)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick)

  # The views sit beside the module's qmldir in the resources, so each sees the
  # module's types without importing it.
  file(GLOB views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.qml)
  foreach(view ${views})
    get_filename_component(file ${view} NAME)
    set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file})
  endforeach()

  qt_add_qml_module(${name}
    URI Tolva.${name}
    VERSION 1.0
    # Where every engine looks by default (Qt 6.4), as for the design system.
    RESOURCE_PREFIX /qt-project.org/imports
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Tolva/${name}
    QML_FILES ${views}
    IMPORTS Tolva.TolvaUI ${ARG_IMPORTS}
  )
endfunction()
