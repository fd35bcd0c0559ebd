/*
 * Checks a work folder after a stopped copy job by comparing snapshots of relative paths and
 * bytes: entries known beforehand must be unchanged and are struck out, and each one left must
 * equal the source file of the same relative path.
 */
#pragma once

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

// What is below work besides before: only whole copies, in textures/, of files below source.
inline void expectOnlyWholeCopiesBeside(const std::filesystem::path &work,
    const std::map<std::string, std::string> &before, const std::filesystem::path &source)
{
    std::map<std::string, std::string> files = filesBelow(work);
    for (const auto &[name, bytes] : before) {
        EXPECT_EQ(files[name], bytes) << name;
        files.erase(name);
    }
    const std::map<std::string, std::string> sources = filesBelow(source);
    for (const auto &[relative, bytes] : files) {
        SCOPED_TRACE(relative);
        ASSERT_TRUE(relative.starts_with("textures/")) << "a file left in the work folder";
        // 9 is the length of "textures/", so textures/t5.dds is looked up as t5.dds.
        const auto original = sources.find(relative.substr(9));
        ASSERT_NE(original, sources.end()) << "a temporary file left";
        EXPECT_EQ(bytes, original->second) << "a copy left half written";
    }
}
