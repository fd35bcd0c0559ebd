#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

// What became of a texture name, or of a sequence's frame, in a copy or a
// dry run. Every state is one row of kTextureStates below, with all that
// follows from it; the rest of the program reads the table.
enum class TextureState {
    Missing, // found nowhere
    Failed, // its file (or a frame's) could not be copied or read
    FramesMissing, // a sequence some of whose frames were found nowhere
    MapsMissing, // a texture whose descriptor names maps found nowhere
    Copied,
    WouldCopy, // a dry run: the copy would copy it
    Updated, // in the target before the job, differing from its source, and replaced
    WouldUpdate, // a dry run: the copy would replace it
    Present, // in the target before the job
    DiffersFromSource, // in the target before the job at another size than its source's, left as it is
    Original, // in the list of original textures
    Stopped, // its file's copy had not ended when the job was stopped: not copied
    Count // not a state: how many there are, which the table below is checked against
};

// Whether a state asks the user to look: its rows come first in the
// results and are drawn in the alarm colour.
enum class Attention { Needed, None };

struct TextureStateRow {
    TextureState state;
    // What the JSON report's "resolved" says of it; "file" for a state of a
    // file found, which a sequence's file says as "sequence".
    const char *json;
    // The results' word for it, in English (its translation beside the others).
    const char *english;
    Attention attention;
};

// Every state, in the order the results list them: those needing attention first.
inline constexpr std::array kTextureStates{
    TextureStateRow{TextureState::Missing, "missing", "missing", Attention::Needed},
    TextureStateRow{TextureState::Failed, "failed", "failed", Attention::Needed},
    TextureStateRow{TextureState::FramesMissing, "file", "frames missing", Attention::Needed},
    TextureStateRow{TextureState::MapsMissing, "file", "maps missing", Attention::Needed},
    TextureStateRow{TextureState::Copied, "file", "copied", Attention::None},
    TextureStateRow{TextureState::WouldCopy, "file", "would copy", Attention::None},
    TextureStateRow{TextureState::Updated, "file", "updated", Attention::None},
    TextureStateRow{TextureState::WouldUpdate, "file", "would update", Attention::None},
    TextureStateRow{TextureState::Present, "file", "already present", Attention::None},
    TextureStateRow{TextureState::DiffersFromSource, "file", "differs from its source", Attention::Needed},
    TextureStateRow{TextureState::Original, "original", "original", Attention::None},
    TextureStateRow{TextureState::Stopped, "stopped", "not copied: stopped", Attention::Needed},
};

// The table holds each state once, at the place of its value, so that a
// state is looked up by its value and counted in an array of the table's size.
consteval bool everyStateAtItsPlace()
{
    for (std::size_t i = 0; i < kTextureStates.size(); ++i)
        if (std::size_t(kTextureStates[i].state) != i)
            return false;
    return kTextureStates.size() == std::size_t(TextureState::Count);
}
static_assert(everyStateAtItsPlace(), "kTextureStates holds every TextureState once, in the enum's order");

constexpr const TextureStateRow &stateRow(TextureState state)
{
    return kTextureStates[std::size_t(state)];
}

constexpr bool needsAttention(TextureState state)
{
    return stateRow(state).attention == Attention::Needed;
}
