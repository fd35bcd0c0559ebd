#pragma once

#include "support/JobFolders.h"
#include "support/RecordingForm.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

// A job's folders with an empty list of original textures in the work
// folder, a form that records what the job does, and the job's record.
class CopyJobTest : public testing::Test {
protected:
    JobFolders folders;
    RecordingForm form;
    clltr job = folders.job();

    void SetUp() override { writeFile(folders.work / "OrigTextur.txt", ""); }
};
