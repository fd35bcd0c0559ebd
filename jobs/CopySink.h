#pragma once

#include <filesystem>

// Where the resolver sends each file it reaches (its path below the textures
// folder), once per file: a copy queue, a dry run's plan, a set of files.
class CopySink {
public:
    virtual ~CopySink() = default;
    virtual void add(const std::filesystem::path &relative) = 0;
};
