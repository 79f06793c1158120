# Script mode for the `layers` test: cmake -DZV_SOURCE_DIR=<dir> -P CheckLayers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
zv_check_layers(${ZV_SOURCE_DIR})
