#pragma once

#include "report/Problems.h"

#include <filesystem>
#include <string>

// A path as text for a message: UTF-8, the platform's separators.
std::string pathText(const std::filesystem::path &path);

// The English wording of an error and of a problem, naming the file and the
// system's reason.
std::string describe(const JobError &error);
std::string describe(const Problem &problem);
