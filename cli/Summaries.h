#pragma once

#include "clltr.h"
#include "report/JobReport.h"

// The human summary of a job on standard output: the dry run's plan and the
// unused files one a line, then one line of counts with their units.
void printSummary(const clltr &job, const JobReport &report);
