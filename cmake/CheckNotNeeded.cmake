# Fails when a program records any of the given libraries as needed, which
# the dynamic linker would then load at every start. Run with
# -DREADELF=<readelf> -DPROGRAM=<file> "-DUNWANTED=<name fragments>".
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${listing}")
foreach(library IN LISTS UNWANTED)
  foreach(line IN LISTS needed)
    string(FIND "${line}" "${library}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${PROGRAM} loads ${library} at start: ${line}")
    endif()
  endforeach()
endforeach()
