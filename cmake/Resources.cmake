# The typeface is taken from the system at build time and embedded in the program.
function(embed_fonts target)
    find_path(ANDIKA_FOLDER Andika-Regular.ttf REQUIRED
        PATHS /usr/share/fonts/truetype/andika /usr/share/fonts/sil-andika /usr/share/fonts/TTF
        DOC "The folder that holds Andika-Regular.ttf and Andika-Bold.ttf")
    qt_add_resources(${target} fonts PREFIX /fonts BASE ${ANDIKA_FOLDER} OPTIONS --no-compress
        FILES ${ANDIKA_FOLDER}/Andika-Regular.ttf ${ANDIKA_FOLDER}/Andika-Bold.ttf)
endfunction()

# The sounds are synthesised at build time and embedded in the program.
function(embed_sounds target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(script ${PROJECT_SOURCE_DIR}/scripts/make_sounds.py)
    set(folder ${PROJECT_BINARY_DIR}/sounds)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${script} --list
        OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(TRANSFORM files PREPEND ${folder}/)
    add_custom_command(OUTPUT ${files} COMMAND Python3::Interpreter ${script} ${folder}
        DEPENDS ${script} COMMENT "Synthesising the sounds")
    qt_add_resources(${target} sounds PREFIX /sounds BASE ${folder} OPTIONS --no-compress FILES ${files})
endfunction()

# The program reads its question files from a data folder beside it.
function(copy_question_files)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} data/*.xml)
    foreach(file IN LISTS files)
        configure_file(${file} ${file} COPYONLY)
    endforeach()
endfunction()
