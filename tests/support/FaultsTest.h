#pragma once

// What the fault tests share with their POSIX part: the fixture, the table of
// files that are not what a job looks for, and a folder of many models.
#include "support/CopyJobTest.h"
#include "support/ModelBytes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Faults : public CopyJobTest { };

// Something other than a regular file where a model, a texture or a sequence is looked for.
struct SpecialFile {
    const char *name;
    std::function<void(const std::filesystem::path &)> make;
};

class SpecialFiles : public Faults, public testing::WithParamInterface<SpecialFile> { };

// Models are read a bounded number ahead of the one handed over: the last
// of many is changed once the first is handed over, before it is read.
inline std::vector<std::string> manyModels(const std::filesystem::path &folder, const std::string &lastNames)
{
    std::vector<std::string> names;
    for (int m = 1000; m < 2500; ++m) {
        names.push_back("m" + std::to_string(m) + ".ogf");
        writeFile(folder / names.back(), modelNaming({m == 2499 ? lastNames : "b"}));
    }
    return names;
}
