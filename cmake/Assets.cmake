# Rules that turn text sources into the files that the programs read.

set(ORU_SOUND_DIR ${PROJECT_BINARY_DIR}/sounds)

file(GLOB emoji_gems /usr/share/rubygems-integration/all/gems/gemojione-*)
find_path(ORU_PICTURE_LIBRARY config/index.json PATHS ${emoji_gems} NO_DEFAULT_PATH REQUIRED
          DOC "The folder of the gemojione package, whose pictures the course uses")

function(oru_build_file output)
    cmake_path(GET output PARENT_PATH folder)
    cmake_path(RELATIVE_PATH output BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE shown)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} ${ARGN}
                       COMMENT "Making ${shown}" VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY ORU_BUILT_FILES ${output})
endfunction()

function(oru_copy source output)
    oru_build_file(${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
endfunction()

# Lays a school's file over a shipped JSON config file. Its errors name both as they lie in the clone.
function(oru_merge shipped school output)
    cmake_path(RELATIVE_PATH shipped BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shipped_name)
    cmake_path(RELATIVE_PATH school BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE school_name)
    oru_build_file(${output} COMMAND configmerge ${shipped_name} ${school_name} ${output}
                   DEPENDS configmerge ${shipped} ${school} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# The files of ORU_SCHOOL_DIR, by their names under it. Each must be named after one of the JSON config files, so
# that a misspelt name stops the build rather than being left out. Hidden files, such as an editor's, are passed over.
function(oru_school_files result shipped_folder configs)
    if(NOT ORU_SCHOOL_DIR)
        set(${result} "" PARENT_SCOPE)
        return()
    endif()
    # Listed again at each build, so that adding or taking away a file makes its config file again.
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ORU_SCHOOL_DIR} ${ORU_SCHOOL_DIR}/*)
    list(FILTER files EXCLUDE REGEX "(^|/)\\.")
    set(settable ${configs})
    list(FILTER settable INCLUDE REGEX "\\.(txt|cfg)$")
    foreach(file IN LISTS files)
        if(NOT file IN_LIST settable)
            list(JOIN settable ", " names)
            cmake_path(RELATIVE_PATH ORU_SCHOOL_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE school)
            cmake_path(RELATIVE_PATH shipped_folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shipped)
            message(FATAL_ERROR "${school}/${file}: no config file of ${shipped} has this name. "
                                "A school's file takes the name of the one it changes: ${names}")
        endif()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes <name>.mp3 in the output folder from each <name>.notes of a folder.
function(oru_sounds folder output_folder)
    set(script ${PROJECT_SOURCE_DIR}/tools/make-sound.sh)
    file(GLOB recipes CONFIGURE_DEPENDS ${folder}/*.notes)
    foreach(recipe IN LISTS recipes)
        cmake_path(GET recipe STEM name)
        set(output ${output_folder}/${name}.mp3)
        oru_build_file(${output} COMMAND ${script} ${recipe} ${output} DEPENDS ${recipe} ${script})
        list(APPEND made ${output})
    endforeach()
    set(ORU_SOUNDS ${made} PARENT_SCOPE)
endfunction()

# Packs a folder of skin sources. Its sound symbols come from the last oru_sounds.
function(oru_skin folder output sound_folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/* ${PROJECT_SOURCE_DIR}/assets/skins/theme/*)
    oru_build_file(${output} COMMAND skinpack ${folder} ${output} ${sound_folder}
                   DEPENDS skinpack ${sources} ${ORU_SOUNDS})
endfunction()

# Builds a course: each .pack file of the folder on its own, against the given skin files, and the list of levels,
# which also checks the shape of the packs. The course's pictures and recordings are sources of every pack, so that a
# new or changed one is drawn or measured at once.
function(oru_course folder output_folder skin_folder)
    file(GLOB packs CONFIGURE_DEPENDS ${folder}/*.pack)
    file(GLOB pictures CONFIGURE_DEPENDS ${folder}/pictures/*)
    file(GLOB recordings CONFIGURE_DEPENDS ${folder}/recordings/*)
    # Names the files, so that taking one away also makes the packs again. Written only when the list changes.
    set(listed ${CMAKE_CURRENT_BINARY_DIR}/course-sources.txt)
    list(JOIN pictures "\n" picture_lines)
    list(JOIN recordings "\n" recording_lines)
    file(CONFIGURE OUTPUT ${listed} CONTENT "${picture_lines}\n${recording_lines}\n" @ONLY)
    foreach(pack IN LISTS packs)
        cmake_path(GET pack STEM LAST_ONLY name)
        oru_build_file(${output_folder}/${name}/pack.json
                       COMMAND coursepack pack ${pack} ${output_folder} ${skin_folder} ${ORU_PICTURE_LIBRARY}
                       DEPENDS coursepack ${pack} ${listed} ${pictures} ${recordings} ${ARGN})
    endforeach()
    oru_build_file(${output_folder}/db.cfg
                   COMMAND coursepack index ${folder}/course.txt ${output_folder}/db.cfg ${skin_folder}
                   DEPENDS coursepack ${folder}/course.txt ${packs} ${listed} ${recordings} ${ARGN})
    oru_copy(${folder}/CREDITS.txt ${output_folder}/CREDITS.txt)
endfunction()

# Makes a target that builds every file declared in this directory.
function(oru_asset_target name)
    get_directory_property(files ORU_BUILT_FILES)
    add_custom_target(${name} ALL DEPENDS ${files})
endfunction()
