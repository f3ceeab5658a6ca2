# An outside library's headers compile only in the engine server that owns it: with the flags of
# one of the owner's sources each header compiles, with those of the app, which links every
# server, it does not.
#
#   cmake -DBUILD=BUILD_DIR -DSOURCE=SOURCE_DIR -P LibraryHeaders.cmake

# header, then a source file of its owner
set(headers
  btBulletDynamicsCommon.h engine/physics/Physics.cpp
  bullet/btBulletDynamicsCommon.h engine/physics/Physics.cpp
  Recast.h engine/navigation/NavMeshBuilder.cpp
  recastnavigation/DetourNavMesh.h engine/navigation/NavMeshBuilder.cpp
  SDL.h engine/platform/Window.cpp
  SDL2/SDL.h engine/audio/SdlAudioDevice.cpp
  GLES3/gl3.h engine/render/Shader.cpp
  EGL/egl.h engine/render/Shader.cpp
  stb_image.h engine/render/Texture.cpp
  stb/stb_truetype.h engine/ui/Font.cpp)
set(outsider app/Game.cpp)

file(READ ${BUILD}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# Whether the command's input is `source` or, in a unity build, a unit that includes it.
function(compiles_source file source out)
  set(${out} OFF PARENT_SCOPE)
  if(file STREQUAL "${SOURCE}/${source}")
    set(${out} ON PARENT_SCOPE)
  elseif(file MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
    file(READ "${file}" unit)
    string(FIND "${unit}" "#include \"${SOURCE}/${source}\"" at)
    if(NOT at EQUAL -1)
      set(${out} ON PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The compiler's arguments for `source`, less its input, output and dependency files.
function(flags_of source out)
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    compiles_source("${file}" "${source}" match)
    if(match)
      string(JSON command GET "${commands}" ${i} command)
      separate_arguments(args UNIX_COMMAND "${command}")
      set(kept)
      set(skip OFF)
      foreach(arg IN LISTS args)
        if(skip)
          set(skip OFF)
        elseif(arg MATCHES "^-(o|c|MF|MT)$")
          set(skip ON)
        elseif(NOT arg STREQUAL "-MD")
          list(APPEND kept "${arg}")
        endif()
      endforeach()
      set(${out} "${kept}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${source} is not in ${BUILD}/compile_commands.json")
endfunction()

# Whether `header` compiles with `flags`.
function(compiles header flags out)
  set(probe ${BUILD}/library-guards/probe.cpp)
  file(WRITE ${probe} "#include <${header}>\n")
  execute_process(COMMAND ${flags} -fsyntax-only ${probe} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

flags_of(${outsider} outside)
set(faults)
while(headers)
  list(POP_FRONT headers header owner)
  flags_of(${owner} inside)
  compiles(${header} "${inside}" owned)
  compiles(${header} "${outside}" leaked)
  if(NOT owned)
    list(APPEND faults "<${header}> does not compile in its owner (${owner})")
  endif()
  if(leaked)
    list(APPEND faults "<${header}> compiles outside its owner (${outsider})")
  endif()
endwhile()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
