#pragma once

#include "report/CopyPart.h"
#include "clltr.h"
#include "report/JobReport.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

// A job's machine-readable report (format 1), written to out in pieces as
// the job goes: the program's version and the folders, then each model and
// each name's fate as the job tells them (Detail::PerNameToForm), then the
// rest from its report: the job's own sections, the problems and the counts.
// Only one piece is ever held, so memory does not grow with the tree. The
// text is that of one JSON document indented by two. Texts are UTF-8; one
// that does not give back the bytes it was read from carries those bytes too,
// in hex.
class JsonReportWriter {
public:
    JsonReportWriter(std::ostream &out, const clltr &job, std::string version);

    // A model as the job read it: the next of the "models" section.
    void model(const Model &model);
    // A distinct name's fate: the next of the "textures" section.
    void texture(const TextureEntry &texture);

    // The "models" and "textures" sections from a report that holds them,
    // unless they were told piece by piece.
    void models(const std::vector<Model> &models);
    void textures(const std::vector<TextureEntry> &textures);

    // A section of the job's own: an array under key, one element for each
    // of items. A section told piece by piece before stays as it was told.
    template <typename Items, typename ToJson> void section(const char *key, const Items &items, const ToJson &toJson)
    {
        if (!openSection(key))
            return;
        for (const auto &item : items)
            element(toJson(item));
        closeSection();
    }

    // The rest of the document from report; false when out could not take it all.
    [[nodiscard]] bool finish(const JobReport &report);

    const CodePage &codePage() const { return m_codePage; }

private:
    void start();
    void member(const std::string &key, const nlohmann::ordered_json &value);
    bool openSection(const std::string &key);
    void element(const nlohmann::ordered_json &value);
    void startElement();
    void modelElement(const Model &model);
    void closeSection();
    void write(const nlohmann::ordered_json &value, int depth);

    std::ostream &m_out;
    const clltr &m_job;
    const std::string m_version;
    const CodePage m_codePage;
    bool m_started = false;
    bool m_anyMember = false;
    std::string m_section; // the section open, told piece by piece
    std::vector<std::string> m_told; // the sections told piece by piece
    bool m_emptySection = true;
};

// The whole report at once, from a report that holds its details (Detail::PerName).
std::string jsonReportText(const clltr &job, const JobReport &report, const std::string &version);
