/*
 * Streams a model file through the caller's buffer into a scanner that carries unfinished names
 * from piece to piece; a failed read drops the names gathered so far and returns a problem
 * instead.
 */
#include "scan/ModelReading.h"

#include "platform/InputFile.h"
#include "scan/TextureNameScan.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Models are read in pieces of this size, whatever their own size.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

} // namespace

// Filled, not just reserved, because piece() spans the string's length.
ModelBuffer::ModelBuffer()
    : m_bytes(kPieceBytes, '\0')
{
}

Model ReadModelTextures(std::filesystem::path path, std::filesystem::path relative, const CodePage &codePage,
    ModelBuffer &buffer, std::stop_token stop)
{
    Model model{std::move(path), std::move(relative), {}, std::nullopt};
    // Moves model out, so a call must be the last use of it.
    const auto fail = [&model](std::string reason) {
        model.names.clear();
        model.problem = Problem{Problem::Kind::UnreadableModel, model.path, std::move(reason)};
        return std::move(model);
    };
    SystemError error;
    std::optional<InputFile> file = InputFile::open(model.path, error);
    if (!file)
        return fail(error.reason);
    TextureNameScanner scanner;
    // Decoded at once, as name views scanner bytes that keepTail() may erase.
    const auto addName = [&](std::string_view name) { model.names.push_back(codePage.decode(name)); };
    // With full reads, 2.5 MiB takes three rounds; an empty file takes none and gives neither
    // names nor a problem.
    for (std::uint64_t left = file->size(); left > 0;) {
        if (stop.stop_requested())
            return fail("stopped");
        const std::span<char> piece = buffer.piece();
        const std::optional<std::size_t> got
            = file->read(piece.data(), std::size_t(std::min<std::uint64_t>(left, piece.size())), error);
        if (!got)
            return fail(error.reason);
        // Otherwise left would stay above zero and the loop never end.
        if (*got == 0)
            return fail("the file got shorter while it was read");
        if (!scanner.scan(std::string_view(piece.data(), *got), addName))
            return fail(fmt::format("a texture name is longer than {} bytes", TextureNameScanner::kMaxNameBytes));
        left -= *got;
    }
    return model;
}
