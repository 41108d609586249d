# Every target of ours links this: warnings are errors in our own code.
add_library(siege_warnings INTERFACE)
target_compile_options(siege_warnings INTERFACE -Wall -Wextra -Werror)

# One library target per folder; sources are the folder's own .cpp files. A folder of headers
# only (templates) becomes an interface library. Every such library is known to the layer check.
function(siege_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE siege_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  siege_layered(${name})
endfunction()

# Puts a library of ours that owns its folder under the layer check (cmake/LayerCheck.cmake).
function(siege_layered name)
  set_property(GLOBAL APPEND PROPERTY SIEGE_LAYERED_LIBRARIES ${name})
endfunction()
