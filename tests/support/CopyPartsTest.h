#pragma once

// What the tests of the copy action's parts share with their POSIX part: the
// code page, row names, and the table of text files that cannot be read.
#include "report/JobReport.h"
#include "support/Windows1251.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

template <typename Case> std::string rowName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

struct TextFileFault {
    const char *name;
    std::function<void(const std::filesystem::path &)> make; // makes the file that is read
    const char *kind;
};

class TextFileFaults : public testing::TestWithParam<TextFileFault> { };
