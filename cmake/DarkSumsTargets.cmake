# Compiler settings shared by every target of the project.
add_library(darksums_options INTERFACE)
target_compile_options(darksums_options INTERFACE -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false array-bounds errors inside nlohmann-json's diagnostic mode at -O2.
  target_compile_options(darksums_options INTERFACE -Wno-array-bounds)
endif()
if(DARKSUMS_WERROR)
  target_compile_options(darksums_options INTERFACE -Werror)
endif()
if(DARKSUMS_SANITIZE)
  target_compile_options(darksums_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(darksums_options INTERFACE -fsanitize=address,undefined)
endif()
if(DARKSUMS_FUZZ)
  # Coverage for libFuzzer and the sanitizers in every library the fuzz target links.
  target_compile_options(darksums_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(darksums_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(darksums_options INTERFACE
  JSON_DIAGNOSTICS=1
  DARKSUMS_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
target_include_directories(darksums_options INTERFACE ${CMAKE_SOURCE_DIR})

# darksums_layer(NAME DIR...): a static library of every source file under the given folders.
function(darksums_layer name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer with no code yet still links the layers below it.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC darksums_options)
endfunction()
