#pragma once

#include <filesystem>

// The full path with the \\?\ prefix (\\?\UNC\ for a network share), so that
// the system takes it as it is, whatever its length; names such as "nul" or
// "con.ogf" then name files, not devices.
std::filesystem::path longPath(const std::filesystem::path &path);
