// Every English text here has its translation in form/translations/kelvarn_ru.ts;
// a test checks that none is missing.
#include "ResultsWording.h"

#include "platform/Unicode.h"

#include <utility>

ResultsWording::ResultsWording(Translation translation)
    : m_translation(std::move(translation))
{
}

std::string ResultsWording::text(const char *english, std::initializer_list<std::string> values) const
{
    return fillIn(m_translation(english), values);
}

std::string ResultsWording::state(TextureState state) const
{
    return text(stateRow(state).english);
}

std::string ResultsWording::stateCount(TextureState state, int count) const
{
    return text("%1: %2", {this->state(state), std::to_string(count)});
}

std::string ResultsWording::allStates(int count) const
{
    return text("all states: %1", {std::to_string(count)});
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
        return text("Size, bytes");
    case TextureColumn::Models:
        break;
    }
    return text("Models");
}

std::string ResultsWording::column(ModelColumn column) const
{
    return column == ModelColumn::Path ? text("Model and its texture names") : text("Names");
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
        return text("Textures (%1)", {count});
    case ResultsPage::Models:
        return text("Models (%1)", {count});
    case ResultsPage::Problems:
        break;
    }
    return text("Problems (%1)", {count});
}

std::string ResultsWording::filterHint() const
{
    return text("Filter names and paths (Ctrl+F)");
}

std::string ResultsWording::openFolder() const
{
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
