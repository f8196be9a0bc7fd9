if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports overlapping copies in plain std::string concatenations (its bug 105329).
        add_compile_options(-Wno-restrict)
    endif()
endif()

# add_floor(<folder> [ON <floor>...]): makes a library of the sources of a folder.
# The floors that it may include from are kept in its FLOORS_BELOW property, which a test enforces.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" ON)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_ON})

    set(below ${arg_ON})
    foreach(floor IN LISTS arg_ON)
        get_property(lower TARGET ${floor} PROPERTY FLOORS_BELOW)
        list(APPEND below ${lower})
    endforeach()
    set_property(TARGET ${name} PROPERTY FLOORS_BELOW ${below})
    set_property(GLOBAL APPEND PROPERTY FLOORS ${name})
endfunction()
