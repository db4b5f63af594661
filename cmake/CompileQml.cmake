# cmake -DCOMPILER=qmlcachegen -DNAME=name -DLIST=file -DOUTPUT=file.cpp -P CompileQml.cmake
# Compiles each QML file that LIST names (one "resource-path=file" a line) to byte code, and writes all of
# them with their loader into OUTPUT, one source that registers them under their resource paths. The
# engine then takes a screen's compiled form instead of parsing and compiling its text when it is opened.
file(STRINGS ${LIST} entries)
get_filename_component(work ${OUTPUT} DIRECTORY)
set(work ${work}/${NAME}_units)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

set(paths "")
set(units "")
set(index 0)
foreach(entry IN LISTS entries)
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} path)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${entry}" ${split} -1 file)
    set(unit ${work}/${index}.cpp)
    execute_process(COMMAND ${COMPILER} --only-bytecode --resource-path ${path} -o ${unit} ${file}
                    RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "Cannot compile ${file}:\n${errors}")
    endif()
    list(APPEND paths ${path})
    list(APPEND units ${unit})
    math(EXPR index "${index} + 1")
endforeach()

# The compiler writes a loader only into a file of this name.
set(loader ${work}/${NAME}_qmlcache_loader.cpp)
list(JOIN paths "\n" listed)
file(WRITE ${work}/paths.rsp "${listed}\n")
execute_process(COMMAND ${COMPILER} --resource-name qmlcache_${NAME} -o ${loader} @${work}/paths.rsp
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "Cannot write the loader of ${NAME}:\n${errors}")
endif()

set(source "// Generated from the QML files of ${NAME}.\n")
foreach(unit IN LISTS units ITEMS ${loader})
    file(READ ${unit} text)
    string(APPEND source "${text}\n")
endforeach()
file(WRITE ${OUTPUT} "${source}")
