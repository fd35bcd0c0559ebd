#pragma once

#include "TerminalJobForm.h"
#include "present/JsonReportWriter.h"

// The command line's form of a job whose report is the JSON: each model and
// name's fate the job tells goes out to the report at once.
class JsonJobForm : public TerminalJobForm {
public:
    JsonJobForm(ProgressDrawing drawing, std::stop_token stop, JsonReportWriter &report)
        : TerminalJobForm(drawing, std::move(stop))
        , m_report(report)
    {
    }

    void tellModel(const Model &model) override { m_report.model(model); }
    void tellTexture(const TextureEntry &texture) override { m_report.texture(texture); }

private:
    JsonReportWriter &m_report;
};
