#pragma once

#include "clltr.h"
#include "report/JobReport.h"
#include "present/Wording.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class JsonReportWriter;

// What the copy's and the dry run's reports tell beyond every report.

// "3 models read, 12 texture names, 10 distinct; 9 files copied, …": files
// counted as files (a sequence's frames and bump maps among them), missing
// names and frames each once.
std::string copyCounts(const Wording &wording, const JobReport &report);
// "…; 9 files to copy (1234 bytes), …"
std::string dryRunCounts(const Wording &wording, const JobReport &report);

// The models, and per distinct name how it resolved; the dry run's plan too.
void copySections(JsonReportWriter &out, const JobReport &report);
void dryRunSections(JsonReportWriter &out, const JobReport &report);

// What the copy and the dry run warn of: the frames and the maps found
// nowhere, the files in textures/ differing from their source; counted (a
// line each kind, the differing files' naming updateBox, the window's box
// that replaces them), or one line each.
std::vector<std::string> copyWarningsCounted(
    const Wording &wording, const JobReport &report, const std::string &updateBox);
std::vector<std::string> copyWarningsEach(const Wording &wording, const clltr &job, const JobReport &report);

// The files copied, present and failed, and the names missing; the dry run's bytes to copy too.
nlohmann::ordered_json copyFigures(const JobReport &report);
nlohmann::ordered_json dryRunFigures(const JobReport &report);
