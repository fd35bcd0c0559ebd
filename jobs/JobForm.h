#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>

struct Model;
struct TextureEntry;

// How far a copy's copying has got: the file whose copy went on last, its
// bytes copied of its size, and the copies ended of the files handed to it.
struct CopyProgress {
    std::filesystem::path file; // below the textures folder
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
    int filesEnded = 0;
    int filesAdded = 0;
};

// The controls a job drives, and its stop. The window, the command line and the tests each
// provide one. A job calls these from its own thread.
class JobForm {
public:
    virtual ~JobForm() = default;

    // Disables the OK button, the action choice and the bump box.
    virtual void lockControls() = 0;
    // Enables them again as the chosen action allows, the bar empty.
    virtual void unlockControls() = 0;
    // The bar shows that models are being searched for, their count not yet known.
    virtual void showSearching() = 0;
    // The bar runs from minimum to maximum (the count of models) from now on.
    virtual void setProgressRange(int minimum, int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    // A copy whose models are all read, while its files are still copied, a
    // few times a second: how far the copying has got. The bar keeps the models' count.
    virtual void showCopying(const CopyProgress &) { }
    // Shows a finished result (a list, a report, a folder) to the user.
    virtual void openInShell(const std::filesystem::path &path) = 0;
    // Asked to stop once the user wants the running job to end.
    virtual std::stop_token stopToken() const { return {}; }
    // A job whose record asks for Detail::PerNameToForm tells each model as
    // it is read, in order, and at the end of a copy each distinct name's
    // fate, in the order the models first name them.
    virtual void tellModel(const Model &) { }
    virtual void tellTexture(const TextureEntry &) { }
};

// Locks the form for the lifetime of a job and returns it to its idle state
// (bar empty, controls enabled) however the job ends.
class JobControlsLock {
public:
    explicit JobControlsLock(JobForm &form)
        : m_form(form)
    {
        m_form.lockControls();
    }
    ~JobControlsLock() { m_form.unlockControls(); }
    JobControlsLock(const JobControlsLock &) = delete;
    JobControlsLock &operator=(const JobControlsLock &) = delete;

private:
    JobForm &m_form;
};
