#pragma once

#include <array>

// What became of a texture name (or a sequence's frame) in a copy or a dry
// run, as the results show it. Those that need the user's attention come
// first: the results list them first.
enum class TextureState {
    Missing, // found nowhere
    Failed, // its file (or a frame's) could not be copied or read
    FramesMissing, // a sequence some of whose frames were found nowhere
    Copied,
    WouldCopy, // a dry run: the copy would copy it
    Updated, // in the target before the job, differing from its source, and replaced
    WouldUpdate, // a dry run: the copy would replace it
    Present, // in the target before the job
    DiffersFromSource, // in the target before the job at another size than its source's, left as it is
    Original, // in the list of original textures
};

inline constexpr std::array kTextureStates{TextureState::Missing, TextureState::Failed, TextureState::FramesMissing,
    TextureState::Copied, TextureState::WouldCopy, TextureState::Updated, TextureState::WouldUpdate,
    TextureState::Present, TextureState::DiffersFromSource, TextureState::Original};

// Whether rows in this state come first, before the rest in name order.
inline bool needsAttention(TextureState state)
{
    return state == TextureState::Missing || state == TextureState::Failed || state == TextureState::FramesMissing
        || state == TextureState::DiffersFromSource;
}
