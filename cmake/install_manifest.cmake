# Run as the last step of an install, with LVX_INSTALL_LIST set (the list's
# path, under the prefix unless absolute): writes the list of every file the
# install put into the prefix, the list itself included, into the prefix. Each
# prefix keeps its own list, which an uninstall reads (README). A list an
# earlier install left in the same prefix is merged in, so that a file only an
# older install wrote is still named. A staged install (DESTDIR) lists the
# files where they will lie.
if(IS_ABSOLUTE "${LVX_INSTALL_LIST}")
    set(lvx_list "${LVX_INSTALL_LIST}")
else()
    set(lvx_list "${CMAKE_INSTALL_PREFIX}/${LVX_INSTALL_LIST}")
endif()
set(lvx_staged_list "$ENV{DESTDIR}${lvx_list}")
string(LENGTH "$ENV{DESTDIR}" lvx_staging_length)

set(lvx_files "${lvx_list}")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    if(lvx_staging_length GREATER 0)
        string(FIND "${file}" "$ENV{DESTDIR}" at)
        if(at EQUAL 0)
            string(SUBSTRING "${file}" ${lvx_staging_length} -1 file)
        endif()
    endif()
    list(APPEND lvx_files "${file}")
endforeach()
if(EXISTS "${lvx_staged_list}")
    file(STRINGS "${lvx_staged_list}" lvx_earlier)
    list(APPEND lvx_files ${lvx_earlier})
endif()
list(REMOVE_DUPLICATES lvx_files)
list(SORT lvx_files)
string(REPLACE ";" "\n" lvx_text "${lvx_files}")
message(STATUS "Installing: ${lvx_staged_list}")
file(WRITE "${lvx_staged_list}" "${lvx_text}\n")
