# Shows that the checked build's batches catch a file-scope name defined in
# two sources of one target, although the everyday batches of eight put the
# two sources in different translation units and build them. Run with
# -DBATCHES=<cmake/UnityBatches.cmake> -DWORK=<empty folder>
# -DCOMPILER=<C++ compiler>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src)

# Nine sources: the first and the last define the same helper.
set(sources)
foreach(i RANGE 1 9)
  if(i EQUAL 1 OR i EQUAL 9)
    set(body "namespace {\nint Twice() { return ${i}; }\n}\nint Use${i}() { return Twice(); }\n")
  else()
    set(body "int Use${i}() { return ${i}; }\n")
  endif()
  file(WRITE ${WORK}/src/Source${i}.cpp "${body}")
  list(APPEND sources Source${i}.cpp)
endforeach()
file(WRITE ${WORK}/src/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(UnityClash LANGUAGES CXX)\n"
  "include(${BATCHES})\n"
  "add_library(clash STATIC ${sources})\n")

# Configures and builds the sources with the batches of the everyday build
# (checked OFF) or of the checked build (ON); result and output in the
# variables named.
function(build_with checked result output)
  set(tree ${WORK}/build-${checked})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${tree} -DCMAKE_CXX_COMPILER=${COMPILER}
                          -DZODOZE_SANITIZE=${checked}
                  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the clashing sources failed:\n${log}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree}
                  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(${result} ${built} PARENT_SCOPE)
  set(${output} "${log}" PARENT_SCOPE)
endfunction()

build_with(OFF everyday everyday_log)
if(NOT everyday EQUAL 0)
  message(FATAL_ERROR "the everyday batches should keep the pair apart:\n${everyday_log}")
endif()
build_with(ON checked checked_log)
if(checked EQUAL 0)
  message(FATAL_ERROR "the checked build's batches let a name defined twice in one target pass")
endif()
if(NOT checked_log MATCHES "redefinition")
  message(FATAL_ERROR "the checked build failed, but not on the clash:\n${checked_log}")
endif()
