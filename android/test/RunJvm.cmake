# Runs the Java test driver under -Xcheck:jni and fails on a non-zero exit or on any JNI
# complaint, which the VM prints without changing its exit code.
# -D JAVA, CLASSPATH, MODE, LIBRARY, RESOURCE_ROOT, DATA_DIR (emptied first), and for sanitizer
# builds PRELOAD and ASAN_OPTIONS.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
set(command ${JAVA} -Xcheck:jni -cp ${CLASSPATH} com.android.client.JniTest ${MODE} ${LIBRARY}
  ${RESOURCE_ROOT} ${DATA_DIR})
if(PRELOAD)
  set(command ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD} ASAN_OPTIONS=${ASAN_OPTIONS}
    ${command})
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")

foreach(complaint "WARNING in native method" "FATAL ERROR" "WARNING: JNI local refs")
  string(FIND "${out}${err}" "${complaint}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the VM reported \"${complaint}\"")
  endif()
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the driver exited with ${rc}")
endif()
