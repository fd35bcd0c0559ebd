#pragma once

// The model files findModelFiles finds below a folder, for the model search's
// tests on every platform and on POSIX.
#include "scan/ModelSearch.h"
#include "support/Windows1251.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Paths = std::vector<std::string>;

struct Found {
    Paths models; // "/" separated, in the order found
    std::vector<Problem> problems;
};

inline Found findBelow(const std::filesystem::path &root)
{
    Found found;
    const bool finished = FindModelFiles(
        root, cp1251(), {}, [&](std::filesystem::path relative) { found.models.push_back(relative.generic_string()); },
        [&](Problem problem) { found.problems.push_back(std::move(problem)); });
    EXPECT_TRUE(finished);
    return found;
}
