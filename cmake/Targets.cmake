# Every target is compiled with the same flags, so that all can share one precompiled header.
# Designated initialisers that leave fields out are our way of naming arguments.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers -Werror -fPIC)
add_compile_definitions(QT_NO_KEYWORDS QT_CORE_LIB QT_GUI_LIB)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# Makes a target that holds only a precompiled header, for others to reuse.
function(oru_precompiled name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

oru_precompiled(oru_pch ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# Makes the library oru_<folder> from the sources in a folder. Files named *main.cpp are left to the programs.
function(oru_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(oru_${folder} STATIC ${sources})
    target_include_directories(oru_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(oru_${folder} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(oru_${folder} REUSE_FROM oru_pch)
endfunction()

function(oru_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM oru_pch)
endfunction()
