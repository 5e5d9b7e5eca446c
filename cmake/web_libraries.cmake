# The libraries of the browser build under the names the desktop's find calls give them:
# SDL2 and Bullet as scripts/web-libraries installed them, Dear ImGui and SQLite compiled
# here from the Debian sources it unpacked, the header-only ones from their Debian packages.
set(PP_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH
    "Where scripts/web-libraries put the libraries built for the web")
if(NOT EXISTS "${PP_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${PP_WEB_DEPS}: run scripts/setup --web first")
endif()

# Debian's header-only libraries, seen through a folder of their own so that the rest of
# /usr/include (the desktop's C library among it) stays out of the web's compiles.
set(pp_headers "${CMAKE_BINARY_DIR}/debian-headers")
file(MAKE_DIRECTORY "${pp_headers}")
foreach(folder glm nlohmann CLI tweeny)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${pp_headers}/${folder}" SYMBOLIC)
endforeach()

# The web's clang 14 has only the experimental coroutine header, which it calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(pp_interface name)

  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
endfunction()

pp_interface(glm::glm "${pp_headers}")
pp_interface(nlohmann_json::nlohmann_json "${pp_headers}")
pp_interface(CLI11::CLI11 "${pp_headers}")
pp_interface(PkgConfig::EPOXY)  # WebGL needs no function loader

pp_interface(PkgConfig::SDL2 "${PP_WEB_DEPS}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${PP_WEB_DEPS}/lib/libSDL2.a")

pp_interface(PkgConfig::BULLET "${PP_WEB_DEPS}/include/bullet")
target_link_libraries(PkgConfig::BULLET INTERFACE
  "${PP_WEB_DEPS}/lib/libBulletDynamics.a" "${PP_WEB_DEPS}/lib/libBulletCollision.a"
  "${PP_WEB_DEPS}/lib/libLinearMath.a")

set(pp_imgui "${PP_WEB_DEPS}/imgui")
add_library(pp_imgui STATIC "${pp_imgui}/imgui.cpp" "${pp_imgui}/imgui_draw.cpp"
  "${pp_imgui}/imgui_tables.cpp" "${pp_imgui}/imgui_widgets.cpp"
  "${pp_imgui}/backends/imgui_impl_sdl.cpp" "${pp_imgui}/backends/imgui_impl_opengl3.cpp")
target_include_directories(pp_imgui SYSTEM PUBLIC "${pp_imgui}")
target_compile_definitions(pp_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_link_libraries(pp_imgui PRIVATE PkgConfig::SDL2)
set_target_properties(pp_imgui PROPERTIES UNITY_BUILD OFF)
target_compile_options(pp_imgui PRIVATE -w)
pp_interface(PkgConfig::IMGUI)
target_link_libraries(PkgConfig::IMGUI INTERFACE pp_imgui)

enable_language(C)
# One file, one thread, no loadable extensions: what a page's store needs.
add_library(pp_sqlite STATIC "${PP_WEB_DEPS}/sqlite/sqlite3.c")
target_include_directories(pp_sqlite SYSTEM PUBLIC "${PP_WEB_DEPS}/sqlite")
target_compile_definitions(pp_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
target_compile_options(pp_sqlite PRIVATE -w)
pp_interface(PkgConfig::SQLITE3)
target_link_libraries(PkgConfig::SQLITE3 INTERFACE pp_sqlite)
