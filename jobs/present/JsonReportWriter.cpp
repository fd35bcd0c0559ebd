#include "present/JsonReportWriter.h"

#include "present/JsonReport.h"
#include "present/ModelText.h"

#include <algorithm>
#include <sstream>
#include <utility>

using json = nlohmann::ordered_json;

namespace {

// Each level of the document is indented by this many spaces more.
constexpr int kIndent = 2;

// The sections a job can tell piece by piece.
constexpr const char *kModels = "models";
constexpr const char *kTextures = "textures";

CodePage jobCodePage(const clltr &job)
{
    return CodePage::named(job.CodePage).value_or(*CodePage::named(CodePage::defaultName()));
}

} // namespace

JsonReportWriter::JsonReportWriter(std::ostream &out, const clltr &job, std::string version)
    : m_out(out)
    , m_job(job)
    , m_version(std::move(version))
    , m_codePage(jobCodePage(job))
{
}

void JsonReportWriter::model(const Model &model)
{
    if (openSection(kModels))
        modelElement(model);
}

void JsonReportWriter::texture(const TextureEntry &texture)
{
    if (openSection(kTextures))
        element(textureJson(texture, m_codePage));
}

void JsonReportWriter::models(const std::vector<Model> &models)
{
    if (!openSection(kModels))
        return;
    for (const Model &model : models)
        modelElement(model);
    closeSection();
}

void JsonReportWriter::textures(const std::vector<TextureEntry> &textures)
{
    section(kTextures, textures, [this](const TextureEntry &texture) { return textureJson(texture, m_codePage); });
}

bool JsonReportWriter::finish(const JobReport &report)
{
    start();
    m_job.Kind->sections(*this, report);
    section("problems", report.problems, [this](const Problem &problem) { return problemJson(problem, m_codePage); });
    json summary{{"models", report.modelCount}, {"unreadableModels", report.unreadableModels},
        {"textureNames", report.textureNameCount}, {"distinctTextureNames", report.distinctTextureNames}};
    summary.update(m_job.Kind->figures(report));
    member("summary", summary);
    m_out << "\n}\n";
    m_out.flush();
    return bool(m_out);
}

// The document's head, written before its first piece.
void JsonReportWriter::start()
{
    if (std::exchange(m_started, true))
        return;
    m_out << '{';
    member("format", 1);
    member("program", "kelvarn");
    member("version", m_version);
    member("command", m_job.Kind->name);
    member("codePage", m_job.CodePage);
    member("folders", foldersJson(m_job, m_codePage));
}

void JsonReportWriter::member(const std::string &key, const json &value)
{
    m_out << (std::exchange(m_anyMember, true) ? ",\n" : "\n");
    m_out << std::string(kIndent, ' ') << json(key).dump() << ": ";
    write(value, 1);
}

// True when the section under key is to be written now: open already, or
// opened here; false when it was told before.
bool JsonReportWriter::openSection(const std::string &key)
{
    if (m_section == key)
        return true;
    if (std::find(m_told.begin(), m_told.end(), key) != m_told.end())
        return false;
    start();
    closeSection();
    m_out << ",\n" << std::string(kIndent, ' ') << json(key).dump() << ": [";
    m_section = key;
    m_emptySection = true;
    return true;
}

void JsonReportWriter::element(const json &value)
{
    startElement();
    write(value, 2);
}

// Where the next element of the open section begins.
void JsonReportWriter::startElement()
{
    m_out << (std::exchange(m_emptySection, false) ? "\n" : ",\n") << std::string(2 * kIndent, ' ');
}

// A model's element: its facts, then its names one by one, so that only one
// name's piece is held however many the model has.
void JsonReportWriter::modelElement(const Model &model)
{
    startElement();
    m_out << '{';
    const std::string memberIndent(3 * kIndent, ' ');
    const json facts = modelJson(model, m_codePage);
    for (auto fact = facts.begin(); fact != facts.end(); ++fact) {
        m_out << '\n' << memberIndent << json(fact.key()).dump() << ": ";
        write(fact.value(), 3);
        m_out << ',';
    }
    m_out << '\n' << memberIndent << "\"textures\": [";
    for (std::size_t n = 0; n < model.names.size(); ++n) {
        m_out << (n == 0 ? "\n" : ",\n") << std::string(4 * kIndent, ' ');
        write(nameJson(model.names[n], m_codePage), 4);
    }
    m_out << (model.names.empty() ? "]" : "\n" + memberIndent + "]") << '\n' << std::string(2 * kIndent, ' ') << '}';
}

void JsonReportWriter::closeSection()
{
    if (m_section.empty())
        return;
    m_out << (m_emptySection ? "]" : "\n" + std::string(kIndent, ' ') + "]");
    m_told.push_back(std::exchange(m_section, {}));
}

// value as the whole document would show it at depth: its lines after the
// first indented that much (a JSON text holds no line break of its own).
void JsonReportWriter::write(const json &value, int depth)
{
    const std::string text = value.dump(kIndent, ' ', false, json::error_handler_t::replace);
    const std::string indent(std::size_t(depth * kIndent), ' ');
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        m_out.write(text.data() + from, std::streamsize(end + 1 - from));
        m_out << indent;
        from = end + 1;
    }
    m_out.write(text.data() + from, std::streamsize(text.size() - from));
}

std::string jsonReportText(const clltr &job, const JobReport &report, const std::string &version)
{
    std::ostringstream out;
    JsonReportWriter writer(out, job, version);
    (void)writer.finish(report);
    return out.str();
}
