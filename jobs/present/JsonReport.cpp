#include "present/JsonReport.h"

#include "platform/Unicode.h"
#include "text/TextureNames.h"
#include "present/Wording.h"
#include "text/NameText.h"

#include <algorithm>
#include <fmt/format.h>

using json = nlohmann::ordered_json;

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

std::string hex(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

// The one rule of every text in the report: its UTF-8 under key and, where
// that does not give back the bytes it was read from (textGivesBytes false)
// or holds a control character (which readers drop or show as they please),
// those bytes in hex beside it. A name's bytes are its "bytes", any other
// text's are under its key with "Bytes" added.
void putText(json &entry, const std::string &key, std::u16string_view text, std::string_view bytes, bool textGivesBytes)
{
    entry[key] = toUtf8(text);
    if (!textGivesBytes || std::any_of(text.begin(), text.end(), isControl))
        entry[key == "name" ? std::string("bytes") : key + "Bytes"] = hex(bytes);
}

// A path's text read back as UTF-8 gives its bytes where the system's names are bytes.
void putPath(json &entry, const std::string &key, const std::filesystem::path &path, std::u16string_view text)
{
    const std::string utf8 = toUtf8(text);
    const std::string bytes = pathBytes(path).value_or(utf8);
    putText(entry, key, text, bytes, utf8 == bytes);
}

} // namespace

json nameJson(const std::u16string &name, const CodePage &codePage)
{
    json entry = json::object();
    const std::string bytes = codePage.encode(name);
    putText(entry, "name", name, bytes, codePage.ownsEvery(bytes));
    return entry;
}

void putRelativePath(
    json &entry, const std::string &key, const std::filesystem::path &relative, const CodePage &codePage)
{
    putPath(entry, key, relative, relativePathText(relative, codePage, u'/'));
}

json sizedFileJson(const SizedFile &file, const CodePage &codePage)
{
    json entry = json::object();
    putRelativePath(entry, "path", file.relative, codePage);
    entry["size"] = file.size;
    return entry;
}

namespace {

// What "resolved" says of a name in state, found as file: a sequence's file says so.
const char *resolvedName(TextureState state, const std::filesystem::path &file)
{
    const std::string_view name = stateRow(state).json;
    return name == "file" && isSequenceFile(file) ? "sequence" : stateRow(state).json;
}

const char *problemKindName(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::UnreadableModel:
        return "unreadable-model";
    case Problem::Kind::UnlistableFolder:
        return "unlistable-folder";
    case Problem::Kind::FailedCopy:
        return "failed-copy";
    case Problem::Kind::UnreadableSequence:
        return "unreadable-sequence";
    case Problem::Kind::UnreadableDescriptor:
        return "unreadable-descriptor";
    case Problem::Kind::BlockedTarget:
        return "blocked-target";
    case Problem::Kind::UnencodableName:
        return "unencodable-name";
    case Problem::Kind::LinkOutside:
        break;
    }
    return "link-outside";
}

void putFullPath(json &entry, const std::string &key, const std::filesystem::path &path, const CodePage &codePage)
{
    putPath(entry, key, path, pathNameText(path, codePage));
}

// A text the system gave, in bytes that need not be UTF-8 (a message in the
// locale's code page): read as a name is, UTF-8 or else through the code page.
void putSystemText(json &entry, const std::string &key, const std::string &bytes, const CodePage &codePage)
{
    const std::optional<std::u16string> utf8 = decodeUtf8(bytes);
    putText(entry, key, utf8 ? *utf8 : codePage.decode(bytes), bytes, utf8.has_value());
}

const char *mapRoleName(MapRole role)
{
    switch (role) {
    case MapRole::Detail:
        return "detail";
    case MapRole::Bump:
        return "bump";
    case MapRole::BumpVariant:
        return "bump#";
    case MapRole::Normal:
        break;
    }
    return "normal";
}

// A name's descriptor: its file, what became of it, and the maps it names with theirs.
json descriptorJson(const DescriptorEntry &descriptor, const CodePage &codePage)
{
    json entry = json::object();
    putRelativePath(entry, "file", descriptor.file, codePage);
    entry["resolved"] = stateRow(descriptor.state).json;
    entry["maps"] = json::array();
    for (const MapEntry &map : descriptor.maps) {
        json mapEntry{{"role", mapRoleName(map.role)}};
        mapEntry.update(nameJson(map.name, codePage));
        mapEntry["resolved"] = resolvedName(map.state, map.file);
        if (!map.file.empty())
            putRelativePath(mapEntry, "file", map.file, codePage);
        entry["maps"].push_back(std::move(mapEntry));
    }
    return entry;
}

} // namespace

json textureJson(const TextureEntry &texture, const CodePage &codePage)
{
    json entry = nameJson(texture.name, codePage);
    entry["resolved"] = resolvedName(texture.state, texture.file);
    if (!texture.file.empty())
        putRelativePath(entry, "file", texture.file, codePage);
    if (texture.frames) {
        entry["frames"] = json::array();
        for (const FrameEntry &frame : *texture.frames) {
            json frameEntry = nameJson(frame.name, codePage);
            frameEntry["resolved"] = resolvedName(frame.state, frame.file);
            entry["frames"].push_back(std::move(frameEntry));
        }
    }
    if (texture.descriptor)
        entry["descriptor"] = descriptorJson(*texture.descriptor, codePage);
    return entry;
}

json problemJson(const Problem &problem, const CodePage &codePage)
{
    json entry{{"kind", problemKindName(problem.kind)}};
    putFullPath(entry, "file", problem.path, codePage);
    // A link's reason is where it leads: a path, its names read one by one as the file's are.
    if (problem.kind == Problem::Kind::LinkOutside)
        putFullPath(entry, "reason", pathOfText(problem.reason), codePage);
    else
        putSystemText(entry, "reason", problem.reason, codePage);
    return entry;
}

json foldersJson(const clltr &job, const CodePage &codePage)
{
    json folders = json::object();
    putFullPath(folders, "models", job.ModelsDir, codePage);
    if (!job.SourceTexturesDir.empty())
        putFullPath(folders, "textures", job.SourceTexturesDir, codePage);
    if (!job.Work.path().empty())
        putFullPath(folders, "work", job.Work.path(), codePage);
    return folders;
}
