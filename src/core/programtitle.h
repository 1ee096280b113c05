#pragma once

#include <QString>

namespace vr {

inline constexpr const char* ProgramTitle = "Vevaruza Rore";
QString VersionText(); // the project's version, as CMake has it

} // namespace vr
