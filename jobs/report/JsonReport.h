#pragma once

#include "clltr.h"
#include "report/JobReport.h"

#include <nlohmann/json.hpp>
#include <string>

// A job's machine-readable report (format 1): the program's version, the
// folders, per model its names, per name how it resolved, the unused files,
// the problems and the counts. Texts are UTF-8; a name holding bytes the
// code page does not define as text carries its bytes too, in hex.
nlohmann::ordered_json jsonReport(const clltr &job, const JobReport &report, const std::string &version);

// The report as text, any bytes that are not UTF-8 replaced.
std::string jsonText(const nlohmann::ordered_json &report);
