# Fails when a source file includes a header of a layer above its own (cmake -P, with SOURCE
# the src/ folder). A folder may include its own headers, those of its layer's other
# folders, and those of every layer below it.
set(ranks
  platform 0
  front 1  common 1
  widgets 2
  match 3  ball 3  players 3
  ads 4
  shell 5
  effects 6
  content 7
  automation 8
  app 9  web 9)
# Folders of one rank that may reach each other.
set(together match ball players)

function(rank_of folder out)
  list(FIND ranks "${folder}" at)
  if(at LESS 0)
    set(${out} -1 PARENT_SCOPE)
    return()
  endif()
  math(EXPR at "${at} + 1")
  list(GET ranks ${at} rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*.cpp" "${SOURCE}/*.h")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  rank_of(${folder} own)
  if(own LESS 0)
    string(APPEND faults "  ${file}: its folder ${folder}/ has no layer\n")
    continue()
  endif()
  file(STRINGS "${SOURCE}/${file}" lines REGEX "^#include \"[a-z_]+/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([a-z_]+)/" _ "${line}")
    set(used "${CMAKE_MATCH_1}")
    if(used STREQUAL folder)
      continue()
    endif()
    rank_of(${used} theirs)
    list(FIND together "${folder}" a)
    list(FIND together "${used}" b)
    if(theirs GREATER_EQUAL 0 AND (theirs LESS own OR (a GREATER_EQUAL 0 AND b GREATER_EQUAL 0)))
      continue()
    endif()
    string(APPEND faults "  ${file}: ${line} reaches up from ${folder}/ to ${used}/\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that go the wrong way between the layers:\n${faults}")
endif()
