#pragma once

#include "JobForm.h"

#include <filesystem>
#include <functional>
#include <stop_token>
#include <vector>

// A form that remembers what a job did to it, and lets a test act at the
// moments a job reaches: the search starting, the count of models known, a
// model handed over. Its stop token is stopped through stopper.
class RecordingForm : public JobForm {
public:
    void lockControls() override
    {
        ++locks;
        locked = true;
    }
    void unlockControls() override { locked = false; }
    void showSearching() override
    {
        ++searchingShown;
        if (onSearching)
            onSearching();
    }
    void setProgressRange(int minimum, int maximum) override
    {
        rangeMin = minimum;
        rangeMax = maximum;
        if (afterModelsFound)
            afterModelsFound();
    }
    void setProgressPosition(int position) override
    {
        positions.push_back(position);
        if (onPosition)
            onPosition(position);
    }
    void openInShell(const std::filesystem::path &path) override { opened.push_back(path); }
    std::stop_token stopToken() const override { return stopper.get_token(); }

    int locks = 0;
    bool locked = false;
    int searchingShown = 0;
    int rangeMin = -1;
    int rangeMax = -1;
    std::vector<int> positions;
    std::vector<std::filesystem::path> opened;
    std::stop_source stopper;

    std::function<void()> onSearching;
    std::function<void()> afterModelsFound;
    std::function<void(int position)> onPosition;
};
