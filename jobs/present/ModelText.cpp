/*
 * Gives a model in its two report forms: a framed block of lines for the text list, and the JSON
 * facts that open its element. The list block writes the names itself; the JSON form leaves them
 * to its caller.
 */
#include "present/ModelText.h"

#include "present/JsonReport.h"
#include "text/NameText.h"
#include "text/TextFileWriter.h"

namespace {

const std::u16string kHashes(21, u'#');
const std::u16string kTexturesHeader = u"Textures-------------";
const std::u16string kDashes(21, u'-');

} // namespace

void writeModelBlock(TextFileWriter &list, const Model &model, const CodePage &codePage)
{
    list.writeLines({kHashes, relativePathText(model.relative, codePage), kTexturesHeader});
    for (std::size_t n = 0; n < model.names.size(); ++n)
        list.writeLine(numbered(n + 1, model.names[n]));
    list.writeLines({kDashes, kHashes, {}, {}, {}});
}

// JsonReportWriter::modelElement writes each member set here on a line of its own, before
// "textures".
nlohmann::ordered_json modelJson(const Model &model, const CodePage &codePage)
{
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    putRelativePath(entry, "path", model.relative, codePage);
    return entry;
}
