#pragma once

#include "report/Problems.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One model as it was read: what the jobs are handed, and what the list and
// the report tell of it.
struct Model {
    std::filesystem::path path; // full path
    std::filesystem::path relative; // below the models folder
    std::vector<std::u16string> names; // texture names, decoded, in file order
    std::optional<Problem> problem; // why it could not be read in full; no names then
};
