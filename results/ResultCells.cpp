/*
 * Turns a row of the results and a column into the text of one cell, and finds the folder to open
 * for a row. A cell with nothing to tell is an empty string. Everything is worked out from the row
 * and the paths in the results, with nothing kept between calls and no look at the disk.
 */
#include "ResultCells.h"

#include "platform/Unicode.h"

#include <bit>

std::string textureCell(const TextureRow &texture, RowLevel level, TextureColumn column, const ResultsWording &wording)
{
    switch (column) {
    case TextureColumn::Name:
        return toUtf8(texture.name);
    case TextureColumn::State:
        return wording.state(texture.state);
    case TextureColumn::File:
        return toUtf8(texture.fileText);
    case TextureColumn::Size:
        return texture.size ? wording.size(*texture.size) : std::string();
    case TextureColumn::Models:
        break;
    }
    // A frame's count would only repeat its sequence's users in part: left empty.
    return level == RowLevel::Top ? std::to_string(texture.models) : std::string();
}

std::optional<TextureState> modelState(const ModelRow &model, std::optional<std::size_t> name)
{
    // nameStates runs parallel to names, but is empty when the job resolved no names, so it is
    // tested before it is indexed.
    if (name)
        return model.nameStates.empty() ? std::nullopt : std::optional(model.nameStates[*name]);
    if (model.states == 0)
        return std::nullopt;
    // The lowest bit set is the state with the smallest value, so the result is the worst one only
    // while TextureState lists its states worst first. Bits 1 and 3 make 0b1010, with one trailing
    // zero: state 1. For 0 the count would be 32, which is no state, hence the return above.
    return TextureState(std::countr_zero(model.states));
}

std::string modelCell(
    const ModelRow &model, std::optional<std::size_t> name, ModelColumn column, const ResultsWording &wording)
{
    switch (column) {
    case ModelColumn::Path:
        return toUtf8(name ? model.names[*name] : model.path);
    case ModelColumn::Names:
        if (name)
            return {};
        // A number here would pass for the count of a model that was read whole.
        return model.read == ModelRead::Unreadable ? wording.unreadable() : std::to_string(model.names.size());
    case ModelColumn::State:
        break;
    }
    const std::optional<TextureState> state = modelState(model, name);
    return state ? wording.state(*state) : std::string();
}

std::string problemCell(const ProblemRow &problem, ProblemColumn column, const ResultsWording &wording)
{
    switch (column) {
    case ProblemColumn::Kind:
        return wording.problemKind(problem.kind);
    case ProblemColumn::Path:
        return toUtf8(problem.pathText);
    case ProblemColumn::Reason:
        break;
    }
    return toUtf8(problem.reason);
}

namespace {

// Whether a file stands in textures/ after the job: copied, replaced, or there before.
bool copyStands(TextureState fileState)
{
    // A dry run writes nothing, so under WouldUpdate the older copy is still in place.
    switch (fileState) {
    case TextureState::Copied:
    case TextureState::Updated:
    case TextureState::WouldUpdate:
    case TextureState::Present:
    case TextureState::DiffersFromSource:
        return true;
    default:
        return false;
    }
}

} // namespace

RowFolder folderOf(const JobResults &results, const TextureRow &texture)
{
    if (texture.file.empty() || texture.state == TextureState::Missing || texture.state == TextureState::Original)
        return {{}, FolderOf::File};
    // Asks fileState rather than state: the folder depends on what became of the row's own file,
    // whatever its frames came to.
    if (copyStands(texture.fileState))
        return {results.copyOf(texture).parent_path(), FolderOf::Copy};
    return {results.fileOf(texture).parent_path(), FolderOf::Source};
}

RowFolder folderOf(const JobResults &results, const ModelRow &model)
{
    return {results.fileOf(model).parent_path(), FolderOf::File};
}

RowFolder folderOf(const ProblemRow &problem)
{
    // A folder that could not be listed is itself the one to open; for the other kinds it is the
    // folder the path lies in.
    return {
        problem.kind == Problem::Kind::UnlistableFolder ? problem.path : problem.path.parent_path(), FolderOf::File};
}
