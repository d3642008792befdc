# Fails when a source includes a layer it must not reach. Run as: cmake -DROOT=<repo> -P CheckLayers.cmake
#
# Each rule: a folder (the first rule whose folder holds the file wins), then what its sources may
# not include: a path prefix in quotes, or "<SDL" for SDL's own headers.
set(rules
  "engine/backend/|game/ app/ tests/ bench/"
  "engine/|engine/backend/ <SDL game/ app/ tests/ bench/"
  "game/|engine/backend/ <SDL app/ tests/ bench/"
  "app/|tests/ bench/"
  "tests/engine/backend/|game/ app/"
  "tests/engine/|engine/backend/ <SDL game/ app/ tests/game/ tests/e2e/"
  "tests/tools/|engine/backend/ <SDL app/"
  "tests/game/|engine/backend/ <SDL app/ tests/e2e/"
  "bench/|app/ tests/")

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<repository root>")
endif()
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp)

set(faults "")
foreach(src ${sources})
  set(forbidden "")
  foreach(rule ${rules})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    string(FIND "${src}" "${folder}" at)
    if(at EQUAL 0)
      list(GET parts 1 forbidden)
      separate_arguments(forbidden)
      break()
    endif()
  endforeach()
  if(NOT forbidden)
    continue()
  endif()
  file(STRINGS ${ROOT}/${src} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]*)")
      continue()
    endif()
    set(open "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^(\\.\\.?/)+" "" path "${CMAKE_MATCH_2}")
    foreach(prefix ${forbidden})
      if(prefix STREQUAL "<SDL")
        set(hit FALSE)
        if(open STREQUAL "<" AND path MATCHES "^(SDL2/)?SDL")
          set(hit TRUE)
        endif()
      else()
        string(FIND "${path}" "${prefix}" at)
        set(hit FALSE)
        if(at EQUAL 0)
          set(hit TRUE)
        endif()
      endif()
      if(hit)
        string(APPEND faults "  ${src}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "These includes reach a layer their target does not link:\n${faults}")
endif()
