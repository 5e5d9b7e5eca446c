// The game's version, set once in the top CMakeLists.txt's project().
#pragma once

#include <string_view>

namespace platform {

#ifdef PP_VERSION
inline constexpr std::string_view kVersion = PP_VERSION;
#else
inline constexpr std::string_view kVersion = "unknown";
#endif

}  // namespace platform
