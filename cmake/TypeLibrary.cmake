find_program(WIDL i686-w64-mingw32-widl REQUIRED)
# MinGW ships neither the standard IDL files nor the standard type library, so Wine's are used.
find_path(STANDARD_IDL_DIR ocidl.idl PATHS /usr/include/wine/wine/windows
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(STANDARD_TLB_DIR stdole2.tlb PATHS /usr/lib/i386-linux-gnu/wine/i386-windows
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Makes two targets from one IDL file:
#   <name>_idl      the header, named after the file, and the definitions of its GUIDs
#   <name>_typelib  the type library as a resource, for each program or library whose own objects
#                   answer IDispatch. It must be linked directly, not through another target.
function(sidedeck_add_type_library name idl)
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(GET idl STEM stem)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_idl)
    set(out ${folder}/${stem})
    set(widl ${WIDL} --win32 --nostdinc -I ${STANDARD_IDL_DIR} -L ${STANDARD_TLB_DIR})

    add_custom_command(OUTPUT ${out}.h COMMAND ${widl} -h -o ${out}.h ${idl} DEPENDS ${idl})
    file(CONFIGURE OUTPUT ${out}_guids.cpp
         CONTENT "#include <ocidl.h>\n#include <initguid.h>\n#include \"${stem}.h\"\n")
    add_library(${name}_idl STATIC ${out}_guids.cpp ${out}.h)
    target_include_directories(${name}_idl SYSTEM PUBLIC ${folder})

    add_custom_command(OUTPUT ${out}.tlb COMMAND ${widl} -t -o ${out}.tlb ${idl} DEPENDS ${idl})
    file(CONFIGURE OUTPUT ${out}.rc CONTENT "1 TYPELIB \"${out}.tlb\"\n")
    set_source_files_properties(${out}.rc PROPERTIES OBJECT_DEPENDS ${out}.tlb)
    add_library(${name}_typelib OBJECT ${out}.rc)
endfunction()

sidedeck_add_type_library(sidedeck src/control/SidedeckXP2.idl)
