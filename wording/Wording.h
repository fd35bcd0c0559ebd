#pragma once

#include "report/JobReport.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Gives one of the windows' English texts in the user's language (the text
// itself when there is no translation).
using Translation = std::function<std::string(const char *english)>;

// The windows' own words, in the language their Translation gives: their
// errors, warnings and status line, as UTF-8 with the numbers and paths filled in.
class Wording {
public:
    explicit Wording(Translation translation);

    std::string error(const JobError &error) const;
    std::string problem(const Problem &problem) const;
    // The problems of a finished job, grouped by kind under a heading each; at
    // most a screenful listed of each kind.
    std::vector<std::string> problems(const std::vector<Problem> &problems) const;

    std::string searching() const;
    std::string reading(int position, int count) const;
    // What the job did, in the command line's units.
    std::string listDone(const JobReport &report) const;
    std::string copyDone(const JobReport &report) const;
    std::string stopped() const;
    std::string failed() const;
    // That the desktop could not open these results: one sentence each.
    std::string cannotOpen(const std::vector<std::filesystem::path> &results) const;

private:
    std::string text(const char *english, std::initializer_list<std::string> values = {}) const;

    Translation m_translation;
};

// pattern with %1, %2, ... replaced by the values in one pass, so that a
// value holding "%1" stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values);
