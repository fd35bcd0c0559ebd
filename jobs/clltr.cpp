/*
 * Fills a job record; kind is kept by address, so it must outlive the record.
 */
#include "clltr.h"

clltr newJobRecord(const JobKind &kind, const WorkFolder &work)
{
    clltr job;
    job.Kind = &kind;
    job.Work = work;
    job.OrigListFileName = work.origList();
    return job;
}
