# Runs the real program as a player or a script starts it and checks what it did, without a shell
# pipe that would hide its exit status or a sanitizer's report.
#
#   cmake -DSTATUS=N [-DLINE=REGEX] [-DWRITES=PATH] [-DSEQUENCE=FILE -DPICK=REGEX] [-DCLEAN=DIR]
#         [-DNO_DISPLAY=ON] [-DBY_HAND=ON] -P RunProgram.cmake -- PROGRAM ARGS...
#
# STATUS: the exit status it must end with. LINE: a regular expression that a line of its output
# (standard output and error together) must begin with. WRITES: a file it must leave, not empty.
# SEQUENCE: a file of lines ("#" comment lines aside) that the lines of its output matching the
# regular expression PICK must be, exactly and in order. CLEAN: a folder emptied before the run.
# NO_DISPLAY: run with DISPLAY and WAYLAND_DISPLAY unset. BY_HAND: run without the sanitizers'
# options and preloads.

set(command)
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(take ON)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "no program to run: give it after --")
endif()

if(DEFINED CLEAN)
  file(REMOVE_RECURSE "${CLEAN}")
  file(MAKE_DIRECTORY "${CLEAN}")
endif()
if(DEFINED WRITES)
  file(REMOVE "${WRITES}")
endif()
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
endif()
if(BY_HAND)
  unset(ENV{LSAN_OPTIONS})
  unset(ENV{ASAN_OPTIONS})
  unset(ENV{LD_PRELOAD})
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")

if(output MATCHES "ERROR: (Address|Leak)Sanitizer|runtime error: |SUMMARY: [A-Za-z]+Sanitizer")
  message(FATAL_ERROR "a sanitizer reported a fault (above)")
endif()
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(DEFINED LINE AND NOT "\n${output}" MATCHES "\n${LINE}")
  message(FATAL_ERROR "no line of the output begins with: ${LINE}")
endif()
if(DEFINED WRITES)
  if(NOT EXISTS "${WRITES}")
    message(FATAL_ERROR "no file ${WRITES}")
  endif()
  file(SIZE "${WRITES}" size)
  if(size EQUAL 0)
    message(FATAL_ERROR "the file ${WRITES} is empty")
  endif()
endif()
if(DEFINED SEQUENCE)
  file(STRINGS "${SEQUENCE}" expected REGEX "^[^#]")
  string(REGEX MATCHALL "[^\n]+" picked "${output}")
  list(FILTER picked INCLUDE REGEX "${PICK}")
  if(NOT picked STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN picked "\n  " picked_text)
    message(FATAL_ERROR "the lines matching ${PICK} should be\n  ${expected_text}\nbut are\n  ${picked_text}")
  endif()
endif()
