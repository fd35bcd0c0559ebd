# The one version number, set by project() in CMakeLists.txt, handed to the
# code as kKelvarnVersion through the header of the kelvarn_version target.
configure_file(${CMAKE_CURRENT_LIST_DIR}/KelvarnVersion.h.in ${PROJECT_BINARY_DIR}/version/KelvarnVersion.h @ONLY)
add_library(kelvarn_version INTERFACE)
target_include_directories(kelvarn_version INTERFACE ${PROJECT_BINARY_DIR}/version)
