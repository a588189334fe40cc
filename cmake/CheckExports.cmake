# Fails unless a shared library defines for the dynamic linker exactly the
# expected names: functions, data and anything else the compiler may have
# made visible. Run with -DNM=<nm> -DLIBRARY=<file> "-DEXPECTED=<names>".
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND exported ${name})
endforeach()
set(missing ${EXPECTED})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${EXPECTED})
if(missing OR extra)
  message(FATAL_ERROR "not exported: ${missing}\nexported but not expected: ${extra}")
endif()
