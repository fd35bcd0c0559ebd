/*
 * Walks a folder tree once and files each path under a key that ignores letter case, so that later
 * lookups need no disk access. The file name tests at the end stand apart from the index and look
 * only at the extension.
 */
#include "copy/SourceIndex.h"

#include "scan/FolderWalk.h"
#include "text/NameText.h"
#include "text/NtfsOrder.h"

#include <algorithm>

SourceIndex::SourceIndex(const std::filesystem::path &root, const CodePage &codePage, std::stop_token stop,
    const std::function<void(Problem)> &problem)
{
    // A walk cut short leaves the index holding only what was listed until then, hence m_stopped.
    m_stopped = !walkFolders(
        root, LinksFollowed::WithinRoot, codePage, stop,
        [&](const std::filesystem::path &relative, const FolderListing &listing) {
            const std::u16string folder = relativePathText(relative, codePage, u'/');
            for (const std::filesystem::path &name : listing.files) {
                std::u16string text
                    = folder.empty() ? nameText(name, codePage) : folder + u'/' + nameText(name, codePage);
                // The key must be made before text is moved into the entry.
                std::u16string key = ntfsKey(text);
                m_byKey[std::move(key)].push_back({std::move(text), relative / name});
            }
        },
        problem);
}

std::optional<std::filesystem::path> SourceIndex::find(std::u16string_view relativePath) const
{
    const auto spellings = m_byKey.find(ntfsKey(relativePath));
    if (spellings == m_byKey.end())
        return std::nullopt;
    // If both "Act/a.dds" and "act/a.dds" exist, each finds itself, while "ACT/A.DDS" gets the one
    // the walk met first. A key is stored only together with a spelling, so front() has one to
    // give.
    const auto exact = std::find_if(spellings->second.begin(), spellings->second.end(),
        [&](const Spelling &spelling) { return spelling.text == relativePath; });
    return (exact != spellings->second.end() ? *exact : spellings->second.front()).onDisk;
}

void SourceIndex::forEachFile(const std::function<void(const std::filesystem::path &)> &use) const
{
    for (const auto &[key, spellings] : m_byKey)
        for (const Spelling &spelling : spellings)
            use(spelling.onDisk);
}

namespace {

std::string lowerCaseExtension(const std::filesystem::path &path)
{
    std::string extension = path.extension().string();
    // Only A to Z are changed, whatever the locale: 'D' (68) becomes 'd' (100).
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension;
}

} // namespace

bool isTextureFile(const std::filesystem::path &path)
{
    const std::string extension = lowerCaseExtension(path);
    return extension == ".dds" || extension == ".seq";
}

bool isDescriptorFile(const std::filesystem::path &path)
{
    return lowerCaseExtension(path) == ".thm";
}
