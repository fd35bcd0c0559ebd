#include "clltr.h"

clltr newJobRecord(JobKind kind, const WorkFolder &work)
{
    clltr job;
    job.Kind = kind;
    job.Work = work;
    job.OrigListFileName = work.origList();
    return job;
}

const char *jobKindName(JobKind kind)
{
    switch (kind) {
    case JobKind::List:
        return "list";
    case JobKind::Copy:
        return "copy";
    case JobKind::DryRun:
        return "dry-run";
    case JobKind::Unused:
        break;
    }
    return "unused";
}
