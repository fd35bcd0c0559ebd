#include "scan/FolderWalk.h"

#include "text/NameText.h"
#include "text/NtfsOrder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

// Folders further than this from the one being listed are closed, and
// opened again on the way back: a deep tree needs no more descriptors.
constexpr std::size_t kOpenLevels = 64;

// One folder on the way from the root to the folder being walked.
struct Level {
    std::filesystem::path name; // below the level before
    std::filesystem::path relative; // below the root
    std::optional<FolderHandle> handle; // closed when far from the top
    std::vector<std::filesystem::path> subfolders;
    std::set<std::filesystem::path> linked; // the subfolders that are links
    EntryReach way; // whether the way from the root to it passes a link
    std::size_t next = 0; // the subfolder to enter next
};

void sortAsNtfs(std::vector<std::filesystem::path> &names, const CodePage &codePage)
{
    std::vector<std::tuple<std::u16string, std::u16string, std::filesystem::path>> keyed;
    keyed.reserve(names.size());
    for (std::filesystem::path &name : names) {
        std::u16string text = nameText(name, codePage);
        keyed.emplace_back(ntfsKey(text), std::move(text), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto &entry : keyed)
        names.push_back(std::move(std::get<2>(entry)));
}

FolderListing sortedListing(std::vector<FolderEntry> entries, const CodePage &codePage)
{
    FolderListing listing;
    for (FolderEntry &entry : entries)
        (entry.kind == EntryKind::File ? listing.files : listing.subfolders).push_back(std::move(entry.name));
    sortAsNtfs(listing.files, codePage);
    sortAsNtfs(listing.subfolders, codePage);
    return listing;
}

std::set<std::filesystem::path> linkedFolders(const std::vector<FolderEntry> &entries)
{
    std::set<std::filesystem::path> linked;
    for (const FolderEntry &entry : entries)
        if (entry.kind == EntryKind::Folder && entry.reach == EntryReach::ThroughLink)
            linked.insert(entry.name);
    return linked;
}

class Walk {
public:
    Walk(const std::filesystem::path &root, LinksFollowed links, const CodePage &codePage,
        const std::function<void(const std::filesystem::path &, const FolderListing &)> &visit,
        const std::function<void(Problem)> &problem)
        : m_root(root)
        , m_links(links)
        , m_codePage(codePage)
        , m_visit(visit)
        , m_problem(problem)
    {
    }

    bool run(std::stop_token stop);

private:
    void enter(
        FolderHandle handle, const std::filesystem::path &name, const std::filesystem::path &relative, EntryReach way);
    bool toBeWalked(FolderId folder, EntryReach way);
    const FolderHandle *handleOf(std::size_t level);
    void report(const std::filesystem::path &relative, const SystemError &error);
    void dropLinksLeadingOut(
        const FolderHandle &folder, const std::filesystem::path &relative, std::vector<FolderEntry> &entries);

    const std::filesystem::path &m_root;
    const LinksFollowed m_links;
    std::optional<std::filesystem::path> m_rootFinal; // where root leads, once a link must stay within it
    const CodePage &m_codePage;
    const std::function<void(const std::filesystem::path &, const FolderListing &)> &m_visit;
    const std::function<void(Problem)> &m_problem;
    std::map<FolderId, EntryReach> m_visited; // and how each was reached: Itself once it was at its own path
    std::vector<Level> m_levels; // an explicit stack: no recursion however deep the tree
};

bool Walk::run(std::stop_token stop)
{
    SystemError error;
    std::optional<FolderHandle> root = FolderHandle::open(m_root, error);
    if (!root) {
        report({}, error);
        return true;
    }
    enter(std::move(*root), {}, {}, EntryReach::Itself);
    while (!m_levels.empty()) {
        if (stop.stop_requested())
            return false;
        Level &top = m_levels.back();
        if (top.next == top.subfolders.size()) {
            m_levels.pop_back();
            continue;
        }
        const std::filesystem::path name = top.subfolders[top.next++];
        const std::filesystem::path relative = top.relative / name;
        const EntryReach way = top.way == EntryReach::ThroughLink || top.linked.contains(name) ? EntryReach::ThroughLink
                                                                                               : EntryReach::Itself;
        const FolderHandle *parent = handleOf(m_levels.size() - 1);
        std::optional<FolderHandle> child = parent ? parent->openChild(name, error) : std::nullopt;
        if (child)
            enter(std::move(*child), name, relative, way);
        else if (parent)
            report(relative, error);
    }
    return true;
}

void Walk::enter(
    FolderHandle handle, const std::filesystem::path &name, const std::filesystem::path &relative, EntryReach way)
{
    if (!toBeWalked(handle.id(), way))
        return;
    SystemError error;
    std::optional<std::vector<FolderEntry>> entries = handle.entries(error);
    if (!entries) {
        report(relative, error);
        return;
    }
    if (m_links == LinksFollowed::WithinRoot)
        dropLinksLeadingOut(handle, relative, *entries);
    std::set<std::filesystem::path> linked = linkedFolders(*entries);
    FolderListing listing = sortedListing(std::move(*entries), m_codePage);
    m_visit(relative, listing);
    m_levels.push_back({name, relative, std::move(handle), std::move(listing.subfolders), std::move(linked), way});
    if (m_levels.size() > kOpenLevels + 1)
        m_levels[m_levels.size() - kOpenLevels - 1].handle.reset();
}

// Whether the folder is to be walked, reached by way. The guard against loops
// lets each folder in once, but its own path wins over a link that reached it
// first: a link never hides a folder's own names. So a folder is walked at
// most twice, and every loop (which passes a link) ends.
bool Walk::toBeWalked(FolderId folder, EntryReach way)
{
    const auto [visited, first] = m_visited.try_emplace(folder, way);
    if (first)
        return true;
    if (way == EntryReach::ThroughLink || visited->second == EntryReach::Itself)
        return false;
    visited->second = EntryReach::Itself;
    return true;
}

// The open handle of a level, opened again from the nearest open one below
// it when it was closed; nullptr (the problem reported) when that fails.
const FolderHandle *Walk::handleOf(std::size_t level)
{
    std::size_t open = level;
    while (!m_levels[open].handle)
        --open; // the root's level is never closed
    for (std::size_t next = open + 1; next <= level; ++next) {
        SystemError error;
        m_levels[next].handle = m_levels[next - 1].handle->openChild(m_levels[next].name, error);
        if (!m_levels[next].handle) {
            report(m_levels[next].relative, error);
            m_levels[level].next = m_levels[level].subfolders.size();
            return nullptr;
        }
    }
    return &*m_levels[level].handle;
}

// Leaves out each link whose target lies outside root, as a problem naming
// where it leads; one whose target cannot be found is left out as unlistable.
void Walk::dropLinksLeadingOut(
    const FolderHandle &folder, const std::filesystem::path &relative, std::vector<FolderEntry> &entries)
{
    std::erase_if(entries, [&](const FolderEntry &entry) {
        if (entry.reach == EntryReach::Itself)
            return false;
        SystemError error;
        // Looked up only once a link needs it: most trees hold none.
        if (!m_rootFinal)
            m_rootFinal = (m_levels.empty() ? folder : *m_levels.front().handle).finalPath({}, error);
        const std::optional<std::filesystem::path> target
            = m_rootFinal ? folder.finalPath(entry.name, error) : std::nullopt;
        if (!target) {
            report(relative / entry.name, error);
            return true;
        }
        const bool inside
            = std::mismatch(m_rootFinal->begin(), m_rootFinal->end(), target->begin(), target->end()).first
            == m_rootFinal->end();
        if (inside)
            return false;
        m_problem({Problem::Kind::LinkOutside, m_root / relative / entry.name, pathText(*target)});
        return true;
    });
}

void Walk::report(const std::filesystem::path &relative, const SystemError &error)
{
    m_problem({Problem::Kind::UnlistableFolder, relative.empty() ? m_root : m_root / relative, error.reason});
}

} // namespace

bool walkFolders(const std::filesystem::path &root, LinksFollowed links, const CodePage &codePage, std::stop_token stop,
    const std::function<void(const std::filesystem::path &, const FolderListing &)> &visit,
    const std::function<void(Problem)> &problem)
{
    return Walk(root, links, codePage, visit, problem).run(stop);
}
