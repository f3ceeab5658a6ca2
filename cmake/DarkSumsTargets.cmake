# Compiler settings shared by every target of the project.
add_library(darksums_options INTERFACE)
# Designated initializers leave out the fields that keep their defaults (an optional field of
# SceneDefinition), which -Wextra would report.
target_compile_options(darksums_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false array-bounds errors inside nlohmann-json's diagnostic mode at -O2.
  target_compile_options(darksums_options INTERFACE -Wno-array-bounds)
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # And at -O3 (Release) false restrict errors inside std::string's insert and replace.
    target_compile_options(darksums_options INTERFACE -Wno-restrict)
  endif()
endif()
if(DARKSUMS_WEB)
  # Without it every throw aborts the page.
  target_compile_options(darksums_options INTERFACE -fexceptions)
  target_link_options(darksums_options INTERFACE -fexceptions)
  target_compile_definitions(darksums_options INTERFACE DARKSUMS_WEB=1)
endif()
if(DARKSUMS_WERROR)
  target_compile_options(darksums_options INTERFACE -Werror)
endif()
if(DARKSUMS_SANITIZE)
  # -O1 and line tables, as the sanitizers advise: their reports stay exact, and the build is
  # much quicker than at -O2 with full debug information.
  target_compile_options(darksums_options INTERFACE -O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(darksums_options INTERFACE -fsanitize=address,undefined)
endif()

# DARKSUMS_TEST_LAUNCHER: what the test programs and the real program run under in tests. In the
# sanitizer build it gives LeakSanitizer the suppressions of tests/lsan.supp, and it preloads
# Mesa's driver: Mesa unloads it with the last GL context, and LeakSanitizer would then count what
# the driver's globals still hold as leaked, from a module it cannot name.
set(DARKSUMS_TEST_LAUNCHER)
if(DARKSUMS_SANITIZE)
  set(preload)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan_runtime
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${asan_runtime}" AND EXISTS "${asan_runtime}")
    list(APPEND preload ${asan_runtime})  # a shared sanitizer runtime must come first
  endif()
  find_file(DARKSUMS_MESA_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri
            NO_DEFAULT_PATH)
  if(DARKSUMS_MESA_DRIVER)
    list(APPEND preload ${DARKSUMS_MESA_DRIVER})
  endif()
  list(JOIN preload ":" preload)
  set(sanitizer_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
      "LD_PRELOAD=${preload}")
  set(DARKSUMS_TEST_LAUNCHER ${CMAKE_COMMAND} -E env ${sanitizer_env})
  # The same, one variable a line, for what runs the program outside CTest (scripts/soak).
  list(JOIN sanitizer_env "\n" sanitizer_lines)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer.env "${sanitizer_lines}\n")
  # And for a hand run, built into the program (darksums_sanitizer_hooks).
  file(STRINGS ${CMAKE_SOURCE_DIR}/tests/lsan.supp suppressions REGEX "^[^#]")
  list(JOIN suppressions "\\n" suppressions)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer/lsan-suppressions.inc "\"${suppressions}\\n\"\n")
endif()

# darksums_sanitizer_hooks(TARGET): in the sanitizer build, the program runs clean by hand too.
function(darksums_sanitizer_hooks target)
  if(NOT DARKSUMS_SANITIZE)
    return()
  endif()
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerHooks.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/sanitizer)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  if(DARKSUMS_MESA_DRIVER)
    target_compile_definitions(${target} PRIVATE DARKSUMS_MESA_DRIVER="${DARKSUMS_MESA_DRIVER}")
  endif()
endfunction()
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

# darksums_layer(NAME DIR... [EXCLUDE FILE...]): a static library of every source file under the
# given folders, but the EXCLUDE files and the other platform's: a web/ folder's sources build
# only into the web page.
function(darksums_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "EXCLUDE")
  set(sources)
  foreach(dir IN LISTS layer_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT DARKSUMS_WEB)
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*$")
  endif()
  foreach(file IN LISTS layer_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    # A layer with no code yet still links the layers below it.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC darksums_options)
endfunction()

# darksums_guard_library(OWNERS target... HEADERS header...): a library whose headers also sit in
# the system's include folder, where linking it privately cannot hide them. For every target but
# its owners, a header of the same name stands in front of each and stops the compile.
function(darksums_guard_library)
  cmake_parse_arguments(PARSE_ARGV 0 guard "" "" "OWNERS;HEADERS")
  list(JOIN guard_OWNERS "_" folder)
  set(folder ${CMAKE_BINARY_DIR}/library-guards/${folder})
  list(JOIN guard_OWNERS " or " owners)
  foreach(header IN LISTS guard_HEADERS)
    file(CONFIGURE OUTPUT ${folder}/${header}
         CONTENT "#error \"<${header}> belongs to ${owners}: use its interface\"\n")
  endforeach()
  set(owned)
  foreach(owner IN LISTS guard_OWNERS)
    list(APPEND owned "$<STREQUAL:$<TARGET_PROPERTY:NAME>,${owner}>")
  endforeach()
  list(JOIN owned "," owned)
  target_include_directories(darksums_options INTERFACE "$<$<NOT:$<OR:${owned}>>:${folder}>")
endfunction()
