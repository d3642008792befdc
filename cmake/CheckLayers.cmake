# Fails when a source includes a layer or floor it must not reach. Run as:
#   cmake -DROOT=<repo> -P CheckLayers.cmake
#
# Each rule: a folder (the first rule whose folder holds the file wins), then the include paths
# it governs: a path prefix it may not include, the same prefix after "!" for one it may, or
# "<SDL" for SDL's own headers. Of the prefixes that match an include, the longest decides, so
# "game/ !game/core/" lets a folder include the ground floor of the game and nothing else of it.
#
# The game's floors: core/ is the ground and includes nothing else of the game; the subsystems
# (animation, world, fishing, scaling, progression, platform and the panel framework in ui/)
# stand on it, the framework on core alone; the HUD (ui/hud/) stands above the subsystems; the
# wiring (wiring/) and the scenes' builders (content/) are the top floor.
#
# Beyond the rules, no two folders of the game include each other (the rooms of platform/ count
# as one folder, ui/hud/ as one of its own), and inside the kit (platform/) no two of its pieces
# do: a piece is a header with its source, so A.cpp including B.h while B.cpp includes A.h is
# such a pair too.
#
# Headers under tests/support/ serve test programs of different layers, so they have no rule of
# their own: their includes are followed and held to the rule of the file that includes them
# (so are those of headers in tests/e2e/ and fuzz/).
set(base_game "engine/backend/ <SDL app/ tests/ bench/ fuzz/")
set(rules
  "engine/backend/|game/ app/ tests/ bench/ fuzz/"
  "engine/|engine/backend/ <SDL game/ app/ tests/ bench/ fuzz/"
  "game/core/|${base_game} game/ !game/core/"
  "game/ui/hud/|${base_game} game/content/ game/wiring/"
  "game/ui/|${base_game} game/ !game/core/ !game/ui/ game/ui/hud/"
  "game/content/|${base_game}"
  "game/wiring/|${base_game}"
  "game/|${base_game} game/ui/hud/ game/content/ game/wiring/"
  "app/|tests/ bench/ fuzz/"
  "tests/engine/backend/|game/ app/ fuzz/"
  "tests/engine/|engine/backend/ <SDL game/ app/ tests/game/ tests/e2e/ fuzz/"
  "tests/tools/|engine/backend/ <SDL app/ fuzz/"
  "tests/game/|engine/backend/ <SDL app/ tests/e2e/ fuzz/"
  "tests/e2e/|bench/ fuzz/"
  "fuzz/|engine/backend/ <SDL app/ tests/ bench/"
  "bench/|app/ tests/ fuzz/")
# Includes into these folders are followed (their own includes checked by the includer's rule,
# as well as by their own).
set(followed "tests/support/" "tests/e2e/" "fuzz/")

cmake_policy(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<repository root>")
endif()
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp
  ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp)

# The repository file a quoted include names: from the root, from tests/ (the test programs'
# include path), or beside the including file; empty when it names none of them.
function(resolve_include from path out)
  get_filename_component(dir "${from}" DIRECTORY)
  foreach(candidate "${path}" "tests/${path}" "${dir}/${path}")
    if(EXISTS "${ROOT}/${candidate}" AND NOT IS_DIRECTORY "${ROOT}/${candidate}")
      file(RELATIVE_PATH rel "${ROOT}" "${ROOT}/${candidate}")
      set(${out} "${rel}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The game folder a path lies in ("game/world/", "game/ui/hud/"), or empty outside game/.
function(game_folder path out)
  set(folder "")
  if(path MATCHES "^game/ui/hud/")
    set(folder "game/ui/hud/")
  elseif(path MATCHES "^(game/[^/]+/)")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Whether an include (its opening character and path) is refused by a rule's entries.
function(refused open path entries out)
  set(best -1)
  set(verdict FALSE)
  foreach(entry ${entries})
    if(entry STREQUAL "<SDL")
      if(open STREQUAL "<" AND path MATCHES "^(SDL2/)?SDL")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    set(allowed FALSE)
    set(prefix "${entry}")
    if(entry MATCHES "^!(.*)")
      set(allowed TRUE)
      set(prefix "${CMAKE_MATCH_1}")
    endif()
    string(FIND "${path}" "${prefix}" at)
    string(LENGTH "${prefix}" length)
    if(at EQUAL 0 AND length GREATER best)
      set(best ${length})
      if(allowed)
        set(verdict FALSE)
      else()
        set(verdict TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${verdict} PARENT_SCOPE)
endfunction()

# Notes in a list of "from+to" that one folder or piece includes another, with the first line
# that shows it (the caller's file and line).
macro(note_include pairs_var from to)
  if(NOT "${from}" STREQUAL "${to}" AND NOT "${from}+${to}" IN_LIST ${pairs_var})
    list(APPEND ${pairs_var} "${from}+${to}")
    set("example_${from}+${to}" "${file}: ${line}")
  endif()
endmacro()

# A fault for every two of such a list that include each other, naming a line of each.
macro(report_mutual pairs_var)
  foreach(pair ${${pairs_var}})
    string(REPLACE "+" ";" ends "${pair}")
    list(GET ends 0 one)
    list(GET ends 1 other)
    if("${other}+${one}" IN_LIST ${pairs_var} AND one STRLESS other)
      string(APPEND faults "  ${one} and ${other} include each other: ${example_${pair}}, and "
                           "${example_${other}+${one}}\n")
    endif()
  endforeach()
endmacro()

set(faults "")
set(folder_pairs "")
set(kit_pairs "")
foreach(src ${sources})
  set(entries "")
  foreach(rule ${rules})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    string(FIND "${src}" "${folder}" at)
    if(at EQUAL 0)
      list(GET parts 1 entries)
      separate_arguments(entries)
      break()
    endif()
  endforeach()
  if(NOT entries)
    continue()
  endif()

  set(pending "${src}")
  set(seen "${src}")
  while(pending)
    list(POP_FRONT pending file)
    set(through "")
    if(NOT file STREQUAL src)
      set(through " (through ${file})")
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]*)")
        continue()
      endif()
      set(open "${CMAKE_MATCH_1}")
      set(raw "${CMAKE_MATCH_2}")
      string(REGEX REPLACE "^(\\.\\.?/)+" "" path "${raw}")
      set(target "")
      if(open STREQUAL "\"")
        resolve_include("${file}" "${raw}" target)
        if(target)
          set(path "${target}")
        endif()
      endif()
      game_folder("${file}" from_folder)
      game_folder("${path}" to_folder)
      if(from_folder AND to_folder)
        note_include(folder_pairs "${from_folder}" "${to_folder}")
      endif()
      if(file MATCHES "^game/platform/" AND path MATCHES "^game/platform/")
        string(REGEX REPLACE "\\.[^./]*$" "" from_piece "${file}")
        string(REGEX REPLACE "\\.[^./]*$" "" to_piece "${path}")
        note_include(kit_pairs "${from_piece}" "${to_piece}")
      endif()
      refused("${open}" "${path}" "${entries}" hit)
      if(hit)
        string(APPEND faults "  ${src}${through}: ${line}\n")
      endif()
      foreach(folder ${followed})
        string(FIND "${target}" "${folder}" at)
        if(target AND at EQUAL 0 AND NOT target IN_LIST seen)
          list(APPEND seen "${target}")
          list(APPEND pending "${target}")
        endif()
      endforeach()
    endforeach()
  endwhile()
endforeach()

report_mutual(folder_pairs)
report_mutual(kit_pairs)

if(faults)
  message(FATAL_ERROR "These includes reach a layer or floor their file must not reach:\n${faults}")
endif()
