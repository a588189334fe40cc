# Compares the functions a shared library defines in its dynamic symbol
# table with the expected list. Arguments: NM, LIBRARY, EXPECTED (a list).
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(found)
foreach(line IN LISTS lines)
  # "address type name"; functions are in the text section (T, or W when weak).
  if(line MATCHES "^[0-9a-fA-F]+ [TtWi] (.+)$")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_ITEM found _init _fini)
list(SORT found)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "exported functions differ\n  found:    ${found}\n  expected: ${expected}")
endif()
message(STATUS "exports: ${found}")
