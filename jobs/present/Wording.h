#pragma once

#include "JobForm.h"
#include "JobKind.h"
#include "report/CopyPart.h"
#include "text/NameText.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Gives one of the program's English texts in the user's language (the text
// itself when there is no translation).
using Translation = std::function<std::string(const char *english)>;

// The program's English, as the command line speaks it.
std::string english(const char *text);

// Every text the program says of a job and its report, once, in English or
// in the language translation gives: the errors and problems naming the
// file and the system's reason, the counts, the windows' status line. UTF-8,
// with the numbers and paths filled in.
class Wording {
public:
    explicit Wording(Translation translation = english);

    std::string error(const JobError &error) const;
    std::string problem(const Problem &problem) const;
    // That a file the user named is not there.
    std::string notFound(const std::filesystem::path &file) const;
    // The problems of a finished job, grouped by kind under a heading each; at
    // most a screenful listed of each kind.
    std::vector<std::string> problems(const std::vector<Problem> &problems) const;
    // Why the result is surely not what was meant.
    std::string caution(const Caution &caution) const;
    // A frame found nowhere, naming the model, the sequence and the frame.
    std::string missingFrame(const MissingFrame &frame) const;
    // A map a descriptor names that was found nowhere, with the model that reached the descriptor.
    std::string missingMap(const MissingMap &map) const;
    // A file already in textures/ that differs from its source, left as it is.
    std::string differsFromSource(const std::filesystem::path &target) const;
    // A window's status line after a job, one line each: how many files it
    // passed over (the results list them), how many frames (and maps named
    // by descriptors) were found nowhere, how many files differ from their source, with the hint to
    // tick updateBox, the caption of the box that replaces them.
    std::string passedOver(std::size_t files) const;
    std::string framesFoundNowhere(std::size_t frames) const;
    std::string mapsFoundNowhere(std::size_t maps) const;
    std::string differingLeft(std::size_t files, const std::string &updateBox) const;
    std::string searching() const;
    std::string reading(int position, int count) const;
    // The file being copied and how far its copy, and the copying, have got.
    std::string copying(const CopyProgress &progress) const;
    // The status line once a job has finished: its counts, then what it left
    // for the user (shown under them).
    std::string done(const std::string &counts, JobOutput output) const;
    // That the job was stopped, how far through its models (when it reads
    // them) it got and what stays of it.
    std::string stopped(const JobReport &report, JobInput input) const;
    // How many models a job read, how many texture names they gave and how
    // many of those are distinct: the first of its counts.
    std::string modelsRead(const JobReport &report) const;
    // The models that could not be read, after a job's counts; empty when there are none.
    std::string unreadableModels(const JobReport &report) const;
    std::string failed() const;
    // That no model file was found in models or below it.
    std::string noModels(const std::filesystem::path &models) const;
    // A result the desktop could not open: the list or the report (a file), or the textures (a folder).
    struct Unopened {
        enum class Is { File, Folder };
        std::filesystem::path path;
        Is is;
    };
    // That the desktop could not open these results: one sentence each.
    std::string cannotOpen(const std::vector<Unopened> &results) const;

    // Any of the program's texts, english translated, the values filled in for %1, %2, …
    std::string text(const char *english, std::initializer_list<std::string> values = {}) const;

private:
    // heading, then the first screenful of the texts textOf gives of the items that fit; none when none fit.
    template <typename Item, typename Fits, typename TextOf>
    std::vector<std::string> section(
        const char *heading, const std::vector<Item> &items, Fits fits, TextOf textOf) const;
    std::string badFolder(const jobfault::BadFolder &fault) const;

    Translation m_translation;
};

// pattern with %1, %2, ... replaced by the values in one pass, so that a
// value holding "%1" stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values);
