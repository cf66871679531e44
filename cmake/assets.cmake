# Makes the resource folder from the sources under assets/. Each step finds out by itself what has changed.

set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
# Debian's numpy belongs to this interpreter, which may not be the first on the path.
set(PYTHON /usr/bin/python3)

function(asset_step name)
    add_custom_target(${name} COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/${name}.py ${RESOURCES}
                      COMMENT "Making ${name}" VERBATIM)
    add_dependencies(assets ${name})
endfunction()

add_custom_target(assets ALL)
asset_step(pictures)
asset_step(characters)
asset_step(sounds)
asset_step(trim_table)
add_dependencies(trim_table pictures)

file(COPY /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf
          /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
          /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
          /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf
     DESTINATION ${RESOURCES}/fonts)

file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/pages/*)
foreach(page IN LISTS pages)
    configure_file(assets/${page} ${RESOURCES}/${page} COPYONLY)
endforeach()

# The games list that the games grid falls back on, one for each store.
file(GLOB fallback_lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/images/cross_v3/*.json)
foreach(list IN LISTS fallback_lists)
    configure_file(assets/${list} ${RESOURCES}/${list} COPYONLY)
endforeach()
