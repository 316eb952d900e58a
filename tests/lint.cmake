# clang-format over every source, and clang-tidy over each in a build that compiles it.

set(patterns)
foreach(folder host study standins demo tests bench)
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})

set(windows_only "^(standins/wine|demo|bench)/")
set(tidy clang-tidy --quiet -p ${PROJECT_BINARY_DIR})
if(WIN32)
    list(FILTER sources INCLUDE REGEX ${windows_only})
    # clang does not find the C++ headers of the posix-threads compiler by itself.
    foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        if(folder MATCHES "/c\\+\\+")
            list(APPEND tidy --extra-arg=-isystem${folder})
        endif()
    endforeach()
else()
    add_test(NAME clang-format COMMAND clang-format --dry-run --Werror ${sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX ${windows_only})
endif()

list(FILTER sources INCLUDE REGEX "\\.cpp$")
foreach(source ${sources})
    add_test(NAME clang-tidy.${source} COMMAND ${tidy} ${PROJECT_SOURCE_DIR}/${source})
endforeach()
