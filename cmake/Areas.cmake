set(BRIMVALE_GENERATED ${PROJECT_BINARY_DIR}/generated)

# brimvale_embed(TARGET NAME PREFIX BASE FILE...)
# Compiles the files into TARGET, each readable as ":PREFIX/<its path below BASE>".
function(brimvale_embed target name prefix base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(qrc ${BRIMVALE_GENERATED}/${name}.qrc)
    set(source ${BRIMVALE_GENERATED}/${name}.cpp)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${source} DEPENDS ${qrc} ${ARGN} COMMENT "Embedding ${name}"
                       COMMAND Qt6::rcc --no-zstd --name ${name} --output ${source} ${qrc})
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# brimvale_compile_qml(TARGET NAME PREFIX BASE FILE...)
# Compiles the QML files, embedded as brimvale_embed does, ahead of time into TARGET, so that none of them
# is parsed or compiled while the game runs.
function(brimvale_compile_qml target name prefix base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "${prefix}/${alias}=${file}\n")
    endforeach()
    set(list ${BRIMVALE_GENERATED}/${name}_qmlcache.txt)
    set(source ${BRIMVALE_GENERATED}/${name}_qmlcache.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "${entries}")
    add_custom_command(OUTPUT ${source} DEPENDS ${list} ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/CompileQml.cmake
                       COMMENT "Compiling the QML of ${name}"
                       COMMAND ${CMAKE_COMMAND} -DCOMPILER=$<TARGET_FILE:Qt6::qmlcachegen> -DNAME=${name}
                               -DLIST=${list} -DOUTPUT=${source} -P ${PROJECT_SOURCE_DIR}/cmake/CompileQml.cmake)
    target_sources(${target} PRIVATE ${source})
    # Qt's headers for this source alone: the game's areas other than the engine's own see none.
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        INCLUDE_DIRECTORIES $<TARGET_PROPERTY:Qt6::Qml,INTERFACE_INCLUDE_DIRECTORIES>
        COMPILE_DEFINITIONS $<TARGET_PROPERTY:Qt6::Qml,INTERFACE_COMPILE_DEFINITIONS>)
endfunction()

# brimvale_area(NAME)
# Makes the current folder an area of the game: all its sources and QML files join the target `game`.
# Areas are object libraries because they call one another and their components register themselves.
function(brimvale_area name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE screens CONFIGURE_DEPENDS *.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE base)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} terms)
    if(screens)
        brimvale_embed(${name} ${name}_qml /qml ${PROJECT_SOURCE_DIR}/src ${screens})
        brimvale_compile_qml(${name} ${name} /qml ${PROJECT_SOURCE_DIR}/src ${screens})
    endif()
    target_link_libraries(game INTERFACE $<TARGET_OBJECTS:${name}>)
    add_dependencies(game ${name})
endfunction()
