#pragma once

#include "report/JobReport.h"
#include "present/Wording.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>

#include <string>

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

// The files copied, present and failed, and the names missing; the dry run's bytes to copy too.
nlohmann::ordered_json copyFigures(const JobReport &report);
nlohmann::ordered_json dryRunFigures(const JobReport &report);
