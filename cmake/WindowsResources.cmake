# The Windows program's resources, compiled by windres: icon 128 made from res/kitforge.png at
# build time, the version record from the project's version and description, and the manifest.
find_program(KITFORGE_CONVERT convert REQUIRED)
enable_language(RC)

set(resource_folder ${PROJECT_BINARY_DIR}/res)
set(KITFORGE_MANIFEST ${PROJECT_SOURCE_DIR}/res/kitforge.manifest)
configure_file(${PROJECT_SOURCE_DIR}/res/kitforge.rc.in ${resource_folder}/kitforge.rc @ONLY)
add_custom_command(OUTPUT ${resource_folder}/kitforge.ico
    COMMAND ${KITFORGE_CONVERT} ${PROJECT_SOURCE_DIR}/res/kitforge.png
            -define icon:auto-resize=48,32,16 ${resource_folder}/kitforge.ico
    DEPENDS ${PROJECT_SOURCE_DIR}/res/kitforge.png
    VERBATIM)
set_source_files_properties(${resource_folder}/kitforge.rc PROPERTIES
    OBJECT_DEPENDS "${resource_folder}/kitforge.ico;${KITFORGE_MANIFEST}")
target_sources(kitforge PRIVATE ${resource_folder}/kitforge.rc)
target_include_directories(kitforge PRIVATE ${resource_folder})
