# Compiler settings shared by every target of the project.

option(VARNIKA_PCH "Precompile the Qt and standard headers" ON)

# The compiler cache: paths below the source root are hashed relative to it and
# the build folder is not hashed, so worktrees and fresh build folders share
# entries; the sloppiness lets translation units that use the precompiled
# headers be cached too.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CCACHE_PROGRAM})
  if(VARNIKA_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# Precompiled headers of a target: Qt Core and the standard library for core
# code, Qt Widgets on top for window code.
function(varnika_precompile target)
  if(NOT VARNIKA_PCH)
    return()
  endif()
  set(headers <QtCore/QByteArray> <QtCore/QObject> <QtCore/QString> <QtCore/QStringList>
              <QtCore/QVariant> <QtCore/QList> <array> <cstdint> <functional> <memory> <optional>
              <span> <vector>)
  if("widgets" IN_LIST ARGN)
    list(APPEND headers <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
                        <QtWidgets/QLineEdit> <QtWidgets/QTableWidget> <QtGui/QPainter>)
  endif()
  if("gtest" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

add_library(varnika_warnings INTERFACE)
target_compile_options(varnika_warnings INTERFACE -Wall -Wextra -Wpedantic)

if(VARNIKA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC's bounds analysis under the sanitizers takes QByteArray's shared empty
  # buffer for every constData() after a size check; the normal build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-array-bounds)
  endif()
endif()

# Adds the sources of one subsystem folder (core files directly in it,
# widget files in its ui/ subfolder) to the two libraries.
function(varnika_collect_sources out_core out_ui)
  set(core)
  set(ui)
  foreach(dir IN LISTS ARGN)
    file(GLOB c CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    file(GLOB u CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h)
    list(APPEND core ${c})
    list(APPEND ui ${u})
  endforeach()
  set(${out_core} ${core} PARENT_SCOPE)
  set(${out_ui} ${ui} PARENT_SCOPE)
endfunction()
