// Every English text here has its translation in form/translations/kelvarn_ru.ts;
// a test checks that none is missing.
#include "ResultsWording.h"

#include "platform/Unicode.h"

#include <utility>

// The translation is called anew for every text and no result is kept, so whatever it refers to
// has to live as long as this object.
ResultsWording::ResultsWording(Translation translation)
    : m_translation(std::move(translation))
{
}

// The English text is the key of the lookup, and the values go in only after it: a text with its
// numbers already in place would not be found. Changing a literal passed here therefore means
// changing its key in the translations as well.
std::string ResultsWording::text(const char *english, std::initializer_list<std::string> values) const
{
    return fillIn(m_translation(english), values);
}

std::string ResultsWording::state(TextureState state) const
{
    return text(stateRow(state).english);
}

std::string ResultsWording::stateCount(ResultsPage page, TextureState state, int count) const
{
    // The noun is part of each text, so a translation can word the whole phrase for names or for
    // models. The state's name goes in already translated; this-> is needed because the parameter
    // hides the method.
    return text(
        page == ResultsPage::Models ? "%1: %2 models" : "%1: %2 names", {this->state(state), std::to_string(count)});
}

std::string ResultsWording::allStates(ResultsPage page, int count) const
{
    return text(
        page == ResultsPage::Models ? "all states: %1 models" : "all states: %1 names", {std::to_string(count)});
}

std::string ResultsWording::size(std::uint64_t bytes) const
{
    constexpr const char *kUnits[] = {"%1 KB", "%1 MB", "%1 GB"};
    if (bytes < 1024)
        return text("%1 B", {std::to_string(bytes)});
    // Picks the largest unit that fits at least once, stopping at GB: 3145728 bytes pass 1 MB but
    // not 1 GB and give 3.0 MB, while 5120 GB stays in GB.
    std::uint64_t unit = 1024;
    std::size_t at = 0;
    for (; at + 1 < std::size(kUnits) && bytes >= unit * 1024; ++at)
        unit *= 1024;
    // Tenths below 10 of the unit, where they still tell something; whole units above.
    const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
    // Adding half a unit before dividing rounds to the nearest. 1536 bytes make 15 tenths, shown
    // as 1.5 KB; 10189 bytes round to 100 tenths and so take the whole number, 10 KB, never 10.0.
    // The point is looked up as a text too, so a translation can put its own decimal sign there.
    const std::string number = tenths < 100 ? text("%1.%2", {std::to_string(tenths / 10), std::to_string(tenths % 10)})
                                            : std::to_string((bytes + unit / 2) / unit);
    return text(kUnits[at], {number});
}

std::string ResultsWording::column(TextureColumn column) const
{
    switch (column) {
    case TextureColumn::Name:
        return text("Texture name");
    case TextureColumn::State:
        return text("State");
    case TextureColumn::File:
        return text("File");
    case TextureColumn::Size:
        return text("Size");
    case TextureColumn::Models:
        break;
    }
    return text("Models");
}

std::string ResultsWording::column(ModelColumn column) const
{
    switch (column) {
    case ModelColumn::Path:
        // One title for two kinds of line: the column holds a model's path and, on the lines below
        // it, its names.
        return text("Model and its texture names");
    case ModelColumn::Names:
        return text("Names");
    case ModelColumn::State:
        break;
    }
    return text("State");
}

std::string ResultsWording::column(ProblemColumn column) const
{
    switch (column) {
    case ProblemColumn::Kind:
        return text("Problem");
    case ProblemColumn::Path:
        return text("Path");
    case ProblemColumn::Reason:
        break;
    }
    return text("Reason");
}

std::string ResultsWording::problemKind(Problem::Kind kind) const
{
    // Without a default, a compiler can warn of a kind that has no case; such a kind would get the
    // last text.
    switch (kind) {
    case Problem::Kind::UnreadableModel:
        return text("unreadable model");
    case Problem::Kind::UnlistableFolder:
        return text("folder not opened");
    case Problem::Kind::FailedCopy:
        return text("not copied");
    case Problem::Kind::UnreadableSequence:
        return text("frames not read");
    case Problem::Kind::UnreadableDescriptor:
        return text("descriptor not read");
    case Problem::Kind::BlockedTarget:
        return text("not written");
    case Problem::Kind::UnencodableName:
        return text("name not in the code page");
    case Problem::Kind::LinkOutside:
        break;
    }
    return text("link leading outside");
}

std::string ResultsWording::page(ResultsPage page, std::size_t rows) const
{
    const std::string count = std::to_string(rows);
    switch (page) {
    case ResultsPage::Textures:
        return text("Textures (%1 distinct)", {count});
    case ResultsPage::Models:
        return text("Models (%1)", {count});
    case ResultsPage::Problems:
        break;
    }
    return text("Problems (%1)", {count});
}

std::string ResultsWording::page(ResultsPage page, std::size_t shown, std::size_t rows) const
{
    // Nothing is hidden when both counts agree, so the plain title serves, for an empty page as
    // well: 40 of 40 gives "Models (40)", 7 of 40 gives "Models (7 of 40 shown)".
    if (shown == rows)
        return this->page(page, rows);
    // The list is initialised straight from the braces, which keeps the strings behind it alive as
    // long as counts; assigning it later from braces would leave it dangling.
    const std::initializer_list<std::string> counts = {std::to_string(shown), std::to_string(rows)};
    switch (page) {
    case ResultsPage::Textures:
        return text("Textures (%1 of %2 shown)", counts);
    case ResultsPage::Models:
        return text("Models (%1 of %2 shown)", counts);
    case ResultsPage::Problems:
        break;
    }
    return text("Problems (%1 of %2 shown)", counts);
}

// Stands in the Names column in place of a count.
std::string ResultsWording::unreadable() const
{
    return text("not read");
}

std::string ResultsWording::filterHint() const
{
    return text("Filter names and paths (Ctrl+F)");
}

std::string ResultsWording::openFolder(FolderOf whose) const
{
    switch (whose) {
    case FolderOf::Copy:
        return text("Open the folder of the copy");
    case FolderOf::Source:
        return text("Open the folder of the source");
    // Also what folderOf() gives, with an empty path, for a texture that has no file to show.
    case FolderOf::File:
        break;
    }
    return text("Open the folder of this file");
}

std::string ResultsWording::copyNames() const
{
    return text("Copy the names");
}

std::string ResultsWording::modelsUsing(const std::u16string &texture, std::size_t count) const
{
    return text("Models naming %1: %2", {toUtf8(texture), std::to_string(count)});
}
