# The rooms of src/, from the floor up. A file may include headers of its own room and of the
# rooms below it, never of a room above: the order is written here once; src/CMakeLists.txt makes
# each room a library that sees only those headers, and the configure step, the build and the
# `layers` test check every file against it.
set(ZV_ROOMS text core i18n look sound keyboard settings engine content progress app host)

# The path under `dir` that an include of `file` (relative to `dir`) names. A quoted include is
# looked up first beside the including file, as the compiler does, and so is any path that starts
# with ./ or ../; everything else is rooted at `dir`. Dots are folded away without touching the
# disk, so a result starting with ../ lies outside `dir`.
function(zv_resolve_include dir file delimiter path out)
  get_filename_component(folder ${file} DIRECTORY)
  if(folder)
    set(beside ${folder}/${path})
  else()
    set(beside ${path})
  endif()
  if(delimiter STREQUAL "\"" AND (path MATCHES "^\\.\\.?/" OR EXISTS ${dir}/${beside}))
    set(path ${beside})
  endif()
  cmake_path(NORMAL_PATH path)
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# Fails with the list of offending lines when a file under `dir` includes a header of a higher
# room, whether spelt "room/x.h", <room/x.h> or relative to the including file.
function(zv_check_layers dir)
  file(GLOB_RECURSE files RELATIVE ${dir} ${dir}/*.h ${dir}/*.cpp)
  set(faults "")
  foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" room "${file}")
    list(FIND ZV_ROOMS "${room}" rank)
    if(rank EQUAL -1)
      list(APPEND faults "${file}: not in any room (add its folder to ZV_ROOMS)")
      continue()
    endif()
    file(STRINGS ${dir}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+).*" "\\1;\\2" parts "${line}")
      list(GET parts 0 delimiter)
      list(GET parts 1 path)
      zv_resolve_include(${dir} ${file} ${delimiter} ${path} landed)
      string(STRIP "${line}" line)
      if(landed MATCHES "^\\.\\./")
        list(APPEND faults "${file}: ${line} leaves src/")
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" used "${landed}")
      list(FIND ZV_ROOMS "${used}" usedRank)
      if(usedRank GREATER rank)
        list(APPEND faults "${file}: ${line} points up into ${used} (${room} may use only rooms below it)")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the order of the rooms:\n  ${text}")
  endif()
endfunction()
