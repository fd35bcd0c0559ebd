/*
 * Follows texture files to their descriptors and on to the maps those name. find links a file to
 * its descriptor and queues a new one; readWaiting empties the queue, recording maps, missing
 * names and unreadable descriptors for the other methods to hand out. The source index and code
 * page are held by reference, so they must outlive this object.
 */
#include "copy/DescriptorLinks.h"

#include "copy/TextureDescriptor.h"

namespace {

constexpr std::u16string_view kDescriptorExtension = u".thm";

} // namespace

DescriptorLinks::DescriptorLinks(
    const SourceIndex &source, std::filesystem::path sourceDir, const CodePage &codePage, BumpMaps bump)
    : m_source(source)
    , m_sourceDir(std::move(sourceDir))
    , m_codePage(codePage)
    , m_bump(bump)
{
}

std::optional<std::filesystem::path> DescriptorLinks::find(
    std::u16string_view relative, const std::filesystem::path &file)
{
    std::optional<std::filesystem::path> descriptor
        = m_source.find(std::u16string(relative) + std::u16string(kDescriptorExtension));
    if (!descriptor)
        return std::nullopt;
    m_descriptorOf.emplace(file, *descriptor);
    // Two files can share a descriptor, as a.dds and a.seq share a.thm. The empty entry made here
    // marks it as met, so it is queued once, and descriptors naming each other cannot loop.
    if (!m_maps.contains(*descriptor)) {
        m_maps.emplace(*descriptor, std::vector<NamedMap>{});
        m_waiting.push_back(*descriptor);
    }
    return descriptor;
}

bool DescriptorLinks::readWaiting(const std::function<bool(const std::u16string &)> &resolve)
{
    const bool any = !m_waiting.empty();
    while (!m_waiting.empty()) {
        // Moved out and popped before resolve runs, since a resolve that calls find may add to
        // m_waiting.
        const std::filesystem::path descriptor = std::move(m_waiting.back());
        m_waiting.pop_back();
        std::vector<NamedMap> maps = namedMaps(descriptor);
        for (const NamedMap &map : maps)
            if (!resolve(map.name)) {
                m_newMissingMaps.emplace_back(descriptor, map.name);
                m_missingMapNames.insert(map.name);
            }
        m_maps[descriptor] = std::move(maps);
    }
    return any;
}

std::vector<NamedMap> DescriptorLinks::namedMaps(const std::filesystem::path &descriptor)
{
    const DescriptorFile file = readDescriptorFile(m_sourceDir / descriptor);
    // A partly readable descriptor has no reason set, so the names it did give are still used.
    if (!file.reason.empty()) {
        m_unreadable.emplace(
            descriptor, Problem{Problem::Kind::UnreadableDescriptor, m_sourceDir / descriptor, file.reason});
        return {};
    }
    std::vector<NamedMap> maps;
    const auto add = [&](MapRole role, const std::string &name) {
        if (!name.empty())
            maps.push_back({role, m_codePage.decode(name)});
    };
    add(MapRole::Detail, file.descriptor.detail);
    if (m_bump == BumpMaps::Include) {
        add(MapRole::Bump, file.descriptor.bump);
        // Without a bump name nothing is passed on, or a bare "#" would count as a map; "wall"
        // gives "wall" and "wall#".
        add(MapRole::BumpVariant, file.descriptor.bump.empty() ? std::string() : file.descriptor.bump + '#');
    }
    add(MapRole::Normal, file.descriptor.normal);
    return maps;
}

const std::filesystem::path *DescriptorLinks::descriptorOf(const std::filesystem::path &file) const
{
    const auto found = m_descriptorOf.find(file);
    return found != m_descriptorOf.end() ? &found->second : nullptr;
}

const std::vector<NamedMap> &DescriptorLinks::maps(const std::filesystem::path &descriptor) const
{
    // Static, so the reference returned for an unknown descriptor stays valid.
    static const std::vector<NamedMap> kNone;
    const auto found = m_maps.find(descriptor);
    return found != m_maps.end() ? found->second : kNone;
}

std::vector<std::pair<std::filesystem::path, std::u16string>> DescriptorLinks::takeMissingMaps()
{
    // Empties only this list; m_missingMapNames stays, so missingMapNameCount covers all calls.
    return std::exchange(m_newMissingMaps, {});
}

std::vector<Problem> DescriptorLinks::unreadable() const
{
    std::vector<Problem> problems;
    for (const auto &[descriptor, problem] : m_unreadable)
        problems.push_back(problem);
    return problems;
}
