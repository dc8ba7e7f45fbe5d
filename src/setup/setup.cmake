# The setup program: its logic, its windows, and the package it carries,
# staged from the real build outputs at build time.
file(GLOB SETUP_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/setup/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/setup/*.h)
add_library(varnika_setup_core STATIC ${SETUP_CORE_SOURCES})
target_link_libraries(varnika_setup_core PUBLIC varnika_core PRIVATE varnika_warnings)

file(GLOB SETUP_UI_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/setup/ui/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/setup/ui/*.h)
list(FILTER SETUP_UI_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(varnika_setup_ui STATIC ${SETUP_UI_SOURCES})
target_link_libraries(varnika_setup_ui PUBLIC varnika_setup_core Qt6::Widgets PRIVATE varnika_warnings)

# The help pages lie beside the program.
foreach(help Varnika.html Varnikae.html)
  configure_file(${PROJECT_SOURCE_DIR}/data/help/${help} ${VARNIKA_PROGRAM_DIR}/${help} COPYONLY)
endforeach()

# The package: list lines in order, the version last.
set(VARNIKA_PACKAGE_LINES
    zp10v2.wzr zp10v3.wzr zp10v4.wze zp10v5.wze zp10v6.wze zp1.dfc zp2.dfc zp3.dfc zp50.dfc Zp5v1.wze
    zp62.dfc zp6v2_3.wzr zp6v4.wze "dane/ZP10 - kody monitorowania.prd" "dane/ZP6 - kody monitorowania.prd"
    varnika varnika.nl Varnikae.html cid.eng TLM4.wzr file.lst)
if(VARNIKA_EXTRA_PACKAGE_LINES)
  list(APPEND VARNIKA_PACKAGE_LINES ${VARNIKA_EXTRA_PACKAGE_LINES})
endif()
set(pad "")
if(PROJECT_VERSION_MINOR LESS 10)
  set(pad "0")
endif()
set(VARNIKA_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${pad}${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_TWEAK}")

if(NOT VARNIKA_EN_QM)
  message(STATUS "No language library: the setup program is not built")
  return()
endif()

set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(staged ${PACKAGE_DIR}/FILE_LST)
set(inputs)
foreach(line IN LISTS VARNIKA_PACKAGE_LINES)
  string(TOUPPER "${line}" name)
  string(REGEX REPLACE "[ ./-]" "_" name "${name}")
  if(NOT line STREQUAL "file.lst")
    list(APPEND staged ${PACKAGE_DIR}/${name})
  endif()
  if(NOT line MATCHES "^(varnika|varnika\\.nl|file\\.lst)$")
    list(APPEND inputs ${VARNIKA_PROGRAM_DIR}/${line})
  endif()
endforeach()
find_program(VARNIKA_OBJCOPY NAMES objcopy)
add_custom_command(
  OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${PACKAGE_DIR} -DPROGRAM_DIR=${VARNIKA_PROGRAM_DIR}
          -DPROGRAM=$<TARGET_FILE:varnika> -DLIBRARY=${VARNIKA_EN_QM} -DSTRIP=${VARNIKA_OBJCOPY}
          "-DLINES=${VARNIKA_PACKAGE_LINES}" -DVERSION=${VARNIKA_PACKAGE_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/stage_package.cmake
  DEPENDS varnika varnika_shipped_data varnika_translations ${inputs} ${VARNIKA_EN_QM} ${PROJECT_SOURCE_DIR}/cmake/stage_package.cmake
  COMMENT "Staging the setup program's package"
  VERBATIM)
set_source_files_properties(${staged} PROPERTIES GENERATED TRUE)

add_executable(varnika-setup ${CMAKE_CURRENT_SOURCE_DIR}/setup/ui/main.cpp)
target_link_libraries(varnika-setup PRIVATE varnika_setup_ui varnika_warnings)
qt_add_resources(varnika-setup "package" PREFIX "/package" BASE ${PACKAGE_DIR} BIG_RESOURCES FILES ${staged})
