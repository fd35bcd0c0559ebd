#pragma once

#include "text/CodePage.h"
#include "JobForm.h"
#include "report/JobReport.h"
#include "scan/ModelSearch.h"

#include <filesystem>
#include <functional>
#include <stop_token>

// Finds the models below a folder and reads them, the search feeding the
// readers as it goes and the readers working on every core a bounded number
// of models ahead, and hands each model to useModel in search order. The bar
// shows the search until the count is known, then the models handed over.
// The form's stop token reaches every thread of it. Unreadable models and
// unlistable folders go to report.problems; the counts of models and names
// (every use of a name, and each name once) are added up. Returns false when stopped (report.ending says so).
[[nodiscard]] bool readEachModel(JobForm &form, const std::filesystem::path &modelsDir, const CodePage &codePage,
    JobReport &report, const std::function<void(const Model &)> &useModel);
