# Compiler settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(varnika_warnings INTERFACE)
target_compile_options(varnika_warnings INTERFACE -Wall -Wextra -Wpedantic)

if(VARNIKA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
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
