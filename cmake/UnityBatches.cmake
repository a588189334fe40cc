# Sources are compiled in batches of eight per target (one translation unit
# each), so the Qt headers are parsed once per batch rather than once per
# file: this keeps a whole build and test run within an hour on two cores.
# A name at file scope (static or in an unnamed namespace) must therefore be
# unique within its target. The checked build (ZODOZE_SANITIZE) compiles
# every target as one batch, so that a name defined twice in a target fails
# it whatever the everyday batches hold. -DCMAKE_UNITY_BUILD=OFF builds file
# by file.
option(CMAKE_UNITY_BUILD "Compile each target's sources in batches" ON)
if(ZODOZE_SANITIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 0)
else()
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()
