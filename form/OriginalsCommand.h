#pragma once

#include "OkCommand.h"
#include "WorkFolder.h"
#include "clltr.h"
#include "present/Wording.h"

#include <filesystem>
#include <optional>

// The command of the button either window offers with the refusal of a copy
// for want of OrigTextur.txt: asks for the game's textures folder, makes the
// list from it in the work folder as kelvarn-cli originals does (a list there
// replaced only when the user says so), and says where it wrote it and how
// many names it holds.
class OriginalsCommand {
public:
    // The job works in work; window and wording outlive the command.
    OriginalsCommand(OkCommandWindow &window, WorkFolder work, const Wording &wording);

    // One click of the button: a cancelled dialog, a refusal or a list the
    // user keeps ends it with nothing started.
    void run();

private:
    // The record of the job for the folder chosen; nullopt when the user keeps the list there or it is refused.
    std::optional<clltr> jobFor(const std::filesystem::path &textures);
    void presentEnd(const clltr &job, const JobReport &report);

    OkCommandWindow &m_window;
    const WorkFolder m_work;
    const Wording &m_wording;
};
