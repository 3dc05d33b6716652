set(MODULES_DIR ${PROJECT_BINARY_DIR}/modules)
set(MODULES_INSTALL_DIR lib/python${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}/site-packages
    CACHE STRING "Where the modules are installed, below the prefix")

# A Python extension module that exports its initialiser and nothing else.
function(add_extension_module name)
  Python_add_library(${name} MODULE WITH_SOABI ${ARGN})
  target_link_libraries(${name} PRIVATE bridge)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${MODULES_DIR})

  # Hidden visibility alone still exports the standard library's template instances.
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
  file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: PyInit_${name}; local: *; };\n")
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports})

  install(TARGETS ${name} LIBRARY DESTINATION ${MODULES_INSTALL_DIR})
endfunction()
